#pragma once

#include "decoding/HlaReaders.h"
#include "records/ChangeLog.h"
#include "records/RecordFrame.h"

#include "RTI/Handle.h"

#include <cstdint>
#include <string>
#include <vector>

class EnumerationMapping;

// The record of one discovered BaseEntity instance (or subclass). The attribute registry writes every field
// but the frame; the texts are those of the registry's decoders. lastUpdateTime starts at the construction time.
struct EntityData : public StampedRecordFrame, public EnumerationMappingSlot
{
    static constexpr std::size_t kMaxChangeLog = 1000;
    // Old update samples are dropped only once the history holds more than this.
    static constexpr std::size_t kUpdateHistoryTrigger = 1000;

    EntityData();
    ~EntityData() override;

    std::string attributeName(std::size_t index) const override;
    std::string objectTypeName() const override;

    rti1516e::ObjectInstanceHandle instanceHandle;
    std::string entityIdentifier; // "site.application.entity"
    std::string entityType;
    double position[3] = {0.0, 0.0, 0.0};    // world coordinates, metres
    double velocity[3] = {0.0, 0.0, 0.0};    // metres per second
    double orientation[3] = {0.0, 0.0, 0.0}; // psi, theta, phi in radians
    std::string forceIdentifier;
    std::string marking;
    std::uint8_t damageState = 0;
    std::vector<ArticulatedParameter> articulatedParameters; // wire order
    std::string uniqueId;
    std::string callsign;
    bool engineSmokeOn = false;
    bool firePowerDisabled = false;
    bool immobilized = false;
    bool flamesPresent = false;
    bool flashLightsOn = false;
    bool interiorLightsOn = false;
    bool launcherRaised = false;
    bool landingLightsOn = false;
    bool navigationLightsOn = false;
    bool antiCollisionLightsOn = false;
    bool powerPlantOn = false;
    bool smokePlumePresent = false;
    bool tentDeployed = false;
    bool isConcealed = false;
    std::uint32_t trailingEffectsCode = 0;
    std::uint32_t camouflageType = 0;
    std::int16_t acousticSignatureIndex = 0;
    std::string alternateEntityType;
    bool hasAmmunitionSupplyCap = false;
    bool hasFuelSupplyCap = false;
    bool hasRecoveryCap = false;
    bool hasRepairCap = false;
    std::int16_t infraredSignatureIndex = 0;
    std::uint16_t liveEntityMeasuredSpeed = 0; // tenths of a metre per second (unsigned on the wire)
    std::string propulsionSystemsData;
    std::int16_t radarCrossSectionSignatureIndex = 0;
    std::string vectoringNozzleSystemData;
    bool afterburnerOn = false;
    bool blackOutLightsOn = false;
    bool blackOutBrakeLightsOn = false;
    bool brakeLightsOn = false;
    bool formationLightsOn = false;
    bool headLightsOn = false;
    bool rampDeployed = false;
    bool runningLightsOn = false;
    bool spotLightsOn = false;
    bool tailLightsOn = false;
    std::uint32_t hatchState = 0;
    std::uint32_t stanceCode = 0;
    std::uint32_t primaryWeaponState = 0;
    std::uint32_t secondaryWeaponState = 0;
    std::uint32_t complianceState = 0;
    bool launcherFlashPresent = false;
    bool externalLightsOn = false;
    bool internalHeatSourceOn = false;
    bool internalLightsOn = false;
    std::string signalFlags;
    std::string embeddedUnitList; // hexadecimal text
    std::uint32_t activity = 0;
    // 2 when new, 0 once the federate's store holds the record, 1 after removal.
    std::int32_t stateCode = 2;
    // Oldest first, at most kMaxChangeLog; once full, every logged change drops the oldest entry.
    ChangeLog changeLog;
    UpdateSampleQueue updateHistory;

    // Starts fetching the history, change log and samples that an update is about to touch: a busy federation's
    // entities are cold by the time they update again.
    void prefetchForUpdate() const;

    // Keeps the newest kMaxChangeLog changes. Long texts are cut as the history cuts them (historyText); texts
    // equal once cut are no change.
    void logAttributeChange(const std::string& attributeName, const std::string& oldValue,
                            const std::string& newValue);

    // Ten-second window; lastUpdateTime is left to touch().
    void recordUpdate(std::uint64_t bytes);
    void pruneUpdateHistory();
    double bytesPerSecond() const;
    double updatesPerSecond() const;
};
