#pragma once

#include "decoding/HlaReaders.h"
#include "records/RecordFrame.h"

#include "RTI/Handle.h"
#include "RTI/VariableLengthData.h"

#include <cstdint>
#include <string>
#include <vector>

class EnumerationMapping;

// 0 "FixedAngle" .. 4 "ManualControl", else "Unknown (<code>)". Shared by the sensor and both lights.
std::string trackingModeName(std::uint8_t code);

// Decoders of the AimableSystem attributes, shared by the sensor field of view and both lights. Each stores
// into the field and returns true, or returns false and leaves the field as it was.
class SensorFieldOfViewDecoder
{
public:
    // The bytes up to the first NUL; always true.
    static bool decodeString(const rti1516e::VariableLengthData& value, std::string& out);
    static bool decodeEntityIdentifier(const rti1516e::VariableLengthData& value, EntityIdentifier& out);
    // Exactly 8 bytes.
    static bool decodeFloat64(const rti1516e::VariableLengthData& value, double& out);
    // Three float32, widened.
    static bool decodeVector3Float32(const rti1516e::VariableLengthData& value, double out[3]);
    static bool decodeUInt32(const rti1516e::VariableLengthData& value, std::uint32_t& out);
    // Exactly 1 byte; not 0 is true.
    static bool decodeBoolean(const rti1516e::VariableLengthData& value, bool& out);
    // Three 32-bit words, each taken bit for bit as a float.
    static bool decodeVector3Raw32(const rti1516e::VariableLengthData& value, float out[3]);
    // Exactly 1 byte.
    static bool decodeOctet(const rti1516e::VariableLengthData& value, std::uint8_t& out);
    // Three float64.
    static bool decodeWorldLocation(const rti1516e::VariableLengthData& value, double out[3]);
};

// Texts that the sensor field of view and the two lights show alike.
namespace aimable {

// The host's instance name, or "N/A".
std::string hostText(const std::string& host);
// "site-application-entity", or "N/A" when all three are 0.
std::string entityIdentifierText(const EntityIdentifier& id);
// "Psi: 10.0°, Theta: ..., Phi: ..." from radians.
std::string orientationText(const double orientation[3]);
// The same, or "N/A" when all three are 0.
std::string orientationOrNA(const double orientation[3]);
// "x, y, z m" with 2 decimals, or "N/A" when all three are 0.
std::string locationText(const double location[3]);
// "X: x m, Y: y m, Z: z m" with 2 decimals.
std::string targetRelativePositionText(const float position[3]);
std::string powerOnText(bool powerOn);
// "RGBA(r, g, b, a)" from red in bits 31-24 down to alpha in 7-0, or "N/A" for 0.
std::string colorText(std::uint32_t color);

} // namespace aimable

// The record of one SensorFieldOfView instance. Angles are radians, distances metres. Ten-second window
// update rates.
struct SensorFieldOfViewData : public TenSecondWindowFrame, public EnumerationMappingSlot
{
    SensorFieldOfViewData();
    ~SensorFieldOfViewData() override;

    std::string attributeName(std::size_t index) const override;
    std::string objectTypeName() const override;

    rti1516e::ObjectInstanceHandle instanceHandle;
    std::string hostObjectIdentifier;
    EntityIdentifier entityIdentifier;
    std::string id;
    double relativePosition[3] = {0.0, 0.0, 0.0};
    double radius = 0.0;
    std::uint8_t trackingMode = 0;
    double relativeOrientation[3] = {0.0, 0.0, 0.0}; // psi, theta, phi
    std::string targetedEntity;
    double targetedLocation[3] = {0.0, 0.0, 0.0}; // world location
    float targetRelativePosition[3] = {0.0f, 0.0f, 0.0f};
    bool powerOn = false;
    double minimumAzimuthAngle = 0.0;
    double maximumAzimuthAngle = 0.0;
    double minimumElevationAngle = 0.0;
    double maximumElevationAngle = 0.0;
    double maximumZoomLevel = 0.0; // zoom factor
    double zoomLevel = 0.0;
    std::uint32_t color = 0; // red in bits 31-24 .. alpha in 7-0; 0 is not set
    double xHalfAngle = 0.0; // half angles of the rectangular pyramid
    double yHalfAngle = 0.0;
    bool active = true; // false once the instance is removed

    std::string formatHostObjectIdentifier() const;
    std::string formatEntityIdentifier() const;
    std::string formatId() const;
    std::string formatTargetedEntity() const;
    std::string formatRelativeLocation() const;
    std::string formatRelativeOrientation() const; // "N/A" when all three are 0
    std::string formatTargetedLocation() const;
    std::string formatTargetRelativePosition() const;
    std::string formatRadius() const;
    std::string formatTrackingMode() const;
    std::string formatPowerOn() const;
    // Degrees with 2 decimals, or "N/A" for 0.
    std::string formatMinimumAzimuthAngle() const;
    std::string formatMaximumAzimuthAngle() const;
    std::string formatMinimumElevationAngle() const;
    std::string formatMaximumElevationAngle() const;
    std::string formatXHalfAngle() const;
    std::string formatYHalfAngle() const;
    // "2.50x", or "N/A" for 0.
    std::string formatMaximumZoomLevel() const;
    std::string formatZoomLevel() const;
    std::string formatColor() const;
};
