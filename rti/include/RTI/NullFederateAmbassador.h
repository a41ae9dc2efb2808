// IEEE 1516.1-2010 rti1516e API: a federate ambassador whose every callback does nothing; derive from it and
// override the callbacks of interest.
#pragma once

#include "RTI/FederateAmbassador.h"

namespace rti1516e {

// Each override below has an empty body and forwards nowhere, so in a derived class overriding one
// overload of a callback does not catch calls that arrive through its other overloads; override
// every form the RTI may call.
class RTI_EXPORT NullFederateAmbassador : public FederateAmbassador {
public:
    // The class holds no state, so construction and copying need nothing from it.
    NullFederateAmbassador() {}
    // Overrides the base's virtual destructor, so deleting a derived ambassador through a
    // FederateAmbassador pointer also runs the derived destructor.
    ~NullFederateAmbassador() override {}

    // Federation management
    void connectionLost(std::wstring const& /*faultDescription*/) override {}
    // ReportFederationExecutionsCallback passes its own vector by const reference; an override
    // that needs the entries after returning must copy them.
    void reportFederationExecutions(
        FederationExecutionInformationVector const& /*theFederationExecutionInformationList*/) override {}
    void synchronizationPointRegistrationSucceeded(std::wstring const& /*label*/) override {}
    void synchronizationPointRegistrationFailed(std::wstring const& /*label*/,
                                                SynchronizationPointFailureReason /*reason*/) override {}
    void announceSynchronizationPoint(std::wstring const& /*label*/,
                                      VariableLengthData const& /*theUserSuppliedTag*/) override {}
    void federationSynchronized(std::wstring const& /*label*/, FederateHandleSet const& /*failedToSyncSet*/) override {}
    // Untimed form; the timed form below is a separate empty override, so a federate that wants
    // both must override both.
    void initiateFederateSave(std::wstring const& /*label*/) override {}
    void initiateFederateSave(std::wstring const& /*label*/, LogicalTime const& /*theTime*/) override {}
    void federationSaved() override {}
    void federationNotSaved(SaveFailureReason /*theSaveFailureReason*/) override {}
    void federationSaveStatusResponse(FederateHandleSaveStatusPairVector const& /*theFederateStatusVector*/) override {}
    void requestFederationRestoreSucceeded(std::wstring const& /*label*/) override {}
    void requestFederationRestoreFailed(std::wstring const& /*label*/) override {}
    void federationRestoreBegun() override {}
    void initiateFederateRestore(std::wstring const& /*label*/, std::wstring const& /*federateName*/,
                                 FederateHandle /*handle*/) override {}
    void federationRestored() override {}
    void federationNotRestored(RestoreFailureReason /*theRestoreFailureReason*/) override {}
    void federationRestoreStatusResponse(
        FederateRestoreStatusVector const& /*theFederateRestoreStatusVector*/) override {}

    // Declaration management
    void startRegistrationForObjectClass(ObjectClassHandle /*theClass*/) override {}
    void stopRegistrationForObjectClass(ObjectClassHandle /*theClass*/) override {}
    void turnInteractionsOn(InteractionClassHandle /*theHandle*/) override {}
    void turnInteractionsOff(InteractionClassHandle /*theHandle*/) override {}

    // Object management
    void objectInstanceNameReservationSucceeded(std::wstring const& /*theObjectInstanceName*/) override {}
    // NameReservationCallback calls this with the first name of its set in std::set order, so for
    // the names {L"b", L"a"} it reports L"a".
    void objectInstanceNameReservationFailed(std::wstring const& /*theObjectInstanceName*/) override {}
    // NameReservationCallback delivers its whole set here when both its multiple and succeeded
    // flags are true.
    void multipleObjectInstanceNameReservationSucceeded(
        std::set<std::wstring> const& /*theObjectInstanceNames*/) override {}
    // Reached from NameReservationCallback when multiple is true and succeeded is false.
    void multipleObjectInstanceNameReservationFailed(
        std::set<std::wstring> const& /*theObjectInstanceNames*/) override {}

    // DiscoverCallback calls the four-argument overload below, never this one, so overriding only
    // this form misses the discoveries it queues.
    void discoverObjectInstance(ObjectInstanceHandle /*theObject*/, ObjectClassHandle /*theObjectClass*/,
                                std::wstring const& /*theObjectInstanceName*/) override {}
    // DiscoverCallback's target; producingFederate is the handle that callback was built with.
    void discoverObjectInstance(ObjectInstanceHandle /*theObject*/, ObjectClassHandle /*theObjectClass*/,
                                std::wstring const& /*theObjectInstanceName*/,
                                FederateHandle /*producingFederate*/) override {}

    // ReflectCallback calls this form when it holds no time, with sentOrder RECEIVE, RELIABLE
    // transport and a reflect info whose hasProducingFederate is true and hasSentRegions false.
    void reflectAttributeValues(ObjectInstanceHandle /*theObject*/,
                                AttributeHandleValueMap const& /*theAttributeValues*/,
                                VariableLengthData const& /*theUserSuppliedTag*/, OrderType /*sentOrder*/,
                                TransportationType /*theType*/, SupplementalReflectInfo /*theReflectInfo*/) override {}
    // ReflectCallback calls this form when it holds a time, with RECEIVE as both sentOrder and
    // receivedOrder; theTime refers to the LogicalTime the callback owns, so keep a copy of the
    // value, not its address.
    void reflectAttributeValues(ObjectInstanceHandle /*theObject*/,
                                AttributeHandleValueMap const& /*theAttributeValues*/,
                                VariableLengthData const& /*theUserSuppliedTag*/, OrderType /*sentOrder*/,
                                TransportationType /*theType*/, LogicalTime const& /*theTime*/,
                                OrderType /*receivedOrder*/, SupplementalReflectInfo /*theReflectInfo*/) override {}
    // ReflectCallback never calls this retraction-handle form.
    void reflectAttributeValues(ObjectInstanceHandle /*theObject*/,
                                AttributeHandleValueMap const& /*theAttributeValues*/,
                                VariableLengthData const& /*theUserSuppliedTag*/, OrderType /*sentOrder*/,
                                TransportationType /*theType*/, LogicalTime const& /*theTime*/,
                                OrderType /*receivedOrder*/, MessageRetractionHandle /*theHandle*/,
                                SupplementalReflectInfo /*theReflectInfo*/) override {}

    // ReceiveCallback mirrors ReflectCallback: this form when it holds no time, with RECEIVE,
    // RELIABLE and a receive info flagged as carrying the producer.
    void receiveInteraction(InteractionClassHandle /*theInteraction*/,
                            ParameterHandleValueMap const& /*theParameterValues*/,
                            VariableLengthData const& /*theUserSuppliedTag*/, OrderType /*sentOrder*/,
                            TransportationType /*theType*/, SupplementalReceiveInfo /*theReceiveInfo*/) override {}
    // ReceiveCallback's form when it holds a time; both orders are RECEIVE.
    void receiveInteraction(InteractionClassHandle /*theInteraction*/,
                            ParameterHandleValueMap const& /*theParameterValues*/,
                            VariableLengthData const& /*theUserSuppliedTag*/, OrderType /*sentOrder*/,
                            TransportationType /*theType*/, LogicalTime const& /*theTime*/, OrderType /*receivedOrder*/,
                            SupplementalReceiveInfo /*theReceiveInfo*/) override {}
    // ReceiveCallback never calls this retraction-handle form.
    void receiveInteraction(InteractionClassHandle /*theInteraction*/,
                            ParameterHandleValueMap const& /*theParameterValues*/,
                            VariableLengthData const& /*theUserSuppliedTag*/, OrderType /*sentOrder*/,
                            TransportationType /*theType*/, LogicalTime const& /*theTime*/, OrderType /*receivedOrder*/,
                            MessageRetractionHandle /*theHandle*/,
                            SupplementalReceiveInfo /*theReceiveInfo*/) override {}

    // RemoveCallback's untimed form; its info has hasProducingFederate set only when the producer
    // handle isValid, unlike reflect and receive, where the flag is always set.
    void removeObjectInstance(ObjectInstanceHandle /*theObject*/, VariableLengthData const& /*theUserSuppliedTag*/,
                              OrderType /*sentOrder*/, SupplementalRemoveInfo /*theRemoveInfo*/) override {}
    // RemoveCallback's timed form, with RECEIVE as both orders and the same conditional producer
    // info.
    void removeObjectInstance(ObjectInstanceHandle /*theObject*/, VariableLengthData const& /*theUserSuppliedTag*/,
                              OrderType /*sentOrder*/, LogicalTime const& /*theTime*/, OrderType /*receivedOrder*/,
                              SupplementalRemoveInfo /*theRemoveInfo*/) override {}
    // RemoveCallback never calls this retraction-handle form.
    void removeObjectInstance(ObjectInstanceHandle /*theObject*/, VariableLengthData const& /*theUserSuppliedTag*/,
                              OrderType /*sentOrder*/, LogicalTime const& /*theTime*/, OrderType /*receivedOrder*/,
                              MessageRetractionHandle /*theHandle*/,
                              SupplementalRemoveInfo /*theRemoveInfo*/) override {}

    void attributesInScope(ObjectInstanceHandle /*theObject*/, AttributeHandleSet const& /*theAttributes*/) override {}
    void attributesOutOfScope(ObjectInstanceHandle /*theObject*/,
                              AttributeHandleSet const& /*theAttributes*/) override {}
    // ProvideCallback calls this with a set it builds from its shared list at each delivery and
    // destroys on return, so the reference is valid only during the call.
    void provideAttributeValueUpdate(ObjectInstanceHandle /*theObject*/, AttributeHandleSet const& /*theAttributes*/,
                                     VariableLengthData const& /*theUserSuppliedTag*/) override {}
    void turnUpdatesOnForObjectInstance(ObjectInstanceHandle /*theObject*/,
                                        AttributeHandleSet const& /*theAttributes*/) override {}
    // Separate from the two-argument form above; each is empty, so an override of one does not see
    // calls made through the other.
    void turnUpdatesOnForObjectInstance(ObjectInstanceHandle /*theObject*/, AttributeHandleSet const& /*theAttributes*/,
                                        std::wstring const& /*updateRateDesignator*/) override {}
    void turnUpdatesOffForObjectInstance(ObjectInstanceHandle /*theObject*/,
                                         AttributeHandleSet const& /*theAttributes*/) override {}
    // Unlike its neighbours this takes the AttributeHandleSet by value, so each call copies the
    // set; an override must keep this exact signature to match the base.
    void confirmAttributeTransportationTypeChange(ObjectInstanceHandle /*theObject*/,
                                                  AttributeHandleSet /*theAttributes*/,
                                                  TransportationType /*theTransportation*/) override {}
    void reportAttributeTransportationType(ObjectInstanceHandle /*theObject*/, AttributeHandle /*theAttribute*/,
                                           TransportationType /*theTransportation*/) override {}
    void confirmInteractionTransportationTypeChange(InteractionClassHandle /*theInteraction*/,
                                                    TransportationType /*theTransportation*/) override {}
    void reportInteractionTransportationType(FederateHandle /*federateHandle*/,
                                             InteractionClassHandle /*theInteraction*/,
                                             TransportationType /*theTransportation*/) override {}

    // Ownership management
    void requestAttributeOwnershipAssumption(ObjectInstanceHandle /*theObject*/,
                                             AttributeHandleSet const& /*offeredAttributes*/,
                                             VariableLengthData const& /*theUserSuppliedTag*/) override {}
    void requestDivestitureConfirmation(ObjectInstanceHandle /*theObject*/,
                                        AttributeHandleSet const& /*releasedAttributes*/) override {}
    void attributeOwnershipAcquisitionNotification(ObjectInstanceHandle /*theObject*/,
                                                   AttributeHandleSet const& /*securedAttributes*/,
                                                   VariableLengthData const& /*theUserSuppliedTag*/) override {}
    void attributeOwnershipUnavailable(ObjectInstanceHandle /*theObject*/,
                                       AttributeHandleSet const& /*theAttributes*/) override {}
    void requestAttributeOwnershipRelease(ObjectInstanceHandle /*theObject*/,
                                          AttributeHandleSet const& /*candidateAttributes*/,
                                          VariableLengthData const& /*theUserSuppliedTag*/) override {}
    void confirmAttributeOwnershipAcquisitionCancellation(ObjectInstanceHandle /*theObject*/,
                                                          AttributeHandleSet const& /*theAttributes*/) override {}
    void informAttributeOwnership(ObjectInstanceHandle /*theObject*/, AttributeHandle /*theAttribute*/,
                                  FederateHandle /*theOwner*/) override {}
    void attributeIsNotOwned(ObjectInstanceHandle /*theObject*/, AttributeHandle /*theAttribute*/) override {}
    // This and attributeIsNotOwned take a single attribute, unlike the set-based ownership
    // callbacks above, so one query over many attributes can arrive as many calls.
    void attributeIsOwnedByRTI(ObjectInstanceHandle /*theObject*/, AttributeHandle /*theAttribute*/) override {}

    // Time management
    void timeRegulationEnabled(LogicalTime const& /*theFederateTime*/) override {}
    void timeConstrainedEnabled(LogicalTime const& /*theFederateTime*/) override {}
    // The time arrives by reference; an override that stores the granted time must copy the value
    // rather than keep the reference.
    void timeAdvanceGrant(LogicalTime const& /*theTime*/) override {}
    void requestRetraction(MessageRetractionHandle /*theHandle*/) override {}
};

}  // namespace rti1516e
