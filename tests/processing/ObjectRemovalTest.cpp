// Removal: every kind is marked, stamped, logged and announced and stays in its store; unknown, repeated and
// time-stamped removals; the sweep takes the class names of the records it erases.
#include "ProcessingTestSupport.h"

namespace {

using namespace processingtest;

constexpr std::int64_t kT0 = 17000000000000000; // ticks since 1970, some day in 2023

struct RemovalCase
{
    const char* name;
    std::wstring objectClass;
    std::string line;
    std::string signal;
};

// Listed by ctest under the name the case goes by, not as the bytes of the struct.
void PrintTo(const RemovalCase& c, std::ostream* os)
{
    *os << c.name;
}

const std::wstring kWeather = L"HLAobjectRoot.METOC_Root.EnvironmentCondition.Weather.";

std::vector<RemovalCase> removalCases()
{
    return {
        {"WfdExtendedAttributes", L"HLAobjectRoot.WfdExtendedAttributes", "WFD Extended Attributes removed: Obj",
         "wfdExtendedAttributesRemoved(Obj)"},
        {"SensorFieldOfView", L"HLAobjectRoot.EmbeddedSystem.AimableSystem.SensorFieldOfView",
         "SensorFieldOfView removed: Obj", "sensorFieldOfViewRemoved(Obj)"},
        {"SearchLight", L"HLAobjectRoot.EmbeddedSystem.AimableSystem.SearchLight", "SearchLight removed: Obj",
         "searchLightRemoved(Obj)"},
        {"LaserLight", L"HLAobjectRoot.EmbeddedSystem.AimableSystem.LaserLight", "LaserLight removed: Obj",
         "laserLightRemoved(Obj)"},
        {"MimicObject", L"HLAobjectRoot.MimicObject", "Mimic Object removed: Obj", "mimicObjectRemoved(Obj)"},
        {"RadioTransmitter", L"HLAobjectRoot.EmbeddedSystem.RadioTransmitter", "RadioTransmitter removed: Obj",
         "radioTransmitterRemoved(Obj)"},
        {"RadioReceiver", L"HLAobjectRoot.EmbeddedSystem.RadioReceiver", "RadioReceiver removed: Obj",
         "radioReceiverRemoved(Obj)"},
        {"EnvironmentProcess", L"HLAobjectRoot.EnvironmentProcess", "EnvironmentProcess removed: Obj",
         "entityRemoved(Obj)"},
        {"LandSurface", kWeather + L"LandSurface", "LandSurface removed: Obj", "entityRemoved(Obj)"},
        {"WaterSurface", kWeather + L"WaterSurface.ZEX_WaterSurface", "WaterSurface removed: Obj",
         "entityRemoved(Obj)"},
        {"TroposphereLayer", kWeather + L"TroposphereLayer", "TroposphereLayer removed: Obj", "entityRemoved(Obj)"},
        {"SubsurfaceLayer", L"HLAobjectRoot.METOC_Root.EnvironmentCondition.SubsurfaceLayer",
         "SubsurfaceLayer removed: Obj", "entityRemoved(Obj)"},
        {"Aggregate", L"HLAobjectRoot.BaseEntity.AggregateEntity.NETN_Aggregate", "Aggregate removed: Obj",
         "aggregateRemoved(Obj)"},
        {"Entity", L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform", "Entity removed: Obj", "entityRemoved(Obj)"},
    };
}

// The flag a kind keeps beside its removed mark: the attached kinds' active flag, the entity's state code.
std::string sideFlag(const HlaFederate& federate, rti1516e::ObjectInstanceHandle instance)
{
    const auto active = [&](const auto& store) -> std::string {
        const auto found = store.find(instance);
        return found == store.end() ? "" : found->second->active ? "active" : "inactive";
    };
    std::string flag = active(federate.getWfdExtendedAttributes()) + active(federate.getSensorFieldsOfView()) +
                       active(federate.getSearchLights()) + active(federate.getLaserLights());
    const auto entity = federate.getEntities().find(instance);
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
        join();
    }

    rti1516e::ObjectInstanceHandle discovered(const std::wstring& objectClass, const std::wstring& name = L"Obj")
    {
        const auto instance = m_publisher->registerInstance(objectClass, name);
        deliver();
        m_log->clear();
        return instance;
    }

    void removeAgain(rti1516e::ObjectInstanceHandle instance)
    {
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

    clock.advance(std::chrono::seconds(5));
    m_publisher->deleteInstance(instance);
    m_monitor->tickOnce();

    const HeldRecord held = heldRecord(*m_monitor, instance);
    EXPECT_EQ(held.stores.size(), 1u);
    EXPECT_TRUE(held.removed);
    EXPECT_EQ(held.removalTime, kT0 + 5 * kTicksPerSecond);
    EXPECT_EQ(m_log->lines(), std::vector<std::string>{GetParam().line});
    EXPECT_EQ(m_log->emitted(), std::vector<std::string>{GetParam().signal});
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
    m_monitor->getTroposphereLayers().at(instance)->name = "Cloud deck 3";

    m_publisher->deleteInstance(instance);
    m_monitor->tickOnce();

    EXPECT_EQ(m_log->lines(), std::vector<std::string>{"TroposphereLayer removed: Obj"});
    EXPECT_EQ(m_log->emitted(), std::vector<std::string>{"entityRemoved(Obj)"});
}

TEST_F(RemovalTest, UnknownInstanceIsOnlyLogged)
{
    const auto instance = m_publisher->registerInstance(L"HLAobjectRoot.BaseEntity", L"Never");

    m_monitor->handleRemoveObjectInstance(instance);

    EXPECT_EQ(m_log->lines(), std::vector<std::string>{"Attempted to remove unknown entity"});
    EXPECT_TRUE(m_log->emitted().empty());
    EXPECT_TRUE(heldRecord(*m_monitor, instance).stores.empty());
}

TEST_F(RemovalTest, SecondRemovalLogsAnnouncesAndStampsAgain)
{
    FrozenClock clock(kT0);
    const auto instance = discovered(L"HLAobjectRoot.EmbeddedSystem.RadioReceiver");
    m_publisher->deleteInstance(instance);
    m_monitor->tickOnce();

    clock.advance(std::chrono::seconds(30));
    removeAgain(instance);

    EXPECT_EQ(m_log->countLogged("RadioReceiver removed: Obj"), 2u);
    EXPECT_EQ(m_log->emitted(),
              (std::vector<std::string>{"radioReceiverRemoved(Obj)", "radioReceiverRemoved(Obj)"}));
    EXPECT_EQ(heldRecord(*m_monitor, instance).removalTime, kT0 + 30 * kTicksPerSecond);
}

TEST_F(RemovalTest, TimeStampedDeletionRemovesLikeAnImmediateOne)
{
    const auto instance = discovered(L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform");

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
    EXPECT_TRUE(m_monitor->getEntities().at(instance)->removed);
}

// Over a long exercise objects come and go; the class-name table must shrink with the stores.
TEST_F(RemovalTest, SweepTakesTheClassNamesOfTheRecordsItErases)
{
    FrozenClock clock(kT0);
    const auto gone = discovered(L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform", L"Gone");
    const auto kept = discovered(L"HLAobjectRoot.BaseEntity.AggregateEntity", L"Kept");
    const auto live = discovered(L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform", L"Live");
    m_publisher->deleteInstance(gone);
    m_publisher->deleteInstance(kept);
    m_monitor->tickOnce();

    clock.advance(std::chrono::seconds(301));
    m_monitor->tickOnce();

    EXPECT_EQ(m_monitor->getEntities().count(gone), 0u);
    EXPECT_EQ(m_monitor->m_instanceClassNames.count(gone), 0u);
    // Aggregates are never swept: the record and its class name stay.
    EXPECT_EQ(m_monitor->getAggregates().count(kept), 1u);
    EXPECT_EQ(m_monitor->m_instanceClassNames.at(kept), "HLAobjectRoot.BaseEntity.AggregateEntity");
    EXPECT_EQ(m_monitor->m_instanceClassNames.at(live), "HLAobjectRoot.BaseEntity.PhysicalEntity.Platform");
}

} // namespace
