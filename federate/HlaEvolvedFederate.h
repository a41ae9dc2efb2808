/*
 * Connects HlaFederate's record stores and callback pump to the RTI 1516e callback interface. The
 * RTI calls these overrides inside the pump's and the set-up's evoke calls, on the GUI thread.
 * Each family has one overload per kind of delivery: receive order only, with a logical time, or
 * with a time and a retraction handle. The handle* members of HlaFederate take only the instance
 * or class, the values and, for removal, an optional tag, so order, transport, time and
 * supplemental info cannot reach them. HlaFederate's runCallback logs and drops whatever a
 * callback's work throws.
 */
#pragma once

#include "federate/HlaFederate.h"

#include <RTI/NullFederateAmbassador.h>

// The ambassador base is named through this alias so that the meta-object answers
// "HlaWrapper::NullFederateAmbassador" to qobject_cast/qt_metacast.
namespace HlaWrapper = rti1516e;

// The federate object the window creates: HlaFederate plus the RTI's federate-ambassador interface. Only the
// callbacks below do anything; every other one keeps NullFederateAmbassador's empty body.
class HlaEvolvedFederate : public HlaFederate, public HlaWrapper::NullFederateAmbassador
{
    Q_OBJECT

public:
    explicit HlaEvolvedFederate(QObject* parent = nullptr);
    // Resigns and disconnects while the NullFederateAmbassador base still exists; HlaFederate's
    // destructor runs afterwards and does not resign a second time.
    ~HlaEvolvedFederate() override;

    // HlaFederate leaves this pure; its result is the ambassador handed to RTIambassador::connect,
    // and this class is itself a FederateAmbassador through its second base.
    rti1516e::FederateAmbassador* getFederateAmbassador() override;

    // Reaches handleConnectionLost, which stops the pump and the server watch and reports the loss
    // only once, even when the same loss also shows up another way in the same pass.
    void connectionLost(const std::wstring& faultDescription) override;

    // Discovery without the producing federate; handleDiscoverObjectInstance takes only the
    // handle, the class and the name.
    void discoverObjectInstance(rti1516e::ObjectInstanceHandle theObject,
                                rti1516e::ObjectClassHandle theObjectClass,
                                const std::wstring& theObjectInstanceName) override;
    // The producing federate has no parameter in handleDiscoverObjectInstance, so that handler
    // cannot tell this overload from the one above.
    void discoverObjectInstance(rti1516e::ObjectInstanceHandle theObject,
                                rti1516e::ObjectClassHandle theObjectClass,
                                const std::wstring& theObjectInstanceName,
                                rti1516e::FederateHandle producingFederate) override;

    void reflectAttributeValues(rti1516e::ObjectInstanceHandle theObject,
                                const rti1516e::AttributeHandleValueMap& theAttributeValues,
                                const rti1516e::VariableLengthData& theUserSuppliedTag,
                                rti1516e::OrderType sentOrder, rti1516e::TransportationType theType,
                                rti1516e::SupplementalReflectInfo theReflectInfo) override;
    // Time-stamped reflection; handleReflectAttributeValues takes only the instance and the
    // values, so the time and both order types stop here.
    void reflectAttributeValues(rti1516e::ObjectInstanceHandle theObject,
                                const rti1516e::AttributeHandleValueMap& theAttributeValues,
                                const rti1516e::VariableLengthData& theUserSuppliedTag,
                                rti1516e::OrderType sentOrder, rti1516e::TransportationType theType,
                                const rti1516e::LogicalTime& theTime, rti1516e::OrderType receivedOrder,
                                rti1516e::SupplementalReflectInfo theReflectInfo) override;
    // The timed form plus a retraction handle, which the handler cannot see either.
    void reflectAttributeValues(rti1516e::ObjectInstanceHandle theObject,
                                const rti1516e::AttributeHandleValueMap& theAttributeValues,
                                const rti1516e::VariableLengthData& theUserSuppliedTag,
                                rti1516e::OrderType sentOrder, rti1516e::TransportationType theType,
                                const rti1516e::LogicalTime& theTime, rti1516e::OrderType receivedOrder,
                                rti1516e::MessageRetractionHandle theHandle,
                                rti1516e::SupplementalReflectInfo theReflectInfo) override;

    // handleReceiveInteraction gets only the class and the parameter values; the payload signals
    // it can lead to carry the shared_ptr types registered in HlaFederate.cpp.
    void receiveInteraction(rti1516e::InteractionClassHandle theInteraction,
                            const rti1516e::ParameterHandleValueMap& theParameterValues,
                            const rti1516e::VariableLengthData& theUserSuppliedTag, rti1516e::OrderType sentOrder,
                            rti1516e::TransportationType theType,
                            rti1516e::SupplementalReceiveInfo theReceiveInfo) override;
    void receiveInteraction(rti1516e::InteractionClassHandle theInteraction,
                            const rti1516e::ParameterHandleValueMap& theParameterValues,
                            const rti1516e::VariableLengthData& theUserSuppliedTag, rti1516e::OrderType sentOrder,
                            rti1516e::TransportationType theType, const rti1516e::LogicalTime& theTime,
                            rti1516e::OrderType receivedOrder,
                            rti1516e::SupplementalReceiveInfo theReceiveInfo) override;
    void receiveInteraction(rti1516e::InteractionClassHandle theInteraction,
                            const rti1516e::ParameterHandleValueMap& theParameterValues,
                            const rti1516e::VariableLengthData& theUserSuppliedTag, rti1516e::OrderType sentOrder,
                            rti1516e::TransportationType theType, const rti1516e::LogicalTime& theTime,
                            rti1516e::OrderType receivedOrder, rti1516e::MessageRetractionHandle theHandle,
                            rti1516e::SupplementalReceiveInfo theReceiveInfo) override;

    // handleRemoveObjectInstance has one overload that takes the tag and one that does not.
    void removeObjectInstance(rti1516e::ObjectInstanceHandle theObject,
                              const rti1516e::VariableLengthData& theUserSuppliedTag, rti1516e::OrderType sentOrder,
                              rti1516e::SupplementalRemoveInfo theRemoveInfo) override;
    void removeObjectInstance(rti1516e::ObjectInstanceHandle theObject,
                              const rti1516e::VariableLengthData& theUserSuppliedTag, rti1516e::OrderType sentOrder,
                              const rti1516e::LogicalTime& theTime, rti1516e::OrderType receivedOrder,
                              rti1516e::SupplementalRemoveInfo theRemoveInfo) override;
    void removeObjectInstance(rti1516e::ObjectInstanceHandle theObject,
                              const rti1516e::VariableLengthData& theUserSuppliedTag, rti1516e::OrderType sentOrder,
                              const rti1516e::LogicalTime& theTime, rti1516e::OrderType receivedOrder,
                              rti1516e::MessageRetractionHandle theHandle,
                              rti1516e::SupplementalRemoveInfo theRemoveInfo) override;
};
