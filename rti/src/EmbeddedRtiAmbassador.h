// The embedded RTI behind the standard RTIambassador interface: one object per federate connection.
#pragma once

#include "RtiState.h"

#include "RTI/RTIambassador.h"

#include <memory>
#include <mutex>

namespace rti1516e {
namespace embedded {

// Each object carries one Connection whose address sits in the shared registry; the operations
// shown lock registry().mutex, run the enter seam, check connection or membership, then read or
// change registry, federation and member state.
class EmbeddedRtiAmbassador : public RTIambassador {
public:
    // Registers this object's connection in the registry under the mutex.
    EmbeddedRtiAmbassador();
    // Resigns with the federation's automatic resign directive and disconnects; no callback is made.
    ~EmbeddedRtiAmbassador() override;

    // Only the HLA_EVOKED callback model is accepted; the settings designator appears only in the
    // operation log.
    void connect(FederateAmbassador& federateAmbassador, CallbackModel theCallbackModel,
                 std::wstring const& localSettingsDesignator) override;
    // Throws while still joined; otherwise clears connection state and drops any queued callbacks.
    void disconnect() override;
    // Forwards its single module as a one-element list to createFederation, logging it as
    // "[module]".
    void createFederationExecution(std::wstring const& federationExecutionName, std::wstring const& fomModule,
                                   std::wstring const& logicalTimeImplementationName) override;
    // Reads the modules outside the lock, then adds the federation only if the name is still free
    // once relocked.
    void createFederationExecution(std::wstring const& federationExecutionName,
                                   std::vector<std::wstring> const& fomModules,
                                   std::wstring const& logicalTimeImplementationName) override;
    void createFederationExecutionWithMIM(std::wstring const& federationExecutionName,
                                          std::vector<std::wstring> const& fomModules, std::wstring const& mimModule,
                                          std::wstring const& logicalTimeImplementationName) override;
    // Fails when no federation has the name or any federate is still joined to it.
    void destroyFederationExecution(std::wstring const& federationExecutionName) override;
    // Answers through a ReportFederationExecutionsCallback queued on this connection, delivered by
    // a later evoke.
    void listFederationExecutions() override;
    // Joins under a generated name of the form HLAfederate_<handle>; the name is logged as empty.
    FederateHandle joinFederationExecution(std::wstring const& federateType,
                                           std::wstring const& federationExecutionName,
                                           std::vector<std::wstring> const& additionalFomModules) override;
    // An empty federateName also gets a generated name; a non-empty one must not match any member
    // already joined.
    FederateHandle joinFederationExecution(std::wstring const& federateName, std::wstring const& federateType,
                                           std::wstring const& federationExecutionName,
                                           std::vector<std::wstring> const& additionalFomModules) override;
    // Validates the action range, then resigns this connection's member.
    void resignFederationExecution(ResignAction resignAction) override;
    void registerFederationSynchronizationPoint(std::wstring const& label,
                                                VariableLengthData const& theUserSuppliedTag) override;
    void registerFederationSynchronizationPoint(std::wstring const& label, VariableLengthData const& theUserSuppliedTag,
                                                FederateHandleSet const& synchronizationSet) override;
    void synchronizationPointAchieved(std::wstring const& label, bool successfully) override;
    void requestFederationSave(std::wstring const& label) override;
    void requestFederationSave(std::wstring const& label, LogicalTime const& theTime) override;
    void federateSaveBegun() override;
    void federateSaveComplete() override;
    void federateSaveNotComplete() override;
    void abortFederationSave() override;
    void queryFederationSaveStatus() override;
    void requestFederationRestore(std::wstring const& label) override;
    void federateRestoreComplete() override;
    void federateRestoreNotComplete() override;
    void abortFederationRestore() override;
    void queryFederationRestoreStatus() override;
    // Replaces the class's published attribute set, adds the privilege to delete, then narrows
    // owned attributes of instances this member registered as the class.
    void publishObjectClassAttributes(ObjectClassHandle theClass, AttributeHandleSet const& attributeList) override;
    void unpublishObjectClass(ObjectClassHandle theClass) override;
    // A class left publishing only the privilege to delete is unpublished altogether.
    void unpublishObjectClassAttributes(ObjectClassHandle theClass, AttributeHandleSet const& attributeList) override;
    void publishInteractionClass(InteractionClassHandle theInteraction) override;
    void unpublishInteractionClass(InteractionClassHandle theInteraction) override;
    // Replaces any earlier subscription to the class, then discovers instances already registered
    // as the class or a subclass, in ascending handle order.
    void subscribeObjectClassAttributes(ObjectClassHandle theClass, AttributeHandleSet const& attributeList,
                                        bool active, std::wstring const& updateRateDesignator) override;
    void unsubscribeObjectClass(ObjectClassHandle theClass) override;
    // Removes the listed attributes; once none remain, the class and its rate are dropped.
    void unsubscribeObjectClassAttributes(ObjectClassHandle theClass, AttributeHandleSet const& attributeList) override;
    void subscribeInteractionClass(InteractionClassHandle theClass, bool active) override;
    void unsubscribeInteractionClass(InteractionClassHandle theClass) override;
    void reserveObjectInstanceName(std::wstring const& theObjectInstanceName) override;
    void releaseObjectInstanceName(std::wstring const& theObjectInstanceName) override;
    void reserveMultipleObjectInstanceName(std::set<std::wstring> const& theObjectInstanceNames) override;
    void releaseMultipleObjectInstanceName(std::set<std::wstring> const& theObjectInstanceNames) override;
    ObjectInstanceHandle registerObjectInstance(ObjectClassHandle theClass) override;
    ObjectInstanceHandle registerObjectInstance(ObjectClassHandle theClass,
                                                std::wstring const& theObjectInstanceName) override;
    void updateAttributeValues(ObjectInstanceHandle theObject, AttributeHandleValueMap const& theAttributeValues,
                               VariableLengthData const& theUserSuppliedTag) override;
    MessageRetractionHandle updateAttributeValues(ObjectInstanceHandle theObject,
                                                  AttributeHandleValueMap const& theAttributeValues,
                                                  VariableLengthData const& theUserSuppliedTag,
                                                  LogicalTime const& theTime) override;
    void sendInteraction(InteractionClassHandle theInteraction, ParameterHandleValueMap const& theParameterValues,
                         VariableLengthData const& theUserSuppliedTag) override;
    MessageRetractionHandle sendInteraction(InteractionClassHandle theInteraction,
                                            ParameterHandleValueMap const& theParameterValues,
                                            VariableLengthData const& theUserSuppliedTag,
                                            LogicalTime const& theTime) override;
    void deleteObjectInstance(ObjectInstanceHandle theObject, VariableLengthData const& theUserSuppliedTag) override;
    MessageRetractionHandle deleteObjectInstance(ObjectInstanceHandle theObject,
                                                 VariableLengthData const& theUserSuppliedTag,
                                                 LogicalTime const& theTime) override;
    void localDeleteObjectInstance(ObjectInstanceHandle theObject) override;
    void requestAttributeValueUpdate(ObjectInstanceHandle theObject, AttributeHandleSet const& theAttributes,
                                     VariableLengthData const& theUserSuppliedTag) override;
    void requestAttributeValueUpdate(ObjectClassHandle theClass, AttributeHandleSet const& theAttributes,
                                     VariableLengthData const& theUserSuppliedTag) override;
    void requestAttributeTransportationTypeChange(ObjectInstanceHandle theObject,
                                                  AttributeHandleSet const& theAttributes,
                                                  TransportationType theType) override;
    void queryAttributeTransportationType(ObjectInstanceHandle theObject, AttributeHandle theAttribute) override;
    void requestInteractionTransportationTypeChange(InteractionClassHandle theClass,
                                                    TransportationType theType) override;
    void queryInteractionTransportationType(FederateHandle theFederate, InteractionClassHandle theInteraction) override;
    void unconditionalAttributeOwnershipDivestiture(ObjectInstanceHandle theObject,
                                                    AttributeHandleSet const& theAttributes) override;
    void negotiatedAttributeOwnershipDivestiture(ObjectInstanceHandle theObject,
                                                 AttributeHandleSet const& theAttributes,
                                                 VariableLengthData const& theUserSuppliedTag) override;
    void confirmDivestiture(ObjectInstanceHandle theObject, AttributeHandleSet const& confirmedAttributes,
                            VariableLengthData const& theUserSuppliedTag) override;
    void attributeOwnershipAcquisition(ObjectInstanceHandle theObject, AttributeHandleSet const& desiredAttributes,
                                       VariableLengthData const& theUserSuppliedTag) override;
    void attributeOwnershipAcquisitionIfAvailable(ObjectInstanceHandle theObject,
                                                  AttributeHandleSet const& desiredAttributes) override;
    void attributeOwnershipReleaseDenied(ObjectInstanceHandle theObject,
                                         AttributeHandleSet const& theAttributes) override;
    void attributeOwnershipDivestitureIfWanted(ObjectInstanceHandle theObject, AttributeHandleSet const& theAttributes,
                                               AttributeHandleSet& theDivestedAttributes) override;
    void cancelNegotiatedAttributeOwnershipDivestiture(ObjectInstanceHandle theObject,
                                                       AttributeHandleSet const& theAttributes) override;
    void cancelAttributeOwnershipAcquisition(ObjectInstanceHandle theObject,
                                             AttributeHandleSet const& theAttributes) override;
    void queryAttributeOwnership(ObjectInstanceHandle theObject, AttributeHandle theAttribute) override;
    bool isAttributeOwnedByFederate(ObjectInstanceHandle theObject, AttributeHandle theAttribute) override;
    void enableTimeRegulation(LogicalTimeInterval const& theLookahead) override;
    void disableTimeRegulation() override;
    void enableTimeConstrained() override;
    void disableTimeConstrained() override;
    void timeAdvanceRequest(LogicalTime const& theTime) override;
    void timeAdvanceRequestAvailable(LogicalTime const& theTime) override;
    void nextMessageRequest(LogicalTime const& theTime) override;
    void nextMessageRequestAvailable(LogicalTime const& theTime) override;
    void flushQueueRequest(LogicalTime const& theTime) override;
    void enableAsynchronousDelivery() override;
    void disableAsynchronousDelivery() override;
    bool queryGALT(LogicalTime& theTime) override;
    void queryLogicalTime(LogicalTime& theTime) override;
    bool queryLITS(LogicalTime& theTime) override;
    void modifyLookahead(LogicalTimeInterval const& theLookahead) override;
    void queryLookahead(LogicalTimeInterval& interval) override;
    void retract(MessageRetractionHandle theHandle) override;
    void changeAttributeOrderType(ObjectInstanceHandle theObject, AttributeHandleSet const& theAttributes,
                                  OrderType theType) override;
    void changeInteractionOrderType(InteractionClassHandle theClass, OrderType theType) override;
    RegionHandle createRegion(DimensionHandleSet const& theDimensions) override;
    void commitRegionModifications(RegionHandleSet const& theRegionHandleSet) override;
    void deleteRegion(RegionHandle const& theRegion) override;
    ObjectInstanceHandle registerObjectInstanceWithRegions(
        ObjectClassHandle theClass,
        AttributeHandleSetRegionHandleSetPairVector const& theAttributeHandleSetRegionHandleSetPairVector) override;
    ObjectInstanceHandle registerObjectInstanceWithRegions(
        ObjectClassHandle theClass,
        AttributeHandleSetRegionHandleSetPairVector const& theAttributeHandleSetRegionHandleSetPairVector,
        std::wstring const& theObjectInstanceName) override;
    void associateRegionsForUpdates(
        ObjectInstanceHandle theObject,
        AttributeHandleSetRegionHandleSetPairVector const& theAttributeHandleSetRegionHandleSetPairVector) override;
    void unassociateRegionsForUpdates(
        ObjectInstanceHandle theObject,
        AttributeHandleSetRegionHandleSetPairVector const& theAttributeHandleSetRegionHandleSetPairVector) override;
    void subscribeObjectClassAttributesWithRegions(
        ObjectClassHandle theClass,
        AttributeHandleSetRegionHandleSetPairVector const& theAttributeHandleSetRegionHandleSetPairVector, bool active,
        std::wstring const& updateRateDesignator) override;
    void unsubscribeObjectClassAttributesWithRegions(
        ObjectClassHandle theClass,
        AttributeHandleSetRegionHandleSetPairVector const& theAttributeHandleSetRegionHandleSetPairVector) override;
    void subscribeInteractionClassWithRegions(InteractionClassHandle theClass,
                                              RegionHandleSet const& theRegionHandleSet, bool active) override;
    void unsubscribeInteractionClassWithRegions(InteractionClassHandle theClass,
                                                RegionHandleSet const& theRegionHandleSet) override;
    void sendInteractionWithRegions(InteractionClassHandle theInteraction,
                                    ParameterHandleValueMap const& theParameterValues,
                                    RegionHandleSet const& theRegionHandleSet,
                                    VariableLengthData const& theUserSuppliedTag) override;
    MessageRetractionHandle sendInteractionWithRegions(InteractionClassHandle theInteraction,
                                                       ParameterHandleValueMap const& theParameterValues,
                                                       RegionHandleSet const& theRegionHandleSet,
                                                       VariableLengthData const& theUserSuppliedTag,
                                                       LogicalTime const& theTime) override;
    void requestAttributeValueUpdateWithRegions(ObjectClassHandle theClass,
                                                AttributeHandleSetRegionHandleSetPairVector const& theSet,
                                                VariableLengthData const& theUserSuppliedTag) override;
    ResignAction getAutomaticResignDirective() override;
    void setAutomaticResignDirective(ResignAction resignAction) override;
    FederateHandle getFederateHandle(std::wstring const& theName) override;
    std::wstring getFederateName(FederateHandle theHandle) override;
    ObjectClassHandle getObjectClassHandle(std::wstring const& theName) override;
    std::wstring getObjectClassName(ObjectClassHandle theHandle) override;
    ObjectClassHandle getKnownObjectClassHandle(ObjectInstanceHandle theObject) override;
    ObjectInstanceHandle getObjectInstanceHandle(std::wstring const& theName) override;
    std::wstring getObjectInstanceName(ObjectInstanceHandle theHandle) override;
    AttributeHandle getAttributeHandle(ObjectClassHandle whichClass, std::wstring const& theAttributeName) override;
    std::wstring getAttributeName(ObjectClassHandle whichClass, AttributeHandle theHandle) override;
    double getUpdateRateValue(std::wstring const& updateRateDesignator) override;
    double getUpdateRateValueForAttribute(ObjectInstanceHandle theObject, AttributeHandle theAttribute) override;
    InteractionClassHandle getInteractionClassHandle(std::wstring const& theName) override;
    std::wstring getInteractionClassName(InteractionClassHandle theHandle) override;
    ParameterHandle getParameterHandle(InteractionClassHandle whichClass, std::wstring const& theName) override;
    std::wstring getParameterName(InteractionClassHandle whichClass, ParameterHandle theHandle) override;
    OrderType getOrderType(std::wstring const& orderName) override;
    std::wstring getOrderName(OrderType orderType) override;
    TransportationType getTransportationType(std::wstring const& transportationName) override;
    std::wstring getTransportationName(TransportationType transportationType) override;
    DimensionHandleSet getAvailableDimensionsForClassAttribute(ObjectClassHandle theClass,
                                                               AttributeHandle theHandle) override;
    DimensionHandleSet getAvailableDimensionsForInteractionClass(InteractionClassHandle theClass) override;
    DimensionHandle getDimensionHandle(std::wstring const& theName) override;
    std::wstring getDimensionName(DimensionHandle theHandle) override;
    unsigned long getDimensionUpperBound(DimensionHandle theHandle) override;
    DimensionHandleSet getDimensionHandleSet(RegionHandle theRegionHandle) override;
    RangeBounds getRangeBounds(RegionHandle theRegionHandle, DimensionHandle theDimensionHandle) override;
    void setRangeBounds(RegionHandle theRegionHandle, DimensionHandle theDimensionHandle,
                        RangeBounds const& theRangeBounds) override;
    unsigned long normalizeFederateHandle(FederateHandle theFederateHandle) override;
    unsigned long normalizeServiceGroup(ServiceGroup theServiceGroup) override;
    void enableObjectClassRelevanceAdvisorySwitch() override;
    void disableObjectClassRelevanceAdvisorySwitch() override;
    void enableAttributeRelevanceAdvisorySwitch() override;
    void disableAttributeRelevanceAdvisorySwitch() override;
    void enableAttributeScopeAdvisorySwitch() override;
    void disableAttributeScopeAdvisorySwitch() override;
    void enableInteractionRelevanceAdvisorySwitch() override;
    void disableInteractionRelevanceAdvisorySwitch() override;
    // Delivers at most one callback, waiting up to the given time for one to arrive.
    bool evokeCallback(double approximateMinimumTimeInSeconds) override;
    // Delivers queued callbacks until the queue empties or the maximum passes, waiting for new
    // ones only until the minimum passes.
    bool evokeMultipleCallbacks(double approximateMinimumTimeInSeconds,
                                double approximateMaximumTimeInSeconds) override;
    // Callbacks queued while disabled stay queued and become deliverable again here.
    void enableCallbacks() override;
    void disableCallbacks() override;
    // Needs a joined federate; builds a fresh factory from the federation's stored implementation
    // name.
    std::unique_ptr<LogicalTimeFactory> getTimeFactory() const override;
    // Each decode method accepts only an 8-byte big-endian value.
    FederateHandle decodeFederateHandle(VariableLengthData const& encodedValue) const override;
    ObjectClassHandle decodeObjectClassHandle(VariableLengthData const& encodedValue) const override;
    InteractionClassHandle decodeInteractionClassHandle(VariableLengthData const& encodedValue) const override;
    ObjectInstanceHandle decodeObjectInstanceHandle(VariableLengthData const& encodedValue) const override;
    AttributeHandle decodeAttributeHandle(VariableLengthData const& encodedValue) const override;
    ParameterHandle decodeParameterHandle(VariableLengthData const& encodedValue) const override;
    DimensionHandle decodeDimensionHandle(VariableLengthData const& encodedValue) const override;
    MessageRetractionHandle decodeMessageRetractionHandle(VariableLengthData const& encodedValue) const override;
    RegionHandle decodeRegionHandle(VariableLengthData const& encodedValue) const override;

private:
    using Lock = std::unique_lock<std::mutex>;

    // Seam hook at the start of every operation: records the call when the log is on and throws an injected
    // failure. `arguments` renders the call's arguments and runs only while the log is on.
    template <class Arguments>
    void enter(wchar_t const* operation, Arguments&& arguments) const;
    // Same seam for operations whose log entry lists no arguments.
    void enter(wchar_t const* operation) const;
    // Must be called with the registry mutex held; it logs the call and may throw an injected
    // failure.
    void enterWith(wchar_t const* operation, std::function<std::vector<std::wstring>()> const& arguments) const;
    // Runs the seam, then throws RTIinternalError naming the operation.
    [[noreturn]] void unsupported(wchar_t const* operation);

    void requireConnected() const;
    // Throws NotConnected before FederateNotExecutionMember, so an unconnected caller sees the
    // connection error.
    void requireJoined() const;
    // Dereferences the connection's federation pointer unchecked, so callers establish membership
    // first, for example with requireJoined.
    Federation& federation() const { return *m_connection.federation; }
    // Dereferences the member pointer unchecked, with the same precondition as federation().
    Member& member() const { return *m_connection.member; }

    // Returns the raw class value used as the key of the member's publication and subscription
    // maps.
    std::uint64_t objectClass(ObjectClassHandle theClass, bool forDeclaration) const;
    std::uint64_t interactionClass(InteractionClassHandle theClass, bool forDeclaration) const;
    // Called before publication or subscription state changes.
    void checkAttributes(std::uint64_t classHandle, AttributeHandleSet const& attributes) const;
    Instance& knownInstance(ObjectInstanceHandle theObject) const;
    // Reads the modules without the lock and checks the name under the lock before and after
    // reading.
    void createFederation(std::wstring const& name, std::vector<std::wstring> const& modules,
                          std::wstring const& timeImplementation);
    // Merges additional modules into a copy of the federation's FOM, then records the new member
    // in the federation and in this connection.
    FederateHandle join(std::wstring const& federateName, std::wstring const& federateType,
                        std::wstring const& federationName, std::vector<std::wstring> const& additionalModules);
    void update(ObjectInstanceHandle theObject, AttributeHandleValueMap const& values, VariableLengthData const& tag,
                LogicalTime const* time);
    void send(InteractionClassHandle theInteraction, ParameterHandleValueMap const& values,
              VariableLengthData const& tag, LogicalTime const* time);
    void remove(ObjectInstanceHandle theObject, VariableLengthData const& tag, LogicalTime const* time);
    // Shared body of both evoke methods; single limits a call to one delivered callback.
    bool evoke(double minimumSeconds, double maximumSeconds, bool single);

    // Argument texts for the operation log.
    std::wstring classText(ObjectClassHandle theClass) const;
    // These texts feed only the argument lambdas passed to enter, so they are built only while the
    // operation log is on.
    std::wstring classText(InteractionClassHandle theClass) const;
    std::wstring attributeText(ObjectClassHandle theClass, AttributeHandle attribute) const;
    std::wstring attributesText(ObjectClassHandle theClass, AttributeHandleSet const& attributes) const;
    std::wstring attributesText(ObjectClassHandle theClass, AttributeHandleValueMap const& values) const;
    std::wstring parametersText(InteractionClassHandle theClass, ParameterHandleValueMap const& values) const;
    std::wstring instanceText(ObjectInstanceHandle theObject) const;

    // Holds the connected flag, federate ambassador, callback queue, joined federation and member,
    // and the evoking flag and thread; its address is the key in registry().connections.
    Connection m_connection;
    // The attribute list of the last request for current values, shared by the next request that names the same.
    std::shared_ptr<std::vector<AttributeHandle> const> m_lastProvideList;
    std::shared_ptr<std::vector<AttributeHandle> const> provideList(std::vector<AttributeHandle> attributes);
};

template <class Arguments>
void EmbeddedRtiAmbassador::enter(wchar_t const* operation, Arguments&& arguments) const {
    // Checked on every operation; enterWith runs only when seams are active.
    if (registry().seamsActive) enterWith(operation, std::forward<Arguments>(arguments));
}

inline void EmbeddedRtiAmbassador::enter(wchar_t const* operation) const {
    // Supplies an empty argument list, so such calls are logged with no arguments.
    if (registry().seamsActive) enterWith(operation, [] { return std::vector<std::wstring>(); });
}

}  // namespace embedded
}  // namespace rti1516e
