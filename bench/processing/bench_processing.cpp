// Entity reflections through the monitor's federate on one core. A publishing federate owns 1,000 platforms
// and updates each with Spatial and three other attributes, all of them changed every round; the monitor's
// federate runs its pump (evoke for at most 50 ms, then the sweep check) until every reflection has arrived.
//
//   Rate/MonitorOnly  times the pump alone: RTI delivery, dispatch, decoding, history, signals.
//   Rate/EndToEnd     also times the publisher's updates.
//   Memory            runs 4,000,000 reflections and reports the resident memory after each million and the
//                     peak after the first; the histories fill at 10,000 entries per entity (2,500 rounds).
//                     Per entity: kB after discovery and kB per busy entity (history at its limit).
//   SteadyState/N     MonitorOnly with N entities whose histories were filled to 10,000 entries and change logs
//                     to 1,000 first, so every reflection also pays for the prunes and drops.
//   Discovery/N       the pump discovering N registered instances; reports microseconds and kB per entity.
//
// Items are entity reflections; the "attributes" counter is reflected attributes per second.
#include "../BenchMonitor.h"
#include "../BenchRunTimeFiles.h"
#include "PublishingFederate.h"
#include "WireWriter.h"

#include "federate/FederateText.h"
#include "federate/HlaEvolvedFederate.h"
#include "records/EntityData.h"
#include "records/NameHash.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMetaObject>
#include <QTemporaryDir>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kDefaultEntities = 1000;
constexpr int kAttributesPerUpdate = 4;
constexpr int kVariants = 16; // value sets cycled through, so that consecutive rounds always differ

using bench::Monitor;
using bench::statusKilobytes;

WireWriter spatial(int variant, int entity)
{
    WireWriter::Spatial s;
    s.algorithm = 4;
    s.position[0] = 4027000.5 + variant;
    s.position[1] = 307000.25 + entity;
    s.position[2] = 4919000.75;
    s.orientation[0] = 0.01f * static_cast<float>(variant);
    s.velocity[0] = 12.0f + static_cast<float>(variant);
    return WireWriter().spatial(s);
}

class Exercise
{
public:
    // entities: instances registered and discovered; updates: false leaves the rounds unprepared (discovery only).
    explicit Exercise(int entities = kDefaultEntities, bool updates = true)
        : kEntities(entities)
    {
        static int argc = 1;
        static char name[] = "bench_processing";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);

        m_previousDir = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
        bench::copyRunTimeFiles(ZEX_BIN_DIR);

        static int federations = 0;
        m_monitor.m_federationName = L"Bench" + std::to_wstring(++federations);
        QObject::connect(&m_monitor, &HlaFederate::entityUpdated, &m_monitor, [this] { ++m_reflections; });
        if (!m_monitor.initialize() || !m_monitor.createFederation() || !m_monitor.joinFederation())
            throw std::runtime_error("the monitor could not join");
        m_publisher = std::make_unique<PublishingFederate>(m_monitor.m_federationName);

        const std::wstring platform = L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform";
        for (int i = 0; i < kEntities; ++i)
            m_entities.push_back(m_publisher->registerInstance(platform, L"P" + std::to_wstring(i)));
        if (!updates)
            return;
        auto& rti = m_publisher->rti();
        const auto platformClass = rti.getObjectClassHandle(platform);
        const auto spatialHandle = rti.getAttributeHandle(platformClass, L"Spatial");
        const auto marking = rti.getAttributeHandle(platformClass, L"Marking");
        const auto damage = rti.getAttributeHandle(platformClass, L"DamageState");
        const auto powerPlant = rti.getAttributeHandle(platformClass, L"PowerPlantOn");
        for (int v = 0; v < kVariants; ++v) {
            std::vector<rti1516e::AttributeHandleValueMap> round;
            for (int i = 0; i < kEntities; ++i) {
                const std::string text = "U" + std::to_string(i) + "-" + std::to_string(v);
                round.push_back({{spatialHandle, spatial(v, i).data()},
                                 {marking, WireWriter().marking(text).data()},
                                 {damage, WireWriter().uint32BE(static_cast<std::uint32_t>(v % 4)).data()},
                                 {powerPlant, WireWriter().octet(static_cast<std::uint8_t>(v % 2)).data()}});
            }
            m_values.push_back(std::move(round));
        }
        discover();
        m_handleHashes = {fnv1a64(toUtf8(spatialHandle.toString())), fnv1a64(toUtf8(marking.toString())),
                          fnv1a64(toUtf8(damage.toString())), fnv1a64(toUtf8(powerPlant.toString()))};
    }

    // Discoveries, requests for current values and their answers.
    void discover()
    {
        for (int i = 0; i < 4; ++i) {
            pumpUntilQuiet();
            m_publisher->evoke();
        }
        while (static_cast<int>(m_monitor.getEntities().size()) < kEntities)
            m_monitor.pumpOnce();
    }

    // Brings every entity's history and change log to their limits with entries like those the rounds record
    // (same names, class and handles; a position text, a marking, a damage state and a flag; the change log's
    // display names and spatial texts), so that the rounds run at steady state.
    void fillHistories()
    {
        static const char* const logged[] = {"Position", "Velocity", "Orientation", "Marking", "Damage State",
                                             "Power Plant"};
        static const char* const names[] = {"Spatial_Position", "Marking", "DamageState", "PowerPlantOn"};
        static const char* const damage[] = {"NoDamage", "SlightDamage", "ModerateDamage", "Destroyed"};
        for (const auto& held : m_monitor.getEntities()) {
            EntityData& entity = *held.second;
            const std::string type = entity.objectTypeName();
            std::string previous[4];
            for (std::size_t n = 0; n < AttributeHistoryTracker::kMaxEntries / 4; ++n) {
                const std::string position =
                    "X: " + std::to_string(4027000 + n % 16) + ".50, Y: 307123.25, Z: 4919000.75";
                const std::string texts[4] = {position, "U" + std::to_string(n % 1000) + "-" + std::to_string(n % 16),
                                              damage[n % 4], n % 2 ? "ON" : "OFF"};
                for (int a = 0; a < 4; ++a) {
                    entity.recordAttributeChange(names[a], type, previous[a], texts[a], m_handleHashes[a], 24, false);
                    previous[a] = texts[a];
                }
            }
            for (std::size_t n = 0; n < EntityData::kMaxChangeLog; ++n) {
                const std::string number = std::to_string(n);
                entity.logAttributeChange(logged[n % 6], "X: " + number + ".50, Y: 307123.25, Z: 4919000.75",
                                          "X: " + number + ".75, Y: 307123.25, Z: 4919000.75");
            }
        }
    }

    ~Exercise()
    {
        m_publisher.reset();
        m_monitor.cleanup();
        QDir::setCurrent(m_previousDir);
    }

    void publishRound()
    {
        const auto& round = m_values[static_cast<std::size_t>(m_round++ % kVariants)];
        const rti1516e::VariableLengthData tag;
        for (int i = 0; i < kEntities; ++i)
            m_publisher->rti().updateAttributeValues(m_entities[static_cast<std::size_t>(i)],
                                                     round[static_cast<std::size_t>(i)], tag);
    }

    // Pumps until a whole round has been reflected; returns the reflections seen.
    long long pumpRound()
    {
        const long long target = m_reflections + kEntities;
        while (m_reflections < target)
            m_monitor.pumpOnce();
        return kEntities;
    }

    long long reflections() const { return m_reflections; }
    std::size_t discovered() const { return m_monitor.getEntities().size(); }

private:
    void pumpUntilQuiet()
    {
        for (int i = 0; i < 20; ++i)
            m_monitor.pumpOnce();
    }

    const int kEntities;
    std::vector<std::uint64_t> m_handleHashes;
    QTemporaryDir m_dir;
    QString m_previousDir;
    Monitor m_monitor;
    std::unique_ptr<PublishingFederate> m_publisher;
    std::vector<rti1516e::ObjectInstanceHandle> m_entities;
    std::vector<std::vector<rti1516e::AttributeHandleValueMap>> m_values;
    long long m_reflections = 0;
    int m_round = 0;
};

void setRates(benchmark::State& state, long long reflections)
{
    state.SetItemsProcessed(reflections);
    state.counters["attributes"] =
        benchmark::Counter(static_cast<double>(reflections * kAttributesPerUpdate), benchmark::Counter::kIsRate);
}

void Memory(benchmark::State& state)
{
    for (auto _ : state) {
        const long start = statusKilobytes("VmRSS");
        Exercise exercise;
        const long before = statusKilobytes("VmRSS");
        state.counters["kB_per_entity_after_discovery"] = static_cast<double>(before - start) / kDefaultEntities;
        for (int million = 1; million <= 4; ++million) {
            for (int round = 0; round < 1000; ++round) {
                exercise.publishRound();
                exercise.pumpRound();
            }
            state.counters["rss_MB_after_" + std::to_string(million) + "M"] = statusKilobytes("VmRSS") / 1024.0;
            if (million == 1)
                state.counters["peak_MB_after_1M"] = statusKilobytes("VmHWM") / 1024.0;
        }
        state.counters["rss_MB_before"] = before / 1024.0;
        state.counters["kB_per_busy_entity"] =
            static_cast<double>(statusKilobytes("VmRSS") - before) / kDefaultEntities;
        setRates(state, exercise.reflections());
    }
}

void MonitorOnly(benchmark::State& state)
{
    Exercise exercise;
    long long reflections = 0;
    for (auto _ : state) {
        exercise.publishRound();
        const auto start = std::chrono::steady_clock::now();
        reflections += exercise.pumpRound();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    setRates(state, reflections);
}

void EndToEnd(benchmark::State& state)
{
    Exercise exercise;
    long long reflections = 0;
    for (auto _ : state) {
        exercise.publishRound();
        reflections += exercise.pumpRound();
    }
    setRates(state, reflections);
}

void SteadyState(benchmark::State& state)
{
    Exercise exercise(static_cast<int>(state.range(0)));
    exercise.fillHistories();
    for (int round = 0; round < 2; ++round) {
        exercise.publishRound();
        exercise.pumpRound();
    }
    long long reflections = 0;
    for (auto _ : state) {
        exercise.publishRound();
        const auto start = std::chrono::steady_clock::now();
        reflections += exercise.pumpRound();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    setRates(state, reflections);
}

void Discovery(benchmark::State& state)
{
    const int entities = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        const long start = statusKilobytes("VmRSS");
        Exercise exercise(entities, false);
        const long registered = statusKilobytes("VmRSS");
        state.ResumeTiming();
        const auto began = std::chrono::steady_clock::now();
        exercise.discover();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        state.PauseTiming();
        state.counters["us_per_entity"] = seconds * 1e6 / entities;
        state.counters["kB_per_entity_monitor"] =
            static_cast<double>(statusKilobytes("VmRSS") - registered) / entities;
        state.counters["kB_per_entity_with_publisher"] =
            static_cast<double>(statusKilobytes("VmRSS") - start) / entities;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * entities);
}

// The memory run goes first, so its peak is not an earlier benchmark's.
BENCHMARK(Memory)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(MonitorOnly)->Name("Rate/MonitorOnly")->UseManualTime()->MinTime(5.0)->Unit(benchmark::kMillisecond);
BENCHMARK(EndToEnd)->Name("Rate/EndToEnd")->MinTime(5.0)->Unit(benchmark::kMillisecond);
BENCHMARK(SteadyState)->Name("SteadyState")->Arg(1000)->Arg(10000)->UseManualTime()->MinTime(5.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Discovery)->Arg(100000)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
