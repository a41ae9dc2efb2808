// Rows and the update frame that the four METOC layer kinds (land surface, water surface, troposphere layer,
// subsurface layer) share. Internal to processing/.
#pragma once

#include "processing/ReflectionRows.h"
#include "records/Clock.h"
#include "records/EnvironmentLayerTypes.h"

namespace reflection {

// The handles of the four attributes every layer class starts with.
struct SharedLayerHandles
{
    rti1516e::AttributeHandle HlaFederate::*uniqueId;
    rti1516e::AttributeHandle HlaFederate::*name;
    rti1516e::AttributeHandle HlaFederate::*serviceId;
    rti1516e::AttributeHandle HlaFederate::*geoReference;
};

template <typename Layer>
void decodeGeoReferenceText(Layer& record, const Value& value)
{
    if (value.size() == 0) {
        record.geoReference = "[Empty data]";
        return;
    }
    GeoReferenceVariant variant;
    if (EnvironmentLayerDecoder::decodeGeoReference(value, variant)) {
        record.geoReference = formatGeoReferenceVariant(variant);
        return;
    }
    std::string text;
    record.geoReference =
        EnvironmentLayerDecoder::decodeText(value, text) ? text : "[Both variant and string decode failed]";
}

// UniqueId, Name, ServiceId and GeoReference, followed by the kind's own rows.
template <typename Layer>
std::vector<Row<Layer>> withSharedLayerRows(const SharedLayerHandles& h, const std::vector<Row<Layer>>& own)
{
    std::vector<Row<Layer>> rows = {
        {h.uniqueId, [](Layer& r, const Value& v) { EnvironmentLayerDecoder::decodeUniqueId(v, r.uniqueId); },
         [](const Layer& r) { return formatUniqueId(r.uniqueId); }},
        {h.name, [](Layer& r, const Value& v) { EnvironmentLayerDecoder::decodeText(v, r.name); },
         [](const Layer& r) { return r.name; }},
        {h.serviceId,
         [](Layer& r, const Value& v) {
             if (EnvironmentLayerDecoder::decodeUniqueId(v, r.serviceId))
                 r.serviceIdText = formatUniqueId(r.serviceId);
         },
         [](const Layer& r) { return r.serviceIdText; }},
        {h.geoReference, decodeGeoReferenceText<Layer>, [](const Layer& r) { return r.geoReference; }},
    };
    rows.insert(rows.end(), own.begin(), own.end());
    return rows;
}

// A float row whose text is std::to_string's, with a unit where the layer shows one.
template <typename Layer, float Layer::*Field>
Row<Layer> floatRow(rti1516e::AttributeHandle HlaFederate::*handle)
{
    return {handle, [](Layer& r, const Value& v) { readFloat32Bits(v, r.*Field); },
            [](const Layer& r) { return numberText(r.*Field); }};
}

template <typename Layer, float Layer::*Field>
Row<Layer> metresRow(rti1516e::AttributeHandle HlaFederate::*handle)
{
    return {handle, [](Layer& r, const Value& v) { readFloat32Bits(v, r.*Field); },
            [](const Layer& r) { return numberText(r.*Field) + " m"; }};
}

template <typename Layer>
Row<Layer> priorityRow(rti1516e::AttributeHandle HlaFederate::*handle)
{
    return {handle,
            [](Layer& r, const Value& v) {
                auto bytes = bytesOf(v);
                readUInt16BE(bytes.data, bytes.size, r.priority);
            },
            [](const Layer& r) { return numberText(r.priority); }};
}

template <typename Layer>
Row<Layer> weatherAreaRow(rti1516e::AttributeHandle HlaFederate::*handle)
{
    return {handle,
            [](Layer& r, const Value& v) { EnvironmentLayerDecoder::decodeUniqueId(v, r.weatherAreaIdentifier); },
            [](const Layer& r) { return formatUniqueId(r.weatherAreaIdentifier); }};
}

// Size 4 a little-endian float32, size 2 a little-endian uint16; the size otherwise.
inline std::string layerUnknownSummary(const Value& value)
{
    const auto bytes = bytesOf(value);
    if (bytes.size == 4)
        return "Float: " + numberText(zexbytes::bitsToFloat(zexbytes::loadLE32(bytes.data)));
    if (bytes.size == 2)
        return "UInt16: " + std::to_string(loadLE16(bytes.data));
    return binaryDataText(bytes.size);
}

// A whole layer reflect: the walk, the stamps and the signals. Attributes without a row are kept under
// "<layerName>_UnknownAttr_<handle>" with the layer name as object type, and logged; the layer name is also the
// class announced when discovery left none.
template <typename Layer, typename RecordNamed>
void reflectLayer(HlaFederate& federate, const std::vector<Row<Layer>>& rows, Layer& record,
                  const rti1516e::AttributeHandleValueMap& values, const char* layerName, RecordNamed recordNamed,
                  const InstanceClassNames& classNames,
                  rti1516e::ObjectInstanceHandle instance)
{
    applyRows(federate, rows, record, values, recordNamed, [&](rti1516e::AttributeHandle handle, const Value& value) {
        trackUnrecognised(federate, record, handle, value, layerName, layerName, layerName, layerUnknownSummary(value));
    });
    record.lastUpdateTime = Clock::nowTicks();
    record.recordUpdate(totalBytes(values));
    announceUpdate(federate, &HlaFederate::entityUpdated, record.instanceName,
                   classNameOr(classNames, instance, layerName));
}

} // namespace reflection
