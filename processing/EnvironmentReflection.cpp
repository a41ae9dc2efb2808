// Reflection blocks of the environment process, troposphere layer and subsurface layer kinds (the two
// surfaces are in SurfaceReflection.cpp).
#include "federate/HlaFederate.h"

#include "processing/LayerReflectionRows.h"
#include "records/EnvironmentProcessData.h"
#include "records/RadioTransmitterData.h"
#include "records/SubsurfaceLayerData.h"
#include "records/TroposphereLayerData.h"

#include <cstdio>

using reflection::numberText;
using reflection::Row;
using reflection::streamText;
using reflection::Value;

namespace {

// "Hex: " and the first 16 bytes as blank-separated lower-case pairs, "..." after them when there are more.
std::string hexSummary(const Value& value)
{
    // For example, 20 bytes starting 0a 1b give "Hex: 0a 1b …" with 16 pairs, then "...". An empty
    // value gives binaryDataText(0) instead.
    const auto bytes = reflection::bytesOf(value);
    if (bytes.size == 0)
        return reflection::binaryDataText(0);
    std::string text = "Hex: ";
    const std::size_t shown = bytes.size < 16 ? bytes.size : 16;
    for (std::size_t i = 0; i < shown; ++i) {
        // Four chars fit a leading blank, two hex digits and the terminating NUL. The first pair
        // has no blank, so bytes ab and 01 give "Hex: ab 01".
        char pair[4];
        std::snprintf(pair, sizeof pair, i == 0 ? "%02x" : " %02x", bytes.data[i]);
        text += pair;
    }
    if (bytes.size > 16)
        text += "...";
    return text;
}

// An empty record buffer gives the placeholder. Otherwise the text is the size text, followed by
// the label when a summary was kept.
std::string recordsText(const EnvironmentProcessData& record)
{
    if (record.environmentRecords.size() == 0)
        return "[No environment data]";
    std::string text = reflection::binaryDataText(record.environmentRecords.size());
    if (!record.recordsSummary.empty())
        text += " Label: " + record.recordsSummary;
    return text;
}

// Raw and decoded forms of Type change together: a value that holds no whole entity type changes neither.
void decodeEntityTypeAttribute(EnvironmentTypeValue& typeField, const Value& value)
{
    // The decode goes into a local first, so a failed decode leaves both the raw bytes and the
    // decoded type as they were.
    EntityType decoded;
    if (!decodeEntityTypeStruct(value, decoded))
        return;
    typeField.type = decoded;
    typeField.raw = value;
}

// Size 2 a little-endian uint16, size 4 a little-endian uint32, size 1 a flag; the size otherwise.
std::string environmentUnknownSummary(const Value& value)
{
    // This is the fallback text for an unrecognised handle. For example, two bytes 34 12 read
    // least significant byte first give "UInt16: 4660". Any nonzero single byte gives true.
    const auto bytes = reflection::bytesOf(value);
    if (bytes.size == 2)
        return "UInt16: " + std::to_string(reflection::loadLE16(bytes.data));
    if (bytes.size == 4)
        return "UInt32: " + std::to_string(zexbytes::loadLE32(bytes.data));
    if (bytes.size == 1)
        return std::string("Bool: ") + reflection::boolText(bytes.data[0] != 0);
    return reflection::binaryDataText(bytes.size);
}

// "base: <float>, thickness: <float>", or the failure text.
template <typename Layer>
void decodeLayerText(Layer& record, const Value& value)
{
    if (EnvironmentLayerDecoder::decodeLayerStruct(value, record.layer))
        record.layerText =
            "base: " + streamText(record.layer.base) + ", thickness: " + streamText(record.layer.thickness);
    else
        record.layerText = "[Invalid LayerStruct data]";
}

} // namespace

// The row table is static and is shared by every call and every federate. For that reason it holds
// pointers to handle members rather than handle values, and each pointer is resolved against this
// federate when the rows are applied. Each row pairs a decoder with the text used before and after
// the change.
void HlaFederate::reflectEnvironmentProcess(rti1516e::ObjectInstanceHandle instance,
                                            std::shared_ptr<EnvironmentProcessData> record,
                                            const AttributeValues& values)
{
    using R = EnvironmentProcessData;
    // Every text is taken from the record, before and after: a value that changes nothing records nothing.
    static const std::vector<Row<R>> rows = {
        {&HlaFederate::m_environmentProcessProcessIdentifierHandle,
         [](R& r, const Value& v) {
             // An empty value leaves the previous identifier and its hex text in place.
             if (v.size() > 0)
                 r.processIdentifier = v;
         },
         [](const R& r) { return hexSummary(r.processIdentifier); }, "ProcessIdentifier"},
        {&HlaFederate::m_environmentProcessTypeHandle,
         [](R& r, const Value& v) { decodeEntityTypeAttribute(r.environmentType, v); },
         [](const R& r) { return formatEnvironmentTypeOrUnknown(r.environmentType); }, "Type"},
        {&HlaFederate::m_environmentProcessModelTypeHandle,
         [](R& r, const Value& v) {
             // As with ProcessIdentifier, an empty value keeps the last model type.
             if (v.size() > 0)
                 r.modelType = v;
         },
         [](const R& r) { return hexSummary(r.modelType); }, "ModelType"},
        {&HlaFederate::m_environmentProcessEnvironmentProcessActiveHandle,
         [](R& r, const Value& v) {
             // active changes only when a first octet can be read, and any nonzero octet means
             // true.
             std::uint8_t first = 0;
             if (readFirstOctet(v.data(), v.size(), first))
                 r.active = first != 0;
         },
         [](const R& r) { return std::string(reflection::boolText(r.active)); }, "EnvironmentProcessActive"},
        {&HlaFederate::m_environmentProcessSequenceNumberHandle,
         [](R& r, const Value& v) {
             // The result of the read is ignored, so a value too short for the read gets no
             // separate report.
             auto bytes = reflection::bytesOf(v);
             readUInt16BE(bytes.data, bytes.size, r.sequenceNumber);
         },
         [](const R& r) { return numberText(r.sequenceNumber); }, "SequenceNumber"},
        {&HlaFederate::m_environmentProcessEnvironmentRecDataHandle,
         [](R& r, const Value& v) {
             // An empty value keeps both the records and their summary, so the two stay in step.
             if (v.size() == 0)
                 return;
             r.environmentRecords = v;
             r.recordsSummary = R::summarizeEnvironmentRecords(v);
         },
         recordsText, "RecData"},
    };

    // The environment process has no named rows. Handles that no row matches are tracked under the
    // "EnvProcess" label with the fallback summary.
    reflection::applyRows(*this, rows, *record, values, reflection::noNamedRows,
                          [&](rti1516e::AttributeHandle handle, const Value& value) {
                              reflection::trackUnrecognised(*this, *record, handle, value, "EnvProcess",
                                                            "EnvironmentProcess", record->objectTypeName(),
                                                            environmentUnknownSummary(value));
                          });

    // The record keeps the samples of the last 10 s, so a long exercise does not grow its history.
    record->recordUpdate(reflection::totalBytes(values));
    // The time is stamped only after every row has been applied and the update has been recorded.
    record->lastUpdateTime = Clock::nowTicks();
    // The class name comes from m_instanceClassNames for this instance, and is
    // "EnvironmentProcess" when the instance has none there.
    reflection::announceUpdate(*this, &HlaFederate::entityUpdated, record->instanceName,
                               reflection::classNameOr(m_instanceClassNames, instance, "EnvironmentProcess"));
}

// withSharedLayerRows builds the rows for the four handles that every layer kind has (unique id,
// name, service id, georeference) and adds this kind's own rows to them. Like the table above, the
// table is built once.
void HlaFederate::reflectTroposphereLayer(rti1516e::ObjectInstanceHandle instance,
                                          std::shared_ptr<TroposphereLayerData> record, const AttributeValues& values)
{
    using R = TroposphereLayerData;
    using reflection::floatRow;
    static const std::vector<Row<R>> rows = reflection::withSharedLayerRows<R>(
        {&HlaFederate::m_troposphereLayerUniqueIdHandle, &HlaFederate::m_troposphereLayerNameHandle,
         &HlaFederate::m_troposphereLayerServiceIdHandle, &HlaFederate::m_troposphereLayerGeoReferenceHandle},
        {
            {&HlaFederate::m_troposphereLayerLayerHandle, decodeLayerText<R>, [](const R& r) { return r.layerText; }},
            {&HlaFederate::m_troposphereLayerCloudHandle,
             [](R& r, const Value& v) {
                 // On failure only the text changes to the invalid marker, and the cloud struct is
                 // left to whatever the decoder did.
                 if (EnvironmentLayerDecoder::decodeCloudStruct(v, r.cloud))
                     r.cloudText = "type: " + std::to_string(r.cloud.type) + ", coverage: " +
                                   streamText(r.cloud.coverage) + ", density: " + streamText(r.cloud.density);
                 else
                     r.cloudText = "[Invalid CloudStruct data]";
             },
             [](const R& r) { return r.cloudText; }},
            floatRow<R, &R::temperature>(&HlaFederate::m_troposphereLayerTemperatureHandle),
            {&HlaFederate::m_troposphereLayerWindHandle,
             [](R& r, const Value& v) {
                 // Wind reuses the three-float decoder of the radio transmitter's relative
                 // position. Only the first two floats appear in the text, as direction and speed.
                 // The third is stored but not shown.
                 float wind[3];
                 // r.wind is assigned only on success, so a bad value keeps the previous wind
                 // while the text switches to the invalid marker.
                 if (RadioTransmitterData::decodeRelativePosition(v, wind)) {
                     r.wind = {wind[0], wind[1], wind[2]};
                     r.windText = "direction: " + streamText(wind[0]) + ", speed: " + streamText(wind[1]);
                 } else {
                     r.windText = "[Invalid WindStruct data]";
                 }
             },
             [](const R& r) { return r.windText; }},
            {&HlaFederate::m_troposphereLayerPrecipitationHandle,
             [](R& r, const Value& v) {
                 if (EnvironmentLayerDecoder::decodePrecipitationStruct(v, r.precipitation))
                     r.precipitationText = "type: " + std::to_string(r.precipitation.type) +
                                           ", intensity: " + streamText(r.precipitation.intensity);
                 else
                     r.precipitationText = "[Invalid PrecipitationStruct data]";
             },
             [](const R& r) { return r.precipitationText; }},
            {&HlaFederate::m_troposphereLayerHazeHandle,
             [](R& r, const Value& v) {
                 // Haze is decoded with the precipitation decoder into r.haze. Its type and
                 // density are shown, and on failure only the text changes.
                 if (EnvironmentLayerDecoder::decodePrecipitationStruct(v, r.haze))
                     r.hazeText =
                         "type: " + std::to_string(r.haze.type) + ", density: " + streamText(r.haze.density);
                 else
                     r.hazeText = "[Invalid HazeStruct data]";
             },
             [](const R& r) { return r.hazeText; }},
            floatRow<R, &R::humidity>(&HlaFederate::m_troposphereLayerHumidityHandle),
            floatRow<R, &R::barometricPressure>(&HlaFederate::m_troposphereLayerBarometricPressureHandle),
            floatRow<R, &R::visibilityRange>(&HlaFederate::m_troposphereLayerVisibilityRangeHandle),
            reflection::priorityRow<R>(&HlaFederate::m_zexTroposphereLayerPriorityHandle),
            reflection::weatherAreaRow<R>(&HlaFederate::m_zexTroposphereLayerWfdWeatherAreaIdentifierHandle),
        });

    // named forwards whatever entries reflectLayer passes, with the record and its class handle
    // put in front, to recordAttributeUpdate.
    const auto named = [&](auto&&... entry) { recordAttributeUpdate(record, record->classHandle, entry...); };
    // reflectLayer is given the kind label, the named-change sink, and the class-name map and
    // instance, which it uses to name the class it announces.
    reflection::reflectLayer(*this, rows, *record, values, "TroposphereLayer", named, m_instanceClassNames, instance);
}

// This follows the same pattern as the troposphere layer, with its own shared handles and a table
// of subsurface rows.
void HlaFederate::reflectSubsurfaceLayer(rti1516e::ObjectInstanceHandle instance,
                                         std::shared_ptr<SubsurfaceLayerData> record, const AttributeValues& values)
{
    using R = SubsurfaceLayerData;
    static const std::vector<Row<R>> rows = reflection::withSharedLayerRows<R>(
        {&HlaFederate::m_subsurfaceLayerUniqueIdHandle, &HlaFederate::m_subsurfaceLayerNameHandle,
         &HlaFederate::m_subsurfaceLayerServiceIdHandle, &HlaFederate::m_subsurfaceLayerGeoReferenceHandle},
        {
            {&HlaFederate::m_subsurfaceLayerLayerHandle, decodeLayerText<R>, [](const R& r) { return r.layerText; }},
            {&HlaFederate::m_subsurfaceLayerCurrentHandle,
             [](R& r, const Value& v) {
                 // The failure text reports the received size against the 8 bytes expected, so a
                 // wrongly sized current can be seen in the history.
                 if (EnvironmentLayerDecoder::decodeCurrentStruct(v, r.current))
                     r.currentText = "direction: " + streamText(r.current.direction) + "°, speed: " +
                                     streamText(r.current.speed) + " m/s";
                 else
                     r.currentText = "[Invalid CurrentStruct data - size: " + std::to_string(v.size()) +
                                     " bytes, expected: 8 bytes]";
             },
             [](const R& r) { return r.currentText; }},
            {&HlaFederate::m_subsurfaceLayerTemperatureHandle,
             [](R& r, const Value& v) { reflection::readFloat32Bits(v, r.temperature); },
             [](const R& r) { return numberText(r.temperature) + "°C"; }},
            {&HlaFederate::m_subsurfaceLayerSalinityHandle,
             [](R& r, const Value& v) { reflection::readFloat32Bits(v, r.salinity); },
             [](const R& r) { return numberText(r.salinity) + " PSU"; }},
            {&HlaFederate::m_subsurfaceLayerBottomTypeHandle,
             [](R& r, const Value& v) {
                 // The bottom type is stored as a number and turned into text only by
                 // formatBottomType when the row's text is taken.
                 auto bytes = reflection::bytesOf(v);
                 readUInt32BE(bytes.data, bytes.size, r.bottomType);
             },
             [](const R& r) { return R::formatBottomType(r.bottomType); }},
            reflection::metresRow<R, &R::visibilityRange>(&HlaFederate::m_zexSubsurfaceLayerVisibilityRangeHandle),
            reflection::floatRow<R, &R::permeability>(&HlaFederate::m_zexSubsurfaceLayerPermeabilityHandle),
            reflection::priorityRow<R>(&HlaFederate::m_zexSubsurfaceLayerPriorityHandle),
            reflection::weatherAreaRow<R>(&HlaFederate::m_zexSubsurfaceLayerWfdWeatherAreaIdentifierHandle),
        });

    // named is built exactly as for the troposphere layer, so both layer kinds record named
    // changes the same way.
    const auto named = [&](auto&&... entry) { recordAttributeUpdate(record, record->classHandle, entry...); };
    reflection::reflectLayer(*this, rows, *record, values, "SubsurfaceLayer", named, m_instanceClassNames, instance);
}
