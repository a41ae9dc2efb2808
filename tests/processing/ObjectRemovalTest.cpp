// Removal: every kind is marked, stamped, logged and announced and stays in its store; unknown, repeated and
// time-stamped removals; the sweep erases old removed records of every kind with their class names; leaving the
// federation execution marks every live record removed.
#include "ProcessingTestSupport.h"

namespace {

using namespace processingtest;

// Start time for FrozenClock, in the same ticks as removalTime. Every expected stamp is kT0 plus
// whole seconds times kTicksPerSecond.
constexpr std::int64_t kT0 = 17000000000000000; // ticks since 1970, some day in 2023

// One row per kind. It is shared by the removal, sweep and leave tests, each of which uses the
// fields it needs.
struct RemovalCase
{
    const char* name;
    std::wstring objectClass;
    std::string line;
    std::string signal;
    std::string sweptLine;
};

// Listed by ctest under the name the case goes by, not as the bytes of the struct.
void PrintTo(const RemovalCase& c, std::ostream* os)
{
    *os << c.name;
}

// Prefix with a trailing dot so weather class names can be appended directly.
const std::wstring kWeather = L"HLAobjectRoot.METOC_Root.EnvironmentCondition.Weather.";

// Fourteen rows, one per kind. The leave test's expected count of 14 marked objects depends on
// this number. The environment and weather kinds announce entityRemoved; the WaterSurface row
// registers the ZEX subclass yet expects the WaterSurface lines.
std::vector<RemovalCase> removalCases()
{
    return {
        {"WfdExtendedAttributes", L"HLAobjectRoot.WfdExtendedAttributes", "WFD Extended Attributes removed: Obj",
         "wfdExtendedAttributesRemoved(Obj)",
         "Cleaning up old removed WFD Extended Attributes: Obj"},
        {"SensorFieldOfView", L"HLAobjectRoot.EmbeddedSystem.AimableSystem.SensorFieldOfView",
         "SensorFieldOfView removed: Obj", "sensorFieldOfViewRemoved(Obj)",
         "Cleaning up old removed SensorFieldOfView: Obj"},
        {"SearchLight", L"HLAobjectRoot.EmbeddedSystem.AimableSystem.SearchLight", "SearchLight removed: Obj",
         "searchLightRemoved(Obj)",
         "Cleaning up old removed SearchLight: Obj"},
        {"LaserLight", L"HLAobjectRoot.EmbeddedSystem.AimableSystem.LaserLight", "LaserLight removed: Obj",
         "laserLightRemoved(Obj)",
         "Cleaning up old removed LaserLight: Obj"},
        {"MimicObject", L"HLAobjectRoot.MimicObject", "Mimic Object removed: Obj", "mimicObjectRemoved(Obj)",
         "Cleaning up old removed Mimic Object: Obj"},
        {"RadioTransmitter", L"HLAobjectRoot.EmbeddedSystem.RadioTransmitter", "RadioTransmitter removed: Obj",
         "radioTransmitterRemoved(Obj)",
         "Cleaning up old removed RadioTransmitter: Obj"},
        {"RadioReceiver", L"HLAobjectRoot.EmbeddedSystem.RadioReceiver", "RadioReceiver removed: Obj",
         "radioReceiverRemoved(Obj)",
         "Cleaning up old removed RadioReceiver: Obj"},
        {"EnvironmentProcess", L"HLAobjectRoot.EnvironmentProcess", "EnvironmentProcess removed: Obj",
         "entityRemoved(Obj)",
         "Cleaning up old removed EnvironmentProcess: Obj"},
        {"LandSurface", kWeather + L"LandSurface", "LandSurface removed: Obj", "entityRemoved(Obj)",
         "Cleaning up old removed LandSurface: Obj"},
        {"WaterSurface", kWeather + L"WaterSurface.ZEX_WaterSurface", "WaterSurface removed: Obj",
         "entityRemoved(Obj)",
         "Cleaning up old removed WaterSurface: Obj"},
        {"TroposphereLayer", kWeather + L"TroposphereLayer", "TroposphereLayer removed: Obj", "entityRemoved(Obj)",
         "Cleaning up old removed TroposphereLayer: Obj"},
        {"SubsurfaceLayer", L"HLAobjectRoot.METOC_Root.EnvironmentCondition.SubsurfaceLayer",
         "SubsurfaceLayer removed: Obj", "entityRemoved(Obj)",
         "Cleaning up old removed SubsurfaceLayer: Obj"},
        {"Aggregate", L"HLAobjectRoot.BaseEntity.AggregateEntity.NETN_Aggregate", "Aggregate removed: Obj",
         "aggregateRemoved(Obj)",
         "Cleaning up old removed Aggregate: Obj"},
        {"Entity", L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform", "Entity removed: Obj", "entityRemoved(Obj)",
         "Cleaning up old removed entity: Obj"},
    };
}

// The flag a kind keeps beside its removed mark: the attached kinds' active flag, the entity's state code.
std::string sideFlag(const HlaFederate& federate, rti1516e::ObjectInstanceHandle instance)
{
    // Gives "" when the store does not hold the instance, otherwise "active" or "inactive" from
    // the record's flag.
    const auto active = [&](const auto& store) -> std::string {
        const auto found = store.find(instance);
        return found == store.end() ? "" : found->second->active ? "active" : "inactive";
    };
    // The four attached kinds are concatenated. With the instance held in one store, as the
    // removal test checks, at most one part is non-empty.
    std::string flag = active(federate.getWfdExtendedAttributes()) + active(federate.getSensorFieldsOfView()) +
                       active(federate.getSearchLights()) + active(federate.getLaserLights());
    const auto entity = federate.getEntities().find(instance);
    // An entity adds its state code. For example, a Platform with state code 0 gives "state 0".
    if (entity != federate.getEntities().end())
        flag += "state " + std::to_string(entity->second->stateCode);
    return flag;
}

class RemovalTest : public ProcessingTest
{
protected:
    void SetUp() override
    {
        ProcessingTest::SetUp();
        // A plain join with no extra modules; the removal tests use only the standard classes.
        join();
    }

    rti1516e::ObjectInstanceHandle discovered(const std::wstring& objectClass, const std::wstring& name = L"Obj")
    {
        const auto instance = m_publisher->registerInstance(objectClass, name);
        // Delivers the discovery, then clears the log so a test sees only the lines written after
        // it.
        deliver();
        m_log->clear();
        return instance;
    }

    void removeAgain(rti1516e::ObjectInstanceHandle instance)
    {
        // Calls the monitor's remove callback directly, as a second removal notice for the same
        // handle would arrive.
        m_monitor->removeObjectInstance(instance, {}, rti1516e::RECEIVE, rti1516e::SupplementalRemoveInfo());
    }
};

class RemovalKindTest : public RemovalTest, public ::testing::WithParamInterface<RemovalCase>
{
};

TEST_P(RemovalKindTest, MarksStampsLogsAndAnnouncesButKeepsTheRecord)
{
    FrozenClock clock(kT0);
    const auto instance = discovered(GetParam().objectClass);
    const std::string flagBefore = sideFlag(*m_monitor, instance);

    // Advancing 5 s before the deletion makes the removal stamp differ from the discovery time:
    // kT0 + 5 * kTicksPerSecond.
    clock.advance(std::chrono::seconds(5));
    m_publisher->deleteInstance(instance);
    m_monitor->tickOnce();

    const HeldRecord held = heldRecord(*m_monitor, instance);
    // The record stays in exactly one store; removal marks it but does not erase it.
    EXPECT_EQ(held.stores.size(), 1u);
    EXPECT_TRUE(held.removed);
    EXPECT_EQ(held.removalTime, kT0 + 5 * kTicksPerSecond);
    // Exactly one log line and one signal per removal.
    EXPECT_EQ(m_log->lines(), std::vector<std::string>{GetParam().line});
    EXPECT_EQ(m_log->emitted(), std::vector<std::string>{GetParam().signal});
    // Active becomes inactive, and entity state code 0 becomes 1. Any other starting flag must be
    // empty, meaning the kind keeps no side flag.
    if (flagBefore == "active") {
        EXPECT_EQ(sideFlag(*m_monitor, instance), "inactive");
    } else if (flagBefore == "state 0") {
        EXPECT_EQ(sideFlag(*m_monitor, instance), "state 1");
    } else {
        EXPECT_EQ(flagBefore, "");
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, RemovalKindTest, ::testing::ValuesIn(removalCases()),
                         [](const ::testing::TestParamInfo<RemovalCase>& info) { return info.param.name; });

// The name field also takes the FOM Name a reflection brings; removal reports the instance, as every kind does.
TEST_F(RemovalTest, LayerIsReportedByItsInstanceNameNotItsNameField)
{
    const auto instance = discovered(kWeather + L"TroposphereLayer");
    // Overwrites the name field to show that the removal line does not read it.
    m_monitor->getTroposphereLayers().at(instance)->name = "Cloud deck 3";

    m_publisher->deleteInstance(instance);
    m_monitor->tickOnce();

    EXPECT_EQ(m_log->lines(), std::vector<std::string>{"TroposphereLayer removed: Obj"});
    EXPECT_EQ(m_log->emitted(), std::vector<std::string>{"entityRemoved(Obj)"});
}

TEST_F(RemovalTest, UnknownInstanceIsOnlyLogged)
{
    // Registered but never delivered, so the monitor holds no record for the handle.
    const auto instance = m_publisher->registerInstance(L"HLAobjectRoot.BaseEntity", L"Never");

    // The handler is called directly, with no tick, so nothing is discovered first.
    m_monitor->handleRemoveObjectInstance(instance);

    EXPECT_EQ(m_log->lines(), std::vector<std::string>{"Attempted to remove unknown entity"});
    EXPECT_TRUE(m_log->emitted().empty());
    // The unknown removal creates no record in any store.
    EXPECT_TRUE(heldRecord(*m_monitor, instance).stores.empty());
}

TEST_F(RemovalTest, SecondRemovalLogsAnnouncesAndStampsAgain)
{
    FrozenClock clock(kT0);
    const auto instance = discovered(L"HLAobjectRoot.EmbeddedSystem.RadioReceiver");
    m_publisher->deleteInstance(instance);
    m_monitor->tickOnce();

    clock.advance(std::chrono::seconds(30));
    // A repeated removal is not ignored: it logs, signals and stamps again.
    removeAgain(instance);

    EXPECT_EQ(m_log->countLogged("RadioReceiver removed: Obj"), 2u);
    EXPECT_EQ(m_log->emitted(),
              (std::vector<std::string>{"radioReceiverRemoved(Obj)", "radioReceiverRemoved(Obj)"}));
    // The stamp moves to the later time, 30 s after kT0.
    EXPECT_EQ(heldRecord(*m_monitor, instance).removalTime, kT0 + 30 * kTicksPerSecond);
}

TEST_F(RemovalTest, TimeStampedDeletionRemovesLikeAnImmediateOne)
{
    const auto instance = discovered(L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform");

    // A deletion sent with a timestamp, 12.5, which the monitor handles just like an immediate
    // one.
    m_publisher->deleteInstanceAt(instance, 12.5);
    m_monitor->tickOnce();

    EXPECT_TRUE(heldRecord(*m_monitor, instance).removed);
    EXPECT_EQ(m_log->emitted(), std::vector<std::string>{"entityRemoved(Obj)"});
}

TEST_F(RemovalTest, RemovedObjectStillTakesReflections)
{
    const std::wstring platform = L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform";
    const auto instance = discovered(platform);
    m_publisher->deleteInstance(instance);
    m_monitor->tickOnce();

    // An update that was on its way when the object went.
    m_monitor->reflectAttributeValues(
        instance, {{m_monitor->attributeHandle(platform, L"Marking"), WireWriter().marking("LATE").data()}}, {},
        rti1516e::RECEIVE, rti1516e::RELIABLE, rti1516e::SupplementalReflectInfo());

    EXPECT_EQ(m_monitor->getEntities().at(instance)->marking, "LATE");
    // The late value is applied, and the record stays marked removed.
    EXPECT_TRUE(m_monitor->getEntities().at(instance)->removed);
}

// Over a long exercise objects come and go; the class-name table must shrink with the stores.
TEST_F(RemovalTest, SweepTakesTheClassNamesOfTheRecordsItErases)
{
    FrozenClock clock(kT0);
    const auto gone = discovered(L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform", L"Gone");
    const auto kept = discovered(L"HLAobjectRoot.BaseEntity.AggregateEntity", L"Kept");
    const auto live = discovered(L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform", L"Live");
    // Only "Gone" is removed, at kT0.
    m_publisher->deleteInstance(gone);
    m_monitor->tickOnce();

    // 301 s is more than the 300 s limit, so the next tick's sweep erases "Gone".
    clock.advance(std::chrono::seconds(301));
    m_monitor->tickOnce();

    // The record and its class name go together.
    EXPECT_EQ(m_monitor->getEntities().count(gone), 0u);
    EXPECT_EQ(m_monitor->m_instanceClassNames.count(gone), 0u);
    // Live records keep their class names, whatever their kind.
    EXPECT_EQ(m_monitor->getAggregates().count(kept), 1u);
    EXPECT_EQ(m_monitor->m_instanceClassNames.at(kept), "HLAobjectRoot.BaseEntity.AggregateEntity");
    EXPECT_EQ(m_monitor->m_instanceClassNames.at(live), "HLAobjectRoot.BaseEntity.PhysicalEntity.Platform");
}

// Every kind ages out by one rule: a record removed more than 300 s before a sweep goes, with its class name;
// otherwise a long exercise keeps every object it ever saw.
class SweepKindTest : public RemovalTest, public ::testing::WithParamInterface<RemovalCase>
{
};

TEST_P(SweepKindTest, ErasesTheRemovedRecordAndItsClassNameAfterMoreThan300s)
{
    FrozenClock clock(kT0);
    // The instance is removed at kT0. The log is cleared afterwards so only the sweep's line
    // remains.
    const auto instance = discovered(GetParam().objectClass);
    m_publisher->deleteInstance(instance);
    m_monitor->tickOnce();
    ASSERT_TRUE(heldRecord(*m_monitor, instance).removed);
    m_log->clear();

    // One second past the 300 s limit.
    clock.advance(std::chrono::seconds(301));
    m_monitor->tickOnce();

    EXPECT_TRUE(heldRecord(*m_monitor, instance).stores.empty());
    EXPECT_EQ(m_monitor->m_instanceClassNames.count(instance), 0u);
    // The sweep writes exactly one line per erased record: the kind's sweptLine.
    EXPECT_EQ(m_log->lines(), std::vector<std::string>{GetParam().sweptLine});
}

INSTANTIATE_TEST_SUITE_P(Kinds, SweepKindTest, ::testing::ValuesIn(removalCases()),
                         [](const ::testing::TestParamInfo<RemovalCase>& info) { return info.param.name; });

// The two ways the monitor leaves a federation execution.
struct LeaveCase
{
    const char* name;
    // Called after the records exist; it must leave the federation execution in its own way.
    std::function<void(MonitorFederate&)> leave;
};

void PrintTo(const LeaveCase& c, std::ostream* os)
{
    *os << c.name;
}

class LeaveTest : public RemovalTest, public ::testing::WithParamInterface<LeaveCase>
{
};

// What happens to the objects while the monitor is away is unknown: none may stay shown alive for ever.
TEST_P(LeaveTest, MarksEveryLiveRecordRemovedAtThatTime)
{
    FrozenClock clock(kT0);
    std::vector<rti1516e::ObjectInstanceHandle> instances;
    for (const RemovalCase& c : removalCases())
        instances.push_back(discovered(c.objectClass, QString(c.name).toStdWString()));
    const auto deletedEarlier = discovered(L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform", L"Earlier");
    // Removed before leaving, at kT0, so it can show that leaving does not stamp it again.
    m_publisher->deleteInstance(deletedEarlier);
    m_monitor->tickOnce();

    // Leaving happens 5 s later, so every live record is stamped kT0 + 5 * kTicksPerSecond.
    clock.advance(std::chrono::seconds(5));
    GetParam().leave(*m_monitor);

    for (const auto& instance : instances) {
        const HeldRecord held = heldRecord(*m_monitor, instance);
        SCOPED_TRACE(held.instanceName);
        EXPECT_TRUE(held.removed);
        EXPECT_EQ(held.removalTime, kT0 + 5 * kTicksPerSecond);
        const std::string flag = sideFlag(*m_monitor, instance);
        // Each kind's side flag must read as removed: empty, "inactive" or "state 1".
        EXPECT_TRUE(flag.empty() || flag == "inactive" || flag == "state 1") << flag;
    }
    EXPECT_EQ(heldRecord(*m_monitor, deletedEarlier).removalTime, kT0) << "an earlier removal keeps its time";
    // Counts the 14 live records only; the record already removed is not included.
    EXPECT_TRUE(m_log->logged("Marked 14 objects removed on leaving the federation execution"));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LeaveTest,
    ::testing::Values(LeaveCase{"Cleanup", [](MonitorFederate& monitor) { monitor.cleanup(); }},
                      LeaveCase{"LostConnection",
                                [](MonitorFederate& monitor) {
                                    // The connection loss must be accepted. The tick that follows
                                    // lets the monitor act on it.
                                    ASSERT_TRUE(EmbeddedRtiTesting::loseConnection(monitor.m_federateName, L"gone"));
                                    monitor.tickOnce();
                                }}),
    [](const ::testing::TestParamInfo<LeaveCase>& info) { return std::string(info.param.name); });

// A real RTI may number the instances of a new federation execution again: an object of the next execution
// under a handle the monitor saw before gets a record of its own, and the old record keeps what it had.
TEST_F(RemovalTest, ObjectUnderAHandleOfAnEarlierExecutionGetsAFreshRecord)
{
    const std::wstring platform = L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform";
    const auto reused = discovered(L"HLAobjectRoot.BaseEntity.AggregateEntity", L"Old");
    const auto old = m_monitor->getAggregates().at(reused);
    // Marks the old aggregate removed and leaves the execution.
    m_monitor->cleanup();
    // The old publisher is dropped before the new execution is joined.
    m_publisher.reset();

    m_monitor->m_federationName = L"NextExercise";
    // Rejoins under the new federation execution name set just above.
    connectAndJoin(*m_monitor);
    m_publisher = std::make_unique<PublishingFederate>(m_monitor->m_federationName);
    // Makes the next registration reuse the old handle, which the assertion on the next line
    // checks.
    EmbeddedRtiTesting::reuseInstanceHandle(reused);
    ASSERT_EQ(m_publisher->registerInstance(platform, L"New"), reused);
    deliver();
    m_publisher->update(reused, {{L"Marking", WireWriter().marking("NEW").data()}});
    deliver();

    // The new object's record is in the entities store alone; the old aggregate record is no
    // longer held under the handle.
    EXPECT_EQ(heldRecord(*m_monitor, reused).stores, std::vector<std::string>{"entities"});
    const auto fresh = m_monitor->getEntities().at(reused);
    EXPECT_FALSE(fresh->removed);
    EXPECT_EQ(fresh->instanceName, "New");
    EXPECT_EQ(fresh->marking, "NEW");
    EXPECT_TRUE(old->removed);
    EXPECT_EQ(old->instanceName, "Old");
    // The update went only to the fresh record, so the old record's history stays empty.
    EXPECT_TRUE(old->getHistory().empty());
}

} // namespace
