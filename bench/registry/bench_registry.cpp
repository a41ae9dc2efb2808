// Entity attribute updates per second on one core, as update processing makes them: the old text, the apply
// step, the new text. "changing" alternates between two values, so every apply is a change that reaches the
// entity's change log (full after the first thousand, each change then drops the oldest entry); "steady"
// applies one value again and again.
#include <benchmark/benchmark.h>

#include <string>

#include "WireWriter.h"
#include "records/EntityData.h"
#include "registry/AttributeConfigRegistry.h"

namespace {

struct Update {
    const char* key;
    rti1516e::VariableLengthData first;
    rti1516e::VariableLengthData second;
};

WireWriter spatial(double x) {
    WireWriter::Spatial s;
    s.algorithm = 4;
    s.position[0] = x;
    s.position[1] = 307000.25;
    s.position[2] = 4919000.75;
    s.velocity[0] = 12.0f;
    return WireWriter().spatial(s);
}

const Update& update(int index) {
    static const Update updates[] = {
        {"PowerPlantOn", WireWriter().octet(1).data(), WireWriter().octet(0).data()},
        {"StanceCode", WireWriter().uint32BE(2).data(), WireWriter().uint32BE(3).data()},
        {"LiveEntityMeasuredSpeed", WireWriter().uint16BE(123).data(), WireWriter().uint16BE(124).data()},
        {"Marking", WireWriter().marking("ALPHA").data(), WireWriter().marking("BRAVO").data()},
        {"Spatial_Position", spatial(4027000.5).data(), spatial(4027001.5).data()},
        {"ArticulatedParametersArray",
         WireWriter()
             .articulatedParameter(0, 0, 1, 4096, 11, 1.0f)
             .articulatedParameter(0, 0, 1, 4128, 13, 2.0f)
             .data(),
         WireWriter()
             .articulatedParameter(0, 0, 1, 4096, 11, 1.5f)
             .articulatedParameter(0, 0, 1, 4128, 13, 2.0f)
             .data()},
    };
    return updates[index];
}

void entityAttributeUpdate(benchmark::State& state, bool changing) {
    auto& registry = AttributeConfigRegistry::getInstance();
    registry.initialize();
    const Update& u = update(static_cast<int>(state.range(0)));
    state.SetLabel(u.key);
    EntityData entity;
    std::string lastError;
    const auto onError = [&lastError](const std::string& m) { lastError = m; };
    bool odd = false;
    for (auto _ : state) {
        std::string oldText = registry.getEntityAttributeValue(entity, u.key);
        const bool applied = registry.applyAttributeValue(entity, u.key, odd ? u.second : u.first, onError);
        std::string newText = registry.getEntityAttributeValue(entity, u.key);
        benchmark::DoNotOptimize(applied);
        benchmark::DoNotOptimize(oldText);
        benchmark::DoNotOptimize(newText);
        odd = changing && !odd;
    }
    state.SetItemsProcessed(state.iterations());
}
void BM_EntityAttributeUpdateChanging(benchmark::State& state) {
    entityAttributeUpdate(state, true);
}
void BM_EntityAttributeUpdateSteady(benchmark::State& state) {
    entityAttributeUpdate(state, false);
}
BENCHMARK(BM_EntityAttributeUpdateChanging)->DenseRange(0, 5)->ArgName("attribute");
BENCHMARK(BM_EntityAttributeUpdateSteady)->DenseRange(0, 5)->ArgName("attribute");

}  // namespace

BENCHMARK_MAIN();
