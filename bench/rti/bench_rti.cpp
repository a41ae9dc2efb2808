// Update-to-reflect throughput of the embedded RTI on one thread: a publisher updates 1,000 instances with 10
// attributes of 8 to 64 bytes each and a subscriber evokes its callbacks. The argument is how many instances
// are updated between two evokes. Items are reflected attributes.
#include "RTI/RTI1516.h"
#include "RTI/NullFederateAmbassador.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace rti1516e;

// Each timed iteration updates every one of these instances once, so the check after the loop
// expects exactly iterations × kInstances × kAttributes reflected attributes.
constexpr int kInstances = 1000;
constexpr int kAttributes = 10;

// Counts attributes, not callbacks: each reflect adds the size of its value map, so one update of
// all ten attributes adds 10.
class CountingFederate : public NullFederateAmbassador {
public:
    void reflectAttributeValues(ObjectInstanceHandle, AttributeHandleValueMap const& values, VariableLengthData const&,
                                OrderType, TransportationType, SupplementalReflectInfo) override {
        reflected += static_cast<long long>(values.size());
    }
    long long reflected = 0;
};

// Writes an object model with one class, Track, under HLAobjectRoot, holding attributes A0 to A9,
// to a fixed name in the temporary directory, and returns that path in the wide form the RTI calls
// take.
std::wstring writeFom() {
    std::string xml =
        "<?xml version=\"1.0\"?><objectModel><objects><objectClass><name>HLAobjectRoot</name>"
        "<objectClass><name>Track</name>";
    for (int a = 0; a < kAttributes; ++a) xml += "<attribute><name>A" + std::to_string(a) + "</name></attribute>";
    xml += "</objectClass></objectClass></objects></objectModel>";
    std::filesystem::path path = std::filesystem::temp_directory_path() / "bench_rti_fom.xml";
    std::ofstream(path) << xml;
    return path.wstring();
}

void UpdateToReflect(benchmark::State& state) {
    int const batch = static_cast<int>(state.range(0));
    std::wstring const fom = writeFom();
    NullFederateAmbassador publisherCallbacks;
    CountingFederate subscriberCallbacks;
    auto publisher = RTIambassadorFactory().createRTIambassador();
    auto subscriber = RTIambassadorFactory().createRTIambassador();
    // In evoked mode callbacks run only inside evokeMultipleCallbacks, so all the work stays on
    // this thread.
    publisher->connect(publisherCallbacks, HLA_EVOKED);
    subscriber->connect(subscriberCallbacks, HLA_EVOKED);
    publisher->createFederationExecution(L"Bench", fom);
    publisher->joinFederationExecution(L"Publisher", L"Bench", L"Bench");
    subscriber->joinFederationExecution(L"Subscriber", L"Bench", L"Bench");

    ObjectClassHandle track = publisher->getObjectClassHandle(L"Track");
    AttributeHandleSet attributes;
    for (int a = 0; a < kAttributes; ++a)
        attributes.insert(publisher->getAttributeHandle(track, L"A" + std::to_wstring(a)));
    publisher->publishObjectClassAttributes(track, attributes);
    subscriber->subscribeObjectClassAttributes(track, attributes);

    std::vector<ObjectInstanceHandle> instances;
    for (int i = 0; i < kInstances; ++i) instances.push_back(publisher->registerObjectInstance(track));
    // Lets the subscriber take the callbacks that follow the registrations before timing starts.
    subscriber->evokeMultipleCallbacks(0.0, 10.0);

    // 8, 14, 20, ... 62 bytes: every attribute a different size inside 8..64.
    AttributeHandleValueMap values;
    // Every value is taken from this one 64-byte buffer; the largest, 8 + 6 × 9 = 62 bytes, stays
    // inside it.
    std::string const payload(64, 'x');
    int a = 0;
    for (AttributeHandle const& attribute : attributes)
        values[attribute] = VariableLengthData(payload.data(), 8 + 6 * a++);
    VariableLengthData const tag;

    // Only reflections of the timed updates are counted.
    subscriberCallbacks.reflected = 0;
    for (auto _ : state) {
        // Batch 1 gives 1,000 evokes per iteration, batch 100 gives 10, batch 1000 gives one; the
        // bound on j keeps a batch that does not divide 1,000 from passing the last instance.
        for (int i = 0; i < kInstances; i += batch) {
            for (int j = i; j < i + batch && j < kInstances; ++j)
                publisher->updateAttributeValues(instances[j], values, tag);
            subscriber->evokeMultipleCallbacks(0.0, 10.0);
        }
    }
    state.SetItemsProcessed(subscriberCallbacks.reflected);
    if (subscriberCallbacks.reflected != static_cast<long long>(state.iterations()) * kInstances * kAttributes)
        state.SkipWithError("reflections lost");

    publisher->resignFederationExecution(CANCEL_THEN_DELETE_THEN_DIVEST);
    subscriber->resignFederationExecution(NO_ACTION);
    // Destroying comes after both resigns, since the RTI refuses to destroy a federation that
    // still has joined federates.
    publisher->destroyFederationExecution(L"Bench");
    std::filesystem::remove(std::filesystem::path(fom));
}

BENCHMARK(UpdateToReflect)->Arg(1)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
