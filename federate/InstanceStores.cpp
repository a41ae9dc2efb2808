/*
 * Each HlaFederate getOrCreate method returns the shared record kept for an RTI object instance in
 * that class's map, building and storing one the first time the handle is seen. All of them go
 * through findOrInsert, which does one ordered search for both the lookup and the insertion
 * position. Each method passes a lambda that sets the new record's handle, class handle, flags,
 * enumeration mapping or name. Later calls with the same handle return the stored record
 * untouched, so class arguments and RTI names only count on the first call. Names come from
 * nameFromRti, which falls back to a pattern when the RTI is absent or refuses.
 */
#include "federate/HlaFederate.h"

#include "federate/FederateText.h"
#include "records/AggregateData.h"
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

// The stored record of the instance, or a new one that fill() prepares before it is stored. fill() runs before
// the insertion, so a record whose preparation throws is never stored.
template <typename Record, typename Fill>
std::shared_ptr<Record> findOrInsert(std::map<rti1516e::ObjectInstanceHandle, std::shared_ptr<Record>>& store,
                                     rti1516e::ObjectInstanceHandle instance, Fill fill)
{
    // lower_bound gives the first key not less than instance, serving as both the match and the
    // insertion hint. With keys {3, 7} and instance 5, place points at 7; since 5 < 7, no match is
    // found.
    const auto place = store.lower_bound(instance);
    // Equality is judged only through operator<, as the map orders its keys: the key matches when
    // neither handle is less than the other.
    if (place != store.end() && !(instance < place->first))
        return place->second;
    auto record = std::make_shared<Record>();
    fill(*record);
    // The hint from lower_bound is the slot just before which the key belongs, so the insertion
    // needs no second search.
    store.emplace_hint(place, instance, record);
    return record;
}

// The RTI's name of the instance, or the fallback pattern filled with the handle's text when the RTI refuses.
std::string nameFromRti(rti1516e::RTIambassador* ambassador, rti1516e::ObjectInstanceHandle instance,
                        const char* fallbackPattern)
{
    // With a null ambassador the RTI is not asked, and the fallback name is used directly.
    if (ambassador) {
        // Only rti1516e::Exception is caught here; any other exception leaves this function, and
        // from inside fill it keeps the record out of the store.
        try {
            return toUtf8(ambassador->getObjectInstanceName(instance));
        } catch (const rti1516e::Exception&) {
        }
    }
    // The handle's wide text replaces %1. For example, a handle whose text is H with the pattern
    // "Unknown_Env_%1" yields "Unknown_Env_H".
    return QString(fallbackPattern).arg(fromWide(instance.toString())).toStdString();
}

} // namespace

std::shared_ptr<EntityData> HlaFederate::getOrCreateEntity(rti1516e::ObjectInstanceHandle instance)
{
    // A new entity starts with state code 0 and points at the federate's own enumeration mapping,
    // which all such records share.
    return findOrInsert(m_entities, instance, [&](EntityData& record) {
        record.instanceHandle = instance;
        record.stateCode = 0;
        record.setEnumerationMapping(&m_enumerationMapping);
    });
}

std::shared_ptr<WfdExtendedAttributesData> HlaFederate::getOrCreateWfdExtendedAttributes(
    rti1516e::ObjectInstanceHandle instance)
{
    return findOrInsert(m_wfdExtendedAttributes, instance, [&](WfdExtendedAttributesData& record) {
        record.instanceHandle = instance;
        // The class handle comes from the federate's stored member, not from the caller. New
        // records start active.
        record.classHandle = m_wfdExtendedAttributesClassHandle;
        record.active = true;
        record.setEnumerationMapping(&m_enumerationMapping);
    });
}

std::shared_ptr<MimicObjectData> HlaFederate::getOrCreateMimicObject(rti1516e::ObjectInstanceHandle instance)
{
    return findOrInsert(m_mimicObjects, instance, [&](MimicObjectData& record) {
        record.classHandle = m_mimicObjectClassHandle;
        record.setEnumerationMapping(&m_enumerationMapping);
        // The name is fetched once, when the record is created. Later calls return whatever name
        // was stored then.
        record.instanceName = nameFromRti(m_rtiAmbassador.get(), instance, "Unknown_Mimic_%1");
    });
}

std::shared_ptr<RadioTransmitterData> HlaFederate::getOrCreateRadioTransmitter(
    rti1516e::ObjectInstanceHandle instance)
{
    // Only the class handle and the name are set here. The RTI is asked for the name at creation
    // only.
    return findOrInsert(m_radioTransmitters, instance, [&](RadioTransmitterData& record) {
        record.classHandle = m_radioTransmitterClassHandle;
        record.instanceName = nameFromRti(m_rtiAmbassador.get(), instance, "Unknown_RadioTransmitter_%1");
    });
}

std::shared_ptr<RadioReceiverData> HlaFederate::getOrCreateRadioReceiver(rti1516e::ObjectInstanceHandle instance)
{
    return findOrInsert(m_radioReceivers, instance, [&](RadioReceiverData& record) {
        record.classHandle = m_radioReceiverClassHandle;
        record.instanceName = nameFromRti(m_rtiAmbassador.get(), instance, "Unknown_RadioReceiver_%1");
    });
}

std::shared_ptr<EnvironmentProcessData> HlaFederate::getOrCreateEnvironmentProcess(
    rti1516e::ObjectInstanceHandle instance)
{
    return findOrInsert(m_environmentProcesses, instance, [&](EnvironmentProcessData& record) {
        record.classHandle = m_environmentProcessClassHandle;
        record.instanceName = nameFromRti(m_rtiAmbassador.get(), instance, "Unknown_Env_%1");
    });
}

std::shared_ptr<AggregateData> HlaFederate::getOrCreateAggregate(rti1516e::ObjectInstanceHandle instance,
                                                                 rti1516e::ObjectClassHandle objectClass)
{
    // The class handle is the caller's objectClass, so an aggregate keeps the class it was first
    // seen with.
    return findOrInsert(m_aggregates, instance, [&](AggregateData& record) {
        record.instanceName = nameFromRti(m_rtiAmbassador.get(), instance, "Unknown_Aggregate_%1");
        record.instanceHandle = instance;
        record.classHandle = objectClass;
    });
}

// A ZEX_LandSurface instance is filed under the LandSurface class handle.
std::shared_ptr<LandSurfaceData> HlaFederate::getOrCreateLandSurface(rti1516e::ObjectInstanceHandle instance)
{
    return findOrInsert(m_landSurfaces, instance, [&](LandSurfaceData& record) {
        // Land surfaces always take the federate's LandSurface handle, whatever class the instance
        // came from. They start with removed cleared.
        record.instanceHandle = instance;
        record.classHandle = m_landSurfaceClassHandle;
        record.typeName = "LandSurface";
        record.removed = false;
    });
}

// A ZEX_WaterSurface instance keeps its own class handle but the type name of its parent.
std::shared_ptr<WaterSurfaceData> HlaFederate::getOrCreateWaterSurface(rti1516e::ObjectInstanceHandle instance,
                                                                       rti1516e::ObjectClassHandle objectClass)
{
    return findOrInsert(m_waterSurfaces, instance, [&](WaterSurfaceData& record) {
        record.instanceHandle = instance;
        // The class handle comes from the caller, while the type name is fixed.
        record.classHandle = objectClass;
        record.typeName = "WaterSurface";
        record.removed = false;
    });
}

std::shared_ptr<TroposphereLayerData> HlaFederate::getOrCreateTroposphereLayer(
    rti1516e::ObjectInstanceHandle instance, rti1516e::ObjectClassHandle objectClass)
{
    return findOrInsert(m_troposphereLayers, instance, [&](TroposphereLayerData& record) {
        record.instanceHandle = instance;
        record.classHandle = objectClass;
        // Only the ZEX class handle yields "ZEX_TroposphereLayer". Any other objectClass,
        // including an unexpected one, is named "TroposphereLayer".
        record.typeName =
            objectClass == m_zexTroposphereLayerClassHandle ? "ZEX_TroposphereLayer" : "TroposphereLayer";
        // The details pane, the history and its export read the class name.
        record.className = record.typeName;
        record.removed = false;
    });
}

std::shared_ptr<SubsurfaceLayerData> HlaFederate::getOrCreateSubsurfaceLayer(
    rti1516e::ObjectInstanceHandle instance, rti1516e::ObjectClassHandle objectClass)
{
    return findOrInsert(m_subsurfaceLayers, instance, [&](SubsurfaceLayerData& record) {
        record.instanceHandle = instance;
        record.classHandle = objectClass;
        // The same choice as for troposphere layers: the ZEX handle gives the ZEX name, and every
        // other class gives "SubsurfaceLayer". The class name copies it.
        record.typeName = objectClass == m_zexSubsurfaceLayerClassHandle ? "ZEX_SubsurfaceLayer" : "SubsurfaceLayer";
        record.className = record.typeName;
        record.removed = false;
    });
}

std::shared_ptr<SensorFieldOfViewData> HlaFederate::getOrCreateSensorFieldOfView(
    rti1516e::ObjectInstanceHandle instance)
{
    return findOrInsert(m_sensorFieldsOfView, instance, [&](SensorFieldOfViewData& record) {
        // Sensor fields of view start active, with the federate's class handle and shared
        // enumeration mapping.
        record.instanceHandle = instance;
        record.classHandle = m_sensorFieldOfViewClassHandle;
        record.active = true;
        record.setEnumerationMapping(&m_enumerationMapping);
    });
}

std::shared_ptr<SearchLightData> HlaFederate::getOrCreateSearchLight(rti1516e::ObjectInstanceHandle instance)
{
    return findOrInsert(m_searchLights, instance, [&](SearchLightData& record) {
        // Search lights are set up like sensor fields of view: active, with the member class
        // handle and the shared mapping.
        record.instanceHandle = instance;
        record.classHandle = m_searchLightClassHandle;
        record.active = true;
        record.setEnumerationMapping(&m_enumerationMapping);
    });
}

std::shared_ptr<LaserLightData> HlaFederate::getOrCreateLaserLight(rti1516e::ObjectInstanceHandle instance)
{
    return findOrInsert(m_laserLights, instance, [&](LaserLightData& record) {
        // Laser lights follow the same setup: their handle, the federate's laser light class
        // handle, active, and the shared mapping.
        record.instanceHandle = instance;
        record.classHandle = m_laserLightClassHandle;
        record.active = true;
        record.setEnumerationMapping(&m_enumerationMapping);
    });
}
