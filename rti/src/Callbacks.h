// The queued callbacks of the embedded RTI. Each owns copies of everything it passes, so nothing the sender
// handed in needs to outlive the call that queued it.
#pragma once

#include "RtiState.h"

#include "RTI/LogicalTime.h"

#include <memory>
#include <set>
#include <string>

namespace rti1516e {
namespace embedded {

// Each callback stores its arguments by value and deliver only forwards them; name returns a wide
// string literal, which has static storage, so the pointer stays valid after the callback is
// destroyed.
class ConnectionLostCallback : public Callback {
public:
    explicit ConnectionLostCallback(std::wstring description) : m_description(std::move(description)) {}
    void deliver(FederateAmbassador& ambassador) override { ambassador.connectionLost(m_description); }
    wchar_t const* name() const override { return L"connectionLost"; }

private:
    std::wstring m_description;
};

// Owns the vector moved in; deliver passes it by const reference, so the ambassador can read the
// list but cannot change it.
class ReportFederationExecutionsCallback : public Callback {
public:
    explicit ReportFederationExecutionsCallback(FederationExecutionInformationVector list) : m_list(std::move(list)) {}
    void deliver(FederateAmbassador& ambassador) override { ambassador.reportFederationExecutions(m_list); }
    wchar_t const* name() const override { return L"reportFederationExecutions"; }

private:
    FederationExecutionInformationVector m_list;
};

// One class serves four ambassador callbacks: m_multiple chooses the set form or the single-name
// form and m_succeeded the outcome; for example, multiple false with succeeded true calls
// objectInstanceNameReservationSucceeded.
class NameReservationCallback : public Callback {
public:
    NameReservationCallback(std::set<std::wstring> names, bool succeeded, bool multiple)
        : m_names(std::move(names)), m_succeeded(succeeded), m_multiple(multiple) {}
    // The single-name forms dereference m_names.begin(), so m_names must hold at least one name;
    // when it holds several, only the smallest in set order is reported.
    void deliver(FederateAmbassador& ambassador) override {
        if (m_multiple && m_succeeded)
            ambassador.multipleObjectInstanceNameReservationSucceeded(m_names);
        else if (m_multiple)
            ambassador.multipleObjectInstanceNameReservationFailed(m_names);
        else if (m_succeeded)
            ambassador.objectInstanceNameReservationSucceeded(*m_names.begin());
        else
            ambassador.objectInstanceNameReservationFailed(*m_names.begin());
    }
    // The label is the same for success and failure, so it cannot tell the two apart.
    wchar_t const* name() const override {
        return m_multiple ? L"multipleObjectInstanceNameReservation" : L"objectInstanceNameReservation";
    }

private:
    std::set<std::wstring> m_names;
    bool m_succeeded;
    bool m_multiple;
};

class DiscoverCallback : public Callback {
public:
    DiscoverCallback(ObjectInstanceHandle instance, ObjectClassHandle knownClass, std::wstring instanceName,
                     FederateHandle producer)
        : m_instance(instance), m_class(knownClass), m_name(std::move(instanceName)), m_producer(producer) {}
    // Calls the four-argument overload with the producing federate; a NullFederateAmbassador
    // subclass that overrides only the three-argument form sees nothing.
    void deliver(FederateAmbassador& ambassador) override {
        ambassador.discoverObjectInstance(m_instance, m_class, m_name, m_producer);
    }
    wchar_t const* name() const override { return L"discoverObjectInstance"; }

private:
    ObjectInstanceHandle m_instance;
    ObjectClassHandle m_class;
    std::wstring m_name;
    FederateHandle m_producer;
};

class ReflectCallback : public Callback {
public:
    // The values are moved in, the tag is copied into an owned VariableLengthData and the time is
    // taken over; a null time selects the untimed form at delivery.
    ReflectCallback(ObjectInstanceHandle instance, AttributeHandleValueMap values, VariableLengthData const& tag,
                    FederateHandle producer, std::unique_ptr<LogicalTime> time)
        : m_instance(instance),
          m_values(std::move(values)),
          m_tag(tag),
          m_producer(producer),
          m_time(std::move(time)) {}
    void deliver(FederateAmbassador& ambassador) override {
        // Without time management every message is sent and received in receive order.
        if (m_time)
            ambassador.reflectAttributeValues(m_instance, m_values, m_tag, RECEIVE, RELIABLE, *m_time, RECEIVE,
                                              SupplementalReflectInfo(m_producer));
        else
            ambassador.reflectAttributeValues(m_instance, m_values, m_tag, RECEIVE, RELIABLE,
                                              SupplementalReflectInfo(m_producer));
    }
    wchar_t const* name() const override { return L"reflectAttributeValues"; }

private:
    ObjectInstanceHandle m_instance;
    AttributeHandleValueMap m_values;
    VariableLengthData m_tag;
    FederateHandle m_producer;
    // Null for an untimed reflection; owned here, so the LogicalTime passed by reference at
    // delivery lives as long as this callback.
    std::unique_ptr<LogicalTime> m_time;
};

class ReceiveCallback : public Callback {
public:
    // Built the same way as ReflectCallback: moved values, a copied tag, and a time whose presence
    // picks the timed form.
    ReceiveCallback(InteractionClassHandle interactionClass, ParameterHandleValueMap values,
                    VariableLengthData const& tag, FederateHandle producer, std::unique_ptr<LogicalTime> time)
        : m_class(interactionClass),
          m_values(std::move(values)),
          m_tag(tag),
          m_producer(producer),
          m_time(std::move(time)) {}
    void deliver(FederateAmbassador& ambassador) override {
        // Both branches pass RECEIVE and RELIABLE, and the timed branch also passes RECEIVE as
        // receivedOrder.
        if (m_time)
            ambassador.receiveInteraction(m_class, m_values, m_tag, RECEIVE, RELIABLE, *m_time, RECEIVE,
                                          SupplementalReceiveInfo(m_producer));
        else
            ambassador.receiveInteraction(m_class, m_values, m_tag, RECEIVE, RELIABLE,
                                          SupplementalReceiveInfo(m_producer));
    }
    wchar_t const* name() const override { return L"receiveInteraction"; }

private:
    InteractionClassHandle m_class;
    ParameterHandleValueMap m_values;
    VariableLengthData m_tag;
    FederateHandle m_producer;
    std::unique_ptr<LogicalTime> m_time;
};

class RemoveCallback : public Callback {
public:
    RemoveCallback(ObjectInstanceHandle instance, VariableLengthData const& tag, FederateHandle producer,
                   std::unique_ptr<LogicalTime> time)
        : m_instance(instance), m_tag(tag), m_producer(producer), m_time(std::move(time)) {}
    void deliver(FederateAmbassador& ambassador) override {
        // Starts with hasProducingFederate false and switches to the FederateHandle form only when
        // m_producer.isValid(); reflect and receive always set the flag, whatever the handle.
        SupplementalRemoveInfo info;
        if (m_producer.isValid()) info = SupplementalRemoveInfo(m_producer);
        if (m_time)
            ambassador.removeObjectInstance(m_instance, m_tag, RECEIVE, *m_time, RECEIVE, info);
        else
            ambassador.removeObjectInstance(m_instance, m_tag, RECEIVE, info);
    }
    wchar_t const* name() const override { return L"removeObjectInstance"; }

private:
    ObjectInstanceHandle m_instance;
    VariableLengthData m_tag;
    FederateHandle m_producer;
    std::unique_ptr<LogicalTime> m_time;
};

using ProvideList = std::shared_ptr<std::vector<AttributeHandle> const>;

// The attributes wait in a sorted list that requests for equal lists share; the set the callback hands over is
// built at delivery. A discovery burst that asks for many instances' values holds little until the owner evokes.
class ProvideCallback : public Callback {
public:
    // The shared_ptr is moved in, so several callbacks can point at one list; the const element
    // type keeps each of them from changing what the others read.
    ProvideCallback(ObjectInstanceHandle instance, ProvideList attributes, VariableLengthData const& tag)
        : m_instance(instance), m_attributes(std::move(attributes)), m_tag(tag) {}
    void deliver(FederateAmbassador& ambassador) override {
        // Built on every delivery and freed on return; when the list is sorted by the handle's
        // operator<, std::set's range constructor inserts in linear time, so a list of 2, 5, 9
        // becomes the set {2, 5, 9}.
        AttributeHandleSet const attributes(m_attributes->begin(), m_attributes->end());
        ambassador.provideAttributeValueUpdate(m_instance, attributes, m_tag);
    }
    wchar_t const* name() const override { return L"provideAttributeValueUpdate"; }

private:
    ObjectInstanceHandle m_instance;
    ProvideList m_attributes;
    // The callback's own copy of the tag, made at construction.
    VariableLengthData m_tag;
};

}  // namespace embedded
}  // namespace rti1516e
