// HLA value readers, RPR FOM fixed-record decoders and their display texts.
//
// Wire rules shared by everything here: multi-byte integers are big-endian (readUInt32LE is the one
// exception), float32/float64 fields are the IEEE 754 bit pattern in big-endian order, and bytes after what
// a decoder needs are ignored. Nothing here reads outside the value or cursor it is handed, keeps state,
// throws, or logs through the federate.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "RTI/VariableLengthData.h"

// Wire: three big-endian uint16 (6 bytes).
struct EntityIdentifier {
    uint16_t site = 0;
    uint16_t application = 0;
    uint16_t entity = 0;
};

// Wire: kind, domain, country (big-endian uint16), category, subcategory, specific, extra (8 bytes).
struct EntityType {
    uint8_t kind = 0;
    uint8_t domain = 0;
    uint16_t country = 0;
    uint8_t category = 0;
    uint8_t subcategory = 0;
    uint8_t specific = 0;
    uint8_t extra = 0;
};

// Wire: three big-endian float64 (24 bytes), geocentric metres.
struct WorldLocation {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// One 20-byte articulated parameter record; see decodeArticulatedParameters for the layout.
struct ArticulatedParameter {
    uint8_t parameterType = 0;
    uint8_t change = 0;
    uint16_t attachedTo = 0;
    uint32_t partClass = 0;  // for an attached part (type 1): the station
    uint32_t typeMetric = 0;
    double value = 0.0;
    EntityType storeType;  // attached parts only: the store's entity type in bytes 12..19; zero otherwise
};

bool operator==(const EntityIdentifier& a, const EntityIdentifier& b);
bool operator==(const EntityType& a, const EntityType& b);
bool operator==(const WorldLocation& a, const WorldLocation& b);
bool operator==(const ArticulatedParameter& a, const ArticulatedParameter& b);
inline bool operator!=(const EntityIdentifier& a, const EntityIdentifier& b) { return !(a == b); }
inline bool operator!=(const EntityType& a, const EntityType& b) { return !(a == b); }
inline bool operator!=(const WorldLocation& a, const WorldLocation& b) { return !(a == b); }
inline bool operator!=(const ArticulatedParameter& a, const ArticulatedParameter& b) { return !(a == b); }

// ---- Cursor readers ------------------------------------------------------------------------------------
// The caller owns the cursor (next byte) and `remaining` (bytes left). A reader either consumes exactly its
// field and returns true, or returns false and leaves cursor, remaining and out untouched.

bool readOctet(const uint8_t*& cursor, size_t& remaining, uint8_t& out);
bool readBoolean(const uint8_t*& cursor, size_t& remaining, bool& out);
bool readUInt16BE(const uint8_t*& cursor, size_t& remaining, uint16_t& out);
bool readUInt32BE(const uint8_t*& cursor, size_t& remaining, uint32_t& out);
bool readUInt32LE(const uint8_t*& cursor, size_t& remaining, uint32_t& out);
// Callers holding a float64 reinterpret these bits as a double.
bool readUInt64BE(const uint8_t*& cursor, size_t& remaining, uint64_t& out);
bool readFloat64BE(const uint8_t*& cursor, size_t& remaining, double& out);
// Consumes the text and its NUL; the NUL is not stored. False when no NUL lies within `remaining`.
bool readCString(const uint8_t*& cursor, size_t& remaining, std::string& out);

// Not a cursor reader: copies byte 0 without moving anything; false when size is 0.
bool readFirstOctet(const void* data, size_t size, uint8_t& out);

// ---- Record decoders -----------------------------------------------------------------------------------
// Each tests the size first and leaves `out` unchanged when it returns false.

bool decodeBoolean8(const rti1516e::VariableLengthData& value, bool& out);
// A big-endian 32-bit enumeration of which only the low-order byte (byte 3) is kept.
bool decodeEnum32LowByte(const rti1516e::VariableLengthData& value, uint8_t& out);
bool decodeUInt16(const rti1516e::VariableLengthData& value, uint16_t& out);
bool decodeUInt32(const rti1516e::VariableLengthData& value, uint32_t& out);
bool decodeEntityIdentifier(const rti1516e::VariableLengthData& value, EntityIdentifier& out);
bool decodeEntityType(const rti1516e::VariableLengthData& value, EntityType& out);
// The same decoding as decodeEntityType, walked field by field with the cursor readers.
bool decodeEntityTypeStruct(const rti1516e::VariableLengthData& value, EntityType& out);
bool decodeWorldLocation(const rti1516e::VariableLengthData& value, WorldLocation& out);
// Three big-endian float32, widened.
bool decodeFloat32Vector3(const rti1516e::VariableLengthData& value, double out[3]);
bool decodeUInt32Triple(const rti1516e::VariableLengthData& value, uint32_t out[3]);
// "site.application.entity" in decimal.
bool decodeEntityIdentifierText(const rti1516e::VariableLengthData& value, std::string& out);
// kindCode is the kind octet when it lies in 1..9, else 0; text is entityTypeText of the seven fields.
bool decodeEntityTypeText(const rti1516e::VariableLengthData& value, uint32_t& kindCode, std::string& text);
// "Other", "Friendly", "Opposing", "Neutral", else "Unknown"; false only for an empty value.
bool decodeForceIdentifier(const rti1516e::VariableLengthData& value, std::string& out);
// HLAunicodeString: big-endian uint32 count of UTF-16 units, then the units. Units below 128 are kept,
// every other unit (each half of a surrogate pair too) becomes "?". Prints a "DEBUG: " line to standard
// output when it fails.
bool decodeHlaUnicodeString(const rti1516e::VariableLengthData& value, std::string& out);
bool decodeHlaUnicodeStringAlias(const rti1516e::VariableLengthData& value, std::string& out);
// Octet 0 is the character set (ignored); the text runs from octet 1 to the first NUL or the end. No
// 11-character limit. Always true.
bool decodeMarking(const rti1516e::VariableLengthData& value, std::string& out);
// Exactly 16 octets, as 8-4-4-4-12 lowercase hex.
bool decodeUuid(const rti1516e::VariableLengthData& value, std::string& out);
// Back-to-back 20-byte records, no count prefix. Clears `out` first, also when it then fails (size not a
// whole multiple of 20). Bytes 8..19 hold the parameter-type variant: an articulated part (type 0 and every
// type without a layout of its own) as class, type metric and float32 value; an attached part (type 1) as
// station (enum32) and store type (an 8-byte entity type), kept in partClass and storeType.
bool decodeArticulatedParameters(const rti1516e::VariableLengthData& value, std::vector<ArticulatedParameter>& out);
// The bytes up to the first NUL, or the whole value. Always true; an empty value gives "".
bool decodeRawString(const rti1516e::VariableLengthData& value, std::string& out);
// Big-endian uint32 byte length, then exactly that many bytes (NULs kept).
bool decodeLengthPrefixedString(const rti1516e::VariableLengthData& value, std::string& out);
// As decodeRawString, but an empty value fails.
bool decodeNulTerminatedString(const rti1516e::VariableLengthData& value, std::string& out);

// Text-only decoders: they never fail and fall back to "" (flag hoists) or "-" (the other two).
std::string decodeFlagHoists(const rti1516e::VariableLengthData& value);
std::string decodePropulsionSystems(const rti1516e::VariableLengthData& value);
std::string decodeVectoringNozzleSystems(const rti1516e::VariableLengthData& value);

// ---- Names and formatters ------------------------------------------------------------------------------

// 0 "JackStaff" .. 8 "StbdYard3"; any other code "Halyard<code>".
std::string flagHoistPositionName(uint8_t code);
// 'A'..'Z' as letters, ICS0-9, NATO0-9, the named flags 20..41, "" for 255, else "?<code>".
std::string signalFlagName(uint8_t code);
// "Platform (1,2,225,1,3,4,0)": the kind word, then the seven fields.
std::string entityTypeText(uint8_t kind, uint8_t domain, uint16_t country, uint8_t category, uint8_t subcategory,
                           uint8_t specific, uint8_t extra);

std::string formatEntityIdentifier(const EntityIdentifier& id);
std::string formatEntityType(const EntityType& type);
// "Not Set" when all three components are zero, else "(x, y, z)" with six decimals each.
std::string formatFloatVector3(const float v[3]);
std::string formatDoubleVector3(const double v[3]);
