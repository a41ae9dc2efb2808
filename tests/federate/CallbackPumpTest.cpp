// The pump: when it evokes callbacks, how long a pass lasts and when the next follows, how it survives failures
// and a lost connection, and the sweep.
#include "FederateTestSupport.h"

#include "PublishingFederate.h"
#include "records/AggregateData.h"
#include "records/Clock.h"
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

#include <QDateTime>
#include <QSignalSpy>

#include <condition_variable>
#include <mutex>

namespace {

using EmbeddedRtiTesting::operationLog;

// Before each test, the fixture copies every FOM and the enumerations into place. It also names
// the federate Vigil, the name that evokes() and the failure hooks below filter on.
class PumpTest : public FederateTest
{
protected:
    void SetUp() override
    {
        FederateTest::SetUp();
        copyAllFoms();
        copyEnumerations();
        // Set before any join, so the embedded RTI records this federate's operations under Vigil.
        m_federate.m_federateName = L"Vigil";
    }

    void join() { connectAndJoin(m_federate); }

    // Evokes by the federate under test, not by the publisher: the pump evokes one callback at a time.
    static size_t evokes()
    {
        size_t count = 0;
        // Adds 1 for each evoke recorded for Vigil and 0 for the publisher's.
        for (const auto& record : operationLog(L"evokeCallback"))
            count += record.federate == L"Vigil";
        return count;
    }

    TestFederate m_federate;
};

TEST_F(PumpTest, DeliversCallbacksOnlyWhileConnectedAndJoined)
{
    EmbeddedRtiTesting::setOperationLogEnabled(true);
    // A tick before initialize and one after it, but before any join, must not evoke: the count
    // stays 0.
    m_federate.tickOnce();
    ASSERT_TRUE(m_federate.initialize());
    m_federate.tickOnce();
    EXPECT_EQ(evokes(), 0u) << "before the join";

    ASSERT_TRUE(m_federate.createFederation());
    ASSERT_TRUE(m_federate.joinFederation());
    EmbeddedRtiTesting::clearOperationLog(); // the declaration set-up evokes too
    m_federate.subscribe(L"HLAobjectRoot.BaseEntity", {L"EntityIdentifier"});
    // The publisher is a second federate in the same embedded RTI; each instance it registers
    // queues one discovery for Vigil.
    PublishingFederate publisher(L"ZEX-TRIAD-2025");
    publisher.registerInstance(L"BaseEntity", L"Tank1");
    m_federate.tickOnce();
    // One tick makes exactly one evoke, and that evoke delivers Tank1's discovery as an entity.
    EXPECT_EQ(evokes(), 1u);
    ASSERT_EQ(m_federate.getEntities().size(), 1u);
    EXPECT_EQ(m_federate.getEntities().begin()->second->instanceName, "Tank1");

    // After cleanup, Tank2's registration is never delivered: the tick makes no evoke, and the map
    // still holds only Tank1's record.
    m_federate.cleanup();
    publisher.registerInstance(L"BaseEntity", L"Tank2");
    m_federate.tickOnce();
    EXPECT_EQ(evokes(), 1u) << "after the cleanup";
    EXPECT_EQ(m_federate.getEntities().size(), 1u);
}

TEST_F(PumpTest, StartsOnlyWhenJoinedAndRestartsWhenStartedAgain)
{
    FederateLog log(m_federate);
    // Without a join the call does nothing, not even log.
    m_federate.startMessageProcessing();
    EXPECT_FALSE(m_federate.pumpRunning());
    EXPECT_TRUE(log.lines().empty());

    join();
    log.clear();
    // A second start while joined is not ignored: each call logs the same two lines, and the pump
    // ends up running with its 100 ms period.
    m_federate.startMessageProcessing();
    m_federate.startMessageProcessing();

    EXPECT_TRUE(m_federate.pumpRunning());
    EXPECT_EQ(m_federate.pumpInterval(), 100);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "debug: Starting HLA message processing...", "debug: Started receiving HLA messages",
                               "debug: Starting HLA message processing...", "debug: Started receiving HLA messages"}));
}

// Tests of time freeze the clock here.
constexpr std::int64_t kStart = 17'000'000'000'000'000; // 2023-11-14, in 100 ns ticks since 1970
// Frozen-clock values are in the same 100 ns ticks, so one second is kTicksPerSecond of them.
constexpr std::int64_t kSecond = kTicksPerSecond;

// Callbacks that take time: each evoke by the federate under test moves the frozen clock on by the cost before it
// delivers. A pass evokes until 50 ms are spent; while callbacks are left, the next pass is due as soon as the
// event loop turns, and once the queue is empty the pump is back to its 100 ms period.
struct PassBudgetCase
{
    const char* name;
    // Milliseconds the frozen clock moves on for each of Vigil's evokes.
    int costMs;
    int queued;
    // With a 50 ms budget, checked after each callback and stopping once spent reaches 50. At 7
    // ms: seven callbacks make 49, the eighth makes 56, so 8 are delivered. At 10 ms: the fifth
    // reaches exactly 50, so 5. At 80 ms: the first already overruns, so 1.
    size_t firstPass; // discoveries the first pass delivers
};
// Parameterised tests show the case by its name.
inline void PrintTo(const PassBudgetCase& value, std::ostream* os) { *os << ::testing::PrintToString(value.name); }

class PassBudgetTest : public PumpTest, public ::testing::WithParamInterface<PassBudgetCase>
{
};

TEST_P(PassBudgetTest, APassEndsWhenItsBudgetIsSpentAndALeftoverQueueIsPumpedAgainAtOnce)
{
    FrozenClock clock(kStart);
    join();
    m_federate.subscribe(L"HLAobjectRoot.BaseEntity", {L"EntityIdentifier"});
    PublishingFederate publisher(L"ZEX-TRIAD-2025");
    m_federate.startMessageProcessing();
    // This tick runs before anything is queued and before the cost hook exists, so only the
    // discoveries registered next are timed.
    m_federate.tickOnce();
    for (int i = 0; i < GetParam().queued; ++i)
        publisher.registerInstance(L"BaseEntity", L"E" + std::to_wstring(i));
    const Ticks cost = std::chrono::milliseconds(GetParam().costMs);
    // The hook throws nothing, so each evoke still delivers its callback after the clock has moved
    // on. The clock is captured by reference and outlives every tick in this test.
    EmbeddedRtiTesting::failNextCallWith(L"evokeCallback", [&clock, cost] { clock.advance(cost); }, L"Vigil", -1);

    m_federate.tickOnce();
    EXPECT_EQ(m_federate.getEntities().size(), GetParam().firstPass);
    EXPECT_EQ(m_federate.pumpInterval(), 0) << "callbacks are left";

    const size_t queued = static_cast<size_t>(GetParam().queued);
    // Each event-loop turn with a 0 ms interval runs another pass. For 20 callbacks at 7 ms, the
    // passes bring the total to 8, 16, then 20, well within the 100-turn limit.
    for (int turn = 0; turn < 100 && m_federate.getEntities().size() < queued; ++turn)
        QCoreApplication::processEvents();
    EXPECT_EQ(m_federate.getEntities().size(), queued) << "passes run by the event loop drain the queue";
    EXPECT_TRUE(m_federate.pumpRunning());
    EXPECT_EQ(m_federate.pumpInterval(), 100) << "the queue is empty";
}

INSTANTIATE_TEST_SUITE_P(
    Costs, PassBudgetTest,
    ::testing::Values(PassBudgetCase{"SevenMillisecondCallbacks", 7, 20, 8},
                      PassBudgetCase{"TheLastCallbackEndsExactlyAtTheBudget", 10, 12, 5},
                      PassBudgetCase{"OneCallbackLongerThanTheBudget", 80, 3, 1}),
    [](const ::testing::TestParamInfo<PassBudgetCase>& info) { return std::string(info.param.name); });

struct TickFailureCase
{
    const char* name;
    // Run in place of the evoke; each row throws a different kind of value.
    std::function<void()> thrower;
    std::string line;
};
// Parameterised tests show the case by its name.
inline void PrintTo(const TickFailureCase& value, std::ostream* os) { *os << ::testing::PrintToString(value.name); }

class TickFailureTest : public PumpTest, public ::testing::WithParamInterface<TickFailureCase>
{
};

TEST_P(TickFailureTest, IsLoggedAndTheNextTickTriesAgain)
{
    join();
    // The count 1 makes only the first of Vigil's evokes throw, so the second tick evokes
    // normally.
    EmbeddedRtiTesting::failNextCallWith(L"evokeCallback", GetParam().thrower, L"Vigil", 1);
    EmbeddedRtiTesting::setOperationLogEnabled(true);
    FederateLog log(m_federate);

    m_federate.tickOnce();
    m_federate.tickOnce();

    // Exactly one line is logged per failure: the exception's message, or "unknown exception" for
    // a thrown value that is not an exception, such as 7.
    EXPECT_EQ(log.lines(), std::vector<std::string>{GetParam().line});
    // The failed evoke is still recorded, and the next tick tries again instead of giving up,
    // which makes 2.
    EXPECT_EQ(evokes(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Throwers, TickFailureTest,
    ::testing::Values(TickFailureCase{"RtiException", [] { throw rti1516e::RTIinternalError(L"queue broken"); },
                                      "debug: Error in tick: queue broken"},
                      TickFailureCase{"StandardException", [] { throw std::runtime_error("bad state"); },
                                      "debug: Error in tick: bad state"},
                      TickFailureCase{"AnythingElse", [] { throw 7; }, "debug: Error in tick: unknown exception"}),
    [](const ::testing::TestParamInfo<TickFailureCase>& info) { return std::string(info.param.name); });

// The two ways the RTI tells of a lost connection; either stops the pump and reports disconnected once.
struct LostConnectionCase
{
    const char* name;
    // Called after the join and the pump start; it makes the next tick learn that the connection
    // is lost.
    std::function<void()> lose;
};
// Parameterised tests show the case by its name.
inline void PrintTo(const LostConnectionCase& value, std::ostream* os) { *os << ::testing::PrintToString(value.name); }

class LostConnectionTest : public PumpTest, public ::testing::WithParamInterface<LostConnectionCase>
{
};

TEST_P(LostConnectionTest, StopsThePumpAndReportsDisconnected)
{
    join();
    m_federate.startMessageProcessing();
    GetParam().lose();
    // The log is attached only after the loss is set up, so it holds just what the tick reports.
    FederateLog log(m_federate);

    m_federate.tickOnce();

    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"error: Connection to RTI lost: executive gone", "status: false"}));
    EXPECT_FALSE(m_federate.pumpRunning());
    EXPECT_FALSE(m_federate.connected());
    EXPECT_FALSE(m_federate.joined());

    // Once the connection is lost, neither a further tick nor cleanup may call the RTI at all;
    // cleanup still reports the pump stopped and the status false.
    EmbeddedRtiTesting::setOperationLogEnabled(true);
    log.clear();
    m_federate.tickOnce();
    m_federate.cleanup();
    EXPECT_TRUE(operationLog().empty());
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"debug: Stopped receiving HLA messages", "status: false"}));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LostConnectionTest,
    ::testing::Values(
        LostConnectionCase{"ConnectionLostCallback",
                           [] { ASSERT_TRUE(EmbeddedRtiTesting::loseConnection(L"Vigil", L"executive gone")); }},
        LostConnectionCase{"NotConnectedFromEvoke",
                           [] {
                               // Only the next evoke by Vigil throws NotConnected; the tick has to
                               // treat that the same way as the callback.
                               EmbeddedRtiTesting::failNextCall<rti1516e::NotConnected>(
                                   L"evokeCallback", L"executive gone", L"Vigil");
                           }}),
    [](const ::testing::TestParamInfo<LostConnectionCase>& info) { return std::string(info.param.name); });

// The RTI server stops answering while the RTI tells the federate nothing (OpenRTI across processes): the periodic
// second connection is refused, and the federate goes the connection-lost way once. A refused check counts only
// after one succeeded in this connection, so an RTI that cannot make a second connection is never taken for lost.
// The check is on by default only against OpenRTI; these tests switch it on.
TEST_F(PumpTest, ARefusedServerCheckAfterAGoodOneIsALostConnection)
{
    join();
    m_federate.subscribe(L"HLAobjectRoot.BaseEntity", {L"EntityIdentifier"});
    // A non-zero interval switches the check on for this federate.
    m_federate.m_serverCheckInterval = 1000;
    m_federate.startMessageProcessing();
    PublishingFederate publisher(L"ZEX-TRIAD-2025");
    publisher.registerInstance(L"BaseEntity", L"Tank1");
    m_federate.tickOnce();
    ASSERT_EQ(m_federate.getEntities().size(), 1u);
    FederateLog log(m_federate);

    // Two answered checks log the "answers" line once, and that first success is what makes a
    // later refusal count.
    m_federate.checkServerOnce();
    m_federate.checkServerOnce();
    EmbeddedRtiTesting::refuseConnections(true);
    // The first refused check takes the connection-lost path: it logs, marks the single entity
    // removed and drops the status. The second refused check adds no lines.
    m_federate.checkServerOnce();
    m_federate.checkServerOnce();

    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "debug: RTI server answers a second connection: checking it every 1000 ms",
                               "error: Connection to RTI lost: the RTI server no longer answers (Connection refused)",
                               "debug: Marked 1 objects removed on leaving the federation execution",
                               "status: false"}));
    EXPECT_TRUE(m_federate.getEntities().begin()->second->removed);
    EXPECT_FALSE(m_federate.pumpRunning());
    EXPECT_FALSE(m_federate.connected());

    // Connections are allowed again, and the federate can join afresh after the loss.
    EmbeddedRtiTesting::refuseConnections(false);
    connectAndJoin(m_federate);
}

TEST_F(PumpTest, AServerCheckRefusedFromTheStartReportsNothingLost)
{
    join();
    m_federate.m_serverCheckInterval = 1000;
    m_federate.startMessageProcessing();
    FederateLog log(m_federate);
    // Connections are refused before any check has succeeded, so a refusal only means the check
    // cannot work against this RTI.
    EmbeddedRtiTesting::refuseConnections(true);

    m_federate.checkServerOnce();

    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "debug: RTI server check not available with this RTI (Connection refused): a lost "
                               "server is noticed only when the RTI reports it"}));
    // Nothing is treated as lost: the pump keeps running and the federate stays joined.
    EXPECT_TRUE(m_federate.pumpRunning());
    EXPECT_TRUE(m_federate.joined());
}

// A server that takes the check's connection and says nothing (stopped, hung): the federate says so once and keeps
// its objects, and it goes the connection-lost way only when the silence lasts, leaving the federation on a worker
// (against such a server a resignation would wait for it). The same from the very first check (a server stopped in
// the connection's first second). Time limits shortened: seconds become tens of ms.
class SilentServerTest : public PumpTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(SilentServerTest, IsNotAnsweringFirstAndLostOnlyWhenTheSilenceLasts)
{
    const bool answersFirst = GetParam();
    // While closed is true, every probe blocks, which stands for a server that takes the
    // connection but never replies.
    struct Gate
    {
        std::mutex mutex;
        std::condition_variable changed;
        bool closed = false;
    };
    auto gate = std::make_shared<Gate>();
    // Replaces the real probe. It ignores cancellation, waits until the gate is open, then reports
    // an answer.
    m_federate.probeOverride = [gate](const ProbeCancel&) {
        std::unique_lock<std::mutex> lock(gate->mutex);
        gate->changed.wait(lock, [&] { return !gate->closed; });
        return ServerProbeResult{ServerProbeResult::Answered, ""};
    };
    // Wakes every waiting probe, so opening the gate releases all of them at once.
    const auto setGate = [gate](bool closed) {
        std::lock_guard<std::mutex> lock(gate->mutex);
        gate->closed = closed;
        gate->changed.notify_all();
    };
    // Turns the Qt event loop every 2 ms for up to 5 s. It returns the final done() result, so an
    // ASSERT on it fails if the wait timed out.
    const auto runUntil = [](const std::function<bool()>& done) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < giveUp) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    };
    join();
    m_federate.subscribe(L"HLAobjectRoot.BaseEntity", {L"EntityIdentifier"});
    PublishingFederate publisher(L"ZEX-TRIAD-2025");
    publisher.registerInstance(L"BaseEntity", L"Tank1");
    m_federate.tickOnce();
    ASSERT_EQ(m_federate.getEntities().size(), 1u);
    FederateLog log(m_federate);
    QSignalSpy notAnswering(&m_federate, &HlaFederate::serverNotAnswering);
    m_federate.m_serverCheckInterval = 20;
    m_federate.setServerWatchTiming({20, 100, 1000, 2, 5});
    // FromTheFirstCheck closes the gate before the pump starts, so the very first probe already
    // hangs.
    if (!answersFirst)
        setGate(true);
    m_federate.startMessageProcessing();
    // AfterAnAnswer waits for one answered check to be logged, then closes the gate so the silence
    // comes after a success.
    if (answersFirst) {
        ASSERT_TRUE(runUntil([&] { return !log.withPrefix("debug: RTI server answers").empty(); }));
        setGate(true);
    }
    ASSERT_TRUE(runUntil([&] { return notAnswering.count() == 1; }));
    // The notice names when the silence began: the start of the first unanswered check, before the notice.
    const QDateTime since = notAnswering.at(0).at(0).toDateTime();
    ASSERT_TRUE(since.isValid());
    EXPECT_GE(since.msecsTo(QDateTime::currentDateTime()), 100);
    // At the notice, the federate is still connected and keeps its objects.
    EXPECT_TRUE(m_federate.connected());
    EXPECT_FALSE(m_federate.getEntities().begin()->second->removed);
    // Switched on before the loss, so the resignation and disconnect made by the worker are
    // recorded.
    EmbeddedRtiTesting::setOperationLogEnabled(true);
    ASSERT_TRUE(runUntil([&] { return !m_federate.connected(); }));

    EXPECT_EQ(log.withPrefix("error: "),
              std::vector<std::string>{
                  "error: Connection to RTI lost: the RTI server no longer answers (no reply for 1 s)"});
    EXPECT_EQ(log.withPrefix("debug: RTI server not answering").size(), 1u);
    EXPECT_TRUE(m_federate.getEntities().begin()->second->removed);
    EXPECT_FALSE(m_federate.pumpRunning());
    // The disconnect happens on a worker, so it is polled for rather than expected at once.
    EXPECT_TRUE(runUntil([] { return !operationLog(L"disconnect").empty(); })) << "the federation was not left";
    EXPECT_EQ(operationLog(L"resignFederationExecution").size(), 1u);
    // Opening the gate releases the probes still blocked, so no RTI worker is left waiting once
    // the test ends.
    setGate(false);
    EXPECT_TRUE(runUntil([] { return rtiWorkersBusy() == 0; }));
}

INSTANTIATE_TEST_SUITE_P(Cases, SilentServerTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "AfterAnAnswer" : "FromTheFirstCheck");
                         });

// The sweep, with the clock frozen: records removed more than 300 s before a sweep go, once more than 60 s
// have passed since the previous one.
constexpr std::int64_t kSweepAt = kStart + 60 * kSecond + 1;

struct SweepCase
{
    const char* name;
    // Creates the instance's record of the kind and marks it removed now.
    std::function<void(HlaFederate&, rti1516e::ObjectInstanceHandle)> createRemoved;
    std::function<size_t(const HlaFederate&)> count;
    // Ticks between the record's removal and the sweep; exactly 300 s must stay and one tick more
    // must go.
    std::int64_t removedBeforeSweep;
    std::string sweptLine; // empty: the record stays
};
// Parameterised tests show the case by its name.
inline void PrintTo(const SweepCase& value, std::ostream* os) { *os << ::testing::PrintToString(value.name); }

class SweepTest : public PumpTest, public ::testing::WithParamInterface<SweepCase>
{
};

TEST_P(SweepTest, ErasesRecordsOfEveryKindRemovedMoreThan300sAgo)
{
    FrozenClock clock(kStart);
    join();
    // The tick at kStart is the first pass, which only starts the count toward the next sweep.
    const auto instance = m_federate.registerInstance(L"HLAobjectRoot.BaseEntity");
    m_federate.tickOnce();

    // The record is created and marked while the clock reads kSweepAt minus the case's age, which
    // sets its removal time. For kExactly300s that is exactly 300 s before the sweep, so the
    // record stays.
    clock.set(kSweepAt - GetParam().removedBeforeSweep);
    GetParam().createRemoved(m_federate, instance);
    clock.set(kSweepAt);
    FederateLog log(m_federate);
    // This tick falls 60 s plus one tick after the first pass, so it sweeps.
    m_federate.tickOnce();

    const bool swept = !GetParam().sweptLine.empty();
    EXPECT_EQ(GetParam().count(m_federate), swept ? 0u : 1u);
    EXPECT_EQ(log.withPrefix("debug: Cleaning up"),
              swept ? std::vector<std::string>{GetParam().sweptLine} : std::vector<std::string>{});
}

// Relies on the record's markRemoved to take the frozen clock's time as its removal time.
template <typename Record>
void nameAndMark(Record& record)
{
    record.instanceName = "Gone";
    record.markRemoved();
}

// For record kinds set directly: removed is set and removalTime is taken from the frozen clock,
// matching what nameAndMark gives.
template <typename Record>
void stamp(Record& record)
{
    record.instanceName = "Gone";
    record.removed = true;
    record.removalTime = Clock::nowTicks();
}

// Generic lambdas shared by several rows; each converts to the case's std::function members.
const auto kEntity = [](HlaFederate& f, auto i) { nameAndMark(*f.getOrCreateEntity(i)); };
const auto kEntities = [](const HlaFederate& f) { return f.getEntities().size(); };
const auto kWfd = [](HlaFederate& f, auto i) { nameAndMark(*f.getOrCreateWfdExtendedAttributes(i)); };
const auto kWfds = [](const HlaFederate& f) { return f.getWfdExtendedAttributes().size(); };
const auto kSensor = [](HlaFederate& f, auto i) { nameAndMark(*f.getOrCreateSensorFieldOfView(i)); };
const auto kSensors = [](const HlaFederate& f) { return f.getSensorFieldsOfView().size(); };
const auto kSearchLight = [](HlaFederate& f, auto i) { nameAndMark(*f.getOrCreateSearchLight(i)); };
const auto kSearchLights = [](const HlaFederate& f) { return f.getSearchLights().size(); };
const auto kLaserLight = [](HlaFederate& f, auto i) { nameAndMark(*f.getOrCreateLaserLight(i)); };
const auto kLaserLights = [](const HlaFederate& f) { return f.getLaserLights().size(); };

constexpr std::int64_t kExactly300s = 300 * kSecond;
constexpr std::int64_t kOver300s = 300 * kSecond + 1;
constexpr std::int64_t kAnHour = 3600 * kSecond;

// Entity, WFD, sensor and aggregate have a row on each side of the boundary; the other kinds are
// only shown going. Kinds whose getOrCreate takes a class handle get a default one.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SweepTest,
    ::testing::Values(
        SweepCase{"EntityRemovedExactly300sAgoStays", kEntity, kEntities, kExactly300s, ""},
        SweepCase{"EntityRemovedEarlierGoes", kEntity, kEntities, kOver300s,
                  "debug: Cleaning up old removed entity: Gone"},
        SweepCase{"WfdExtendedAttributesStayAt300s", kWfd, kWfds, kExactly300s, ""},
        SweepCase{"WfdExtendedAttributesGo", kWfd, kWfds, kOver300s,
                  "debug: Cleaning up old removed WFD Extended Attributes: Gone"},
        SweepCase{"SensorStaysAt300s", kSensor, kSensors, kExactly300s, ""},
        SweepCase{"SensorGoes", kSensor, kSensors, kOver300s,
                  "debug: Cleaning up old removed SensorFieldOfView: Gone"},
        SweepCase{"SearchLightGoes", kSearchLight, kSearchLights, kOver300s,
                  "debug: Cleaning up old removed SearchLight: Gone"},
        SweepCase{"LaserLightGoes", kLaserLight, kLaserLights, kOver300s,
                  "debug: Cleaning up old removed LaserLight: Gone"},
        SweepCase{"MimicObjectGoes", [](HlaFederate& f, auto i) { nameAndMark(*f.getOrCreateMimicObject(i)); },
                  [](const HlaFederate& f) { return f.getMimicObjects().size(); }, kOver300s,
                  "debug: Cleaning up old removed Mimic Object: Gone"},
        SweepCase{"RadioTransmitterGoes",
                  [](HlaFederate& f, auto i) { nameAndMark(*f.getOrCreateRadioTransmitter(i)); },
                  [](const HlaFederate& f) { return f.getRadioTransmitters().size(); }, kOver300s,
                  "debug: Cleaning up old removed RadioTransmitter: Gone"},
        SweepCase{"RadioReceiverGoes", [](HlaFederate& f, auto i) { nameAndMark(*f.getOrCreateRadioReceiver(i)); },
                  [](const HlaFederate& f) { return f.getRadioReceivers().size(); }, kOver300s,
                  "debug: Cleaning up old removed RadioReceiver: Gone"},
        SweepCase{"AggregateGoes",
                  [](HlaFederate& f, auto i) { nameAndMark(*f.getOrCreateAggregate(i, rti1516e::ObjectClassHandle())); },
                  [](const HlaFederate& f) { return f.getAggregates().size(); }, kOver300s,
                  "debug: Cleaning up old removed Aggregate: Gone"},
        SweepCase{"AggregateStaysAt300s",
                  [](HlaFederate& f, auto i) {
                      nameAndMark(*f.getOrCreateAggregate(i, rti1516e::ObjectClassHandle()));
                  },
                  [](const HlaFederate& f) { return f.getAggregates().size(); }, kExactly300s, ""},
        SweepCase{"EnvironmentProcessGoes", [](HlaFederate& f, auto i) { stamp(*f.getOrCreateEnvironmentProcess(i)); },
                  [](const HlaFederate& f) { return f.getEnvironmentProcesses().size(); }, kOver300s,
                  "debug: Cleaning up old removed EnvironmentProcess: Gone"},
        SweepCase{"LandSurfaceGoes", [](HlaFederate& f, auto i) { stamp(*f.getOrCreateLandSurface(i)); },
                  [](const HlaFederate& f) { return f.getLandSurfaces().size(); }, kOver300s,
                  "debug: Cleaning up old removed LandSurface: Gone"},
        SweepCase{"WaterSurfaceGoes",
                  [](HlaFederate& f, auto i) { stamp(*f.getOrCreateWaterSurface(i, rti1516e::ObjectClassHandle())); },
                  [](const HlaFederate& f) { return f.getWaterSurfaces().size(); }, kOver300s,
                  "debug: Cleaning up old removed WaterSurface: Gone"},
        SweepCase{"TroposphereLayerGoes",
                  [](HlaFederate& f, auto i) {
                      stamp(*f.getOrCreateTroposphereLayer(i, rti1516e::ObjectClassHandle()));
                  },
                  [](const HlaFederate& f) { return f.getTroposphereLayers().size(); }, kOver300s,
                  "debug: Cleaning up old removed TroposphereLayer: Gone"},
        SweepCase{"SubsurfaceLayerGoes",
                  [](HlaFederate& f, auto i) {
                      stamp(*f.getOrCreateSubsurfaceLayer(i, rti1516e::ObjectClassHandle()));
                  },
                  [](const HlaFederate& f) { return f.getSubsurfaceLayers().size(); }, kOver300s,
                  "debug: Cleaning up old removed SubsurfaceLayer: Gone"}),
    [](const ::testing::TestParamInfo<SweepCase>& info) { return std::string(info.param.name); });

TEST_F(PumpTest, SweepsOnlyWhenMoreThan60sHavePassedSinceTheLastSweep)
{
    FrozenClock clock(kStart);
    join();
    const auto first = m_federate.registerInstance(L"HLAobjectRoot.BaseEntity");
    const auto second = m_federate.registerInstance(L"HLAobjectRoot.BaseEntity");
    // Both entities are marked removed an hour before kStart, so they are old enough at every tick
    // below and only the 60 s spacing decides.
    clock.set(kStart - kAnHour);
    nameAndMark(*m_federate.getOrCreateEntity(first));
    nameAndMark(*m_federate.getOrCreateEntity(second));

    // The first pass only starts the count.
    const std::vector<std::pair<std::int64_t, size_t>> ticksAndEntitiesLeft = {
        {kStart, 2},
        {kStart + 60 * kSecond, 2},
        {kStart + 60 * kSecond + 1, 0},
    };
    // Traced: kStart starts the count (2 left). Exactly 60 s later is not more than 60 s (2 left).
    // One tick further sweeps both (0 left).
    for (const auto& [now, left] : ticksAndEntitiesLeft) {
        clock.set(now);
        m_federate.tickOnce();
        EXPECT_EQ(m_federate.getEntities().size(), left) << "at " << (now - kStart) << " ticks";
    }

    // getOrCreateEntity makes a fresh record for the swept handle, again removed an hour early.
    clock.set(kStart - kAnHour);
    nameAndMark(*m_federate.getOrCreateEntity(first));
    // Exactly 60 s after the last sweep at kStart + 60 s + 1, so no sweep.
    clock.set(kStart + 120 * kSecond + 1);
    m_federate.tickOnce();
    EXPECT_EQ(m_federate.getEntities().size(), 1u) << "exactly 60 s after the last sweep";
    // One tick later, more than 60 s have passed, and the record goes.
    clock.set(kStart + 120 * kSecond + 2);
    m_federate.tickOnce();
    EXPECT_EQ(m_federate.getEntities().size(), 0u);
}

} // namespace
