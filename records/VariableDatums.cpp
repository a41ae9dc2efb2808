/*
 * Turns a variable datums attribute into a multi-line text report. decodeVariableDatums first
 * checks whether the whole buffer walks in the published layout. It then steps through the datums,
 * reading each header in the layout it chose. It names each ID through the mapping when one is
 * given. For known IDs it hands the payload to a per-ID decoder that renders indented lines. Each
 * decoder catches std::exception and reports the failure as text instead of throwing. The walk
 * stops at a truncated datum, and leftover bytes are counted at the end.
 */
#include "records/VariableDatums.h"

#include <cstdio>
#include <exception>

#include "decoding/ByteOrder.h"
#include "decoding/EnumerationTexts.h"
#include "decoding/HlaReaders.h"
#include "records/AggregateData.h"

namespace {

// Each line that a sub-decoder produces starts with this, so it appears on its own line, indented
// under its datum entry.
const char* const kIndent = "\n        ";

// 16 bytes hold up to 8 hex digits plus the terminating NUL, which covers any 32-bit value in
// either format used here.
std::string hexText(std::uint32_t value, const char* format)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, format, static_cast<unsigned>(value));
    return buffer;
}

// The 6-byte check comes first, so the three reads that follow cannot run short. For example, 00
// 01 00 02 00 03 gives "1.2.3".
bool readEntityIdentifierText(const std::uint8_t*& cursor, std::size_t& remaining, std::string& out)
{
    if (remaining < 6)
        return false;
    std::uint16_t site = 0, application = 0, entity = 0;
    readUInt16BE(cursor, remaining, site);
    readUInt16BE(cursor, remaining, application);
    readUInt16BE(cursor, remaining, entity);
    out = std::to_string(site) + "." + std::to_string(application) + "." + std::to_string(entity);
    return true;
}

// The published VariableDatumStruct: ID, bit length, the value's length in 64-bit words (at least the bit
// length rounded up; a datum of 0 bits still carries one word), 4 zero padding octets, then the words. The
// whole array must walk that way, datum after datum, to its last byte; an older value whose payload happens to
// look like one such header fails further on.
bool isPublishedDatumArray(const std::uint8_t* data, std::size_t size)
{
    // For example, a datum of 100 bits needs (100 + 63) / 64 = 2 words. With 2 words and zero
    // padding it takes 16 + 16 = 32 bytes, and the next header starts there.
    std::size_t offset = 0;
    while (offset < size) {
        const std::size_t left = size - offset;
        if (left < 16)
            return false;
        const std::uint8_t* datum = data + offset;
        const std::uint64_t needed = (std::uint64_t(zexbytes::loadBE32(datum + 4)) + 63) / 64;
        const std::uint64_t words = zexbytes::loadBE32(datum + 8);
        // left is at least 16 here, so left - 16 cannot wrap. A 32-bit word count times 8 fits in
        // 64 bits.
        if (words < needed || zexbytes::loadBE32(datum + 12) != 0 || words * 8 > left - 16)
            return false;
        offset += 16 + static_cast<std::size_t>(words * 8);
    }
    // An empty buffer never counts as published.
    return size > 0;
}

// The bytes are copied as they are, including any NUL inside the count.
std::string quoted(const std::uint8_t* bytes, std::size_t count)
{
    return "\"" + std::string(reinterpret_cast<const char*>(bytes), count) + "\"";
}

} // namespace

// After the entity, flags and then session ID are each printed only if 4 more bytes remain. A
// 10-byte payload shows the entity and flags; a 14-byte payload shows all three.
bool decodeWfdObjectData(const std::uint8_t* payload, std::size_t length, std::string& out)
{
    try {
        if (length < 6) {
            out = "WFD Object Data too short";
            return false;
        }
        const std::uint8_t* cursor = payload;
        std::size_t remaining = length;
        std::string entity;
        if (!readEntityIdentifierText(cursor, remaining, entity)) {
            out = "Failed to read entity identifier";
            return false;
        }
        std::string text = kIndent + std::string("Entity: ") + entity;
        std::uint32_t flags = 0;
        if (readUInt32BE(cursor, remaining, flags)) {
            text += kIndent + std::string("WFD Flags: 0x") + hexText(flags, "%x");
            std::uint32_t session = 0;
            if (readUInt32BE(cursor, remaining, session))
                text += kIndent + std::string("Session ID: ") + std::to_string(session);
        }
        if (remaining > 0)
            text += kIndent + std::string("Additional data: ") + std::to_string(remaining) + " bytes";
        out = text;
        return true;
    } catch (const std::exception& e) {
        out = std::string("Error decoding WFD Object Data: ") + e.what();
        return false;
    }
}

bool decodeWfdSubordinateOrder(const std::uint8_t* payload, std::size_t length, std::string& out)
{
    try {
        if (length < 4) {
            out = "WFD Subordinate Order too short";
            return false;
        }
        const std::uint8_t* cursor = payload;
        std::size_t remaining = length;
        std::uint32_t count = 0;
        if (!readUInt32BE(cursor, remaining, count)) {
            out = "Failed to read number of subordinate entities";
            return false;
        }
        std::string text = kIndent + std::string("Number of subordinate entities: ") + std::to_string(count);
        // The count comes from the wire: the walk ends with the payload whatever it announces.
        for (std::uint32_t k = 0; k < count && remaining >= 6; ++k) {
            std::string entity;
            // The loop condition already guarantees 6 bytes, so the return value can be ignored.
            readEntityIdentifierText(cursor, remaining, entity);
            text += kIndent + std::string("[") + std::to_string(k) + "] " + entity;
        }
        if (remaining > 0)
            text += kIndent + std::string("Remaining data: ") + std::to_string(remaining) + " bytes";
        out = text;
        return true;
    } catch (const std::exception& e) {
        out = std::string("Error decoding WFD Subordinate Order: ") + e.what();
        return false;
    }
}

// The name ends at the first NUL or at the end of the payload, so no terminator is required. For
// example, "Alpha" followed by NULs prints as "Alpha" in quotes.
bool decodeFormationNameRecord(const std::uint8_t* payload, std::size_t length, std::string& out)
{
    try {
        if (length == 0) {
            out = "Formation Name record is empty";
            return false;
        }
        std::size_t nameLength = 0;
        while (nameLength < length && payload[nameLength] != 0)
            ++nameLength;
        out = kIndent + std::string("Formation Name: ") + quoted(payload, nameLength);
        return true;
    } catch (const std::exception& e) {
        out = std::string("Error decoding WFD Formation Name: ") + e.what();
        return false;
    }
}

bool decodeWfdExtendedDataRecord(const std::uint8_t* payload, std::size_t length, std::string& out)
{
    try {
        if (length < 8) {
            out = "WFD Extended Data Record too short";
            return false;
        }
        const std::uint8_t* cursor = payload;
        std::size_t remaining = length;
        std::uint32_t first = 0, second = 0;
        if (!readUInt32BE(cursor, remaining, first)) {
            out = "Failed to read first string length";
            return false;
        }
        if (!readUInt32BE(cursor, remaining, second)) {
            out = "Failed to read second string length";
            return false;
        }
        // The sum is taken in 64 bits so two lengths near 2^32 cannot wrap to a small total. For
        // example, lengths 3 and 2 in a 13-byte payload use 8 + 5 bytes and leave none.
        const std::uint64_t need = std::uint64_t(first) + second;
        if (remaining < need) {
            // On a shortfall the two lengths are still reported along with the error, and false is
            // returned.
            out = kIndent + std::string("First string length: ") + std::to_string(first) + kIndent +
                  "Second string length: " + std::to_string(second) + kIndent +
                  "Error: Not enough data for strings (have " + std::to_string(remaining) + " bytes, need " +
                  std::to_string(need) + ")";
            return false;
        }
        std::string text = kIndent + std::string("First string (") + std::to_string(first) +
                           " bytes): " + quoted(cursor, first);
        cursor += first;
        text += kIndent + std::string("Second string (") + std::to_string(second) + " bytes): " +
                quoted(cursor, second);
        remaining -= static_cast<std::size_t>(need);
        if (remaining > 0)
            text += kIndent + std::string("Remaining data: ") + std::to_string(remaining) + " bytes";
        out = text;
        return true;
    } catch (const std::exception& e) {
        out = std::string("Error decoding WFD Extended Data Record: ") + e.what();
        return false;
    }
}

bool decodeAppearanceRecord(const std::uint8_t* payload, std::size_t length, std::string& out)
{
    try {
        if (length < 4) {
            out = "Appearance Record too short";
            return false;
        }
        const std::uint8_t* cursor = payload;
        std::size_t remaining = length;
        std::uint32_t appearance = 0;
        if (!readUInt32BE(cursor, remaining, appearance)) {
            out = "Failed to read appearance value";
            return false;
        }
        // Only the first 4 bytes are read; %08X gives 8 uppercase digits, so 42 prints as
        // 0000002A.
        out = kIndent + std::string("Appearance: 0x") + hexText(appearance, "%08X");
        return true;
    } catch (const std::exception& e) {
        out = std::string("Error decoding Appearance Record: ") + e.what();
        return false;
    }
}

bool AggregateDecoder::decodeVariableDatums(const rti1516e::VariableLengthData& value, std::string& out,
                                            const EnumerationMapping* mapping)
{
    try {
        const auto bytes = zexbytes::bytesOf(value);
        // An empty value is not an error; it returns true with a message.
        if (bytes.size == 0) {
            out = "No variable datums data";
            return true;
        }
        std::string report = "Variable datums data (" + std::to_string(bytes.size) + " bytes):";
        const std::uint8_t* cursor = bytes.data;
        std::size_t remaining = bytes.size;
        // Published datums carry the word count and padding between the bit length and the value; older peers
        // start the value right after the bit length.
        const bool published = isPublishedDatumArray(bytes.data, bytes.size);
        // A header needs at least 8 bytes for the ID and bit length. In the published layout the
        // walk already guaranteed 16 bytes per header, so the two extra words are there too.
        for (std::size_t i = 0; remaining >= 8; ++i) {
            std::uint32_t id = 0, lengthBits = 0, words = 0;
            readUInt32BE(cursor, remaining, id);
            readUInt32BE(cursor, remaining, lengthBits);
            if (published) {
                readUInt32BE(cursor, remaining, words);
                // Skips the 4 padding octets that follow the word count.
                cursor += 4;
                remaining -= 4;
            }
            report += "\n  [" + std::to_string(i) + "] ";
            if (mapping)
                report += datumIdName(id, mapping) + " (" + std::to_string(id) + ")";
            else
                report += "DatumID: " + std::to_string(id);
            report += ", Length: " + std::to_string(lengthBits) + " bits";
            // In 64 bits: a length near 2^32 bits must not wrap to a small payload.
            const std::uint64_t payload = (std::uint64_t(lengthBits) + 7) / 8;
            // A published value spans its own words (the walk above checked they hold the bit length).
            const std::uint64_t padded = published ? std::uint64_t(words) * 8 : (payload + 7) / 8 * 8;
            // A short datum ends the report here; its bytes are counted in the trailing remainder
            // line.
            if (remaining < padded) {
                report += " (data truncated, expected " + std::to_string(padded) + " bytes, have " +
                          std::to_string(remaining) + ")";
                break;
            }
            // The decoder receives the bit length rounded up to bytes, not the padded size, so
            // padding is not reported as extra data. For example, 40 bits gives 5 bytes.
            bool (*decodeRecord)(const std::uint8_t*, std::size_t, std::string&) = nullptr;
            // Only these IDs are decoded further. ID 0 gets a label and nothing more, and any
            // other ID shows only its header.
            switch (id) {
            case 513: decodeRecord = decodeWfdSubordinateOrder; break;
            case 514: decodeRecord = decodeWfdObjectData; break;
            case 515: decodeRecord = decodeFormationNameRecord; break;
            case 516: decodeRecord = decodeWfdExtendedDataRecord; break;
            case 33000: decodeRecord = decodeAppearanceRecord; break;
            case 0: report += " (Padding)"; break;
            default: break;
            }
            if (decodeRecord) {
                std::string text;
                // A successful text already starts with kIndent; a failure message gets one added
                // before it.
                if (decodeRecord(cursor, static_cast<std::size_t>(payload), text))
                    report += text;
                else
                    report += kIndent + text;
            }
            // Advancing by the padded size puts the cursor on the next datum's header.
            cursor += padded;
            remaining -= static_cast<std::size_t>(padded);
        }
        if (remaining > 0)
            report += "\n  Remaining " + std::to_string(remaining) + " bytes (incomplete datum or padding)";
        out = report;
        // Returns true even when a datum was truncated or a record failed to decode. False comes
        // only from a caught exception.
        return true;
    } catch (const std::exception& e) {
        out = std::string("Error decoding VariableDatums: ") + e.what();
        return false;
    }
}
