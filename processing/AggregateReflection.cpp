/*
 * Turns one reflection of an aggregate entity into decoded fields on its AggregateData and one
 * history entry per reflected attribute. reflectAggregate looks up each reflected handle in a
 * fixed row table. Some rows accept two stored handles, the aggregate handle and the base entity
 * handle of the same name. The matching row decodes the bytes into the shared record and returns
 * the field's text before and after, built by the small capture helpers below. Handles no row
 * knows still get an entry, with a text made from the raw bytes by their size. The call ends by
 * stamping and announcing the record once through reflection::stampAndAnnounce.
 */
#include "federate/HlaFederate.h"

#include "decoding/HlaReaders.h"
#include "federate/FederateText.h"
#include "processing/ReflectionRows.h"
#include "records/AggregateData.h"
#include "records/NameHash.h"

#include <utility>

namespace {

using Value = rti1516e::VariableLengthData;
using Texts = std::pair<std::string, std::string>; // old and new text

// A text field: the decoder writes it (or leaves it on failure); old and new texts are the field itself.
template <typename Decode>
Texts textField(std::string& field, Decode decode)
{
    // The old text is copied before the decoder runs. When the decoder fails and leaves the field,
    // both texts come out equal, so the history shows the same text on both sides.
    Texts texts{field, std::string()};
    decode();
    texts.second = field;
    return texts;
}

// Same capture as textField, but for numeric fields through std::to_string. A damage state going
// from 0 to 3 gives the pair {"0", "3"}. An 8-bit field is promoted to int by std::to_string, so
// it prints as digits rather than as a character.
template <typename Number, typename Decode>
Texts numberField(Number& field, Decode decode)
{
    Texts texts{std::to_string(field), std::string()};
    decode();
    texts.second = std::to_string(field);
    return texts;
}

// Lists are summarised by element count only, as label[count]. A list of 2 entries replaced by one
// of 5 gives {"ArticulatedParams[2]", "ArticulatedParams[5]"}. The after text counts whatever list
// the decoder left, whatever it returned.
Texts listField(std::vector<std::string>& list, const char* label, const Value& value,
                bool (*decode)(const Value&, std::vector<std::string>&))
{
    const std::string prefix(label);
    Texts texts{prefix + "[" + std::to_string(list.size()) + "]", std::string()};
    decode(value, list);
    texts.second = prefix + "[" + std::to_string(list.size()) + "]";
    return texts;
}

// Multi-byte numbers are read least significant byte first.
std::string unknownAggregateValueText(const Value& value)
{
    // Only the size picks the form. More than 8 bytes, or exactly 1, 2 or 4, get their own label.
    // The sizes 0, 3 and 5 to 8 fall through to "Binary[n bytes]".
    const auto bytes = reflection::bytesOf(value);
    if (bytes.size > 8)
        return "LargeBinary[" + std::to_string(bytes.size) + " bytes]";
    if (bytes.size == 1)
        return "UInt8: " + std::to_string(bytes.data[0]);
    if (bytes.size == 2)
        return "UInt16: " + std::to_string(reflection::loadLE16(bytes.data));
    if (bytes.size == 4)
        return "UInt32: " + std::to_string(zexbytes::loadLE32(bytes.data));
    return "Binary[" + std::to_string(bytes.size) + " bytes]";
}

} // namespace

// Each reflected attribute is decoded into the shared record and given its own history entry. The
// announcement happens once, after the whole batch has been applied.
void HlaFederate::reflectAggregate(rti1516e::ObjectInstanceHandle instance, std::shared_ptr<AggregateData> record,
                                   const AttributeValues& values)
{
    using Handle = rti1516e::AttributeHandle HlaFederate::*;
    // One entry per known aggregate attribute. It holds the name used when no configured name
    // exists, up to two member pointers to this federate's handles, and a captureless lambda that
    // decodes into the record and returns the old and new texts.
    struct Row
    {
        const char* fomName;
        Handle handle;
        Handle alternative; // the base-entity handle of the same name, where the row accepts one
        // Only the VariableDatums row reads the enumeration mapping; every other row ignores it.
        Texts (*apply)(AggregateData&, const Value&, const EnumerationMapping&);
    };
    // Tested in this order; the first row whose handle matches decodes the value.
    static const Row rows[] = {
        {"EntityIdentifier", &HlaFederate::m_baseEntityEntityIdentifierHandle,
         &HlaFederate::m_aggregateEntityEntityIdentifierHandle,
         [](AggregateData& r, const Value& v, const EnumerationMapping&) {
             // Either stored handle of a row with an alternative routes the value into the same
             // record field, here aggregateIdentifier.
             return textField(r.aggregateIdentifier, [&] { decodeEntityIdentifierText(v, r.aggregateIdentifier); });
         }},
        {"EntityType", &HlaFederate::m_baseEntityEntityTypeHandle, &HlaFederate::m_aggregateEntityEntityTypeHandle,
         [](AggregateData& r, const Value& v, const EnumerationMapping&) {
             return textField(r.aggregateType, [&] { AggregateDecoder::decodeEntityType(v, r.aggregateType); });
         }},
        {"Spatial", &HlaFederate::m_physicalEntitySpatialHandle, &HlaFederate::m_aggregateEntitySpatialHandle,
         [](AggregateData& r, const Value& v, const EnumerationMapping&) {
             return textField(r.spatial, [&] { AggregateDecoder::decodeSpatial(v, r.spatial, nullptr); });
         }},
        {"ForceIdentifier", &HlaFederate::m_physicalEntityForceIdentifierHandle,
         &HlaFederate::m_aggregateEntityForceIdentifierHandle,
         [](AggregateData& r, const Value& v, const EnumerationMapping&) {
             return textField(r.forceIdentifier, [&] { decodeForceIdentifier(v, r.forceIdentifier); });
         }},
        {"Marking", &HlaFederate::m_physicalEntityMarkingHandle, &HlaFederate::m_aggregateEntityAggregateMarkingHandle,
         [](AggregateData& r, const Value& v, const EnumerationMapping&) {
             return textField(r.marking, [&] { decodeMarking(v, r.marking); });
         }},
        {"DamageState", &HlaFederate::m_physicalEntityDamageStateHandle, nullptr,
         [](AggregateData& r, const Value& v, const EnumerationMapping&) {
             // DamageState, ArticulatedParametersArray and the rows after them have no
             // alternative, so each matches its single stored handle only.
             return numberField(r.damageState, [&] { decodeEnum32LowByte(v, r.damageState); });
         }},
        {"ArticulatedParametersArray", &HlaFederate::m_physicalEntityArticulatedParametersArrayHandle, nullptr,
         [](AggregateData& r, const Value& v, const EnumerationMapping&) {
             return listField(r.articulatedParameters, "ArticulatedParams", v,
                              &AggregateDecoder::decodeArticulatedParameters);
         }},
        {"AggregateState", &HlaFederate::m_aggregateEntityAggregateStateHandle, nullptr,
         [](AggregateData& r, const Value& v, const EnumerationMapping&) {
             return numberField(r.aggregateState, [&] { AggregateDecoder::decodeUInt8(v, r.aggregateState); });
         }},
        {"Formation", &HlaFederate::m_aggregateEntityFormationHandle, nullptr,
         [](AggregateData& r, const Value& v, const EnumerationMapping&) {
             return numberField(r.formation, [&] { AggregateDecoder::decodeUInt32(v, r.formation); });
         }},
        {"Dimensions", &HlaFederate::m_aggregateEntityDimensionsHandle, nullptr,
         [](AggregateData&, const Value&, const EnumerationMapping&) {
             // Dimensions is not decoded. The record is left untouched, and the history gets these
             // two fixed texts on every reflection, whatever the bytes hold.
             return Texts{"Dimensions_Unknown", "Dimensions_Decoded"};
         }},
        {"EntityIdentifiers", &HlaFederate::m_aggregateEntityEntityIdentifiersHandle, nullptr,
         [](AggregateData& r, const Value& v, const EnumerationMapping&) {
             return listField(r.entityIdentifiers, "EntityIdentifiers", v, &AggregateDecoder::decodeStringArray);
         }},
        {"SubAggregateIdentifiers", &HlaFederate::m_aggregateEntitySubAggregateIdentifiersHandle, nullptr,
         [](AggregateData& r, const Value& v, const EnumerationMapping&) {
             return listField(r.subAggregateIdentifiers, "SubAggregateIdentifiers", v,
                              &AggregateDecoder::decodeStringArray);
         }},
        {"NumberOfSilentEntities", &HlaFederate::m_aggregateEntityNumberOfSilentEntitiesHandle, nullptr,
         [](AggregateData& r, const Value& v, const EnumerationMapping&) {
             return numberField(r.numberOfSilentEntities,
                                [&] { AggregateDecoder::decodeUInt16(v, r.numberOfSilentEntities); });
         }},
        {"NumberOfVariableDatums", &HlaFederate::m_aggregateEntityNumberOfVariableDatumsHandle, nullptr,
         [](AggregateData& r, const Value& v, const EnumerationMapping&) {
             return numberField(r.numberOfVariableDatums,
                                [&] { AggregateDecoder::decodeUInt32(v, r.numberOfVariableDatums); });
         }},
        {"SilentAggregates", &HlaFederate::m_aggregateEntitySilentAggregatesHandle, nullptr,
         [](AggregateData& r, const Value& v, const EnumerationMapping&) {
             return textField(r.silentAggregates,
                              [&] { AggregateDecoder::decodeSilentAggregates(v, r.silentAggregates); });
         }},
        {"SilentEntities", &HlaFederate::m_aggregateEntitySilentEntitiesHandle, nullptr,
         [](AggregateData& r, const Value& v, const EnumerationMapping&) {
             return textField(r.silentEntities, [&] { AggregateDecoder::decodeSilentEntities(v, r.silentEntities); });
         }},
        {"VariableDatums", &HlaFederate::m_aggregateEntityVariableDatumsHandle, nullptr,
         [](AggregateData& r, const Value& v, const EnumerationMapping& mapping) {
             // The mapping is passed by address to the datum decoder; this is the only row that
             // forwards it.
             return textField(r.variableDatums,
                              [&] { AggregateDecoder::decodeVariableDatums(v, r.variableDatums, &mapping); });
         }},
        {"UniqueId", &HlaFederate::m_netnAggregateUniqueIdHandle, nullptr,
         [](AggregateData& r, const Value& v, const EnumerationMapping&) {
             return textField(r.uniqueId, [&] { decodeUuid(v, r.uniqueId); });
         }},
        {"Callsign", &HlaFederate::m_netnAggregateCallsignHandle, nullptr,
         [](AggregateData& r, const Value& v, const EnumerationMapping&) {
             return textField(r.callsign, [&] { AggregateDecoder::decodeCallsign(v, r.callsign); });
         }},
    };

    // A stored handle that was never acquired is invalid and matches nothing.
    const auto matches = [this](Handle stored, rti1516e::AttributeHandle reflected) {
        // For rows without an alternative, stored is null. The null test runs first, so
        // this->*stored is never evaluated through a null member pointer.
        return stored && (this->*stored).isValid() && this->*stored == reflected;
    };

    for (const auto& attribute : values) {
        const rti1516e::AttributeHandle handle = attribute.first;
        const Value& value = attribute.second;

        const Row* row = nullptr;
        // The table is scanned in declaration order and the first hit wins. If two rows ever held
        // equal handles, the earlier row decodes the value.
        for (const Row& candidate : rows) {
            if (matches(candidate.handle, handle) || matches(candidate.alternative, handle)) {
                row = &candidate;
                break;
            }
        }
        // The handle text is needed on both paths. It names unknown attributes, and through
        // fnv1a64 it keys the history entry.
        const std::string handleText = toUtf8(handle.toString());
        Texts texts;
        std::string fallbackName;
        if (row) {
            // apply writes the decoded value into the shared record before that attribute's
            // history entry is made.
            texts = row->apply(*record, value, m_enumerationMapping);
            fallbackName = row->fomName;
        } else {
            // Unknown handles are still recorded. The old text is a fixed marker and the new text
            // comes from the bytes: a 4-byte value gives "UInt32: n".
            texts = {"Unknown_Attribute", unknownAggregateValueText(value)};
            // For example, the prefix followed by the handle's own text, so each unknown handle
            // gets its own name.
            fallbackName = "Aggregate_UnknownAttr_" + handleText;
            emit debugMessage(
                QString("Aggregate %1 - Unrecognized attribute handle: %2 (tracked in history)")
                    .arg(QString::fromStdString(record->instanceName), QString::fromStdString(handleText)));
        }
        // Only some aggregate attributes have a registered name; the others are kept in the history all the same,
        // under their FOM name, or a name made from the handle when nothing recognised them.
        std::string name = findAttributeConfig(record->classHandle, handle);
        if (name.empty())
            name = fallbackName;
        // The hash comes from the handle text, not from the chosen name, so a configured name and
        // a fallback name for the same handle get the same key. The value's byte size is recorded
        // with each entry.
        record->recordAttributeChange(name, record->className, texts.first, texts.second, fnv1a64(handleText),
                                      value.size(), false);
    }

    // Runs once after every attribute is applied, so the announcement follows the whole batch. The
    // class-name table and the "AggregateEntity" text are handed over unchanged.
    reflection::stampAndAnnounce(*this, *record, values, &HlaFederate::aggregateUpdated, m_instanceClassNames, instance,
                                 "AggregateEntity");
}
