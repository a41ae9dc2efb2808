// Name and handle look-ups and the other support services of the embedded RTI ambassador.
#include "EmbeddedRtiAmbassador.h"

#include "HandleAccess.h"

#include "RTI/Exception.h"

namespace rti1516e {
namespace embedded {

namespace {

// Wraps a name in double quotes so empty or space-padded names stay visible in exception messages.
std::wstring quoted(std::wstring const& text) {
    return L"\"" + text + L"\"";
}

}  // namespace

// Validates a class handle against the federation's object tree and returns its value. Declaration
// services pass forDeclaration to get ObjectClassNotDefined; other services get
// InvalidObjectClassHandle. The message text is the same in both cases. The caller must already be
// joined.
std::uint64_t EmbeddedRtiAmbassador::objectClass(ObjectClassHandle theClass, bool forDeclaration) const {
    std::uint64_t const value = handleValue(theClass);
    if (federation().fom.objects.classOf(value) == nullptr) {
        std::wstring const text = L"Object class handle " + theClass.toString() + L" is not defined";
        if (forDeclaration) throw ObjectClassNotDefined(text);
        throw InvalidObjectClassHandle(text);
    }
    return value;
}

// Mirrors objectClass for the interaction tree, with the corresponding pair of exceptions.
std::uint64_t EmbeddedRtiAmbassador::interactionClass(InteractionClassHandle theClass, bool forDeclaration) const {
    std::uint64_t const value = handleValue(theClass);
    if (federation().fom.interactions.classOf(value) == nullptr) {
        std::wstring const text = L"Interaction class handle " + theClass.toString() + L" is not defined";
        if (forDeclaration) throw InteractionClassNotDefined(text);
        throw InvalidInteractionClassHandle(text);
    }
    return value;
}

// The first attribute not available at the class throws; an empty set passes. The message
// dereferences classOf(classHandle), so callers must pass a class handle that has already been
// validated.
void EmbeddedRtiAmbassador::checkAttributes(std::uint64_t classHandle, AttributeHandleSet const& attributes) const {
    FomTree const& objects = federation().fom.objects;
    for (AttributeHandle const& attribute : attributes)
        if (!objects.isAvailable(classHandle, handleValue(attribute)))
            throw AttributeNotDefined(L"Attribute " + attribute.toString() + L" is not defined at object class " +
                                      objects.classOf(classHandle)->qualifiedName);
}

// An instance that exists but that this member has not discovered is rejected exactly like a
// missing one. The returned reference points into the federation's map and stays valid only while
// the lock is held and the instance is not deleted.
Instance& EmbeddedRtiAmbassador::knownInstance(ObjectInstanceHandle theObject) const {
    std::uint64_t const value = handleValue(theObject);
    auto found = federation().instances.find(value);
    if (found == federation().instances.end() || member().known.count(value) == 0)
        throw ObjectInstanceNotKnown(L"Object instance " + theObject.toString() + L" is not known to this federate");
    return found->second;
}

// findClass signals no match with 0, which is never a valid class handle.
ObjectClassHandle EmbeddedRtiAmbassador::getObjectClassHandle(std::wstring const& theName) {
    Lock lock(registry().mutex);
    // The argument lambda is handed to enter before requireJoined runs. This is why the
    // argument-text helpers fall back to handle text when there is no federation.
    enter(L"getObjectClassHandle", [&] { return std::vector<std::wstring>{theName}; });
    requireJoined();
    std::uint64_t const found = federation().fom.objects.findClass(theName);
    if (found == 0) throw NameNotFound(L"No object class named " + quoted(theName));
    return makeHandle<ObjectClassHandle>(found);
}

std::wstring EmbeddedRtiAmbassador::getObjectClassName(ObjectClassHandle theHandle) {
    Lock lock(registry().mutex);
    enter(L"getObjectClassName", [&] { return std::vector<std::wstring>{theHandle.toString()}; });
    requireJoined();
    // objectClass has already thrown for an undefined handle, so classOf cannot return null here.
    return federation().fom.objects.classOf(objectClass(theHandle, false))->qualifiedName;
}

ObjectClassHandle EmbeddedRtiAmbassador::getKnownObjectClassHandle(ObjectInstanceHandle theObject) {
    Lock lock(registry().mutex);
    enter(L"getKnownObjectClassHandle", [&] { return std::vector<std::wstring>{instanceText(theObject)}; });
    requireJoined();
    // Called only for its check. Once it passes, known.at cannot throw, and the result is the
    // class the member discovered the instance at, not the class it was registered at.
    knownInstance(theObject);
    return makeHandle<ObjectClassHandle>(member().known.at(handleValue(theObject)));
}

ObjectInstanceHandle EmbeddedRtiAmbassador::getObjectInstanceHandle(std::wstring const& theName) {
    Lock lock(registry().mutex);
    enter(L"getObjectInstanceHandle", [&] { return std::vector<std::wstring>{theName}; });
    requireJoined();
    auto found = federation().instancesByName.find(theName);
    // A name that exists in the federation but belongs to an instance this member has not
    // discovered is reported as not known.
    if (found == federation().instancesByName.end() || member().known.count(found->second) == 0)
        throw ObjectInstanceNotKnown(L"No object instance named " + quoted(theName) + L" is known to this federate");
    return makeHandle<ObjectInstanceHandle>(found->second);
}

std::wstring EmbeddedRtiAmbassador::getObjectInstanceName(ObjectInstanceHandle theHandle) {
    Lock lock(registry().mutex);
    enter(L"getObjectInstanceName", [&] { return std::vector<std::wstring>{theHandle.toString()}; });
    requireJoined();
    return knownInstance(theHandle).name;
}

AttributeHandle EmbeddedRtiAmbassador::getAttributeHandle(ObjectClassHandle whichClass,
                                                          std::wstring const& theAttributeName) {
    Lock lock(registry().mutex);
    enter(L"getAttributeHandle", [&] { return std::vector<std::wstring>{classText(whichClass), theAttributeName}; });
    requireJoined();
    FomTree const& objects = federation().fom.objects;
    std::uint64_t const classHandle = objectClass(whichClass, false);
    std::uint64_t const found = objects.findMember(classHandle, theAttributeName);
    if (found == 0)
        throw NameNotFound(L"Object class " + objects.classOf(classHandle)->qualifiedName +
                           L" has no attribute named " + quoted(theAttributeName));
    return makeHandle<AttributeHandle>(found);
}

std::wstring EmbeddedRtiAmbassador::getAttributeName(ObjectClassHandle whichClass, AttributeHandle theHandle) {
    Lock lock(registry().mutex);
    enter(L"getAttributeName", [&] { return std::vector<std::wstring>{classText(whichClass), theHandle.toString()}; });
    requireJoined();
    FomTree const& objects = federation().fom.objects;
    std::uint64_t const classHandle = objectClass(whichClass, false);
    // The handle is first checked against the whole tree, then against the class. An unknown
    // handle gives InvalidAttributeHandle; a real attribute of an unrelated class gives
    // AttributeNotDefined.
    FomMember const* attribute = objects.member(handleValue(theHandle));
    if (attribute == nullptr)
        throw InvalidAttributeHandle(L"Attribute handle " + theHandle.toString() + L" is not defined");
    if (!objects.isAvailable(classHandle, attribute->handle))
        throw AttributeNotDefined(L"Attribute " + attribute->def.name + L" is not defined at object class " +
                                  objects.classOf(classHandle)->qualifiedName);
    return attribute->def.name;
}

double EmbeddedRtiAmbassador::getUpdateRateValue(std::wstring const& updateRateDesignator) {
    Lock lock(registry().mutex);
    enter(L"getUpdateRateValue", [&] { return std::vector<std::wstring>{updateRateDesignator}; });
    requireJoined();
    // Designators are looked up by exact name in the FOM's update-rate table.
    auto found = federation().fom.updateRates.find(updateRateDesignator);
    if (found == federation().fom.updateRates.end())
        throw InvalidUpdateRateDesignator(L"No update rate named " + quoted(updateRateDesignator));
    return found->second;
}

double EmbeddedRtiAmbassador::getUpdateRateValueForAttribute(ObjectInstanceHandle theObject,
                                                             AttributeHandle theAttribute) {
    Lock lock(registry().mutex);
    enter(L"getUpdateRateValueForAttribute", [&] {
        return std::vector<std::wstring>{instanceText(theObject), theAttribute.toString()};
    });
    requireJoined();
    knownInstance(theObject);
    // Rates are stored per subscribed class, so every instance this member knows at the same class
    // reports the same rate.
    std::uint64_t const knownClass = member().known.at(handleValue(theObject));
    // The braces build a one-element set, so the attribute is checked at the known class rather
    // than the registered one.
    checkAttributes(knownClass, {theAttribute});
    auto rate = member().subscriptionRates.find(knownClass);
    // No stored rate, or an empty designator, means no rate was requested, and that is reported as
    // 0.0.
    if (rate == member().subscriptionRates.end() || rate->second.empty()) return 0.0;
    return federation().fom.updateRates.at(rate->second);
}

InteractionClassHandle EmbeddedRtiAmbassador::getInteractionClassHandle(std::wstring const& theName) {
    Lock lock(registry().mutex);
    enter(L"getInteractionClassHandle", [&] { return std::vector<std::wstring>{theName}; });
    requireJoined();
    std::uint64_t const found = federation().fom.interactions.findClass(theName);
    if (found == 0) throw NameNotFound(L"No interaction class named " + quoted(theName));
    return makeHandle<InteractionClassHandle>(found);
}

std::wstring EmbeddedRtiAmbassador::getInteractionClassName(InteractionClassHandle theHandle) {
    Lock lock(registry().mutex);
    enter(L"getInteractionClassName", [&] { return std::vector<std::wstring>{theHandle.toString()}; });
    requireJoined();
    // interactionClass has already validated the handle, so classOf is not null.
    return federation().fom.interactions.classOf(interactionClass(theHandle, false))->qualifiedName;
}

ParameterHandle EmbeddedRtiAmbassador::getParameterHandle(InteractionClassHandle whichClass,
                                                          std::wstring const& theName) {
    Lock lock(registry().mutex);
    enter(L"getParameterHandle", [&] { return std::vector<std::wstring>{classText(whichClass), theName}; });
    requireJoined();
    FomTree const& interactions = federation().fom.interactions;
    std::uint64_t const classHandle = interactionClass(whichClass, false);
    std::uint64_t const found = interactions.findMember(classHandle, theName);
    if (found == 0)
        throw NameNotFound(L"Interaction class " + interactions.classOf(classHandle)->qualifiedName +
                           L" has no parameter named " + quoted(theName));
    return makeHandle<ParameterHandle>(found);
}

std::wstring EmbeddedRtiAmbassador::getParameterName(InteractionClassHandle whichClass, ParameterHandle theHandle) {
    Lock lock(registry().mutex);
    enter(L"getParameterName", [&] { return std::vector<std::wstring>{classText(whichClass), theHandle.toString()}; });
    requireJoined();
    FomTree const& interactions = federation().fom.interactions;
    std::uint64_t const classHandle = interactionClass(whichClass, false);
    // As with attributes, an undefined handle and a parameter unavailable at this class raise
    // different exceptions.
    FomMember const* parameter = interactions.member(handleValue(theHandle));
    if (parameter == nullptr)
        throw InvalidParameterHandle(L"Parameter handle " + theHandle.toString() + L" is not defined");
    if (!interactions.isAvailable(classHandle, parameter->handle))
        throw InteractionParameterNotDefined(L"Parameter " + parameter->def.name +
                                             L" is not defined at interaction class " +
                                             interactions.classOf(classHandle)->qualifiedName);
    return parameter->def.name;
}

OrderType EmbeddedRtiAmbassador::getOrderType(std::wstring const& orderName) {
    Lock lock(registry().mutex);
    enter(L"getOrderType", [&] { return std::vector<std::wstring>{orderName}; });
    requireJoined();
    // Only these two exact, case-sensitive names are accepted.
    if (orderName == L"Receive") return RECEIVE;
    if (orderName == L"TimeStamp") return TIMESTAMP;
    throw InvalidOrderName(L"No order type named " + quoted(orderName));
}

std::wstring EmbeddedRtiAmbassador::getOrderName(OrderType orderType) {
    Lock lock(registry().mutex);
    // The log records the enumerator's numeric value, not its name.
    enter(L"getOrderName", [&] { return std::vector<std::wstring>{std::to_wstring(orderType)}; });
    requireJoined();
    if (orderType == RECEIVE) return L"Receive";
    if (orderType == TIMESTAMP) return L"TimeStamp";
    throw InvalidOrderType(L"Unknown order type " + std::to_wstring(orderType));
}

TransportationType EmbeddedRtiAmbassador::getTransportationType(std::wstring const& transportationName) {
    Lock lock(registry().mutex);
    enter(L"getTransportationType", [&] { return std::vector<std::wstring>{transportationName}; });
    requireJoined();
    // Only the two exact, case-sensitive names map; anything else throws.
    if (transportationName == L"HLAreliable") return RELIABLE;
    if (transportationName == L"HLAbestEffort") return BEST_EFFORT;
    throw InvalidTransportationName(L"No transportation type named " + quoted(transportationName));
}

std::wstring EmbeddedRtiAmbassador::getTransportationName(TransportationType transportationType) {
    Lock lock(registry().mutex);
    enter(L"getTransportationName", [&] { return std::vector<std::wstring>{std::to_wstring(transportationType)}; });
    requireJoined();
    if (transportationType == RELIABLE) return L"HLAreliable";
    if (transportationType == BEST_EFFORT) return L"HLAbestEffort";
    throw InvalidTransportationType(L"Unknown transportation type " + std::to_wstring(transportationType));
}

FederateHandle EmbeddedRtiAmbassador::getFederateHandle(std::wstring const& theName) {
    Lock lock(registry().mutex);
    enter(L"getFederateHandle", [&] { return std::vector<std::wstring>{theName}; });
    requireJoined();
    // Scans members in handle order and returns the first joined federate with that name. A
    // federate that has resigned is no longer found.
    for (auto const& entry : federation().members)
        if (entry.second->name == theName) return makeHandle<FederateHandle>(entry.first);
    throw NameNotFound(L"No federate named " + quoted(theName) + L" is joined");
}

std::wstring EmbeddedRtiAmbassador::getFederateName(FederateHandle theHandle) {
    Lock lock(registry().mutex);
    enter(L"getFederateName", [&] { return std::vector<std::wstring>{theHandle.toString()}; });
    requireJoined();
    // Validity is checked before the look-up, so an invalid handle and a handle that is not joined
    // give different exceptions.
    if (!theHandle.isValid()) throw InvalidFederateHandle(L"Invalid federate handle");
    auto found = federation().members.find(handleValue(theHandle));
    if (found == federation().members.end())
        throw FederateHandleNotKnown(L"Federate " + theHandle.toString() + L" is not joined");
    return found->second->name;
}

unsigned long EmbeddedRtiAmbassador::normalizeFederateHandle(FederateHandle theFederateHandle) {
    Lock lock(registry().mutex);
    enter(L"normalizeFederateHandle", [&] { return std::vector<std::wstring>{theFederateHandle.toString()}; });
    requireJoined();
    // Only validity is checked: a valid handle of a federate that is not joined is still returned
    // as its number.
    if (!theFederateHandle.isValid()) throw InvalidFederateHandle(L"Invalid federate handle");
    return static_cast<unsigned long>(handleValue(theFederateHandle));
}

unsigned long EmbeddedRtiAmbassador::normalizeServiceGroup(ServiceGroup theServiceGroup) {
    Lock lock(registry().mutex);
    enter(L"normalizeServiceGroup", [&] { return std::vector<std::wstring>{std::to_wstring(theServiceGroup)}; });
    requireJoined();
    // Accepts any value from FEDERATION_MANAGEMENT to SUPPORT_SERVICES inclusive and returns it
    // unchanged as a number.
    if (theServiceGroup < FEDERATION_MANAGEMENT || theServiceGroup > SUPPORT_SERVICES)
        throw InvalidServiceGroup(L"Unknown service group " + std::to_wstring(theServiceGroup));
    return static_cast<unsigned long>(theServiceGroup);
}

ResignAction EmbeddedRtiAmbassador::getAutomaticResignDirective() {
    Lock lock(registry().mutex);
    enter(L"getAutomaticResignDirective");
    requireJoined();
    // The directive is stored on the federation, not the member, so every joined federate reads
    // the value last set by any of them. The default is CANCEL_THEN_DELETE_THEN_DIVEST.
    return federation().automaticResignDirective;
}

void EmbeddedRtiAmbassador::setAutomaticResignDirective(ResignAction resignAction) {
    Lock lock(registry().mutex);
    enter(L"setAutomaticResignDirective", [&] { return std::vector<std::wstring>{std::to_wstring(resignAction)}; });
    requireJoined();
    // Values outside the enumerator range from UNCONDITIONALLY_DIVEST_ATTRIBUTES to NO_ACTION are
    // rejected before the shared setting is changed.
    if (resignAction < UNCONDITIONALLY_DIVEST_ATTRIBUTES || resignAction > NO_ACTION)
        throw InvalidResignAction(L"Unknown resign action " + std::to_wstring(resignAction));
    federation().automaticResignDirective = resignAction;
}

}  // namespace embedded
}  // namespace rti1516e
