// The process-wide table of entity attributes: validated lookups, the display listing, and the one step that
// applies a reflected value to an EntityData.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "RTI/VariableLengthData.h"
#include "registry/AttributeConfig.h"

struct EntityData;

class AttributeConfigRegistry {
public:
    static AttributeConfigRegistry& getInstance();

    // Registers the sixty attributes. Running it again refreshes each record in place, so a pointer from
    // getConfiguration or getEnabledConfigurations stays valid across it.
    void initialize();

    const AttributeConfig* getConfiguration(const std::string& hlaAttributeName) const;
    const std::map<std::string, AttributeConfig>& getAllConfigurations() const { return configurations_; }
    // Enabled records sorted by displayOrder.
    std::vector<const AttributeConfig*> getEnabledConfigurations() const;
    // The getter's text; empty for an unknown key, "ERROR" when the getter throws.
    std::string getEntityAttributeValue(const EntityData& entity, const std::string& hlaAttributeName) const;
    // Decodes value and stores it in entity. On false the entity is as it was and onError (when set) has the
    // reason. A changed text goes to the entity's change log under the record's displayName.
    bool applyAttributeValue(EntityData& entity, const std::string& hlaAttributeName,
                             const rti1516e::VariableLengthData& value, const AttributeErrorCallback& onError);
    // The same step for a caller that found config (under hlaAttributeName) once and read the getter's text
    // before (shownBefore; empty without a getter). On true shownAfter holds the getter's text after. A change
    // is logged only when the shown text changed; a Spatial_Position value also logs the velocity and the
    // orientation that it changed.
    bool applyConfiguredValue(EntityData& entity, const std::string& hlaAttributeName, const AttributeConfig& config,
                              const rti1516e::VariableLengthData& value, const AttributeErrorCallback& onError,
                              const std::string& shownBefore, std::string& shownAfter);

    AttributeConfigRegistry(const AttributeConfigRegistry&) = delete;
    AttributeConfigRegistry& operator=(const AttributeConfigRegistry&) = delete;

private:
    AttributeConfigRegistry() = default;

    void store(const std::string& key, AttributeConfig config);

    // One registration per attribute, in the order initialize runs them.
    void registerEntityIdentifier();
    void registerEntityType();
    void registerSpatialPosition();
    void registerSpatialVelocity();
    void registerSpatialOrientation();
    void registerForceIdentifier();
    void registerMarking();
    void registerDamageState();
    void registerArticulatedParametersArray();
    void registerNetnUniqueId();
    void registerNetnCallsign();
    void registerEngineSmokeOn();
    void registerFirePowerDisabled();
    void registerImmobilized();
    void registerFlamesPresent();
    void registerFlashLightsOn();
    void registerInteriorLightsOn();
    void registerLauncherRaised();
    void registerLandingLightsOn();
    void registerNavigationLightsOn();
    void registerAntiCollisionLightsOn();
    void registerPowerPlantOn();
    void registerSmokePlumePresent();
    void registerTentDeployed();
    void registerIsConcealed();
    void registerTrailingEffectsCode();
    void registerCamouflageType();
    void registerAcousticSignatureIndex();
    void registerAlternateEntityType();
    void registerHasAmmunitionSupplyCap();
    void registerHasFuelSupplyCap();
    void registerHasRecoveryCap();
    void registerHasRepairCap();
    void registerInfraredSignatureIndex();
    void registerLiveEntityMeasuredSpeed();
    void registerPropulsionSystemsData();
    void registerRadarCrossSectionSignatureIndex();
    void registerVectoringNozzleSystemData();
    void registerAfterburnerOn();
    void registerBlackOutLightsOn();
    void registerBlackOutBrakeLightsOn();
    void registerBrakeLightsOn();
    void registerFormationLightsOn();
    void registerHeadLightsOn();
    void registerRampDeployed();
    void registerRunningLightsOn();
    void registerSpotLightsOn();
    void registerTailLightsOn();
    void registerHatchState();
    void registerStanceCode();
    void registerPrimaryWeaponState();
    void registerSecondaryWeaponState();
    void registerComplianceState();
    void registerLauncherFlashPresent();
    void registerExternalLightsOn();
    void registerInternalHeatSourceOn();
    void registerInternalLightsOn();
    void registerNetnEmbeddedUnitList();
    void registerNetnActivity();
    void registerSignalFlags();

    std::map<std::string, AttributeConfig> configurations_;
};
