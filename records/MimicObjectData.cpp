/*
 * Decodes the packed MimicObject attributes into their structs and turns the record into display
 * text. The static decoders walk a cursor and a remaining count that the local read helpers
 * advance together, and each decoder stops at the first short read. Each format method first
 * checks the raw *Data string: empty means the attribute never arrived ("Not Available"), a
 * decoded value still at its defaults shows only the raw byte count, and otherwise the static
 * detail formatters build indented lines. Patch countries are named through the record's
 * enumeration mapping when it has one.
 */
#include "records/MimicObjectData.h"

#include "decoding/ByteOrder.h"
#include "decoding/EnumerationMapping.h"
#include "decoding/HlaReaders.h"
#include "decoding/NumberText.h"

#include <cstdio>

namespace {

// Three six-byte patches, two bytes of padding and the uint32 name length: 18 + 2 + 4 = 22, the
// least a value needs to reach the name.
constexpr std::size_t kCharacterPatchesMinimumBytes = 22;
// The number of leading pixel bytes an entry shows in hex before "..." stands for the rest.
constexpr std::size_t kPixelBytesShown = 8;

// Space through tilde; a run holding any other nonzero byte gives no token.
bool isPrintableAscii(std::uint8_t byte)
{
    return byte >= 0x20 && byte <= 0x7E;
}

// uint32 length and that many bytes as a text. When the bytes are not all there the text is skipped and the
// cursor stays after the length.
void readOptionalText(const std::uint8_t*& cursor, std::size_t& remaining, std::string& out)
{
    std::uint32_t length = 0;
    // Checking the length against what remains keeps the assign and the cursor step inside the
    // value.
    if (!readUInt32BE(cursor, remaining, length) || length > remaining)
        return;
    out.assign(reinterpret_cast<const char*>(cursor), length);
    cursor += length;
    remaining -= length;
}

// Takes four bytes as the bit pattern of a float; out is left as it was when the read fails.
bool readFloat32(const std::uint8_t*& cursor, std::size_t& remaining, float& out)
{
    std::uint32_t bits = 0;
    if (!readUInt32BE(cursor, remaining, bits))
        return false;
    out = zexbytes::bitsToFloat(bits);
    return true;
}

// Six bytes: uint16 country, service octet, one octet read and thrown away, uint16 patch. The &&
// chain stops at the first failed read, so the later fields of patch keep their old values.
bool readPatch(const std::uint8_t*& cursor, std::size_t& remaining, MimicPatch& patch)
{
    std::uint8_t padding = 0;
    return readUInt16BE(cursor, remaining, patch.country) && readOctet(cursor, remaining, patch.service) &&
           readOctet(cursor, remaining, padding) && readUInt16BE(cursor, remaining, patch.patch);
}

// All-zero codes count as a patch never filled in; formatCharacterPatches shows only the byte
// count when every patch and the name are empty.
bool isBlank(const MimicPatch& patch)
{
    return patch.country == 0 && patch.service == 0 && patch.patch == 0;
}

std::string orEmptyMark(const std::string& text)
{
    return text.empty() ? std::string("(empty)") : text;
}

std::string notAvailableOr(const std::string& text)
{
    return text.empty() ? std::string("Not Available") : text;
}

} // namespace

MimicObjectData::MimicObjectData() = default;

MimicObjectData::~MimicObjectData() = default;

std::string MimicObjectData::attributeName(std::size_t index) const
{
    return "MimicAttribute_" + std::to_string(index);
}

std::string MimicObjectData::objectTypeName() const
{
    return className.empty() ? std::string("MimicObject") : className;
}

bool MimicObjectData::decodeAppearance(const rti1516e::VariableLengthData& value, MimicAppearance& target)
{
    const zexbytes::ByteView bytes = zexbytes::bytesOf(value);
    if (bytes.size == 0)
        return false;
    // Everything is built in decoded and moved into target only at the end, so a failed prefix
    // read leaves target as it was.
    MimicAppearance decoded;
    if (!decodeLengthPrefixedString(value, decoded.body))
        return false;
    // The token scan runs over the whole value, length field included.
    std::size_t tokenCount = 0;
    std::size_t runStart = 0;
    bool runPrintable = true;
    // Each NUL ends a run. Example: "hat\0\0cap\0" gives "hat" as token 0 and "cap" as token 1,
    // since the run between the two adjacent NULs is empty. Bytes after the last NUL form no
    // token.
    for (std::size_t i = 0; i < bytes.size; ++i) {
        const std::uint8_t byte = bytes.data[i];
        if (byte != 0) {
            runPrintable = runPrintable && isPrintableAscii(byte);
            continue;
        }
        // Empty and non-printable runs are skipped without counting, so they do not shift which
        // token becomes head or item. The first accepted token replaces body, whatever the prefix
        // gave.
        if (i > runStart && runPrintable) {
            std::string token(reinterpret_cast<const char*>(bytes.data + runStart), i - runStart);
            switch (tokenCount++) {
            case 0: decoded.body = std::move(token); break;
            case 1: decoded.head = std::move(token); break;
            case 2: decoded.item = std::move(token); break;
            default: decoded.accessories.push_back(std::move(token)); break;
            }
        }
        runStart = i + 1;
        runPrintable = true;
    }
    target = std::move(decoded);
    return true;
}

bool MimicObjectData::decodeAction(const rti1516e::VariableLengthData& value, MimicAction& target)
{
    const zexbytes::ByteView bytes = zexbytes::bytesOf(value);
    if (bytes.size == 0)
        return false;
    // Reset first, so fields the value is too short for end at their defaults rather than keeping
    // those of an earlier action.
    target = MimicAction();
    const std::uint8_t* cursor = bytes.data;
    std::size_t remaining = bytes.size;
    // Each read is skipped when short, and the ones after it still run from wherever the cursor
    // stands.
    readOptionalText(cursor, remaining, target.animation);
    readOptionalText(cursor, remaining, target.pause);
    readFloat64BE(cursor, remaining, target.speed);
    // The offset is read only when twelve bytes remain, so its three components are never partly
    // filled.
    if (remaining >= 12) {
        for (float& component : target.offset)
            readFloat32(cursor, remaining, component);
    }
    readFloat64BE(cursor, remaining, target.transitionSpeed);
    return true;
}

bool MimicObjectData::decodeShapeVariations(const rti1516e::VariableLengthData& value,
                                            std::vector<MimicShapeVariation>& target)
{
    const zexbytes::ByteView bytes = zexbytes::bytesOf(value);
    const std::uint8_t* cursor = bytes.data;
    std::size_t remaining = bytes.size;
    std::uint32_t count = 0;
    // Without the four count bytes the call fails before target is cleared, so the previous list
    // stays.
    if (!readUInt32BE(cursor, remaining, count))
        return false;
    // From here on a truncated element returns false with the complete elements before it already
    // pushed.
    target.clear();
    // Each element takes at least 8 bytes, so a large count ends with the bytes.
    for (std::uint32_t i = 0; i < count; ++i) {
        MimicShapeVariation variation;
        std::uint32_t pixelBytes = 0;
        // A declared pixel length over what remains stops the loop, e.g. 100 with 40 bytes left,
        // before the cursor could step past the end.
        if (!readUInt16BE(cursor, remaining, variation.linkIndex) ||
            !readUInt16BE(cursor, remaining, variation.shapeIndex) || !readUInt32BE(cursor, remaining, pixelBytes) ||
            pixelBytes > remaining)
            return false;
        variation.pixelData.assign(cursor, cursor + pixelBytes);
        cursor += pixelBytes;
        remaining -= pixelBytes;
        target.push_back(std::move(variation));
    }
    return true;
}

bool MimicObjectData::decodeCharacterScale(const rti1516e::VariableLengthData& value, float target[3])
{
    const zexbytes::ByteView bytes = zexbytes::bytesOf(value);
    // Under 12 bytes target stays unchanged; bytes beyond the first 12 are ignored.
    if (bytes.size < 12)
        return false;
    // Component i comes from bytes 4i to 4i+3, read at fixed offsets because the size was checked
    // above.
    for (int i = 0; i < 3; ++i)
        target[i] = zexbytes::bitsToFloat(zexbytes::loadBE32(bytes.data + 4 * i));
    return true;
}

void MimicObjectData::decodeCharacterPatches(const rti1516e::VariableLengthData& value,
                                             MimicCharacterPatches& target)
{
    const zexbytes::ByteView bytes = zexbytes::bytesOf(value);
    // Nothing is returned, so a caller cannot tell a value that was too short from one that
    // decoded.
    if (bytes.size < kCharacterPatchesMinimumBytes)
        return;
    const std::uint8_t* cursor = bytes.data;
    std::size_t remaining = bytes.size;
    if (!readPatch(cursor, remaining, target.rank) || !readPatch(cursor, remaining, target.unit) ||
        !readPatch(cursor, remaining, target.personalUnit))
        return;
    // Bytes 18-19 pad the name length to offset 20.
    std::uint16_t padding = 0;
    std::uint32_t nameLength = 0;
    // The three patches are already written by now, so a name that is not all there leaves new
    // patches beside the old name.
    if (!readUInt16BE(cursor, remaining, padding) || !readUInt32BE(cursor, remaining, nameLength) ||
        nameLength > remaining)
        return;
    target.name.assign(reinterpret_cast<const char*>(cursor), nameLength);
}

std::string MimicObjectData::formatObjectIdentifier() const
{
    return objectIdentifier;
}

std::string MimicObjectData::formatEntityIdentifier() const
{
    return notAvailableOr(entityIdentifier);
}

std::string MimicObjectData::formatCharacterType() const
{
    return notAvailableOr(characterType);
}

std::string MimicObjectData::formatAppearance() const
{
    // Empty raw bytes mean the attribute never arrived; raw bytes that yielded no body and no
    // tokens show only their count.
    if (appearanceData.empty())
        return "Not Available";
    if (appearance.body.empty() && appearance.head.empty() && appearance.item.empty() &&
        appearance.accessories.empty())
        return "Appearance Data (" + std::to_string(appearanceData.size()) + " bytes)";
    return formatAppearanceDetail(appearance);
}

std::string MimicObjectData::formatAction() const
{
    if (actionData.empty())
        return "Not Available";
    // The offset is not part of this check, so an action carrying only an offset still shows as a
    // byte count.
    if (action.animation.empty() && action.pause.empty() && action.speed == 0.0 && action.transitionSpeed == 0.0)
        return "Action Data (" + std::to_string(actionData.size()) + " bytes)";
    return formatActionDetail(action);
}

std::string MimicObjectData::formatVisible() const
{
    return visible ? "Visible" : "Hidden";
}

std::string MimicObjectData::formatShapeVariation() const
{
    return shapeVariationData.empty() ? std::string("Not Available") : formatShapeVariationList(shapeVariations);
}

std::string MimicObjectData::formatCharacterScale() const
{
    if (characterScaleData.empty())
        return "Not Available";
    // The default scale of 1, 1, 1 shows as a byte count, just as if nothing had been decoded.
    if (characterScale[0] == 1.0f && characterScale[1] == 1.0f && characterScale[2] == 1.0f)
        return "Character Scale Data (" + std::to_string(characterScaleData.size()) + " bytes)";
    return "Scale: " + formatScaleVector(characterScale);
}

std::string MimicObjectData::formatBodyWeight() const
{
    // Zero is taken as never received, so a real weight of 0 also shows as "Not Available".
    return bodyWeight == 0.0f ? std::string("Not Available") : fixedText(bodyWeight, 6);
}

std::string MimicObjectData::formatCharacterPatches() const
{
    if (characterPatchesData.empty())
        return "Not Available";
    const MimicCharacterPatches& p = characterPatches;
    if (isBlank(p.rank) && isBlank(p.unit) && isBlank(p.personalUnit) && p.name.empty())
        return "Character Patches Data (" + std::to_string(characterPatchesData.size()) + " bytes)";
    return "Character Patches:\n  " + formatPatchDetail(p, enumerationMapping);
}

std::string MimicObjectData::formatAppearanceDetail(const MimicAppearance& appearance)
{
    // Blank parts read "(empty)" and missing accessories "(none)", so every line appears even when
    // the value is sparse.
    std::string text = "  Body: " + orEmptyMark(appearance.body) + "\n  Head: " + orEmptyMark(appearance.head) +
                       "\n  Item: " + orEmptyMark(appearance.item) + "\n  Accessories: ";
    if (appearance.accessories.empty()) {
        text += "(none)";
    } else {
        for (std::size_t i = 0; i < appearance.accessories.size(); ++i) {
            if (i > 0)
                text += ", ";
            text += appearance.accessories[i];
        }
    }
    return text + "\n";
}

std::string MimicObjectData::formatActionDetail(const MimicAction& action)
{
    return "  Animation: " + orEmptyMark(action.animation) + "\n  Pause: " + orEmptyMark(action.pause) +
           "\n  Speed: " + fixedText(action.speed, 6) + "\n  Offset: " + formatScaleVector(action.offset) +
           "\n  TransitionSpeed: " + fixedText(action.transitionSpeed, 6) + "\n";
}

std::string MimicObjectData::formatScaleVector(const float vector[3])
{
    return "(" + fixedText(vector[0], 6) + ", " + fixedText(vector[1], 6) + ", " + fixedText(vector[2], 6) + ")";
}

std::string MimicObjectData::formatShapeVariationList(const std::vector<MimicShapeVariation>& variations)
{
    if (variations.empty())
        return "(no shape variations)";
    // Each entry goes on its own indented line after a header holding the count, numbered from
    // zero.
    std::string text = "Shape Variations (" + std::to_string(variations.size()) + "):\n";
    for (std::size_t i = 0; i < variations.size(); ++i)
        text += "  [" + std::to_string(i) + "] " + formatShapeVariationEntry(variations[i]) + "\n";
    return text;
}

std::string MimicObjectData::formatShapeVariationEntry(const MimicShapeVariation& variation)
{
    const std::size_t size = variation.pixelData.size();
    std::string text = "LinkIndex: " + std::to_string(variation.linkIndex) +
                       ", ShapeIndex: " + std::to_string(variation.shapeIndex) +
                       ", PixelData: " + std::to_string(size) + " bytes";
    if (size == 0)
        return text;
    text += " [";
    // At most the first eight bytes: 10 bytes give eight hex pairs and then "...", 3 bytes give
    // three pairs and no ellipsis.
    for (std::size_t i = 0; i < size && i < kPixelBytesShown; ++i) {
        // Two hex digits and the terminator fit in four chars, since one byte never needs more
        // than two digits.
        char hex[4];
        std::snprintf(hex, sizeof hex, "%02X", variation.pixelData[i]);
        if (i > 0)
            text += " ";
        text += hex;
    }
    if (size > kPixelBytesShown)
        text += "...";
    return text + "]";
}

std::string MimicObjectData::formatPatchDetail(const MimicCharacterPatches& patches,
                                               const EnumerationMapping* mapping)
{
    return "Rank: " + formatServicePatch(patches.rank, mapping) + "\n  Unit: " +
           formatServicePatch(patches.unit, mapping) + "\n  Personal Unit: " +
           formatServicePatch(patches.personalUnit, mapping) + "\n  Name: \"" + patches.name + "\"";
}

std::string MimicObjectData::formatServicePatch(const MimicPatch& patch, const EnumerationMapping* mapping)
{
    // Without a mapping the numeric country code is shown; with one, the mapped name is converted
    // to UTF-8 for the std::string.
    const std::string country =
        mapping ? mapping->getCountryName(patch.country).toUtf8().toStdString() : std::to_string(patch.country);
    return "Country:" + country + " Service:" + std::to_string(patch.service) +
           " Patch:" + std::to_string(patch.patch);
}
