#pragma once

#include "records/SensorFieldOfViewData.h"

// Decoders of the beam attributes of the search light and the laser light, and of their "Id".
class SearchLightDecoder
{
public:
    // Exactly 4 bytes: a big-endian 32-bit word taken bit for bit as a float.
    static bool decodeFloat32(const rti1516e::VariableLengthData& value, float& out);
    // The bytes up to the first NUL; always true.
    static bool decodeString(const rti1516e::VariableLengthData& value, std::string& out);
    // Exactly 4 bytes.
    static bool decodeUInt32(const rti1516e::VariableLengthData& value, std::uint32_t& out);
};

// The record of one SearchLight instance. Ten-second window update rates.
struct SearchLightData : public TenSecondWindowFrame, public EnumerationMappingSlot
{
    SearchLightData();
    ~SearchLightData() override;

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
    float intensity = 0.0f; // fraction, shown as a percentage
    float range = 0.0f;     // metres
    std::uint32_t lightType = 0;
    std::uint32_t color = 0;    // packed as SensorFieldOfViewData::color
    float coneAngle = 0.0f; // radians
    bool active = true;     // false once the instance is removed

    std::string formatHostObjectIdentifier() const;
    std::string formatEntityIdentifier() const;
    std::string formatId() const;
    std::string formatTargetedEntity() const;
    std::string formatRelativeOrientation() const; // shown also when all three are 0
    std::string formatTargetedLocation() const;
    std::string formatTargetRelativePosition() const;
    std::string formatTrackingMode() const;
    std::string formatPowerOn() const;
    std::string formatIntensity() const; // "50.00%", also for 0
    std::string formatRange() const;
    std::string formatLightType() const;
    std::string formatColor() const;
    std::string formatConeAngle() const; // "0.50 rad (28.65 deg)"
};
