// The conversion families of the entity attributes: wire value to display text (decoder), display text into
// the EntityData field (setter) and the field back to display text (getter). A setter understands exactly the
// words its decoder writes, so the text is the one carrier between decoding and storage.
#pragma once

#include <cstdint>
#include <string>

#include "registry/AttributeConfig.h"

struct EntityData;

struct AttributeConversions {
    AttributeDecoder decoder;
    AttributeSetter setter;
    AttributeGetter getter;
};

// Flags: one octet on the wire (not 0 means true), shown as the family's two words. A setter stores true only
// for its own true word, compared exactly.
AttributeConversions onOffFlag(bool EntityData::*field);            // "ON" / "OFF"
AttributeConversions upperYesNoFlag(bool EntityData::*field);       // "YES" / "NO"
AttributeConversions mixedYesNoFlag(bool EntityData::*field);       // "Yes" / "No"
AttributeConversions enabledDisabledFlag(bool EntityData::*field);  // true is "DISABLED"

// A 32-bit enumeration shown by its name table; the setter also reads back "Unknown (n)".
AttributeConversions enumerationName(std::uint32_t EntityData::*field, std::string (*name)(std::uint32_t));
// As enumerationName, but only the first two octets carry the code.
AttributeConversions activityName16(std::uint32_t EntityData::*field);
// The low byte of a 32-bit enumeration; the setter knows only the named states and ignores any other text.
AttributeConversions damageStateConversions(std::uint8_t EntityData::*field);

// A signed 16-bit number in decimal.
AttributeConversions signatureIndex(std::int16_t EntityData::*field);
// An unsigned 16-bit count of tenths of a metre per second, shown as "12.3 m/s".
AttributeConversions measuredSpeed(std::uint16_t EntityData::*field);

// Text decoded by one of the record decoders and stored as it is. failureText is the decoder's text when the
// value does not decode; emptyText is the getter's text for an empty field.
using RecordTextDecoder = std::string (*)(const rti1516e::VariableLengthData&);
AttributeConversions recordText(std::string EntityData::*field, RecordTextDecoder decode, std::string emptyText);

// Every octet as two uppercase hex digits; stored as record text, shown as "Empty" when there is none.
AttributeConversions hexDumpText(std::string EntityData::*field);

// The three views of the one Spatial value. Their setters do nothing: the apply step stores all three vectors
// when it decodes Spatial_Position.
AttributeConversions spatialPositionConversions();
AttributeConversions spatialVelocityConversions();
AttributeConversions spatialOrientationConversions();

// Decoder: a one-line summary; getter: one line per entry. The apply step decodes the entries itself.
AttributeConversions articulatedParametersConversions();

// The record decoders of the record-text rows, reduced to text (their failure text included).
std::string entityIdentifierText(const rti1516e::VariableLengthData& value);
std::string entityTypeOnlyText(const rti1516e::VariableLengthData& value);
std::string forceIdentifierText(const rti1516e::VariableLengthData& value);
std::string markingText(const rti1516e::VariableLengthData& value);
std::string uniqueIdText(const rti1516e::VariableLengthData& value);  // "N/A" unless exactly 16 octets
std::string callsignText(const rti1516e::VariableLengthData& value);
std::string hexDump(const rti1516e::VariableLengthData& value);

// "X: 1.50, Y: -2.00, Z: 0.25" of the entity's position; the new text after a spatial apply.
std::string formatSpatialPosition(const EntityData& entity);
// "[5 params] Azimuth:1.00, ..." over the stored entries; the new text after an articulated apply.
std::string formatArticulatedParametersSummary(const EntityData& entity);
