// End to end through the standard API alone: the monitor joins, a publisher sends one instance of every object
// kind, instances at the leaf classes simulators use, every interaction class and a removal, and the monitor
// files each where it belongs with the values sent, under the instance's own class. Runs in one process on any
// RTI, and across processes on an RTI with a server program (rtinode). With the published FOM modules at hand
// they lie beside the monitor, as on a real exercise, and the publisher uses classes only they define.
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

#include "interactions/InteractionData.h"

#include <QProcess>

#include <set>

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
        {"Lifeform", in<&F::getEntities>},
        {"Aircraft", in<&F::getEntities>},
        {"GroundVehicle", in<&F::getEntities>},
        {"SurfaceVessel", in<&F::getEntities>},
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

// Entity cases with the marking each sends and the class the table shows for it (the last part of the record's
// class name): a leaf class shows itself, not the class the monitor subscribed it for.
struct MarkedEntity
{
    const char* instance;
    const char* marking;
    const char* shownClass;
};
const MarkedEntity kMarkedEntities[] = {
    {"E2E-Eagle", "EAGLE1", "Aircraft"},          {"E2E-Tank", "TANK1", "GroundVehicle"},
    {"E2E-Frigate", "FFG1", "SurfaceVessel"},     {"E2E-Human", "HUM1", "Human"},
    {"E2E-Aircraft", "AIR1", "NETN_Aircraft"},
};

std::string lastPart(const std::string& className)
{
    return className.substr(className.rfind('.') + 1);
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
        for (const MarkedEntity& marked : kMarkedEntities) {
            const auto entity = recordNamed(m_monitor.getEntities(), marked.instance);
            if (!entity || entity->marking.empty())
                return false;
        }
        const auto transmitter = recordNamed(m_monitor.getRadioTransmitters(), "E2E-Transmitter");
        return transmitter && transmitter->frequency != 0 &&
               m_monitor.received.size() >= scenario::interactions(m_published).size();
    }

    void expectEverythingFiledWithItsValues()
    {
        for (const auto& c : scenario::objects())
            EXPECT_TRUE(filed(m_monitor, c.name, utf8(c.instanceName))) << c.name;

        for (const MarkedEntity& marked : kMarkedEntities) {
            const auto entity = recordNamed(m_monitor.getEntities(), marked.instance);
            ASSERT_TRUE(entity) << marked.instance;
            EXPECT_EQ(entity->marking, marked.marking) << marked.instance;
            EXPECT_EQ(lastPart(entity->className), marked.shownClass) << marked.instance;
        }
        EXPECT_EQ(recordNamed(m_monitor.getRadioTransmitters(), "E2E-Transmitter")->frequency, 243000000u);
        const auto gone = recordNamed(m_monitor.getEntities(), utf8(scenario::removed().instanceName));
        ASSERT_TRUE(gone);
        EXPECT_TRUE(gone->removed);

        std::vector<rti1516e::InteractionClassHandle> expected;
        for (const auto& interaction : scenario::interactions(m_published))
            expected.push_back(m_monitor.rti().getInteractionClassHandle(interaction.first));
        std::sort(expected.begin(), expected.end());
        auto received = m_monitor.received;
        std::sort(received.begin(), received.end());
        EXPECT_EQ(received, expected);
        // DataR is decoded as the Data it extends.
        EXPECT_EQ(m_dataRequestIdentifiers, std::multiset<std::uint32_t>{m_published ? 8u : 7u});
        EXPECT_EQ(m_monitor.linesStartingWith("Unknown object class name"), std::vector<std::string>{});
    }

    // Our modules, and the published ones in place of ours when the reference folder holds them.
    void placeModules()
    {
        copyOurModules();
        m_published = havePublishedModules();
        if (m_published)
            copyFiles(publishedModules(), ".");
    }

    // The published modules in the order a federation is made from them (the RPR FOM first).
    std::vector<std::wstring> publisherModules() const
    {
        std::vector<std::wstring> modules;
        if (m_published)
            for (const char* file : {"RPR_FOM_v2.0_1516-2010.xml", "NETN-BASE.xml", "NETN-Physical.xml",
                                     "NETN-MRM.xml", "NETN-METOC.xml"})
                modules.push_back((publishedModules() + "/" + file).toStdWString());
        return modules;
    }

    MonitorFederate m_monitor;
    bool m_published = false;
    std::multiset<std::uint32_t> m_dataRequestIdentifiers;
};

TEST_P(EndToEndTest, EveryKindEveryInteractionAndARemovalArriveWithTheValuesSent)
{
    placeModules();
    QObject::connect(&m_monitor, &HlaFederate::dataInteractionReceived, &m_monitor,
                     [this](std::shared_ptr<DataInteractionData> data) {
                         m_dataRequestIdentifiers.insert(data->requestIdentifier);
                     });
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
        QStringList arguments{QString::fromStdWString(designator), "EndToEnd"};
        for (const std::wstring& module : publisherModules())
            arguments << QString::fromStdWString(module);
        publisher.start(ZEX_PUBLISHER_PROGRAM, arguments);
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
        PublishingFederate publisher(L"EndToEnd", publisherModules(), L"Publisher", designator);
        try {
            scenario::publish(publisher, m_published);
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
