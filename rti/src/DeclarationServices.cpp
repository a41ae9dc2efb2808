// Publication and subscription of object and interaction classes.
#include "EmbeddedRtiAmbassador.h"

#include "HandleAccess.h"

#include "RTI/Exception.h"

#include <algorithm>

namespace rti1516e {
namespace embedded {

namespace {

// A federate owns only what it publishes: narrowing a publication divests the instances it registered.
void narrowOwnership(Federation& federation, Member& member, std::uint64_t classHandle) {
    // The published set for this class is looked up once; an end iterator means the member no
    // longer publishes the class at all, and then every matching instance loses all of its owned
    // attributes.
    auto published = member.published.find(classHandle);
    for (auto& entry : federation.instances) {
        Instance& instance = entry.second;
        // Only instances this member owns and registered as exactly this class are narrowed;
        // instances registered as a subclass, or owned by another member, keep their attributes.
        if (instance.owner != member.handle || instance.registeredClass != classHandle) continue;
        if (published == member.published.end()) {
            instance.owned.clear();
            continue;
        }
        // Keeps each owned attribute that is still in the published set and erases the rest,
        // taking erase's returned iterator so the loop stays valid. Example: owned {privilege, a,
        // b} with published {privilege, a} leaves owned {privilege, a}.
        for (auto it = instance.owned.begin(); it != instance.owned.end();)
            it = published->second.count(*it) ? std::next(it) : instance.owned.erase(it);
    }
}

}  // namespace

// Replaces the class's published set rather than adding to it, so publishing {a} after {a, b}
// drops b; an empty list removes the class's entry entirely. Ownership is narrowed afterwards in
// both cases.
void EmbeddedRtiAmbassador::publishObjectClassAttributes(ObjectClassHandle theClass,
                                                         AttributeHandleSet const& attributeList) {
    Lock lock(registry().mutex);
    enter(L"publishObjectClassAttributes", [&] {
        return std::vector<std::wstring>{classText(theClass), attributesText(theClass, attributeList)};
    });
    requireJoined();
    // The class is resolved and the attributes checked before member().published is touched.
    std::uint64_t const classHandle = objectClass(theClass, true);
    checkAttributes(classHandle, attributeList);
    if (attributeList.empty()) {
        member().published.erase(classHandle);
    } else {
        // Publishing any attribute of a class carries the privilege to delete its instances.
        std::set<std::uint64_t> published{federation().fom.privilegeToDeleteObject};
        // Attributes are stored as raw handle values, the same form as the privilege value seeded
        // above, so the two compare directly.
        for (AttributeHandle const& attribute : attributeList) published.insert(handleValue(attribute));
        member().published[classHandle] = std::move(published);
    }
    narrowOwnership(federation(), member(), classHandle);
}

// Drops the whole publication, after which narrowOwnership clears the owned attributes of every
// instance of this class that the member registered.
void EmbeddedRtiAmbassador::unpublishObjectClass(ObjectClassHandle theClass) {
    Lock lock(registry().mutex);
    enter(L"unpublishObjectClass", [&] { return std::vector<std::wstring>{classText(theClass)}; });
    requireJoined();
    std::uint64_t const classHandle = objectClass(theClass, true);
    member().published.erase(classHandle);
    narrowOwnership(federation(), member(), classHandle);
}

void EmbeddedRtiAmbassador::unpublishObjectClassAttributes(ObjectClassHandle theClass,
                                                           AttributeHandleSet const& attributeList) {
    Lock lock(registry().mutex);
    enter(L"unpublishObjectClassAttributes", [&] {
        return std::vector<std::wstring>{classText(theClass), attributesText(theClass, attributeList)};
    });
    requireJoined();
    std::uint64_t const classHandle = objectClass(theClass, true);
    checkAttributes(classHandle, attributeList);
    // A class that was never published leaves the map unchanged, yet narrowOwnership below still
    // runs and clears the owned attributes of instances the member registered as this class.
    auto published = member().published.find(classHandle);
    if (published != member().published.end()) {
        for (AttributeHandle const& attribute : attributeList) published->second.erase(handleValue(attribute));
        std::uint64_t const privilege = federation().fom.privilegeToDeleteObject;
        // The privilege to delete comes with any publication, so a set left holding only it counts
        // as unpublished. Example: published {privilege, a}, unpublish {a} leaves {privilege}, and
        // the class entry is erased.
        if (published->second.empty() || (published->second.size() == 1 && published->second.count(privilege)))
            member().published.erase(published);
    }
    narrowOwnership(federation(), member(), classHandle);
}

void EmbeddedRtiAmbassador::publishInteractionClass(InteractionClassHandle theInteraction) {
    Lock lock(registry().mutex);
    enter(L"publishInteractionClass", [&] { return std::vector<std::wstring>{classText(theInteraction)}; });
    requireJoined();
    // The handle is resolved with forDeclaration set to true, as every declaration service in this
    // file does.
    member().publishedInteractions.insert(interactionClass(theInteraction, true));
}

void EmbeddedRtiAmbassador::unpublishInteractionClass(InteractionClassHandle theInteraction) {
    Lock lock(registry().mutex);
    enter(L"unpublishInteractionClass", [&] { return std::vector<std::wstring>{classText(theInteraction)}; });
    requireJoined();
    member().publishedInteractions.erase(interactionClass(theInteraction, true));
}

void EmbeddedRtiAmbassador::subscribeObjectClassAttributes(ObjectClassHandle theClass,
                                                           AttributeHandleSet const& attributeList, bool active,
                                                           std::wstring const& updateRateDesignator) {
    Lock lock(registry().mutex);
    enter(L"subscribeObjectClassAttributes", [&] {
        return std::vector<std::wstring>{classText(theClass), attributesText(theClass, attributeList),
                                         active ? L"true" : L"false", updateRateDesignator};
    });
    requireJoined();
    std::uint64_t const classHandle = objectClass(theClass, true);
    checkAttributes(classHandle, attributeList);
    // An empty designator names no rate and passes; a non-empty one must be a key of the FOM's
    // update rates, and is checked before any subscription state changes.
    if (!updateRateDesignator.empty() && federation().fom.updateRates.count(updateRateDesignator) == 0)
        throw InvalidUpdateRateDesignator(L"No update rate named \"" + updateRateDesignator + L"\"");
    // An empty set is the same as unsubscribing; a repeated subscription replaces the earlier set.
    if (attributeList.empty()) {
        member().subscribed.erase(classHandle);
        member().subscriptionRates.erase(classHandle);
        return;
    }
    // The attribute set and its rate live in two maps keyed by class; every path in this file
    // leaves both entries present or both absent.
    member().subscribed[classHandle] = attributeList;
    member().subscriptionRates[classHandle] = updateRateDesignator;

    // Instances registered before this subscription are discovered now, oldest first.
    std::vector<std::uint64_t> candidates;
    // Candidates are instances registered as this class or any subclass. They are gathered first
    // and sorted by instance handle, so discovery follows ascending handle order whatever order
    // federation().instances iterates in.
    for (auto const& entry : federation().instances)
        if (federation().fom.objects.isAncestorOrSelf(classHandle, entry.second.registeredClass))
            candidates.push_back(entry.first);
    std::sort(candidates.begin(), candidates.end());
    // at() looks up handles just collected from the same map, so each lookup finds its instance.
    for (std::uint64_t instance : candidates) discoverFor(federation(), member(), federation().instances.at(instance));
}

// Only the two subscription maps change here; no instance is discovered or removed by this call.
void EmbeddedRtiAmbassador::unsubscribeObjectClass(ObjectClassHandle theClass) {
    Lock lock(registry().mutex);
    enter(L"unsubscribeObjectClass", [&] { return std::vector<std::wstring>{classText(theClass)}; });
    requireJoined();
    std::uint64_t const classHandle = objectClass(theClass, true);
    member().subscribed.erase(classHandle);
    member().subscriptionRates.erase(classHandle);
}

void EmbeddedRtiAmbassador::unsubscribeObjectClassAttributes(ObjectClassHandle theClass,
                                                             AttributeHandleSet const& attributeList) {
    Lock lock(registry().mutex);
    enter(L"unsubscribeObjectClassAttributes", [&] {
        return std::vector<std::wstring>{classText(theClass), attributesText(theClass, attributeList)};
    });
    requireJoined();
    std::uint64_t const classHandle = objectClass(theClass, true);
    checkAttributes(classHandle, attributeList);
    auto subscribed = member().subscribed.find(classHandle);
    // Unsubscribing attributes of a class that has no subscription is silently ignored.
    if (subscribed == member().subscribed.end()) return;
    for (AttributeHandle const& attribute : attributeList) subscribed->second.erase(attribute);
    // An emptied set removes the class entry and its rate together, the same state
    // unsubscribeObjectClass leaves.
    if (subscribed->second.empty()) {
        member().subscribed.erase(subscribed);
        member().subscriptionRates.erase(classHandle);
    }
}

void EmbeddedRtiAmbassador::subscribeInteractionClass(InteractionClassHandle theClass, bool active) {
    Lock lock(registry().mutex);
    enter(L"subscribeInteractionClass", [&] {
        return std::vector<std::wstring>{classText(theClass), active ? L"true" : L"false"};
    });
    requireJoined();
    member().subscribedInteractions.insert(interactionClass(theClass, true));
}

void EmbeddedRtiAmbassador::unsubscribeInteractionClass(InteractionClassHandle theClass) {
    Lock lock(registry().mutex);
    enter(L"unsubscribeInteractionClass", [&] { return std::vector<std::wstring>{classText(theClass)}; });
    requireJoined();
    member().subscribedInteractions.erase(interactionClass(theClass, true));
}

}  // namespace embedded
}  // namespace rti1516e
