/*
 * Implements the state helpers that the ambassador's services call while they hold the registry
 * mutex: the registry singleton, callback queuing, discovery, instance deletion and resignation.
 * post only appends to a connection's queue and wakes its waiters; delivery happens on the evoking
 * thread. discoverFor and deleteInstance keep each member's known map in step with the discover
 * and remove callbacks they queue. resignMember checks ownership first, then uses deleteInstance
 * before taking the member out.
 */
#include "RtiState.h"

#include "Callbacks.h"
#include "HandleAccess.h"

#include "RTI/Exception.h"

namespace rti1516e {
namespace embedded {

Registry& registry() {
    // Never destroyed: ambassadors held in static storage may still reach it at exit.
    static Registry* const instance = new Registry;
    return *instance;
}

void post(Member& member, std::unique_ptr<Callback> callback) {
    // The member must have a connection. notify_all wakes every thread waiting on that
    // connection's condition variable.
    member.connection->queue.push_back(std::move(callback));
    member.connection->wakeUp.notify_all();
}

std::uint64_t discoveryClass(Federation const& federation, Member const& member, std::uint64_t registeredClass) {
    // A member with no subscriptions cannot discover anything, so the class walk is skipped.
    // Returning 0 relies on 0 never being a class handle.
    if (member.subscribed.empty()) return 0;
    // Climbs from the registered class through each parent until classOf returns null. For
    // example, an instance registered at A.B.C, with the member subscribed only at A.B, is
    // discovered as A.B.
    for (FomClass const* c = federation.fom.objects.classOf(registeredClass); c != nullptr;
         c = federation.fom.objects.classOf(c->parent))
        if (member.subscribed.count(c->handle) != 0) return c->handle;
    return 0;
}

void discoverFor(Federation& federation, Member& member, Instance const& instance) {
    // An owner never discovers its own instance, and a member that already knows an instance never
    // gets a second discovery.
    if (instance.owner == member.handle || member.known.count(instance.handle) != 0) return;
    std::uint64_t knownClass = discoveryClass(federation, member, instance.registeredClass);
    if (knownClass == 0) return;
    // The known class is recorded when the callback is queued, not when it is delivered. Look-ups
    // such as the known-class query therefore see it immediately.
    member.known[instance.handle] = knownClass;
    post(member, std::make_unique<DiscoverCallback>(makeHandle<ObjectInstanceHandle>(instance.handle),
                                                    makeHandle<ObjectClassHandle>(knownClass), instance.name,
                                                    makeHandle<FederateHandle>(instance.owner)));
}

std::unique_ptr<LogicalTime> copyTime(Federation const& federation, LogicalTime const& time) {
    // makeInitial supplies an object of the federation's own time implementation, which the
    // argument is then assigned into.
    std::unique_ptr<LogicalTime> copy = federation.timeFactory->makeInitial();
    *copy = time;  // throws InvalidLogicalTime for a time of another implementation
    return copy;
}

void deleteInstance(Federation& federation, std::uint64_t instance, VariableLengthData const& tag,
                    std::uint64_t producer, LogicalTime const* time) {
    auto found = federation.instances.find(instance);
    // Deleting a handle that is not in the federation does nothing, and no callbacks are queued.
    if (found == federation.instances.end()) return;
    for (auto& entry : federation.members) {
        Member& member = *entry.second;
        // erase runs before the producer test. The producer therefore also forgets the instance
        // but gets no callback, and members that never knew it get nothing.
        if (member.known.erase(instance) == 0 || member.handle == producer) continue;
        post(member, std::make_unique<RemoveCallback>(makeHandle<ObjectInstanceHandle>(instance), tag,
                                                      makeHandle<FederateHandle>(producer),
                                                      time ? copyTime(federation, *time) : nullptr));
    }
    auto named = federation.instancesByName.find(found->second.name);
    // The name entry is removed only while it still maps to this instance, so a name now bound to
    // another instance stays.
    if (named != federation.instancesByName.end() && named->second == instance) federation.instancesByName.erase(named);
    federation.instances.erase(found);
}

void resignMember(Connection& connection, ResignAction action) {
    Federation& federation = *connection.federation;
    Member& member = *connection.member;
    bool const deletes =
        action == DELETE_OBJECTS || action == DELETE_OBJECTS_THEN_DIVEST || action == CANCEL_THEN_DELETE_THEN_DIVEST;
    bool const divests = action == UNCONDITIONALLY_DIVEST_ATTRIBUTES || action == DELETE_OBJECTS_THEN_DIVEST ||
                         action == CANCEL_THEN_DELETE_THEN_DIVEST;

    std::uint64_t const privilege = federation.fom.privilegeToDeleteObject;
    std::vector<std::uint64_t> registered;
    // Counts instances that still hold at least one owned attribute. Registered instances with an
    // empty owned set do not block resignation.
    size_t owning = 0;
    for (auto const& entry : federation.instances) {
        if (entry.second.owner != member.handle) continue;
        registered.push_back(entry.first);
        if (!entry.second.owned.empty()) ++owning;
    }
    // This is the only throw, and it comes before any change, so a refused resignation leaves the
    // federation untouched. Any action that neither deletes nor divests reaches it.
    if (owning != 0 && !deletes && !divests)
        throw FederateOwnsAttributes(L"Federate \"" + member.name + L"\" still owns attributes of " +
                                     std::to_wstring(owning) + L" object instance(s)");

    // The handles were collected first because deleteInstance erases from federation.instances,
    // which would invalidate an iterator over that map.
    for (std::uint64_t instance : registered) {
        Instance& kept = federation.instances.at(instance);
        // Only instances on which the member owns the privilege-to-delete attribute are deleted.
        // All other registered instances are kept, with owner 0 and no owned attributes.
        if (deletes && kept.owned.count(privilege) != 0) {
            deleteInstance(federation, instance, VariableLengthData(), member.handle, nullptr);
        } else {
            kept.owner = 0;
            kept.owned.clear();
        }
    }
    // Name reservations held by the resigning federate are released, so other federates can
    // reserve those names.
    for (auto it = federation.reservedNames.begin(); it != federation.reservedNames.end();)
        it = it->second == member.handle ? federation.reservedNames.erase(it) : std::next(it);
    // The federation drops its reference to the member first. The queued callbacks are discarded
    // before the connection's own references are reset, so nothing is delivered after resigning.
    federation.members.erase(member.handle);
    connection.queue.clear();
    connection.member.reset();
    connection.federation.reset();
}

}  // namespace embedded
}  // namespace rti1516e
