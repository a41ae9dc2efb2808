// The Environment Records array as text: the details pane's report and the label summary.
//
// Wire layout (big-endian): uint32 record count, 4 bytes of padding, then per record uint32 index, 4 bytes of
// padding, uint32 record type, uint32 data size and that many bytes of record data. Every read below is
// checked against the bytes left in the value, and the reads inside one record against that record's own
// data size, so a size or count from the wire cannot move a read outside either.
#include "records/EnvironmentProcessData.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>

#include "decoding/ByteOrder.h"
#include "decoding/EnumerationTexts.h"
#include "decoding/NumberText.h"

using zexbytes::bitsToFloat;
using zexbytes::bytesOf;
using zexbytes::loadBE16;
using zexbytes::loadBE32;
using zexbytes::loadFloat64BE;

namespace {

// Object state records (types 4 to 9): the fixed part is 172 bytes, followed by 2 bytes of padding and the
// variable part. Types 4 to 9 announce a minimum of 148 bytes, so a record of 148 to 171 bytes has a type
// but no readable fixed part.
constexpr std::size_t kObjectStateMinimum = 148;
// Attach mode, the last fixed field, ends at 168 + 4 = 172. appendObjectState prints nothing for a
// record shorter than this.
constexpr std::size_t kObjectStateFixedPart = 172;
// At 174, past the 2 padding bytes, the subordinate identifiers begin.
constexpr std::size_t kObjectStateVariableStart = kObjectStateFixedPart + 2;

// A bounded run of bytes; `take` hands out the next n bytes or fails without moving.
struct Bytes {
    const std::uint8_t* data;
    std::size_t size;

    // The count is checked against the remaining size before anything moves, so the cast below
    // never truncates even a 64-bit count. On failure, data, size and out all keep their values.
    bool take(std::uint64_t count, const std::uint8_t*& out)
    {
        if (count > size)
            return false;
        out = data;
        data += count;
        size -= static_cast<std::size_t>(count);
        return true;
    }
    // Advances 4 bytes. With fewer than 4 left it fails and out keeps its previous value.
    bool uint32(std::uint32_t& out)
    {
        const std::uint8_t* p = nullptr;
        if (!take(4, p))
            return false;
        out = loadBE32(p);
        return true;
    }
    // Exhausts the run after a section is cut short, so every later section finds nothing and
    // reports its own shortfall.
    void dropAll()
    {
        data += size;
        size = 0;
    }
};

// Reinterprets a big-endian 32-bit pattern as a float and widens it to double for the shared
// number formatting.
double float32At(const std::uint8_t* p)
{
    return static_cast<double>(bitsToFloat(loadBE32(p)));
}

// Zero-padded to eight digits, so 0x10000 becomes "00010000"; used for the discriminant.
std::string hex8(std::uint32_t value)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%08x", static_cast<unsigned>(value));
    return buffer;
}

// No padding, so 255 gives "ff"; used for appearance and colour.
std::string hexPlain(std::uint32_t value)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%x", static_cast<unsigned>(value));
    return buffer;
}

// Two lower-case digits per byte, separated by spaces with none trailing; {0x0a, 0xff} gives "0a
// ff".
std::string hexBytes(const std::uint8_t* data, std::size_t count)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0)
            text += ' ';
        text += digits[data[i] >> 4];
        text += digits[data[i] & 0x0f];
    }
    return text;
}

// Copies count bytes verbatim, embedded NULs included, so the caller must already have taken count
// bytes from the value.
std::string quoted(const std::uint8_t* data, std::size_t count)
{
    return "\"" + std::string(reinterpret_cast<const char*>(data), count) + "\"";
}

// The bytes up to the first NUL within count.
std::string cutAtNul(const std::uint8_t* data, std::size_t count)
{
    // memchr searches only within count, so an unterminated field ends at its declared size rather
    // than running on.
    const auto* end = static_cast<const std::uint8_t*>(std::memchr(data, 0, count));
    return std::string(reinterpret_cast<const char*>(data), end ? static_cast<std::size_t>(end - data) : count);
}

void appendReal(std::string& text, double value)
{
    // Every real number in the report is printed with two decimals.
    appendFixed(text, value, 2);
}

// ", Y: " and ", Z: " after "X: ".
void appendVector64(std::string& text, const char* label, const std::uint8_t* p)
{
    // Reads 24 bytes: float64 X, Y and Z at offsets 0, 8 and 16. Callers check the record size
    // before calling.
    text += label;
    text += "X: ";
    appendReal(text, loadFloat64BE(p));
    text += ", Y: ";
    appendReal(text, loadFloat64BE(p + 8));
    text += ", Z: ";
    appendReal(text, loadFloat64BE(p + 16));
}

// The float32 counterpart reads 12 bytes, at offsets 0, 4 and 8.
void appendVector32(std::string& text, const char* label, const std::uint8_t* p)
{
    text += label;
    text += "X: ";
    appendReal(text, float32At(p));
    text += ", Y: ";
    appendReal(text, float32At(p + 4));
    text += ", Z: ";
    appendReal(text, float32At(p + 8));
}

// Psi, theta and phi are three float32 at offsets 0, 4 and 8, which is 12 bytes.
void appendOrientation32(std::string& text, const std::uint8_t* p)
{
    text += "\n    Orientation: Psi: ";
    appendReal(text, float32At(p));
    text += ", Theta: ";
    appendReal(text, float32At(p + 4));
    text += ", Phi: ";
    appendReal(text, float32At(p + 8));
}

// Reads 16 bytes: two uint16, then three float32 at offsets 4, 8 and 12. The caller requires size
// >= 16.
void appendSmokeState(std::string& text, const std::uint8_t* p)
{
    text += "\n    Smoke Agent: " + std::to_string(loadBE16(p)) + " (not used)";
    text += "\n    Geometry Index: " + std::to_string(loadBE16(p + 2));
    text += "\n    Agent Mass: ";
    appendReal(text, float32At(p + 4));
    text += " (not used)\n    Density Rate: ";
    appendReal(text, float32At(p + 8));
    text += " %/sec\n    Density: ";
    appendReal(text, float32At(p + 12));
    text += " %";
}

void appendExtendedData(std::string& text, const std::uint8_t* data, std::size_t size)
{
    // Records above 64 bytes are marked with an ellipsis ahead of their fields; no bytes are previewed.
    if (size > 64)
        text += "...";
    Bytes in{data, size};
    std::uint32_t total = 0, first = 0, second = 0;
    // The three length fields need 12 bytes, but the caller admits records from 8 bytes, so a
    // record of 8 to 11 bytes prints this error line.
    if (!in.uint32(total) || !in.uint32(first) || !in.uint32(second)) {
        text += "\n    (error reading length fields)";
        return;
    }
    text += "\n    Total Data Length: " + std::to_string(total);
    text += "\n    String 1 Length: " + std::to_string(first);
    text += "\n    String 2 Length: " + std::to_string(second);
    // The sum is taken in 64 bits so two lengths near 2^32 cannot wrap. The total length field is
    // shown but not compared with this sum.
    const std::uint64_t need = std::uint64_t(first) + second;
    // For example, lengths 5 and 7 with 10 bytes left report "need 12 bytes for strings, only 10
    // available" and print no strings.
    if (in.size < need) {
        text += " (incomplete - need " + std::to_string(need) + " bytes for strings, only " +
                std::to_string(in.size) + " available)";
        return;
    }
    const std::uint8_t* one = nullptr;
    const std::uint8_t* two = nullptr;
    // Both takes succeed because need was checked against in.size above.
    in.take(first, one);
    in.take(second, two);
    text += "\n    String 1: " + quoted(one, first);
    text += "\n    String 2: " + quoted(two, second);
}

// A label or parent section: `size` bytes of text, or a note when fewer remain (which uses up the rest).
void appendSizedText(std::string& text, Bytes& in, const char* label, std::size_t size)
{
    // A zero size means the section is absent, so nothing is printed for it.
    if (size == 0)
        return;
    const std::uint8_t* p = nullptr;
    if (!in.take(size, p)) {
        text += std::string("\n      ") + label + ": (insufficient data - need " + std::to_string(size) +
                " bytes, only " + std::to_string(in.size) + " available)";
        in.dropAll();
        return;
    }
    // The text stops at the first NUL inside the field, so a 16-byte field holding "alpha"
    // followed by NULs shows "alpha".
    text += std::string("\n      ") + label + ": \"" + cutAtNul(p, size) + "\"";
}

// Walks the variable part in wire order: padding, subordinate identifiers, label, parent, user
// data, then offset points. Every section consumes from the same local copy of in, so a section
// cut short leaves nothing for the ones after it.
void appendObjectStateVariablePart(std::string& text, Bytes in, std::uint16_t subordinates,
                                   std::uint8_t labelSize, std::uint8_t parentSize, std::uint16_t userDataSize,
                                   std::uint32_t offsetPoints)
{
    const std::uint8_t* skipped = nullptr;
    // This take always succeeds, because appendObjectState calls only when at least 2 variable
    // bytes exist.
    in.take(2, skipped); // padding

    if (in.size == 0) {
        if (subordinates > 0)
            text += "\n      (No data remaining for " + std::to_string(subordinates) + " expected subordinates)";
    } else {
        text += "\n      Subordinate Object IDs:";
        // With no subordinates one empty identifier still stands in their place.
        const unsigned expected = std::max<unsigned>(subordinates, 1);
        // Counts the identifiers read, including the placeholder read when the subordinate count
        // is 0.
        unsigned decoded = 0;
        // Stops after the expected number of identifiers or when the bytes run out, whichever
        // comes first.
        for (; decoded < expected && in.size > 0; ++decoded) {
            const auto* nul = static_cast<const std::uint8_t*>(std::memchr(in.data, 0, in.size));
            // An unterminated identifier swallows every remaining byte, leaving nothing for label,
            // parent, user data or points.
            if (!nul) {
                text += "\n        [" + std::to_string(decoded) + "]: " + quoted(in.data, in.size) +
                        " (no null terminator)";
                in.dropAll();
                continue;
            }
            const std::size_t length = static_cast<std::size_t>(nul - in.data);
            const std::string id = quoted(in.data, length);
            // Skips the identifier together with its NUL terminator.
            in.take(length + 1, skipped);
            if (subordinates == 0)
                text += "\n        [placeholder]: " + id + " (zero-length when no subordinates)";
            else
                text += "\n        [" + std::to_string(decoded) + "]: " + id;
        }
        // With a wire count of 0 this never fires, since decoded is compared with subordinates,
        // not with expected.
        if (decoded < subordinates)
            text += "\n        (Warning: Only decoded " + std::to_string(decoded) + " of " +
                    std::to_string(subordinates) + " expected subordinates)";
    }

    appendSizedText(text, in, "Label", labelSize);
    appendSizedText(text, in, "Parent", parentSize);

    if (userDataSize > 0) {
        const std::uint8_t* userData = nullptr;
        if (!in.take(userDataSize, userData)) {
            text += "\n      User Data: (insufficient data - need " + std::to_string(userDataSize) +
                    " bytes, only " + std::to_string(in.size) + " available)";
            in.dropAll();
        } else {
            text += "\n      User Data (" + std::to_string(userDataSize) + " bytes):";
            // Above 32 bytes only the size is shown. A 40-byte block prints the note, while a
            // 32-byte block prints 32 hex pairs.
            if (userDataSize > 32)
                text += " (too large to display - " + std::to_string(userDataSize) + " bytes)";
            else
                text += " " + hexBytes(userData, userDataSize);
        }
    }

    if (offsetPoints > 0) {
        // Multiplied in 64 bits, so 3 points need 72 bytes, and a count near 2^32 gives a need no
        // value can meet instead of wrapping.
        const std::uint64_t need = std::uint64_t(offsetPoints) * 24;
        const std::uint8_t* points = nullptr;
        if (!in.take(need, points)) {
            text += "\n      Offset Points: (insufficient data - need " + std::to_string(need) + " bytes for " +
                    std::to_string(offsetPoints) + " vectors, only " + std::to_string(in.size) + " available)";
            // Returns before the remainder line, so bytes left after a short point block are not
            // counted.
            return;
        }
        text += "\n      Offset Points (" + std::to_string(offsetPoints) + " vectors):";
        for (std::uint32_t k = 0; k < offsetPoints; ++k)
            appendVector64(text, ("\n        [" + std::to_string(k) + "]: ").c_str(), points + 24 * k);
    }

    // Anything after the offset points is counted, and also listed in hex when it is 32 bytes or
    // fewer.
    if (in.size > 0) {
        text += "\n      Remaining after all sections: " + std::to_string(in.size) + " bytes";
        if (in.size < 33)
            text += " (" + hexBytes(in.data, in.size) + ")";
    }
}

void appendObjectState(std::string& text, const std::uint8_t* d, std::size_t size)
{
    // Records of 148 to 171 bytes reach this point from the type switch and add no detail lines.
    if (size < kObjectStateFixedPart)
        return;
    // Fixed part, packed: appearance u32 @0, force u8 @4, label size u8 @5, subordinate count u16 @6,
    // colour u32 @8, parent size u8 @12, HLA object name 64 bytes @13, user data size u16 @77, line height
    // f32 @79, line width f32 @83, version u32 @87, relative location 3 x f64 @91, velocity @115,
    // acceleration @139, dead-reckoning algorithm u8 @163, offset point count u32 @164, attach mode u32 @168.
    const std::uint8_t labelSize = d[5];
    const std::uint16_t subordinates = loadBE16(d + 6);
    const std::uint8_t parentSize = d[12];
    const std::uint16_t userDataSize = loadBE16(d + 77);
    const std::uint32_t offsetPoints = loadBE32(d + 164);

    text += "\n    Appearance: 0x" + hexPlain(loadBE32(d));
    text += "\n    Force Type: " + forceIdentifierName(d[4]) + " (" + std::to_string(d[4]) + ")";
    text += "\n    Label Size: " + std::to_string(labelSize);
    text += "\n    Subordinates: " + std::to_string(subordinates);
    text += "\n    Color: 0x" + hexPlain(loadBE32(d + 8));
    text += "\n    Parent Size: " + std::to_string(parentSize);
    text += "\n    Host Global ID: \"" + cutAtNul(d + 13, 64) + "\"";
    text += "\n    User Data Size: " + std::to_string(userDataSize);
    text += "\n    Line Height: ";
    appendReal(text, float32At(d + 79));
    text += ", Width: ";
    appendReal(text, float32At(d + 83));
    text += "\n    Version: " + std::to_string(loadBE32(d + 87));
    appendVector64(text, "\n    Relative Location: ", d + 91);
    appendVector64(text, "\n    Velocity: ", d + 115);
    appendVector64(text, "\n    Acceleration: ", d + 139);
    text += "\n    DR Algorithm: " + deadReckoningAlgorithmName(d[163]) + " (" + std::to_string(d[163]) + ")";
    text += "\n    Offset Points: " + std::to_string(offsetPoints);
    text += "\n    Attach Mode: " + std::to_string(loadBE32(d + 168));

    // A 180-byte record has 8 variable bytes. A single variable byte gets only the header line,
    // since even the 2 padding bytes are incomplete.
    const std::size_t variable = size - kObjectStateFixedPart;
    if (variable == 0)
        return;
    text += "\n    Variable Part (" + std::to_string(variable) + " bytes):";
    if (variable < 2)
        return;
    appendObjectStateVariablePart(text, Bytes{d + kObjectStateFixedPart, variable}, subordinates, labelSize,
                                  parentSize, userDataSize, offsetPoints);
}

// The detail lines of one record; empty for a type without a layout or a record below its type's minimum.
std::string recordDetail(std::uint32_t type, const std::uint8_t* d, std::size_t size)
{
    std::string text;
    switch (type) {
    // Each case tests the size it needs before reading; here that is 24 bytes for one float64
    // vector.
    case 0x000A0000:
        if (size >= 24)
            appendVector64(text, "\n    Position: ", d);
        break;
    case 0x00010000:
        // The 24-byte centroid plus the float32 radius end at 28; bytes 28 to 31, required by the
        // check, are not read.
        if (size >= 32) {
            appendVector64(text, "\n    Centroid: ", d);
            text += "\n    Radius: ";
            appendReal(text, float32At(d + 24));
        }
        break;
    // In the 88-byte layout the orientation sits at 48, after 12 bytes of dimension rates. The
    // velocity, angular velocity and padding are not shown.
    case 0x50000000:
        // The published RectVol2GeomRecStruct (88 bytes): corner, dimensions, dimension rates, orientation,
        // velocity, angular velocity, 4 padding octets. Any other size keeps the 48-byte reading below.
        if (size == 88) {
            appendVector64(text, "\n    Corner: ", d);
            appendVector32(text, "\n    Extent: ", d + 24);
            appendOrientation32(text, d + 48);
            break;
        }
        [[fallthrough]];
    // This case also takes 0x50000000 records of any size other than 88; here the orientation sits
    // at 36, directly after the extent.
    case 0x00500000:
        if (size >= 48) {
            appendVector64(text, "\n    Corner: ", d);
            appendVector32(text, "\n    Extent: ", d + 24);
            appendOrientation32(text, d + 36);
        }
        break;
    case 0x70000000:
        // Two float64 vectors (48 bytes) and five float32 triples (60 bytes) end at 108, followed
        // by a float32 centroid height, for 112 in all.
        if (size >= 112) {
            appendVector64(text, "\n    Puff Location: ", d);
            appendVector64(text, "\n    Origination Location: ", d + 24);
            appendVector32(text, "\n    Sigma: ", d + 48);
            appendVector32(text, "\n    Sigma Velocity: ", d + 60);
            appendOrientation32(text, d + 72);
            appendVector32(text, "\n    Velocity: ", d + 84);
            appendVector32(text, "\n    Angular Velocity: ", d + 96);
            text += "\n    Centroid Height: ";
            appendReal(text, float32At(d + 108));
        }
        break;
    case 4357:
        if (size >= 16)
            appendSmokeState(text, d);
        break;
    case 8199:
        if (size >= 8)
            appendExtendedData(text, d, size);
        break;
    // Types 4 to 9 are admitted from 148 bytes. Because appendObjectState needs 172, a record of
    // 148 to 171 bytes shows only its Index, Type and Size lines.
    case 4: case 5: case 6: case 7: case 8: case 9:
        if (size >= kObjectStateMinimum)
            appendObjectState(text, d, size);
        break;
    default:
        break;
    }
    return text;
}

// Used only when an exception escapes the array walk. It lists at most the first 16 bytes,
// followed by "..." when more exist.
std::string hexFallback(const std::uint8_t* data, std::size_t size)
{
    std::string text = "Environment Records (" + std::to_string(size) + " bytes) [decode error - showing hex]: ";
    text += hexBytes(data, std::min<std::size_t>(size, 16));
    if (size > 16)
        text += "...";
    return text;
}

// The label of an object state record, or "" when it has none or it cannot be read inside the record.
std::string objectStateLabel(const std::uint8_t* d, std::size_t size)
{
    // Below 174 bytes there is no variable part that could hold a label.
    if (size < kObjectStateVariableStart)
        return std::string();
    const std::uint8_t labelSize = d[5];
    const std::uint16_t subordinates = loadBE16(d + 6);
    Bytes in{d + kObjectStateVariableStart, size - kObjectStateVariableStart};
    const std::uint8_t* skipped = nullptr;
    // Skips the subordinate identifiers exactly as the report does, reading one placeholder when
    // the count is 0, so the label is taken from the same offset the report shows.
    for (unsigned k = 0; k < std::max<unsigned>(subordinates, 1) && in.size > 0; ++k) {
        const auto* nul = static_cast<const std::uint8_t*>(std::memchr(in.data, 0, in.size));
        if (!nul)
            in.dropAll();
        else
            in.take(static_cast<std::size_t>(nul - in.data) + 1, skipped);
    }
    const std::uint8_t* label = nullptr;
    // A label that would run past the record yields "" rather than a partial text.
    if (labelSize == 0 || !in.take(labelSize, label))
        return std::string();
    return cutAtNul(label, labelSize);
}

} // namespace

std::string EnvironmentProcessData::formatEnvironmentRecords(const rti1516e::VariableLengthData& value,
                                                             const EnumerationMapping* mapping)
{
    const auto bytes = bytesOf(value);
    if (bytes.size == 0)
        return "Environment Records: (empty)";
    try {
        Bytes in{bytes.data, bytes.size};
        std::uint32_t count = 0;
        const std::uint8_t* skipped = nullptr;
        // The count needs 4 bytes and the padding another 4, so a 6-byte value stops at the
        // padding.
        if (!in.uint32(count))
            return "Environment Records: (invalid array count)";
        if (!in.take(4, skipped))
            return "Environment Records: (missing padding after array count)";

        std::string text = "Environment Records: " + std::to_string(count) + " record(s)\n";
        // The wire count only bounds the loop, which also ends when the bytes run out; a count of
        // 1000 over two records therefore lists two.
        for (std::uint32_t i = 0; i < count && in.size > 0; ++i) {
            const std::string head = "  Record " + std::to_string(i) + ":";
            std::uint32_t index = 0, type = 0, size = 0;
            // Each failed read reports the fields gathered so far and ends the walk, because the
            // offset of the next record is no longer known.
            if (!in.uint32(index)) {
                text += head + " (error reading index)\n";
                break;
            }
            const std::string indexed = head + " Index=" + std::to_string(index);
            if (!in.take(4, skipped)) {
                text += indexed + " (missing padding after index)\n";
                break;
            }
            if (!in.uint32(type)) {
                text += indexed + " (error reading discriminant)\n";
                break;
            }
            const std::string typed = indexed + ", Discriminant=0x" + hex8(type);
            if (!in.uint32(size)) {
                text += typed + " (error reading variant size)\n";
                break;
            }
            const std::uint8_t* data = nullptr;
            // The declared size must fit in what is left, so Size=100 with 60 bytes remaining
            // stops here.
            if (!in.take(size, data)) {
                text += typed + ", Size=" + std::to_string(size) + " (incomplete variant data)\n";
                break;
            }
            // recordDetail gets only this record's bytes, so its reads are bounded by the declared
            // size rather than by the whole value.
            text += head + "\n    Index: " + std::to_string(index) + "\n    Type: " +
                    formatEnvironmentRecordType(type, mapping) + " (0x" + hex8(type) + ")\n    Size: " +
                    std::to_string(size) + " bytes" + recordDetail(type, data, size) + "\n";
        }
        // Bytes after the last record read, including any left when count was reached early, are
        // counted but not decoded.
        if (in.size > 0)
            text += "  (+" + std::to_string(in.size) + " unparsed bytes)\n";
        return text;
    } catch (const std::exception&) {
        return hexFallback(bytes.data, bytes.size);
    }
}

std::string EnvironmentProcessData::summarizeEnvironmentRecords(const rti1516e::VariableLengthData& value)
{
    try {
        const auto bytes = bytesOf(value);
        Bytes in{bytes.data, bytes.size};
        std::uint32_t count = 0;
        const std::uint8_t* skipped = nullptr;
        // A value shorter than 8 bytes gives an empty summary.
        if (!in.uint32(count) || !in.take(4, skipped))
            return std::string();
        std::string summary;
        for (std::uint32_t i = 0; i < count && in.size > 0; ++i) {
            std::uint32_t index = 0, type = 0, size = 0;
            const std::uint8_t* data = nullptr;
            // A malformed record ends the walk but keeps the labels already collected.
            if (!in.uint32(index) || !in.take(4, skipped) || !in.uint32(type) || !in.uint32(size) ||
                !in.take(size, data))
                break;
            // Only object state records, types 4 to 9, carry labels. Other records are skipped
            // without ending the walk.
            if (type < 4 || type > 9 || size < kObjectStateMinimum)
                continue;
            const std::string label = objectStateLabel(data, size);
            if (label.empty())
                continue;
            // Labels "A" and "B" give "A; B"; records without a label add no separator.
            if (!summary.empty())
                summary += "; ";
            summary += label;
        }
        return summary;
    } catch (const std::exception&) {
        return std::string();
    }
}
