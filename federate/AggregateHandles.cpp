/*
 * Obtains and subscribes the attribute handles of the three aggregate object classes.
 * acquireAggregateAttributeHandles resolves fifteen aggregate attributes on one chosen class, with
 * a BaseEntity fallback for Spatial, and the two NETN_Aggregate attributes on that class.
 * subscribeAggregateClasses then passes the stored member handles to declaration::subscribeValid,
 * once per class. The acquire step must run first, after the class handles are set, because the
 * subscribe step only reads the members. Both functions return at once when there is no RTI
 * ambassador.
 */
#include "federate/HlaFederate.h"

#include "federate/DeclarationSteps.h"
#include "federate/FederateText.h"

#include <RTI/Exception.h>

using declaration::AttributeLookup;
using declaration::OnSuccess;

// One set of fifteen aggregate handles serves AggregateEntity, NETN_Aggregate and WfdAggregateEntity: the
// attributes are inherited, so a handle is the same on each class.
void HlaFederate::acquireAggregateAttributeHandles()
{
    if (!m_rtiAmbassador)
        return;
    // One valid aggregate class is enough; with none, the fifteen aggregate handles are not looked
    // up at all.
    if (m_wfdAggregateEntityClassHandle.isValid() || m_netnAggregateClassHandle.isValid() ||
        m_aggregateEntityClassHandle.isValid()) {
        emit debugMessage("Getting aggregate attribute handles...");

        // The base class first, then the most derived one, then the middle one.
        const rti1516e::ObjectClassHandle lookupClass =
            m_aggregateEntityClassHandle.isValid()      ? m_aggregateEntityClassHandle
            : m_wfdAggregateEntityClassHandle.isValid() ? m_wfdAggregateEntityClassHandle
                                                        : m_netnAggregateClassHandle;
        // Every lookup goes to the same lookupClass and reports under the label "Aggregate";
        // storing, logging and failure handling are left to declaration::lookUpAttribute.
        const auto lookUp = [&](const AttributeLookup& row) {
            declaration::lookUpAttribute(*this, *m_rtiAmbassador, lookupClass, "Aggregate", row);
        };
        lookUp({"EntityIdentifier", &m_aggregateEntityEntityIdentifierHandle, OnSuccess::Plain});
        lookUp({"EntityType", &m_aggregateEntityEntityTypeHandle, OnSuccess::Plain});

        // Spatial falls back to BaseEntity's; when both are refused the handle is cleared so that no stale
        // value joins the subscriptions.
        try {
            // Spatial is resolved by hand instead of through lookUp, because a refusal here needs
            // a second attempt on a different class.
            m_aggregateEntitySpatialHandle = m_rtiAmbassador->getAttributeHandle(lookupClass, L"Spatial");
            emit debugMessage("Successfully got AggregateEntity Spatial attribute handle");
        } catch (const rti1516e::Exception& e) {
            emit debugMessage(QString("AggregateEntity Spatial attribute not available: %1").arg(exceptionText(e)));
            try {
                // The second attempt uses BaseEntity's class handle; its exception is caught
                // separately as e2, so both refusals are logged.
                m_aggregateEntitySpatialHandle =
                    m_rtiAmbassador->getAttributeHandle(m_baseEntityClassHandle, L"Spatial");
                emit debugMessage("Successfully got BaseEntity Spatial attribute handle for aggregates");
            } catch (const rti1516e::Exception& e2) {
                emit debugMessage(QString("BaseEntity Spatial attribute not available: %1").arg(exceptionText(e2)));
                // A default-constructed AttributeHandle tests false with isValid(), which the
                // subscription step checks.
                m_aggregateEntitySpatialHandle = rti1516e::AttributeHandle();
            }
        }

        // The remaining twelve go through the same lambda; together with the three above they make
        // up the fifteen aggregate handles.
        const AttributeLookup rest[] = {
            {"ForceIdentifier", &m_aggregateEntityForceIdentifierHandle, OnSuccess::Plain},
            {"AggregateMarking", &m_aggregateEntityAggregateMarkingHandle, OnSuccess::Plain},
            {"AggregateState", &m_aggregateEntityAggregateStateHandle, OnSuccess::Plain},
            {"Formation", &m_aggregateEntityFormationHandle, OnSuccess::Plain},
            {"Dimensions", &m_aggregateEntityDimensionsHandle, OnSuccess::Plain},
            {"EntityIdentifiers", &m_aggregateEntityEntityIdentifiersHandle, OnSuccess::Plain},
            {"SubAggregateIdentifiers", &m_aggregateEntitySubAggregateIdentifiersHandle, OnSuccess::Plain},
            {"NumberOfSilentEntities", &m_aggregateEntityNumberOfSilentEntitiesHandle, OnSuccess::Plain},
            {"NumberOfVariableDatums", &m_aggregateEntityNumberOfVariableDatumsHandle, OnSuccess::Plain},
            {"SilentAggregates", &m_aggregateEntitySilentAggregatesHandle, OnSuccess::Plain},
            {"SilentEntities", &m_aggregateEntitySilentEntitiesHandle, OnSuccess::Plain},
            {"VariableDatums", &m_aggregateEntityVariableDatumsHandle, OnSuccess::Plain},
        };
        for (const AttributeLookup& row : rest)
            lookUp(row);
    }

    // Looked up on NETN_Aggregate itself, whichever class served as lookupClass above, and only
    // when that class is known.
    if (m_netnAggregateClassHandle.isValid()) {
        const AttributeLookup rows[] = {
            {"UniqueId", &m_netnAggregateUniqueIdHandle, OnSuccess::Plain},
            {"Callsign", &m_netnAggregateCallsignHandle, OnSuccess::Plain},
        };
        declaration::lookUpAttributes(*this, *m_rtiAmbassador, m_netnAggregateClassHandle, "NETN_Aggregate", rows);
    }
}

// WfdAggregateEntity and NETN_Aggregate both take every aggregate attribute and the two NETN_Aggregate ones.
// PhysicalEntity attributes are not attributes of any aggregate class: an RTI refuses a set holding them
// whole (AttributeNotDefined), and a WFD aggregate would then be known only as a NETN_Aggregate.
void HlaFederate::subscribeAggregateClasses()
{
    if (!m_rtiAmbassador)
        return;
    // Deduced as std::initializer_list of AttributeHandle with 17 entries: the fifteen aggregate
    // handles plus UniqueId and Callsign. The same list is used for both WfdAggregateEntity and
    // NETN_Aggregate.
    const auto aggregateAndNetn = {
        m_aggregateEntityEntityIdentifierHandle,     m_aggregateEntityEntityTypeHandle,
        m_aggregateEntitySpatialHandle,              m_aggregateEntityForceIdentifierHandle,
        m_aggregateEntityAggregateMarkingHandle,     m_aggregateEntityAggregateStateHandle,
        m_aggregateEntityFormationHandle,            m_aggregateEntityDimensionsHandle,
        m_aggregateEntityEntityIdentifiersHandle,    m_aggregateEntitySubAggregateIdentifiersHandle,
        m_aggregateEntityNumberOfSilentEntitiesHandle, m_aggregateEntityNumberOfVariableDatumsHandle,
        m_aggregateEntitySilentAggregatesHandle,     m_aggregateEntitySilentEntitiesHandle,
        m_aggregateEntityVariableDatumsHandle,       m_netnAggregateUniqueIdHandle,
        m_netnAggregateCallsignHandle,
    };

    // WfdAggregateEntity is subscribed before NETN_Aggregate, and each call has its own success
    // and failure texts.
    if (m_wfdAggregateEntityClassHandle.isValid())
        declaration::subscribeValid(*this, *m_rtiAmbassador, m_wfdAggregateEntityClassHandle, aggregateAndNetn,
                                    "Successfully subscribed to WfdAggregateEntity with handle count: ",
                                    "Failed to subscribe to WfdAggregateEntity: %1");

    if (m_netnAggregateClassHandle.isValid())
        declaration::subscribeValid(*this, *m_rtiAmbassador, m_netnAggregateClassHandle, aggregateAndNetn,
                                    "Successfully subscribed to NETN_Aggregate with handle count: ",
                                    "Failed to subscribe to NETN_Aggregate: %1");

    if (m_aggregateEntityClassHandle.isValid()) {
        // These messages only report that the handle is valid and goes into the set; they are
        // emitted before the subscription is attempted.
        if (m_aggregateEntitySpatialHandle.isValid())
            emit debugMessage("Added aggregate spatial handle to AggregateEntity subscription");
        if (m_aggregateEntitySubAggregateIdentifiersHandle.isValid())
            emit debugMessage("Added SubAggregateIdentifiers handle to AggregateEntity subscription");
        // The same fifteen aggregate handles in a different order, without the two NETN_Aggregate
        // handles, which are looked up only on that class.
        declaration::subscribeValid(
            *this, *m_rtiAmbassador, m_aggregateEntityClassHandle,
            {m_aggregateEntityEntityIdentifierHandle, m_aggregateEntityEntityTypeHandle,
             m_aggregateEntityAggregateStateHandle, m_aggregateEntityFormationHandle,
             m_aggregateEntityForceIdentifierHandle, m_aggregateEntityAggregateMarkingHandle,
             m_aggregateEntitySpatialHandle, m_aggregateEntityDimensionsHandle,
             m_aggregateEntityEntityIdentifiersHandle,
             m_aggregateEntitySubAggregateIdentifiersHandle, m_aggregateEntityNumberOfSilentEntitiesHandle,
             m_aggregateEntityNumberOfVariableDatumsHandle, m_aggregateEntitySilentAggregatesHandle,
             m_aggregateEntitySilentEntitiesHandle, m_aggregateEntityVariableDatumsHandle},
            "Successfully subscribed to AggregateEntity with handle count: ",
            "Failed to subscribe to AggregateEntity: %1");
    }
}
