/*
 * Sends one attribute reflection to the reflect member of the object kind whose store holds the
 * instance, and sends it to the entity path when no store holds it. Each store maps an instance
 * handle to a shared record. reflectIfHeld looks the instance up and hands the record to a block
 * built by the handler. The stores are tried in a fixed order and the first hit ends the search,
 * so that order decides an instance's kind.
 */
#include "federate/HlaFederate.h"

#include "records/AggregateData.h"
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

// Runs the kind's block on the stored record (held by a copy for the whole block) when the store has one.
template <typename Record, typename Block>
bool reflectIfHeld(const std::map<rti1516e::ObjectInstanceHandle, std::shared_ptr<Record>>& store,
                   rti1516e::ObjectInstanceHandle instance, Block block)
{
    // A miss returns false so that the handler's chain of || goes on to the next store.
    const auto found = store.find(instance);
    if (found == store.end())
        return false;
    // The shared_ptr copy keeps the record alive for the whole block, even if something the block
    // calls erases this store entry.
    block(std::shared_ptr<Record>(found->second));
    return true;
}

} // namespace

// The first store that holds the instance decides its kind; an instance in none of them is an entity.
void HlaFederate::handleReflectAttributeValues(rti1516e::ObjectInstanceHandle instance,
                                               const rti1516e::AttributeHandleValueMap& values)
{
    // Each block binds this, the instance, the values (by reference, since the call is
    // synchronous) and one reflect member. The inner generic lambda takes whatever record type
    // reflectIfHeld passes, so one helper serves all thirteen kinds.
    const auto block = [&](auto member) {
        return [this, member, instance, &values](auto record) { (this->*member)(instance, record, values); };
    };
    // Short-circuiting || stops at the first store that holds the instance. An instance present in
    // two stores is reflected only as the earlier kind.
    if (reflectIfHeld(m_wfdExtendedAttributes, instance, block(&HlaFederate::reflectWfdExtendedAttributes)) ||
        reflectIfHeld(m_sensorFieldsOfView, instance, block(&HlaFederate::reflectSensorFieldOfView)) ||
        reflectIfHeld(m_searchLights, instance, block(&HlaFederate::reflectSearchLight)) ||
        reflectIfHeld(m_laserLights, instance, block(&HlaFederate::reflectLaserLight)) ||
        reflectIfHeld(m_mimicObjects, instance, block(&HlaFederate::reflectMimicObject)) ||
        reflectIfHeld(m_radioTransmitters, instance, block(&HlaFederate::reflectRadioTransmitter)) ||
        reflectIfHeld(m_radioReceivers, instance, block(&HlaFederate::reflectRadioReceiver)) ||
        reflectIfHeld(m_environmentProcesses, instance, block(&HlaFederate::reflectEnvironmentProcess)) ||
        reflectIfHeld(m_landSurfaces, instance, block(&HlaFederate::reflectLandSurface)) ||
        reflectIfHeld(m_waterSurfaces, instance, block(&HlaFederate::reflectWaterSurface)) ||
        reflectIfHeld(m_troposphereLayers, instance, block(&HlaFederate::reflectTroposphereLayer)) ||
        reflectIfHeld(m_subsurfaceLayers, instance, block(&HlaFederate::reflectSubsurfaceLayer)) ||
        reflectIfHeld(m_aggregates, instance, block(&HlaFederate::reflectAggregate)))
        return;
    // This is reached only when none of the thirteen stores holds the instance.
    reflectEntity(instance, values);
}
