// recordAttributeChange on a tracker of 10,000 entries (it runs once per reflected attribute), and the heap
// held by one entity record whose history, change log and update samples are full.
#include "records/EntityData.h"
#include "records/NameHash.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

std::atomic<long long> g_liveBytes{0};

} // namespace

// Counts the heap in use, as the allocator sizes the blocks.
void* operator new(std::size_t size)
{
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr)
        throw std::bad_alloc();
    g_liveBytes.fetch_add(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
    return p;
}

void operator delete(void* p) noexcept
{
    if (p == nullptr)
        return;
    g_liveBytes.fetch_sub(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    operator delete(p);
}

namespace {

// Texts of the kind an entity's history holds: a position, a marking, a damage state, a flag.
struct Change
{
    std::string name;
    std::string oldValue;
    std::string newValue;
    std::uint64_t hash;
};

std::vector<Change> makeChanges(std::size_t count)
{
    static const char* const names[] = {"Spatial_Position", "Marking", "DamageState", "EngineSmokeOn",
                                        "Spatial_Velocity", "ForceIdentifier", "ArticulatedParametersArray"};
    std::vector<Change> changes;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string name = names[i % 7];
        char before[64];
        char after[64];
        std::snprintf(before, sizeof before, "(%.6f, %.6f, %.6f)", 3915000.0 + i, 301000.0 + i, 5010000.0);
        std::snprintf(after, sizeof after, "(%.6f, %.6f, %.6f)", 3915001.0 + i, 301001.0 + i, 5010000.0);
        changes.push_back({name, before, after, fnv1a64("AttributeHandle_" + std::to_string(i % 7))});
    }
    return changes;
}

void fillHistory(AttributeHistoryTracker& tracker, const std::vector<Change>& changes, std::size_t entries)
{
    for (std::size_t i = 0; i < entries; ++i) {
        const Change& c = changes[i % changes.size()];
        tracker.recordAttributeChange(c.name, "Platform", c.oldValue, c.newValue, c.hash, 24, false);
    }
}

void BM_RecordAttributeChangeOnTenThousandEntries(benchmark::State& state)
{
    const std::vector<Change> changes = makeChanges(4096);
    AttributeHistoryTracker tracker;
    fillHistory(tracker, changes, 10000);
    std::size_t i = 0;
    // Between prunes the history holds 10,000 to 10,999 entries; every thousandth call pays for a prune.
    for (auto _ : state) {
        const Change& c = changes[i++ % changes.size()];
        tracker.recordAttributeChange(c.name, "Platform", c.oldValue, c.newValue, c.hash, 24, false);
    }
    state.counters["entries"] = static_cast<double>(tracker.getHistory().size());
}
BENCHMARK(BM_RecordAttributeChangeOnTenThousandEntries);

void BM_EntityRecordMemoryWithFullHistory(benchmark::State& state)
{
    const std::vector<Change> changes = makeChanges(4096);
    for (auto _ : state) {
        const long long before = g_liveBytes.load();
        auto entity = std::make_shared<EntityData>();
        entity->instanceName = "HLAobjectRoot.BaseEntity.PhysicalEntity.Platform.GroundVehicle_1234";
        entity->className = "GroundVehicle";
        // The largest history between prunes, a full change log and a full second of samples at 1 kHz.
        fillHistory(*entity, changes, 10999);
        for (std::size_t i = 0; i < EntityData::kMaxChangeLog; ++i) {
            const Change& c = changes[i % changes.size()];
            entity->logAttributeChange(c.name, c.oldValue, c.newValue);
        }
        for (std::size_t i = 0; i < EntityData::kUpdateHistoryTrigger; ++i)
            entity->recordUpdate(96);
        const long long held = g_liveBytes.load() - before;
        state.counters["record_bytes"] = static_cast<double>(held);
        state.counters["bytes_per_history_entry"] =
            static_cast<double>(held) / static_cast<double>(entity->getHistory().size());
        benchmark::DoNotOptimize(entity);
    }
}
BENCHMARK(BM_EntityRecordMemoryWithFullHistory)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
