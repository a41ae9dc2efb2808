#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "RTI/Handle.h"
#include "records/RecordFrame.h"
#include "records/EnvironmentLayerTypes.h"

// The last reflected state of one TroposphereLayer (or ZEX_TroposphereLayer) instance. Update processing
// writes the members directly; the record only keeps its update rates (stored-rate rule).
struct TroposphereLayerData : public EnvironmentLayerFrame {
    TroposphereLayerData();
    ~TroposphereLayerData() override;

    std::string attributeName(std::size_t index) const override;
    std::string objectTypeName() const override;

    float temperature = 0.0f; // degrees Celsius
    WindStruct wind;
    PrecipitationStruct precipitation;
    HazeStruct haze;
    float humidity = 0.0f;           // percent
    float barometricPressure = 0.0f; // Pa
    float visibilityRange = 0.0f;    // m
    LayerStruct layer;
    CloudStruct cloud;
    // ZEX_TroposphereLayer
    std::uint16_t priority = 0;
    std::uint8_t weatherAreaIdentifier[16] = {};
    std::string layerText;
    std::string cloudText;
    std::string windText;
    std::string precipitationText;
    std::string hazeText;
};
