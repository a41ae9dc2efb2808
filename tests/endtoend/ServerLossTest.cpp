// The RTI server program (rtinode) goes away under a joined monitor, and comes back: across processes on an RTI
// that has such a program. Its federates hear nothing from the RTI of it, so the monitor must notice by itself;
// a later connect must reach the server running then, and a connect with no server says so.
#include "EndToEndSupport.h"
#include "RtiNodeProcess.h"

#include "records/EntityData.h"

#include <QEventLoop>
#include <QProcess>
#include <QTimer>

#include <iostream>

namespace {

class ServerLossTest : public WorkingDirectoryTest
{
protected:
    void SetUp() override
    {
        WorkingDirectoryTest::SetUp();
        if (std::string(ZEX_RTI_NODE).empty())
            GTEST_SKIP() << "skipped: this RTI has no server program to run federates in separate processes";
        copyOurModules();
        m_monitor.m_fomVersion = "2026";
        m_monitor.m_federationName = L"ServerLoss";
        m_monitor.m_federateName = L"Vigil";
    }

    // Runs the event loop, and with it the monitor's own timers (pump and server check), until done() holds or
    // 20 s have passed (a guard against a hang, not a measure).
    static bool runUntil(const std::function<bool()>& done)
    {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp)
                return false;
            QEventLoop loop;
            QTimer::singleShot(20, &loop, &QEventLoop::quit);
            loop.exec();
        }
        return true;
    }

    void startPublisher(QProcess& publisher, const std::wstring& designator)
    {
        publisher.start(ZEX_PUBLISHER_PROGRAM, {QString::fromStdWString(designator), "ServerLoss"});
        ASSERT_TRUE(publisher.waitForStarted());
    }
    static void stopPublisher(QProcess& publisher)
    {
        publisher.closeWriteChannel(); // the publisher resigns when its input closes
        publisher.waitForFinished(5000);
    }

    bool liveTank() const
    {
        for (const auto& entry : m_monitor.getEntities())
            if (entry.second->instanceName == "E2E-Tank" && !entry.second->removed)
                return true;
        return false;
    }

    MonitorFederate m_monitor;
};

TEST_F(ServerLossTest, AKilledServerIsReportedLostAndAReconnectReachesTheRestartedOne)
{
    auto node = std::make_unique<RtiNodeProcess>(ZEX_RTI_NODE);
    ASSERT_TRUE(node->listening()) << "rtinode did not start listening";
    const int port = node->port();
    m_monitor.m_localSettingsDesignator = node->designator();
    ASSERT_TRUE(m_monitor.connectAndJoin());
    m_monitor.startMessageProcessing();

    QProcess publisher;
    startPublisher(publisher, node->designator());
    EXPECT_TRUE(runUntil([this] {
        return liveTank() && !m_monitor.linesStartingWith("RTI server answers a second connection").empty();
    })) << "the publisher's objects and a first server check";
    stopPublisher(publisher);
    ASSERT_TRUE(liveTank());

    const auto killed = std::chrono::steady_clock::now();
    node.reset(); // stops the test's own rtinode by its process id
    EXPECT_TRUE(runUntil([this] { return !m_monitor.connected(); })) << "the lost server was not noticed";
    const auto noticed = std::chrono::duration<double>(std::chrono::steady_clock::now() - killed).count();
    std::cout << "lost server noticed after " << noticed << " s\n";
    RecordProperty("lost_server_noticed_ms", static_cast<int>(noticed * 1000));

    const auto lost = m_monitor.linesStartingWith("ERROR: Connection to RTI lost: ");
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_NE(lost[0].find("the RTI server no longer answers"), std::string::npos) << lost[0];
    for (const auto& entry : m_monitor.getEntities())
        EXPECT_TRUE(entry.second->removed) << entry.second->instanceName;
    EXPECT_LE(m_monitor.linesStartingWith("Entity removed: E2E-Tank").size(), 1u);
    EXPECT_LE(m_monitor.linesStartingWith("Marked ").size(), 1u);

    // The same address again: the connect must reach the new server, not what the RTI library kept of the old.
    node = std::make_unique<RtiNodeProcess>(ZEX_RTI_NODE, port);
    ASSERT_TRUE(node->listening()) << "rtinode did not start listening again";
    ASSERT_TRUE(m_monitor.connectAndJoin());
    m_monitor.startMessageProcessing();
    QProcess second;
    startPublisher(second, node->designator());
    EXPECT_TRUE(runUntil([this] { return liveTank(); })) << "a new publisher's objects after the reconnect";
    stopPublisher(second);
    m_monitor.cleanup();
}

TEST_F(ServerLossTest, AConnectWithNoServerSaysSoAndWhatToStart)
{
    std::wstring designator;
    {
        RtiNodeProcess node(ZEX_RTI_NODE); // an address where a server was a moment ago
        ASSERT_TRUE(node.listening());
        designator = node.designator();
    }
    m_monitor.m_localSettingsDesignator = designator;

    EXPECT_FALSE(m_monitor.initialize());

    const auto errors = m_monitor.linesStartingWith("ERROR: ");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("ERROR: No RTI server answered at \"" + toUtf8(designator) + "\" (", 0), 0u)
        << errors[0];
    EXPECT_NE(errors[0].find("Start the RTI server"), std::string::npos) << errors[0];
    EXPECT_FALSE(m_monitor.connected());
}

}  // namespace
