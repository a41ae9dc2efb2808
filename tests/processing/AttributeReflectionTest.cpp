// The reflection dispatch: the store that holds an instance picks its block, and an instance that no store
// holds becomes an entity.
#include "ProcessingTestSupport.h"

#include <functional>

namespace {

using namespace processingtest;

// Frozen start time for the clock; expected stamps are this value plus whole seconds times
// kTicksPerSecond, so three seconds later gives kT0 + 3 * kTicksPerSecond.
constexpr std::int64_t kT0 = 17000000000000000;

// One dispatch case: the FOM class the publisher registers the instance under and the single store
// that must hold the instance after discovery and a reflection.
struct KindCase
{
    // Returned by the instantiation's name lambda as the gtest case name, so it must be a valid
    // test-name identifier.
    const char* name;
    std::wstring objectClass;
    std::string store;
};

// Listed by ctest under the name the case goes by, not as the bytes of the struct.
void PrintTo(const KindCase& c, std::ostream* os)
{
    *os << c.name;
}

// Shared prefix of the three weather subclasses below, joined to the leaf class name.
const std::wstring kWeather = L"HLAobjectRoot.METOC_Root.EnvironmentCondition.Weather.";

// Joins both federates before every test and adds a way to call the monitor's reflection callback
// directly.
class DispatchTest : public ProcessingTest
{
protected:
    void SetUp() override
    {
        ProcessingTest::SetUp();
        join();
    }

    // Calls the callback the RTI would call, with no tag, receive order and reliable transport.
    // This lets a test reflect any value set, even an empty one, for an instance whose discovery
    // the monitor never received.
    void reflect(rti1516e::ObjectInstanceHandle instance, const rti1516e::AttributeHandleValueMap& values)
    {
        m_monitor->reflectAttributeValues(instance, values, {}, rti1516e::RECEIVE, rti1516e::RELIABLE,
                                          rti1516e::SupplementalReflectInfo());
    }
};

class KindDispatchTest : public DispatchTest, public ::testing::WithParamInterface<KindCase>
{
};

// The reflection carries no values, so the only trace it can leave is the time stamp. The check on
// stores shows that no kind other than Entity gains an entity on the way.
TEST_P(KindDispatchTest, ReflectionStampsTheKindsRecordAndCreatesNoEntity)
{
    FrozenClock clock(kT0);
    const auto instance = m_publisher->registerInstance(GetParam().objectClass, L"Obj");
    // Delivering the discovery creates the kind's record before the clock moves, so the stamp
    // checked below can only come from the reflection.
    deliver();
    clock.advance(std::chrono::seconds(3));

    reflect(instance, {});

    const HeldRecord held = heldRecord(*m_monitor, instance);
    // For every case except Entity, an extra "entities" entry here would mean the reflection also
    // created an entity.
    EXPECT_EQ(held.stores, std::vector<std::string>{GetParam().store});
    EXPECT_EQ(held.lastUpdateTime, kT0 + 3 * kTicksPerSecond);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, KindDispatchTest,
    ::testing::Values(
        KindCase{"WfdExtendedAttributes", L"HLAobjectRoot.WfdExtendedAttributes", "wfdExtendedAttributes"},
        KindCase{"SensorFieldOfView", L"HLAobjectRoot.EmbeddedSystem.AimableSystem.SensorFieldOfView",
                 "sensorFieldsOfView"},
        KindCase{"SearchLight", L"HLAobjectRoot.EmbeddedSystem.AimableSystem.SearchLight", "searchLights"},
        KindCase{"LaserLight", L"HLAobjectRoot.EmbeddedSystem.AimableSystem.LaserLight", "laserLights"},
        KindCase{"MimicObject", L"HLAobjectRoot.MimicObject", "mimicObjects"},
        KindCase{"RadioTransmitter", L"HLAobjectRoot.EmbeddedSystem.RadioTransmitter", "radioTransmitters"},
        KindCase{"RadioReceiver", L"HLAobjectRoot.EmbeddedSystem.RadioReceiver", "radioReceivers"},
        KindCase{"EnvironmentProcess", L"HLAobjectRoot.EnvironmentProcess", "environmentProcesses"},
        KindCase{"LandSurface", kWeather + L"LandSurface", "landSurfaces"},
        KindCase{"WaterSurface", kWeather + L"WaterSurface", "waterSurfaces"},
        KindCase{"TroposphereLayer", kWeather + L"TroposphereLayer", "troposphereLayers"},
        KindCase{"SubsurfaceLayer", L"HLAobjectRoot.METOC_Root.EnvironmentCondition.SubsurfaceLayer",
                 "subsurfaceLayers"},
        KindCase{"Aggregate", L"HLAobjectRoot.BaseEntity.AggregateEntity", "aggregates"},
        KindCase{"Entity", L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform", "entities"}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

// An instance held by several stores is reflected by the block of the first store in the fixed order. The stores
// gain the instance from the last to the first, so each step hands it to the next block; the class-name table
// holds no entry, so each block also shows the class it falls back to.
TEST_F(DispatchTest, FirstStoreInTheFixedOrderTakesTheReflection)
{
    // Registered but never delivered, so at first the monitor holds the instance in no store and
    // the first step goes down the entity path.
    const auto instance = m_publisher->registerInstance(L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform", L"Multi");
    MonitorFederate& f = *m_monitor;
    // Some getOrCreate calls take the class handle and others take none, so the class is resolved
    // by name only where it is needed.
    const auto classOf = [&](const std::wstring& name) { return f.classHandle(name); };
    // signal is the first emitted line up to its '('; className is what the second line holds
    // after its last ", ", without the closing ')'.
    struct Step
    {
        const char* store;
        std::function<void()> add; // puts the instance into the store
        std::string signal;
        std::string className;
    };
    // The stores are listed in reverse of the dispatch order, so each added store outranks every
    // earlier one and the expected signal and class change at every step. The subsurface,
    // troposphere, water, land and environment-process blocks also announce through entityUpdated,
    // so for them only the class text tells the blocks apart.
    const std::vector<Step> steps = {
        {"none: the entity path", [] {}, "entityUpdated", "BaseEntity"},
        {"aggregates",
         [&] { f.getOrCreateAggregate(instance, classOf(L"HLAobjectRoot.BaseEntity.AggregateEntity")); },
         "aggregateUpdated", "AggregateEntity"},
        {"subsurface layers",
         [&] {
             f.getOrCreateSubsurfaceLayer(instance,
                                          classOf(L"HLAobjectRoot.METOC_Root.EnvironmentCondition.SubsurfaceLayer"));
         },
         "entityUpdated", "SubsurfaceLayer"},
        {"troposphere layers",
         [&] { f.getOrCreateTroposphereLayer(instance, classOf(kWeather + L"TroposphereLayer")); }, "entityUpdated",
         "TroposphereLayer"},
        {"water surfaces", [&] { f.getOrCreateWaterSurface(instance, classOf(kWeather + L"WaterSurface")); },
         "entityUpdated", "WaterSurface"},
        {"land surfaces", [&] { f.getOrCreateLandSurface(instance); }, "entityUpdated", "LandSurface"},
        {"environment processes", [&] { f.getOrCreateEnvironmentProcess(instance); }, "entityUpdated",
         "EnvironmentProcess"},
        {"radio receivers", [&] { f.getOrCreateRadioReceiver(instance); }, "radioReceiverUpdated",
         "HLAobjectRoot.EmbeddedSystem.RadioReceiver"},
        {"radio transmitters", [&] { f.getOrCreateRadioTransmitter(instance); }, "radioTransmitterUpdated",
         "HLAobjectRoot.EmbeddedSystem.RadioTransmitter"},
        {"Mimic objects", [&] { f.getOrCreateMimicObject(instance); }, "mimicObjectUpdated",
         "HLAobjectRoot.MimicObject"},
        // The sensor and the lights read the table with its subscript: no fallback, an empty class.
        {"laser lights", [&] { f.getOrCreateLaserLight(instance); }, "laserLightUpdated", ""},
        {"search lights", [&] { f.getOrCreateSearchLight(instance); }, "searchLightUpdated", ""},
        {"sensor fields of view", [&] { f.getOrCreateSensorFieldOfView(instance); }, "sensorFieldOfViewUpdated", ""},
        {"WFD extended attributes", [&] { f.getOrCreateWfdExtendedAttributes(instance); },
         "wfdExtendedAttributesUpdated", "HLAobjectRoot.WfdExtendedAttributes"},
    };
    // The instance stays in every store added so far, so each round checks only that the newest
    // and highest-ranked store wins.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.store);
        step.add();
        // The table entry is removed on every round, so the class text checked below comes from
        // the block's fallback and not from a name stored for the instance.
        f.m_instanceClassNames.erase(instance);
        m_log->clear();

        f.handleReflectAttributeValues(instance, {});

        const auto emitted = m_log->emitted();
        // Each block emits two lines: its update signal, then a line whose last argument is the
        // class text.
        ASSERT_EQ(emitted.size(), 2u);
        // For example "entityUpdated(Multi)" is cut at '(' to give "entityUpdated".
        EXPECT_EQ(emitted[0].substr(0, emitted[0].find('(')), step.signal);
        // For example "entityUpdatedWithClass(Multi, BaseEntity)" leaves "BaseEntity)". For the
        // lights and the sensor, whose class text is empty, only ")" is left.
        EXPECT_EQ(emitted[1].substr(emitted[1].rfind(", ") + 2), step.className + ")");
    }
    // The entity made in the first step stays the only one, because every later reflection went to
    // another block.
    EXPECT_EQ(f.getEntities().size(), 1u);
}

// Unlike the empty reflections above, this update goes through the RTI, so the stamp, the byte
// count and both announcements come from one real reflection.
TEST_F(DispatchTest, EntityReflectionIsStampedWithItsBytesAndAnnouncedWithItsClass)
{
    const std::wstring platform = L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform";
    FrozenClock clock(kT0);
    const auto instance = m_publisher->registerInstance(platform, L"Tank");
    deliver();
    // Clearing after the discovery leaves only the two lines of the update in the log.
    m_log->clear();
    clock.advance(std::chrono::seconds(1));

    m_publisher->update(instance, {{L"Marking", WireWriter().marking("T1").data()},
                                   {L"EngineSmokeOn", WireWriter().octet(1).data()}});
    m_monitor->tickOnce();

    const auto entity = m_monitor->getEntities().at(instance);
    // The entry counts the bytes of the whole update: 12 for the encoded marking and 1 for the
    // octet flag.
    EXPECT_EQ(entity->updateHistory.back().bytes, 12u + 1u);
    EXPECT_EQ(entity->lastUpdateTime, kT0 + kTicksPerSecond);
    const std::string withClass = "entityUpdatedWithClass(Tank, " + toUtf8(platform) + ")";
    // Announced first by instance name, then with the full FOM class name converted to UTF-8.
    EXPECT_EQ(m_log->emitted(), (std::vector<std::string>{"entityUpdated(Tank)", withClass}));
}

// The RTI never reflects before it discovers, but a discovery the monitor failed to handle leaves exactly this.
TEST_F(DispatchTest, ReflectionWithoutDiscoveryCreatesAnEntityThatFilesTheValueUnderAnUnknownName)
{
    const std::wstring platform = L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform";
    // Never delivered, so the monitor has no discovery record and no class for this instance.
    const auto instance = m_publisher->registerInstance(platform, L"Ghost");
    const auto marking = m_monitor->attributeHandle(platform, L"Marking");

    reflect(instance, {{marking, WireWriter().marking("G").data()}});

    // ASSERT, because the lines below look the instance up in getEntities() with at().
    ASSERT_EQ(heldRecord(*m_monitor, instance).stores, std::vector<std::string>{"entities"});
    const auto entity = m_monitor->getEntities().at(instance);
    EXPECT_EQ(entity->instanceHandle, instance);
    EXPECT_EQ(entity->updateHistory.size(), 1u);
    // Without a class no name is known: the value is kept as an unknown attribute.
    ASSERT_FALSE(entity->getHistory().empty());
    // The name ends with the handle's own text, so each unnamed handle keeps its own entry.
    EXPECT_EQ(entity->getHistory().back().attributeName, "Entity_UnknownAttr_" + toUtf8(marking.toString()));
    // No discovery means no instance name, so both signals carry an empty name and the class text
    // falls back to BaseEntity.
    EXPECT_EQ(m_log->emitted(), (std::vector<std::string>{"entityUpdated()", "entityUpdatedWithClass(, BaseEntity)"}));
}

} // namespace
