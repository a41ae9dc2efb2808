// Received interactions through the monitor's federate on one core. A publishing federate sends rounds of
// 3,000 interactions, a third each of Data (two fixed and three variable datums), ApplicationSpecificRadioSignal
// (64 bytes of signal data, so its summary carries a hex dump) and WeaponFire; the monitor runs its pump until
// every one of them has arrived as its record signal.
//
//   Rate/MonitorOnly  times the pump alone: RTI delivery, receipt, decoding, summaries, signals, log lines.
//   Rate/EndToEnd     also times the publisher's sends.
//
// Items are received interactions.
#include "../BenchMonitor.h"
#include "../BenchRunTimeFiles.h"
#include "PublishingFederate.h"
#include "WireWriter.h"

#include "federate/HlaEvolvedFederate.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMetaObject>
#include <QTemporaryDir>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Each round sends this many of each of the three kinds: 3,000 interactions a round.
constexpr int kPerKind = 1000;

using bench::Monitor;

// Handles resolved once in prepare, so sendRound calls sendInteraction directly with no name
// lookups inside the round.
struct Prepared
{
    rti1516e::InteractionClassHandle interactionClass;
    rti1516e::ParameterHandleValueMap values;
};

rti1516e::VariableLengthData variableDatums()
{
    WireWriter w;
    // The count, 3, matches the three identifiers written by the loop below.
    w.uint32BE(3).zeros(4);
    for (std::uint32_t id : {260050u, 260020u, 500000u}) {
        w.uint32BE(id).uint32BE(20 * 8).uint32BE(3).zeros(4); // 20 bytes of value in three 64-bit words
        for (std::uint8_t i = 0; i < 20; ++i)
            w.octet(i);
        // Twenty value bytes plus these four zero bytes make 24, the three 64-bit words.
        w.zeros(4);
    }
    return w.data();
}

class Exercise
{
public:
    Exercise()
    {
        static int argc = 1;
        static char name[] = "bench_interactions";
        static char* argv[] = {name, nullptr};
        // The application is created only when none exists; each benchmark builds its own
        // Exercise, and the second one reuses the first one's application.
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);

        m_previousDir = QDir::currentPath();
        // The run-time files are copied into the temporary folder, which becomes the current
        // folder; the destructor restores the previous one.
        QDir::setCurrent(m_dir.path());
        bench::copyRunTimeFiles(ZEX_BIN_DIR);

        // A per-process counter: MonitorOnly and EndToEnd each join a federation of their own, for
        // example InteractionBench1 and then InteractionBench2.
        static int federations = 0;
        m_monitor.m_federationName = L"InteractionBench" + std::to_wstring(++federations);
        // One generic lambda ignores its argument and serves all three signals; with the monitor
        // as context, the connections end when the monitor is destroyed.
        const auto count = [this](auto) { ++m_received; };
        QObject::connect(&m_monitor, &HlaFederate::dataInteractionReceived, &m_monitor, count);
        QObject::connect(&m_monitor, &HlaFederate::applicationSpecificRadioSignalReceived, &m_monitor, count);
        QObject::connect(&m_monitor, &HlaFederate::weaponFireReceived, &m_monitor, count);
        if (!m_monitor.initialize() || !m_monitor.createFederation() || !m_monitor.joinFederation())
            throw std::runtime_error("the monitor could not join");
        m_publisher = std::make_unique<PublishingFederate>(m_monitor.m_federationName);

        // Each prepare sends its interaction once by name, so the three prepares yield the three
        // interactions awaited below.
        prepare(L"Data", {{L"OriginatingEntity", WireWriter().entityIdentifier(1, 2, 3).data()},
                          {L"ReceivingEntity", WireWriter().entityIdentifier(4, 5, 6).data()},
                          {L"RequestIdentifier", WireWriter().uint32BE(9).data()},
                          {L"FixedDatums",
                           WireWriter().uint32BE(261002).uint32BE(66051).uint32BE(5).uint32BE(6).data()},
                          {L"VariableDatumSet", variableDatums()}});
        // Bytes i × 7, truncated to eight bits: i = 40 gives 280, stored as 24.
        std::vector<std::uint8_t> signal(64);
        for (std::size_t i = 0; i < signal.size(); ++i)
            signal[i] = static_cast<std::uint8_t>(i * 7);
        prepare(L"RadioSignal.ApplicationSpecificRadioSignal",
                {{L"HostRadioIndex", WireWriter().cString("Radio-1").data()},
                 {L"DataRate", WireWriter().uint32BE(9600).data()},
                 {L"SignalDataLength", WireWriter().uint16BE(512).data()},
                 {L"SignalData", WireWriter::toData(signal)},
                 {L"TacticalDataLinkType", WireWriter().uint16BE(1).data()},
                 {L"TDLMessageCount", WireWriter().uint16BE(1).data()},
                 {L"UserProtocolID", WireWriter().uint32BE(177).data()}});
        prepare(L"WeaponFire", {{L"EventIdentifier", WireWriter().uint16BE(7).cString("Tank1").data()},
                                {L"FiringLocation",
                                 WireWriter().worldLocation(4027000.5, 307000.25, 4919000.75).data()},
                                {L"InitialVelocityVector", WireWriter().float32Vector3(100, 200, 300).data()},
                                {L"FiringObjectIdentifier", WireWriter().cString("Tank1").data()},
                                {L"TargetObjectIdentifier", WireWriter().cString("Truck2").data()},
                                {L"MunitionObjectIdentifier", WireWriter().cString("Shell9").data()},
                                {L"FuseType", WireWriter().uint16BE(1000).data()},
                                {L"QuantityFired", WireWriter().uint16BE(1).data()},
                                {L"RateOfFire", WireWriter().uint16BE(600).data()},
                                {L"WarheadType", WireWriter().uint16BE(1000).data()}});
        // The first sends publish the classes; let them arrive before timing starts.
        for (int i = 0; i < 20 && m_received < 3; ++i)
            m_monitor.pumpOnce();
        // Exactly one interaction of each kind must have arrived within the 20 passes, or the
        // setup fails.
        if (m_received != 3)
            throw std::runtime_error("the monitor did not receive the first interactions");
        // Reset, so that only the rounds' interactions are counted.
        m_received = 0;
    }

    ~Exercise()
    {
        // The publisher leaves first, then the monitor cleans up; the temporary folder itself goes
        // only when the members are destroyed after this body.
        m_publisher.reset();
        m_monitor.cleanup();
        QDir::setCurrent(m_previousDir);
    }

    void sendRound()
    {
        // One empty tag shared by every send.
        const rti1516e::VariableLengthData tag;
        // Kinds interleave in the order of the prepare calls: Data, radio signal, WeaponFire,
        // repeated 1,000 times.
        for (int i = 0; i < kPerKind; ++i)
            for (const Prepared& p : m_prepared)
                m_publisher->rti().sendInteraction(p.interactionClass, p.values, tag);
    }

    // Pumps until the whole round has arrived; returns the interactions received.
    long long pumpRound()
    {
        // The target counts on from the current total; for example, after two rounds m_received is
        // 6,000, so the target is 9,000. There is no pass limit: the method returns only once the
        // count reaches the target.
        const long long target = m_received + kPerKind * static_cast<long long>(m_prepared.size());
        while (m_received < target)
            m_monitor.pumpOnce();
        // Returns the round's size, 3,000, which main adds up as items.
        return kPerKind * static_cast<long long>(m_prepared.size());
    }

private:
    // Sends once through the name-based send, which publishes the class; it then resolves the
    // class and parameter handles through the publisher's RTI ambassador and keeps them for
    // sendRound.
    void prepare(const std::wstring& className, const PublishingFederate::Values& values)
    {
        m_publisher->send(className, values);
        auto& rti = m_publisher->rti();
        Prepared p;
        // Names are given without the root prefix: "Data" resolves as "HLAinteractionRoot.Data".
        p.interactionClass = rti.getInteractionClassHandle(L"HLAinteractionRoot." + className);
        for (const auto& value : values)
            p.values[rti.getParameterHandle(p.interactionClass, value.first)] = value.second;
        m_prepared.push_back(std::move(p));
    }

    // Declared first, so it is destroyed last, after the publisher and monitor are gone.
    QTemporaryDir m_dir;
    QString m_previousDir;
    Monitor m_monitor;
    std::unique_ptr<PublishingFederate> m_publisher;
    std::vector<Prepared> m_prepared;
    // Raised by the three signal connections for every received interaction.
    long long m_received = 0;
};

// The sends happen outside the timed span; manual time covers only the pump.
void MonitorOnly(benchmark::State& state)
{
    Exercise exercise;
    long long received = 0;
    for (auto _ : state) {
        exercise.sendRound();
        const auto start = std::chrono::steady_clock::now();
        received += exercise.pumpRound();
        // With UseManualTime, this span alone is the iteration's time.
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.SetItemsProcessed(received);
}

// Library timing here spans both the sends and the pump.
void EndToEnd(benchmark::State& state)
{
    Exercise exercise;
    long long received = 0;
    for (auto _ : state) {
        exercise.sendRound();
        received += exercise.pumpRound();
    }
    state.SetItemsProcessed(received);
}

// MinTime(3.0) keeps adding rounds until at least three seconds have been measured; for
// MonitorOnly, that is its manual time.
BENCHMARK(MonitorOnly)->Name("Rate/MonitorOnly")->UseManualTime()->MinTime(3.0)->Unit(benchmark::kMillisecond);
BENCHMARK(EndToEnd)->Name("Rate/EndToEnd")->MinTime(3.0)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
