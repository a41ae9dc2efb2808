#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "RTI/Handle.h"
#include "records/AttributeHistoryTracker.h"
#include "records/EnvironmentLayerTypes.h"

// The last reflected state of one LandSurface (or ZEX_LandSurface) instance. Update processing writes the
// members directly; the record only keeps its update rates (stored-rate rule).
struct LandSurfaceData : public AttributeHistoryTracker {
    LandSurfaceData();
    ~LandSurfaceData() override;

    std::string attributeName(std::size_t index) const override;
    std::string objectTypeName() const override;

    // Sets lastUpdateTime, appends {now, bytes}, keeps the last 10 s and stores the two rates of that window.
    void recordUpdate(std::uint64_t bytes);
    // Drops samples older than 10 s; the stored rates stay.
    void pruneUpdateHistory();

    rti1516e::ObjectInstanceHandle instanceHandle;
    rti1516e::ObjectClassHandle classHandle;
    std::string typeName;
    std::string className;
    std::string instanceName;
    std::uint8_t uniqueId[16] = {};
    std::string name;
    std::uint8_t serviceId[16] = {};
    std::string serviceIdText;
    std::string geoReference;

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

    std::vector<UpdateSample> updateHistory;
    double updatesPerSecondValue = 0.0;
    double bytesPerSecondValue = 0.0;
    std::int64_t lastUpdateTime = 0;
    bool removed = false;
    std::int64_t creationTime = 0;
    std::int64_t removalTime = 0;
};
