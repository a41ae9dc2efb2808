// The monitor's event loop under more traffic than it can process, on one thread with the RTI in process (the
// embedded RTI, or OpenRTI's "thread://" when configured against it). A publisher owns 1,000 platforms; before
// each burst of ticks it updates every one of them 20 times (Marking and DamageState) and sends 1,000 WeaponFire
// interactions, then the monitor runs 30 ticks of its pump as its timer would. Each tick must come back within
// its budget whatever is queued: the "longest_tick_ms" counter is the longest tick seen (at most 100 ms is the
// goal); "backlog_at_last_tick" counts the bursts whose 30th tick still found reflections waiting (more traffic
// than the monitor processes in 30 ticks).
//
//   build-openrti/bench/overload/bench_overload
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

#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kEntities = 1000;
constexpr int kRoundsPerBurst = 20;
constexpr int kTicksPerBurst = 30;

using bench::Monitor;

class Overload
{
public:
    Overload()
    {
        static int argc = 1;
        static char name[] = "bench_overload";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);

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

        const std::wstring platform = L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform";
        for (int i = 0; i < kEntities; ++i)
            m_entities.push_back(
                m_publisher->registerInstance(platform, L"F" + std::to_wstring(i), {L"Marking", L"DamageState"}));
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

}  // namespace

BENCHMARK_MAIN();
