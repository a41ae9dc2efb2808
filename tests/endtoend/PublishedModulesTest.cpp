// The monitor beside simulators that run the published RPR FOM 2.0 and NETN modules: a federation the monitor
// creates takes them in, the monitor joins a federation made from them, and with the published files beside the
// program it creates the federation from those. Needs the published modules from the reference folder beside
// the project; skipped without it.
#include "EndToEndSupport.h"
#include "FomCatalogNames.h"
#include "PublishingFederate.h"
#include "WireWriter.h"

#include "records/EntityData.h"
#include "records/RadioTransmitterData.h"

namespace {

const std::vector<std::wstring> kPublished = {L"RPR_FOM_v2.0_1516-2010.xml", L"NETN-BASE.xml",
                                               L"NETN-Physical.xml", L"NETN-MRM.xml", L"NETN-METOC.xml"};
const std::wstring kAircraft = L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform.Aircraft.NETN_Aircraft";

std::vector<std::wstring> publishedPaths()
{
    std::vector<std::wstring> paths;
    for (const auto& module : kPublished)
        paths.push_back(QString(ZEX_REFERENCE_DIR "/fom/").toStdWString() + module);
    return paths;
}

class PublishedModulesTest : public WorkingDirectoryTest
{
protected:
    void SetUp() override
    {
        WorkingDirectoryTest::SetUp();
        if (!havePublishedModules())
            GTEST_SKIP() << "skipped: no published FOM modules at " << publishedModules().toStdString();
    }

    // The monitor joined to the federation with whatever modules lie in the working directory.
    void joinMonitor(const std::wstring& federation)
    {
        m_monitor.m_fomVersion = "2025";
        m_monitor.m_federationName = federation;
        m_monitor.m_federateName = L"Vigil";
        m_monitor.m_localSettingsDesignator = inProcessDesignator();
        ASSERT_TRUE(m_monitor.connectAndJoin());
    }

    // A simulator registers an aircraft and a ship of the NETN classes with their markings; the monitor shows both.
    void expectSimulatorEntitiesShown(PublishingFederate& simulator)
    {
        const std::wstring vessel =
            L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform.SurfaceVessel.NETN_SurfaceVessel";
        simulator.update(simulator.registerInstance(kAircraft, L"Eagle", {L"Marking"}),
                         {{L"Marking", WireWriter().marking("EAGLE1").data()}});
        simulator.update(simulator.registerInstance(vessel, L"Frigate", {L"Marking"}),
                         {{L"Marking", WireWriter().marking("FFG7").data()}});
        const auto marked = [this](const char* name, const char* marking) {
            const auto entity = recordNamed(m_monitor.getEntities(), name);
            return entity && entity->marking == marking;
        };
        EXPECT_TRUE(pumpUntil(
            m_monitor, [&] { return marked("Eagle", "EAGLE1") && marked("Frigate", "FFG7"); },
            [&] { simulator.evoke(); }));
        const auto eagle = recordNamed(m_monitor.getEntities(), "Eagle");
        ASSERT_TRUE(eagle);
        EXPECT_NE(eagle->className.find("NETN_Aircraft"), std::string::npos) << eagle->className;
        EXPECT_EQ(m_monitor.linesStartingWith("Unknown object class name"), std::vector<std::string>{});
        m_monitor.cleanup();
    }

    MonitorFederate m_monitor;
};

// For every FOM version: the federation made from the monitor's list accepts a simulator that joins with the
// five published modules.
TEST_F(PublishedModulesTest, FederationFromEachVersionListAcceptsAJoinerWithThePublishedModules)
{
    for (const auto& version : FomCatalogNames::kFomVersions) {
        SCOPED_TRACE(version.text);
        const std::wstring federation = L"Versions " + QString(version.id).toStdWString();
        std::vector<std::wstring> ours;
        for (const auto& module : version.modules)
            ours.push_back(QString(ZEX_SOURCE_DIR "/fom/").toStdWString() + module);
        try {
            PublishingFederate creator(federation, ours, L"Creator", inProcessDesignator());
            auto joiner = rti1516e::RTIambassadorFactory().createRTIambassador();
            rti1516e::NullFederateAmbassador callbacks;
            joiner->connect(callbacks, rti1516e::HLA_EVOKED, inProcessDesignator());
            EXPECT_NO_THROW(joiner->joinFederationExecution(L"Simulator", L"Simulator", federation, publishedPaths()));
            joiner->resignFederationExecution(rti1516e::NO_ACTION);
            joiner->disconnect();
        } catch (const rti1516e::Exception& e) {
            ADD_FAILURE() << toUtf8(e.what());
        }
    }
}

TEST_F(PublishedModulesTest, MonitorJoinsAFederationMadeFromThePublishedModules)
{
    copyOurModules();
    PublishingFederate simulator(L"Published", publishedPaths(), L"Simulator", inProcessDesignator());
    joinMonitor(L"Published");
    expectSimulatorEntitiesShown(simulator);
}

TEST_F(PublishedModulesTest, PublishedFilesBesideTheProgramMakeTheFederation)
{
    copyOurModules();
    copyFiles(publishedModules(), ".");  // in place of ours, under the same names
    joinMonitor(L"Beside");
    EXPECT_EQ(m_monitor.linesStartingWith("Federation execution created successfully").size(), 1u)
        << "the monitor made the federation";
    PublishingFederate simulator(L"Beside", {}, L"Simulator", inProcessDesignator());
    expectSimulatorEntitiesShown(simulator);
}

}  // namespace
