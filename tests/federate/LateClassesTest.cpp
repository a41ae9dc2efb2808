// Classes that a federate joining after the monitor brings in its module: a simulator made the federation from
// the RPR and NETN modules only, so the monitor's set-up found none of the ZEX classes. Within a few seconds of
// the late join the pump subscribes them as the set-up would have, and their instances arrive with their values.
#include "DeclarationTestSupport.h"

#include "PublishingFederate.h"
#include "WireWriter.h"
#include "records/Clock.h"
#include "records/EntityData.h"
#include "records/MimicObjectData.h"

#include <functional>
#include <memory>

namespace {

const std::vector<QString> kSimulatorModules = {"RPR_FOM_v2.0_1516-2010.xml", "NETN-BASE.xml", "NETN-Physical.xml",
                                                "NETN-MRM.xml", "NETN-METOC.xml"};

// The published modules' paths in the working folder, for a simulator that makes the federation from them.
std::vector<std::wstring> simulatorModules()
{
    std::vector<std::wstring> paths;
    for (const QString& module : kSimulatorModules)
        paths.push_back(QDir::current().absoluteFilePath(module).toStdWString());
    return paths;
}

struct LateClassCase
{
    const char* name;
    std::string version;     // the monitor's FOM version
    QString module;          // what the late federate brings
    std::wstring className;  // what it registers
    std::wstring attribute;
    rti1516e::VariableLengthData value;
    std::vector<std::string> lines; // the monitor's reports of the classes the module adds
    std::function<bool(const DeclarationFederate&)> arrived; // the instance, with the value sent
};

void PrintTo(const LateClassCase& c, std::ostream* out)
{
    *out << c.name;
}

std::string nameOf(const ::testing::TestParamInfo<LateClassCase>& info)
{
    return info.param.name;
}

const LateClassCase kCases[] = {
    {"MimicObject", "2025", "ZEX-Mimic-7_evolved.xml", L"HLAobjectRoot.MimicObject", L"MimicType",
     WireWriter().lengthPrefixedString("Soldier").data(), {"debug: Subscribed to MimicObject: defined after joining"},
     [](const DeclarationFederate& f) {
         for (const auto& entry : f.getMimicObjects())
             if (entry.second->instanceName == "Late" && entry.second->characterType == "Soldier")
                 return true;
         return false;
     }},
    {"ZexSurfaceVessel", "2026", "ZEX-Physical-3_evolved.xml",
     L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform.SurfaceVessel.NETN_SurfaceVessel.ZEX_SurfaceVessel",
     L"Marking", WireWriter().marking("SHIP1").data(),
     {"debug: Subscribed to ZEX_SurfaceVessel: defined after joining",
      "debug: Subscribed to LaserLight: defined after joining",
      "debug: Subscribed to SearchLight: defined after joining",
      "debug: Subscribed to SensorFieldOfView: defined after joining",
      "debug: Subscribed to ZEX_Sound: defined after joining"},
     // The embedded RTI hands the instance to the parent's subscribers as well: the class's own subscription
     // is what shows the class was found.
     [](const DeclarationFederate& f) {
         for (const auto& entry : f.getEntities())
             if (entry.second->instanceName == "Late" && entry.second->marking == "SHIP1")
                 return true;
         return false;
     }},
};

std::vector<std::string> containing(const FederateLog& log, const std::string& text)
{
    std::vector<std::string> found;
    for (const auto& line : log.lines())
        if (line.find(text) != std::string::npos)
            found.push_back(line);
    return found;
}

// A simulator makes the federation "Exercise" from the published modules, and the monitor joins it with the modules
// of a version: the ZEX classes are missing at the join.
class SimulatorFederationTest : public DeclarationTest
{
protected:
    // Joins the federate to the federation of the simulator it returns, which the caller keeps.
    std::unique_ptr<PublishingFederate> joinSimulatorsFederation(DeclarationFederate& federate,
                                                                 const std::string& version)
    {
        copyAllFoms();
        copyEnumerations();
        auto simulator = std::make_unique<PublishingFederate>(L"Exercise", simulatorModules(), L"Simulator");
        federate.m_federationName = L"Exercise";
        federate.m_federateName = L"Vigil";
        federate.m_fomVersion = version;
        connectAndJoin(federate);
        return simulator;
    }
};

class LateClassTest : public SimulatorFederationTest, public ::testing::WithParamInterface<LateClassCase>
{
protected:
    // The class is subscribed by the monitor, with the attribute the late federate sends, and its instance is
    // there with the value.
    static bool monitored(const DeclarationFederate& federate, const LateClassCase& c)
    {
        return EmbeddedRtiTesting::subscribedAttributes(L"Exercise", L"Vigil", c.className).count(c.attribute) != 0 &&
               c.arrived(federate);
    }

    // Pump passes until the monitor has nothing left queued, the late federate answering its requests between.
    static void drain(DeclarationFederate& federate, PublishingFederate& late)
    {
        for (int pass = 0; pass < 20; ++pass) {
            federate.tickOnce();
            late.evoke();
        }
    }
};

TEST_P(LateClassTest, AClassBroughtByALaterJoinerIsSubscribedAndItsInstanceArrives)
{
    const LateClassCase& c = GetParam();
    FrozenClock clock(1000 * kTicksPerSecond);
    DeclarationFederate federate;
    const auto simulator = joinSimulatorsFederation(federate, c.version);
    FederateLog log(federate);
    ASSERT_FALSE(monitored(federate, c));

    // Names that stay missing are asked for again without a word.
    for (int period = 0; period < 3; ++period) {
        clock.advance(std::chrono::seconds(6));
        federate.tickOnce();
    }
    EXPECT_EQ(log.lines(), std::vector<std::string>{});

    PublishingFederate late(L"Exercise", {}, L"Late", L"",
                            {QDir::current().absoluteFilePath(c.module).toStdWString()});
    late.update(late.registerInstance(c.className, L"Late", {c.attribute}), {{c.attribute, c.value}});
    drain(federate, late);
    EXPECT_FALSE(monitored(federate, c)) << "looked again before the period was over";

    clock.advance(std::chrono::seconds(6));
    drain(federate, late);
    EXPECT_TRUE(monitored(federate, c));
    EXPECT_EQ(containing(log, "defined after joining"), c.lines);
    EXPECT_EQ(containing(log, "Failed"), std::vector<std::string>{});

    // Once found, a class is reported no more.
    for (int period = 0; period < 3; ++period) {
        clock.advance(std::chrono::seconds(6));
        drain(federate, late);
    }
    EXPECT_EQ(containing(log, "defined after joining"), c.lines);
}

INSTANTIATE_TEST_SUITE_P(Cases, LateClassTest, ::testing::ValuesIn(kCases), nameOf);

// A subclass of a monitored class that the modules beside the monitor name (Drone, under Platform) and that the
// federation gains only with a later joiner's module.
TEST_F(DeclarationTest, ASubclassBroughtByALaterJoinerIsSubscribedAsItsParent)
{
    const QString entities =
        "<objectClass><name>BaseEntity</name>"
        "<attribute><name>EntityIdentifier</name></attribute><attribute><name>EntityType</name></attribute>"
        "<objectClass><name>PhysicalEntity</name>"
        "<attribute><name>Spatial</name></attribute><attribute><name>ForceIdentifier</name></attribute>"
        "<attribute><name>Marking</name></attribute><attribute><name>DamageState</name></attribute>"
        "<attribute><name>ArticulatedParametersArray</name></attribute>"
        "<objectClass><name>Platform</name>%1</objectClass></objectClass></objectClass>";
    writeFom("Base.xml", entities.arg("").toUtf8().constData());
    writeFom("Monitor.xml", entities.arg("<objectClass><name>Drone</name></objectClass>").toUtf8().constData());
    writeFom("Drone.xml", "<objectClass><name>BaseEntity</name><objectClass><name>PhysicalEntity</name>"
                          "<objectClass><name>Platform</name><objectClass><name>Drone</name>"
                          "</objectClass></objectClass></objectClass></objectClass>");
    PublishingFederate simulator(L"Exercise", {QDir::current().absoluteFilePath("Base.xml").toStdWString()},
                                 L"Simulator");
    FrozenClock clock(1000 * kTicksPerSecond);
    DeclarationFederate federate;
    federate.m_federationName = L"Exercise";
    federate.m_federateName = L"Vigil";
    ASSERT_TRUE(joinWithFom(federate, "Monitor.xml"));
    FederateLog log(federate);
    federate.tickOnce();

    PublishingFederate late(L"Exercise", {}, L"Late", L"",
                            {QDir::current().absoluteFilePath("Drone.xml").toStdWString()});
    const std::wstring drone = L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform.Drone";
    late.update(late.registerInstance(drone, L"Drone1", {L"Marking"}),
                {{L"Marking", WireWriter().marking("UAV1").data()}});
    clock.advance(std::chrono::seconds(6));
    for (int pass = 0; pass < 20; ++pass) {
        federate.tickOnce();
        late.evoke();
    }

    EXPECT_EQ(EmbeddedRtiTesting::subscribedAttributes(L"Exercise", L"Vigil", drone),
              EmbeddedRtiTesting::subscribedAttributes(L"Exercise", L"Vigil", L"BaseEntity.PhysicalEntity.Platform"));
    EXPECT_EQ(EmbeddedRtiTesting::subscribedAttributes(L"Exercise", L"Vigil", drone).count(L"Marking"), 1u);
    bool arrived = false;
    for (const auto& entry : federate.getEntities())
        arrived = arrived || (entry.second->instanceName == "Drone1" && entry.second->marking == "UAV1");
    EXPECT_TRUE(arrived);
    EXPECT_EQ(containing(log, "defined after joining"),
              std::vector<std::string>{"debug: Subscribed to Drone: defined after joining"});
}

// The connection is lost in the pass where the look-up of missing classes is due: the loss is told once, and the
// look-up does not ask a connection that is gone.
TEST_F(SimulatorFederationTest, ALossInTheLookUpPassIsReportedOnce)
{
    FrozenClock clock(1000 * kTicksPerSecond);
    DeclarationFederate federate;
    const auto simulator = joinSimulatorsFederation(federate, "2025");
    federate.tickOnce();
    FederateLog log(federate);

    clock.advance(std::chrono::seconds(6));
    ASSERT_TRUE(EmbeddedRtiTesting::loseConnection(L"Vigil", L"executive gone"));
    federate.tickOnce();
    federate.tickOnce();

    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"error: Connection to RTI lost: executive gone", "status: false"}));
}

} // namespace
