// The test seams declared in EmbeddedRtiTesting.h.
#include "EmbeddedRtiTesting.h"

#include "Callbacks.h"
#include "HandleAccess.h"
#include "RtiState.h"

#include <algorithm>

using rti1516e::embedded::Connection;
using rti1516e::embedded::Federation;
using rti1516e::embedded::Member;
using rti1516e::embedded::Registry;
using rti1516e::embedded::registry;

namespace EmbeddedRtiTesting {

namespace {

using Lock = std::unique_lock<std::mutex>;

// Caller must already hold the registry mutex. The lookup is by federation name, then a linear
// scan of its members by federate name, and the first match wins. *federation is written only on
// success, so callers check the returned pointer before touching it.
Member const* findMember(std::wstring const& federationName, std::wstring const& federateName,
                         Federation const** federation) {
    auto found = registry().federations.find(federationName);
    if (found == registry().federations.end()) return nullptr;
    for (auto const& entry : found->second->members)
        if (entry.second->name == federateName) {
            *federation = found->second.get();
            return entry.second.get();
        }
    return nullptr;
}

}  // namespace

void reset() {
    Registry& r = registry();
    Lock lock(r.mutex);
    // Connection objects stay registered and are only detached. Their queued callbacks are dropped
    // without delivery, and connected becomes false, so existing ambassadors remain usable objects
    // but are no longer joined or connected.
    for (Connection* connection : r.connections) {
        connection->member.reset();
        connection->federation.reset();
        connection->queue.clear();
        connection->connected = false;
        connection->ambassador = nullptr;
    }
    // Federations are destroyed only after every connection has released its member and federation
    // references.
    r.federations.clear();
    r.failures.clear();
    r.logEnabled = false;
    r.log.clear();
    r.emptyFactoryCount = 0;
    r.refuseConnections = false;
    r.reusedInstance = 0;
    // Recomputed after the failures and the log switch change, as in failNextCallWith and
    // setOperationLogEnabled.
    r.updateSeamsActive();
}

void reuseInstanceHandle(rti1516e::ObjectInstanceHandle const& handle) {
    Lock lock(registry().mutex);
    // Stores the raw handle value; reset sets it back to 0.
    registry().reusedInstance = rti1516e::handleValue(handle);
}

void failNextCallWith(std::wstring const& operation, std::function<void()> thrower, std::wstring const& federateName,
                      int times) {
    // A count of zero registers nothing. A negative count is stored unchanged, unlike
    // makeFactoryReturnEmpty.
    if (times == 0) return;
    Registry& r = registry();
    Lock lock(r.mutex);
    r.failures.push_back({operation, federateName, std::move(thrower), times});
    r.updateSeamsActive();
}

void makeFactoryReturnEmpty(int times) {
    Lock lock(registry().mutex);
    // Negative counts are clamped, for example -3 becomes 0, so here a negative value disables the
    // seam rather than failing forever.
    registry().emptyFactoryCount = std::max(0, times);
}

void refuseConnections(bool refuse) {
    Lock lock(registry().mutex);
    registry().refuseConnections = refuse;
}

bool loseConnection(std::wstring const& federateName, std::wstring const& faultDescription) {
    Registry& r = registry();
    Lock lock(r.mutex);
    // Scans connections across all federations and acts only on the first one joined under that
    // federate name.
    for (Connection* connection : r.connections) {
        if (!connection->member || connection->member->name != federateName) continue;
        try {
            resignMember(*connection, connection->federation->automaticResignDirective);
        } catch (rti1516e::Exception const&) {
            // Reached only when the automatic directive throws an RTI exception. Any exception
            // from this second attempt propagates to the test.
            resignMember(*connection, rti1516e::UNCONDITIONALLY_DIVEST_ATTRIBUTES);
        }
        connection->connected = false;
        connection->queue.push_back(std::make_unique<rti1516e::embedded::ConnectionLostCallback>(faultDescription));
        // Wakes any thread waiting on this connection so that it sees the queued connection-lost
        // callback.
        connection->wakeUp.notify_all();
        return true;
    }
    return false;
}

void setOperationLogEnabled(bool enabled) {
    Registry& r = registry();
    Lock lock(r.mutex);
    r.logEnabled = enabled;
    r.updateSeamsActive();
}

std::vector<OperationRecord> operationLog() {
    Lock lock(registry().mutex);
    // Returns a copy taken under the lock, so later logging does not change the caller's vector.
    return registry().log;
}

std::vector<OperationRecord> operationLog(std::wstring const& operation) {
    Lock lock(registry().mutex);
    std::vector<OperationRecord> selected;
    for (OperationRecord const& record : registry().log)
        if (record.operation == operation) selected.push_back(record);
    return selected;
}

void clearOperationLog() {
    Lock lock(registry().mutex);
    registry().log.clear();
}

std::set<std::wstring> subscribedAttributes(std::wstring const& federationName, std::wstring const& federateName,
                                            std::wstring const& objectClassName) {
    Lock lock(registry().mutex);
    Federation const* federation = nullptr;
    Member const* member = findMember(federationName, federateName, &federation);
    std::set<std::wstring> names;
    if (member == nullptr) return names;
    // The class name is resolved through the federation's object tree. When no subscription is
    // keyed by that result, the empty set is returned.
    auto subscribed = member->subscribed.find(federation->fom.objects.findClass(objectClassName));
    if (subscribed == member->subscribed.end()) return names;
    for (rti1516e::AttributeHandle const& attribute : subscribed->second)
        names.insert(federation->fom.objects.member(rti1516e::handleValue(attribute))->def.name);
    return names;
}

std::set<std::wstring> subscribedInteractionClasses(std::wstring const& federationName,
                                                    std::wstring const& federateName) {
    Lock lock(registry().mutex);
    Federation const* federation = nullptr;
    Member const* member = findMember(federationName, federateName, &federation);
    std::set<std::wstring> names;
    if (member == nullptr) return names;
    for (std::uint64_t interactionClass : member->subscribedInteractions)
        names.insert(federation->fom.interactions.classOf(interactionClass)->qualifiedName);
    return names;
}

std::vector<std::wstring> attributeNames(std::wstring const& federationName, std::wstring const& objectClassName) {
    Lock lock(registry().mutex);
    std::vector<std::wstring> names;
    auto found = registry().federations.find(federationName);
    if (found == registry().federations.end()) return names;
    rti1516e::embedded::FomTree const& objects = found->second->fom.objects;
    std::uint64_t const classHandle = objects.findClass(objectClassName);
    // Walks from the class up through each parent until classOf yields null. The class's own
    // declared attributes therefore come first and the root's last, each group in declaration
    // order.
    for (auto const* c = objects.classOf(classHandle); c != nullptr; c = objects.classOf(c->parent))
        for (std::uint64_t attribute : c->declared) names.push_back(objects.member(attribute)->def.name);
    return names;
}

std::vector<std::wstring> federationExecutionNames() {
    Lock lock(registry().mutex);
    std::vector<std::wstring> names;
    // Names come out in the map's iteration order.
    for (auto const& entry : registry().federations) names.push_back(entry.first);
    return names;
}

size_t pendingCallbackCount(std::wstring const& federationName, std::wstring const& federateName) {
    Lock lock(registry().mutex);
    Federation const* federation = nullptr;
    Member const* member = findMember(federationName, federateName, &federation);
    // Returns 0 both when the federate is unknown and when its queue is empty.
    return member ? member->connection->queue.size() : 0;
}

}  // namespace EmbeddedRtiTesting
