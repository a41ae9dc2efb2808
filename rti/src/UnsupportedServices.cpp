// Services of the standard interface that the embedded RTI does not provide: save and restore, synchronization
// points, ownership transfer, time management, data distribution management, transportation and order
// changes, and the advisory switches. Each throws RTIinternalError naming itself; none is a silent no-op.
#include "EmbeddedRtiAmbassador.h"

namespace rti1516e {
namespace embedded {

// The label passed to unsupported is spelled exactly as the member function's name. This is the
// same convention the testing seams use for operation names. None of the arguments are read.
void EmbeddedRtiAmbassador::createFederationExecutionWithMIM(std::wstring const& /*federationExecutionName*/,
                                                             std::vector<std::wstring> const& /*fomModules*/,
                                                             std::wstring const& /*mimModule*/,
                                                             std::wstring const& /*logicalTimeImplementationName*/) {
    unsupported(L"createFederationExecutionWithMIM");
}

// Parameter names are commented out so that unused arguments draw no compiler warning. Invalid
// labels or tags are never checked, so every call ends the same way.
void EmbeddedRtiAmbassador::registerFederationSynchronizationPoint(std::wstring const& /*label*/,
                                                                   VariableLengthData const& /*theUserSuppliedTag*/) {
    unsupported(L"registerFederationSynchronizationPoint");
}

// This overload passes the same label as the one without a synchronization set, so the outcome
// does not say which overload was called.
void EmbeddedRtiAmbassador::registerFederationSynchronizationPoint(std::wstring const& /*label*/,
                                                                   VariableLengthData const& /*theUserSuppliedTag*/,
                                                                   FederateHandleSet const& /*synchronizationSet*/) {
    unsupported(L"registerFederationSynchronizationPoint");
}

// The successfully flag is ignored; both outcomes end identically.
void EmbeddedRtiAmbassador::synchronizationPointAchieved(std::wstring const& /*label*/, bool /*successfully*/) {
    unsupported(L"synchronizationPointAchieved");
}

void EmbeddedRtiAmbassador::requestFederationSave(std::wstring const& /*label*/) {
    unsupported(L"requestFederationSave");
}

// The timed overload shares its label with the untimed one above.
void EmbeddedRtiAmbassador::requestFederationSave(std::wstring const& /*label*/, LogicalTime const& /*theTime*/) {
    unsupported(L"requestFederationSave");
}

// No save can have been requested, so there is no save state to check or update here.
void EmbeddedRtiAmbassador::federateSaveBegun() {
    unsupported(L"federateSaveBegun");
}

void EmbeddedRtiAmbassador::federateSaveComplete() {
    unsupported(L"federateSaveComplete");
}

void EmbeddedRtiAmbassador::federateSaveNotComplete() {
    unsupported(L"federateSaveNotComplete");
}

void EmbeddedRtiAmbassador::abortFederationSave() {
    unsupported(L"abortFederationSave");
}

void EmbeddedRtiAmbassador::queryFederationSaveStatus() {
    unsupported(L"queryFederationSaveStatus");
}

// Restore is handled like save: no restore state exists to consult.
void EmbeddedRtiAmbassador::requestFederationRestore(std::wstring const& /*label*/) {
    unsupported(L"requestFederationRestore");
}

void EmbeddedRtiAmbassador::federateRestoreComplete() {
    unsupported(L"federateRestoreComplete");
}

void EmbeddedRtiAmbassador::federateRestoreNotComplete() {
    unsupported(L"federateRestoreNotComplete");
}

void EmbeddedRtiAmbassador::abortFederationRestore() {
    unsupported(L"abortFederationRestore");
}

void EmbeddedRtiAmbassador::queryFederationRestoreStatus() {
    unsupported(L"queryFederationRestoreStatus");
}

// Unlike the other object services, local deletion is unavailable; the handle is not validated.
void EmbeddedRtiAmbassador::localDeleteObjectInstance(ObjectInstanceHandle /*theObject*/) {
    unsupported(L"localDeleteObjectInstance");
}

// The transportation type and the attribute set are neither validated nor stored.
void EmbeddedRtiAmbassador::requestAttributeTransportationTypeChange(ObjectInstanceHandle /*theObject*/,
                                                                     AttributeHandleSet const& /*theAttributes*/,
                                                                     TransportationType /*theType*/) {
    unsupported(L"requestAttributeTransportationTypeChange");
}

void EmbeddedRtiAmbassador::queryAttributeTransportationType(ObjectInstanceHandle /*theObject*/,
                                                             AttributeHandle /*theAttribute*/) {
    unsupported(L"queryAttributeTransportationType");
}

void EmbeddedRtiAmbassador::requestInteractionTransportationTypeChange(InteractionClassHandle /*theClass*/,
                                                                       TransportationType /*theType*/) {
    unsupported(L"requestInteractionTransportationTypeChange");
}

// The federate handle is not looked up, so unknown and known federates give the same outcome.
void EmbeddedRtiAmbassador::queryInteractionTransportationType(FederateHandle /*theFederate*/,
                                                               InteractionClassHandle /*theInteraction*/) {
    unsupported(L"queryInteractionTransportationType");
}

// None of the ownership services touch attribute ownership, so the owner of every attribute is
// left as it was.
void EmbeddedRtiAmbassador::unconditionalAttributeOwnershipDivestiture(ObjectInstanceHandle /*theObject*/,
                                                                       AttributeHandleSet const& /*theAttributes*/) {
    unsupported(L"unconditionalAttributeOwnershipDivestiture");
}

void EmbeddedRtiAmbassador::negotiatedAttributeOwnershipDivestiture(ObjectInstanceHandle /*theObject*/,
                                                                    AttributeHandleSet const& /*theAttributes*/,
                                                                    VariableLengthData const& /*theUserSuppliedTag*/) {
    unsupported(L"negotiatedAttributeOwnershipDivestiture");
}

void EmbeddedRtiAmbassador::confirmDivestiture(ObjectInstanceHandle /*theObject*/,
                                               AttributeHandleSet const& /*confirmedAttributes*/,
                                               VariableLengthData const& /*theUserSuppliedTag*/) {
    unsupported(L"confirmDivestiture");
}

void EmbeddedRtiAmbassador::attributeOwnershipAcquisition(ObjectInstanceHandle /*theObject*/,
                                                          AttributeHandleSet const& /*desiredAttributes*/,
                                                          VariableLengthData const& /*theUserSuppliedTag*/) {
    unsupported(L"attributeOwnershipAcquisition");
}

void EmbeddedRtiAmbassador::attributeOwnershipAcquisitionIfAvailable(ObjectInstanceHandle /*theObject*/,
                                                                     AttributeHandleSet const& /*desiredAttributes*/) {
    unsupported(L"attributeOwnershipAcquisitionIfAvailable");
}

void EmbeddedRtiAmbassador::attributeOwnershipReleaseDenied(ObjectInstanceHandle /*theObject*/,
                                                            AttributeHandleSet const& /*theAttributes*/) {
    unsupported(L"attributeOwnershipReleaseDenied");
}

// The out-parameter theDivestedAttributes is left untouched; callers must not rely on it being
// cleared.
void EmbeddedRtiAmbassador::attributeOwnershipDivestitureIfWanted(ObjectInstanceHandle /*theObject*/,
                                                                  AttributeHandleSet const& /*theAttributes*/,
                                                                  AttributeHandleSet& /*theDivestedAttributes*/) {
    unsupported(L"attributeOwnershipDivestitureIfWanted");
}

void EmbeddedRtiAmbassador::cancelNegotiatedAttributeOwnershipDivestiture(ObjectInstanceHandle /*theObject*/,
                                                                          AttributeHandleSet const& /*theAttributes*/) {
    unsupported(L"cancelNegotiatedAttributeOwnershipDivestiture");
}

void EmbeddedRtiAmbassador::cancelAttributeOwnershipAcquisition(ObjectInstanceHandle /*theObject*/,
                                                                AttributeHandleSet const& /*theAttributes*/) {
    unsupported(L"cancelAttributeOwnershipAcquisition");
}

void EmbeddedRtiAmbassador::queryAttributeOwnership(ObjectInstanceHandle /*theObject*/,
                                                    AttributeHandle /*theAttribute*/) {
    unsupported(L"queryAttributeOwnership");
}

// The lookahead interval is not inspected. With time regulation unavailable, every later time
// service below ends the same way.
void EmbeddedRtiAmbassador::enableTimeRegulation(LogicalTimeInterval const& /*theLookahead*/) {
    unsupported(L"enableTimeRegulation");
}

void EmbeddedRtiAmbassador::disableTimeRegulation() {
    unsupported(L"disableTimeRegulation");
}

void EmbeddedRtiAmbassador::enableTimeConstrained() {
    unsupported(L"enableTimeConstrained");
}

void EmbeddedRtiAmbassador::disableTimeConstrained() {
    unsupported(L"disableTimeConstrained");
}

// Time advance requests never produce a grant callback because nothing is queued.
void EmbeddedRtiAmbassador::timeAdvanceRequest(LogicalTime const& /*theTime*/) {
    unsupported(L"timeAdvanceRequest");
}

void EmbeddedRtiAmbassador::timeAdvanceRequestAvailable(LogicalTime const& /*theTime*/) {
    unsupported(L"timeAdvanceRequestAvailable");
}

void EmbeddedRtiAmbassador::nextMessageRequest(LogicalTime const& /*theTime*/) {
    unsupported(L"nextMessageRequest");
}

void EmbeddedRtiAmbassador::nextMessageRequestAvailable(LogicalTime const& /*theTime*/) {
    unsupported(L"nextMessageRequestAvailable");
}

void EmbeddedRtiAmbassador::flushQueueRequest(LogicalTime const& /*theTime*/) {
    unsupported(L"flushQueueRequest");
}

// Asynchronous delivery cannot be switched either way; the delivery mode stays fixed.
void EmbeddedRtiAmbassador::enableAsynchronousDelivery() {
    unsupported(L"enableAsynchronousDelivery");
}

void EmbeddedRtiAmbassador::disableAsynchronousDelivery() {
    unsupported(L"disableAsynchronousDelivery");
}

// This function has no return statement, so it depends on unsupported never returning normally.
// The out-parameter theTime is not written.
bool EmbeddedRtiAmbassador::queryGALT(LogicalTime& /*theTime*/) {
    unsupported(L"queryGALT");
}

// theTime is left exactly as the caller passed it.
void EmbeddedRtiAmbassador::queryLogicalTime(LogicalTime& /*theTime*/) {
    unsupported(L"queryLogicalTime");
}

// Like queryGALT, this returns no value and relies on unsupported not returning.
bool EmbeddedRtiAmbassador::queryLITS(LogicalTime& /*theTime*/) {
    unsupported(L"queryLITS");
}

void EmbeddedRtiAmbassador::modifyLookahead(LogicalTimeInterval const& /*theLookahead*/) {
    unsupported(L"modifyLookahead");
}

// The interval out-parameter is not written.
void EmbeddedRtiAmbassador::queryLookahead(LogicalTimeInterval& /*interval*/) {
    unsupported(L"queryLookahead");
}

// The retraction handle is not checked against any sent message.
void EmbeddedRtiAmbassador::retract(MessageRetractionHandle /*theHandle*/) {
    unsupported(L"retract");
}

// Order types cannot be changed, so every attribute keeps its default order.
void EmbeddedRtiAmbassador::changeAttributeOrderType(ObjectInstanceHandle /*theObject*/,
                                                     AttributeHandleSet const& /*theAttributes*/,
                                                     OrderType /*theType*/) {
    unsupported(L"changeAttributeOrderType");
}

void EmbeddedRtiAmbassador::changeInteractionOrderType(InteractionClassHandle /*theClass*/, OrderType /*theType*/) {
    unsupported(L"changeInteractionOrderType");
}

// There is no return statement, so no RegionHandle is ever produced. Every later region call
// therefore has no valid region to receive from this ambassador.
RegionHandle EmbeddedRtiAmbassador::createRegion(DimensionHandleSet const& /*theDimensions*/) {
    unsupported(L"createRegion");
}

void EmbeddedRtiAmbassador::commitRegionModifications(RegionHandleSet const& /*theRegionHandleSet*/) {
    unsupported(L"commitRegionModifications");
}

void EmbeddedRtiAmbassador::deleteRegion(RegionHandle const& /*theRegion*/) {
    unsupported(L"deleteRegion");
}

// There is no return statement, so no instance handle is produced by either region overload. The
// name-taking overload below uses the same label.
ObjectInstanceHandle EmbeddedRtiAmbassador::registerObjectInstanceWithRegions(
    ObjectClassHandle /*theClass*/,
    AttributeHandleSetRegionHandleSetPairVector const& /*theAttributeHandleSetRegionHandleSetPairVector*/) {
    unsupported(L"registerObjectInstanceWithRegions");
}

ObjectInstanceHandle EmbeddedRtiAmbassador::registerObjectInstanceWithRegions(
    ObjectClassHandle /*theClass*/,
    AttributeHandleSetRegionHandleSetPairVector const& /*theAttributeHandleSetRegionHandleSetPairVector*/,
    std::wstring const& /*theObjectInstanceName*/) {
    unsupported(L"registerObjectInstanceWithRegions");
}

// Associating and unassociating regions both stop before any state is changed.
void EmbeddedRtiAmbassador::associateRegionsForUpdates(
    ObjectInstanceHandle /*theObject*/,
    AttributeHandleSetRegionHandleSetPairVector const& /*theAttributeHandleSetRegionHandleSetPairVector*/) {
    unsupported(L"associateRegionsForUpdates");
}

void EmbeddedRtiAmbassador::unassociateRegionsForUpdates(
    ObjectInstanceHandle /*theObject*/,
    AttributeHandleSetRegionHandleSetPairVector const& /*theAttributeHandleSetRegionHandleSetPairVector*/) {
    unsupported(L"unassociateRegionsForUpdates");
}

// The active flag and the update-rate designator are ignored along with the region pairs.
void EmbeddedRtiAmbassador::subscribeObjectClassAttributesWithRegions(
    ObjectClassHandle /*theClass*/,
    AttributeHandleSetRegionHandleSetPairVector const& /*theAttributeHandleSetRegionHandleSetPairVector*/,
    bool /*active*/, std::wstring const& /*updateRateDesignator*/) {
    unsupported(L"subscribeObjectClassAttributesWithRegions");
}

void EmbeddedRtiAmbassador::unsubscribeObjectClassAttributesWithRegions(
    ObjectClassHandle /*theClass*/,
    AttributeHandleSetRegionHandleSetPairVector const& /*theAttributeHandleSetRegionHandleSetPairVector*/) {
    unsupported(L"unsubscribeObjectClassAttributesWithRegions");
}

// Interaction subscriptions with regions are unavailable, but subscriptions made through the plain
// interaction services are unaffected here.
void EmbeddedRtiAmbassador::subscribeInteractionClassWithRegions(InteractionClassHandle /*theClass*/,
                                                                 RegionHandleSet const& /*theRegionHandleSet*/,
                                                                 bool /*active*/) {
    unsupported(L"subscribeInteractionClassWithRegions");
}

void EmbeddedRtiAmbassador::unsubscribeInteractionClassWithRegions(InteractionClassHandle /*theClass*/,
                                                                   RegionHandleSet const& /*theRegionHandleSet*/) {
    unsupported(L"unsubscribeInteractionClassWithRegions");
}

// The two sendInteractionWithRegions overloads share one label. The timed overload would return a
// MessageRetractionHandle, but it has no return statement.
void EmbeddedRtiAmbassador::sendInteractionWithRegions(InteractionClassHandle /*theInteraction*/,
                                                       ParameterHandleValueMap const& /*theParameterValues*/,
                                                       RegionHandleSet const& /*theRegionHandleSet*/,
                                                       VariableLengthData const& /*theUserSuppliedTag*/) {
    unsupported(L"sendInteractionWithRegions");
}

MessageRetractionHandle EmbeddedRtiAmbassador::sendInteractionWithRegions(
    InteractionClassHandle /*theInteraction*/, ParameterHandleValueMap const& /*theParameterValues*/,
    RegionHandleSet const& /*theRegionHandleSet*/, VariableLengthData const& /*theUserSuppliedTag*/,
    LogicalTime const& /*theTime*/) {
    unsupported(L"sendInteractionWithRegions");
}

void EmbeddedRtiAmbassador::requestAttributeValueUpdateWithRegions(
    ObjectClassHandle /*theClass*/, AttributeHandleSetRegionHandleSetPairVector const& /*theSet*/,
    VariableLengthData const& /*theUserSuppliedTag*/) {
    unsupported(L"requestAttributeValueUpdateWithRegions");
}

// There is no return statement, so no DimensionHandleSet is ever produced for any class or
// attribute.
DimensionHandleSet EmbeddedRtiAmbassador::getAvailableDimensionsForClassAttribute(ObjectClassHandle /*theClass*/,
                                                                                  AttributeHandle /*theHandle*/) {
    unsupported(L"getAvailableDimensionsForClassAttribute");
}

DimensionHandleSet EmbeddedRtiAmbassador::getAvailableDimensionsForInteractionClass(
    InteractionClassHandle /*theClass*/) {
    unsupported(L"getAvailableDimensionsForInteractionClass");
}

// Dimension name lookups in both directions have no return statement and rely on unsupported not
// returning.
DimensionHandle EmbeddedRtiAmbassador::getDimensionHandle(std::wstring const& /*theName*/) {
    unsupported(L"getDimensionHandle");
}

std::wstring EmbeddedRtiAmbassador::getDimensionName(DimensionHandle /*theHandle*/) {
    unsupported(L"getDimensionName");
}

// No upper bound value is ever returned, not even zero.
unsigned long EmbeddedRtiAmbassador::getDimensionUpperBound(DimensionHandle /*theHandle*/) {
    unsupported(L"getDimensionUpperBound");
}

DimensionHandleSet EmbeddedRtiAmbassador::getDimensionHandleSet(RegionHandle /*theRegionHandle*/) {
    unsupported(L"getDimensionHandleSet");
}

// There is no return statement, so no RangeBounds value is produced.
RangeBounds EmbeddedRtiAmbassador::getRangeBounds(RegionHandle /*theRegionHandle*/,
                                                  DimensionHandle /*theDimensionHandle*/) {
    unsupported(L"getRangeBounds");
}

// The bounds are not stored, so a later getRangeBounds cannot observe them.
void EmbeddedRtiAmbassador::setRangeBounds(RegionHandle /*theRegionHandle*/, DimensionHandle /*theDimensionHandle*/,
                                           RangeBounds const& /*theRangeBounds*/) {
    unsupported(L"setRangeBounds");
}

// Advisory switches cannot be toggled; whatever advisory behaviour exists elsewhere is not changed
// by these calls.
void EmbeddedRtiAmbassador::enableObjectClassRelevanceAdvisorySwitch() {
    unsupported(L"enableObjectClassRelevanceAdvisorySwitch");
}

void EmbeddedRtiAmbassador::disableObjectClassRelevanceAdvisorySwitch() {
    unsupported(L"disableObjectClassRelevanceAdvisorySwitch");
}

void EmbeddedRtiAmbassador::enableAttributeRelevanceAdvisorySwitch() {
    unsupported(L"enableAttributeRelevanceAdvisorySwitch");
}

void EmbeddedRtiAmbassador::disableAttributeRelevanceAdvisorySwitch() {
    unsupported(L"disableAttributeRelevanceAdvisorySwitch");
}

// Enabling and disabling the scope switch both end the same way, so there is no on or off state to
// track.
void EmbeddedRtiAmbassador::enableAttributeScopeAdvisorySwitch() {
    unsupported(L"enableAttributeScopeAdvisorySwitch");
}

void EmbeddedRtiAmbassador::disableAttributeScopeAdvisorySwitch() {
    unsupported(L"disableAttributeScopeAdvisorySwitch");
}

void EmbeddedRtiAmbassador::enableInteractionRelevanceAdvisorySwitch() {
    unsupported(L"enableInteractionRelevanceAdvisorySwitch");
}

// This is the last advisory switch; it follows the same pattern as the seven before it.
void EmbeddedRtiAmbassador::disableInteractionRelevanceAdvisorySwitch() {
    unsupported(L"disableInteractionRelevanceAdvisorySwitch");
}

}  // namespace embedded
}  // namespace rti1516e
