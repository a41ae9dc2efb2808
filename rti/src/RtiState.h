// The embedded RTI's process-wide state: federation executions, their joined federates, object instances and
// the per-federate callback queues. One mutex guards all of it; callbacks are queued under it and delivered
// outside it, on the evoking thread.
#pragma once

#include "EmbeddedRtiTesting.h"
#include "Fom.h"

#include "RTI/Enums.h"
#include "RTI/FederateAmbassador.h"
#include "RTI/Handle.h"
#include "RTI/LogicalTimeFactory.h"
#include "RTI/Typedefs.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace rti1516e {
namespace embedded {

class Callback {
public:
    virtual ~Callback() = default;
    virtual void deliver(FederateAmbassador& ambassador) = 0;
    virtual wchar_t const* name() const = 0;
};

struct Member;
struct Federation;

// One RTI ambassador's link to the RTI.
struct Connection {
    FederateAmbassador* ambassador = nullptr;
    bool connected = false;
    bool callbacksEnabled = true;
    std::shared_ptr<Federation> federation;
    std::shared_ptr<Member> member;
    std::deque<std::unique_ptr<Callback>> queue;
    std::condition_variable wakeUp;
    bool evoking = false;
    std::thread::id evokingThread;
};

struct Instance {
    std::uint64_t handle = 0;
    std::wstring name;
    std::uint64_t registeredClass = 0;
    std::uint64_t owner = 0;        // federate handle value; 0 once the owner divested on resign
    std::set<std::uint64_t> owned;  // attribute handle values the owner owns
};

// A joined federate.
struct Member {
    std::uint64_t handle = 0;
    std::wstring name;
    std::wstring type;
    Connection* connection = nullptr;
    std::map<std::uint64_t, std::set<std::uint64_t>> published;  // object class -> attributes
    std::map<std::uint64_t, AttributeHandleSet> subscribed;      // object class -> attributes, never empty
    std::map<std::uint64_t, std::wstring> subscriptionRates;
    std::set<std::uint64_t> publishedInteractions;
    std::set<std::uint64_t> subscribedInteractions;
    std::unordered_map<std::uint64_t, std::uint64_t> known;  // instance -> known object class
};

struct Federation {
    std::wstring name;
    std::wstring timeImplementation;
    std::unique_ptr<LogicalTimeFactory> timeFactory;
    Fom fom;
    std::map<std::uint64_t, std::shared_ptr<Member>> members;  // by federate handle, so in join order
    std::unordered_map<std::uint64_t, Instance> instances;
    std::unordered_map<std::wstring, std::uint64_t> instancesByName;
    std::map<std::wstring, std::uint64_t> reservedNames;  // name -> reserving federate
    ResignAction automaticResignDirective = CANCEL_THEN_DELETE_THEN_DIVEST;
};

struct InjectedFailure {
    std::wstring operation;
    std::wstring federate;
    std::function<void()> thrower;
    int remaining = 1;  // negative: every call
};

struct Registry {
    std::mutex mutex;
    std::map<std::wstring, std::shared_ptr<Federation>> federations;
    std::set<Connection*> connections;
    // Counters run for the life of the process: no handle is ever handed out twice.
    std::uint64_t lastFederate = 0;
    std::uint64_t lastInstance = 0;
    std::uint64_t lastGeneratedName = 0;
    std::uint64_t reusedInstance = 0;  // test seam: the next registration's handle when not 0

    std::atomic<bool> seamsActive{false};
    std::vector<InjectedFailure> failures;
    bool logEnabled = false;
    std::vector<EmbeddedRtiTesting::OperationRecord> log;
    int emptyFactoryCount = 0;
    bool refuseConnections = false;

    void updateSeamsActive() { seamsActive = logEnabled || !failures.empty(); }
};

Registry& registry();

// Queues a callback for a joined federate and wakes its evoker.
void post(Member& member, std::unique_ptr<Callback> callback);

// Queues discoveries of every instance the member may now discover (after a registration or a subscription).
void discoverFor(Federation& federation, Member& member, Instance const& instance);
// The most specific class from registeredClass up to the root at which the member subscribes; 0 when none.
std::uint64_t discoveryClass(Federation const& federation, Member const& member, std::uint64_t registeredClass);

// Deletes an instance: every federate that knows it, but the producer, gets removeObjectInstance.
void deleteInstance(Federation& federation, std::uint64_t instance, VariableLengthData const& tag,
                    std::uint64_t producer, LogicalTime const* time);

// Takes a federate out of its federation under the resign action; throws FederateOwnsAttributes (and changes
// nothing) when the action keeps attributes it owns. Drops its queued callbacks.
void resignMember(Connection& connection, ResignAction action);

std::unique_ptr<LogicalTime> copyTime(Federation const& federation, LogicalTime const& time);

}  // namespace embedded
}  // namespace rti1516e
