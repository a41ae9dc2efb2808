// A federate that joins after the monitor and brings a module the federation was not made from: a simulator
// created the federation from the published modules only, so the monitor found no ZEX class at its join. Its
// pump finds the Mimic class once the late federate brings it, and the Mimic object arrives with its values.
// Across the RTI's server program (rtinode) on an RTI that has one; needs the published FOM modules.
#include "EndToEndSupport.h"
#include "PublishingFederate.h"
#include "RtiNodeProcess.h"
#include "WireWriter.h"

#include "records/MimicObjectData.h"

namespace {

class LateJoinerTest : public WorkingDirectoryTest
{
protected:
    void SetUp() override
    {
        WorkingDirectoryTest::SetUp();
        if (std::string(ZEX_RTI_NODE).empty())
            GTEST_SKIP() << "skipped: this RTI has no server program to run federates in separate processes";
        if (!havePublishedModules())
            GTEST_SKIP() << "skipped: no published FOM modules at " << publishedModules().toStdString();
        copyOurModules();
    }
};

TEST_F(LateJoinerTest, AMimicObjectOfAFederateThatBringsItsModuleLaterArrivesWithItsValues)
{
    RtiNodeProcess node(ZEX_RTI_NODE);
    ASSERT_TRUE(node.listening()) << "rtinode did not start listening";
    std::vector<std::wstring> published;
    for (const char* file :
         {"RPR_FOM_v2.0_1516-2010.xml", "NETN-BASE.xml", "NETN-Physical.xml", "NETN-MRM.xml", "NETN-METOC.xml"})
        published.push_back((publishedModules() + "/" + file).toStdWString());
    PublishingFederate simulator(L"Exercise", published, L"Simulator", node.designator());

    MonitorFederate monitor;
    monitor.m_fomVersion = "2025";
    monitor.m_federationName = L"Exercise";
    monitor.m_federateName = L"Vigil";
    monitor.m_localSettingsDesignator = node.designator();
    ASSERT_TRUE(monitor.connectAndJoin());
    ASSERT_EQ(monitor.linesStartingWith("Successfully got MimicObject class handle"), std::vector<std::string>{})
        << "the federation already knew the Mimic class";

    PublishingFederate late(L"Exercise", {}, L"Late", node.designator(),
                            {QDir::current().absoluteFilePath("ZEX-Mimic-7_evolved.xml").toStdWString()});
    const auto mimic = late.registerInstance(L"HLAobjectRoot.MimicObject", L"LateMimic", {L"MimicType"});
    late.update(mimic, {{L"MimicType", WireWriter().lengthPrefixedString("Soldier").data()}});

    const auto arrived = [&monitor] {
        const auto record = recordNamed(monitor.getMimicObjects(), "LateMimic");
        return record && record->characterType == "Soldier";
    };
    EXPECT_TRUE(pumpUntil(monitor, arrived, [&late] { late.evoke(); }));
    EXPECT_EQ(monitor.linesStartingWith("Subscribed to MimicObject"),
              std::vector<std::string>{"Subscribed to MimicObject: defined after joining"});
    monitor.cleanup();
}

}  // namespace
