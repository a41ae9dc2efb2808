#pragma once

#include "records/SearchLightData.h"

// The record of one LaserLight instance. Ten-second window update rates.
struct LaserLightData : public TenSecondWindowFrame, public EnumerationMappingSlot
{
    LaserLightData();
    ~LaserLightData() override;

    std::string attributeName(std::size_t index) const override;
    std::string objectTypeName() const override;

    rti1516e::ObjectInstanceHandle instanceHandle;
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
