// Object and interaction exchange: name reservation, registration, updates, interactions, deletion and
// requests for current values.
#include "EmbeddedRtiAmbassador.h"

#include "Callbacks.h"
#include "HandleAccess.h"

#include "RTI/Exception.h"

#include <algorithm>
#include <utility>

namespace rti1516e {
namespace embedded {

namespace {

// Used only to set names off inside exception messages.
std::wstring quoted(std::wstring const& text) {
    return L"\"" + text + L"\"";
}

// Rejects empty names and names starting with "HLA". The check is case-sensitive, so "hlaTank"
// passes. Shorter text such as "HL" is compared whole and also passes.
void checkInstanceName(std::wstring const& name) {
    if (name.empty() || name.compare(0, 3, L"HLA") == 0)
        throw IllegalName(L"An object instance name must not be empty nor begin with \"HLA\": " + quoted(name));
}

// A null time is the receive-order case and skips the check. Otherwise the time's implementation
// name must equal the federation's, or InvalidLogicalTime is thrown.
void checkTime(Federation const& federation, LogicalTime const* time) {
    if (time != nullptr && time->implementationName() != federation.timeImplementation)
        throw InvalidLogicalTime(L"A " + time->implementationName() + L" time in a federation execution of " +
                                 federation.timeImplementation);
}

// The requested attributes the instance's owner owns, in handle order.
std::vector<AttributeHandle> ownedOf(Instance const& instance, AttributeHandleSet const& requested) {
    // instance.owned is keyed by the raw handle value, so each requested handle is unwrapped
    // before the lookup. The order of the result follows the iteration order of requested.
    std::vector<AttributeHandle> owned;
    owned.reserve(requested.size());
    for (AttributeHandle const& attribute : requested)
        if (instance.owned.count(handleValue(attribute))) owned.push_back(attribute);
    return owned;
}

// The time text, when present, becomes the last argument.
std::vector<std::wstring> withTime(std::vector<std::wstring> arguments, LogicalTime const* time) {
    if (time != nullptr) arguments.push_back(time->toString());
    return arguments;
}

}  // namespace

// The name is granted when it is unreserved or already reserved by this member, and no live
// instance bears it. The answer arrives as a posted callback rather than a return value. An
// illegal name throws instead of failing through the callback.
void EmbeddedRtiAmbassador::reserveObjectInstanceName(std::wstring const& theObjectInstanceName) {
    Lock lock(registry().mutex);
    enter(L"reserveObjectInstanceName", [&] { return std::vector<std::wstring>{theObjectInstanceName}; });
    requireJoined();
    checkInstanceName(theObjectInstanceName);
    Federation& f = federation();
    auto reserved = f.reservedNames.find(theObjectInstanceName);
    bool const succeeded = (reserved == f.reservedNames.end() || reserved->second == member().handle) &&
                           f.instancesByName.count(theObjectInstanceName) == 0;
    // Only success changes state. Re-reserving a name this member already holds succeeds again and
    // changes nothing.
    if (succeeded) f.reservedNames[theObjectInstanceName] = member().handle;
    // The last constructor argument is false here and true in reserveMultipleObjectInstanceName.
    post(member(),
         std::make_unique<NameReservationCallback>(std::set<std::wstring>{theObjectInstanceName}, succeeded, false));
}

// Only the reserving member may release a name. Any other case throws and leaves the reservation
// in place.
void EmbeddedRtiAmbassador::releaseObjectInstanceName(std::wstring const& theObjectInstanceName) {
    Lock lock(registry().mutex);
    enter(L"releaseObjectInstanceName", [&] { return std::vector<std::wstring>{theObjectInstanceName}; });
    requireJoined();
    auto reserved = federation().reservedNames.find(theObjectInstanceName);
    if (reserved == federation().reservedNames.end() || reserved->second != member().handle)
        throw ObjectInstanceNameNotReserved(quoted(theObjectInstanceName) + L" is not reserved by this federate");
    federation().reservedNames.erase(reserved);
}

// All or nothing: one unavailable name fails the whole set, and then none of the names is
// reserved. checkInstanceName still runs on every name after a failure, so an illegal name
// anywhere in the set throws.
void EmbeddedRtiAmbassador::reserveMultipleObjectInstanceName(std::set<std::wstring> const& theObjectInstanceNames) {
    Lock lock(registry().mutex);
    enter(L"reserveMultipleObjectInstanceName",
          [&] { return std::vector<std::wstring>(theObjectInstanceNames.begin(), theObjectInstanceNames.end()); });
    requireJoined();
    if (theObjectInstanceNames.empty()) throw NameSetWasEmpty(L"No object instance names to reserve");
    Federation& f = federation();
    bool succeeded = true;
    for (std::wstring const& name : theObjectInstanceNames) {
        checkInstanceName(name);
        auto reserved = f.reservedNames.find(name);
        succeeded = succeeded && (reserved == f.reservedNames.end() || reserved->second == member().handle) &&
                    f.instancesByName.count(name) == 0;
    }
    if (succeeded)
        for (std::wstring const& name : theObjectInstanceNames) f.reservedNames[name] = member().handle;
    post(member(), std::make_unique<NameReservationCallback>(theObjectInstanceNames, succeeded, true));
}

// The first pass checks every name before the second pass erases any. One unreserved name throws
// and leaves all reservations intact. An empty set releases nothing and does not throw.
void EmbeddedRtiAmbassador::releaseMultipleObjectInstanceName(std::set<std::wstring> const& theObjectInstanceNames) {
    Lock lock(registry().mutex);
    enter(L"releaseMultipleObjectInstanceName",
          [&] { return std::vector<std::wstring>(theObjectInstanceNames.begin(), theObjectInstanceNames.end()); });
    requireJoined();
    for (std::wstring const& name : theObjectInstanceNames) {
        auto reserved = federation().reservedNames.find(name);
        if (reserved == federation().reservedNames.end() || reserved->second != member().handle)
            throw ObjectInstanceNameNotReserved(quoted(name) + L" is not reserved by this federate");
    }
    for (std::wstring const& name : theObjectInstanceNames) federation().reservedNames.erase(name);
}

// An empty name asks registerObjectInstance to generate one.
ObjectInstanceHandle EmbeddedRtiAmbassador::registerObjectInstance(ObjectClassHandle theClass) {
    return registerObjectInstance(theClass, std::wstring());
}

ObjectInstanceHandle EmbeddedRtiAmbassador::registerObjectInstance(ObjectClassHandle theClass,
                                                                   std::wstring const& theObjectInstanceName) {
    Lock lock(registry().mutex);
    enter(L"registerObjectInstance", [&] {
        return std::vector<std::wstring>{classText(theClass), theObjectInstanceName};
    });
    requireJoined();
    Federation& f = federation();
    std::uint64_t const classHandle = objectClass(theClass, true);
    // published maps a class to the attributes this member publishes for it. That set becomes the
    // new instance's owned attributes.
    auto published = member().published.find(classHandle);
    if (published == member().published.end())
        throw ObjectClassNotPublished(L"Object class " + f.fom.objects.classOf(classHandle)->qualifiedName +
                                      L" is not published");
    std::wstring name = theObjectInstanceName;
    if (name.empty()) {
        // Names beginning with "HLA" cannot be reserved, so a generated one never collides.
        name = L"HLAobject_" + std::to_wstring(++registry().lastGeneratedName);
    } else {
        // The reservation is not consumed by registering, so it stays in reservedNames under this
        // member.
        auto reserved = f.reservedNames.find(name);
        if (reserved == f.reservedNames.end() || reserved->second != member().handle)
            throw ObjectInstanceNameNotReserved(quoted(name) + L" is not reserved by this federate");
        if (f.instancesByName.count(name) != 0)
            throw ObjectInstanceNameInUse(quoted(name) + L" already names an object instance");
    }

    Instance created;
    std::uint64_t& reused = registry().reusedInstance;
    // reusedInstance is taken only when it is nonzero and no live instance holds it. std::exchange
    // resets it to 0, so it is used once. Otherwise the counter advances, for example from 4 to 5.
    if (reused != 0 && f.instances.count(reused) == 0)
        created.handle = std::exchange(reused, 0);
    else
        created.handle = ++registry().lastInstance;
    created.name = name;
    created.registeredClass = classHandle;
    created.owner = member().handle;
    created.owned = published->second;
    // The instance goes into the federation map before discoverFor runs, and the references used
    // from here on point into that map.
    Instance const& instance = f.instances[created.handle] = std::move(created);
    f.instancesByName[name] = instance.handle;
    // The registering member knows the instance by the class it registered.
    member().known[instance.handle] = classHandle;
    // Runs for every member, the registering one included.
    for (auto const& entry : f.members) discoverFor(f, *entry.second, instance);
    return makeHandle<ObjectInstanceHandle>(instance.handle);
}

void EmbeddedRtiAmbassador::updateAttributeValues(ObjectInstanceHandle theObject,
                                                  AttributeHandleValueMap const& theAttributeValues,
                                                  VariableLengthData const& theUserSuppliedTag) {
    update(theObject, theAttributeValues, theUserSuppliedTag, nullptr);
}

MessageRetractionHandle EmbeddedRtiAmbassador::updateAttributeValues(ObjectInstanceHandle theObject,
                                                                     AttributeHandleValueMap const& theAttributeValues,
                                                                     VariableLengthData const& theUserSuppliedTag,
                                                                     LogicalTime const& theTime) {
    // A null time means receive order. Here the address of theTime is passed, and checkTime tests
    // its implementation.
    update(theObject, theAttributeValues, theUserSuppliedTag, &theTime);
    // Sent in receive order (no time management), so there is nothing to retract.
    return MessageRetractionHandle();
}

void EmbeddedRtiAmbassador::update(ObjectInstanceHandle theObject, AttributeHandleValueMap const& values,
                                   VariableLengthData const& tag, LogicalTime const* time) {
    Lock lock(registry().mutex);
    // enter runs before requireJoined, so this lambda checks m_connection.member and the known map
    // before calling member(). An unknown object is described with a default class handle.
    enter(L"updateAttributeValues", [&] {
        ObjectClassHandle knownClass;
        if (m_connection.member && member().known.count(handleValue(theObject)))
            knownClass = makeHandle<ObjectClassHandle>(member().known.at(handleValue(theObject)));
        return withTime({instanceText(theObject), attributesText(knownClass, values)}, time);
    });
    requireJoined();
    Federation& f = federation();
    Instance& instance = knownInstance(theObject);
    // Every attribute is validated before anything is posted, so one bad attribute throws with no
    // reflection sent.
    for (auto const& entry : values) {
        std::uint64_t const attribute = handleValue(entry.first);
        if (!f.fom.objects.isAvailable(instance.registeredClass, attribute))
            throw AttributeNotDefined(L"Attribute " + entry.first.toString() + L" is not defined at object class " +
                                      f.fom.objects.classOf(instance.registeredClass)->qualifiedName);
        // Ownership needs both conditions: this member owns the instance, and the attribute is in
        // its owned set.
        if (instance.owner != member().handle || instance.owned.count(attribute) == 0)
            throw AttributeNotOwned(L"Attribute " + f.fom.objects.member(attribute)->def.name + L" of " +
                                    quoted(instance.name) + L" is not owned by this federate");
    }
    checkTime(f, time);

    for (auto const& entry : f.members) {
        Member& subscriber = *entry.second;
        // The sender never reflects its own update.
        if (subscriber.handle == member().handle) continue;
        auto known = subscriber.known.find(instance.handle);
        if (known == subscriber.known.end()) continue;
        // The subscription set is looked up by the class this subscriber knows the instance as,
        // not by the registered class.
        auto subscribed = subscriber.subscribed.find(known->second);
        if (subscribed == subscriber.subscribed.end()) continue;
        // Both sides are ordered by handle: one merging walk keeps the subscribed attributes.
        AttributeHandleValueMap reflected;
        // For example, values {1,3,5} against subscribed {3,4,5}: the walk keeps 3, skips 4, keeps
        // 5, and reflected becomes {3,5}.
        auto wanted = subscribed->second.begin();
        for (auto const& value : values) {
            while (wanted != subscribed->second.end() && *wanted < value.first) ++wanted;
            // Once the subscribed attributes run out, no later value can match.
            if (wanted == subscribed->second.end()) break;
            if (*wanted == value.first) reflected.emplace_hint(reflected.end(), value.first, value.second);
        }
        // A subscriber with no overlapping attribute gets no callback at all.
        if (reflected.empty()) continue;
        // Each subscriber gets its own copy of the time from copyTime. A null time stays null.
        post(subscriber, std::make_unique<ReflectCallback>(theObject, std::move(reflected), tag,
                                                           makeHandle<FederateHandle>(member().handle),
                                                           time ? copyTime(f, *time) : nullptr));
    }
}

void EmbeddedRtiAmbassador::sendInteraction(InteractionClassHandle theInteraction,
                                            ParameterHandleValueMap const& theParameterValues,
                                            VariableLengthData const& theUserSuppliedTag) {
    send(theInteraction, theParameterValues, theUserSuppliedTag, nullptr);
}

MessageRetractionHandle EmbeddedRtiAmbassador::sendInteraction(InteractionClassHandle theInteraction,
                                                               ParameterHandleValueMap const& theParameterValues,
                                                               VariableLengthData const& theUserSuppliedTag,
                                                               LogicalTime const& theTime) {
    send(theInteraction, theParameterValues, theUserSuppliedTag, &theTime);
    return MessageRetractionHandle();
}

void EmbeddedRtiAmbassador::send(InteractionClassHandle theInteraction, ParameterHandleValueMap const& values,
                                 VariableLengthData const& tag, LogicalTime const* time) {
    Lock lock(registry().mutex);
    enter(L"sendInteraction", [&] {
        return withTime({classText(theInteraction), parametersText(theInteraction, values)}, time);
    });
    requireJoined();
    Federation& f = federation();
    FomTree const& interactions = f.fom.interactions;
    std::uint64_t const classHandle = interactionClass(theInteraction, true);
    // The exact sent class must be published; publishing a subclass or superclass does not count.
    if (member().publishedInteractions.count(classHandle) == 0)
        throw InteractionClassNotPublished(L"Interaction class " + interactions.classOf(classHandle)->qualifiedName +
                                           L" is not published");
    // Parameters are checked against the sent class before any delivery, so a bad one throws with
    // nothing posted.
    for (auto const& entry : values)
        if (!interactions.isAvailable(classHandle, handleValue(entry.first)))
            throw InteractionParameterNotDefined(L"Parameter " + entry.first.toString() +
                                                 L" is not defined at interaction class " +
                                                 interactions.classOf(classHandle)->qualifiedName);
    checkTime(f, time);

    for (auto const& entry : f.members) {
        Member& subscriber = *entry.second;
        // Skips the sender and any member with no interaction subscriptions.
        if (subscriber.handle == member().handle || subscriber.subscribedInteractions.empty()) continue;
        // Received as the most specific class the subscriber subscribes to, with the parameters it has.
        std::uint64_t receivedClass = 0;
        // Walks up the parents from the sent class until the first subscribed class is found. For
        // example, C is sent, B is its parent and A is B's parent; a subscriber to A and B
        // receives the interaction as B.
        for (FomClass const* c = interactions.classOf(classHandle); c != nullptr && receivedClass == 0;
             c = interactions.classOf(c->parent))
            if (subscriber.subscribedInteractions.count(c->handle)) receivedClass = c->handle;
        if (receivedClass == 0) continue;
        ParameterHandleValueMap received;
        // Parameters not available at the received class are dropped, such as those defined only
        // on a subclass of it.
        for (auto const& value : values)
            if (interactions.isAvailable(receivedClass, handleValue(value.first)))
                received.emplace_hint(received.end(), value.first, value.second);
        post(subscriber, std::make_unique<ReceiveCallback>(
                             makeHandle<InteractionClassHandle>(receivedClass), std::move(received), tag,
                             makeHandle<FederateHandle>(member().handle), time ? copyTime(f, *time) : nullptr));
    }
}

void EmbeddedRtiAmbassador::deleteObjectInstance(ObjectInstanceHandle theObject,
                                                 VariableLengthData const& theUserSuppliedTag) {
    remove(theObject, theUserSuppliedTag, nullptr);
}

MessageRetractionHandle EmbeddedRtiAmbassador::deleteObjectInstance(ObjectInstanceHandle theObject,
                                                                    VariableLengthData const& theUserSuppliedTag,
                                                                    LogicalTime const& theTime) {
    remove(theObject, theUserSuppliedTag, &theTime);
    return MessageRetractionHandle();
}

void EmbeddedRtiAmbassador::remove(ObjectInstanceHandle theObject, VariableLengthData const& tag,
                                   LogicalTime const* time) {
    Lock lock(registry().mutex);
    enter(L"deleteObjectInstance", [&] { return withTime({instanceText(theObject)}, time); });
    requireJoined();
    Instance& instance = knownInstance(theObject);
    // Deleting needs ownership of the instance and of the FOM's privilegeToDeleteObject attribute.
    if (instance.owner != member().handle || instance.owned.count(federation().fom.privilegeToDeleteObject) == 0)
        throw DeletePrivilegeNotHeld(L"This federate may not delete " + quoted(instance.name));
    checkTime(federation(), time);
    // The checks above must all pass before deleteInstance is called with this member's handle.
    deleteInstance(federation(), instance.handle, tag, member().handle, time);
}

// Caches the last list sent. Consecutive identical lists share one shared_ptr: two requests for
// {1,2} share one list, then {1,3} replaces it.
ProvideList EmbeddedRtiAmbassador::provideList(std::vector<AttributeHandle> attributes) {
    if (!m_lastProvideList || *m_lastProvideList != attributes)
        m_lastProvideList = std::make_shared<std::vector<AttributeHandle> const>(std::move(attributes));
    return m_lastProvideList;
}

void EmbeddedRtiAmbassador::requestAttributeValueUpdate(ObjectInstanceHandle theObject,
                                                        AttributeHandleSet const& theAttributes,
                                                        VariableLengthData const& theUserSuppliedTag) {
    Lock lock(registry().mutex);
    enter(L"requestAttributeValueUpdate", [&] {
        ObjectClassHandle knownClass;
        if (m_connection.member && member().known.count(handleValue(theObject)))
            knownClass = makeHandle<ObjectClassHandle>(member().known.at(handleValue(theObject)));
        return std::vector<std::wstring>{instanceText(theObject), attributesText(knownClass, theAttributes)};
    });
    requireJoined();
    Instance& instance = knownInstance(theObject);
    // The attributes are checked against the class this member knows the instance as. This check
    // comes before the owner test, so invalid attributes throw even when no callback would follow.
    checkAttributes(member().known.at(instance.handle), theAttributes);
    // No callback is sent when the instance has no owner (0) or the requester already owns it.
    if (instance.owner == 0 || instance.owner == member().handle) return;
    std::vector<AttributeHandle> owned = ownedOf(instance, theAttributes);
    // Only the requested attributes the owner owns are asked for, and that owner's member receives
    // the callback.
    if (!owned.empty())
        post(*federation().members.at(instance.owner),
             std::make_unique<ProvideCallback>(theObject, provideList(std::move(owned)), theUserSuppliedTag));
}

void EmbeddedRtiAmbassador::requestAttributeValueUpdate(ObjectClassHandle theClass,
                                                        AttributeHandleSet const& theAttributes,
                                                        VariableLengthData const& theUserSuppliedTag) {
    Lock lock(registry().mutex);
    enter(L"requestAttributeValueUpdate", [&] {
        return std::vector<std::wstring>{classText(theClass), attributesText(theClass, theAttributes)};
    });
    requireJoined();
    Federation& f = federation();
    std::uint64_t const classHandle = objectClass(theClass, true);
    checkAttributes(classHandle, theAttributes);
    std::vector<std::uint64_t> instances;
    // Matches every instance whose registered class is theClass or a subclass of it.
    for (auto const& entry : f.instances)
        if (f.fom.objects.isAncestorOrSelf(classHandle, entry.second.registeredClass)) instances.push_back(entry.first);
    // Sorting makes the callbacks go out in handle order, whatever order f.instances iterates in.
    std::sort(instances.begin(), instances.end());
    for (std::uint64_t handle : instances) {
        Instance const& instance = f.instances.at(handle);
        if (instance.owner == 0 || instance.owner == member().handle) continue;
        std::vector<AttributeHandle> owned = ownedOf(instance, theAttributes);
        if (!owned.empty())
            post(*f.members.at(instance.owner),
                 std::make_unique<ProvideCallback>(makeHandle<ObjectInstanceHandle>(handle),
                                                   provideList(std::move(owned)), theUserSuppliedTag));
    }
}

bool EmbeddedRtiAmbassador::isAttributeOwnedByFederate(ObjectInstanceHandle theObject, AttributeHandle theAttribute) {
    Lock lock(registry().mutex);
    enter(L"isAttributeOwnedByFederate", [&] {
        return std::vector<std::wstring>{instanceText(theObject), theAttribute.toString()};
    });
    requireJoined();
    Instance& instance = knownInstance(theObject);
    checkAttributes(member().known.at(instance.handle), {theAttribute});
    // True only when this member owns the instance and also holds that attribute. An undefined
    // attribute throws in checkAttributes first.
    return instance.owner == member().handle && instance.owned.count(handleValue(theAttribute)) != 0;
}

}  // namespace embedded
}  // namespace rti1516e
