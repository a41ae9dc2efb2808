// IEEE 1516.1-2010 rti1516e API: the exception classes. rti1516e::Exception is deliberately not a
// std::exception; its what() returns the wide text given at the throw.
#pragma once

#include "RTI/ApiConfig.h"

#include <iosfwd>
#include <string>

namespace rti1516e {

// Abstract root of every RTI exception. Because what() is pure, Exception cannot be thrown by
// itself, only through a derived class. Since it is not a std::exception, a handler written for
// std::exception const& does not catch it, so handlers must name rti1516e::Exception or one of its
// derived classes.
class RTI_EXPORT Exception {
public:
    Exception();
    // A derived class's implicitly defined copy constructor and copy assignment call these for the
    // base part and then copy their own _msg.
    Exception(Exception const& rhs);
    Exception& operator=(Exception const& rhs);
    // The destructor is virtual, so deleting a derived exception through an Exception pointer runs
    // the derived destructor and releases its _msg.
    virtual ~Exception();
    // Unlike std::exception::what, which returns a const char*, this returns a std::wstring by
    // value. The caller gets its own wide string, with no pointer into the exception object that
    // could dangle.
    virtual std::wstring what() const = 0;
};

// One overload serves every exception class, because a derived object binds to the Exception
// const& parameter. It writes to a wide stream, matching the wide result of what().
RTI_EXPORT std::wostream& operator<<(std::wostream& stream, Exception const& e);

// Every exception class of the service interface, one X(name) per line.
#define RTI_EXCEPTION_LIST(X)                           \
    X(AlreadyConnected)                                 \
    X(AsynchronousDeliveryAlreadyDisabled)              \
    X(AsynchronousDeliveryAlreadyEnabled)               \
    X(AttributeAcquisitionWasNotCanceled)               \
    X(AttributeAcquisitionWasNotRequested)              \
    X(AttributeAlreadyBeingAcquired)                    \
    X(AttributeAlreadyBeingChanged)                     \
    X(AttributeAlreadyBeingDivested)                    \
    X(AttributeAlreadyOwned)                            \
    X(AttributeDivestitureWasNotRequested)              \
    X(AttributeNotDefined)                              \
    X(AttributeNotOwned)                                \
    X(AttributeNotPublished)                            \
    X(AttributeNotRecognized)                           \
    X(AttributeNotSubscribed)                           \
    X(AttributeRelevanceAdvisorySwitchIsOff)            \
    X(AttributeRelevanceAdvisorySwitchIsOn)             \
    X(AttributeScopeAdvisorySwitchIsOff)                \
    X(AttributeScopeAdvisorySwitchIsOn)                 \
    X(BadInitializationParameter)                       \
    X(CallNotAllowedFromWithinCallback)                 \
    X(ConnectionFailed)                                 \
    X(CouldNotCreateLogicalTimeFactory)                 \
    X(CouldNotDecode)                                   \
    X(CouldNotDiscover)                                 \
    X(CouldNotEncode)                                   \
    X(CouldNotOpenFDD)                                  \
    X(CouldNotOpenMIM)                                  \
    X(DeletePrivilegeNotHeld)                           \
    X(DesignatorIsHLAstandardMIM)                       \
    X(ErrorReadingFDD)                                  \
    X(ErrorReadingMIM)                                  \
    X(FederateAlreadyExecutionMember)                   \
    X(FederateHandleNotKnown)                           \
    X(FederateHasNotBegunSave)                          \
    X(FederateInternalError)                            \
    X(FederateIsExecutionMember)                        \
    X(FederateNameAlreadyInUse)                         \
    X(FederateNotExecutionMember)                       \
    X(FederateOwnsAttributes)                           \
    X(FederateServiceInvocationsAreBeingReportedViaMOM) \
    X(FederateUnableToUseTime)                          \
    X(FederatesCurrentlyJoined)                         \
    X(FederationExecutionAlreadyExists)                 \
    X(FederationExecutionDoesNotExist)                  \
    X(IllegalName)                                      \
    X(IllegalTimeArithmetic)                            \
    X(InconsistentFDD)                                  \
    X(InteractionClassAlreadyBeingChanged)              \
    X(InteractionClassNotDefined)                       \
    X(InteractionClassNotPublished)                     \
    X(InteractionClassNotRecognized)                    \
    X(InteractionClassNotSubscribed)                    \
    X(InteractionParameterNotDefined)                   \
    X(InteractionParameterNotRecognized)                \
    X(InteractionRelevanceAdvisorySwitchIsOff)          \
    X(InteractionRelevanceAdvisorySwitchIsOn)           \
    X(InTimeAdvancingState)                             \
    X(InvalidAttributeHandle)                           \
    X(InvalidDimensionHandle)                           \
    X(InvalidFederateHandle)                            \
    X(InvalidInteractionClassHandle)                    \
    X(InvalidLocalSettingsDesignator)                   \
    X(InvalidLogicalTime)                               \
    X(InvalidLogicalTimeInterval)                       \
    X(InvalidLookahead)                                 \
    X(InvalidMessageRetractionHandle)                   \
    X(InvalidObjectClassHandle)                         \
    X(InvalidOrderName)                                 \
    X(InvalidOrderType)                                 \
    X(InvalidParameterHandle)                           \
    X(InvalidRangeBound)                                \
    X(InvalidRegion)                                    \
    X(InvalidRegionContext)                             \
    X(InvalidResignAction)                              \
    X(InvalidServiceGroup)                              \
    X(InvalidTransportationName)                        \
    X(InvalidTransportationType)                        \
    X(InvalidUpdateRateDesignator)                      \
    X(LogicalTimeAlreadyPassed)                         \
    X(MessageCanNoLongerBeRetracted)                    \
    X(NameNotFound)                                     \
    X(NameSetWasEmpty)                                  \
    X(NoAcquisitionPending)                             \
    X(NoRequestToEnableTimeConstrainedWasPending)       \
    X(NoRequestToEnableTimeRegulationWasPending)        \
    X(NotConnected)                                     \
    X(ObjectClassNotDefined)                            \
    X(ObjectClassNotKnown)                              \
    X(ObjectClassNotPublished)                          \
    X(ObjectClassRelevanceAdvisorySwitchIsOff)          \
    X(ObjectClassRelevanceAdvisorySwitchIsOn)           \
    X(ObjectInstanceNameInUse)                          \
    X(ObjectInstanceNameNotReserved)                    \
    X(ObjectInstanceNotKnown)                           \
    X(OwnershipAcquisitionPending)                      \
    X(RTIinternalError)                                 \
    X(RegionDoesNotContainSpecifiedDimension)           \
    X(RegionInUseForUpdateOrSubscription)               \
    X(RegionNotCreatedByThisFederate)                   \
    X(RequestForTimeConstrainedPending)                 \
    X(RequestForTimeRegulationPending)                  \
    X(RestoreInProgress)                                \
    X(RestoreNotInProgress)                             \
    X(RestoreNotRequested)                              \
    X(SaveInProgress)                                   \
    X(SaveNotInProgress)                                \
    X(SaveNotInitiated)                                 \
    X(SpecifiedSaveLabelDoesNotExist)                   \
    X(SynchronizationPointLabelNotAnnounced)            \
    X(TimeConstrainedAlreadyEnabled)                    \
    X(TimeConstrainedIsNotEnabled)                      \
    X(TimeRegulationAlreadyEnabled)                     \
    X(TimeRegulationIsNotEnabled)                       \
    X(UnableToPerformSave)                              \
    X(UnknownName)                                      \
    X(UnsupportedCallbackModel)                         \
    X(InternalError)

// Declares one class per name, each publicly derived from Exception and holding its message in the
// private _msg. The only constructor takes the message, so none of these classes has a default
// constructor. That constructor is not explicit, so a std::wstring converts implicitly wherever
// one of these types is expected. The what() override makes each class concrete.
#define RTI_DECLARE_EXCEPTION_CLASS(ExceptionKind)      \
    class RTI_EXPORT ExceptionKind : public Exception { \
    public:                                             \
        ExceptionKind(std::wstring const& message);     \
        std::wstring what() const override;             \
                                                        \
    private:                                            \
        std::wstring _msg;                              \
    };

// Expands RTI_DECLARE_EXCEPTION_CLASS once per X entry, declaring every exception class in
// namespace rti1516e. RTI_EXCEPTION_LIST is not undefined afterwards, so other code can expand the
// same list with its own X. Adding a name to the list declares its class here, and that class's
// constructor and what() still need definitions before any use will link.
RTI_EXCEPTION_LIST(RTI_DECLARE_EXCEPTION_CLASS)

#undef RTI_DECLARE_EXCEPTION_CLASS

}  // namespace rti1516e
