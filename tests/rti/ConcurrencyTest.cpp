// A publisher on its own thread while the monitor evokes: nothing lost, nothing torn, no data race (run this
// suite under ThreadSanitizer or AddressSanitizer to check the last).
#include "RtiTestSupport.h"

#include <atomic>
#include <thread>

namespace rtitest {
namespace {

class ConcurrencyTest : public RtiTest {};

TEST_F(ConcurrencyTest, EveryUpdateFromAnotherThreadIsReflectedInOrder) {
    auto publisher = joined(L"Publisher");
    auto monitor = joined(L"Monitor");
    std::wstring const className = L"BaseEntity.PhysicalEntity";
    ObjectClassHandle physical = publisher->objectClass(className);
    AttributeHandle marking = publisher->attribute(className, L"Marking");
    publisher->rti->publishObjectClassAttributes(physical, {marking});
    monitor->rti->subscribeObjectClassAttributes(physical, {marking});

    constexpr int kInstances = 4;
    constexpr int kUpdates = 2000;
    std::atomic<bool> done{false};
    std::thread sender([&] {
        std::vector<ObjectInstanceHandle> instances;
        for (int i = 0; i < kInstances; ++i) instances.push_back(publisher->rti->registerObjectInstance(physical));
        for (int n = 0; n < kUpdates; ++n)
            publisher->rti->updateAttributeValues(instances[n % kInstances], {{marking, bytes(std::to_string(n))}}, {});
        done = true;
    });
    while (!done) monitor->rti->evokeMultipleCallbacks(0.0, 0.01);
    sender.join();
    monitor->evoke();

    int reflections = 0;
    int last = -1;
    for (Event const& e : monitor->callbacks.events) {
        if (e.kind != "reflect") continue;
        int const value = std::stoi(text(e.attributes.at(marking)));
        EXPECT_GT(value, last);
        last = value;
        ++reflections;
    }
    EXPECT_EQ(reflections, kUpdates);
}

TEST_F(ConcurrencyTest, EvokeWithAMinimumTimeWaitsForACallbackFromAnotherThread) {
    auto publisher = joined(L"Publisher");
    auto monitor = joined(L"Monitor");
    InteractionClassHandle fire = publisher->interactionClass(L"WeaponFire");
    publisher->rti->publishInteractionClass(fire);
    monitor->rti->subscribeInteractionClass(fire);

    // evokeCallback returns after the first callback, long before its minimum time when one arrives.
    std::thread sender([&] { publisher->rti->sendInteraction(fire, {}, bytes("late")); });
    monitor->rti->evokeCallback(60.0);
    sender.join();
    ASSERT_EQ(monitor->callbacks.kinds(), std::vector<std::string>{"receive"});
    EXPECT_EQ(monitor->callbacks.events[0].tag, "late");
}

}  // namespace
}  // namespace rtitest
