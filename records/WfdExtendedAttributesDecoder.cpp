#include "records/WfdExtendedAttributesData.h"

#include "decoding/ByteOrder.h"
#include "decoding/NumberText.h"

namespace {

// A walk over one value. Alignment is counted from the first byte of the value, whose buffer is taken to
// begin on a 4-byte boundary.
struct Walk
{
    explicit Walk(const rti1516e::VariableLengthData& value)
        : Walk(zexbytes::bytesOf(value))
    {
    }
    explicit Walk(zexbytes::ByteView bytes)
        : base(bytes.data), cursor(bytes.data), remaining(bytes.size)
    {
    }

    bool skip(std::uint64_t count)
    {
        if (count > remaining)
            return false;
        cursor += count;
        remaining -= static_cast<std::size_t>(count);
        return true;
    }

    // Advances to the next multiple of 4 from the start; false when the padding is not there.
    bool align4() { return skip((4 - static_cast<std::size_t>(cursor - base) % 4) % 4); }

    // `length` bytes as a text; false, consuming nothing, when they are not all there.
    bool text(std::uint64_t length, std::string& out)
    {
        if (length > remaining)
            return false;
        out.assign(reinterpret_cast<const char*>(cursor), static_cast<std::size_t>(length));
        return skip(length);
    }

    bool u32(std::uint32_t& out) { return readUInt32BE(cursor, remaining, out); }

    const std::uint8_t* base;
    const std::uint8_t* cursor;
    std::size_t remaining;
};

// One counted text: uint32 length L and L bytes; for a non-empty text a NUL right after it is skipped when
// present, and then the padding of L + 1 to a multiple of 4 when it is all there.
bool countedText(Walk& walk, std::string& out)
{
    std::uint32_t length = 0;
    if (!walk.u32(length) || !walk.text(length, out))
        return false;
    if (length != 0) {
        if (walk.remaining > 0 && walk.cursor[0] == 0)
            walk.skip(1);
        const std::uint64_t padding = (4 - (std::uint64_t(length) + 1) % 4) % 4;
        if (padding <= walk.remaining)
            walk.skip(padding);
    }
    return true;
}

bool terminatedPairs(const rti1516e::VariableLengthData& value, std::vector<WfdKeyValuePair>& out)
{
    out.clear();
    Walk walk(value);
    std::uint32_t count = 0;
    if (walk.remaining < 4 || !walk.u32(count))
        return false;
    // Each pair consumes at least its two terminators, so the loop ends with the bytes.
    for (std::uint32_t i = 0; i < count; ++i) {
        WfdKeyValuePair pair;
        if (!readCString(walk.cursor, walk.remaining, pair.key) ||
            !readCString(walk.cursor, walk.remaining, pair.value))
            return false;
        out.push_back(std::move(pair));
    }
    return true;
}

} // namespace

bool WfdExtendedAttributesDecoder::decodeExtendedAttributes(const rti1516e::VariableLengthData& value,
                                                            std::vector<WfdExtendedAttribute>& out)
{
    out.clear();
    Walk walk(value);
    std::uint32_t count = 0;
    if (walk.remaining < 4 || !walk.u32(count) || count > kMaxExtendedAttributes)
        return false;
    for (std::uint32_t i = 0; i < count; ++i) {
        WfdExtendedAttribute attribute;
        std::uint32_t nameLength = 0;
        if (!walk.align4() || !walk.u32(nameLength) || nameLength > kMaxAttributeNameBytes ||
            !walk.text(nameLength, attribute.name))
            return false;
        std::uint32_t dataLength = 0;
        if (!walk.align4() || !walk.u32(dataLength) || dataLength > kMaxAttributeDataBytes ||
            dataLength > walk.remaining)
            return false;
        attribute.data.assign(walk.cursor, walk.cursor + dataLength);
        walk.skip(dataLength);
        out.push_back(std::move(attribute));
    }
    return true;
}

bool WfdExtendedAttributesDecoder::decodeKeyValuePairs(const rti1516e::VariableLengthData& value,
                                                       std::vector<WfdKeyValuePair>& out)
{
    out.clear();
    if (value.size() < 4)
        return false;
    if (decodeKeyValuePairsCounted(value, out))
        return true;
    return decodeKeyValuePairsTerminated(value, out);
}

bool WfdExtendedAttributesDecoder::decodeKeyValuePairsCounted(const rti1516e::VariableLengthData& value,
                                                              std::vector<WfdKeyValuePair>& out)
{
    out.clear();
    Walk walk(value);
    std::uint32_t count = 0;
    if (!walk.u32(count))
        return false;
    // Each pair consumes at least its two length fields, so the loop ends with the bytes.
    for (std::uint32_t i = 0; i < count; ++i) {
        WfdKeyValuePair pair;
        if (!countedText(walk, pair.key) || !countedText(walk, pair.value))
            return false;
        out.push_back(std::move(pair));
    }
    return true;
}

bool WfdExtendedAttributesDecoder::decodeKeyValuePairsTerminated(const rti1516e::VariableLengthData& value,
                                                                 std::vector<WfdKeyValuePair>& out)
{
    return terminatedPairs(value, out);
}

bool WfdExtendedAttributesDecoder::decodeMarkings(const rti1516e::VariableLengthData& value,
                                                  std::vector<WfdKeyValuePair>& out)
{
    return terminatedPairs(value, out);
}

bool WfdExtendedAttributesDecoder::decodeRangeItems(const rti1516e::VariableLengthData& value,
                                                    std::vector<WfdRangeItem>& out)
{
    out.clear();
    Walk walk(value);
    std::uint32_t count = 0;
    if (walk.remaining < 8 || !walk.u32(count))
        return false;
    walk.skip(4);
    for (std::uint32_t i = 0; i < count; ++i) {
        if (walk.remaining < 16)
            return false;
        WfdRangeItem item;
        std::uint32_t rangeBits = 0;
        std::uint32_t wedgeCount = 0;
        walk.u32(rangeBits);
        readUInt16BE(walk.cursor, walk.remaining, item.propertyType);
        readUInt16BE(walk.cursor, walk.remaining, item.rangeId);
        walk.u32(item.color);
        walk.u32(wedgeCount);
        item.range = zexbytes::bitsToFloat(rangeBits);
        // The wire count sizes the list only once its wedges are known to be there.
        if (std::uint64_t(wedgeCount) * 4 > walk.remaining)
            return false;
        item.wedges.resize(wedgeCount);
        for (std::uint32_t& wedge : item.wedges)
            walk.u32(wedge);
        out.push_back(std::move(item));
    }
    return true;
}

bool WfdExtendedAttributesDecoder::decodeVector3Text(const rti1516e::VariableLengthData& value, std::string& out)
{
    const zexbytes::ByteView bytes = zexbytes::bytesOf(value);
    if (bytes.size < 12)
        return false;
    std::string text;
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            text += ", ";
        appendFixed(text, zexbytes::loadFloat32BE(bytes.data + 4 * i), 6);
    }
    if (bytes.size == 12)
        text += " (32-bit)";
    else
        text += " (32-bit + " + std::to_string(bytes.size - 12) + " extra bytes)";
    out = std::move(text);
    return true;
}

bool WfdExtendedAttributesDecoder::decodeUInt16PairText(const rti1516e::VariableLengthData& value,
                                                        std::string& out)
{
    const zexbytes::ByteView bytes = zexbytes::bytesOf(value);
    if (bytes.size != 4)
        return false;
    out = std::to_string(zexbytes::loadBE16(bytes.data)) + "." + std::to_string(zexbytes::loadBE16(bytes.data + 2));
    return true;
}

bool WfdExtendedAttributesDecoder::decodeExactUInt32(const rti1516e::VariableLengthData& value, std::uint32_t& out)
{
    const zexbytes::ByteView bytes = zexbytes::bytesOf(value);
    if (bytes.size != 4)
        return false;
    out = zexbytes::loadBE32(bytes.data);
    return true;
}
