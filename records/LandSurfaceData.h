#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "RTI/Handle.h"
#include "records/RecordFrame.h"
#include "records/EnvironmentLayerTypes.h"

// The last reflected state of one LandSurface (or ZEX_LandSurface) instance. Update processing writes the
// members directly; the record only keeps its update rates (stored-rate rule).
struct LandSurfaceData : public EnvironmentLayerFrame {
    LandSurfaceData();
    ~LandSurfaceData() override;

    std::string attributeName(std::size_t index) const override;
    std::string objectTypeName() const override;

    float temperature = 0.0f; // degrees Celsius
    WindStruct wind;
    PrecipitationStruct precipitation;
    HazeStruct haze;
    float humidity = 0.0f;           // percent
    float barometricPressure = 0.0f; // Pa
    float visibilityRange = 0.0f;    // m
    SnowStruct snow;
    std::string snowText;
    std::uint16_t moisture = 0;
    std::string moistureText;
    std::uint16_t iceCondition = 0;
    std::string iceConditionText;
    // ZEX_LandSurface
    std::uint16_t priority = 0;
    double snowMinimumAltitude = 0.0;         // m
    double snowRoadAccumulation = 0.0;        // m
    float rainAccumulation = 0.0f;            // mm
    float referenceTemperatureAltitude = 0.0f; // m
    float referencePressureAltitude = 0.0f;   // m
    bool isLightningPresent = false;
    RgbaColor visualObscurantColor;
    float visualObscurantHeight = 0.0f; // m
    std::uint8_t weatherAreaIdentifier[16] = {};
    std::uint16_t blowingParticulateMatter = 0;
};
