/*
 * Turns the RTI's callback interface into calls on HlaFederate's shared handlers. The object is
 * its own federate ambassador, and each base callback passes its handles, name, value maps and,
 * for removal, the tag to a handle method through runCallback, tagged with the callback's name.
 * The timed and retractable overloads do no work of their own: each calls a plainer overload and
 * drops the logical time, received order and retraction handle. So every update reaches the
 * handlers by the same path, whatever its ordering. Order, transport and supplemental info are
 * never passed on.
 */
#include "federate/HlaEvolvedFederate.h"

HlaEvolvedFederate::HlaEvolvedFederate(QObject* parent) : HlaFederate(parent)
{
}

// Resign and disconnect here, while the ambassador the RTI was connected with is still whole.
HlaEvolvedFederate::~HlaEvolvedFederate()
{
    cleanup();
}

// The RTI gets this object itself as its ambassador, so the overrides below are the ones that
// receive its callbacks.
rti1516e::FederateAmbassador* HlaEvolvedFederate::getFederateAmbassador()
{
    return this;
}

void HlaEvolvedFederate::connectionLost(const std::wstring& faultDescription)
{
    // The lambda captures faultDescription by reference, so it is good only during this call; the
    // first argument names the callback.
    runCallback("connectionLost", [&] { handleConnectionLost(faultDescription); });
}

void HlaEvolvedFederate::discoverObjectInstance(rti1516e::ObjectInstanceHandle theObject,
                                                rti1516e::ObjectClassHandle theObjectClass,
                                                const std::wstring& theObjectInstanceName)
{
    runCallback("discoverObjectInstance",
                [&] { handleDiscoverObjectInstance(theObject, theObjectClass, theObjectInstanceName); });
}

void HlaEvolvedFederate::discoverObjectInstance(rti1516e::ObjectInstanceHandle theObject,
                                                rti1516e::ObjectClassHandle theObjectClass,
                                                const std::wstring& theObjectInstanceName,
                                                rti1516e::FederateHandle)
{
    // The producing federate's handle is ignored, so both discovery overloads reach
    // handleDiscoverObjectInstance with the same three values.
    runCallback("discoverObjectInstance",
                [&] { handleDiscoverObjectInstance(theObject, theObjectClass, theObjectInstanceName); });
}

void HlaEvolvedFederate::reflectAttributeValues(rti1516e::ObjectInstanceHandle theObject,
                                                const rti1516e::AttributeHandleValueMap& theAttributeValues,
                                                const rti1516e::VariableLengthData&, rti1516e::OrderType,
                                                rti1516e::TransportationType, rti1516e::SupplementalReflectInfo)
{
    // The tag, order, transport and reflect info are not passed on; the handler gets only the
    // object and its attribute values.
    runCallback("reflectAttributeValues", [&] { handleReflectAttributeValues(theObject, theAttributeValues); });
}

void HlaEvolvedFederate::reflectAttributeValues(rti1516e::ObjectInstanceHandle theObject,
                                                const rti1516e::AttributeHandleValueMap& theAttributeValues,
                                                const rti1516e::VariableLengthData& theUserSuppliedTag,
                                                rti1516e::OrderType sentOrder, rti1516e::TransportationType theType,
                                                const rti1516e::LogicalTime&, rti1516e::OrderType,
                                                rti1516e::SupplementalReflectInfo theReflectInfo)
{
    // Six arguments select the receive-order overload above, so the logical time and received
    // order are dropped, and a time-stamped update is handled as it arrives.
    reflectAttributeValues(theObject, theAttributeValues, theUserSuppliedTag, sentOrder, theType, theReflectInfo);
}

void HlaEvolvedFederate::reflectAttributeValues(rti1516e::ObjectInstanceHandle theObject,
                                                const rti1516e::AttributeHandleValueMap& theAttributeValues,
                                                const rti1516e::VariableLengthData& theUserSuppliedTag,
                                                rti1516e::OrderType sentOrder, rti1516e::TransportationType theType,
                                                const rti1516e::LogicalTime& theTime,
                                                rti1516e::OrderType receivedOrder, rti1516e::MessageRetractionHandle,
                                                rti1516e::SupplementalReflectInfo theReflectInfo)
{
    // Eight arguments select the timed overload, so a retractable update goes through two forwards
    // and loses its retraction handle on the way.
    reflectAttributeValues(theObject, theAttributeValues, theUserSuppliedTag, sentOrder, theType, theTime,
                           receivedOrder, theReflectInfo);
}

void HlaEvolvedFederate::receiveInteraction(rti1516e::InteractionClassHandle theInteraction,
                                            const rti1516e::ParameterHandleValueMap& theParameterValues,
                                            const rti1516e::VariableLengthData&, rti1516e::OrderType,
                                            rti1516e::TransportationType, rti1516e::SupplementalReceiveInfo)
{
    // Only the interaction class and parameter values reach the handler; the rest of the arguments
    // are dropped.
    runCallback("receiveInteraction", [&] { handleReceiveInteraction(theInteraction, theParameterValues); });
}

void HlaEvolvedFederate::receiveInteraction(rti1516e::InteractionClassHandle theInteraction,
                                            const rti1516e::ParameterHandleValueMap& theParameterValues,
                                            const rti1516e::VariableLengthData& theUserSuppliedTag,
                                            rti1516e::OrderType sentOrder, rti1516e::TransportationType theType,
                                            const rti1516e::LogicalTime&, rti1516e::OrderType,
                                            rti1516e::SupplementalReceiveInfo theReceiveInfo)
{
    // Resolves to the receive-order overload, dropping the time and received order as the reflect
    // path does.
    receiveInteraction(theInteraction, theParameterValues, theUserSuppliedTag, sentOrder, theType, theReceiveInfo);
}

void HlaEvolvedFederate::receiveInteraction(rti1516e::InteractionClassHandle theInteraction,
                                            const rti1516e::ParameterHandleValueMap& theParameterValues,
                                            const rti1516e::VariableLengthData& theUserSuppliedTag,
                                            rti1516e::OrderType sentOrder, rti1516e::TransportationType theType,
                                            const rti1516e::LogicalTime& theTime, rti1516e::OrderType receivedOrder,
                                            rti1516e::MessageRetractionHandle,
                                            rti1516e::SupplementalReceiveInfo theReceiveInfo)
{
    // Forwards to the timed overload, which forwards again, so the retraction handle is the first
    // thing dropped.
    receiveInteraction(theInteraction, theParameterValues, theUserSuppliedTag, sentOrder, theType, theTime,
                       receivedOrder, theReceiveInfo);
}

void HlaEvolvedFederate::removeObjectInstance(rti1516e::ObjectInstanceHandle theObject,
                                              const rti1516e::VariableLengthData& theUserSuppliedTag,
                                              rti1516e::OrderType, rti1516e::SupplementalRemoveInfo)
{
    // Unlike the reflect path, the user-supplied tag is passed on to the handler.
    runCallback("removeObjectInstance", [&] { handleRemoveObjectInstance(theObject, theUserSuppliedTag); });
}

// A time-stamped deletion removes the object like an immediate one; otherwise it would stay alive for ever.
void HlaEvolvedFederate::removeObjectInstance(rti1516e::ObjectInstanceHandle theObject,
                                              const rti1516e::VariableLengthData& theUserSuppliedTag,
                                              rti1516e::OrderType sentOrder, const rti1516e::LogicalTime&,
                                              rti1516e::OrderType, rti1516e::SupplementalRemoveInfo theRemoveInfo)
{
    // The four-argument call resolves to the receive-order overload, so the time and received
    // order are dropped.
    removeObjectInstance(theObject, theUserSuppliedTag, sentOrder, theRemoveInfo);
}

void HlaEvolvedFederate::removeObjectInstance(rti1516e::ObjectInstanceHandle theObject,
                                              const rti1516e::VariableLengthData& theUserSuppliedTag,
                                              rti1516e::OrderType sentOrder, const rti1516e::LogicalTime&,
                                              rti1516e::OrderType, rti1516e::MessageRetractionHandle,
                                              rti1516e::SupplementalRemoveInfo theRemoveInfo)
{
    // The retractable deletion goes straight to the receive-order overload, in one hop rather than
    // the two the reflect and receive paths take.
    removeObjectInstance(theObject, theUserSuppliedTag, sentOrder, theRemoveInfo);
}
