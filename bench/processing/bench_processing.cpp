// Entity reflections through the monitor's federate on one core. A publishing federate owns 1,000 platforms
// and updates each with Spatial and three other attributes, all of them changed every round; the monitor's
// federate runs its pump (evoke for at most 50 ms, then the sweep check) until every reflection has arrived.
//
//   Rate/MonitorOnly  times the pump alone: RTI delivery, dispatch, decoding, history, signals.
//   Rate/EndToEnd     also times the publisher's updates.
//   Memory            runs 4,000,000 reflections and reports the resident memory after each million and the
//                     peak after the first; the histories fill at 10,000 entries per entity (2,500 rounds).
//
// Items are entity reflections; the "attributes" counter is reflected attributes per second.
#include "PublishingFederate.h"
#include "WireWriter.h"

#include "federate/HlaEvolvedFederate.h"
#include "records/EntityData.h"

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

constexpr int kEntities = 1000;
constexpr int kAttributesPerUpdate = 4;
constexpr int kVariants = 16; // value sets cycled through, so that consecutive rounds always differ

class Monitor : public HlaEvolvedFederate
{
public:
    void pumpOnce() { QMetaObject::invokeMethod(this, "tick", Qt::DirectConnection); }
};

// Kilobytes of the process's "VmRSS" or "VmHWM" line.
long statusKilobytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.compare(0, field.size() + 1, field + ":") == 0)
            return std::stol(line.substr(field.size() + 1));
    return -1;
}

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
    Exercise()
    {
        static int argc = 1;
        static char name[] = "bench_processing";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);

        m_previousDir = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
        const QString bin(ZEX_BIN_DIR);
        for (const QString& file : QDir(bin).entryList({"*.xml"}, QDir::Files))
            QFile::copy(bin + "/" + file, file);
        QDir().mkpath("enumerations");
        for (const QString& file : QDir(bin + "/enumerations").entryList({"*.xml"}, QDir::Files))
            QFile::copy(bin + "/enumerations/" + file, "enumerations/" + file);

        static int federations = 0;
        m_monitor.m_federationName = L"Bench" + std::to_wstring(++federations);
        QObject::connect(&m_monitor, &HlaFederate::entityUpdated, &m_monitor, [this] { ++m_reflections; });
        if (!m_monitor.initialize() || !m_monitor.createFederation() || !m_monitor.joinFederation())
            throw std::runtime_error("the monitor could not join");
        m_publisher = std::make_unique<PublishingFederate>(m_monitor.m_federationName);

        const std::wstring platform = L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform";
        for (int i = 0; i < kEntities; ++i)
            m_entities.push_back(m_publisher->registerInstance(platform, L"P" + std::to_wstring(i)));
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
        // Discoveries, requests for current values and their answers.
        for (int i = 0; i < 4; ++i) {
            pumpUntilQuiet();
            m_publisher->evoke();
        }
        if (static_cast<int>(m_monitor.getEntities().size()) != kEntities)
            throw std::runtime_error("not every entity was discovered");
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

private:
    void pumpUntilQuiet()
    {
        for (int i = 0; i < 20; ++i)
            m_monitor.pumpOnce();
    }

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
        Exercise exercise;
        const long before = statusKilobytes("VmRSS");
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

// The memory run goes first, so its peak is not an earlier benchmark's.
BENCHMARK(Memory)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(MonitorOnly)->Name("Rate/MonitorOnly")->UseManualTime()->MinTime(5.0)->Unit(benchmark::kMillisecond);
BENCHMARK(EndToEnd)->Name("Rate/EndToEnd")->MinTime(5.0)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
