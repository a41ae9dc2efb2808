/*
 * Fills the attribute handles of the WFD extended-attributes class and the Mimic object class by
 * name, then subscribes each class to them. Each acquire method hands
 * declaration::lookUpAttributes a table whose rows give an attribute name, the member that
 * receives its handle, an OnSuccess choice and, in two rows, a failure text with %1. Each
 * subscribe method hands declaration::subscribeValid the class handle, every one of those members,
 * and its success and failure texts. The subscribe methods read the members the acquire methods
 * fill, so acquire must run first, after the class handles are set. All four methods return at
 * once when there is no RTI ambassador.
 */
#include "federate/HlaFederate.h"

#include "federate/DeclarationSteps.h"

using declaration::AttributeLookup;
using declaration::OnSuccess;

// Both classes are asked for their attributes whatever their class handle holds: a class missing from the FOM
// shows as one refusal per attribute.

void HlaFederate::acquireWfdExtendedAttributeHandles()
{
    // Without an ambassador no handle is looked up, and the members keep whatever they held
    // before.
    if (!m_rtiAmbassador)
        return;
    // SimEngineAddress and Markings came with the 2025 module; older modules lack them.
    const AttributeLookup rows[] = {
        {"AssociatedObjectIdentifier", &m_wfdExtendedAttributesAssociatedObjectIdentifierHandle, OnSuccess::Nothing},
        {"WfdObjectDataVersion", &m_wfdExtendedAttributesWfdObjectDataVersionHandle, OnSuccess::Nothing},
        {"WfdPropertyVersion", &m_wfdExtendedAttributesWfdPropertyVersionHandle, OnSuccess::Nothing},
        {"AssociatedEntityIdentifier", &m_wfdExtendedAttributesAssociatedEntityIdentifierHandle,
         OnSuccess::WithHandle},
        {"ObjectLabel", &m_wfdExtendedAttributesObjectLabelHandle, OnSuccess::WithHandle},
        {"EchelonId", &m_wfdExtendedAttributesEchelonIdHandle, OnSuccess::WithHandle},
        {"OverlayParent", &m_wfdExtendedAttributesOverlayParentHandle, OnSuccess::WithHandle},
        {"WfdFlags", &m_wfdExtendedAttributesWfdFlagsHandle, OnSuccess::Nothing},
        {"WfdSessionId", &m_wfdExtendedAttributesWfdSessionIdHandle, OnSuccess::WithHandle},
        {"WfdMessageVersionSupported", &m_wfdExtendedAttributesWfdMessageVersionSupportedHandle,
         OnSuccess::WithHandle},
        {"RulesOfEngagement", &m_wfdExtendedAttributesRulesOfEngagementHandle, OnSuccess::WithHandle},
        {"BoundingVolume", &m_wfdExtendedAttributesBoundingVolumeHandle, OnSuccess::WithHandle},
        {"BoundingVolumeOffset", &m_wfdExtendedAttributesBoundingVolumeOffsetHandle, OnSuccess::WithHandle},
        {"SimEngineAddress", &m_wfdExtendedAttributesSimEngineAddressHandle, OnSuccess::WithHandle,
         "WFD SimEngineAddress attribute not available (optional 2025 FOM attribute): %1"},
        {"Markings", &m_wfdExtendedAttributesMarkingsHandle, OnSuccess::Nothing,
         "WFD Markings attribute not available (optional 2025 FOM attribute): %1"},
        {"ExtendedData", &m_wfdExtendedAttributesExtendedDataHandle, OnSuccess::WithHandle},
        {"RangeItems", &m_wfdExtendedAttributesRangeItemsHandle, OnSuccess::WithHandle},
        {"ExtendedAttributes", &m_wfdExtendedAttributesExtendedAttributesHandle, OnSuccess::WithHandle},
    };
    // Only the SimEngineAddress and Markings rows carry their own failure text; the other rows
    // give none.
    declaration::lookUpAttributes(*this, *m_rtiAmbassador, m_wfdExtendedAttributesClassHandle, "WFD", rows);
}

void HlaFederate::acquireMimicAttributeHandles()
{
    if (!m_rtiAmbassador)
        return;
    // No row here carries a failure text of its own.
    const AttributeLookup rows[] = {
        {"EntityIdentifier", &m_mimicObjectEntityIdentifierHandle, OnSuccess::WithHandle},
        {"ObjectIdentifier", &m_mimicObjectObjectIdentifierHandle, OnSuccess::WithHandle},
        {"MimicType", &m_mimicObjectMimicTypeHandle, OnSuccess::WithHandle},
        {"MimicAppearance", &m_mimicObjectMimicAppearanceHandle, OnSuccess::WithHandle},
        {"MimicAction", &m_mimicObjectMimicActionHandle, OnSuccess::WithHandle},
        {"MimicVisible", &m_mimicObjectMimicVisibleHandle, OnSuccess::WithHandle},
        {"MimicShapeVariation", &m_mimicObjectMimicShapeVariationHandle, OnSuccess::WithHandle},
        {"MimicCharacterScale", &m_mimicObjectMimicCharacterScaleHandle, OnSuccess::WithHandle},
        {"MimicBodyWeight", &m_mimicObjectMimicBodyWeightHandle, OnSuccess::WithHandle},
        {"MimicCharacterPatches", &m_mimicObjectMimicCharacterPatchesHandle, OnSuccess::WithHandle},
    };
    // Uses the same helper and argument order as the WFD lookup, with the Mimic class handle and
    // table.
    declaration::lookUpAttributes(*this, *m_rtiAmbassador, m_mimicObjectClassHandle, "Mimic", rows);
}

void HlaFederate::subscribeWfdExtendedAttributes()
{
    if (!m_rtiAmbassador)
        return;
    // This list must name the same members as the table in acquireWfdExtendedAttributeHandles: a
    // row added there but not here is looked up yet never subscribed. SimEngineAddress and
    // Markings are passed as well, whether or not their lookup succeeded.
    declaration::subscribeValid(
        *this, *m_rtiAmbassador, m_wfdExtendedAttributesClassHandle,
        {m_wfdExtendedAttributesAssociatedObjectIdentifierHandle, m_wfdExtendedAttributesWfdObjectDataVersionHandle,
         m_wfdExtendedAttributesWfdPropertyVersionHandle, m_wfdExtendedAttributesAssociatedEntityIdentifierHandle,
         m_wfdExtendedAttributesObjectLabelHandle, m_wfdExtendedAttributesEchelonIdHandle,
         m_wfdExtendedAttributesOverlayParentHandle, m_wfdExtendedAttributesWfdFlagsHandle,
         m_wfdExtendedAttributesWfdSessionIdHandle, m_wfdExtendedAttributesWfdMessageVersionSupportedHandle,
         m_wfdExtendedAttributesRulesOfEngagementHandle, m_wfdExtendedAttributesBoundingVolumeHandle,
         m_wfdExtendedAttributesBoundingVolumeOffsetHandle, m_wfdExtendedAttributesSimEngineAddressHandle,
         m_wfdExtendedAttributesMarkingsHandle, m_wfdExtendedAttributesExtendedDataHandle,
         m_wfdExtendedAttributesRangeItemsHandle, m_wfdExtendedAttributesExtendedAttributesHandle},
        "Successfully subscribed to WFD Extended Attributes with handle count: ",
        "Failed to subscribe to WFD Extended Attributes: %1");
}

void HlaFederate::subscribeMimicObjects()
{
    if (!m_rtiAmbassador)
        return;
    // Lists the ten members of the acquireMimicAttributeHandles table; keep the two in step when
    // an attribute is added.
    declaration::subscribeValid(
        *this, *m_rtiAmbassador, m_mimicObjectClassHandle,
        {m_mimicObjectEntityIdentifierHandle, m_mimicObjectObjectIdentifierHandle, m_mimicObjectMimicTypeHandle,
         m_mimicObjectMimicAppearanceHandle, m_mimicObjectMimicActionHandle, m_mimicObjectMimicVisibleHandle,
         m_mimicObjectMimicShapeVariationHandle, m_mimicObjectMimicCharacterScaleHandle,
         m_mimicObjectMimicBodyWeightHandle, m_mimicObjectMimicCharacterPatchesHandle},
        "Successfully subscribed to Mimic Objects with handle count: ", "Failed to subscribe to Mimic Objects: %1");
}
