/*
 * Turns HLA attribute bytes into the program's structs and strings, alongside equality for the
 * decoded structs. The cursor readers take a pointer and a remaining count by reference and
 * advance both only on success, so they chain with &&. The fixed-record decoders get a byte view
 * of a VariableLengthData through bytesOf, check a minimum size and read fields at fixed offsets,
 * big-endian; the text decoders build on them and on the formatters. On short input most decoders
 * return false and leave their outputs unchanged; decodeArticulatedParameters clears its vector
 * first, and decodeMarking and decodeRawString never fail.
 */
#include "decoding/HlaReaders.h"

#include <cstring>

#include "decoding/ByteOrder.h"

using namespace zexbytes;

bool operator==(const EntityIdentifier& a, const EntityIdentifier& b)
{
    return a.site == b.site && a.application == b.application && a.entity == b.entity;
}

bool operator==(const EntityType& a, const EntityType& b)
{
    return a.kind == b.kind && a.domain == b.domain && a.country == b.country && a.category == b.category &&
           a.subcategory == b.subcategory && a.specific == b.specific && a.extra == b.extra;
}

// Exact double comparison: a NaN component never equals itself, so such a location differs even
// from its copy.
bool operator==(const WorldLocation& a, const WorldLocation& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// storeType takes part in the comparison; decodeArticulatedParameters sets it only for parameter
// type 1.
bool operator==(const ArticulatedParameter& a, const ArticulatedParameter& b)
{
    return a.parameterType == b.parameterType && a.change == b.change && a.attachedTo == b.attachedTo &&
           a.partClass == b.partClass && a.typeMetric == b.typeMetric && a.value == b.value &&
           a.storeType == b.storeType;
}

// ---- Cursor readers ------------------------------------------------------------------------------------

bool readOctet(const uint8_t*& cursor, size_t& remaining, uint8_t& out)
{
    // Each cursor reader checks the remaining count first and, only on success, stores out and
    // advances cursor and remaining together, so a chain of && calls stops at the first short read
    // with the cursor left at that field.
    if (remaining < 1)
        return false;
    out = cursor[0];
    cursor += 1;
    remaining -= 1;
    return true;
}

bool readBoolean(const uint8_t*& cursor, size_t& remaining, bool& out)
{
    if (remaining < 1)
        return false;
    out = cursor[0] != 0;
    cursor += 1;
    remaining -= 1;
    return true;
}

bool readUInt16BE(const uint8_t*& cursor, size_t& remaining, uint16_t& out)
{
    if (remaining < 2)
        return false;
    out = loadBE16(cursor);
    cursor += 2;
    remaining -= 2;
    return true;
}

bool readUInt32BE(const uint8_t*& cursor, size_t& remaining, uint32_t& out)
{
    if (remaining < 4)
        return false;
    out = loadBE32(cursor);
    cursor += 4;
    remaining -= 4;
    return true;
}

// The one little-endian reader here.
bool readUInt32LE(const uint8_t*& cursor, size_t& remaining, uint32_t& out)
{
    if (remaining < 4)
        return false;
    out = loadLE32(cursor);
    cursor += 4;
    remaining -= 4;
    return true;
}

bool readUInt64BE(const uint8_t*& cursor, size_t& remaining, uint64_t& out)
{
    if (remaining < 8)
        return false;
    out = loadBE64(cursor);
    cursor += 8;
    remaining -= 8;
    return true;
}

bool readFloat64BE(const uint8_t*& cursor, size_t& remaining, double& out)
{
    if (remaining < 8)
        return false;
    out = loadFloat64BE(cursor);
    cursor += 8;
    remaining -= 8;
    return true;
}

bool readCString(const uint8_t*& cursor, size_t& remaining, std::string& out)
{
    if (remaining == 0)
        return false;
    // The terminator must lie within remaining; without one nothing is consumed and out is
    // unchanged.
    const void* nul = std::memchr(cursor, 0, remaining);
    if (!nul)
        return false;
    const size_t length = static_cast<size_t>(static_cast<const uint8_t*>(nul) - cursor);
    out.assign(reinterpret_cast<const char*>(cursor), length);
    // The NUL is consumed too: bytes 'a' 'b' 0 'c' with 4 remaining give "ab", advance 3 and leave
    // 1.
    cursor += length + 1;
    remaining -= length + 1;
    return true;
}

bool readFirstOctet(const void* data, size_t size, uint8_t& out)
{
    // Null data or zero size fails and leaves out untouched.
    if (size == 0 || !data)
        return false;
    out = *static_cast<const uint8_t*>(data);
    return true;
}

// ---- Fixed-record decoders -----------------------------------------------------------------------------

bool decodeBoolean8(const rti1516e::VariableLengthData& value, bool& out)
{
    const ByteView v = bytesOf(value);
    if (v.size < 1)
        return false;
    // Any nonzero first byte is true; bytes after it are ignored.
    out = v.data[0] != 0;
    return true;
}

bool decodeEnum32LowByte(const rti1516e::VariableLengthData& value, uint8_t& out)
{
    const ByteView v = bytesOf(value);
    if (v.size < 4)
        return false;
    // Byte 3 is the low byte of the big-endian 32-bit value; the upper three are dropped, so
    // 0x00000102 gives 2.
    out = v.data[3];
    return true;
}

bool decodeUInt16(const rti1516e::VariableLengthData& value, uint16_t& out)
{
    const ByteView v = bytesOf(value);
    if (v.size < 2)
        return false;
    out = loadBE16(v.data);
    return true;
}

bool decodeUInt32(const rti1516e::VariableLengthData& value, uint32_t& out)
{
    const ByteView v = bytesOf(value);
    if (v.size < 4)
        return false;
    out = loadBE32(v.data);
    return true;
}

bool decodeEntityIdentifier(const rti1516e::VariableLengthData& value, EntityIdentifier& out)
{
    const ByteView v = bytesOf(value);
    if (v.size < 6)
        return false;
    // Three big-endian 16-bit fields at 0, 2 and 4; bytes past 6 are ignored.
    out.site = loadBE16(v.data);
    out.application = loadBE16(v.data + 2);
    out.entity = loadBE16(v.data + 4);
    return true;
}

namespace {

// Layout: kind 0, domain 1, country big-endian at 2-3, then category, subcategory, specific and
// extra at 4-7. The caller must have checked for 8 bytes.
EntityType entityTypeAt(const uint8_t* p)
{
    EntityType t;
    t.kind = p[0];
    t.domain = p[1];
    t.country = loadBE16(p + 2);
    t.category = p[4];
    t.subcategory = p[5];
    t.specific = p[6];
    t.extra = p[7];
    return t;
}

}  // namespace

bool decodeEntityType(const rti1516e::VariableLengthData& value, EntityType& out)
{
    const ByteView v = bytesOf(value);
    if (v.size < 8)
        return false;
    out = entityTypeAt(v.data);
    return true;
}

bool decodeEntityTypeStruct(const rti1516e::VariableLengthData& value, EntityType& out)
{
    const ByteView v = bytesOf(value);
    if (v.size < 8)
        return false;
    // Same layout as entityTypeAt but read through the cursor readers; with 8 bytes checked the
    // chain cannot fail, and out is assigned only when it all succeeds.
    const uint8_t* cursor = v.data;
    size_t remaining = v.size;
    EntityType t;
    const bool ok = readOctet(cursor, remaining, t.kind) && readOctet(cursor, remaining, t.domain) &&
                    readUInt16BE(cursor, remaining, t.country) && readOctet(cursor, remaining, t.category) &&
                    readOctet(cursor, remaining, t.subcategory) && readOctet(cursor, remaining, t.specific) &&
                    readOctet(cursor, remaining, t.extra);
    if (!ok)
        return false;
    out = t;
    return true;
}

bool decodeWorldLocation(const rti1516e::VariableLengthData& value, WorldLocation& out)
{
    const ByteView v = bytesOf(value);
    if (v.size < 24)
        return false;
    // Three big-endian float64 values at 0, 8 and 16.
    out.x = loadFloat64BE(v.data);
    out.y = loadFloat64BE(v.data + 8);
    out.z = loadFloat64BE(v.data + 16);
    return true;
}

bool decodeFloat32Vector3(const rti1516e::VariableLengthData& value, double out[3])
{
    const ByteView v = bytesOf(value);
    if (v.size < 12)
        return false;
    // The float32 values are widened into the double array.
    for (int i = 0; i < 3; ++i)
        out[i] = loadFloat32BE(v.data + 4 * i);
    return true;
}

bool decodeUInt32Triple(const rti1516e::VariableLengthData& value, uint32_t out[3])
{
    const ByteView v = bytesOf(value);
    if (v.size < 12)
        return false;
    for (int i = 0; i < 3; ++i)
        out[i] = loadBE32(v.data + 4 * i);
    return true;
}

bool decodeEntityIdentifierText(const rti1516e::VariableLengthData& value, std::string& out)
{
    EntityIdentifier id;
    if (!decodeEntityIdentifier(value, id))
        return false;
    out = formatEntityIdentifier(id);
    return true;
}

bool decodeEntityTypeText(const rti1516e::VariableLengthData& value, uint32_t& kindCode, std::string& text)
{
    EntityType t;
    if (!decodeEntityType(value, t))
        return false;
    // Kinds 1-9 pass through and every other kind becomes 0, while the text still shows the raw
    // kind.
    kindCode = (t.kind >= 1 && t.kind <= 9) ? t.kind : 0;
    text = entityTypeText(t.kind, t.domain, t.country, t.category, t.subcategory, t.specific, t.extra);
    return true;
}

bool decodeForceIdentifier(const rti1516e::VariableLengthData& value, std::string& out)
{
    static const char* const names[] = {"Other", "Friendly", "Opposing", "Neutral"};
    const ByteView v = bytesOf(value);
    if (v.size < 1)
        return false;
    // Only the first byte counts; 0-3 are named and 4-255 give "Unknown", unlike
    // forceIdentifierName, which names codes up to 30.
    out = v.data[0] < 4 ? names[v.data[0]] : "Unknown";
    return true;
}

bool decodeHlaUnicodeString(const rti1516e::VariableLengthData& value, std::string& out)
{
    const ByteView v = bytesOf(value);
    // A bad value only fails: the caller reports it, and a publisher sending bad values on every update must not
    // flood the console.
    if (v.size < 4)
        return false;
    // Layout: a big-endian count of UTF-16 code units, then the units, two bytes each; bytes past
    // them are ignored.
    const uint32_t count = loadBE32(v.data);
    // 64-bit need: a 32-bit product would wrap to a small number for counts of 2^31 and more.
    const uint64_t need = 2 * uint64_t(count);
    // Cannot wrap: the size test above guarantees at least 4 bytes.
    const size_t have = v.size - 4;
    if (need > have)
        return false;
    // count is now bounded by the value's own size.
    std::string text(count, '?');
    const uint8_t* units = v.data + 4;
    for (uint32_t i = 0; i < count; ++i) {
        const uint16_t unit = loadBE16(units + 2 * size_t(i));
        // Units of 128 and above stay '?', so each non-ASCII unit, including each half of a
        // surrogate pair, becomes one '?': 0x0041 0x00E9 gives "A?".
        if (unit < 128)
            text[i] = static_cast<char>(unit);
    }
    out.swap(text);
    return true;
}

bool decodeHlaUnicodeStringAlias(const rti1516e::VariableLengthData& value, std::string& out)
{
    return decodeHlaUnicodeString(value, out);
}

namespace {

// The bytes from `from` up to the first NUL, or to the end of the view.
std::string textUpToNul(const ByteView& v, size_t from)
{
    const char* begin = reinterpret_cast<const char*>(v.data + from);
    const size_t length = v.size - from;
    const void* nul = std::memchr(begin, 0, length);
    return std::string(begin, nul ? static_cast<const char*>(nul) - begin : length);
}

}  // namespace

bool decodeMarking(const rti1516e::VariableLengthData& value, std::string& out)
{
    const ByteView v = bytesOf(value);
    // The first byte is skipped; the text runs from byte 1 to the first NUL or the end, so 01 'A'
    // 'B' 00 'x' gives "AB". Always succeeds.
    if (v.size <= 1)
        out.clear();
    else
        out = textUpToNul(v, 1);
    return true;
}

bool decodeUuid(const rti1516e::VariableLengthData& value, std::string& out)
{
    const ByteView v = bytesOf(value);
    // Only exactly 16 bytes decode.
    if (v.size != 16)
        return false;
    static const char hex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (size_t i = 0; i < 16; ++i) {
        // Dashes before bytes 4, 6, 8 and 10 give the 8-4-4-4-12 grouping in 36 lowercase
        // characters.
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text += '-';
        text += hex[v.data[i] >> 4];
        text += hex[v.data[i] & 0x0f];
    }
    out.swap(text);
    return true;
}

// Record layout (20 bytes): change 0, padding 1, attachedTo 2-3, parameter type 4-7 (only its low byte at 7
// is kept), partClass 8-11, typeMetric 12-15, value 16-19 (float32). The same bytes are read for every type.
bool decodeArticulatedParameters(const rti1516e::VariableLengthData& value, std::vector<ArticulatedParameter>& out)
{
    // Cleared first, so a failed decode leaves an empty vector; an empty value succeeds with no
    // records.
    out.clear();
    const ByteView v = bytesOf(value);
    if (v.size == 0)
        return true;
    // A size that is not a whole number of 20-byte records fails, e.g. 30 bytes.
    if (v.size % 20 != 0)
        return false;
    const size_t count = v.size / 20;
    out.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* p = v.data + 20 * i;
        ArticulatedParameter ap;
        ap.change = p[0];
        ap.attachedTo = loadBE16(p + 2);
        ap.parameterType = p[7];
        ap.partClass = loadBE32(p + 8);
        ap.typeMetric = loadBE32(p + 12);
        ap.value = loadFloat32BE(p + 16);
        // For type 1, bytes 12-19 are read again as an entity type in entityTypeAt's field order,
        // overlapping the typeMetric and value already read.
        if (ap.parameterType == 1)
            ap.storeType = {p[12], p[13], loadBE16(p + 14), p[16], p[17], p[18], p[19]};
        out.push_back(ap);
    }
    return true;
}

bool decodeRawString(const rti1516e::VariableLengthData& value, std::string& out)
{
    const ByteView v = bytesOf(value);
    // Never fails: empty gives empty, otherwise the bytes up to the first NUL or the end.
    if (v.size == 0)
        out.clear();
    else
        out = textUpToNul(v, 0);
    return true;
}

bool decodeLengthPrefixedString(const rti1516e::VariableLengthData& value, std::string& out)
{
    const ByteView v = bytesOf(value);
    if (v.size < 4)
        return false;
    const uint32_t length = loadBE32(v.data);
    // length is widened before the test, and a length past the bytes after the prefix fails. NUL
    // bytes inside the length are kept.
    if (uint64_t(length) > v.size - 4)
        return false;
    out.assign(reinterpret_cast<const char*>(v.data + 4), length);
    return true;
}

bool decodeNulTerminatedString(const rti1516e::VariableLengthData& value, std::string& out)
{
    const ByteView v = bytesOf(value);
    // Unlike decodeRawString, an empty value fails; a missing NUL still takes all bytes.
    if (v.size == 0)
        return false;
    out = textUpToNul(v, 0);
    return true;
}
