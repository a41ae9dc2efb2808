// The sixty entity attributes: HLA name, label, description, display order, class levels, flags and conversions.
#include "decoding/EnumerationTexts.h"
#include "decoding/HlaReaders.h"
#include "records/EntityData.h"
#include "registry/AttributeConfigRegistry.h"
#include "registry/AttributeConversions.h"

namespace {

// Core attributes (the first seven in display order) exist on every entity; all others are extended.
enum RowKind { Extended, Core, ExtendedAllowEmpty };

// Builds one AttributeConfig from a registration row. Every row comes out with enabled and
// trackChanges set to true. The kind argument sets two fields: allowEmpty is true only for
// ExtendedAllowEmpty, and extendedAttribute is false only for Core. The conversions parameter is
// taken by value, so its decoder, setter and getter can be moved out of it without touching the
// caller's object.
AttributeConfig row(const char* hlaAttributeName, const char* displayName, const char* description,
                    std::int32_t displayOrder, std::vector<std::uint32_t> classLevels, RowKind kind,
                    AttributeConversions conversions) {
    AttributeConfig config;
    config.displayName = displayName;
    config.hlaAttributeName = hlaAttributeName;
    config.enabled = true;
    config.trackChanges = true;
    // Only NetnCallsign and SignalFlags pass ExtendedAllowEmpty, so they are the only two of the
    // sixty rows with allowEmpty set.
    config.allowEmpty = kind == ExtendedAllowEmpty;
    config.displayOrder = displayOrder;
    config.description = description;
    // definingLevel must be read before the next line moves classLevels away, because a moved-from
    // vector's contents are unspecified. It takes the first listed level, or 1 when the list is
    // empty. For example, kNoLevel gives 1, {3} gives 3 and kNetnUniqueIdLevels gives 7.
    config.definingLevel = classLevels.empty() ? 1 : classLevels.front();
    config.classLevels = std::move(classLevels);
    // Extended and ExtendedAllowEmpty both count as extended, so only the seven rows passing Core
    // get false here.
    config.extendedAttribute = kind != Core;
    // The three callables are moved out of the by-value parameter. The moved-from conversions is
    // not read again before it is destroyed at return.
    config.decoder = std::move(conversions.decoder);
    config.setter = std::move(conversions.setter);
    config.getter = std::move(conversions.getter);
    return config;
}

// EntityClassLevel numbers: 0 BaseEntity, 1 PhysicalEntity, 2 Platform, 3 Lifeform, 5 CulturalFeature,
// 6 Munition, 7-13 NETN platforms, 14 ZEX_SurfaceVessel, 15 NETN_Human, 16 NETN_NonHuman,
// 17 NETN_CulturalFeature, 18 NETN_Munition.
const std::vector<std::uint32_t> kNoLevel{};
// This list differs from kNetnCallsignLevels only by level 18, so level 18 lists UniqueId but not
// Callsign. Both lists skip level 14, the only level given to SignalFlags.
const std::vector<std::uint32_t> kNetnUniqueIdLevels{7, 8, 9, 10, 11, 12, 13, 15, 16, 17, 18};
const std::vector<std::uint32_t> kNetnCallsignLevels{7, 8, 9, 10, 11, 12, 13, 15, 16, 17};

}  // namespace

// The registry key is the same string as the HLA attribute name, as in every row except
// NetnUniqueId and NetnCallsign. Level {0} is used only here and in EntityType, and both get
// definingLevel 0.
void AttributeConfigRegistry::registerEntityIdentifier() {
    store("EntityIdentifier", row("EntityIdentifier", "Entity ID", "Unique entity identifier", 1, {0}, Core,
                                  recordText(&EntityData::entityIdentifier, entityIdentifierText, "")));
}
// entityTypeOnlyText is also the converter for AlternateEntityType, so both type attributes go
// through the same text function.
void AttributeConfigRegistry::registerEntityType() {
    store("EntityType", row("EntityType", "Entity Type", "Type of entity", 2, {0}, Core,
                            recordText(&EntityData::entityType, entityTypeOnlyText, "")));
}
// Position is Core but sits at level 1, as do ForceIdentifier, Marking, DamageState and
// ArticulatedParametersArray. Only the identifier and type rows use level 0.
void AttributeConfigRegistry::registerSpatialPosition() {
    store("Spatial_Position", row("Spatial_Position", "Position", "Entity position in world coordinates", 3, {1}, Core,
                                  spatialPositionConversions()));
}
// Velocity and orientation pass kNoLevel, so classLevels stays empty and definingLevel falls back
// to 1. Their display orders 8 and 9 follow the seven Core rows, even though they are registered
// in between those rows.
void AttributeConfigRegistry::registerSpatialVelocity() {
    store("Spatial_Velocity", row("Spatial_Velocity", "Velocity", "Entity velocity in m/s", 8, kNoLevel, Extended,
                                  spatialVelocityConversions()));
}
void AttributeConfigRegistry::registerSpatialOrientation() {
    store("Spatial_Orientation", row("Spatial_Orientation", "Orientation", "Entity orientation in radians", 9, kNoLevel,
                                     Extended, spatialOrientationConversions()));
}
void AttributeConfigRegistry::registerForceIdentifier() {
    store("ForceIdentifier", row("ForceIdentifier", "Force ID", "Force identifier", 4, {1}, Core,
                                 recordText(&EntityData::forceIdentifier, forceIdentifierText, "")));
}
void AttributeConfigRegistry::registerMarking() {
    store("Marking", row("Marking", "Marking", "Entity marking text", 5, {1}, Core,
                         recordText(&EntityData::marking, markingText, "")));
}
// damageStateConversions is given the EntityData field to fill. The position, velocity,
// orientation and articulated-parameter conversions take no arguments.
void AttributeConfigRegistry::registerDamageState() {
    store("DamageState", row("DamageState", "Damage State", "Entity damage state", 6, {1}, Core,
                             damageStateConversions(&EntityData::damageState)));
}
void AttributeConfigRegistry::registerArticulatedParametersArray() {
    store("ArticulatedParametersArray",
          row("ArticulatedParametersArray", "Articulated Parameters", "Articulated parameters array", 7, {1}, Core,
              articulatedParametersConversions()));
}
// The registry key NetnUniqueId differs from the HLA attribute name UniqueId, so a lookup by key
// and a lookup by HLA name need different strings. Display order 200, together with 201 and 202,
// holds the three highest orders in this file.
void AttributeConfigRegistry::registerNetnUniqueId() {
    store("NetnUniqueId", row("UniqueId", "NETN UniqueId", "NETN entity unique identifier", 200, kNetnUniqueIdLevels,
                              Extended, recordText(&EntityData::uniqueId, uniqueIdText, "N/A")));
}
// Like NetnUniqueId, this row is stored under a key that differs from its HLA name Callsign.
// Unlike it, it uses ExtendedAllowEmpty and a level list without 18.
void AttributeConfigRegistry::registerNetnCallsign() {
    store("NetnCallsign", row("Callsign", "NETN Callsign", "NETN entity callsign", 201, kNetnCallsignLevels,
                              ExtendedAllowEmpty, recordText(&EntityData::callsign, callsignText, "N/A")));
}
void AttributeConfigRegistry::registerEngineSmokeOn() {
    store("EngineSmokeOn", row("EngineSmokeOn", "Engine Smoke", "Engine smoke indicator", 10, {1}, Extended,
                               upperYesNoFlag(&EntityData::engineSmokeOn)));
}
// This is the only row that uses enabledDisabledFlag. The other true/false rows use
// upperYesNoFlag, onOffFlag or mixedYesNoFlag.
void AttributeConfigRegistry::registerFirePowerDisabled() {
    store("FirePowerDisabled", row("FirePowerDisabled", "Fire Power", "Fire power disabled indicator", 11, {1},
                                   Extended, enabledDisabledFlag(&EntityData::firePowerDisabled)));
}
// Display order 36 sits far from its neighbours because orders here do not follow registration
// order. No two rows in this file share an order, and the values 41-44 and 56-59 are unused.
void AttributeConfigRegistry::registerImmobilized() {
    store("Immobilized", row("Immobilized", "Immobilized", "Entity immobilization status", 36, {1}, Extended,
                             upperYesNoFlag(&EntityData::immobilized)));
}
void AttributeConfigRegistry::registerFlamesPresent() {
    store("FlamesPresent", row("FlamesPresent", "Flames Present", "Flames present indicator", 37, {1}, Extended,
                               upperYesNoFlag(&EntityData::flamesPresent)));
}
// FlashLightsOn is the only lights row at level 3. The other lights rows use level 2, except
// ExternalLightsOn and InternalLightsOn, which use level 5.
void AttributeConfigRegistry::registerFlashLightsOn() {
    store("FlashLightsOn", row("FlashLightsOn", "Flash Lights", "Flash lights status", 12, {3}, Extended,
                               onOffFlag(&EntityData::flashLightsOn)));
}
void AttributeConfigRegistry::registerInteriorLightsOn() {
    store("InteriorLightsOn", row("InteriorLightsOn", "Interior Lights", "Interior lights status", 13, {2}, Extended,
                                  onOffFlag(&EntityData::interiorLightsOn)));
}
void AttributeConfigRegistry::registerLauncherRaised() {
    store("LauncherRaised", row("LauncherRaised", "Launcher Raised", "Launcher raised status", 38, {2}, Extended,
                                upperYesNoFlag(&EntityData::launcherRaised)));
}
void AttributeConfigRegistry::registerLandingLightsOn() {
    store("LandingLightsOn", row("LandingLightsOn", "Landing Lights", "Landing lights status", 14, {2}, Extended,
                                 onOffFlag(&EntityData::landingLightsOn)));
}
void AttributeConfigRegistry::registerNavigationLightsOn() {
    store("NavigationLightsOn", row("NavigationLightsOn", "Nav Lights", "Navigation lights status", 15, {2}, Extended,
                                    onOffFlag(&EntityData::navigationLightsOn)));
}
void AttributeConfigRegistry::registerAntiCollisionLightsOn() {
    store("AntiCollisionLightsOn", row("AntiCollisionLightsOn", "Anti-Col Lights", "Anti-collision lights status", 16,
                                       {2}, Extended, onOffFlag(&EntityData::antiCollisionLightsOn)));
}
void AttributeConfigRegistry::registerPowerPlantOn() {
    store("PowerPlantOn", row("PowerPlantOn", "Power Plant", "Power plant status", 17, {1}, Extended,
                              onOffFlag(&EntityData::powerPlantOn)));
}
void AttributeConfigRegistry::registerSmokePlumePresent() {
    store("SmokePlumePresent", row("SmokePlumePresent", "Smoke Plume", "Smoke plume present", 18, {1}, Extended,
                                   upperYesNoFlag(&EntityData::smokePlumePresent)));
}
void AttributeConfigRegistry::registerTentDeployed() {
    store("TentDeployed", row("TentDeployed", "Tent Deployed", "Tent deployment status", 19, {1}, Extended,
                              upperYesNoFlag(&EntityData::tentDeployed)));
}
void AttributeConfigRegistry::registerIsConcealed() {
    store("IsConcealed", row("IsConcealed", "Concealed", "Concealment status", 20, {1}, Extended,
                             upperYesNoFlag(&EntityData::isConcealed)));
}
void AttributeConfigRegistry::registerTrailingEffectsCode() {
    store("TrailingEffectsCode", row("TrailingEffectsCode", "Trailing Effects", "Trailing effects code", 21, {1},
                                     Extended, enumerationName(&EntityData::trailingEffectsCode, sizeCategoryName)));
}
void AttributeConfigRegistry::registerCamouflageType() {
    store("CamouflageType", row("CamouflageType", "Camouflage Type", "Entity camouflage type", 40, {1}, Extended,
                                enumerationName(&EntityData::camouflageType, camouflageTypeName)));
}
// signatureIndex is shared by three rows: acoustic, infrared and radar cross-section. Each row
// passes its own EntityData field.
void AttributeConfigRegistry::registerAcousticSignatureIndex() {
    store("AcousticSignatureIndex", row("AcousticSignatureIndex", "Acoustic Sig Idx", "Acoustic signature index", 45,
                                        {1}, Extended, signatureIndex(&EntityData::acousticSignatureIndex)));
}
void AttributeConfigRegistry::registerAlternateEntityType() {
    store("AlternateEntityType",
          row("AlternateEntityType", "Alt Entity Type", "Alternate entity type used by opposing forces", 46, {1},
              Extended, recordText(&EntityData::alternateEntityType, entityTypeOnlyText, "-")));
}
// The four Has...Cap rows take consecutive orders 47-50 at level 1, and all four use
// upperYesNoFlag.
void AttributeConfigRegistry::registerHasAmmunitionSupplyCap() {
    store("HasAmmunitionSupplyCap", row("HasAmmunitionSupplyCap", "Ammo Supply Cap", "Has ammunition supply capability",
                                        47, {1}, Extended, upperYesNoFlag(&EntityData::hasAmmunitionSupplyCap)));
}
void AttributeConfigRegistry::registerHasFuelSupplyCap() {
    store("HasFuelSupplyCap", row("HasFuelSupplyCap", "Fuel Supply Cap", "Has fuel supply capability", 48, {1},
                                  Extended, upperYesNoFlag(&EntityData::hasFuelSupplyCap)));
}
void AttributeConfigRegistry::registerHasRecoveryCap() {
    store("HasRecoveryCap", row("HasRecoveryCap", "Recovery Cap", "Has recovery capability", 49, {1}, Extended,
                                upperYesNoFlag(&EntityData::hasRecoveryCap)));
}
void AttributeConfigRegistry::registerHasRepairCap() {
    store("HasRepairCap", row("HasRepairCap", "Repair Cap", "Has repair capability", 50, {1}, Extended,
                              upperYesNoFlag(&EntityData::hasRepairCap)));
}
void AttributeConfigRegistry::registerInfraredSignatureIndex() {
    store("InfraredSignatureIndex", row("InfraredSignatureIndex", "IR Sig Idx", "Infrared signature index", 51, {1},
                                        Extended, signatureIndex(&EntityData::infraredSignatureIndex)));
}
void AttributeConfigRegistry::registerLiveEntityMeasuredSpeed() {
    store("LiveEntityMeasuredSpeed",
          row("LiveEntityMeasuredSpeed", "Measured Speed", "Entity's own measured speed in m/s", 52, {1}, Extended,
              measuredSpeed(&EntityData::liveEntityMeasuredSpeed)));
}
// recordText receives decodePropulsionSystems here and decodeVectoringNozzleSystems in the nozzle
// row. These two take the slot that other recordText rows fill with a ...Text function.
void AttributeConfigRegistry::registerPropulsionSystemsData() {
    store("PropulsionSystemsData",
          row("PropulsionSystemsData", "Propulsion", "Propulsion system power and RPM data", 53, {1}, Extended,
              recordText(&EntityData::propulsionSystemsData, decodePropulsionSystems, "-")));
}
void AttributeConfigRegistry::registerRadarCrossSectionSignatureIndex() {
    store("RadarCrossSectionSignatureIndex",
          row("RadarCrossSectionSignatureIndex", "RCS Sig Idx", "Radar cross-section signature index", 54, {1},
              Extended, signatureIndex(&EntityData::radarCrossSectionSignatureIndex)));
}
void AttributeConfigRegistry::registerVectoringNozzleSystemData() {
    store("VectoringNozzleSystemData",
          row("VectoringNozzleSystemData", "Vectoring Nozzle", "Vectoring nozzle deflection angle data", 55, {1},
              Extended, recordText(&EntityData::vectoringNozzleSystemData, decodeVectoringNozzleSystems, "-")));
}
// The level-2 lights and status rows run from order 22 to 31. BlackOutBrakeLightsOn is the
// exception, placed at 39.
void AttributeConfigRegistry::registerAfterburnerOn() {
    store("AfterburnerOn", row("AfterburnerOn", "Afterburner", "Afterburner status", 22, {2}, Extended,
                               onOffFlag(&EntityData::afterburnerOn)));
}
void AttributeConfigRegistry::registerBlackOutLightsOn() {
    store("BlackOutLightsOn", row("BlackOutLightsOn", "Blackout Lights", "Blackout lights status", 23, {2}, Extended,
                                  onOffFlag(&EntityData::blackOutLightsOn)));
}
void AttributeConfigRegistry::registerBlackOutBrakeLightsOn() {
    store("BlackOutBrakeLightsOn", row("BlackOutBrakeLightsOn", "Blackout Brake Lights", "Blackout brake lights status",
                                       39, {2}, Extended, onOffFlag(&EntityData::blackOutBrakeLightsOn)));
}
void AttributeConfigRegistry::registerBrakeLightsOn() {
    store("BrakeLightsOn", row("BrakeLightsOn", "Brake Lights", "Brake lights status", 24, {2}, Extended,
                               onOffFlag(&EntityData::brakeLightsOn)));
}
void AttributeConfigRegistry::registerFormationLightsOn() {
    store("FormationLightsOn", row("FormationLightsOn", "Formation Lights", "Formation lights status", 25, {2},
                                   Extended, onOffFlag(&EntityData::formationLightsOn)));
}
void AttributeConfigRegistry::registerHeadLightsOn() {
    store("HeadLightsOn", row("HeadLightsOn", "Head Lights", "Head lights status", 26, {2}, Extended,
                              onOffFlag(&EntityData::headLightsOn)));
}
void AttributeConfigRegistry::registerRampDeployed() {
    store("RampDeployed", row("RampDeployed", "Ramp Deployed", "Ramp deployment status", 27, {2}, Extended,
                              upperYesNoFlag(&EntityData::rampDeployed)));
}
void AttributeConfigRegistry::registerRunningLightsOn() {
    store("RunningLightsOn", row("RunningLightsOn", "Running Lights", "Running lights status", 28, {2}, Extended,
                                 onOffFlag(&EntityData::runningLightsOn)));
}
void AttributeConfigRegistry::registerSpotLightsOn() {
    store("SpotLightsOn", row("SpotLightsOn", "Spot Lights", "Spot lights status", 29, {2}, Extended,
                              onOffFlag(&EntityData::spotLightsOn)));
}
void AttributeConfigRegistry::registerTailLightsOn() {
    store("TailLightsOn", row("TailLightsOn", "Tail Lights", "Tail lights status", 30, {2}, Extended,
                              onOffFlag(&EntityData::tailLightsOn)));
}
// enumerationName pairs an EntityData field with a name function. HatchState, StanceCode and
// ComplianceState each have their own function.
void AttributeConfigRegistry::registerHatchState() {
    store("HatchState", row("HatchState", "Hatch State", "Hatch state", 31, {2}, Extended,
                            enumerationName(&EntityData::hatchState, hatchStateName)));
}
void AttributeConfigRegistry::registerStanceCode() {
    store("StanceCode", row("StanceCode", "Stance", "Lifeform stance", 32, {3}, Extended,
                            enumerationName(&EntityData::stanceCode, lifeformStateName)));
}
void AttributeConfigRegistry::registerPrimaryWeaponState() {
    store("PrimaryWeaponState", row("PrimaryWeaponState", "Primary Weapon", "Primary weapon state", 33, {3}, Extended,
                                    enumerationName(&EntityData::primaryWeaponState, weaponStateName)));
}
// SecondaryWeaponState uses weaponStateName, the same name function as PrimaryWeaponState, but
// writes its own field.
void AttributeConfigRegistry::registerSecondaryWeaponState() {
    store("SecondaryWeaponState", row("SecondaryWeaponState", "Secondary Weapon", "Secondary weapon state", 34, {3},
                                      Extended, enumerationName(&EntityData::secondaryWeaponState, weaponStateName)));
}
void AttributeConfigRegistry::registerComplianceState() {
    store("ComplianceState", row("ComplianceState", "Compliance", "Compliance state", 35, {3}, Extended,
                                 enumerationName(&EntityData::complianceState, complianceStateName)));
}
// mixedYesNoFlag appears only in the four rows at levels 5 and 6, which hold display orders 60-63.
void AttributeConfigRegistry::registerLauncherFlashPresent() {
    store("LauncherFlashPresent", row("LauncherFlashPresent", "Launcher Flash", "Munition launcher flash presence", 60,
                                      {6}, Extended, mixedYesNoFlag(&EntityData::launcherFlashPresent)));
}
void AttributeConfigRegistry::registerExternalLightsOn() {
    store("ExternalLightsOn", row("ExternalLightsOn", "External Lights", "Cultural feature external lights status", 61,
                                  {5}, Extended, mixedYesNoFlag(&EntityData::externalLightsOn)));
}
void AttributeConfigRegistry::registerInternalHeatSourceOn() {
    store("InternalHeatSourceOn",
          row("InternalHeatSourceOn", "Internal Heat Source", "Cultural feature internal heat source status", 62, {5},
              Extended, mixedYesNoFlag(&EntityData::internalHeatSourceOn)));
}
void AttributeConfigRegistry::registerInternalLightsOn() {
    store("InternalLightsOn", row("InternalLightsOn", "Internal Lights", "Cultural feature internal lights status", 63,
                                  {5}, Extended, mixedYesNoFlag(&EntityData::internalLightsOn)));
}
// The key and HLA name are both EmbeddedUnitList, without the Netn prefix used by the NetnUniqueId
// and NetnCallsign keys. This is the only row that uses hexDumpText, and it sits at level 17
// alone.
void AttributeConfigRegistry::registerNetnEmbeddedUnitList() {
    store("EmbeddedUnitList",
          row("EmbeddedUnitList", "NETN Embedded Units", "NETN Cultural feature embedded units list", 64, {17},
              Extended, hexDumpText(&EntityData::embeddedUnitList)));
}
// This is the only row using activityName16. Like EmbeddedUnitList it is stored under its bare HLA
// name at level 17.
void AttributeConfigRegistry::registerNetnActivity() {
    store("Activity", row("Activity", "NETN Activity", "NETN Cultural feature activity", 65, {17}, Extended,
                          activityName16(&EntityData::activity)));
}
// This is the only level-14 row. It takes display order 202, the highest in this file, and is one
// of the two rows with allowEmpty set.
void AttributeConfigRegistry::registerSignalFlags() {
    store("SignalFlags",
          row("SignalFlags", "Signal Flags", "Navigation signal flags on ship yardarms (ZEX TRIAD 2026)", 202, {14},
              ExtendedAllowEmpty, recordText(&EntityData::signalFlags, decodeFlagHoists, "")));
}
