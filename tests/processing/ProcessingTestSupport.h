// The monitor's federate joined beside a publishing federate in a fresh working folder holding the shipped FOM
// modules and enumeration files, with every signal and log line the monitor emits kept in order.
#pragma once

#include "EmbeddedRtiTesting.h"
#include "FomCatalogNames.h"
#include "PublishingFederate.h"
#include "WireWriter.h"

#include "federate/FederateText.h"
#include "federate/HlaEvolvedFederate.h"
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

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMetaObject>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace processingtest {

// The federate with what the tests look at opened up.
class MonitorFederate : public HlaEvolvedFederate
{
public:
    using HlaEvolvedFederate::HlaEvolvedFederate;

    using HlaFederate::findAttributeConfig;
    using HlaFederate::getEntityAttributeValue;
    using HlaFederate::m_attributeNames;
    using HlaFederate::m_instanceClassNames;
    using HlaFederate::recordAttributeUpdate;

    rti1516e::RTIambassador& rti() { return *m_rtiAmbassador; }

    // One pass of the pump, as its timer runs it.
    void tickOnce() { QMetaObject::invokeMethod(this, "tick", Qt::DirectConnection); }

    rti1516e::ObjectClassHandle classHandle(const std::wstring& name) { return rti().getObjectClassHandle(name); }
    rti1516e::AttributeHandle attributeHandle(const std::wstring& className, const std::wstring& name)
    {
        return rti().getAttributeHandle(classHandle(className), name);
    }
};

// What the stores hold for one instance: the names of the stores that hold it and the frame of the first one.
struct HeldRecord
{
    std::vector<std::string> stores;
    std::string className;
    std::string instanceName;
    bool removed = false;
    std::int64_t removalTime = 0;
    std::int64_t lastUpdateTime = 0;
};

inline HeldRecord heldRecord(const HlaFederate& federate, rti1516e::ObjectInstanceHandle instance)
{
    HeldRecord held;
    const auto look = [&](const char* name, const auto& store) {
        const auto found = store.find(instance);
        if (found == store.end())
            return;
        if (held.stores.empty()) {
            held.className = found->second->className;
            held.instanceName = found->second->instanceName;
            held.removed = found->second->removed;
            held.removalTime = found->second->removalTime;
            held.lastUpdateTime = found->second->lastUpdateTime;
        }
        held.stores.push_back(name);
    };
    look("entities", federate.getEntities());
    look("wfdExtendedAttributes", federate.getWfdExtendedAttributes());
    look("mimicObjects", federate.getMimicObjects());
    look("radioTransmitters", federate.getRadioTransmitters());
    look("radioReceivers", federate.getRadioReceivers());
    look("environmentProcesses", federate.getEnvironmentProcesses());
    look("aggregates", federate.getAggregates());
    look("landSurfaces", federate.getLandSurfaces());
    look("waterSurfaces", federate.getWaterSurfaces());
    look("troposphereLayers", federate.getTroposphereLayers());
    look("subsurfaceLayers", federate.getSubsurfaceLayers());
    look("sensorFieldsOfView", federate.getSensorFieldsOfView());
    look("searchLights", federate.getSearchLights());
    look("laserLights", federate.getLaserLights());
    return held;
}

// Every object signal as "signal(instance)" or "signal(instance, class)", and every debug line, in order.
class SignalLog
{
public:
    explicit SignalLog(HlaFederate& federate)
    {
        auto one = [this, &federate](void (HlaFederate::*signal)(QString), const char* name) {
            QObject::connect(&federate, signal, &federate, [this, name](const QString& instance) {
                m_signals.push_back(std::string(name) + "(" + instance.toStdString() + ")");
            });
        };
        auto two = [this, &federate](void (HlaFederate::*signal)(QString, QString), const char* name) {
            QObject::connect(&federate, signal, &federate, [this, name](const QString& instance, const QString& c) {
                m_signals.push_back(std::string(name) + "(" + instance.toStdString() + ", " + c.toStdString() + ")");
            });
        };
        one(&HlaFederate::entityDiscovered, "entityDiscovered");
        two(&HlaFederate::entityDiscoveredWithClass, "entityDiscoveredWithClass");
        one(&HlaFederate::entityUpdated, "entityUpdated");
        two(&HlaFederate::entityUpdatedWithClass, "entityUpdatedWithClass");
        one(&HlaFederate::wfdExtendedAttributesUpdated, "wfdExtendedAttributesUpdated");
        one(&HlaFederate::wfdExtendedAttributesRemoved, "wfdExtendedAttributesRemoved");
        one(&HlaFederate::mimicObjectUpdated, "mimicObjectUpdated");
        one(&HlaFederate::mimicObjectRemoved, "mimicObjectRemoved");
        one(&HlaFederate::radioTransmitterUpdated, "radioTransmitterUpdated");
        one(&HlaFederate::radioTransmitterRemoved, "radioTransmitterRemoved");
        one(&HlaFederate::radioReceiverUpdated, "radioReceiverUpdated");
        one(&HlaFederate::radioReceiverRemoved, "radioReceiverRemoved");
        one(&HlaFederate::aggregateDiscovered, "aggregateDiscovered");
        one(&HlaFederate::aggregateUpdated, "aggregateUpdated");
        one(&HlaFederate::aggregateRemoved, "aggregateRemoved");
        one(&HlaFederate::sensorFieldOfViewUpdated, "sensorFieldOfViewUpdated");
        one(&HlaFederate::sensorFieldOfViewRemoved, "sensorFieldOfViewRemoved");
        one(&HlaFederate::searchLightUpdated, "searchLightUpdated");
        one(&HlaFederate::searchLightRemoved, "searchLightRemoved");
        one(&HlaFederate::laserLightUpdated, "laserLightUpdated");
        one(&HlaFederate::laserLightRemoved, "laserLightRemoved");
        one(&HlaFederate::entityRemoved, "entityRemoved");
        QObject::connect(&federate, &HlaFederate::debugMessage, &federate,
                         [this](const QString& line) { m_lines.push_back(line.toStdString()); });
    }

    const std::vector<std::string>& emitted() const { return m_signals; }
    const std::vector<std::string>& lines() const { return m_lines; }
    bool logged(const std::string& line) const { return std::count(m_lines.begin(), m_lines.end(), line) > 0; }
    std::size_t countLogged(const std::string& line) const
    {
        return static_cast<std::size_t>(std::count(m_lines.begin(), m_lines.end(), line));
    }
    // The lines that start with the prefix.
    std::vector<std::string> linesStartingWith(const std::string& prefix) const
    {
        std::vector<std::string> found;
        for (const auto& line : m_lines)
            if (line.compare(0, prefix.size(), prefix) == 0)
                found.push_back(line);
        return found;
    }
    void clear()
    {
        m_signals.clear();
        m_lines.clear();
    }

private:
    std::vector<std::string> m_signals;
    std::vector<std::string> m_lines;
};

class ProcessingTest : public ::testing::Test
{
protected:
    static constexpr const char* kFomVersion = "2026";

    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "test_processing";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);

        EmbeddedRtiTesting::reset();
        ASSERT_TRUE(m_dir.isValid());
        m_previousDir = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
        const QString source(ZEX_SOURCE_DIR);
        for (const QString& file : QDir(source + "/fom").entryList({"*.xml"}, QDir::Files))
            ASSERT_TRUE(QFile::copy(source + "/fom/" + file, file));
        QDir().mkpath("enumerations");
        for (const QString& file : QDir(source + "/enumerations").entryList({"*.xml"}, QDir::Files))
            ASSERT_TRUE(QFile::copy(source + "/enumerations/" + file, "enumerations/" + file));
    }

    void TearDown() override
    {
        m_publisher.reset();
        m_monitor.reset();
        QDir::setCurrent(m_previousDir);
        EmbeddedRtiTesting::reset();
    }

    // The monitor connects, creates and joins as the window would; extraModules are created first by the
    // publisher, so the federation holds them beside the shipped ones.
    void join(const std::vector<std::wstring>& extraModules = {})
    {
        m_monitor = std::make_unique<MonitorFederate>();
        m_monitor->m_fomVersion = kFomVersion;
        m_log = std::make_unique<SignalLog>(*m_monitor);
        if (!extraModules.empty()) {
            std::vector<std::wstring> modules;
            for (const auto& version : FomCatalogNames::kFomVersions)
                if (std::string(version.text) == kFomVersion)
                    modules = version.modules;
            modules.insert(modules.end(), extraModules.begin(), extraModules.end());
            m_publisher = std::make_unique<PublishingFederate>(m_monitor->m_federationName, modules);
        }
        ASSERT_TRUE(m_monitor->initialize());
        ASSERT_TRUE(m_monitor->createFederation());
        ASSERT_TRUE(m_monitor->joinFederation());
        if (!m_publisher)
            m_publisher = std::make_unique<PublishingFederate>(m_monitor->m_federationName);
        m_log->clear();
    }

    // Lets discoveries, requests for current values, their answers and reflections travel both ways.
    void deliver()
    {
        for (int round = 0; round < 3; ++round) {
            m_monitor->tickOnce();
            m_publisher->evoke();
        }
    }

    // Writes a FOM module into the working folder and returns its file name.
    static std::wstring writeModule(const std::string& fileName, const std::string& content)
    {
        QFile file(QString::fromStdString(fileName));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content.data(), static_cast<qint64>(content.size()));
        return QString::fromStdString(fileName).toStdWString();
    }

    // The attribute set of the monitor's requests for current values of the named instance, as the operation
    // log writes it ("{A,B}", sorted by name), in call order.
    std::vector<std::string> requestedSets(const std::wstring& instanceName) const
    {
        std::vector<std::string> sets;
        for (const auto& call : EmbeddedRtiTesting::operationLog(L"requestAttributeValueUpdate"))
            if (call.federate == m_monitor->m_federateName && call.arguments.size() >= 2 &&
                call.arguments[0] == instanceName)
                sets.push_back(toUtf8(call.arguments[1]));
        return sets;
    }

    QTemporaryDir m_dir;
    QString m_previousDir;
    std::unique_ptr<MonitorFederate> m_monitor;
    std::unique_ptr<SignalLog> m_log;
    std::unique_ptr<PublishingFederate> m_publisher;
};

// "{A,B,C}" of the names, sorted as the operation log sorts them.
inline std::string attributeSetText(std::vector<std::string> names)
{
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    std::string text = "{";
    for (std::size_t i = 0; i < names.size(); ++i)
        text += (i ? "," : "") + names[i];
    return text + "}";
}

} // namespace processingtest
