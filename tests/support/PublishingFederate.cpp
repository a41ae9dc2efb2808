/*
 * Drives an RTI ambassador as a publishing test federate. The constructor connects in HLA_EVOKED
 * mode, creates the federation when FOM modules are given, and joins. registerInstance publishes
 * the class, reserves the name if one is given, and registers; updates, deletes and interactions
 * then turn names into handles on each call. Callbacks arrive only inside evoke calls, which fill
 * m_reservations and answer provide requests from the values remembered per instance in
 * m_instances.
 */
#include "PublishingFederate.h"

#include "RTI/RTI1516.h"
#include "RTI/time/HLAfloat64Time.h"

#if __has_include("EmbeddedRtiTesting.h")
#include "EmbeddedRtiTesting.h"
// Defined only when the embedded RTI's testing header exists; it decides whether the two-argument
// registerInstance can list a class's attributes itself.
#define PUBLISHING_FEDERATE_KNOWS_ATTRIBUTES 1
#endif

using namespace rti1516e;

PublishingFederate::PublishingFederate(std::wstring const& federationName, std::vector<std::wstring> const& fomModules,
                                       std::wstring const& federateName,
                                       std::wstring const& localSettingsDesignator,
                                       std::vector<std::wstring> const& joinModules)
    : m_federationName(federationName) {
    m_rti = RTIambassadorFactory().createRTIambassador();
    if (!m_rti) throw RTIinternalError(L"The RTI ambassador factory returned no ambassador");
    // This object is the federate ambassador, and HLA_EVOKED means callbacks reach it only through
    // the evoke calls below.
    m_rti->connect(*this, HLA_EVOKED, localSettingsDesignator);
    if (!fomModules.empty()) {
        try {
            // With no modules nothing is created and the join expects an existing federation. An
            // existing one is accepted, so several federates may each try to create it.
            m_rti->createFederationExecution(federationName, fomModules);
        } catch (FederationExecutionAlreadyExists const&) {
        }
    }
    m_handle = m_rti->joinFederationExecution(federateName, L"PublishingFederate", federationName, joinModules);
}

PublishingFederate::~PublishingFederate() {
    // After a reset of the embedded RTI these fail with NotConnected; there is nothing left to clean up then.
    try {
        // Resign and disconnect sit in separate try blocks, so a failed resign still leads to a
        // disconnect.
        m_rti->resignFederationExecution(CANCEL_THEN_DELETE_THEN_DIVEST);
    } catch (Exception const&) {
    }
    try {
        m_rti->disconnect();
    } catch (Exception const&) {
    }
}

ObjectInstanceHandle PublishingFederate::registerInstance(std::wstring const& className,
                                                          std::wstring const& instanceName) {
#ifdef PUBLISHING_FEDERATE_KNOWS_ATTRIBUTES
    // Publishes every attribute the embedded RTI lists for the class.
    return registerInstance(className, instanceName, EmbeddedRtiTesting::attributeNames(m_federationName, className));
#else
    (void)instanceName;
    // Without the embedded RTI this overload always throws, so callers must name the attributes.
    throw RTIinternalError(L"Only the embedded RTI lists a class's attributes: name the attributes to publish of " +
                           className);
#endif
}

ObjectInstanceHandle PublishingFederate::registerInstance(std::wstring const& className,
                                                          std::wstring const& instanceName,
                                                          std::vector<std::wstring> const& attributeNames) {
    // Publication comes before registration, which needs the class published.
    publishObjectClass(className, attributeNames);
    ObjectClassHandle objectClass = m_rti->getObjectClassHandle(className);

    if (!instanceName.empty()) {
        // Drops any earlier answer for this name, so that an old reply is not taken as the answer
        // to this reservation.
        m_reservations.erase(instanceName);
        m_rti->reserveObjectInstanceName(instanceName);
        // The embedded RTI queues the answer at once; an RTI server answers a moment later, and an evoke call
        // returns at once while nothing is queued. So the wait is bounded by time, not by calls.
        auto const giveUp = std::chrono::steady_clock::now() + m_reservationWait;
        while (m_reservations.count(instanceName) == 0 && std::chrono::steady_clock::now() < giveUp)
            m_rti->evokeCallback(0.1);
        auto answer = m_reservations.find(instanceName);
        if (answer == m_reservations.end())
            throw RTIinternalError(L"No answer to the reservation of the object instance name \"" + instanceName +
                                   L"\" within " + std::to_wstring(m_reservationWait.count()) + L" ms");
        // False is stored by objectInstanceNameReservationFailed.
        if (!answer->second)
            throw ObjectInstanceNameInUse(L"The RTI refused the object instance name \"" + instanceName + L"\"");
    }
    // An empty name lets the RTI choose one, and no reservation is made.
    ObjectInstanceHandle instance = instanceName.empty() ? m_rti->registerObjectInstance(objectClass)
                                                         : m_rti->registerObjectInstance(objectClass, instanceName);
    // Creates the entry with no remembered values, so provide requests send nothing until the
    // first update.
    m_instances[instance].objectClass = objectClass;
    return instance;
}

void PublishingFederate::publishObjectClass(std::wstring const& className,
                                            std::vector<std::wstring> const& attributeNames) {
    ObjectClassHandle objectClass = m_rti->getObjectClassHandle(className);
    // Publication is done once per class; a later call with other attribute names leaves it as it
    // was.
    if (m_publishedClasses.count(objectClass) != 0) return;
    AttributeHandleSet attributes;
    // An unknown name makes getAttributeHandle throw before anything is published.
    for (std::wstring const& name : attributeNames) attributes.insert(m_rti->getAttributeHandle(objectClass, name));
    m_rti->publishObjectClassAttributes(objectClass, attributes);
    m_publishedClasses.insert(objectClass);
}

AttributeHandleValueMap PublishingFederate::encode(ObjectInstanceHandle instance, Values const& attributes) {
    auto published = m_instances.find(instance);
    // Only instances registered and not yet deleted here can be encoded; the recorded class
    // resolves the names.
    if (published == m_instances.end())
        throw ObjectInstanceNotKnown(L"Object instance " + instance.toString() + L" was not registered here");
    AttributeHandleValueMap values;
    for (auto const& entry : attributes)
        values[m_rti->getAttributeHandle(published->second.objectClass, entry.first)] = entry.second;
    return values;
}

void PublishingFederate::remember(ObjectInstanceHandle instance, AttributeHandleValueMap const& values) {
    // Merges the new values, so attributes left out of this update keep their earlier ones.
    for (auto const& entry : values) m_instances[instance].lastValues[entry.first] = entry.second;
}

void PublishingFederate::update(ObjectInstanceHandle instance, Values const& attributes,
                                VariableLengthData const& tag) {
    AttributeHandleValueMap values = encode(instance, attributes);
    m_rti->updateAttributeValues(instance, values, tag);
    // Remembering happens after the RTI call, so an update that throws leaves the remembered
    // values unchanged.
    remember(instance, values);
}

void PublishingFederate::updateAt(ObjectInstanceHandle instance, Values const& attributes, double time,
                                  VariableLengthData const& tag) {
    AttributeHandleValueMap values = encode(instance, attributes);
    m_rti->updateAttributeValues(instance, values, tag, HLAfloat64Time(time));
    remember(instance, values);
}

void PublishingFederate::deleteInstance(ObjectInstanceHandle instance, VariableLengthData const& tag) {
    m_rti->deleteObjectInstance(instance, tag);
    // The entry is erased only after the RTI accepted the deletion.
    m_instances.erase(instance);
}

void PublishingFederate::deleteInstanceAt(ObjectInstanceHandle instance, double time, VariableLengthData const& tag) {
    m_rti->deleteObjectInstance(instance, tag, HLAfloat64Time(time));
    m_instances.erase(instance);
}

InteractionClassHandle PublishingFederate::publishedInteraction(std::wstring const& name) {
    InteractionClassHandle interactionClass = m_rti->getInteractionClassHandle(name);
    // insert reports true only the first time, so each interaction class is published once.
    if (m_publishedInteractions.insert(interactionClass).second) m_rti->publishInteractionClass(interactionClass);
    return interactionClass;
}

ParameterHandleValueMap PublishingFederate::encode(InteractionClassHandle interactionClass, Values const& parameters) {
    ParameterHandleValueMap values;
    for (auto const& entry : parameters)
        values[m_rti->getParameterHandle(interactionClass, entry.first)] = entry.second;
    return values;
}

void PublishingFederate::send(std::wstring const& interactionClassName, Values const& parameters,
                              VariableLengthData const& tag) {
    InteractionClassHandle interactionClass = publishedInteraction(interactionClassName);
    m_rti->sendInteraction(interactionClass, encode(interactionClass, parameters), tag);
}

void PublishingFederate::sendAt(std::wstring const& interactionClassName, Values const& parameters, double time,
                                VariableLengthData const& tag) {
    InteractionClassHandle interactionClass = publishedInteraction(interactionClassName);
    m_rti->sendInteraction(interactionClass, encode(interactionClass, parameters), tag, HLAfloat64Time(time));
}

void PublishingFederate::evoke() {
    // Delivers the queued callbacks, spending at most about a second.
    m_rti->evokeMultipleCallbacks(0.0, 1.0);
}

PublishingFederate::Values PublishingFederate::lastValues(ObjectInstanceHandle instance) const {
    Values named;
    auto published = m_instances.find(instance);
    // Unlike encode, an unknown instance gives an empty result instead of throwing.
    if (published == m_instances.end()) return named;
    for (auto const& entry : published->second.lastValues)
        named[m_rti->getAttributeName(published->second.objectClass, entry.first)] = entry.second;
    return named;
}

void PublishingFederate::objectInstanceNameReservationSucceeded(std::wstring const& name) {
    // Written during evoke calls and read by the wait loop in registerInstance.
    m_reservations[name] = true;
}

void PublishingFederate::objectInstanceNameReservationFailed(std::wstring const& name) {
    m_reservations[name] = false;
}

void PublishingFederate::provideAttributeValueUpdate(ObjectInstanceHandle instance,
                                                     AttributeHandleSet const& attributes,
                                                     VariableLengthData const& tag) {
    auto published = m_instances.find(instance);
    // Requests for instances not registered here, or already deleted, are ignored and not counted.
    if (published == m_instances.end()) return;
    AttributeHandleValueMap values;
    for (AttributeHandle const& attribute : attributes) {
        auto last = published->second.lastValues.find(attribute);
        if (last != published->second.lastValues.end()) values.insert(*last);
    }
    // Counted even when nothing can be sent, such as when none of the requested attributes was
    // ever updated.
    ++m_providedCount;
    // Only remembered attributes are sent: a request for A and B where only A was updated sends A
    // alone.
    if (!values.empty()) m_rti->updateAttributeValues(instance, values, tag);
}
