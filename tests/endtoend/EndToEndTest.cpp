// End to end through the standard API alone: the monitor joins, a publisher sends one instance of every object
// kind, every interaction class and a removal, and the monitor files each where it belongs with the values
// sent. Runs in one process on any RTI, and across processes on an RTI with a server program (rtinode).
#include "EndToEndSupport.h"
#include "RtiNodeProcess.h"
#include "Scenario.h"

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

#include <QProcess>

namespace {

template <auto Store>
bool in(const HlaFederate& federate, const std::string& name)
{
    return recordNamed((federate.*Store)(), name) != nullptr;
}

// Which store each object case of the scenario lands in.
bool filed(const HlaFederate& m, const std::string& kind, const std::string& name)
{
    using F = HlaFederate;
    static const std::map<std::string, bool (*)(const HlaFederate&, const std::string&)> stores = {
        {"Platform", in<&F::getEntities>},
        {"Lifeform", in<&F::getEntities>},
        {"NetnAircraft", in<&F::getEntities>},
        {"WfdExtendedAttributes", in<&F::getWfdExtendedAttributes>},
        {"MimicObject", in<&F::getMimicObjects>},
        {"RadioTransmitter", in<&F::getRadioTransmitters>},
        {"RadioReceiver", in<&F::getRadioReceivers>},
        {"EnvironmentProcess", in<&F::getEnvironmentProcesses>},
        {"Aggregate", in<&F::getAggregates>},
        {"LandSurface", in<&F::getLandSurfaces>},
        {"WaterSurface", in<&F::getWaterSurfaces>},
        {"TroposphereLayer", in<&F::getTroposphereLayers>},
        {"SubsurfaceLayer", in<&F::getSubsurfaceLayers>},
        {"SensorFieldOfView", in<&F::getSensorFieldsOfView>},
        {"SearchLight", in<&F::getSearchLights>},
        {"LaserLight", in<&F::getLaserLights>},
    };
    return stores.at(kind)(m, name);
}

std::string utf8(const std::wstring& text)
{
    return toUtf8(text);
}

class EndToEndTest : public WorkingDirectoryTest, public ::testing::WithParamInterface<const char*>
{
protected:
    bool acrossProcesses() const { return std::string(GetParam()) == "AcrossProcesses"; }

    bool everythingArrived()
    {
        for (const auto& c : scenario::objects())
            if (!filed(m_monitor, c.name, utf8(c.instanceName)))
                return false;
        const auto gone = recordNamed(m_monitor.getEntities(), utf8(scenario::removed().instanceName));
        if (!gone || !gone->removed)
            return false;
        const auto platform = recordNamed(m_monitor.getEntities(), "E2E-Platform");
        const auto transmitter = recordNamed(m_monitor.getRadioTransmitters(), "E2E-Transmitter");
        return platform && !platform->marking.empty() && transmitter && transmitter->frequency != 0 &&
               m_monitor.received.size() >= scenario::interactions().size();
    }

    void expectEverythingFiledWithItsValues()
    {
        for (const auto& c : scenario::objects())
            EXPECT_TRUE(filed(m_monitor, c.name, utf8(c.instanceName))) << c.name;

        for (const auto& [name, text] : std::vector<std::pair<std::string, std::string>>{
                 {"E2E-Platform", "PLAT1"}, {"E2E-Human", "HUM1"}, {"E2E-Aircraft", "AIR1"}}) {
            const auto entity = recordNamed(m_monitor.getEntities(), name);
            ASSERT_TRUE(entity) << name;
            EXPECT_EQ(entity->marking, text) << name;
        }
        EXPECT_NE(recordNamed(m_monitor.getEntities(), "E2E-Aircraft")->className.find("NETN_Aircraft"),
                  std::string::npos);
        EXPECT_EQ(recordNamed(m_monitor.getRadioTransmitters(), "E2E-Transmitter")->frequency, 243000000u);
        const auto gone = recordNamed(m_monitor.getEntities(), utf8(scenario::removed().instanceName));
        ASSERT_TRUE(gone);
        EXPECT_TRUE(gone->removed);

        std::vector<rti1516e::InteractionClassHandle> expected;
        for (const auto& interaction : scenario::interactions())
            expected.push_back(m_monitor.rti().getInteractionClassHandle(interaction.first));
        std::sort(expected.begin(), expected.end());
        auto received = m_monitor.received;
        std::sort(received.begin(), received.end());
        EXPECT_EQ(received, expected);
        EXPECT_EQ(m_monitor.linesStartingWith("Unknown object class name"), std::vector<std::string>{});
    }

    MonitorFederate m_monitor;
};

TEST_P(EndToEndTest, EveryKindEveryInteractionAndARemovalArriveWithTheValuesSent)
{
    copyOurModules();
    std::unique_ptr<RtiNodeProcess> node;
    std::wstring designator = inProcessDesignator();
    if (acrossProcesses()) {
        if (std::string(ZEX_RTI_NODE).empty())
            GTEST_SKIP() << "skipped: this RTI has no server program to run federates in separate processes";
        node = std::make_unique<RtiNodeProcess>(ZEX_RTI_NODE);
        ASSERT_TRUE(node->listening()) << "rtinode did not start listening";
        designator = node->designator();
    }
    m_monitor.m_fomVersion = "2026";
    m_monitor.m_federationName = L"EndToEnd";
    m_monitor.m_federateName = L"Vigil";
    m_monitor.m_localSettingsDesignator = designator;
    ASSERT_TRUE(m_monitor.connectAndJoin());

    if (acrossProcesses()) {
        QProcess publisher;
        publisher.start(ZEX_PUBLISHER_PROGRAM, {QString::fromStdWString(designator), "EndToEnd"});
        ASSERT_TRUE(publisher.waitForStarted());
        const bool arrived = pumpUntil(m_monitor, [this] { return everythingArrived(); });
        publisher.closeWriteChannel();  // the publisher resigns when its input closes
        publisher.waitForFinished(5000);
        EXPECT_TRUE(arrived) << "publisher exit " << publisher.exitCode() << ": "
                             << publisher.readAllStandardError().toStdString();
        expectEverythingFiledWithItsValues();

        // The server goes. OpenRTI tells its federates nothing of it (no connectionLost): the monitor's ticks go
        // on without callbacks, and it still leaves cleanly.
        node.reset();
        for (int tick = 0; tick < 10; ++tick)
            m_monitor.pump();
    } else {
        PublishingFederate publisher(L"EndToEnd", {}, L"Publisher", designator);
        try {
            scenario::publish(publisher);
        } catch (const rti1516e::Exception& e) {
            FAIL() << "publishing: " << toUtf8(e.what());
        }
        EXPECT_TRUE(pumpUntil(m_monitor, [this] { return everythingArrived(); }, [&] { publisher.evoke(); }));
        expectEverythingFiledWithItsValues();
    }
    m_monitor.cleanup();
    EXPECT_FALSE(m_monitor.connected());
}

INSTANTIATE_TEST_SUITE_P(Ways, EndToEndTest, ::testing::Values("InProcess", "AcrossProcesses"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
