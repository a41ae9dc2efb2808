// Reflection blocks of the Mimic object, radio transmitter and radio receiver kinds. These kinds keep an
// attribute they do not know in their history under a generated name.
#include "federate/HlaFederate.h"

#include "processing/ReflectionRows.h"
#include "records/MimicObjectData.h"
#include "records/RadioReceiverData.h"
#include "records/RadioTransmitterData.h"

#include <algorithm>

using reflection::numberText;
using reflection::Row;
using reflection::Value;

namespace {

// Readers of the radio rows: below its minimum size a value leaves the field alone.
bool readUInt16(const Value& value, std::uint16_t& out)
{
    // bytesOf gives a pointer and size view of the value. The big-endian reader's success flag is
    // returned for callers such as the TimeHopInUse row, while most rows ignore it.
    auto bytes = reflection::bytesOf(value);
    return readUInt16BE(bytes.data, bytes.size, out);
}

// Same as readUInt16 for a big-endian 32-bit value; CryptographicMode is read through it.
bool readUInt32(const Value& value, std::uint32_t& out)
{
    auto bytes = reflection::bytesOf(value);
    return readUInt32BE(bytes.data, bytes.size, out);
}

// The 64-bit big-endian reader, used by Frequency and StreamTag.
bool readUInt64(const Value& value, std::uint64_t& out)
{
    auto bytes = reflection::bytesOf(value);
    return readUInt64BE(bytes.data, bytes.size, out);
}

// Reads one octet; RadioInputSource, TransmitterOperationalStatus and TimeHopInUse go through it.
bool readByte(const Value& value, std::uint8_t& out)
{
    auto bytes = reflection::bytesOf(value);
    return readOctet(bytes.data, bytes.size, out);
}

// Size 4 a little-endian float32, size 1 a flag, other sizes up to 255 printable text; the size otherwise.
std::string mimicUnknownSummary(const Value& value)
{
    // Tried in order: 4 bytes as a float, 1 byte as a flag, then 2 to 255 bytes as printable text.
    // A 0-byte or 300-byte value goes straight to binaryDataText.
    const auto bytes = reflection::bytesOf(value);
    if (bytes.size == 4)
        return "Float: " + numberText(zexbytes::bitsToFloat(zexbytes::loadLE32(bytes.data)));
    // Any nonzero octet counts as true, so 0x01 and 0xFF both summarise as true.
    if (bytes.size == 1)
        return std::string("Bool: ") + reflection::boolText(bytes.data[0] != 0);
    // A 4-byte value never reaches this test, so four printable characters are summarised as a
    // float, not as text.
    if (bytes.size >= 2 && bytes.size <= 255) {
        const std::string text = reflection::printableTextSummary(bytes);
        // An empty summary falls through to the size summary below.
        if (!text.empty())
            return text;
    }
    // Also reached by sizes 0 and above 255, for which only the byte count is shown.
    return reflection::binaryDataText(bytes.size);
}

} // namespace

// Applies the static row table to the record, sends each attribute without a row to
// trackUnrecognised, then stamps the record and announces it through mimicObjectUpdated. The table
// holds pointers to handle members rather than handle values. That lets it be built once, on the
// first call, and still use the handles of the federate it is applied to.
void HlaFederate::reflectMimicObject(rti1516e::ObjectInstanceHandle instance, std::shared_ptr<MimicObjectData> record,
                                     const AttributeValues& values)
{
    using R = MimicObjectData;
    // The packed attributes keep their raw bytes, which are also their history texts.
    static const std::vector<Row<R>> rows = {
        {&HlaFederate::m_mimicObjectEntityIdentifierHandle,
         [](R& r, const Value& v) {
             // Decoded into a local first, so a failed decode leaves the previous text. This is
             // the only row in the Mimic table that carries a fourth, name element.
             EntityIdentifier id;
             if (decodeEntityIdentifier(v, id))
                 r.entityIdentifier = formatEntityIdentifier(id);
         },
         [](const R& r) { return r.entityIdentifier; }, "EntityIdentifier"},
        {&HlaFederate::m_mimicObjectObjectIdentifierHandle,
         [](R& r, const Value& v) { decodeNulTerminatedString(v, r.objectIdentifier); },
         [](const R& r) { return r.objectIdentifier; }},
        {&HlaFederate::m_mimicObjectMimicTypeHandle,
         [](R& r, const Value& v) {
             // An empty value leaves the previous character type.
             if (v.size() > 0)
                 decodeLengthPrefixedString(v, r.characterType);
         },
         [](const R& r) { return r.characterType; }},
        {&HlaFederate::m_mimicObjectMimicAppearanceHandle,
         [](R& r, const Value& v) {
             // An empty value leaves both the stored bytes and the decoded appearance as they
             // were.
             if (v.size() == 0)
                 return;
             // The raw bytes are stored before decoding, so the history text changes even when
             // decodeAppearance fails.
             r.appearanceData = reflection::rawBytes(v);
             // Decoded into a temporary and moved in only on success, so a failed decode keeps the
             // last good appearance. The other packed rows decode straight into the record.
             MimicAppearance decoded;
             if (R::decodeAppearance(v, decoded))
                 r.appearance = std::move(decoded);
         },
         [](const R& r) { return r.appearanceData; }},
        {&HlaFederate::m_mimicObjectMimicActionHandle,
         [](R& r, const Value& v) {
             if (v.size() == 0)
                 return;
             r.actionData = reflection::rawBytes(v);
             // Decoded in place, with its result not checked.
             R::decodeAction(v, r.action);
         },
         [](const R& r) { return r.actionData; }},
        {&HlaFederate::m_mimicObjectMimicVisibleHandle,
         [](R& r, const Value& v) {
             // Only the first octet counts: 0x00 gives false and any other value true. When
             // readFirstOctet reports no byte, visible is left unchanged.
             std::uint8_t first = 0;
             if (readFirstOctet(v.data(), v.size(), first))
                 r.visible = first != 0;
         },
         [](const R& r) { return std::string(reflection::boolText(r.visible)); }},
        {&HlaFederate::m_mimicObjectMimicShapeVariationHandle,
         [](R& r, const Value& v) {
             if (v.size() == 0)
                 return;
             // Bytes are stored first, so the history text follows the new value whatever
             // decodeShapeVariations does.
             r.shapeVariationData = reflection::rawBytes(v);
             R::decodeShapeVariations(v, r.shapeVariations);
         },
         [](const R& r) { return r.shapeVariationData; }},
        {&HlaFederate::m_mimicObjectMimicCharacterScaleHandle,
         [](R& r, const Value& v) {
             if (v.size() == 0)
                 return;
             r.characterScaleData = reflection::rawBytes(v);
             // As with the action and shape rows, the decode result is not checked.
             R::decodeCharacterScale(v, r.characterScale);
         },
         [](const R& r) { return r.characterScaleData; }},
        {&HlaFederate::m_mimicObjectMimicBodyWeightHandle,
         [](R& r, const Value& v) { reflection::readFloat32Bits(v, r.bodyWeight); },
         [](const R& r) { return numberText(r.bodyWeight); }},
        {&HlaFederate::m_mimicObjectMimicCharacterPatchesHandle,
         [](R& r, const Value& v) {
             if (v.size() == 0)
                 return;
             r.characterPatchesData = reflection::rawBytes(v);
             // Same as the rows above: raw bytes for history, then an in-place decode whose result
             // is ignored.
             R::decodeCharacterPatches(v, r.characterPatches);
         },
         [](const R& r) { return r.characterPatchesData; }},
    };

    // Forwards whatever applyRows passes for a named row to recordAttributeUpdate, prefixed by the
    // record and its class handle. The radio kinds pass noNamedRows instead.
    const auto named = [&](auto&&... entry) { recordAttributeUpdate(record, record->classHandle, entry...); };
    // Attributes with no row in the table reach the second callback.
    reflection::applyRows(*this, rows, *record, values, named,
                          [&](rti1516e::AttributeHandle handle, const Value& value) {
                              // The kind label Mimic fills two name arguments and the record's own
                              // object type name a third. The summary is chosen by the value's
                              // size, as in mimicUnknownSummary.
                              reflection::trackUnrecognised(*this, *record, handle, value, "Mimic", "Mimic",
                                                            record->objectTypeName(), mimicUnknownSummary(value));
                          });

    // The signal is mimicObjectUpdated, and the dotted class name goes in along with
    // m_instanceClassNames and the instance.
    reflection::stampAndAnnounce(*this, *record, values, &HlaFederate::mimicObjectUpdated, m_instanceClassNames,
                                 instance, "HLAobjectRoot.MimicObject");
}

namespace {

// The EmbeddedSystem rows the transmitter and the receiver share, recorded under their FOM names.
template <typename Radio>
Row<Radio> entityIdentifierRow(rti1516e::AttributeHandle HlaFederate::*handle)
{
    // The decode result is ignored here, unlike the Mimic row, which decodes into a local first.
    return {handle,
            [](Radio& r, const Value& v) { decodeEntityIdentifier(v, r.entityIdentifier); },
            [](const Radio& r) { return formatEntityIdentifier(r.entityIdentifier); }, "EntityIdentifier"};
}

template <typename Radio>
Row<Radio> hostObjectIdentifierRow(rti1516e::AttributeHandle HlaFederate::*handle)
{
    // An empty value leaves the previous host identifier.
    return {handle,
            [](Radio& r, const Value& v) {
                if (v.size() >= 1)
                    decodeRawString(v, r.hostObjectIdentifier);
            },
            [](const Radio& r) { return r.hostObjectIdentifier; }, "HostObjectIdentifier"};
}

template <typename Radio>
Row<Radio> relativePositionRow(rti1516e::AttributeHandle HlaFederate::*handle)
{
    // Both radio kinds decode through RadioTransmitterData's function, so the receiver's
    // relativePosition must be of a type that function accepts.
    return {handle,
            [](Radio& r, const Value& v) { RadioTransmitterData::decodeRelativePosition(v, r.relativePosition); },
            [](const Radio& r) { return formatFloatVector3(r.relativePosition); }, "RelativePosition"};
}

template <typename Radio>
Row<Radio> radioIndexRow(rti1516e::AttributeHandle HlaFederate::*handle)
{
    // Shown in decimal via numberText, for both the transmitter and the receiver.
    return {handle, [](Radio& r, const Value& v) { readUInt16(v, r.radioIndex); },
            [](const Radio& r) { return numberText(r.radioIndex); }, "RadioIndex"};
}

// A radio keeps an attribute it does not know with its size only, under the kind's name.
template <typename Radio>
void trackUnknownRadioAttribute(HlaFederate& federate, Radio& record, const char* kind,
                                rti1516e::AttributeHandle handle, const Value& value)
{
    // Unlike Mimic, no attempt is made to read the value, so even a 4-byte float is summarised
    // only by its size.
    reflection::trackUnrecognised(federate, record, handle, value, kind, kind, record.objectTypeName(),
                                  reflection::binaryDataText(value.size()));
}

} // namespace

// Applies the transmitter rows, each of which carries its FOM name, then stamps the record and
// announces it through radioTransmitterUpdated with the dotted transmitter class name. Attributes
// without a row are kept by size only.
void HlaFederate::reflectRadioTransmitter(rti1516e::ObjectInstanceHandle instance,
                                          std::shared_ptr<RadioTransmitterData> record,
                                          const AttributeValues& values)
{
    using R = RadioTransmitterData;
    // TransmitterOperationalStatus comes before the two modulation rows, as the stored handles are tested.
    static const std::vector<Row<R>> rows = {
        entityIdentifierRow<R>(&HlaFederate::m_radioTransmitterEntityIdentifierHandle),
        hostObjectIdentifierRow<R>(&HlaFederate::m_radioTransmitterHostObjectIdentifierHandle),
        relativePositionRow<R>(&HlaFederate::m_radioTransmitterRelativePositionHandle),
        {&HlaFederate::m_radioTransmitterAntennaPatternDataHandle,
         [](R& r, const Value& v) { R::decodeAntennaPatterns(v, r.antennaPatterns); },
         [](const R& r) { return "[Binary: " + std::to_string(r.antennaPatterns.size()) + " bytes]"; },
         "AntennaPatternData"},
        {&HlaFederate::m_radioTransmitterCryptographicModeHandle,
         [](R& r, const Value& v) { readUInt32(v, r.cryptographicMode); },
         [](const R& r) { return cryptoModeName(r.cryptographicMode); }, "CryptographicMode"},
        {&HlaFederate::m_radioTransmitterCryptoSystemHandle,
         [](R& r, const Value& v) { readUInt16(v, r.cryptoSystem); },
         [](const R& r) { return cryptoSystemName(r.cryptoSystem); }, "CryptoSystem"},
        {&HlaFederate::m_radioTransmitterEncryptionKeyIdentifierHandle,
         [](R& r, const Value& v) { readUInt16(v, r.encryptionKeyIdentifier); },
         [](const R& r) { return numberText(r.encryptionKeyIdentifier); }, "EncryptionKeyIdentifier"},
        {&HlaFederate::m_radioTransmitterFrequencyHandle, [](R& r, const Value& v) { readUInt64(v, r.frequency); },
         [](const R& r) { return numberText(r.frequency); }, "Frequency"},
        {&HlaFederate::m_radioTransmitterFrequencyBandwidthHandle,
         [](R& r, const Value& v) { reflection::readFloat32Bits(v, r.frequencyBandwidth); },
         [](const R& r) { return numberText(r.frequencyBandwidth); }, "FrequencyBandwidth"},
        radioIndexRow<R>(&HlaFederate::m_radioTransmitterRadioIndexHandle),
        {&HlaFederate::m_radioTransmitterRadioInputSourceHandle,
         [](R& r, const Value& v) { readByte(v, r.radioInputSource); },
         [](const R& r) { return radioInputSourceName(r.radioInputSource); }, "RadioInputSource"},
        {&HlaFederate::m_radioTransmitterRadioSystemTypeHandle,
         [](R& r, const Value& v) { R::decodeRadioType(v, r.radioSystemType); },
         [](const R& r) { return r.formatRadioSystemType(); }, "RadioSystemType"},
        {&HlaFederate::m_radioTransmitterTransmitterOperationalStatusHandle,
         [](R& r, const Value& v) { readByte(v, r.transmitterOperationalStatus); },
         [](const R& r) { return transmitterOperationalStatusName(r.transmitterOperationalStatus); },
         "TransmitterOperationalStatus"},
        {&HlaFederate::m_radioTransmitterRFModulationSystemTypeHandle,
         [](R& r, const Value& v) { readUInt16(v, r.modulationSystemType); },
         [](const R& r) { return r.formatModulationSystemType(); }, "RFModulationSystemType"},
        {&HlaFederate::m_radioTransmitterRFModulationTypeHandle,
         [](R& r, const Value& v) { R::decodeModulationType(v, r.modulationType); },
         [](const R& r) { return r.formatModulationType(); }, "RFModulationType"},
        {&HlaFederate::m_radioTransmitterSpreadSpectrumHandle,
         [](R& r, const Value& v) { R::decodeSpreadSpectrum(v, r.spreadSpectrum); },
         [](const R& r) { return r.formatSpreadSpectrum(); }, "SpreadSpectrum"},
        {&HlaFederate::m_radioTransmitterStreamTagHandle, [](R& r, const Value& v) { readUInt64(v, r.streamTag); },
         [](const R& r) { return r.formatStreamTag(); }, "StreamTag"},
        {&HlaFederate::m_radioTransmitterTimeHopInUseHandle,
         [](R& r, const Value& v) {
             // Set only when a byte was read, so an empty value keeps the previous flag; any
             // nonzero byte is true.
             std::uint8_t flag = 0;
             if (readByte(v, flag))
                 r.timeHopInUse = flag != 0;
         },
         [](const R& r) { return r.formatTimeHopInUse(); }, "TimeHopInUse"},
        {&HlaFederate::m_radioTransmitterTransmittedPowerHandle,
         [](R& r, const Value& v) { reflection::readFloat32Bits(v, r.transmittedPower); },
         [](const R& r) { return r.formatTransmittedPower(); }, "TransmittedPower"},
        {&HlaFederate::m_radioTransmitterWorldLocationHandle,
         [](R& r, const Value& v) { decodeWorldLocation(v, r.worldLocation); },
         [](const R& r) { return r.formatWorldLocation(); }, "WorldLocation"},
    };

    // noNamedRows takes the place of the Mimic kind's recordAttributeUpdate forwarder.
    reflection::applyRows(*this, rows, *record, values, reflection::noNamedRows,
                          [&](rti1516e::AttributeHandle handle, const Value& value) {
                              // The kind name RadioTransmitter labels attributes this table has no
                              // row for.
                              trackUnknownRadioAttribute(*this, *record, "RadioTransmitter", handle, value);
                          });

    // The transmitter's own signal and dotted class name; the rest matches the Mimic call.
    reflection::stampAndAnnounce(*this, *record, values, &HlaFederate::radioTransmitterUpdated, m_instanceClassNames,
                                 instance, "HLAobjectRoot.EmbeddedSystem.RadioTransmitter");
}

// Same flow as the transmitter, with seven rows: the four shared ones, then ReceivedPower,
// ReceivedTransmitterIdentifier and ReceiverOperationalStatus.
void HlaFederate::reflectRadioReceiver(rti1516e::ObjectInstanceHandle instance,
                                       std::shared_ptr<RadioReceiverData> record, const AttributeValues& values)
{
    using R = RadioReceiverData;
    // Built once on the first call, like the other tables. Unlike the transmitter's one-octet
    // operational status, the receiver's is read as a two-byte big-endian value.
    static const std::vector<Row<R>> rows = {
        entityIdentifierRow<R>(&HlaFederate::m_radioReceiverEntityIdentifierHandle),
        hostObjectIdentifierRow<R>(&HlaFederate::m_radioReceiverHostObjectIdentifierHandle),
        relativePositionRow<R>(&HlaFederate::m_radioReceiverRelativePositionHandle),
        radioIndexRow<R>(&HlaFederate::m_radioReceiverRadioIndexHandle),
        {&HlaFederate::m_radioReceiverReceivedPowerHandle,
         [](R& r, const Value& v) { reflection::readFloat32Bits(v, r.receivedPower); },
         [](const R& r) { return numberText(r.receivedPower); }, "ReceivedPower"},
        {&HlaFederate::m_radioReceiverReceivedTransmitterIdentifierHandle,
         [](R& r, const Value& v) {
             // Empty values are skipped, as in the HostObjectIdentifier row.
             if (v.size() >= 1)
                 decodeRawString(v, r.receivedTransmitterIdentifier);
         },
         [](const R& r) { return r.receivedTransmitterIdentifier; }, "ReceivedTransmitterIdentifier"},
        {&HlaFederate::m_radioReceiverReceiverOperationalStatusHandle,
         [](R& r, const Value& v) { readUInt16(v, r.receiverOperationalStatus); },
         [](const R& r) { return receiverOperationalStatusName(r.receiverOperationalStatus); },
         "ReceiverOperationalStatus"},
    };

    // As for the transmitter, no named-row callback is passed.
    reflection::applyRows(*this, rows, *record, values, reflection::noNamedRows,
                          [&](rti1516e::AttributeHandle handle, const Value& value) {
                              // Unrecognised receiver attributes go under the kind name
                              // RadioReceiver.
                              trackUnknownRadioAttribute(*this, *record, "RadioReceiver", handle, value);
                          });

    // Announced through radioReceiverUpdated with the receiver's dotted class name.
    reflection::stampAndAnnounce(*this, *record, values, &HlaFederate::radioReceiverUpdated, m_instanceClassNames,
                                 instance, "HLAobjectRoot.EmbeddedSystem.RadioReceiver");
}
