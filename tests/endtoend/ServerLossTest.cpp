// The RTI server program (rtinode) goes away under a joined monitor, and comes back: across processes on an RTI
// that has such a program. Its federates may hear nothing from the RTI of it, so the monitor must notice by
// itself; a later connect must reach the server running then, and a connect with no server says so.
#include "EndToEndSupport.h"
#include "RtiNodeProcess.h"

#include "records/EntityData.h"

#include <QEventLoop>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <iostream>

namespace {

// Measures how long the event loop goes without turning: a 20 ms timer notes the gaps between its ticks.
class TurnMeter
{
public:
    TurnMeter()
    {
        m_last = std::chrono::steady_clock::now();
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const auto now = std::chrono::steady_clock::now();
            m_longest = std::max(m_longest, std::chrono::duration<double, std::milli>(now - m_last).count());
            m_last = now;
        });
        m_timer.start(20);
    }
    double longestGapMs() const
    {
        return std::max(m_longest,
                        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_last).count());
    }

private:
    QTimer m_timer;
    std::chrono::steady_clock::time_point m_last;
    double m_longest = 0;
};

// A loopback TCP port that takes connections (the system completes them from the listen queue) and never says a
// word: a hung server as a client meets it. Closing it resets what it took.
class SilentListener
{
public:
    SilentListener()
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (::bind(m_fd, reinterpret_cast<sockaddr*>(&address), size) == 0 && ::listen(m_fd, 16) == 0 &&
            ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &size) == 0)
            m_port = ntohs(address.sin_port);
    }
    ~SilentListener() { ::close(m_fd); }
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;
    int port() const { return m_port; }

private:
    int m_fd = -1;
    int m_port = 0;
};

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
    static bool runUntil(const std::function<bool()>& done, int guardSeconds = 20)
    {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(guardSeconds);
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

    // Like runUntil, and the longest time the event loop went without turning (a 20 ms timer's gaps), in ms.
    static bool runUntilMeasuring(const std::function<bool()>& done, double& longestGapMs, int guardSeconds = 20)
    {
        TurnMeter meter;
        const bool reached = runUntil(done, guardSeconds);
        longestGapMs = std::max(longestGapMs, meter.longestGapMs());
        return reached;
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

    // Told once, by the monitor's own check or by the RTI (OpenRTI sometimes reports the reset connection first).
    const auto lost = m_monitor.linesStartingWith("ERROR: Connection to RTI lost: ");
    ASSERT_EQ(lost.size(), 1u);
    std::cout << lost[0] << "\n";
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

// A stopped server (a hung host) takes the watch's connections and answers none: the window keeps turning, says
// "not answering", keeps the objects, and says "answering again" once the server goes on.
TEST_F(ServerLossTest, AStoppedServerIsNotAnsweringWhileTheEventLoopTurnsAndAnsweringAgainWhenItGoesOn)
{
    RtiNodeProcess node(ZEX_RTI_NODE);
    ASSERT_TRUE(node.listening()) << "rtinode did not start listening";
    m_monitor.m_localSettingsDesignator = node.designator();
    ASSERT_TRUE(m_monitor.connectAndJoin());
    m_monitor.startMessageProcessing();
    QProcess publisher;
    startPublisher(publisher, node.designator());
    EXPECT_TRUE(runUntil([this] {
        return liveTank() && !m_monitor.linesStartingWith("RTI server answers a second connection").empty();
    })) << "the publisher's objects and a first server check";
    ASSERT_TRUE(liveTank());

    // The publisher stays: its leaving would remove its objects.
    double longestGapMs = 0;
    const auto paused = std::chrono::steady_clock::now();
    node.pause();
    const bool silenceSeen = runUntilMeasuring(
        [this] { return !m_monitor.linesStartingWith("RTI server not answering").empty(); }, longestGapMs);
    const double silenceSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - paused).count();
    node.resume();
    ASSERT_TRUE(silenceSeen) << "no \"not answering\"";
    std::cout << "stopped server reported not answering after " << silenceSeconds << " s\n";
    EXPECT_LT(silenceSeconds, 10.0);
    EXPECT_TRUE(runUntilMeasuring(
        [this] { return !m_monitor.linesStartingWith("RTI server answering again").empty(); }, longestGapMs))
        << "no \"answering again\" after the server went on";

    std::cout << "longest event loop gap " << longestGapMs << " ms\n";
    RecordProperty("longest_event_loop_gap_ms", static_cast<int>(longestGapMs));
    EXPECT_LT(longestGapMs, 500.0);
    EXPECT_TRUE(m_monitor.connected());
    EXPECT_TRUE(liveTank()) << "the objects were marked removed";
    EXPECT_TRUE(m_monitor.linesStartingWith("ERROR: ").empty()) << m_monitor.linesStartingWith("ERROR: ")[0];
    EXPECT_EQ(m_monitor.linesStartingWith("RTI server not answering").size(), 1u);
    stopPublisher(publisher);
    m_monitor.cleanup();
}

// A connect to a server that takes the connection and says nothing: told within the connect's limit, in words
// that do not claim no server is there, while the event loop keeps turning.
TEST_F(ServerLossTest, AConnectToAServerThatNeverAnswersSaysSoWithinItsLimit)
{
    SilentListener listener;
    ASSERT_NE(listener.port(), 0);
    const std::wstring designator = L"rti://127.0.0.1:" + std::to_wstring(listener.port());
    m_monitor.m_localSettingsDesignator = designator;

    TurnMeter meter;
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(m_monitor.initialize());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    std::cout << "silent server reported after " << seconds << " s\n";
    EXPECT_LT(seconds, 12.0);
    EXPECT_LT(meter.longestGapMs(), 500.0);
    const auto errors = m_monitor.linesStartingWith("ERROR: ");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("ERROR: The RTI server at \"" + toUtf8(designator) + "\" does not answer", 0), 0u)
        << errors[0];
    EXPECT_FALSE(m_monitor.connected());
}

// A connect left waiting on a server that never answers (a hung host, a path that drops packets) holds nothing
// of the monitor: a connect to another server right after it goes through at once. OpenRTI makes a process's
// connections one at a time, each waiting up to 70 s for its server, so a probe left inside the monitor's own
// process would hold this one.
TEST_F(ServerLossTest, AConnectLeftWaitingOnASilentServerHoldsNoLaterConnect)
{
    SilentListener listener;
    ASSERT_NE(listener.port(), 0);
    RtiNodeProcess node(ZEX_RTI_NODE);
    ASSERT_TRUE(node.listening()) << "rtinode did not start listening";
    m_monitor.m_localSettingsDesignator = L"rti://127.0.0.1:" + std::to_wstring(listener.port());
    m_monitor.m_connectProbeLimit = 2000;
    EXPECT_FALSE(m_monitor.initialize());
    ASSERT_EQ(m_monitor.linesStartingWith("ERROR: The RTI server at ").size(), 1u);

    m_monitor.m_localSettingsDesignator = node.designator();
    const auto started = std::chrono::steady_clock::now();
    const bool joined = m_monitor.connectAndJoin();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    std::cout << "connect to the running server took " << seconds << " s\n";
    EXPECT_TRUE(joined);
    EXPECT_LT(seconds, 3.0);
    EXPECT_EQ(m_monitor.linesStartingWith("ERROR: ").size(), 1u) << m_monitor.linesStartingWith("ERROR: ").back();
    m_monitor.cleanup();
}

// A server stopped in the connection's first second, before the watch's first check: its silence is seen all the
// same, it answers again when it goes on, and a kill after that is reported within a few seconds.
TEST_F(ServerLossTest, AServerStoppedInTheFirstSecondIsNotAnsweringAndAKillAfterItsResumeIsLost)
{
    auto node = std::make_unique<RtiNodeProcess>(ZEX_RTI_NODE);
    ASSERT_TRUE(node->listening()) << "rtinode did not start listening";
    m_monitor.m_localSettingsDesignator = node->designator();
    ASSERT_TRUE(m_monitor.connectAndJoin());
    m_monitor.startMessageProcessing();
    node->pause();
    const auto paused = std::chrono::steady_clock::now();

    ASSERT_TRUE(runUntil([this] { return !m_monitor.linesStartingWith("RTI server not answering").empty(); }))
        << "no \"not answering\"";
    const double silent = std::chrono::duration<double>(std::chrono::steady_clock::now() - paused).count();
    std::cout << "server stopped at once reported not answering after " << silent << " s\n";
    EXPECT_LT(silent, 8.0);
    EXPECT_TRUE(m_monitor.connected());

    node->resume();
    const auto resumed = std::chrono::steady_clock::now();
    ASSERT_TRUE(runUntil([this] { return !m_monitor.linesStartingWith("RTI server answering again").empty(); }));
    const double again = std::chrono::duration<double>(std::chrono::steady_clock::now() - resumed).count();
    std::cout << "answering again after " << again << " s\n";
    EXPECT_LT(again, 3.0);

    node.reset();
    const auto killed = std::chrono::steady_clock::now();
    ASSERT_TRUE(runUntil([this] { return !m_monitor.connected(); })) << "the killed server was not noticed";
    const double lost = std::chrono::duration<double>(std::chrono::steady_clock::now() - killed).count();
    std::cout << "killed server reported lost after " << lost << " s\n";
    EXPECT_LT(lost, 3.0);
    EXPECT_EQ(m_monitor.linesStartingWith("ERROR: Connection to RTI lost: ").size(), 1u);
    EXPECT_TRUE(m_monitor.linesStartingWith("RTI server check not available").empty());
}

}  // namespace
