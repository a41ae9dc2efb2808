// The histories of many records under a hostile load of long value texts, with the process's budget for history
// text in force: resident memory stays under the budget plus what the records hold besides their texts.
//
//   HostileLoad/R/B   R entity records take 10,000 updates each (4,000,000 in all for R = 400), every one a
//                     new 6 kB text of one of four attributes (kept as 4 kB and a note): 16 GB of history text
//                     without the budget. B is the budget in MB (1024 is the program's).
//                     own_MB          resident growth of R records whose 10,000 entries hold short texts, less
//                                     those texts: what the records hold besides their texts (entries, series,
//                                     statistics) with their histories at the count limit.
//                     peak_MB         the largest resident growth seen during the hostile load (read every 10,000
//                                     updates), against budget_MB + own_MB.
//                     text_MB         the history text held at the end, as the budget counts it.
//                     us_per_update   the cost of one update, the budget's trimming included.
//   ManyHistories/R/T/B  R entity records take 400 updates each, every one a new T-byte text of one of four
//                     attributes, under a budget of B MB: the budget bites many times over thousands of histories.
//                     longest_update_ms      the longest single update, the budget's trimming included (an update
//                                            runs in a reflection callback on the GUI thread).
//                     longest_trim_ms        the longest of the updates that trimmed (the text held went down): on a
//                                            busy machine a plain update can be the longest, held up by others.
//                     text_MB, entries_per_record, us_per_update  as above.
#include "../BenchMemory.h"
#include "records/EntityData.h"
#include "records/HistoryTextBudget.h"
#include "records/NameHash.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kUpdatesPerRecord = 10000;
constexpr std::size_t kAttributes = 4;
constexpr std::size_t kLongTextBytes = 6000;
constexpr double kMegabyte = 1024.0 * 1024.0;

const char* const kNames[kAttributes] = {"EmbeddedUnitList", "PropulsionSystemsData", "VectoringNozzleSystemData",
                                         "NetnCallsign"};

// Distinct texts; update n of an attribute shows texts[n % count], so every update is a change.
std::vector<std::string> makeTexts(std::size_t count, std::size_t bytes)
{
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < count; ++i) {
        std::string text = "0x" + std::to_string(i) + ":";
        for (std::size_t k = 0; text.size() < bytes; ++k)
            text += "0123456789ABCDEF"[(i * 7 + k) % 16];
        texts.push_back(std::move(text));
    }
    return texts;
}

long residentKilobytes()
{
    return bench::statusKilobytes("VmRSS");
}

// Every record takes its updates in turn, four attributes round and round; calls after(n) every 10,000 updates and
// update(n) around each update.
template <typename After, typename Update>
void load(std::vector<std::unique_ptr<EntityData>>& records, const std::vector<std::string>& texts,
          std::size_t updatesPerRecord, After after, Update update)
{
    std::uint64_t hashes[kAttributes];
    for (std::size_t a = 0; a < kAttributes; ++a)
        hashes[a] = fnv1a64(std::to_string(a + 1));
    const std::size_t total = records.size() * updatesPerRecord;
    for (std::size_t n = 0; n < total; ++n) {
        const std::size_t record = n % records.size();
        const std::size_t round = n / records.size();
        const std::size_t attribute = round % kAttributes;
        const std::size_t step = round / kAttributes + 1;
        const std::string& before = texts[(step - 1 + record) % texts.size()];
        const std::string& now = texts[(step + record) % texts.size()];
        update([&] {
            records[record]->recordAttributeChange(kNames[attribute], "Platform", before, now, hashes[attribute],
                                                   now.size() / 2, false);
        });
        if ((n + 1) % 10000 == 0)
            after(n + 1);
    }
}

std::vector<std::unique_ptr<EntityData>> makeRecords(std::size_t count)
{
    std::vector<std::unique_ptr<EntityData>> records;
    for (std::size_t i = 0; i < count; ++i) {
        records.push_back(std::make_unique<EntityData>());
        records.back()->instanceName = "HLAobjectRoot.BaseEntity.PhysicalEntity.Platform_" + std::to_string(i);
        records.back()->className = "Platform";
    }
    return records;
}

void HostileLoad(benchmark::State& state)
{
    const auto recordCount = static_cast<std::size_t>(state.range(0));
    const auto budget = static_cast<std::uint64_t>(state.range(1)) * 1024 * 1024;
    HistoryTextBudget::setLimit(budget);
    const std::vector<std::string> shortTexts = makeTexts(64, 16);
    const std::vector<std::string> longTexts = makeTexts(64, kLongTextBytes);
    for (auto _ : state) {
        // What the records hold besides their texts.
        malloc_trim(0);
        const long beforeOwn = residentKilobytes();
        double ownMegabytes = 0.0;
        {
            auto records = makeRecords(recordCount);
            load(records, shortTexts, kUpdatesPerRecord, [](std::size_t) {}, [](auto&& run) { run(); });
            ownMegabytes = (residentKilobytes() - beforeOwn) / 1024.0 - HistoryTextBudget::heldBytes() / kMegabyte;
        }
        malloc_trim(0);

        const long before = residentKilobytes();
        long peak = before;
        auto records = makeRecords(recordCount);
        const auto began = std::chrono::steady_clock::now();
        load(
            records, longTexts, kUpdatesPerRecord, [&peak](std::size_t) { peak = std::max(peak, residentKilobytes()); },
            [](auto&& run) { run(); });
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();

        std::size_t entries = 0;
        for (const auto& record : records)
            entries += record->historySize();
        state.counters["own_MB"] = ownMegabytes;
        state.counters["budget_MB"] = budget / kMegabyte;
        state.counters["peak_MB"] = (peak - before) / 1024.0;
        state.counters["text_MB"] = HistoryTextBudget::heldBytes() / kMegabyte;
        state.counters["entries_per_record"] = static_cast<double>(entries) / recordCount;
        state.counters["us_per_update"] = seconds * 1e6 / static_cast<double>(recordCount * kUpdatesPerRecord);
    }
    HistoryTextBudget::setLimit(HistoryTextBudget::kDefaultBytes);
}

BENCHMARK(HostileLoad)->Args({400, 1024})->Args({400, 256})->Iterations(1)->Unit(benchmark::kSecond);

void ManyHistories(benchmark::State& state)
{
    constexpr std::size_t kUpdates = 400;
    const auto recordCount = static_cast<std::size_t>(state.range(0));
    const auto textBytes = static_cast<std::size_t>(state.range(1));
    HistoryTextBudget::setLimit(static_cast<std::uint64_t>(state.range(2)) * 1024 * 1024);
    const std::vector<std::string> texts = makeTexts(64, textBytes);
    for (auto _ : state) {
        auto records = makeRecords(recordCount);
        double longest = 0.0;
        double longestTrim = 0.0;
        const auto began = std::chrono::steady_clock::now();
        load(records, texts, kUpdates, [](std::size_t) {}, [&](auto&& run) {
            const std::uint64_t heldBefore = HistoryTextBudget::heldBytes();
            const auto start = std::chrono::steady_clock::now();
            run();
            const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            longest = std::max(longest, took);
            if (HistoryTextBudget::heldBytes() < heldBefore)
                longestTrim = std::max(longestTrim, took);
        });
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();

        std::size_t entries = 0;
        for (const auto& record : records)
            entries += record->historySize();
        state.counters["longest_update_ms"] = longest * 1e3;
        state.counters["longest_trim_ms"] = longestTrim * 1e3;
        state.counters["text_MB"] = HistoryTextBudget::heldBytes() / kMegabyte;
        state.counters["entries_per_record"] = static_cast<double>(entries) / recordCount;
        state.counters["us_per_update"] = seconds * 1e6 / static_cast<double>(recordCount * kUpdates);
    }
    HistoryTextBudget::setLimit(HistoryTextBudget::kDefaultBytes);
}

BENCHMARK(ManyHistories)->Args({20000, 200, 1024})->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
