#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "RTI/Handle.h"
#include "records/RecordFrame.h"
#include "records/EnvironmentLayerTypes.h"

// The last reflected state of one SubsurfaceLayer (or ZEX_SubsurfaceLayer) instance. Update processing writes
// the members directly; the record only keeps its update rates (stored-rate rule).
struct SubsurfaceLayerData : public EnvironmentLayerFrame {
    SubsurfaceLayerData();
    ~SubsurfaceLayerData() override;

    std::string attributeName(std::size_t index) const override;
    std::string objectTypeName() const override;

    static std::string formatBottomType(std::uint32_t code);

    float temperature = 0.0f; // degrees Celsius
    LayerStruct layer;
    CurrentStruct current;
    float salinity = 35.0f; // PSU
    std::uint32_t bottomType = 0;
    std::string layerText;
    std::string currentText;

    // ZEX_SubsurfaceLayer
    float visibilityRange = 0.0f; // m
    float permeability = 0.0f;
    std::uint16_t priority = 0;
    std::uint8_t weatherAreaIdentifier[16] = {};
    // The text of the all-zero identifier, fixed at construction.
    std::string weatherAreaIdentifierText;
};
