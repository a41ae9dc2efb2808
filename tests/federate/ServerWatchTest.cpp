// The server watch's states, with a stand-in server that answers, refuses or hangs on the watch's worker, and
// time limits shortened so that seconds become tens of milliseconds.
#include "federate/ServerWatch.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>

namespace {

using Clock = std::chrono::steady_clock;

// A server the probes reach: it replies from its script, then with `reply`; while hung, a probe waits. It outlives
// the test in the probes' workers, which it releases when the test ends.
struct StandInServer
{
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<ServerProbeResult::Kind> script;
    ServerProbeResult::Kind reply = ServerProbeResult::Answered;
    bool hung = false;
    // Whether a hung probe ends when cancelled, as one in a child process does; one inside the RTI library does not.
    bool cancellable = false;
    int probes = 0;
    int running = 0;
    int mostAtOnce = 0;
    int cancelled = 0;

    ServerProbeResult probe(const ProbeCancel& cancel)
    {
        std::unique_lock<std::mutex> lock(mutex);
        ++probes;
        mostAtOnce = std::max(mostAtOnce, ++running);
        while (hung) {
            if (cancellable && cancel) {
                --running;
                ++cancelled;
                return {ServerProbeResult::Cancelled, "cancelled"};
            }
            changed.wait_for(lock, std::chrono::milliseconds(1));
        }
        --running;
        ServerProbeResult::Kind kind = reply;
        if (!script.empty()) {
            kind = script.front();
            script.pop_front();
        }
        return {kind, kind == ServerProbeResult::Refused ? "Connection refused" : ""};
    }
    void hang(bool on)
    {
        std::lock_guard<std::mutex> lock(mutex);
        hung = on;
        changed.notify_all();
    }
    void setReply(ServerProbeResult::Kind kind)
    {
        std::lock_guard<std::mutex> lock(mutex);
        reply = kind;
    }
    int count(int StandInServer::*field)
    {
        std::lock_guard<std::mutex> lock(mutex);
        return this->*field;
    }
};

class ServerWatchTest : public ::testing::Test
{
protected:
    static constexpr int kNotAnsweringMs = 150;
    static constexpr int kLostMs = 1200;

    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "test_federate";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
        m_watch.setTiming({20, kNotAnsweringMs, kLostMs, 2, 5});
        auto server = m_server;
        m_watch.setProbe([server](const ProbeCancel& cancelled) { return server->probe(cancelled); });
        QObject::connect(&m_watch, &ServerWatch::answering, [this] { m_reports.push_back("answering"); });
        QObject::connect(&m_watch, &ServerWatch::notAnswering, [this] { m_reports.push_back("not answering"); });
        QObject::connect(&m_watch, &ServerWatch::answeringAgain, [this] { m_reports.push_back("answering again"); });
        QObject::connect(&m_watch, &ServerWatch::lost,
                         [this](const QString& reason) { m_reports.push_back("lost: " + reason.toStdString()); });
        QObject::connect(&m_watch, &ServerWatch::unavailable, [this](const QString& reason) {
            m_reports.push_back("unavailable: " + reason.toStdString());
        });
    }
    void TearDown() override
    {
        m_server->hang(false);
        EXPECT_EQ(m_server->count(&StandInServer::mostAtOnce), 1) << "probes at once";
    }

    // Turns the event loop until done() holds or the guard (not a measure) runs out.
    static bool runUntil(const std::function<bool()>& done, int guardMs = 5000)
    {
        const auto giveUp = Clock::now() + std::chrono::milliseconds(guardMs);
        while (!done()) {
            if (Clock::now() > giveUp)
                return false;
            QEventLoop loop;
            QTimer::singleShot(2, &loop, &QEventLoop::quit);
            loop.exec();
        }
        return true;
    }
    static void runFor(int ms) { runUntil([] { return false; }, ms); }
    bool reported(const std::string& line) const
    {
        return std::find(m_reports.begin(), m_reports.end(), line) != m_reports.end();
    }
    bool lost() const
    {
        return std::any_of(m_reports.begin(), m_reports.end(), [](const std::string& r) { return r.rfind("lost", 0) == 0; });
    }
    // The watch runs and the server has answered once.
    void startAnswered()
    {
        m_watch.start();
        ASSERT_TRUE(runUntil([this] { return reported("answering"); }));
    }
    static double msSince(Clock::time_point start)
    {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }

    std::shared_ptr<StandInServer> m_server = std::make_shared<StandInServer>();
    ServerWatch m_watch;
    std::vector<std::string> m_reports;
};

TEST_F(ServerWatchTest, ASilentServerIsNotAnsweringFirstAndLostOnlyWhenTheSilenceLasts)
{
    startAnswered();
    const auto hung = Clock::now();
    m_server->hang(true);

    ASSERT_TRUE(runUntil([this] { return reported("not answering"); }));
    EXPECT_GE(msSince(hung), kNotAnsweringMs);
    EXPECT_FALSE(lost()) << "lost as soon as the server went silent";
    m_watch.checkNow(); // a probe is on its way: no second one
    ASSERT_TRUE(runUntil([this] { return lost(); }));

    EXPECT_GE(msSince(hung), kLostMs);
    EXPECT_EQ(m_reports, (std::vector<std::string>{"answering", "not answering", "lost: no reply for 1 s"}));
    EXPECT_FALSE(m_watch.running());
}

TEST_F(ServerWatchTest, AServerThatAnswersAgainBeforeTheLimitIsNotLost)
{
    startAnswered();
    const auto hung = Clock::now();
    m_server->hang(true);
    ASSERT_TRUE(runUntil([this] { return reported("not answering"); }));

    m_server->hang(false);
    ASSERT_TRUE(runUntil([this] { return reported("answering again"); }));
    runUntil([] { return false; }, kLostMs - static_cast<int>(msSince(hung)) + 100);

    EXPECT_EQ(m_reports, (std::vector<std::string>{"answering", "not answering", "answering again"}));
    EXPECT_TRUE(m_watch.running());
    EXPECT_FALSE(m_watch.silent());
}

struct RefusalCase
{
    const char* name;
    std::deque<ServerProbeResult::Kind> replies; // after the first answer; then answers
    std::vector<std::string> reports;
};
inline void PrintTo(const RefusalCase& value, std::ostream* os) { *os << ::testing::PrintToString(value.name); }

class RefusalTest : public ServerWatchTest, public ::testing::WithParamInterface<RefusalCase>
{
};

TEST_P(RefusalTest, OnlyRefusalsInARowMeanTheServerIsGone)
{
    startAnswered();
    {
        std::lock_guard<std::mutex> lock(m_server->mutex);
        m_server->script = GetParam().replies;
    }
    const int before = m_server->count(&StandInServer::probes);
    ASSERT_TRUE(runUntil([&] {
        return lost() || m_server->count(&StandInServer::probes) >= before + static_cast<int>(GetParam().replies.size()) + 3;
    }));
    runFor(50);

    EXPECT_EQ(m_reports, GetParam().reports);
}

using K = ServerProbeResult::Kind;
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusalTest,
    ::testing::Values(
        RefusalCase{"OneRefusalBetweenAnswers", {K::Refused}, {"answering"}},
        RefusalCase{"RefusalsBrokenByAnAnswer", {K::Refused, K::Answered, K::Refused}, {"answering"}},
        RefusalCase{"AFailureOtherThanARefusalCountsNone", {K::Refused, K::Failed, K::Refused}, {"answering"}},
        RefusalCase{"TwoRefusalsInARow", {K::Refused, K::Refused}, {"answering", "lost: Connection refused"}}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

TEST_F(ServerWatchTest, ARefusingServerIsLostWithinThreeChecks)
{
    startAnswered();
    const int before = m_server->count(&StandInServer::probes);
    m_server->setReply(ServerProbeResult::Refused);

    ASSERT_TRUE(runUntil([this] { return lost(); }));

    EXPECT_EQ(m_server->count(&StandInServer::probes) - before, 2);
    EXPECT_EQ(m_reports, (std::vector<std::string>{"answering", "lost: Connection refused"}));
}

// Refused from the first probe: an RTI that cannot make a second connection, unless the server is known to take
// one (the connect's own probe just answered), when it is a server gone in the connection's first second.
struct FirstRefusalCase
{
    const char* name;
    bool serverAnswers;
    std::vector<std::string> reports;
    int probes;
};
inline void PrintTo(const FirstRefusalCase& value, std::ostream* os) { *os << ::testing::PrintToString(value.name); }

class FirstRefusalTest : public ServerWatchTest, public ::testing::WithParamInterface<FirstRefusalCase>
{
};

TEST_P(FirstRefusalTest, ARefusalFromTheStartIsLostOnlyWhenTheServerIsKnownToAnswer)
{
    m_server->setReply(ServerProbeResult::Refused);
    m_watch.start(GetParam().serverAnswers);
    ASSERT_TRUE(runUntil([this] { return !m_watch.running(); }));
    runFor(100);

    EXPECT_EQ(m_reports, GetParam().reports);
    EXPECT_EQ(m_server->count(&StandInServer::probes), GetParam().probes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FirstRefusalTest,
    ::testing::Values(FirstRefusalCase{"UnknownServer", false, {"unavailable: Connection refused"}, 1},
                      FirstRefusalCase{"ServerThatAnsweredTheConnect", true, {"lost: Connection refused"}, 2}),
    [](const ::testing::TestParamInfo<FirstRefusalCase>& info) { return std::string(info.param.name); });

// A server silent from the very first probe (stopped in the connection's first second): its silence counts, and
// the watch stays on.
TEST_F(ServerWatchTest, AServerSilentFromTheFirstProbeIsNotAnsweringThenLost)
{
    m_server->hang(true);
    const auto started = Clock::now();
    m_watch.start();

    ASSERT_TRUE(runUntil([this] { return reported("not answering"); }));
    EXPECT_GE(msSince(started), kNotAnsweringMs);
    ASSERT_TRUE(runUntil([this] { return lost(); }));
    EXPECT_GE(msSince(started), kLostMs);
    EXPECT_EQ(m_reports, (std::vector<std::string>{"not answering", "lost: no reply for 1 s"}));
}

// A probe without a reply is cancelled at its limit and the next one starts: once the server is back, the next
// probe finds it within a limit, however long the first would have waited. The silence runs from the first
// unanswered probe, across the cancelled ones, and "not answering" is said once.
TEST_F(ServerWatchTest, AProbeWithoutAReplyMakesWayForTheNextAndTheSilenceRunsOn)
{
    constexpr int kCheckLimitMs = 40;
    m_watch.setTiming({20, kNotAnsweringMs, kLostMs, 2, 5, kCheckLimitMs});
    m_server->cancellable = true;
    startAnswered();
    const QDateTime beforeHang = QDateTime::currentDateTime();
    m_server->hang(true);
    QDateTime since;
    QObject::connect(&m_watch, &ServerWatch::notAnswering, [&] { since = m_watch.silentSince(); });

    ASSERT_TRUE(runUntil([this] { return reported("not answering"); }));
    const QDateTime noticed = QDateTime::currentDateTime();
    EXPECT_GE(m_server->count(&StandInServer::cancelled), 1) << "the first probe was waited for";
    ASSERT_TRUE(since.isValid());
    // The silence began with the probe after the last answer: soon after the hang, and at least the
    // notice's delay before the notice.
    EXPECT_GE(since.msecsTo(noticed), kNotAnsweringMs);
    EXPECT_LT(beforeHang.msecsTo(since), kNotAnsweringMs);

    m_server->hang(false);
    const auto back = Clock::now();
    ASSERT_TRUE(runUntil([this] { return reported("answering again"); }));
    EXPECT_LT(msSince(back), kCheckLimitMs + 400);
    runFor(kLostMs);
    EXPECT_EQ(m_reports, (std::vector<std::string>{"answering", "not answering", "answering again"}));
    // A probe may be on its way, unanswered for a moment: the silence is over, not that moment.
    EXPECT_FALSE(m_watch.silent());
    EXPECT_LT(m_watch.unansweredMs(), kNotAnsweringMs);
}

TEST_F(ServerWatchTest, AStoppedWatchCancelsItsProbe)
{
    m_server->cancellable = true;
    startAnswered();
    m_server->hang(true);
    ASSERT_TRUE(runUntil([this] { return m_server->count(&StandInServer::running) == 1; }));

    m_watch.stop();

    EXPECT_TRUE(runUntil([this] { return m_server->count(&StandInServer::running) == 0; }, 1000));
    EXPECT_EQ(m_server->count(&StandInServer::cancelled), 1);
    EXPECT_FALSE(lost());
}

TEST_F(ServerWatchTest, AStoppedWatchDropsTheProbeOnItsWayAndWaitsForItBeforeTheNext)
{
    startAnswered();
    m_server->hang(true);
    ASSERT_TRUE(runUntil([this] { return m_server->count(&StandInServer::running) == 1; }));
    m_watch.stop();
    m_watch.start();
    runFor(kNotAnsweringMs + 50);
    EXPECT_EQ(m_server->count(&StandInServer::running), 1) << "a second probe beside the blocked one";
    EXPECT_FALSE(reported("not answering")) << "the earlier connection's probe counted";

    m_server->hang(false);
    ASSERT_TRUE(runUntil([this] { return std::count(m_reports.begin(), m_reports.end(), "answering") == 2; }));
    EXPECT_FALSE(lost());
}

// A probe blocked when the watch goes posts nothing to it.
TEST_F(ServerWatchTest, AWatchDestroyedUnderABlockedProbeIsLeftAlone)
{
    auto watch = std::make_unique<ServerWatch>();
    watch->setTiming({20, kNotAnsweringMs, kLostMs, 2, 5});
    auto server = m_server;
    watch->setProbe([server](const ProbeCancel& cancelled) { return server->probe(cancelled); });
    m_server->hang(true);
    watch->start();
    ASSERT_TRUE(runUntil([this] { return m_server->count(&StandInServer::running) == 1; }));

    watch.reset();
    m_server->hang(false);
    ASSERT_TRUE(runUntil([this] { return m_server->count(&StandInServer::running) == 0; }));
    runFor(20);
}

} // namespace
