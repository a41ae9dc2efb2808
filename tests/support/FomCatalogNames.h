// The FOM names the federate looks up when it joins (object classes with their attributes, interaction classes
// with their parameters, including optional, legacy and fallback names), each with the FOM versions whose
// module lists hold it, and the module list of every FOM version. A name must resolve under exactly the
// versions listed for it.
#pragma once

#include <string>
#include <vector>

namespace FomCatalogNames {

// One bit per FOM version, so that a row can name every version that holds it.
enum Version : unsigned {
    // Bit value 1; a name held by Fom2024 and Fom2026 would carry the mask 5.
    Fom2024 = 1u << 0,
    // Bit value 2; Fom2025 | Fom2026 = 6 marks names that came with the 2025 modules.
    Fom2025 = 1u << 1,
    // Bit value 4; the only version holding the AimableSystem classes, ZEX_SurfaceVessel and
    // ZEX_Sound.
    Fom2026 = 1u << 2,
    // Bit value 8, for the module list made of the RPR FOM file alone.
    RprOnly = 1u << 3,
};
// No bit is set, so a name carrying it is expected to resolve under none of the four versions.
constexpr unsigned kNoVersion = 0;
// 1 | 2 | 4 = 7, the three versions whose module lists add NETN and ZEX modules to the RPR FOM.
constexpr unsigned kZexVersions = Fom2024 | Fom2025 | Fom2026;
// 7 | 8 = 15, all four bits.
constexpr unsigned kEveryVersion = kZexVersions | RprOnly;

// Ties each version the operator may pick to its bit and to the FOM modules loaded for it.
struct FomVersionModules {
    const char* text;                    // the version text the operator chooses
    const char* id;                      // the same, usable as a test name
    // The single bit of this version, which is tested against the versions masks of the other
    // tables.
    Version version;
    std::vector<std::wstring> modules;   // file names, in the order handed to the RTI
};

// An attribute or parameter looked up by name. kNoVersion marks a name the federate tries first on a class
// that, in every FOM holding it, knows the member only under a legacy name.
struct MemberName {
    // Unqualified; it is looked up on the class of the enclosing ClassNames row.
    std::wstring name;
    // A member written by name alone, such as {L"Spatial"}, gets all four bits (15). A row can
    // narrow it with a mask, as Fom2025 | Fom2026 (6) does for SimEngineAddress, or drop it to
    // kNoVersion.
    unsigned versions = kEveryVersion;
};

// One class the federate asks for, with the versions that hold it and the members fetched on it by
// name.
struct ClassNames {
    std::wstring name;   // fully qualified, as the federate asks for it
    // A bit mask of Version values. Unlike a member's mask it has no default, so each row states
    // it.
    unsigned versions;
    // Holds only the names fetched one by one. Most entity rows leave it empty and get their
    // attributes through entityLevels.
    std::vector<MemberName> members;
    // Entity classes only: the class levels whose registry attributes are resolved on this class.
    std::vector<unsigned> entityLevels = {};
};

// Entity attributes of the registry, by the class level at which they exist.
struct LevelAttributes {
    // Matched against the numbers in ClassNames::entityLevels; the table holds levels 0 to 18,
    // each once and in order.
    unsigned level;
    // May be empty, as for level 4. UniqueId and Callsign recur at levels 7 to 13 and 15 to 17,
    // once for each NETN class that adds that level.
    std::vector<std::wstring> attributes;
};

// The seven entity classes are asked for again without the root prefix when the qualified name fails.
struct AlternativeClassName {
    // The name as first asked for, with the HLAobjectRoot. prefix.
    std::wstring qualified;
    // The same name with that prefix removed, asked for only after the qualified one fails.
    std::wstring alternative;
};

// The three dated versions share the RPR FOM, NETN-BASE, NETN-Physical, Mimic-7, NETN-MRM and
// NETN-METOC files and differ in their ZEX module revisions. 2026 also loads ZEX-Physical-3, so it
// hands ten files to the RTI against nine. In every list the RPR FOM file comes first. The
// RPR-only row loads that one file, so only names whose mask has bit 8 are expected to resolve
// under it.
inline const std::vector<FomVersionModules> kFomVersions = {
    {"2024", "Fom2024", Fom2024,
     {L"RPR_FOM_v2.0_1516-2010.xml", L"NETN-BASE.xml", L"NETN-Physical.xml", L"ZEX-WFDExt-9_evolved.xml",
      L"ZEX-Mimic-7_evolved.xml", L"NETN-MRM.xml", L"NETN-METOC.xml", L"ZEX-WFDAggregate-6_evolved.xml",
      L"ZEX-METOC-1_evolved.xml"}},
    {"2025", "Fom2025", Fom2025,
     {L"RPR_FOM_v2.0_1516-2010.xml", L"NETN-BASE.xml", L"NETN-Physical.xml", L"ZEX-WFDExt-12_evolved.xml",
      L"ZEX-Mimic-7_evolved.xml", L"NETN-MRM.xml", L"NETN-METOC.xml", L"ZEX-WFDAggregate-7_evolved.xml",
      L"ZEX-METOC-3_evolved.xml"}},
    {"2026", "Fom2026", Fom2026,
     {L"RPR_FOM_v2.0_1516-2010.xml", L"NETN-BASE.xml", L"NETN-Physical.xml", L"ZEX-Physical-3_evolved.xml",
      L"ZEX-WFDExt-13_evolved.xml", L"ZEX-Mimic-7_evolved.xml", L"NETN-MRM.xml", L"NETN-METOC.xml",
      L"ZEX-WFDAggregate-7_evolved.xml", L"ZEX-METOC-3_evolved.xml"}},
    {"No ZEX TRIAD, RPR FOM only", "RprOnly", RprOnly, {L"RPR_FOM_v2.0_1516-2010.xml"}},
};

// A class's registry attributes are those of every level it lists. For example, Platform lists {0,
// 1, 2}, which gives 2 + 26 + 16 = 44 names, and ZEX_SurfaceVessel lists {0, 1, 2, 13, 14}, which
// gives 44 + 2 + 1 = 47. Level 2 is added by Platform, 3 by Lifeform, 5 by CulturalFeature and 6
// by Munition; level 14 only by ZEX_SurfaceVessel and level 18 only by NETN_Munition.
inline const std::vector<LevelAttributes> kEntityLevelAttributes = {
    {0, {L"EntityIdentifier", L"EntityType"}},
    {1, {L"Spatial", L"ForceIdentifier", L"Marking", L"DamageState", L"ArticulatedParametersArray",
         L"AcousticSignatureIndex", L"AlternateEntityType", L"CamouflageType", L"EngineSmokeOn",
         L"FirePowerDisabled", L"FlamesPresent", L"HasAmmunitionSupplyCap", L"HasFuelSupplyCap", L"HasRecoveryCap",
         L"HasRepairCap", L"Immobilized", L"InfraredSignatureIndex", L"IsConcealed", L"LiveEntityMeasuredSpeed",
         L"PowerPlantOn", L"PropulsionSystemsData", L"RadarCrossSectionSignatureIndex", L"SmokePlumePresent",
         L"TentDeployed", L"TrailingEffectsCode", L"VectoringNozzleSystemData"}},
    {2, {L"AfterburnerOn", L"AntiCollisionLightsOn", L"BlackOutBrakeLightsOn", L"BlackOutLightsOn", L"BrakeLightsOn",
         L"FormationLightsOn", L"HatchState", L"HeadLightsOn", L"InteriorLightsOn", L"LandingLightsOn",
         L"LauncherRaised", L"NavigationLightsOn", L"RampDeployed", L"RunningLightsOn", L"SpotLightsOn",
         L"TailLightsOn"}},
    {3, {L"ComplianceState", L"FlashLightsOn", L"PrimaryWeaponState", L"SecondaryWeaponState", L"StanceCode"}},
    {4, {}},
    {5, {L"ExternalLightsOn", L"InternalHeatSourceOn", L"InternalLightsOn"}},
    {6, {L"LauncherFlashPresent"}},
    {7, {L"UniqueId", L"Callsign"}},
    {8, {L"UniqueId", L"Callsign"}},
    {9, {L"UniqueId", L"Callsign"}},
    {10, {L"UniqueId", L"Callsign"}},
    {11, {L"UniqueId", L"Callsign"}},
    {12, {L"UniqueId", L"Callsign"}},
    {13, {L"UniqueId", L"Callsign"}},
    {14, {L"SignalFlags"}},
    {15, {L"UniqueId", L"Callsign"}},
    {16, {L"UniqueId", L"Callsign"}},
    {17, {L"EmbeddedUnitList", L"Activity", L"UniqueId", L"Callsign"}},
    {18, {L"UniqueId"}},
};

// Every entity row with levels starts at 0, and all but BaseEntity also list 1. Each NETN or ZEX
// row repeats the levels of its nearest listed ancestor that has any, plus its own; NETN_Human {0,
// 1, 3, 4, 15}, for instance, extends Human {0, 1, 3, 4}. NonHuman gives no levels and keeps the
// empty default, so no registry attribute is resolved on it. The 2024/2025 sensor places each
// kNoVersion name right before the legacy name asked for instead: HostObjectIdentifier before
// Host, RelativePosition before RelativeLocation.
inline const std::vector<ClassNames> kObjectClasses = {
    // Entities. The named members are the ones fetched by name besides the registry's (Spatial on BaseEntity
    // is the aggregates' fallback).
    {L"HLAobjectRoot.BaseEntity", kEveryVersion,
     {{L"EntityIdentifier"}, {L"EntityType"}, {L"Spatial"}}, {0}},
    {L"HLAobjectRoot.BaseEntity.PhysicalEntity", kEveryVersion,
     {{L"Spatial"}, {L"ForceIdentifier"}, {L"Marking"}, {L"DamageState"}, {L"ArticulatedParametersArray"}},
     {0, 1}},
    {L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform", kEveryVersion, {}, {0, 1, 2}},
    {L"HLAobjectRoot.BaseEntity.PhysicalEntity.Lifeform", kEveryVersion, {}, {0, 1, 3}},
    {L"HLAobjectRoot.BaseEntity.PhysicalEntity.Lifeform.Human", kEveryVersion, {}, {0, 1, 3, 4}},
    {L"HLAobjectRoot.BaseEntity.PhysicalEntity.Lifeform.NonHuman", kEveryVersion, {}},
    {L"HLAobjectRoot.BaseEntity.PhysicalEntity.CulturalFeature", kEveryVersion, {}, {0, 1, 5}},
    {L"HLAobjectRoot.BaseEntity.PhysicalEntity.Munition", kEveryVersion, {}, {0, 1, 6}},
    {L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform.Aircraft.NETN_Aircraft", kZexVersions, {}, {0, 1, 2, 7}},
    {L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform.AmphibiousVehicle.NETN_AmphibiousVehicle", kZexVersions, {},
     {0, 1, 2, 8}},
    {L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform.GroundVehicle.NETN_GroundVehicle", kZexVersions, {},
     {0, 1, 2, 9}},
    {L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform.MultiDomainPlatform.NETN_MultiDomainPlatform", kZexVersions,
     {}, {0, 1, 2, 10}},
    {L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform.Spacecraft.NETN_Spacecraft", kZexVersions, {},
     {0, 1, 2, 11}},
    {L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform.SubmersibleVessel.NETN_SubmersibleVessel", kZexVersions, {},
     {0, 1, 2, 12}},
    {L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform.SurfaceVessel.NETN_SurfaceVessel", kZexVersions, {},
     {0, 1, 2, 13}},
    {L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform.SurfaceVessel.NETN_SurfaceVessel.ZEX_SurfaceVessel", Fom2026,
     {}, {0, 1, 2, 13, 14}},
    {L"HLAobjectRoot.BaseEntity.PhysicalEntity.Lifeform.Human.NETN_Human", kZexVersions, {}, {0, 1, 3, 4, 15}},
    {L"HLAobjectRoot.BaseEntity.PhysicalEntity.Lifeform.NonHuman.NETN_NonHuman", kZexVersions, {}, {0, 1, 3, 16}},
    {L"HLAobjectRoot.BaseEntity.PhysicalEntity.CulturalFeature.NETN_CulturalFeature", kZexVersions, {},
     {0, 1, 5, 17}},
    // The published NETN_Munition has none of these four: the federate asks and is refused.
    {L"HLAobjectRoot.BaseEntity.PhysicalEntity.Munition.NETN_Munition", kZexVersions,
     {{L"WarheadType", kNoVersion}, {L"FuzeType", kNoVersion}, {L"Quantity", kNoVersion},
      {L"RateOfFire", kNoVersion}},
     {0, 1, 6, 18}},

    // Warfield extended attributes; SimEngineAddress and Markings came with the 2025 module.
    {L"HLAobjectRoot.WfdExtendedAttributes", kZexVersions,
     {{L"AssociatedObjectIdentifier"}, {L"WfdObjectDataVersion"}, {L"WfdPropertyVersion"},
      {L"AssociatedEntityIdentifier"}, {L"ObjectLabel"}, {L"EchelonId"}, {L"OverlayParent"}, {L"WfdFlags"},
      {L"WfdSessionId"}, {L"WfdMessageVersionSupported"}, {L"RulesOfEngagement"}, {L"BoundingVolume"},
      {L"BoundingVolumeOffset"}, {L"SimEngineAddress", Fom2025 | Fom2026}, {L"Markings", Fom2025 | Fom2026},
      {L"ExtendedData"}, {L"RangeItems"}, {L"ExtendedAttributes"}}},
    {L"HLAobjectRoot.MimicObject", kZexVersions,
     {{L"EntityIdentifier"}, {L"ObjectIdentifier"}, {L"MimicType"}, {L"MimicAppearance"}, {L"MimicAction"},
      {L"MimicVisible"}, {L"MimicShapeVariation"}, {L"MimicCharacterScale"}, {L"MimicBodyWeight"},
      {L"MimicCharacterPatches"}}},

    // Sensors and lights: the aimable systems of 2026, and the sensor of the 2024 and 2025 modules, which
    // knows the host and its relative place only as "Host" and "RelativeLocation".
    {L"HLAobjectRoot.EmbeddedSystem.AimableSystem.SensorFieldOfView", Fom2026,
     {{L"HostObjectIdentifier"}, {L"Id"}, {L"RelativePosition"}, {L"Radius"}, {L"TrackingMode"},
      {L"RelativeOrientation"}, {L"TargetedEntity"}, {L"TargetedLocation"}, {L"MinimumAzimuthAngle"},
      {L"MaximumAzimuthAngle"}, {L"MinimumElevationAngle"}, {L"MaximumElevationAngle"}, {L"MaximumZoomLevel"},
      {L"ZoomLevel"}, {L"Color"}, {L"XHalfAngle"}, {L"YHalfAngle"}, {L"EntityIdentifier"},
      {L"TargetRelativePosition"}, {L"PowerOn"}}},
    {L"HLAobjectRoot.SensorFieldOfView.RectangularPyramid", Fom2024 | Fom2025,
     {{L"HostObjectIdentifier", kNoVersion}, {L"Host"}, {L"Id"}, {L"RelativePosition", kNoVersion},
      {L"RelativeLocation"}, {L"Radius"}, {L"TrackingMode"}, {L"RelativeOrientation"}, {L"TargetedEntity"},
      {L"TargetedLocation"}, {L"MinimumAzimuthAngle"}, {L"MaximumAzimuthAngle"}, {L"MinimumElevationAngle"},
      {L"MaximumElevationAngle"}, {L"MaximumZoomLevel"}, {L"ZoomLevel"}, {L"Color"}, {L"XHalfAngle"},
      {L"YHalfAngle"}}},
    {L"HLAobjectRoot.EmbeddedSystem.AimableSystem.SearchLight", Fom2026,
     {{L"HostObjectIdentifier"}, {L"Id"}, {L"TrackingMode"}, {L"RelativeOrientation"}, {L"TargetedEntity"},
      {L"TargetedLocation"}, {L"TargetRelativePosition"}, {L"PowerOn"}, {L"EntityIdentifier"}, {L"Intensity"},
      {L"Range"}, {L"LightType"}, {L"Color"}, {L"ConeAngle"}}},
    {L"HLAobjectRoot.EmbeddedSystem.AimableSystem.LaserLight", Fom2026,
     {{L"HostObjectIdentifier"}, {L"Id"}, {L"TrackingMode"}, {L"RelativeOrientation"}, {L"TargetedEntity"},
      {L"TargetedLocation"}, {L"TargetRelativePosition"}, {L"PowerOn"}, {L"EntityIdentifier"}, {L"Spread"},
      {L"Signal_Maybe"}, {L"Wavelength"}}},

    {L"HLAobjectRoot.EmbeddedSystem.RadioTransmitter", kEveryVersion,
     {{L"EntityIdentifier"}, {L"HostObjectIdentifier"}, {L"RelativePosition"}, {L"AntennaPatternData"},
      {L"CryptographicMode"}, {L"CryptoSystem"}, {L"EncryptionKeyIdentifier"}, {L"Frequency"},
      {L"FrequencyBandwidth"}, {L"RadioIndex"}, {L"RadioInputSource"}, {L"RadioSystemType"},
      {L"TransmitterOperationalStatus"}, {L"RFModulationSystemType"}, {L"RFModulationType"}, {L"SpreadSpectrum"},
      {L"StreamTag"}, {L"TimeHopInUse"}, {L"TransmittedPower"}, {L"WorldLocation"}}},
    {L"HLAobjectRoot.EmbeddedSystem.RadioReceiver", kEveryVersion,
     {{L"EntityIdentifier"}, {L"HostObjectIdentifier"}, {L"RelativePosition"}, {L"RadioIndex"},
      {L"ReceivedPower"}, {L"ReceivedTransmitterIdentifier"}, {L"ReceiverOperationalStatus"}}},
    {L"HLAobjectRoot.EnvironmentProcess", kEveryVersion,
     {{L"ProcessIdentifier"}, {L"Type"}, {L"ModelType"}, {L"EnvironmentProcessActive"}, {L"SequenceNumber"},
      {L"EnvironmentRecData"}}},

    // METOC surfaces and layers; each ZEX subclass is asked only for its own attributes.
    {L"HLAobjectRoot.METOC_Root.EnvironmentCondition.Weather.LandSurface", kZexVersions,
     {{L"UniqueId"}, {L"Name"}, {L"ServiceId"}, {L"GeoReference"}, {L"Snow"}, {L"Moisture"}, {L"IceCondition"},
      {L"Temperature"}, {L"Wind"}, {L"Precipitation"}, {L"Haze"}, {L"Humidity"}, {L"BarometricPressure"},
      {L"VisibilityRange"}}},
    {L"HLAobjectRoot.METOC_Root.EnvironmentCondition.Weather.LandSurface.ZEX_LandSurface", kZexVersions,
     {{L"Priority"}, {L"SnowMinimumAltitude"}, {L"SnowRoadAccumulation"}, {L"RainAccumulation"},
      {L"ReferenceTemperatureAltitude"}, {L"ReferencePressureAltitude"}, {L"IsLightningPresent"},
      {L"VisualObscurantColor"}, {L"VisualObscurantHeight"}, {L"WfdWeatherAreaIdentifier"},
      {L"BlowingParticulateMatter", Fom2025 | Fom2026}}},
    {L"HLAobjectRoot.METOC_Root.EnvironmentCondition.Weather.WaterSurface.ZEX_WaterSurface", kZexVersions,
     {{L"Priority"}, {L"Choppiness"}, {L"SurgeDepth"}, {L"SurfaceTransparency"}, {L"DriveSeaStateFromWind"},
      {L"WfdWeatherAreaIdentifier"}}},
    {L"HLAobjectRoot.METOC_Root.EnvironmentCondition.Weather.WaterSurface", kZexVersions,
     {{L"UniqueId"}, {L"Name"}, {L"ServiceId"}, {L"GeoReference"}, {L"SeaState"}, {L"Salinity"}, {L"Tide"},
      {L"Ice"}, {L"Current"}, {L"Wave"}, {L"Swell"}, {L"Temperature"}, {L"Wind"}, {L"Precipitation"}, {L"Haze"},
      {L"Humidity"}, {L"BarometricPressure"}, {L"VisibilityRange"}}},
    {L"HLAobjectRoot.METOC_Root.EnvironmentCondition.Weather.TroposphereLayer", kZexVersions,
     {{L"UniqueId"}, {L"Name"}, {L"ServiceId"}, {L"GeoReference"}, {L"Layer"}, {L"Cloud"}, {L"Temperature"},
      {L"Wind"}, {L"Precipitation"}, {L"Haze"}, {L"Humidity"}, {L"BarometricPressure"}, {L"VisibilityRange"}}},
    {L"HLAobjectRoot.METOC_Root.EnvironmentCondition.Weather.TroposphereLayer.ZEX_TroposphereLayer", kZexVersions,
     {{L"Priority"}, {L"WfdWeatherAreaIdentifier"}}},
    {L"HLAobjectRoot.METOC_Root.EnvironmentCondition.SubsurfaceLayer", kZexVersions,
     {{L"UniqueId"}, {L"Name"}, {L"ServiceId"}, {L"GeoReference"}, {L"Layer"}, {L"Current"}, {L"Temperature"},
      {L"Salinity"}, {L"BottomType"}}},
    {L"HLAobjectRoot.METOC_Root.EnvironmentCondition.SubsurfaceLayer.ZEX_SubsurfaceLayer", kZexVersions,
     {{L"VisibilityRange"}, {L"Permeability"}, {L"Priority"}, {L"WfdWeatherAreaIdentifier"}}},

    // Aggregates: the fifteen common attributes are fetched on AggregateEntity.
    {L"HLAobjectRoot.BaseEntity.AggregateEntity", kEveryVersion,
     {{L"EntityIdentifier"}, {L"EntityType"}, {L"Spatial"}, {L"ForceIdentifier"}, {L"AggregateMarking"},
      {L"AggregateState"}, {L"Formation"}, {L"Dimensions"}, {L"EntityIdentifiers"}, {L"SubAggregateIdentifiers"},
      {L"NumberOfSilentEntities"}, {L"NumberOfVariableDatums"}, {L"SilentAggregates"}, {L"SilentEntities"},
      {L"VariableDatums"}}},
    {L"HLAobjectRoot.BaseEntity.AggregateEntity.NETN_Aggregate", kZexVersions,
     {{L"UniqueId"}, {L"Callsign"}}},
    {L"HLAobjectRoot.BaseEntity.AggregateEntity.NETN_Aggregate.WfdAggregateEntity", kZexVersions, {}},
};

// Eight interaction classes, whose members are parameters. Only ZEX_Sound is limited to a single
// version (Fom2026), and no parameter narrows its own mask. No row gives entityLevels, which the
// field reserves for entity classes.
inline const std::vector<ClassNames> kInteractionClasses = {
    {L"HLAinteractionRoot.WeaponFire", kEveryVersion,
     {{L"EventIdentifier"}, {L"FiringLocation"}, {L"InitialVelocityVector"}, {L"FiringObjectIdentifier"},
      {L"TargetObjectIdentifier"}, {L"MunitionObjectIdentifier"}, {L"FuseType"}, {L"QuantityFired"},
      {L"RateOfFire"}, {L"WarheadType"}, {L"FireControlSolutionRange"}, {L"FireMissionIndex"},
      {L"MunitionType"}}},
    {L"HLAinteractionRoot.MunitionDetonation", kEveryVersion,
     {{L"EventIdentifier"}, {L"DetonationLocation"}, {L"FinalVelocityVector"}, {L"FiringObjectIdentifier"},
      {L"TargetObjectIdentifier"}, {L"MunitionObjectIdentifier"}, {L"FuseType"}, {L"QuantityFired"},
      {L"RateOfFire"}, {L"WarheadType"}, {L"ArticulatedPartData"}, {L"DetonationResultCode"}, {L"MunitionType"},
      {L"RelativeDetonationLocation"}}},
    {L"HLAinteractionRoot.RadioSignal.EncodedAudioRadioSignal", kEveryVersion, {{L"AudioData"}}},
    {L"HLAinteractionRoot.RadioSignal.RawBinaryRadioSignal", kEveryVersion,
     {{L"HostRadioIndex"}, {L"DataRate"}, {L"SignalDataLength"}, {L"SignalData"}, {L"TacticalDataLinkType"},
      {L"TDLMessageCount"}}},
    {L"HLAinteractionRoot.RadioSignal.DatabaseIndexRadioSignal", kEveryVersion,
     {{L"HostRadioIndex"}, {L"DatabaseIndex"}, {L"Duration"}, {L"StartOffset"}, {L"TacticalDataLinkType"},
      {L"TDLMessageCount"}}},
    {L"HLAinteractionRoot.RadioSignal.ApplicationSpecificRadioSignal", kEveryVersion,
     {{L"HostRadioIndex"}, {L"DataRate"}, {L"SignalDataLength"}, {L"SignalData"}, {L"TacticalDataLinkType"},
      {L"TDLMessageCount"}, {L"UserProtocolID"}}},
    {L"HLAinteractionRoot.Data", kEveryVersion,
     {{L"OriginatingEntity"}, {L"ReceivingEntity"}, {L"RequestIdentifier"}, {L"FixedDatums"},
      {L"VariableDatumSet"}}},
    {L"HLAinteractionRoot.ZEX_Sound", Fom2026,
     {{L"SourceObjectIdentifier"}, {L"SoundType"}, {L"RelativePosition"}, {L"Location"}, {L"DecibelLevel"}}},
};

// Each alternative is its qualified name with the leading HLAobjectRoot. removed. All seven
// qualified names are kEveryVersion rows of kObjectClasses, while BaseEntity and the NETN and ZEX
// subclasses have no alternative.
inline const std::vector<AlternativeClassName> kAlternativeClassNames = {
    {L"HLAobjectRoot.BaseEntity.PhysicalEntity.Lifeform.Human", L"BaseEntity.PhysicalEntity.Lifeform.Human"},
    {L"HLAobjectRoot.BaseEntity.PhysicalEntity.Lifeform.NonHuman", L"BaseEntity.PhysicalEntity.Lifeform.NonHuman"},
    {L"HLAobjectRoot.BaseEntity.PhysicalEntity.Lifeform", L"BaseEntity.PhysicalEntity.Lifeform"},
    {L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform", L"BaseEntity.PhysicalEntity.Platform"},
    {L"HLAobjectRoot.BaseEntity.PhysicalEntity.CulturalFeature", L"BaseEntity.PhysicalEntity.CulturalFeature"},
    {L"HLAobjectRoot.BaseEntity.PhysicalEntity.Munition", L"BaseEntity.PhysicalEntity.Munition"},
    {L"HLAobjectRoot.BaseEntity.PhysicalEntity", L"BaseEntity.PhysicalEntity"},
};

}  // namespace FomCatalogNames
