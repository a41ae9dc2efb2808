#include "federate/HlaFederate.h"

#include "federate/FederateText.h"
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

#include <QTimer>


namespace {

constexpr std::int64_t kSweepPeriodTicks = 60 * kTicksPerSecond;
constexpr std::int64_t kRemovalAgeTicks = 300 * kTicksPerSecond;
// The pump's period while the RTI has nothing waiting, and the time one pass may give RTI callbacks on the GUI
// thread before the event loop turns again.
constexpr int kTickIntervalMs = 100;
constexpr std::int64_t kPassBudgetTicks = 50 * kTicksPerSecond / 1000;

// Erases the records removed more than kRemovalAgeTicks ago, logging each one.
template <typename Record, typename Log>
void sweepRemoved(std::map<rti1516e::ObjectInstanceHandle, std::shared_ptr<Record>>& store, const char* message,
                  Log log)
{
    const std::int64_t now = Clock::nowTicks();
    for (auto it = store.begin(); it != store.end();) {
        const Record& record = *it->second;
        if (record.removed && now - record.removalTime > kRemovalAgeTicks) {
            // The name is shown up to its first NUL, as the record's text would be.
            log(QString(message).arg(QString::fromUtf8(record.instanceName.c_str())));
            it = store.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace

void HlaFederate::startMessageProcessing()
{
    if (!m_connected || !m_joined)
        return;
    emit debugMessage("Starting HLA message processing...");
    m_tickTimer->start(kTickIntervalMs);
    if (m_serverCheckInterval > 0) {
        ServerWatch::Timing timing = m_serverWatch->timing();
        timing.checkIntervalMs = m_serverCheckInterval;
        m_serverWatch->setTiming(timing);
        m_serverWatch->setProbe(serverProbe());
        m_serverWatch->start(m_serverAnsweredBeforeConnect);
    }
    emit debugMessage("Started receiving HLA messages");
}

void HlaFederate::tick()
{
    if (!m_connected || !m_joined || !m_rtiAmbassador)
        return;
    try {
        // One callback at a time against the pass's own budget: under a flood of traffic an RTI may overrun the
        // maximum given to evokeMultipleCallbacks by seconds, and the window must still turn. What is left waits
        // in the RTI's queue. The budget is read on the record clock, so tests can give callbacks a cost; a clock
        // set back counts as the budget spent.
        const std::int64_t passStart = Clock::nowTicks();
        bool backlog = false;
        while (m_rtiAmbassador->evokeCallback(0.0)) {
            // A callback may have ended the connection (connectionLost).
            if (!m_connected || !m_joined || !m_rtiAmbassador)
                break;
            const std::int64_t elapsed = Clock::nowTicks() - passStart;
            if (elapsed >= kPassBudgetTicks || elapsed < 0) {
                backlog = true;
                break;
            }
        }
        // While callbacks are left over, the next pass follows as soon as the event loop has turned (input,
        // painting) rather than a whole period later: a backlog drains at the pace the monitor can take, and an
        // RTI that gathers every arrived message at each evoke call (OpenRTI does) gathers fewer at a time.
        if (m_tickTimer->isActive()) {
            const int interval = backlog ? 0 : kTickIntervalMs;
            if (m_tickTimer->interval() != interval)
                m_tickTimer->setInterval(interval);
        }

        // A callback of this pass may have ended the connection: what follows asks the RTI.
        if (!m_connected || !m_joined || !m_rtiAmbassador)
            return;
        const std::int64_t now = Clock::nowTicks();
        if (!m_cleanupTimeSet) {
            m_lastCleanupTime = now;
            m_cleanupTimeSet = true;
        }
        if (now - m_lastCleanupTime > kSweepPeriodTicks) {
            cleanupRemovedEntities();
            cleanupRemovedWfdExtendedAttributes();
            cleanupRemovedSensorFieldsOfView();
            cleanupRemovedSearchLights();
            cleanupRemovedLaserLights();
            cleanupRemovedMimicObjects();
            cleanupRemovedRadioTransmitters();
            cleanupRemovedRadioReceivers();
            cleanupRemovedEnvironmentProcesses();
            cleanupRemovedAggregates();
            cleanupRemovedLandSurfaces();
            cleanupRemovedWaterSurfaces();
            cleanupRemovedTroposphereLayers();
            cleanupRemovedSubsurfaceLayers();
            pruneInstanceClassNames();
            m_lastCleanupTime = now;
        }
        subscribeClassesDefinedLater();
    } catch (const rti1516e::NotConnected& e) {
        // The RTI has dropped the connection without a connectionLost callback. Left as it is, the flags would
        // claim a connection and every tick would fail the same way.
        handleConnectionLost(e.what());
    } catch (const rti1516e::Exception& e) {
        emit debugMessage(QString("Error in tick: %1").arg(exceptionText(e)));
    } catch (const std::exception& e) {
        emit debugMessage(QString("Error in tick: %1").arg(e.what()));
    } catch (...) {
        emit debugMessage("Error in tick: unknown exception");
    }
}

void HlaFederate::cleanupRemovedEntities()
{
    sweepRemoved(m_entities, "Cleaning up old removed entity: %1",
                 [this](const QString& line) { emit debugMessage(line); });
}

void HlaFederate::cleanupRemovedWfdExtendedAttributes()
{
    sweepRemoved(m_wfdExtendedAttributes, "Cleaning up old removed WFD Extended Attributes: %1",
                 [this](const QString& line) { emit debugMessage(line); });
}

void HlaFederate::cleanupRemovedSensorFieldsOfView()
{
    sweepRemoved(m_sensorFieldsOfView, "Cleaning up old removed SensorFieldOfView: %1",
                 [this](const QString& line) { emit debugMessage(line); });
}

void HlaFederate::cleanupRemovedSearchLights()
{
    sweepRemoved(m_searchLights, "Cleaning up old removed SearchLight: %1",
                 [this](const QString& line) { emit debugMessage(line); });
}

void HlaFederate::cleanupRemovedLaserLights()
{
    sweepRemoved(m_laserLights, "Cleaning up old removed LaserLight: %1",
                 [this](const QString& line) { emit debugMessage(line); });
}

void HlaFederate::cleanupRemovedMimicObjects()
{
    sweepRemoved(m_mimicObjects, "Cleaning up old removed Mimic Object: %1",
                 [this](const QString& line) { emit debugMessage(line); });
}

void HlaFederate::cleanupRemovedRadioTransmitters()
{
    sweepRemoved(m_radioTransmitters, "Cleaning up old removed RadioTransmitter: %1",
                 [this](const QString& line) { emit debugMessage(line); });
}

void HlaFederate::cleanupRemovedRadioReceivers()
{
    sweepRemoved(m_radioReceivers, "Cleaning up old removed RadioReceiver: %1",
                 [this](const QString& line) { emit debugMessage(line); });
}

void HlaFederate::cleanupRemovedEnvironmentProcesses()
{
    sweepRemoved(m_environmentProcesses, "Cleaning up old removed EnvironmentProcess: %1",
                 [this](const QString& line) { emit debugMessage(line); });
}

void HlaFederate::cleanupRemovedAggregates()
{
    sweepRemoved(m_aggregates, "Cleaning up old removed Aggregate: %1",
                 [this](const QString& line) { emit debugMessage(line); });
}

void HlaFederate::cleanupRemovedLandSurfaces()
{
    sweepRemoved(m_landSurfaces, "Cleaning up old removed LandSurface: %1",
                 [this](const QString& line) { emit debugMessage(line); });
}

void HlaFederate::cleanupRemovedWaterSurfaces()
{
    sweepRemoved(m_waterSurfaces, "Cleaning up old removed WaterSurface: %1",
                 [this](const QString& line) { emit debugMessage(line); });
}

void HlaFederate::cleanupRemovedTroposphereLayers()
{
    sweepRemoved(m_troposphereLayers, "Cleaning up old removed TroposphereLayer: %1",
                 [this](const QString& line) { emit debugMessage(line); });
}

void HlaFederate::cleanupRemovedSubsurfaceLayers()
{
    sweepRemoved(m_subsurfaceLayers, "Cleaning up old removed SubsurfaceLayer: %1",
                 [this](const QString& line) { emit debugMessage(line); });
}
