// A long exercise with objects of every kind coming and going, through the monitor's federate, run by hand:
// build/bench/processing/bench_record_churn
//
// A publishing federate keeps 420 instances alive, 30 of each of the fourteen record kinds, and updates every
// live instance once a round with a changed value of one of its class's own attributes. Each round it deletes the
// 14 oldest instances and registers 14 new ones, one of each kind; the settable clock moves one second a round,
// so the monitor's sweep (every 60 s, for records removed more than 300 s ago) runs as in a real exercise.
// 2,400 rounds make 1,008,000 updates, 33,600 registrations and 33,600 deletions over 40 simulated minutes.
//
// Reported: the resident memory after every 250,000 updates, the records the stores hold at the end (live and
// removed), and the age of the oldest removed record still held, at the end and just after the last sweep.
#include "../BenchMonitor.h"
#include "../BenchRunTimeFiles.h"
#include "PublishingFederate.h"

#include "EmbeddedRtiTesting.h"
#include "federate/HlaEvolvedFederate.h"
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

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMetaObject>
#include <QTemporaryDir>

#include <algorithm>
#include <deque>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kLivePerKind = 30;
constexpr int kRounds = 2400;
constexpr int kReportEvery = 250000; // updates
constexpr std::int64_t kStart = 17'000'000'000'000'000; // some day in 2023, in 100 ns ticks since 1970

const std::wstring kWeather = L"HLAobjectRoot.METOC_Root.EnvironmentCondition.Weather.";
const std::vector<std::wstring> kClasses = {
    L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform",
    L"HLAobjectRoot.WfdExtendedAttributes",
    L"HLAobjectRoot.MimicObject",
    L"HLAobjectRoot.EmbeddedSystem.RadioTransmitter",
    L"HLAobjectRoot.EmbeddedSystem.RadioReceiver",
    L"HLAobjectRoot.EnvironmentProcess",
    L"HLAobjectRoot.BaseEntity.AggregateEntity.NETN_Aggregate",
    kWeather + L"LandSurface",
    kWeather + L"WaterSurface.ZEX_WaterSurface",
    kWeather + L"TroposphereLayer",
    L"HLAobjectRoot.METOC_Root.EnvironmentCondition.SubsurfaceLayer",
    L"HLAobjectRoot.EmbeddedSystem.AimableSystem.SensorFieldOfView",
    L"HLAobjectRoot.EmbeddedSystem.AimableSystem.SearchLight",
    L"HLAobjectRoot.EmbeddedSystem.AimableSystem.LaserLight",
};

using bench::Monitor;
using bench::statusKilobytes;

// Records the stores hold, the removed ones among them, and the age in seconds of the oldest removed one.
struct Held
{
    std::size_t records = 0;
    std::size_t removed = 0;
    double oldestRemovedSeconds = 0;
};

template <typename Store>
void count(const Store& store, Held& held)
{
    const std::int64_t now = Clock::nowTicks();
    for (const auto& entry : store) {
        ++held.records;
        if (entry.second->removed) {
            ++held.removed;
            held.oldestRemovedSeconds = std::max(
                held.oldestRemovedSeconds, double(now - entry.second->removalTime) / double(kTicksPerSecond));
        }
    }
}

Held held(const HlaFederate& f)
{
    Held h;
    count(f.getEntities(), h);
    count(f.getWfdExtendedAttributes(), h);
    count(f.getMimicObjects(), h);
    count(f.getRadioTransmitters(), h);
    count(f.getRadioReceivers(), h);
    count(f.getEnvironmentProcesses(), h);
    count(f.getAggregates(), h);
    count(f.getLandSurfaces(), h);
    count(f.getWaterSurfaces(), h);
    count(f.getTroposphereLayers(), h);
    count(f.getSubsurfaceLayers(), h);
    count(f.getSensorFieldsOfView(), h);
    count(f.getSearchLights(), h);
    count(f.getLaserLights(), h);
    return h;
}

rti1516e::VariableLengthData counterValue(std::uint64_t n)
{
    unsigned char bytes[8];
    for (int i = 0; i < 8; ++i)
        bytes[i] = static_cast<unsigned char>(n >> (56 - 8 * i));
    return rti1516e::VariableLengthData(bytes, sizeof bytes);
}

void Churn(benchmark::State& state)
{
    static int argc = 1;
    static char name[] = "bench_record_churn";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);

    for (auto _ : state) {
        QTemporaryDir dir;
        const QString previousDir = QDir::currentPath();
        QDir::setCurrent(dir.path());
        bench::copyRunTimeFiles(ZEX_BIN_DIR, false);

        FrozenClock clock(kStart);
        Monitor monitor;
        monitor.m_fomVersion = "2026";
        monitor.m_federationName = L"Churn";
        long sweptLines = 0;
        QObject::connect(&monitor, &HlaFederate::debugMessage, &monitor, [&sweptLines](const QString& line) {
            sweptLines += line.startsWith("Cleaning up old removed");
        });
        if (!monitor.initialize() || !monitor.createFederation() || !monitor.joinFederation()) {
            state.SkipWithError("the monitor could not join");
            return;
        }
        PublishingFederate publisher(monitor.m_federationName);

        // One attribute of each class's own, by handle.
        std::vector<rti1516e::AttributeHandle> attributes;
        for (const auto& className : kClasses) {
            const auto names = EmbeddedRtiTesting::attributeNames(monitor.m_federationName, className);
            const auto objectClass = publisher.rti().getObjectClassHandle(className);
            attributes.push_back(publisher.rti().getAttributeHandle(objectClass, names.front()));
        }

        struct Live
        {
            rti1516e::ObjectInstanceHandle instance;
            std::size_t kind;
        };
        std::deque<Live> live;
        long registrations = 0;
        long deletions = 0;
        const auto registerOneOfEach = [&] {
            for (std::size_t kind = 0; kind < kClasses.size(); ++kind) {
                live.push_back({publisher.registerInstance(kClasses[kind]), kind});
                ++registrations;
            }
        };
        const auto deliver = [&] {
            do {
                monitor.pumpOnce();
                publisher.evoke();
            } while (EmbeddedRtiTesting::pendingCallbackCount(monitor.m_federationName, monitor.m_federateName) > 0);
        };

        for (int i = 0; i < kLivePerKind; ++i)
            registerOneOfEach();
        deliver();

        const long rssBefore = statusKilobytes("VmRSS");
        std::uint64_t updates = 0;
        std::uint64_t nextReport = kReportEvery;
        double oldestAfterLastSweep = 0;
        long sweptBefore = 0;
        for (int round = 0; round < kRounds; ++round) {
            for (const Live& object : live)
                publisher.rti().updateAttributeValues(object.instance,
                                                      {{attributes[object.kind], counterValue(++updates)}},
                                                      rti1516e::VariableLengthData());
            for (std::size_t i = 0; i < kClasses.size(); ++i) {
                publisher.deleteInstance(live.front().instance);
                live.pop_front();
                ++deletions;
            }
            registerOneOfEach();
            clock.advance(std::chrono::seconds(1));
            sweptBefore = sweptLines;
            deliver();
            if (sweptLines != sweptBefore)
                oldestAfterLastSweep = held(monitor).oldestRemovedSeconds;
            if (updates >= nextReport) {
                state.counters["rss_MB_at_" + std::to_string(nextReport / 1000) + "k"] =
                    statusKilobytes("VmRSS") / 1024.0;
                nextReport += kReportEvery;
            }
        }

        const Held end = held(monitor);
        state.counters["rss_MB_before"] = rssBefore / 1024.0;
        state.counters["updates"] = double(updates);
        state.counters["registrations"] = double(registrations);
        state.counters["deletions"] = double(deletions);
        state.counters["swept_records"] = double(sweptLines);
        state.counters["held_records_end"] = double(end.records);
        state.counters["held_removed_end"] = double(end.removed);
        state.counters["oldest_removed_s_end"] = end.oldestRemovedSeconds;
        state.counters["oldest_removed_s_after_last_sweep"] = oldestAfterLastSweep;
        state.SetItemsProcessed(static_cast<std::int64_t>(updates));

        monitor.cleanup();
        QDir::setCurrent(previousDir);
    }
}

BENCHMARK(Churn)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
