#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "RTI/Handle.h"
#include "records/RecordFrame.h"
#include "records/EnvironmentLayerTypes.h"

// The last reflected state of one WaterSurface (or ZEX_WaterSurface) instance. Update processing writes the
// members directly; the record only keeps its update rates (stored-rate rule).
struct WaterSurfaceData : public EnvironmentLayerFrame {
    WaterSurfaceData();
    ~WaterSurfaceData() override;

    std::string attributeName(std::size_t index) const override;
    std::string objectTypeName() const override;

    static std::string formatSeaState(std::uint16_t code);

    float temperature = 0.0f; // degrees Celsius
    WindStruct wind;
    PrecipitationStruct precipitation;
    HazeStruct haze;
    float humidity = 0.0f;           // percent
    float barometricPressure = 0.0f; // Pa
    float visibilityRange = 0.0f;    // m
    std::uint16_t seaState = 0;
    std::string seaStateText;
    float salinity = 0.0f; // PSU
    float tide = 0.0f;     // m
    IceStruct ice;
    CurrentStruct current;
    WaveStruct wave;
    WaveStruct swell;
    // ZEX_WaterSurface
    std::uint16_t priority = 0;
    float choppiness = 0.0f;          // fraction, shown x 100 as percent
    float surgeDepth = 0.0f;          // m
    float surfaceTransparency = 0.0f; // fraction, shown x 100 as percent
    bool driveSeaStateFromWind = false;
    std::uint8_t weatherAreaIdentifier[16] = {};
};
