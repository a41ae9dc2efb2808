#pragma once

#include "records/SearchLightData.h"

// The record of one LaserLight instance. Ten-second window update rates.
struct LaserLightData : public AttributeHistoryTracker
{
    LaserLightData();
    ~LaserLightData() override;

    std::string attributeName(std::size_t index) const override;
    std::string objectTypeName() const override;

    std::string instanceName;
    std::string className;
    rti1516e::ObjectInstanceHandle instanceHandle;
    rti1516e::ObjectClassHandle classHandle;
    std::string hostObjectIdentifier;
    EntityIdentifier entityIdentifier;
    std::string id;
    std::uint8_t trackingMode = 0;
    double relativeOrientation[3] = {0.0, 0.0, 0.0}; // psi, theta, phi in radians
    std::string targetedEntity;
    double targetedLocation[3] = {0.0, 0.0, 0.0}; // world location, metres
    float targetRelativePosition[3] = {0.0f, 0.0f, 0.0f};
    bool powerOn = false;
    float spread = 0.0f;           // degrees, as received
    std::uint32_t signalMaybe = 0; // attribute "Signal_Maybe": an opaque code
    float wavelength = 0.0f;       // nanometres
    bool active = true;            // false once the instance is removed
    bool removed = false;
    std::int64_t lastUpdateTime = 0; // ticks; the construction time
    std::int64_t removalTime = 0;
    std::vector<UpdateSample> updateHistory;
    const EnumerationMapping* enumerationMapping = nullptr; // the federate's; not owned

    void touch();
    void markRemoved();
    void setEnumerationMapping(const EnumerationMapping* mapping);
    void recordUpdate(std::uint64_t bytes);
    void pruneUpdateHistory();
    double bytesPerSecond() const;
    double updatesPerSecond() const;

    std::string formatHostObjectIdentifier() const;
    std::string formatEntityIdentifier() const;
    std::string formatRelativeOrientation() const; // "N/A" when all three are 0
    std::string formatTargetedLocation() const;
    std::string formatTargetRelativePosition() const;
    std::string formatTrackingMode() const;
    std::string formatPowerOn() const;
    std::string formatSpread() const;
    std::string formatWavelength() const;
};
