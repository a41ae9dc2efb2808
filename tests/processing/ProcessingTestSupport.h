// The monitor's federate joined beside a publishing federate in a fresh working folder holding the shipped FOM
// modules and enumeration files, with every signal and log line the monitor emits kept in order; and the
// row-table fixture of the reflection tests on top of it.
#pragma once

#include "../federate/FederateTestSupport.h"

#include "FomCatalogNames.h"
#include "PublishingFederate.h"
#include "WireWriter.h"

#include "records/AggregateData.h"
#include "records/AttributeHistoryTracker.h"
#include "records/Clock.h"
#include "records/EntityData.h"
#include "records/EnvironmentProcessData.h"
#include "records/LandSurfaceData.h"
#include "records/LaserLightData.h"
#include "records/MimicObjectData.h"
#include "records/NameHash.h"
#include "records/RadioReceiverData.h"
#include "records/RadioTransmitterData.h"
#include "records/SearchLightData.h"
#include "records/SensorFieldOfViewData.h"
#include "records/SubsurfaceLayerData.h"
#include "records/TroposphereLayerData.h"
#include "records/WaterSurfaceData.h"
#include "records/WfdExtendedAttributesData.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace processingtest {

// The federate with what the processing tests look at opened up.
class MonitorFederate : public TestFederate
{
public:
    using TestFederate::TestFederate;

    using HlaFederate::findAttributeConfig;
    using HlaFederate::getEntityAttributeValue;
    using HlaFederate::m_attributeNames;
    using HlaFederate::m_instanceClassNames;
    using HlaFederate::recordAttributeUpdate;

    rti1516e::AttributeHandle attributeHandle(const std::wstring& className, const std::wstring& name)
    {
        return rti().getAttributeHandle(classHandle(className), name);
    }

    std::string handleText(const std::wstring& className, const std::wstring& attribute)
    {
        return toUtf8(attributeHandle(className, attribute).toString());
    }

    // Adds attributes to the federate's subscription of a class, keeping what the join subscribed.
    void subscribeAlso(const std::wstring& className, const std::vector<std::wstring>& attributes)
    {
        const auto joined = EmbeddedRtiTesting::subscribedAttributes(m_federationName, m_federateName, className);
        std::vector<std::wstring> all(joined.begin(), joined.end());
        all.insert(all.end(), attributes.begin(), attributes.end());
        subscribe(className, all);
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

// Every object signal as "signal(instance)" or "signal(instance, class)", and every debug line as
// "debugMessage(line)", in emission order. The entries outlive the federate.
class SignalLog
{
public:
    explicit SignalLog(HlaFederate& federate)
    {
        auto entries = m_entries;
        const auto one = [&federate, entries](void (HlaFederate::*signal)(QString), const char* name) {
            QObject::connect(&federate, signal, &federate, [entries, name](const QString& instance) {
                entries->push_back(std::string(name) + "(" + instance.toStdString() + ")");
            });
        };
        const auto two = [&federate, entries](void (HlaFederate::*signal)(QString, QString), const char* name) {
            QObject::connect(&federate, signal, &federate, [entries, name](const QString& instance, const QString& c) {
                entries->push_back(std::string(name) + "(" + instance.toStdString() + ", " + c.toStdString() + ")");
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
        one(&HlaFederate::debugMessage, "debugMessage");
    }

    // Signals and debug lines together, in order.
    const std::vector<std::string>& sequence() const { return *m_entries; }
    bool contains(const std::string& entry) const
    {
        return std::find(m_entries->begin(), m_entries->end(), entry) != m_entries->end();
    }

    // The signals alone.
    std::vector<std::string> emitted() const
    {
        std::vector<std::string> found;
        for (const auto& entry : *m_entries)
            if (!isDebug(entry))
                found.push_back(entry);
        return found;
    }

    // The debug lines alone, as the federate wrote them.
    std::vector<std::string> lines() const
    {
        std::vector<std::string> found;
        for (const auto& entry : *m_entries)
            if (isDebug(entry))
                found.push_back(entry.substr(kDebugOpen, entry.size() - kDebugOpen - 1));
        return found;
    }
    bool logged(const std::string& line) const { return countLogged(line) > 0; }
    std::size_t countLogged(const std::string& line) const
    {
        const auto all = lines();
        return static_cast<std::size_t>(std::count(all.begin(), all.end(), line));
    }
    // The debug lines that start with the prefix.
    std::vector<std::string> linesStartingWith(const std::string& prefix) const
    {
        std::vector<std::string> found;
        for (const auto& line : lines())
            if (line.compare(0, prefix.size(), prefix) == 0)
                found.push_back(line);
        return found;
    }

    void clear() { m_entries->clear(); }

private:
    static constexpr std::size_t kDebugOpen = sizeof("debugMessage(") - 1;

    static bool isDebug(const std::string& entry) { return entry.compare(0, kDebugOpen, "debugMessage(") == 0; }

    std::shared_ptr<std::vector<std::string>> m_entries = std::make_shared<std::vector<std::string>>();
};

// A fresh working folder with the shipped FOM modules and enumeration files; the monitor joins when a test asks.
class ProcessingTest : public FederateTest
{
protected:
    static constexpr const char* kFomVersion = "2026";

    void SetUp() override
    {
        FederateTest::SetUp();
        if (HasFatalFailure())
            return;
        copyAllFoms();
        copyEnumerations();
    }

    void TearDown() override
    {
        m_publisher.reset();
        m_monitor.reset();
        m_log.reset();
        FederateTest::TearDown();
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
        connectAndJoin(*m_monitor);
        if (HasFatalFailure())
            return;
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

// One expected history entry; an empty name expects none.
struct ExpectedEntry
{
    std::string name;
    std::string oldText;
    std::string newText;
};

// The entries a reflect added to a record's history.
inline std::vector<HistoryEntry> entriesAfter(const AttributeHistoryTracker& record, std::size_t before)
{
    const auto& history = record.getHistory();
    return std::vector<HistoryEntry>(history.begin() + static_cast<std::ptrdiff_t>(before), history.end());
}

// The monitor joined at set-up; instances are discovered and reflected one test row at a time.
class ReflectionTest : public ProcessingTest
{
protected:
    void SetUp() override
    {
        ProcessingTest::SetUp();
        if (!HasFatalFailure())
            join();
    }

    // Registers an instance at the publisher and lets the federate discover it and ask for its values.
    rti1516e::ObjectInstanceHandle discover(const std::wstring& className, const std::wstring& instanceName)
    {
        const auto instance = m_publisher->registerInstance(className, instanceName);
        m_monitor->tickOnce();
        m_publisher->evoke();
        m_monitor->tickOnce();
        m_log->clear();
        return instance;
    }

    // Sends the values and lets the federate reflect them.
    void reflect(rti1516e::ObjectInstanceHandle instance, const PublishingFederate::Values& values)
    {
        m_publisher->update(instance, values);
        m_monitor->tickOnce();
    }

    static rti1516e::VariableLengthData bytes(std::initializer_list<std::uint8_t> list)
    {
        return WireWriter().bytes(list).data();
    }

    // One reflected attribute and what it leaves: a field test, and the history entry it adds (none when the
    // expected name is empty).
    template <typename Record>
    struct RowCase
    {
        const char* shows;
        std::wstring attribute;
        rti1516e::VariableLengthData value;
        ExpectedEntry entry;
        bool (*field)(const Record&) = nullptr;
    };

    // Reflects the cases one at a time, in order, on one instance of the class.
    template <typename Record>
    void expectRows(rti1516e::ObjectInstanceHandle instance, const Record& record, const std::wstring& className,
                    const std::vector<RowCase<Record>>& cases)
    {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.shows);
            const std::size_t before = record.getHistory().size();
            reflect(instance, {{c.attribute, c.value}});
            const auto added = entriesAfter(record, before);
            if (c.entry.name.empty()) {
                EXPECT_TRUE(added.empty()) << added.front().attributeName << ": " << added.front().newValue;
            } else {
                EXPECT_EQ(added.size(), 1u);
                if (added.size() == 1) {
                    EXPECT_EQ(added[0].attributeName, c.entry.name);
                    EXPECT_EQ(added[0].oldValue, c.entry.oldText);
                    EXPECT_EQ(added[0].newValue, c.entry.newText);
                    EXPECT_EQ(added[0].byteCount, c.value.size());
                    EXPECT_EQ(added[0].handleHash, fnv1a64(m_monitor->handleText(className, c.attribute)));
                }
            }
            if (c.field) {
                EXPECT_TRUE(c.field(record));
            }
        }
    }
};

} // namespace processingtest
