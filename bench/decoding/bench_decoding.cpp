// Values decoded per second on one core: decodeSpatial for each dead-reckoning algorithm and the fixed-record
// and text decoders, over values built once with the test encoder.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "WireWriter.h"
#include "decoding/HlaReaders.h"
#include "decoding/SpatialDecoding.h"

namespace {

void BM_DecodeSpatial(benchmark::State& state)
{
    WireWriter::Spatial s;
    // The benchmark argument becomes the algorithm byte, so each of the ten runs decodes a record
    // written under a different algorithm value.
    s.algorithm = static_cast<uint8_t>(state.range(0));
    s.position[0] = 4027000.5;
    s.position[1] = 307000.25;
    s.position[2] = 4919000.75;
    s.orientation[0] = 0.5f;
    s.velocity[0] = 12.0f;
    // Encoded once, before the loop, so each iteration times only decodeSpatial over the same
    // bytes.
    const rti1516e::VariableLengthData value = WireWriter().spatial(s).data();
    // A capturing callback, as the registry passes one; it is never called on success.
    std::string lastMessage;
    const SpatialLog log = [&lastMessage](const std::string& m) { lastMessage = m; };
    double position[3], velocity[3], orientation[3];
    for (auto _ : state) {
        // DoNotOptimize keeps the call and its result; ClobberMemory makes the writes into
        // position, velocity and orientation count as observed, so the compiler cannot drop them.
        benchmark::DoNotOptimize(decodeSpatial(value, position, velocity, orientation, log));
        benchmark::ClobberMemory();
    }
    // Counting one item per iteration makes the report read as decodes per second.
    state.SetItemsProcessed(state.iterations());
}
// DenseRange(0, 9) registers ten runs, one per argument 0 through 9, each labelled with
// "algorithm" and its value.
BENCHMARK(BM_DecodeSpatial)->DenseRange(0, 9)->ArgName("algorithm");

void BM_DecodeSpatialFailure(benchmark::State& state)
{
    // One octet, 4, then forty zero bytes, so every iteration takes decodeSpatial's failure path
    // rather than its success path.
    const rti1516e::VariableLengthData value = WireWriter().octet(4).zeros(40).data();  // short for DRM_RVW
    std::string lastMessage;
    const SpatialLog log = [&lastMessage](const std::string& m) { lastMessage = m; };
    double position[3], velocity[3], orientation[3];
    for (auto _ : state)
        benchmark::DoNotOptimize(decodeSpatial(value, position, velocity, orientation, log));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DecodeSpatialFailure);

// Registers a benchmark that times one decoder writing into an out parameter; out is built once
// per run, so each iteration writes over the previous result. The lambda holds value by reference,
// so value must outlive the run; the namespace-scope constants below do.
template <class T, bool (*Decode)(const rti1516e::VariableLengthData&, T&)>
void registerDecode(const char* name, const rti1516e::VariableLengthData& value)
{
    benchmark::RegisterBenchmark(name, [&value](benchmark::State& state) {
        T out{};
        for (auto _ : state) {
            benchmark::DoNotOptimize(Decode(value, out));
            benchmark::ClobberMemory();
        }
        state.SetItemsProcessed(state.iterations());
    });
}

// The same for decoders that return their result instead of filling an out parameter; decode is
// copied into the lambda and value is held by reference.
template <class F>
void registerText(const char* name, F decode, const rti1516e::VariableLengthData& value)
{
    benchmark::RegisterBenchmark(name, [decode, &value](benchmark::State& state) {
        for (auto _ : state)
            benchmark::DoNotOptimize(decode(value));
        state.SetItemsProcessed(state.iterations());
    });
}

// Encoded during static initialization, before main registers anything, and kept for the whole
// program because the registered lambdas refer to them.
const rti1516e::VariableLengthData kEntityIdentifier = WireWriter().entityIdentifier(1, 3001, 42).data();
const rti1516e::VariableLengthData kEntityType = WireWriter().entityType(1, 2, 225, 1, 3, 4, 0).data();
const rti1516e::VariableLengthData kWorldLocation = WireWriter().worldLocation(4027000.5, 307000.25, 4919000.75).data();
const rti1516e::VariableLengthData kVector = WireWriter().float32Vector3(1.5f, -2.0f, 0.25f).data();
const rti1516e::VariableLengthData kMarking = WireWriter().marking("TANK01").data();
const rti1516e::VariableLengthData kUnicode = WireWriter().unicodeString(std::string("Alpha Company 1st Platoon")).data();
// Eight records, i from 0 to 7; the fourth argument runs 4096, 4128, … 4320 and the last 0.0 to
// 3.5 in steps of 0.5.
const rti1516e::VariableLengthData kArticulated = [] {
    WireWriter w;
    for (int i = 0; i < 8; ++i)
        w.articulatedParameter(uint8_t(i), 0, 0, 4096 + 32 * i, 11, 0.5f * i);
    return w.data();
}();
// Two hoists, as the "/2hoists" name says; the first carries three values, the second two.
const rti1516e::VariableLengthData kFlagHoists =
    WireWriter().flagHoists({{0, {'A', 'B', 'C'}}, {3, {20, 33}}}).data();
// Two records chained on one writer, as the "/2records" name says.
const rti1516e::VariableLengthData kPropulsion =
    WireWriter().propulsionSystem(75, 1200).propulsionSystem(80, 1300).data();

void BM_Float32Vector3(benchmark::State& state)
{
    double out[3];
    for (auto _ : state) {
        benchmark::DoNotOptimize(decodeFloat32Vector3(kVector, out));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Float32Vector3);

// The decoder yields both a kind number and a text; text is reused across iterations.
void BM_EntityTypeText(benchmark::State& state)
{
    uint32_t kind = 0;
    std::string text;
    for (auto _ : state)
        benchmark::DoNotOptimize(decodeEntityTypeText(kEntityType, kind, text));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EntityTypeText);

// Runs from main before the benchmarks start, so a filter given on the command line can select
// these run-time registrations like the static ones.
void registerRecordDecoders()
{
    registerDecode<EntityIdentifier, decodeEntityIdentifier>("EntityIdentifier", kEntityIdentifier);
    registerDecode<EntityType, decodeEntityType>("EntityType", kEntityType);
    // The same bytes decoded by two decoders, so their costs compare directly.
    registerDecode<EntityType, decodeEntityTypeStruct>("EntityTypeStruct", kEntityType);
    registerDecode<WorldLocation, decodeWorldLocation>("WorldLocation", kWorldLocation);
    // The identifier's bytes again, this time turned into text.
    registerDecode<std::string, decodeEntityIdentifierText>("EntityIdentifierText", kEntityIdentifier);
    registerDecode<std::string, decodeMarking>("Marking", kMarking);
    registerDecode<std::string, decodeHlaUnicodeString>("UnicodeString/25units", kUnicode);
    registerDecode<std::vector<ArticulatedParameter>, decodeArticulatedParameters>("ArticulatedParameters/8records",
                                                                                    kArticulated);
    registerText("FlagHoists/2hoists", decodeFlagHoists, kFlagHoists);
    registerText("PropulsionSystems/2records", decodePropulsionSystems, kPropulsion);
}

}  // namespace

// A hand-written main instead of BENCHMARK_MAIN, because registerRecordDecoders must run before
// the benchmarks do.
int main(int argc, char** argv)
{
    registerRecordDecoders();
    benchmark::Initialize(&argc, argv);
    // Exits with 1 when arguments are left that the library did not consume.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
