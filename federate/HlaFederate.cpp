/*
 * Sets up the QObject side of the federate: the callback-pump timer, the server watch, and the
 * metatypes its payload signals need. It also holds the exception barrier for RTI callbacks, the
 * connection-lost path, and read-only access to the per-kind record stores. The constructor only
 * wires the timer; startMessageProcessing starts it once connected and joined.
 */
#include "federate/HlaFederate.h"

#include "federate/ConnectionDesignator.h"
#include "federate/FederateText.h"

#include <QTimer>

namespace {

// Registers each payload type under the exact text used in the signal signatures, so queued
// connections, which copy arguments through the meta-type system, can carry the shared_ptr
// payloads.
void registerSignalTypes()
{
    qRegisterMetaType<std::shared_ptr<WeaponFireData>>("std::shared_ptr<WeaponFireData>");
    qRegisterMetaType<std::shared_ptr<MunitionDetonationData>>("std::shared_ptr<MunitionDetonationData>");
    qRegisterMetaType<std::shared_ptr<EncodedAudioRadioSignalData>>("std::shared_ptr<EncodedAudioRadioSignalData>");
    qRegisterMetaType<std::shared_ptr<RawBinaryRadioSignalData>>("std::shared_ptr<RawBinaryRadioSignalData>");
    qRegisterMetaType<std::shared_ptr<DatabaseIndexRadioSignalData>>(
        "std::shared_ptr<DatabaseIndexRadioSignalData>");
    qRegisterMetaType<std::shared_ptr<ApplicationSpecificRadioSignalData>>(
        "std::shared_ptr<ApplicationSpecificRadioSignalData>");
    qRegisterMetaType<std::shared_ptr<DataInteractionData>>("std::shared_ptr<DataInteractionData>");
    qRegisterMetaType<std::shared_ptr<ZEX_SoundData>>("std::shared_ptr<ZEX_SoundData>");
}

} // namespace

// m_tickTimer is parented to this object, so Qt deletes it along with the federate.
HlaFederate::HlaFederate(QObject* parent)
    : QObject(parent), m_tickTimer(new QTimer(this)), m_serverWatch(new ServerWatch(this)),
      m_enumerationMapping(nullptr)
{
    registerSignalTypes();
    // The timer is connected here but not started, so tick cannot run before
    // startMessageProcessing.
    connect(m_tickTimer, &QTimer::timeout, this, &HlaFederate::tick);
    // This is the only place the check interval leaves its default of 0 (never check); a test can
    // still set it afterwards.
    if (rtiServerCanBeWatched())
        m_serverCheckInterval = 1000;
    setUpServerWatch();
}

HlaFederate::~HlaFederate()
{
    // HlaEvolvedFederate resigns and disconnects in its own destructor, while its ambassador part still exists.
    // By now that part is gone: no second resignation here. Whatever it left (a refused resignation) ends with
    // the RTI ambassador, which leaves the federation as the RTI does for a federate that goes away.
    m_tickTimer->stop();
    m_serverWatch->stop();
}

void HlaFederate::runCallback(const char* callbackName, const std::function<void()>& work)
{
    try {
        work();
    } catch (const rti1516e::Exception& e) {
        emit debugMessage(QString("Error in %1 callback: %2").arg(callbackName, exceptionText(e)));
    } catch (const std::exception& e) {
        emit debugMessage(QString("Error in %1 callback: %2").arg(callbackName, QString::fromUtf8(e.what())));
    } catch (...) {
        emit debugMessage(QString("Error in %1 callback: unknown exception").arg(callbackName));
    }
}

void HlaFederate::handleConnectionLost(const std::wstring& faultDescription)
{
    // The pump and the watch stop even on a repeated report, so no tick runs against the lost
    // connection.
    m_tickTimer->stop();
    m_serverWatch->stop();
    // One loss can arrive more than one way in a pass (the RTI's callback, then a call that finds the connection
    // gone): it was reported the first time.
    if (!m_connected && !m_joined)
        return;
    // Read before the flags are cleared. For example, a loss while connected but not yet joined
    // emits the error and the status change but marks no records removed.
    const bool wasJoined = m_joined;
    m_connected = false;
    m_joined = false;
    emit errorOccurred(QString("Connection to RTI lost: %1").arg(fromWide(faultDescription)));
    if (wasJoined)
        markLiveRecordsRemoved();
    // Sent last, after the records are marked, so a listener that reacts to the disconnect sees
    // the stores already updated.
    emit connectionStatusChanged(false);
}

// Each getter returns the store itself by const reference, not a copy; its contents change as
// callbacks and the pump's sweeps run.
const std::map<rti1516e::ObjectInstanceHandle, std::shared_ptr<EntityData>>& HlaFederate::getEntities() const
{
    return m_entities;
}

const std::map<rti1516e::ObjectInstanceHandle, std::shared_ptr<WfdExtendedAttributesData>>&
HlaFederate::getWfdExtendedAttributes() const
{
    return m_wfdExtendedAttributes;
}

const std::map<rti1516e::ObjectInstanceHandle, std::shared_ptr<MimicObjectData>>&
HlaFederate::getMimicObjects() const
{
    return m_mimicObjects;
}

const std::map<rti1516e::ObjectInstanceHandle, std::shared_ptr<RadioTransmitterData>>&
HlaFederate::getRadioTransmitters() const
{
    return m_radioTransmitters;
}

const std::map<rti1516e::ObjectInstanceHandle, std::shared_ptr<RadioReceiverData>>&
HlaFederate::getRadioReceivers() const
{
    return m_radioReceivers;
}

const std::map<rti1516e::ObjectInstanceHandle, std::shared_ptr<EnvironmentProcessData>>&
HlaFederate::getEnvironmentProcesses() const
{
    return m_environmentProcesses;
}

const std::map<rti1516e::ObjectInstanceHandle, std::shared_ptr<AggregateData>>& HlaFederate::getAggregates() const
{
    return m_aggregates;
}

const std::map<rti1516e::ObjectInstanceHandle, std::shared_ptr<LandSurfaceData>>&
HlaFederate::getLandSurfaces() const
{
    return m_landSurfaces;
}

const std::map<rti1516e::ObjectInstanceHandle, std::shared_ptr<WaterSurfaceData>>&
HlaFederate::getWaterSurfaces() const
{
    return m_waterSurfaces;
}

const std::map<rti1516e::ObjectInstanceHandle, std::shared_ptr<TroposphereLayerData>>&
HlaFederate::getTroposphereLayers() const
{
    return m_troposphereLayers;
}

const std::map<rti1516e::ObjectInstanceHandle, std::shared_ptr<SubsurfaceLayerData>>&
HlaFederate::getSubsurfaceLayers() const
{
    return m_subsurfaceLayers;
}

const std::map<rti1516e::ObjectInstanceHandle, std::shared_ptr<SensorFieldOfViewData>>&
HlaFederate::getSensorFieldsOfView() const
{
    return m_sensorFieldsOfView;
}

const std::map<rti1516e::ObjectInstanceHandle, std::shared_ptr<SearchLightData>>&
HlaFederate::getSearchLights() const
{
    return m_searchLights;
}

const std::map<rti1516e::ObjectInstanceHandle, std::shared_ptr<LaserLightData>>&
HlaFederate::getLaserLights() const
{
    return m_laserLights;
}
