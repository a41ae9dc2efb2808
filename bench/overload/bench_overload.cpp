// The monitor's event loop under more traffic than it can process.
//
// LongestTick: on one thread with the RTI in process (the embedded RTI, or OpenRTI's "thread://" when configured
// against it). A publisher owns 1,000 platforms; before each burst of ticks it updates every one of them 20 times
// (Marking and DamageState) and sends 1,000 WeaponFire interactions, then the monitor runs 30 passes of its pump
// one after the other. Each pass must come back within its budget whatever is queued: the "longest_tick_ms"
// counter is the longest pass seen (at most 100 ms is the goal); "backlog_at_last_tick" counts the bursts whose
// 30th pass still found reflections waiting (more traffic than the monitor processes in 30 passes).
//
//   build-openrti/bench/overload/bench_overload --benchmark_filter=LongestTick
//
// AcrossProcesses (run when ZEX_OVERLOAD_RTI names a running RTI server): the monitor runs its real event loop
// and pump while a publisher in another process (this program, started with --publish) updates 1,000 platforms
// at ZEX_OVERLOAD_RATE updates a second (default 50,000) for ZEX_OVERLOAD_SECONDS (default 20). A 10 ms probe
// timer stands for the user's input: "longest_stall_ms" is the longest time the event loop did not turn (the
// longest an input waits), "stalls_over_100ms" and "stalls_over_1s" how often it waited that long; "received"
// counts the reflections of the "sent" updates that arrived, "drain_s" how long after the publisher's last update
// the last one arrived. With OpenRTI, for example:
//
//   "$prefix/bin/rtinode" -i rti://127.0.0.1:15000 &
//   export ZEX_OVERLOAD_RTI=rti://127.0.0.1:15000
//   build-openrti/bench/overload/bench_overload --benchmark_filter=AcrossProcesses
#include "../BenchMonitor.h"
#include "../BenchRunTimeFiles.h"
#include "PublishingFederate.h"
#include "WireWriter.h"

#include "federate/HlaEvolvedFederate.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMetaObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kEntities = 1000;
constexpr int kRoundsPerBurst = 20;
constexpr int kTicksPerBurst = 30;

using bench::Monitor;

const std::wstring kPlatform = L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform";

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "bench_overload";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

class Overload
{
public:
    Overload()
    {
        ensureApplication();
        m_previousDir = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
        bench::copyRunTimeFiles(ZEX_BIN_DIR);

        const std::wstring designator = QString(ZEX_IN_PROCESS_DESIGNATOR).toStdWString();
        static int federations = 0;
        m_monitor.m_federationName = L"Overload" + std::to_wstring(++federations);
        m_monitor.m_localSettingsDesignator = designator;
        QObject::connect(&m_monitor, &HlaFederate::entityUpdated, &m_monitor, [this] { ++m_reflections; });
        if (!m_monitor.initialize() || !m_monitor.createFederation() || !m_monitor.joinFederation())
            throw std::runtime_error("the monitor could not join");
        m_publisher = std::make_unique<PublishingFederate>(m_monitor.m_federationName, std::vector<std::wstring>(),
                                                           L"Flood", designator);

        for (int i = 0; i < kEntities; ++i)
            m_entities.push_back(
                m_publisher->registerInstance(kPlatform, L"F" + std::to_wstring(i), {L"Marking", L"DamageState"}));
        m_publisher->publishInteraction(L"HLAinteractionRoot.WeaponFire");
        // Discoveries, requests for current values and their answers.
        for (int i = 0; i < 20; ++i) {
            m_monitor.pumpOnce();
            m_publisher->evoke();
        }
    }

    ~Overload()
    {
        m_publisher.reset();
        m_monitor.cleanup();
        QDir::setCurrent(m_previousDir);
    }

    void flood()
    {
        for (int round = 0; round < kRoundsPerBurst; ++round, ++m_round) {
            for (int i = 0; i < kEntities; ++i) {
                const std::string text = "F" + std::to_string(i) + "-" + std::to_string(m_round % 97);
                m_publisher->update(m_entities[static_cast<std::size_t>(i)],
                                    {{L"Marking", WireWriter().marking(text).data()},
                                     {L"DamageState", WireWriter().uint32BE(static_cast<std::uint32_t>(m_round % 4))
                                                          .data()}});
            }
        }
        for (int i = 0; i < kEntities; ++i)
            m_publisher->send(L"HLAinteractionRoot.WeaponFire",
                              {{L"FiringObjectIdentifier", WireWriter().rawText("F" + std::to_string(i)).data()}});
    }

    // One tick's wall time in milliseconds.
    double tick()
    {
        const auto start = std::chrono::steady_clock::now();
        m_monitor.pumpOnce();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }

    long long reflections() const { return m_reflections; }

private:
    QTemporaryDir m_dir;
    QString m_previousDir;
    Monitor m_monitor;
    std::unique_ptr<PublishingFederate> m_publisher;
    std::vector<rti1516e::ObjectInstanceHandle> m_entities;
    long long m_reflections = 0;
    int m_round = 0;
};

void LongestTick(benchmark::State& state)
{
    Overload overload;
    double longest = 0.0;
    long long backlogTicks = 0;
    for (auto _ : state) {
        state.PauseTiming();
        overload.flood();
        state.ResumeTiming();
        for (int t = 0; t < kTicksPerBurst; ++t) {
            const long long before = overload.reflections();
            const double ms = overload.tick();
            longest = std::max(longest, ms);
            backlogTicks += overload.reflections() > before && t == kTicksPerBurst - 1;
        }
    }
    state.counters["longest_tick_ms"] = longest;
    state.counters["backlog_at_last_tick"] = static_cast<double>(backlogTicks);
    state.counters["reflections"] = static_cast<double>(overload.reflections());
}
BENCHMARK(LongestTick)->Unit(benchmark::kMillisecond)->Iterations(5);

// The publisher of AcrossProcesses, in a process of its own: registers the platforms, then updates them in turn
// at `rate` updates a second for `seconds`, answering requests for current values in between, and prints how many
// updates it sent. It cannot send faster than it encodes; "sent" tells the rate reached. It stays joined until its
// standard input closes: what it sent may still be on its way.
int publish(const std::wstring& designator, const std::wstring& federation, int rate, int seconds)
{
    try {
        PublishingFederate publisher(federation, {}, L"Flood", designator);
        publisher.publishObjectClass(kPlatform, {L"Marking", L"DamageState"});
        // Across processes the RTI tells subscribers of a publication a moment later; what is sent before is lost.
        publisher.rti().evokeMultipleCallbacks(1.0, 1.0);
        std::vector<rti1516e::ObjectInstanceHandle> entities;
        // Unnamed: reserving 1,000 names across processes is slow, and the RTI has refused some under load.
        for (int i = 0; i < kEntities; ++i)
            entities.push_back(publisher.registerInstance(kPlatform, L"", {L"Marking", L"DamageState"}));
        publisher.evoke();

        using SteadyClock = std::chrono::steady_clock;
        const auto start = SteadyClock::now();
        const auto end = start + std::chrono::seconds(seconds);
        long long sent = 0;
        for (auto now = start; now < end; now = SteadyClock::now()) {
            const auto due =
                static_cast<long long>(std::chrono::duration<double>(now - start).count() * rate);
            for (; sent < due; ++sent) {
                const auto i = static_cast<std::size_t>(sent % kEntities);
                const auto round = sent / kEntities;
                publisher.update(entities[i],
                                 {{L"Marking", WireWriter().marking("F" + std::to_string(i) + "-" +
                                                                    std::to_string(round % 97)).data()},
                                  {L"DamageState", WireWriter().uint32BE(static_cast<std::uint32_t>(round % 4)).data()}});
            }
            publisher.evoke();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::cout << sent << std::endl;
        for (;;) {
            publisher.evoke();
            pollfd input{STDIN_FILENO, POLLIN, 0};
            char byte;
            if (::poll(&input, 1, 100) > 0 && ::read(STDIN_FILENO, &byte, 1) <= 0)
                break;
        }
    } catch (const rti1516e::Exception& e) {
        std::wcerr << L"bench_overload --publish: " << e.what() << L"\n";
        return 1;
    }
    return 0;
}

int environmentNumber(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

void AcrossProcesses(benchmark::State& state)
{
    ensureApplication();
    const QString designator = qEnvironmentVariable("ZEX_OVERLOAD_RTI");
    const int rate = environmentNumber("ZEX_OVERLOAD_RATE", 50000);
    const int seconds = environmentNumber("ZEX_OVERLOAD_SECONDS", 20);
    for (auto _ : state) {
        QTemporaryDir dir;
        const QString previousDir = QDir::currentPath();
        QDir::setCurrent(dir.path());
        bench::copyRunTimeFiles(ZEX_BIN_DIR);

        Monitor monitor;
        monitor.m_federationName = L"OverloadAcross" + std::to_wstring(QCoreApplication::applicationPid());
        monitor.m_localSettingsDesignator = designator.toStdWString();
        QElapsedTimer clock;
        clock.start();
        long long received = 0;
        qint64 lastArrival = 0;
        QObject::connect(&monitor, &HlaFederate::entityUpdated, &monitor, [&] {
            ++received;
            lastArrival = clock.elapsed();
        });
        if (!monitor.initialize() || !monitor.createFederation() || !monitor.joinFederation()) {
            state.SkipWithError("the monitor could not join: is an RTI server running at ZEX_OVERLOAD_RTI?");
            QDir::setCurrent(previousDir);
            break;
        }
        monitor.startMessageProcessing();

        QProcess publisher;
        publisher.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        publisher.start(QCoreApplication::applicationFilePath(),
                        {"--publish", designator, QString::fromStdWString(monitor.m_federationName),
                         QString::number(rate), QString::number(seconds)});

        // The probe: how long an input event would have waited for the event loop.
        qint64 lastTurn = 0;
        qint64 longestStall = 0;
        int over100ms = 0;
        int over1s = 0;
        QTimer probe;
        probe.setTimerType(Qt::PreciseTimer);
        QObject::connect(&probe, &QTimer::timeout, [&] {
            const qint64 now = clock.elapsed();
            const qint64 stall = now - lastTurn;
            longestStall = std::max(longestStall, stall);
            over100ms += stall > 100;
            over1s += stall > 1000;
            lastTurn = now;
        });
        lastTurn = clock.elapsed();
        probe.start(10);

        // Done when the publisher has sent everything (its count comes on its standard output) and every update
        // has arrived or nothing arrived for 60 s (an overloaded rtinode delivers in bursts), or after a generous
        // limit.
        QEventLoop loop;
        qint64 floodEnded = -1;
        long long sent = 0;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            const qint64 now = clock.elapsed();
            if (floodEnded < 0 && (publisher.canReadLine() || publisher.state() == QProcess::NotRunning)) {
                floodEnded = now;
                sent = QString::fromLatin1(publisher.readLine()).trimmed().toLongLong();
            }
            const bool drained =
                floodEnded >= 0 && (received >= sent || now - std::max(lastArrival, floodEnded) > 60000);
            if (drained || now > (seconds * 10 + 120) * 1000LL)
                loop.quit();
        });
        watch.start(200);
        loop.exec();
        probe.stop();
        state.counters["longest_stall_ms"] = static_cast<double>(longestStall);
        state.counters["stalls_over_100ms"] = over100ms;
        state.counters["stalls_over_1s"] = over1s;
        state.counters["sent"] = static_cast<double>(sent);
        state.counters["received"] = static_cast<double>(received);
        state.counters["drain_s"] = floodEnded < 0 ? -1.0 : std::max<qint64>(0, lastArrival - floodEnded) / 1000.0;
        publisher.closeWriteChannel();
        if (!publisher.waitForFinished(10000)) {
            publisher.kill();
            publisher.waitForFinished(5000);
        }
        monitor.cleanup();
        QDir::setCurrent(previousDir);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 6 && std::string(argv[1]) == "--publish")
        return publish(QString::fromLocal8Bit(argv[2]).toStdWString(), QString::fromLocal8Bit(argv[3]).toStdWString(),
                       std::atoi(argv[4]), std::atoi(argv[5]));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (!qEnvironmentVariableIsEmpty("ZEX_OVERLOAD_RTI"))
        benchmark::RegisterBenchmark("AcrossProcesses", AcrossProcesses)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->UseRealTime();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
