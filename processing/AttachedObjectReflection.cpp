// Reflection blocks of the WFD extended attributes, sensor field of view, search light and laser light kinds:
// one row table per kind, in the order its stored handles are tested.
#include "federate/HlaFederate.h"

#include "processing/ReflectionRows.h"
#include "records/LaserLightData.h"
#include "records/SearchLightData.h"
#include "records/SensorFieldOfViewData.h"
#include "records/WfdExtendedAttributesData.h"

using reflection::numberText;
using reflection::Row;
using reflection::Value;

namespace {

// A single zero byte clears the text; an empty value leaves it.
void decodeClearableText(const Value& value, std::string& text)
{
    // A value of exactly one zero byte clears the text. Every other value, of any size, goes to
    // decodeNulTerminatedString.
    const auto bytes = reflection::bytesOf(value);
    if (bytes.size == 1 && bytes.data[0] == 0)
        text.clear();
    else
        decodeNulTerminatedString(value, text);
}

// An empty value clears the list; a malformed one leaves what its decoder kept.
template <typename List, typename Decoder>
void decodeList(const Value& value, List& list, Decoder decoder)
{
    // The size test comes before the decoder, so a zero-length value always empties the list. For
    // example, a zero-length Markings value drops every stored marking.
    if (value.size() == 0)
        list.clear();
    else
        decoder(value, list);
}

// Twelve bytes are three float32, any other size three float64.
void decodeRelativePosition(const Value& value, double out[3])
{
    // The size picks the width. 12 bytes is 3 × 4, read as float32. Any other size, such as 24 = 3
    // × 8, is handed to decodeWorldLocation.
    if (value.size() != 12) {
        SensorFieldOfViewDecoder::decodeWorldLocation(value, out);
        return;
    }
    // The float32 path decodes into a local array first, so out is written only when the raw
    // decoder succeeds. On failure the previous position stays.
    float position[3];
    if (!SensorFieldOfViewDecoder::decodeVector3Raw32(value, position))
        return;
    // Each component is widened to double, so both paths fill the same double[3].
    for (int i = 0; i < 3; ++i)
        out[i] = static_cast<double>(position[i]);
}

// The rows the search light and the laser light share, from HostObjectIdentifier to EntityIdentifier; the
// handles are the kind's own.
struct BeamHandles
{
    // The rows built from these store member pointers, not handle values. The same struct
    // therefore describes the search light and the laser light, each filled with that kind's own
    // members.
    rti1516e::AttributeHandle HlaFederate::*hostObjectIdentifier;
    rti1516e::AttributeHandle HlaFederate::*id;
    rti1516e::AttributeHandle HlaFederate::*trackingMode;
    rti1516e::AttributeHandle HlaFederate::*relativeOrientation;
    rti1516e::AttributeHandle HlaFederate::*targetedEntity;
    rti1516e::AttributeHandle HlaFederate::*targetedLocation;
    rti1516e::AttributeHandle HlaFederate::*targetRelativePosition;
    rti1516e::AttributeHandle HlaFederate::*powerOn;
    rti1516e::AttributeHandle HlaFederate::*entityIdentifier;
};

// Builds the nine shared rows in BeamHandles order, generic over the light record, so one body
// serves both light kinds. Each Row pairs a handle with a decoder into the record and a text
// function. Only the orientation text is supplied by the caller; the other texts come from fields
// or format members both record types provide. The id row uses SearchLightDecoder::decodeString
// for either kind.
template <typename Light>
std::vector<Row<Light>> beamRows(const BeamHandles& h, std::string (*orientationText)(const Light&))
{
    return {
        {h.hostObjectIdentifier, [](Light& r, const Value& v) { decodeRawString(v, r.hostObjectIdentifier); },
         [](const Light& r) { return r.hostObjectIdentifier; }},
        {h.id, [](Light& r, const Value& v) { SearchLightDecoder::decodeString(v, r.id); },
         [](const Light& r) { return r.id; }},
        {h.trackingMode, [](Light& r, const Value& v) { SensorFieldOfViewDecoder::decodeOctet(v, r.trackingMode); },
         [](const Light& r) { return numberText(r.trackingMode); }},
        {h.relativeOrientation, [](Light& r, const Value& v) { decodeFloat32Vector3(v, r.relativeOrientation); },
         orientationText},
        {h.targetedEntity, [](Light& r, const Value& v) { decodeRawString(v, r.targetedEntity); },
         [](const Light& r) { return r.targetedEntity; }},
        {h.targetedLocation,
         [](Light& r, const Value& v) { SensorFieldOfViewDecoder::decodeWorldLocation(v, r.targetedLocation); },
         [](const Light& r) { return r.formatTargetedLocation(); }},
        {h.targetRelativePosition,
         [](Light& r, const Value& v) {
             // The target position is read only in the raw float32 form, whatever the value's
             // size. This differs from the sensor's relative position, which switches on the size.
             SensorFieldOfViewDecoder::decodeVector3Raw32(v, r.targetRelativePosition);
         },
         [](const Light& r) { return r.formatTargetRelativePosition(); }},
        {h.powerOn, [](Light& r, const Value& v) { SensorFieldOfViewDecoder::decodeBoolean(v, r.powerOn); },
         [](const Light& r) { return r.formatPowerOn(); }},
        {h.entityIdentifier, [](Light& r, const Value& v) { decodeEntityIdentifier(v, r.entityIdentifier); },
         [](const Light& r) { return aimable::entityIdentifierText(r.entityIdentifier); }},
    };
}

// Appends second after first and returns the copy. Rows are tested in sequence, so the first
// vector's rows are tried before the second's.
template <typename Record>
std::vector<Row<Record>> joined(std::vector<Row<Record>> first, const std::vector<Row<Record>>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The end of a sensor or light reflect: eight bytes per reflected attribute, whatever the values hold, and the
// class-name table read with its subscript, so an instance the table does not know gains an empty entry and is
// announced without a class.
template <typename Aimable>
void stampAndAnnounceAimable(HlaFederate& federate, Aimable& record, const rti1516e::AttributeHandleValueMap& values,
                             void (HlaFederate::*kindUpdated)(QString),
                             InstanceClassNames& classNames,
                             rti1516e::ObjectInstanceHandle instance)
{
    // touch runs first, then recordUpdate, then the announcement. For example, three reflected
    // attributes count 24 bytes, even when one of them carries a long string.
    record.touch();
    record.recordUpdate(8 * static_cast<std::uint64_t>(values.size()));
    reflection::announceUpdate(federate, kindUpdated, record.instanceName,
                               QString::fromStdString(classNames[instance]));
}

} // namespace

// Reflects one batch into a WfdExtendedAttributesData. Each handle a row matches is decoded into
// the record and recorded by name, then the record is stamped and announced once.
void HlaFederate::reflectWfdExtendedAttributes(rti1516e::ObjectInstanceHandle instance,
                                               std::shared_ptr<WfdExtendedAttributesData> record,
                                               const AttributeValues& values)
{
    using R = WfdExtendedAttributesData;
    using D = WfdExtendedAttributesDecoder;
    // A function-local static, built on the first call and shared by every later call. The rows
    // hold only member pointers and captureless lambdas, so they carry no per-call state.
    static const std::vector<Row<R>> rows = {
        {&HlaFederate::m_wfdExtendedAttributesAssociatedObjectIdentifierHandle,
         [](R& r, const Value& v) { decodeRawString(v, r.associatedObjectIdentifier); },
         [](const R& r) { return r.associatedObjectIdentifier; }},
        {&HlaFederate::m_wfdExtendedAttributesWfdObjectDataVersionHandle,
         [](R& r, const Value& v) { readFirstOctet(v.data(), v.size(), r.objectDataVersion); },
         [](const R& r) { return numberText(r.objectDataVersion); }},
        {&HlaFederate::m_wfdExtendedAttributesWfdPropertyVersionHandle,
         [](R& r, const Value& v) {
             // bytesOf supplies the pointer and size the reader takes. The value is read
             // big-endian: the bytes 00 00 01 02 give 258.
             auto bytes = reflection::bytesOf(v);
             readUInt32BE(bytes.data, bytes.size, r.propertyVersion);
         },
         [](const R& r) { return numberText(r.propertyVersion); }},
        {&HlaFederate::m_wfdExtendedAttributesAssociatedEntityIdentifierHandle,
         [](R& r, const Value& v) {
             // A value under 6 bytes, say 4, leaves the stored identifier as it was. Only 6 bytes
             // or more reach decodeEntityIdentifier.
             if (v.size() >= 6)
                 decodeEntityIdentifier(v, r.associatedEntityIdentifier);
         },
         [](const R& r) { return formatEntityIdentifier(r.associatedEntityIdentifier); }},
        {&HlaFederate::m_wfdExtendedAttributesObjectLabelHandle,
         [](R& r, const Value& v) { decodeClearableText(v, r.objectLabel); }, [](const R& r) { return r.objectLabel; }},
        {&HlaFederate::m_wfdExtendedAttributesEchelonIdHandle,
         [](R& r, const Value& v) { decodeNulTerminatedString(v, r.echelonId); },
         [](const R& r) { return r.echelonId; }},
        {&HlaFederate::m_wfdExtendedAttributesOverlayParentHandle,
         [](R& r, const Value& v) { decodeClearableText(v, r.overlayParent); },
         [](const R& r) { return r.overlayParent; }},
        {&HlaFederate::m_wfdExtendedAttributesWfdFlagsHandle,
         [](R& r, const Value& v) {
             // Read big-endian like the property version, so the bytes 00 00 00 05 give 5.
             auto bytes = reflection::bytesOf(v);
             readUInt32BE(bytes.data, bytes.size, r.wfdFlags);
         },
         [](const R& r) { return numberText(r.wfdFlags); }},
        {&HlaFederate::m_wfdExtendedAttributesWfdSessionIdHandle,
         [](R& r, const Value& v) { D::decodeExactUInt32(v, r.sessionId); },
         [](const R& r) { return numberText(r.sessionId); }},
        {&HlaFederate::m_wfdExtendedAttributesWfdMessageVersionSupportedHandle,
         [](R& r, const Value& v) { D::decodeExactUInt32(v, r.messageVersionSupported); },
         [](const R& r) { return numberText(r.messageVersionSupported); }},
        {&HlaFederate::m_wfdExtendedAttributesRulesOfEngagementHandle,
         [](R& r, const Value& v) {
             // The length-prefixed form is tried first. Only when it fails is the same value read
             // again as a NUL-terminated string, so a value that fits both forms is read through
             // its prefix.
             if (!decodeLengthPrefixedString(v, r.rulesOfEngagement))
                 decodeNulTerminatedString(v, r.rulesOfEngagement);
         },
         [](const R& r) { return r.rulesOfEngagement; }},
        {&HlaFederate::m_wfdExtendedAttributesBoundingVolumeHandle,
         [](R& r, const Value& v) { D::decodeVector3Text(v, r.boundingVolume); },
         [](const R& r) { return r.boundingVolume; }},
        {&HlaFederate::m_wfdExtendedAttributesBoundingVolumeOffsetHandle,
         [](R& r, const Value& v) { D::decodeVector3Text(v, r.boundingVolumeOffset); },
         [](const R& r) { return r.boundingVolumeOffset; }},
        {&HlaFederate::m_wfdExtendedAttributesSimEngineAddressHandle,
         [](R& r, const Value& v) {
             // The pair of 16-bit numbers is tried first. If that decoder rejects the value, the
             // bytes are taken as a NUL-terminated string instead.
             if (!D::decodeUInt16PairText(v, r.simEngineAddress))
                 decodeNulTerminatedString(v, r.simEngineAddress);
         },
         [](const R& r) { return r.simEngineAddress; }},
        // The lists are stored only: their texts run to many lines.
        {&HlaFederate::m_wfdExtendedAttributesMarkingsHandle,
         [](R& r, const Value& v) { decodeList(v, r.markings, D::decodeMarkings); }},
        {&HlaFederate::m_wfdExtendedAttributesExtendedDataHandle,
         [](R& r, const Value& v) { decodeList(v, r.extendedData, D::decodeKeyValuePairs); }},
        {&HlaFederate::m_wfdExtendedAttributesRangeItemsHandle,
         [](R& r, const Value& v) { decodeList(v, r.rangeItems, D::decodeRangeItems); }},
        {&HlaFederate::m_wfdExtendedAttributesExtendedAttributesHandle,
         [](R& r, const Value& v) { decodeList(v, r.extendedAttributes, D::decodeExtendedAttributes); }},
    };

    // named puts the record and its class handle in front of each row's entry arguments and
    // forwards them to recordAttributeUpdate. It is handed to applyRows as the way a matched entry
    // is recorded.
    const auto named = [&](auto&&... entry) { recordAttributeUpdate(record, record->classHandle, entry...); };
    // reflection::ignoreUnmatched is passed for handles no row matches. reflectAggregate, by
    // contrast, writes its own history entry for such handles.
    reflection::applyRows(*this, rows, *record, values, named, reflection::ignoreUnmatched);

    // This kind is announced with a fixed class text. The sensor and light kinds go through
    // stampAndAnnounceAimable, which looks the class name up in the instance table.
    reflection::stampAndAnnounce(*this, *record, values, &HlaFederate::wfdExtendedAttributesUpdated,
                                 m_instanceClassNames, instance, "HLAobjectRoot.WfdExtendedAttributes");
}

// Same pattern as the WFD reflect, with the sensor's own rows. It ends through
// stampAndAnnounceAimable, which counts eight bytes per attribute and takes the class name from
// m_instanceClassNames.
void HlaFederate::reflectSensorFieldOfView(rti1516e::ObjectInstanceHandle instance,
                                           std::shared_ptr<SensorFieldOfViewData> record,
                                           const AttributeValues& values)
{
    using R = SensorFieldOfViewData;
    using D = SensorFieldOfViewDecoder;
    // Handles are tested in table order. The relative position row goes through
    // decodeRelativePosition, so it accepts both the 12-byte float32 form and other sizes as
    // float64.
    static const std::vector<Row<R>> rows = {
        {&HlaFederate::m_sensorFieldOfViewHostObjectIdentifierHandle,
         [](R& r, const Value& v) { decodeRawString(v, r.hostObjectIdentifier); },
         [](const R& r) { return r.hostObjectIdentifier; }},
        {&HlaFederate::m_sensorFieldOfViewIdHandle, [](R& r, const Value& v) { decodeRawString(v, r.id); },
         [](const R& r) { return r.id; }},
        {&HlaFederate::m_sensorFieldOfViewRelativePositionHandle,
         [](R& r, const Value& v) { decodeRelativePosition(v, r.relativePosition); },
         [](const R& r) { return r.formatRelativeLocation(); }},
        {&HlaFederate::m_sensorFieldOfViewRadiusHandle, [](R& r, const Value& v) { D::decodeFloat64(v, r.radius); },
         [](const R& r) { return numberText(r.radius); }},
        {&HlaFederate::m_sensorFieldOfViewTrackingModeHandle,
         [](R& r, const Value& v) { D::decodeOctet(v, r.trackingMode); },
         [](const R& r) { return numberText(r.trackingMode); }},
        {&HlaFederate::m_sensorFieldOfViewRelativeOrientationHandle,
         [](R& r, const Value& v) { decodeFloat32Vector3(v, r.relativeOrientation); },
         [](const R& r) { return r.formatRelativeOrientation(); }},
        {&HlaFederate::m_sensorFieldOfViewTargetedEntityHandle,
         [](R& r, const Value& v) { decodeRawString(v, r.targetedEntity); },
         [](const R& r) { return r.targetedEntity; }},
        {&HlaFederate::m_sensorFieldOfViewTargetedLocationHandle,
         [](R& r, const Value& v) { SensorFieldOfViewDecoder::decodeWorldLocation(v, r.targetedLocation); },
         [](const R& r) { return r.formatTargetedLocation(); }},
        {&HlaFederate::m_sensorFieldOfViewMinimumAzimuthAngleHandle,
         [](R& r, const Value& v) { D::decodeFloat64(v, r.minimumAzimuthAngle); },
         [](const R& r) { return numberText(r.minimumAzimuthAngle); }},
        {&HlaFederate::m_sensorFieldOfViewMaximumAzimuthAngleHandle,
         [](R& r, const Value& v) { D::decodeFloat64(v, r.maximumAzimuthAngle); },
         [](const R& r) { return numberText(r.maximumAzimuthAngle); }},
        {&HlaFederate::m_sensorFieldOfViewMinimumElevationAngleHandle,
         [](R& r, const Value& v) { D::decodeFloat64(v, r.minimumElevationAngle); },
         [](const R& r) { return numberText(r.minimumElevationAngle); }},
        {&HlaFederate::m_sensorFieldOfViewMaximumElevationAngleHandle,
         [](R& r, const Value& v) { D::decodeFloat64(v, r.maximumElevationAngle); },
         [](const R& r) { return numberText(r.maximumElevationAngle); }},
        {&HlaFederate::m_sensorFieldOfViewMaximumZoomLevelHandle,
         [](R& r, const Value& v) { D::decodeFloat64(v, r.maximumZoomLevel); },
         [](const R& r) { return numberText(r.maximumZoomLevel); }},
        {&HlaFederate::m_sensorFieldOfViewZoomLevelHandle,
         [](R& r, const Value& v) { D::decodeFloat64(v, r.zoomLevel); },
         [](const R& r) { return numberText(r.zoomLevel); }},
        {&HlaFederate::m_sensorFieldOfViewColorHandle, [](R& r, const Value& v) { decodeUInt32(v, r.color); },
         [](const R& r) { return numberText(r.color); }},
        {&HlaFederate::m_sensorFieldOfViewXHalfAngleHandle,
         [](R& r, const Value& v) { D::decodeFloat64(v, r.xHalfAngle); },
         [](const R& r) { return numberText(r.xHalfAngle); }},
        {&HlaFederate::m_sensorFieldOfViewYHalfAngleHandle,
         [](R& r, const Value& v) { D::decodeFloat64(v, r.yHalfAngle); },
         [](const R& r) { return numberText(r.yHalfAngle); }},
        {&HlaFederate::m_sensorFieldOfViewEntityIdentifierHandle,
         [](R& r, const Value& v) { decodeEntityIdentifier(v, r.entityIdentifier); },
         [](const R& r) { return r.formatEntityIdentifier(); }},
        {&HlaFederate::m_sensorFieldOfViewTargetRelativePositionHandle,
         [](R& r, const Value& v) { SensorFieldOfViewDecoder::decodeVector3Raw32(v, r.targetRelativePosition); },
         [](const R& r) { return r.formatTargetRelativePosition(); }},
        {&HlaFederate::m_sensorFieldOfViewPowerOnHandle, [](R& r, const Value& v) { D::decodeBoolean(v, r.powerOn); },
         [](const R& r) { return r.formatPowerOn(); }},
    };

    // Every matched sensor attribute is recorded under the record's class handle through the same
    // forwarding as the WFD reflect.
    const auto named = [&](auto&&... entry) { recordAttributeUpdate(record, record->classHandle, entry...); };
    reflection::applyRows(*this, rows, *record, values, named, reflection::ignoreUnmatched);

    stampAndAnnounceAimable(*this, *record, values, &HlaFederate::sensorFieldOfViewUpdated, m_instanceClassNames,
                            instance);
}

// Reflects a search light with the shared beam rows followed by the rows only this kind has. The
// batch is finished by stampAndAnnounceAimable.
void HlaFederate::reflectSearchLight(rti1516e::ObjectInstanceHandle instance, std::shared_ptr<SearchLightData> record,
                                     const AttributeValues& values)
{
    using R = SearchLightData;
    // The join runs inside the static initialisation, so the combined vector is built once. The
    // beam rows come first and are therefore tested before the search light's own rows.
    static const std::vector<Row<R>> rows = joined(
        beamRows<R>({&HlaFederate::m_searchLightHostObjectIdentifierHandle, &HlaFederate::m_searchLightIdHandle,
                     &HlaFederate::m_searchLightTrackingModeHandle,
                     &HlaFederate::m_searchLightRelativeOrientationHandle,
                     &HlaFederate::m_searchLightTargetedEntityHandle, &HlaFederate::m_searchLightTargetedLocationHandle,
                     &HlaFederate::m_searchLightTargetRelativePositionHandle, &HlaFederate::m_searchLightPowerOnHandle,
                     &HlaFederate::m_searchLightEntityIdentifierHandle},
                    [](const R& r) { return r.formatRelativeOrientation(); }),
        {
            {&HlaFederate::m_searchLightIntensityHandle,
             [](R& r, const Value& v) { SearchLightDecoder::decodeFloat32(v, r.intensity); },
             [](const R& r) { return numberText(r.intensity); }},
            {&HlaFederate::m_searchLightRangeHandle,
             [](R& r, const Value& v) { SearchLightDecoder::decodeFloat32(v, r.range); },
             [](const R& r) { return numberText(r.range); }},
            {&HlaFederate::m_searchLightLightTypeHandle,
             [](R& r, const Value& v) { SearchLightDecoder::decodeUInt32(v, r.lightType); },
             [](const R& r) { return numberText(r.lightType); }},
            {&HlaFederate::m_searchLightColorHandle, [](R& r, const Value& v) { decodeUInt32(v, r.color); },
             [](const R& r) { return r.formatColor(); }},
            {&HlaFederate::m_searchLightConeAngleHandle,
             [](R& r, const Value& v) { SearchLightDecoder::decodeFloat32(v, r.coneAngle); },
             [](const R& r) { return r.formatConeAngle(); }},
        });

    const auto named = [&](auto&&... entry) { recordAttributeUpdate(record, record->classHandle, entry...); };
    reflection::applyRows(*this, rows, *record, values, named, reflection::ignoreUnmatched);

    stampAndAnnounceAimable(*this, *record, values, &HlaFederate::searchLightUpdated, m_instanceClassNames, instance);
}

// Built like the search light: the shared beam rows with the laser's handles, then the laser's own
// rows. All of the laser's own rows decode through SearchLightDecoder.
void HlaFederate::reflectLaserLight(rti1516e::ObjectInstanceHandle instance, std::shared_ptr<LaserLightData> record,
                                    const AttributeValues& values)
{
    using R = LaserLightData;
    // The beam rows come first here too. Their orientation text is the laser record's own
    // formatRelativeOrientation.
    static const std::vector<Row<R>> rows = joined(
        beamRows<R>({&HlaFederate::m_laserLightHostObjectIdentifierHandle, &HlaFederate::m_laserLightIdHandle,
                     &HlaFederate::m_laserLightTrackingModeHandle,
                     &HlaFederate::m_laserLightRelativeOrientationHandle,
                     &HlaFederate::m_laserLightTargetedEntityHandle, &HlaFederate::m_laserLightTargetedLocationHandle,
                     &HlaFederate::m_laserLightTargetRelativePositionHandle, &HlaFederate::m_laserLightPowerOnHandle,
                     &HlaFederate::m_laserLightEntityIdentifierHandle},
                    [](const R& r) { return r.formatRelativeOrientation(); }),
        {
            {&HlaFederate::m_laserLightSpreadHandle,
             [](R& r, const Value& v) { SearchLightDecoder::decodeFloat32(v, r.spread); },
             [](const R& r) { return numberText(r.spread); }},
            {&HlaFederate::m_laserLightSignal_MaybeHandle,
             [](R& r, const Value& v) { SearchLightDecoder::decodeUInt32(v, r.signalMaybe); },
             [](const R& r) { return numberText(r.signalMaybe); }},
            {&HlaFederate::m_laserLightWavelengthHandle,
             [](R& r, const Value& v) { SearchLightDecoder::decodeFloat32(v, r.wavelength); },
             [](const R& r) { return numberText(r.wavelength); }},
        });

    const auto named = [&](auto&&... entry) { recordAttributeUpdate(record, record->classHandle, entry...); };
    reflection::applyRows(*this, rows, *record, values, named, reflection::ignoreUnmatched);

    stampAndAnnounceAimable(*this, *record, values, &HlaFederate::laserLightUpdated, m_instanceClassNames, instance);
}
