// One row of the object table: the record of one object of one of the fourteen kinds, and whether it is shown
// as an attached object under its selected host.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

struct EntityData;
struct WfdExtendedAttributesData;
struct MimicObjectData;
struct RadioTransmitterData;
struct RadioReceiverData;
struct EnvironmentProcessData;
struct AggregateData;
struct LandSurfaceData;
struct WaterSurfaceData;
struct TroposphereLayerData;
struct SubsurfaceLayerData;
struct SensorFieldOfViewData;
struct SearchLightData;
struct LaserLightData;
struct RecordFrame;
struct UpdateSample;

// The order of the federate's record stores.
enum class EntityRowKind : std::uint32_t {
    Entity = 0,
    WfdExtendedAttributes = 1,
    MimicObject = 2,
    RadioTransmitter = 3,
    RadioReceiver = 4,
    EnvironmentProcess = 5,
    Aggregate = 6,
    LandSurface = 7,
    WaterSurface = 8,
    TroposphereLayer = 9,
    SubsurfaceLayer = 10,
    SensorFieldOfView = 11,
    SearchLight = 12,
    LaserLight = 13,
};

constexpr std::size_t kEntityRowKindCount = 14;

// Exactly the slot of the row's kind is set (or none, for the empty row); records are shared with the federate.
struct EntityTableRow {
    EntityRowKind kind = EntityRowKind::Entity;
    std::shared_ptr<EntityData> entity;
    std::shared_ptr<WfdExtendedAttributesData> wfdExtendedAttributes;
    std::shared_ptr<MimicObjectData> mimicObject;
    std::shared_ptr<RadioTransmitterData> radioTransmitter;
    std::shared_ptr<RadioReceiverData> radioReceiver;
    std::shared_ptr<EnvironmentProcessData> environmentProcess;
    std::shared_ptr<AggregateData> aggregate;
    std::shared_ptr<LandSurfaceData> landSurface;
    std::shared_ptr<WaterSurfaceData> waterSurface;
    std::shared_ptr<TroposphereLayerData> troposphereLayer;
    std::shared_ptr<SubsurfaceLayerData> subsurfaceLayer;
    std::shared_ptr<SensorFieldOfViewData> sensorFieldOfView;
    std::shared_ptr<SearchLightData> searchLight;
    std::shared_ptr<LaserLightData> laserLight;
    bool childRow = false;  // shown under a selected host; not a removed mark

    // The empty row (kind Entity, no record) is the entity constructor with a null pointer.
    explicit EntityTableRow(std::shared_ptr<EntityData> record = nullptr);
    EntityTableRow(std::shared_ptr<WfdExtendedAttributesData> record, bool child);
    EntityTableRow(std::shared_ptr<MimicObjectData> record, bool child);
    EntityTableRow(std::shared_ptr<RadioTransmitterData> record, bool child);
    EntityTableRow(std::shared_ptr<RadioReceiverData> record, bool child);
    explicit EntityTableRow(std::shared_ptr<EnvironmentProcessData> record);
    explicit EntityTableRow(std::shared_ptr<AggregateData> record);
    explicit EntityTableRow(std::shared_ptr<LandSurfaceData> record);
    explicit EntityTableRow(std::shared_ptr<WaterSurfaceData> record);
    explicit EntityTableRow(std::shared_ptr<TroposphereLayerData> record);
    explicit EntityTableRow(std::shared_ptr<SubsurfaceLayerData> record);
    EntityTableRow(std::shared_ptr<SensorFieldOfViewData> record, bool child);
    EntityTableRow(std::shared_ptr<SearchLightData> record, bool child);
    EntityTableRow(std::shared_ptr<LaserLightData> record, bool child);

    // The set slot's record through the frame every kind shares; null for the empty row.
    const RecordFrame* record() const;
};

// The update-rate samples of the last second (time at least now - 1 s): their number and byte sum, not divided.
// The rate of the kinds without a rate window of their own (environment processes, aggregates, layers).
struct LastSecondRates {
    double updates = 0.0;
    double bytes = 0.0;
};
LastSecondRates lastSecondRates(const std::vector<UpdateSample>& history, std::int64_t now);
// The same over the samples of the row's record, for the kinds listed above; zero for the others.
LastSecondRates lastSecondRates(const EntityTableRow& row, std::int64_t now);
