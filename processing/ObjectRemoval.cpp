#include "federate/HlaFederate.h"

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

#include <iterator>

namespace {

template <typename Record>
Record* find(const std::map<rti1516e::ObjectInstanceHandle, std::shared_ptr<Record>>& store,
             rti1516e::ObjectInstanceHandle instance)
{
    const auto it = store.find(instance);
    return it == store.end() ? nullptr : it->second.get();
}

// Environment process and layer records carry no markRemoved of their own.
template <typename Record>
void stampRemoved(Record& record)
{
    record.removed = true;
    record.removalTime = Clock::nowTicks();
}

// The WFD extended attributes, the sensor and the lights also drop their active flag.
template <typename Record>
void deactivate(Record& record)
{
    record.markRemoved();
    record.active = false;
}

// An entity also shows its removal in its state code.
void markEntityRemoved(EntityData& record)
{
    record.markRemoved();
    record.stateCode = 1;
}

// Marks every live record of the store as the removal handler would, and counts them.
template <typename Record, typename Mark>
int markLive(const std::map<rti1516e::ObjectInstanceHandle, std::shared_ptr<Record>>& store, Mark mark)
{
    int marked = 0;
    for (const auto& entry : store) {
        if (!entry.second->removed) {
            mark(*entry.second);
            ++marked;
        }
    }
    return marked;
}

template <typename Record>
bool holds(const std::map<rti1516e::ObjectInstanceHandle, std::shared_ptr<Record>>& store,
           rti1516e::ObjectInstanceHandle instance)
{
    return store.find(instance) != store.end();
}

QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

} // namespace

void HlaFederate::handleRemoveObjectInstance(rti1516e::ObjectInstanceHandle instance,
                                             const rti1516e::VariableLengthData&)
{
    handleRemoveObjectInstance(instance);
}

// Removal only marks the record: the stores keep it (later reflections still update it), and the sweep erases
// some kinds later. Every kind is reported by its instance name, the layers too: a reflected Name field may
// have overwritten their own name field.
void HlaFederate::handleRemoveObjectInstance(rti1516e::ObjectInstanceHandle instance)
{
    const auto report = [this](const char* line, void (HlaFederate::*removed)(QString), const std::string& name) {
        emit debugMessage(QString(line).arg(text(name)));
        emit (this->*removed)(text(name));
    };

    if (auto* record = find(m_wfdExtendedAttributes, instance)) {
        deactivate(*record);
        report("WFD Extended Attributes removed: %1", &HlaFederate::wfdExtendedAttributesRemoved, record->instanceName);
    } else if (auto* record = find(m_sensorFieldsOfView, instance)) {
        deactivate(*record);
        report("SensorFieldOfView removed: %1", &HlaFederate::sensorFieldOfViewRemoved, record->instanceName);
    } else if (auto* record = find(m_searchLights, instance)) {
        deactivate(*record);
        report("SearchLight removed: %1", &HlaFederate::searchLightRemoved, record->instanceName);
    } else if (auto* record = find(m_laserLights, instance)) {
        deactivate(*record);
        report("LaserLight removed: %1", &HlaFederate::laserLightRemoved, record->instanceName);
    } else if (auto* record = find(m_mimicObjects, instance)) {
        record->markRemoved();
        report("Mimic Object removed: %1", &HlaFederate::mimicObjectRemoved, record->instanceName);
    } else if (auto* record = find(m_radioTransmitters, instance)) {
        record->markRemoved();
        report("RadioTransmitter removed: %1", &HlaFederate::radioTransmitterRemoved, record->instanceName);
    } else if (auto* record = find(m_radioReceivers, instance)) {
        record->markRemoved();
        report("RadioReceiver removed: %1", &HlaFederate::radioReceiverRemoved, record->instanceName);
    } else if (auto* record = find(m_environmentProcesses, instance)) {
        stampRemoved(*record);
        report("EnvironmentProcess removed: %1", &HlaFederate::entityRemoved, record->instanceName);
    } else if (auto* record = find(m_landSurfaces, instance)) {
        stampRemoved(*record);
        report("LandSurface removed: %1", &HlaFederate::entityRemoved, record->instanceName);
    } else if (auto* record = find(m_waterSurfaces, instance)) {
        stampRemoved(*record);
        report("WaterSurface removed: %1", &HlaFederate::entityRemoved, record->instanceName);
    } else if (auto* record = find(m_troposphereLayers, instance)) {
        stampRemoved(*record);
        report("TroposphereLayer removed: %1", &HlaFederate::entityRemoved, record->instanceName);
    } else if (auto* record = find(m_subsurfaceLayers, instance)) {
        stampRemoved(*record);
        report("SubsurfaceLayer removed: %1", &HlaFederate::entityRemoved, record->instanceName);
    } else if (auto* record = find(m_aggregates, instance)) {
        record->markRemoved();
        report("Aggregate removed: %1", &HlaFederate::aggregateRemoved, record->instanceName);
    } else if (auto* record = find(m_entities, instance)) {
        markEntityRemoved(*record);
        report("Entity removed: %1", &HlaFederate::entityRemoved, record->instanceName);
    } else {
        emit debugMessage("Attempted to remove unknown entity");
    }
}

// Whatever happened to the federation's objects while the monitor is away is unknown, and a later federation
// execution may hand their handles to other objects: every record still live is taken for removed now, and
// ages out with the other removed records.
void HlaFederate::markLiveRecordsRemoved()
{
    const auto mark = [](auto& record) { record.markRemoved(); };
    const auto deactivateRecord = [](auto& record) { deactivate(record); };
    const auto stampRecord = [](auto& record) { stampRemoved(record); };
    const int marked = markLive(m_entities, markEntityRemoved) + markLive(m_wfdExtendedAttributes, deactivateRecord) +
                       markLive(m_mimicObjects, mark) + markLive(m_radioTransmitters, mark) +
                       markLive(m_radioReceivers, mark) +
                       markLive(m_environmentProcesses, stampRecord) + markLive(m_aggregates, mark) +
                       markLive(m_landSurfaces, stampRecord) + markLive(m_waterSurfaces, stampRecord) +
                       markLive(m_troposphereLayers, stampRecord) + markLive(m_subsurfaceLayers, stampRecord) +
                       markLive(m_sensorFieldsOfView, deactivateRecord) + markLive(m_searchLights, deactivateRecord) +
                       markLive(m_laserLights, deactivateRecord);
    if (marked > 0)
        emit debugMessage(QString("Marked %1 objects removed on leaving the federation execution").arg(marked));
}

// Runs after the sweep: a class name outlives its record only until then, so a long exercise with many short-lived
// instances does not grow the table without bound.
void HlaFederate::pruneInstanceClassNames()
{
    for (auto it = m_instanceClassNames.begin(); it != m_instanceClassNames.end();) {
        const auto instance = it->first;
        const bool held = holds(m_entities, instance) || holds(m_wfdExtendedAttributes, instance) ||
                          holds(m_mimicObjects, instance) || holds(m_radioTransmitters, instance) ||
                          holds(m_radioReceivers, instance) || holds(m_environmentProcesses, instance) ||
                          holds(m_aggregates, instance) || holds(m_landSurfaces, instance) ||
                          holds(m_waterSurfaces, instance) || holds(m_troposphereLayers, instance) ||
                          holds(m_subsurfaceLayers, instance) || holds(m_sensorFieldsOfView, instance) ||
                          holds(m_searchLights, instance) || holds(m_laserLights, instance);
        it = held ? std::next(it) : m_instanceClassNames.erase(it);
    }
}
