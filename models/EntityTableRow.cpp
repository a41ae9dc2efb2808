/*
 * Builds table rows, each holding one shared pointer to a record of one of fourteen kinds, tagged
 * with that kind. record() reads the pointer chosen by the tag, and the model uses it for names,
 * removal marks and times. Two lastSecondRates overloads count updates and bytes seen in the last
 * second. The row overload reads the history of environment processes, aggregates and the four
 * layer kinds, and yields zero for every other kind.
 */
#include "models/EntityTableRow.h"

#include "records/AggregateData.h"
#include "records/Clock.h"
#include "records/EntityData.h"
#include "records/EnvironmentProcessData.h"
#include "records/LandSurfaceData.h"
#include "records/LaserLightData.h"
#include "records/MimicObjectData.h"
#include "records/RadioReceiverData.h"
#include "records/RadioTransmitterData.h"
#include "records/SearchLightData.h"
#include "records/SensorFieldOfViewData.h"
#include "records/SubsurfaceLayerData.h"
#include "records/TroposphereLayerData.h"
#include "records/WaterSurfaceData.h"
#include "records/WfdExtendedAttributesData.h"

#include <utility>

// Each constructor sets kind to match the pointer it fills. record() reads only that pointer, so
// the two must agree.
EntityTableRow::EntityTableRow(std::shared_ptr<EntityData> record)
    : kind(EntityRowKind::Entity), entity(std::move(record)) {}

// Kinds that can stand under a host take a child flag: true places the row under the host above
// it, false makes it a top-level row.
EntityTableRow::EntityTableRow(std::shared_ptr<WfdExtendedAttributesData> record, bool child)
    : kind(EntityRowKind::WfdExtendedAttributes), wfdExtendedAttributes(std::move(record)), childRow(child) {}

EntityTableRow::EntityTableRow(std::shared_ptr<MimicObjectData> record, bool child)
    : kind(EntityRowKind::MimicObject), mimicObject(std::move(record)), childRow(child) {}

EntityTableRow::EntityTableRow(std::shared_ptr<RadioTransmitterData> record, bool child)
    : kind(EntityRowKind::RadioTransmitter), radioTransmitter(std::move(record)), childRow(child) {}

EntityTableRow::EntityTableRow(std::shared_ptr<RadioReceiverData> record, bool child)
    : kind(EntityRowKind::RadioReceiver), radioReceiver(std::move(record)), childRow(child) {}

// Kinds never attached to a host take no child flag and keep the row's default.
EntityTableRow::EntityTableRow(std::shared_ptr<EnvironmentProcessData> record)
    : kind(EntityRowKind::EnvironmentProcess), environmentProcess(std::move(record)) {}

EntityTableRow::EntityTableRow(std::shared_ptr<AggregateData> record)
    : kind(EntityRowKind::Aggregate), aggregate(std::move(record)) {}

EntityTableRow::EntityTableRow(std::shared_ptr<LandSurfaceData> record)
    : kind(EntityRowKind::LandSurface), landSurface(std::move(record)) {}

EntityTableRow::EntityTableRow(std::shared_ptr<WaterSurfaceData> record)
    : kind(EntityRowKind::WaterSurface), waterSurface(std::move(record)) {}

EntityTableRow::EntityTableRow(std::shared_ptr<TroposphereLayerData> record)
    : kind(EntityRowKind::TroposphereLayer), troposphereLayer(std::move(record)) {}

EntityTableRow::EntityTableRow(std::shared_ptr<SubsurfaceLayerData> record)
    : kind(EntityRowKind::SubsurfaceLayer), subsurfaceLayer(std::move(record)) {}

EntityTableRow::EntityTableRow(std::shared_ptr<SensorFieldOfViewData> record, bool child)
    : kind(EntityRowKind::SensorFieldOfView), sensorFieldOfView(std::move(record)), childRow(child) {}

EntityTableRow::EntityTableRow(std::shared_ptr<SearchLightData> record, bool child)
    : kind(EntityRowKind::SearchLight), searchLight(std::move(record)), childRow(child) {}

EntityTableRow::EntityTableRow(std::shared_ptr<LaserLightData> record, bool child)
    : kind(EntityRowKind::LaserLight), laserLight(std::move(record)), childRow(child) {}

// Returns null for the default row, whose kind is Entity and whose entity pointer is empty.
const RecordFrame* EntityTableRow::record() const {
    switch (kind) {
        case EntityRowKind::Entity:
            return entity.get();
        case EntityRowKind::WfdExtendedAttributes:
            return wfdExtendedAttributes.get();
        case EntityRowKind::MimicObject:
            return mimicObject.get();
        case EntityRowKind::RadioTransmitter:
            return radioTransmitter.get();
        case EntityRowKind::RadioReceiver:
            return radioReceiver.get();
        case EntityRowKind::EnvironmentProcess:
            return environmentProcess.get();
        case EntityRowKind::Aggregate:
            return aggregate.get();
        case EntityRowKind::LandSurface:
            return landSurface.get();
        case EntityRowKind::WaterSurface:
            return waterSurface.get();
        case EntityRowKind::TroposphereLayer:
            return troposphereLayer.get();
        case EntityRowKind::SubsurfaceLayer:
            return subsurfaceLayer.get();
        case EntityRowKind::SensorFieldOfView:
            return sensorFieldOfView.get();
        case EntityRowKind::SearchLight:
            return searchLight.get();
        case EntityRowKind::LaserLight:
            return laserLight.get();
    }
    // Reached only if kind holds a value outside the listed enumerators.
    return nullptr;
}

// Samples are counted, not averaged: three samples of 100, 40 and 60 bytes inside the window give
// 3 updates and 200 bytes. An empty history gives zeros.
LastSecondRates lastSecondRates(const std::vector<UpdateSample>& history, std::int64_t now) {
    LastSecondRates rates;
    for (const auto& sample : history)
        if (sample.time >= now - kTicksPerSecond) {
            rates.updates += 1.0;
            rates.bytes += static_cast<double>(sample.bytes);
        }
    return rates;
}

LastSecondRates lastSecondRates(const EntityTableRow& row, std::int64_t now) {
    // Each branch checks its pointer, so a row whose kind names a missing record yields zeros.
    switch (row.kind) {
        case EntityRowKind::EnvironmentProcess:
            return row.environmentProcess ? lastSecondRates(row.environmentProcess->updateHistory, now)
                                          : LastSecondRates{};
        case EntityRowKind::Aggregate:
            return row.aggregate ? lastSecondRates(row.aggregate->updateHistory, now) : LastSecondRates{};
        case EntityRowKind::LandSurface:
            return row.landSurface ? lastSecondRates(row.landSurface->updateHistory, now) : LastSecondRates{};
        case EntityRowKind::WaterSurface:
            return row.waterSurface ? lastSecondRates(row.waterSurface->updateHistory, now) : LastSecondRates{};
        case EntityRowKind::TroposphereLayer:
            return row.troposphereLayer ? lastSecondRates(row.troposphereLayer->updateHistory, now)
                                        : LastSecondRates{};
        case EntityRowKind::SubsurfaceLayer:
            return row.subsurfaceLayer ? lastSecondRates(row.subsurfaceLayer->updateHistory, now) : LastSecondRates{};
        // Entities, extended attributes, mimic objects, radios, fields of view and lights fall
        // here and get zero rates.
        default:
            return LastSecondRates{};
    }
}
