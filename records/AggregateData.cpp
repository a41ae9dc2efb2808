/*
 * Turns aggregate attribute values into display texts and keeps the aggregate record's naming,
 * update stamping and formatted lists. Most decoders hand off to shared readers. The spatial,
 * string-array and articulated-parameter decoders walk the bytes themselves. The silent and
 * type-list decoders only report how many bytes arrived. The record's format methods map codes
 * through fixed name tables, show "Unknown (n)" for codes past a table's end, and join lists with
 * ", " or show "None".
 */
#include "records/AggregateData.h"

#include "decoding/ByteOrder.h"
#include "decoding/HlaReaders.h"
#include "decoding/NumberText.h"
#include "records/Clock.h"

using zexbytes::bytesOf;

namespace {

// For code 7 this gives "Unknown (7)".
std::string unknownCode(std::uint32_t code)
{
    return "Unknown (" + std::to_string(code) + ")";
}

// {"A", "B", "C"} gives "A, B, C", and an empty list gives "None", so an empty field never shows
// as blank text.
std::string joinedOrNone(const std::vector<std::string>& list)
{
    if (list.empty())
        return "None";
    std::string text = list.front();
    for (std::size_t i = 1; i < list.size(); ++i)
        text += ", " + list[i];
    return text;
}

// The list is cleared first, so an empty value leaves it empty. Otherwise it holds one entry such
// as "Aggregate types data present (12 bytes)"; the bytes themselves are not read.
void sizeNoteList(const rti1516e::VariableLengthData& value, const char* what, std::vector<std::string>& list)
{
    list.clear();
    if (value.size() > 0)
        list.push_back(std::string(what) + " (" + std::to_string(value.size()) + " bytes)");
}

} // namespace

// Codes 0 to 5 index the table directly; code 6 and above fall through to unknownCode, so 6 gives
// "Unknown (6)".
std::string aggregateStateName(std::uint8_t code)
{
    static const char* const names[] = {"Other",          "Aggregated",          "Disaggregated",
                                        "Fully Disaggregated", "Pseudo Disaggregated", "Partially Disaggregated"};
    return code < 6 ? std::string(names[code]) : unknownCode(code);
}

std::string formationName(std::uint32_t code)
{
    // Code 3 gives "Wedge" and code 9 gives "Unknown (9)".
    static const char* const names[] = {"Other", "Assembly", "Vee", "Wedge", "Line", "Column"};
    return code < 6 ? std::string(names[code]) : unknownCode(code);
}

AggregateData::AggregateData()
    : StampedRecordFrame(Clock::nowTicks())
{
}

AggregateData::~AggregateData() = default;

std::string AggregateData::attributeName(std::size_t index) const
{
    // Index 3 gives "AggregateAttribute_3".
    return "AggregateAttribute_" + std::to_string(index);
}

std::string AggregateData::objectTypeName() const
{
    // An empty className falls back to "Aggregate", so the history always has a type name.
    return className.empty() ? std::string("Aggregate") : className;
}

void AggregateData::recordUpdate(std::uint64_t bytes)
{
    // Update counting and byte totals are left to TenSecondWindowRule, working on this record's
    // updateHistory.
    TenSecondWindowRule::recordUpdate(updateHistory, bytes);
}

std::string AggregateData::formatAggregateState() const
{
    return aggregateStateName(aggregateState);
}

std::string AggregateData::formatFormation() const
{
    return formationName(formation);
}

std::string AggregateData::formatAggregateTypes() const
{
    return joinedOrNone(availableAggregateTypes);
}

std::string AggregateData::formatSubordinateAggregates() const
{
    return joinedOrNone(subAggregateIdentifiers);
}

std::string AggregateData::formatSubordinateEntities() const
{
    return joinedOrNone(entityIdentifiers);
}

bool AggregateDecoder::decodeEntityIdentifier(const rti1516e::VariableLengthData& value, std::string& out)
{
    return decodeEntityIdentifierText(value, out);
}

bool AggregateDecoder::decodeEntityType(const rti1516e::VariableLengthData& value, std::string& out)
{
    EntityType type;
    if (!::decodeEntityType(value, type))
        return false;
    out = formatEntityType(type);
    return true;
}

bool AggregateDecoder::decodeSpatial(const rti1516e::VariableLengthData& value, std::string& out, LogCallback log)
{
    // The log callback is optional; every progress line goes through say, which drops the line
    // when no callback is set.
    const auto say = [&log](const std::string& line) {
        if (log)
            log(line);
    };
    const auto bytes = bytesOf(value);
    const std::string size = std::to_string(bytes.size);
    say("AggregateDecoder::decodeSpatial called with data size: " + size);
    // Passing this 16-byte check is not enough to succeed. After the 8 leading octets, 24 more are
    // needed, so values of 16 to 31 bytes end with "Invalid spatial data".
    if (bytes.size < 16) {
        say("Spatial data too small: " + size + " bytes (minimum 16)");
        out = "Data too small";
        return false;
    }
    say("Starting spatial decode with " + size + " bytes");
    // The dead-reckoning algorithm octet and 7 padding octets come before the world location.
    const std::uint8_t* cursor = bytes.data + 8;
    std::size_t remaining = bytes.size - 8;
    say("After skipping 8 bytes, remaining: " + std::to_string(remaining));
    double x = 0.0, y = 0.0, z = 0.0;
    if (remaining >= 24 && readFloat64BE(cursor, remaining, x) && readFloat64BE(cursor, remaining, y) &&
        readFloat64BE(cursor, remaining, z)) {
        say("Successfully read spatial coordinates: x=" + fixedText(x, 6) + ", y=" + fixedText(y, 6) +
            ", z=" + fixedText(z, 6));
        // The display keeps two decimals while the log line keeps six, so x = 1234.5678 shows as
        // "1234.57" in the output.
        out = "(" + fixedText(x, 2) + ", " + fixedText(y, 2) + ", " + fixedText(z, 2) + ")";
        say("Spatial string set to: " + out);
        return true;
    }
    say("Failed to read spatial coordinates, remaining bytes: " + std::to_string(remaining));
    out = "Invalid spatial data";
    return false;
}

bool AggregateDecoder::decodeForceIdentifier(const rti1516e::VariableLengthData& value, std::string& out)
{
    return ::decodeForceIdentifier(value, out);
}

bool AggregateDecoder::decodeMarking(const rti1516e::VariableLengthData& value, std::string& out)
{
    return ::decodeMarking(value, out);
}

bool AggregateDecoder::decodeEnum32LowByte(const rti1516e::VariableLengthData& value, std::uint8_t& out)
{
    return ::decodeEnum32LowByte(value, out);
}

bool AggregateDecoder::decodeUInt8(const rti1516e::VariableLengthData& value, std::uint8_t& out)
{
    return readFirstOctet(value.data(), value.size(), out);
}

bool AggregateDecoder::decodeUInt16(const rti1516e::VariableLengthData& value, std::uint16_t& out)
{
    return ::decodeUInt16(value, out);
}

bool AggregateDecoder::decodeUInt32(const rti1516e::VariableLengthData& value, std::uint32_t& out)
{
    return ::decodeUInt32(value, out);
}

bool AggregateDecoder::decodeString(const rti1516e::VariableLengthData& value, std::string& out)
{
    return decodeRawString(value, out);
}

bool AggregateDecoder::decodeStringAttribute(const rti1516e::VariableLengthData& value, std::string& out)
{
    return decodeString(value, out);
}

bool AggregateDecoder::decodeCallsign(const rti1516e::VariableLengthData& value, std::string& out)
{
    // The published HLAunicodeString is exactly a uint32 count and that many UTF-16 units; anything else is
    // read as the older NUL-terminated bytes.
    const auto bytes = bytesOf(value);
    // A count of 3 matches only a value of exactly 10 bytes. The count is widened to 64 bits so
    // doubling a large count cannot wrap. Any other size is read by decodeString instead.
    if (bytes.size >= 4 && bytes.size == 4 + 2 * std::uint64_t(zexbytes::loadBE32(bytes.data)))
        return decodeHlaUnicodeString(value, out);
    return decodeString(value, out);
}

bool AggregateDecoder::decodeUuid(const rti1516e::VariableLengthData& value, std::string& out)
{
    return ::decodeUuid(value, out);
}

bool AggregateDecoder::decodeStringArray(const rti1516e::VariableLengthData& value, std::vector<std::string>& list)
{
    list.clear();
    const auto bytes = bytesOf(value);
    const std::uint8_t* cursor = bytes.data;
    std::size_t remaining = bytes.size;
    std::uint32_t count = 0;
    // Returns false only when the leading big-endian count cannot be read; after that the function
    // always returns true, even when fewer texts than the count are present.
    if (!readUInt32BE(cursor, remaining, count))
        return false;
    // Every text consumes at least one byte, so a large count ends with the data.
    for (std::uint32_t i = 0; i < count && remaining > 0; ++i) {
        std::string text;
        // When no NUL ends the next text, the whole remainder is taken as one text and the loop
        // stops. Empty texts are dropped, though each still uses up one turn of the count.
        if (!readCString(cursor, remaining, text)) {
            text.assign(reinterpret_cast<const char*>(cursor), remaining);
            cursor += remaining;
            remaining = 0;
        }
        if (!text.empty())
            list.push_back(std::move(text));
    }
    return true;
}

bool AggregateDecoder::decodeArticulatedParameters(const rti1516e::VariableLengthData& value,
                                                   std::vector<std::string>& list)
{
    // Each byte becomes two lowercase hex digits, with single spaces between bytes; 0x0A 0xFF
    // gives "0a ff". Three characters per byte are reserved for this.
    static const char digits[] = "0123456789abcdef";
    list.clear();
    const auto bytes = bytesOf(value);
    // An empty value succeeds with an empty list, not a list holding an empty dump.
    if (bytes.size == 0)
        return true;
    std::string dump;
    dump.reserve(bytes.size * 3);
    for (std::size_t i = 0; i < bytes.size; ++i) {
        if (i > 0)
            dump += ' ';
        dump += digits[bytes.data[i] >> 4];
        dump += digits[bytes.data[i] & 0x0f];
    }
    list.push_back(std::move(dump));
    return true;
}

bool AggregateDecoder::decodeSilentAggregates(const rti1516e::VariableLengthData& value, std::string& out)
{
    // This always succeeds and reports only the size, such as "Silent aggregates data (24 bytes)";
    // the contents are not decoded.
    out = "Silent aggregates data (" + std::to_string(value.size()) + " bytes)";
    return true;
}

bool AggregateDecoder::decodeSilentEntities(const rti1516e::VariableLengthData& value, std::string& out)
{
    // As with silent aggregates, only the byte count is shown and the result is always true.
    out = "Silent entities data (" + std::to_string(value.size()) + " bytes)";
    return true;
}

bool AggregateDecoder::decodeAvailableTypes(const rti1516e::VariableLengthData& value,
                                            std::vector<std::string>& list)
{
    // Available types are noted by size only; see sizeNoteList.
    sizeNoteList(value, "Available types data present", list);
    return true;
}

bool AggregateDecoder::decodeAggregateTypes(const rti1516e::VariableLengthData& value,
                                            std::vector<std::string>& list)
{
    sizeNoteList(value, "Aggregate types data present", list);
    return true;
}
