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

// Removal only marks the record: the stores keep it, and the sweep erases some kinds later.
void HlaFederate::handleRemoveObjectInstance(rti1516e::ObjectInstanceHandle instance)
{
    if (auto* record = find(m_wfdExtendedAttributes, instance)) {
        record->markRemoved();
        record->active = false;
        emit debugMessage(QString("WFD Extended Attributes removed: %1").arg(text(record->instanceName)));
        emit wfdExtendedAttributesRemoved(text(record->instanceName));
    } else if (auto* record = find(m_sensorFieldsOfView, instance)) {
        record->markRemoved();
        record->active = false;
        emit debugMessage(QString("SensorFieldOfView removed: %1").arg(text(record->instanceName)));
        emit sensorFieldOfViewRemoved(text(record->instanceName));
    } else if (auto* record = find(m_searchLights, instance)) {
        record->markRemoved();
        record->active = false;
        emit debugMessage(QString("SearchLight removed: %1").arg(text(record->instanceName)));
        emit searchLightRemoved(text(record->instanceName));
    } else if (auto* record = find(m_laserLights, instance)) {
        record->markRemoved();
        record->active = false;
        emit debugMessage(QString("LaserLight removed: %1").arg(text(record->instanceName)));
        emit laserLightRemoved(text(record->instanceName));
    } else if (auto* record = find(m_mimicObjects, instance)) {
        record->markRemoved();
        emit debugMessage(QString("Mimic Object removed: %1").arg(text(record->instanceName)));
        emit mimicObjectRemoved(text(record->instanceName));
    } else if (auto* record = find(m_radioTransmitters, instance)) {
        record->markRemoved();
        emit debugMessage(QString("RadioTransmitter removed: %1").arg(text(record->instanceName)));
        emit radioTransmitterRemoved(text(record->instanceName));
    } else if (auto* record = find(m_radioReceivers, instance)) {
        record->markRemoved();
        emit debugMessage(QString("RadioReceiver removed: %1").arg(text(record->instanceName)));
        emit radioReceiverRemoved(text(record->instanceName));
    } else if (auto* record = find(m_environmentProcesses, instance)) {
        stampRemoved(*record);
        emit debugMessage(QString("EnvironmentProcess removed: %1").arg(text(record->instanceName)));
        emit entityRemoved(text(record->instanceName));
    } else if (auto* record = find(m_landSurfaces, instance)) {
        stampRemoved(*record);
        emit debugMessage(QString("LandSurface removed: %1").arg(text(record->typeName)));
        emit entityRemoved(text(record->typeName));
    } else if (auto* record = find(m_waterSurfaces, instance)) {
        stampRemoved(*record);
        emit debugMessage(QString("WaterSurface removed: %1").arg(text(record->typeName)));
        emit entityRemoved(text(record->typeName));
    } else if (auto* record = find(m_troposphereLayers, instance)) {
        stampRemoved(*record);
        emit debugMessage(QString("TroposphereLayer removed: %1").arg(text(record->typeName)));
        emit entityRemoved(text(record->typeName));
    } else if (auto* record = find(m_subsurfaceLayers, instance)) {
        stampRemoved(*record);
        emit debugMessage(QString("SubsurfaceLayer removed: %1").arg(text(record->typeName)));
        emit entityRemoved(text(record->typeName));
    } else if (auto* record = find(m_aggregates, instance)) {
        record->markRemoved();
        emit debugMessage(QString("Aggregate removed: %1").arg(text(record->instanceName)));
        emit aggregateRemoved(text(record->instanceName));
    } else if (auto* record = find(m_entities, instance)) {
        record->markRemoved();
        record->stateCode = 1;
        emit debugMessage(QString("Entity removed: %1").arg(text(record->instanceName)));
        emit entityRemoved(text(record->instanceName));
    } else {
        emit debugMessage("Attempted to remove unknown entity");
    }
}
