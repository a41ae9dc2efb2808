/*
 * Turns the decoded fields of a WfdExtendedAttributes record into display text. Single values go
 * through textOrNA or numberOrNA, so an empty text or a zero reads "N/A". Each list goes through
 * listText, with appendPairLine or a per-element lambda writing the part after the number. Range
 * items are named through the record's enumerationMapping when it is set, and by raw ID otherwise.
 * The formatters only read the record's fields and keep no state of their own.
 */
#include "records/WfdExtendedAttributesData.h"

#include "decoding/EnumerationTexts.h"
#include "decoding/NumberText.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace {

std::string textOrNA(const std::string& text)
{
    return text.empty() ? std::string("N/A") : text;
}

std::string numberOrNA(std::uint32_t number)
{
    // Zero stands for "not set", so a genuine value of 0 also shows as "N/A".
    return number == 0 ? std::string("N/A") : std::to_string(number);
}

std::string lowerHex(std::uint32_t value)
{
    char buffer[16];
    // Sixteen bytes hold the at most eight hex digits of a 32-bit value plus the NUL, with no
    // leading zeros or prefix.
    std::snprintf(buffer, sizeof buffer, "%x", static_cast<unsigned>(value));
    return buffer;
}

// "[N <noun>]" and one "  i. ..." line per element, numbered from 1, no line feed after the last.
template <typename Element, typename Line>
std::string listText(const std::vector<Element>& elements, const char* noun, Line line)
{
    // An empty list reads "N/A" rather than "[0 ...]".
    if (elements.empty())
        return "N/A";
    std::string text = "[" + std::to_string(elements.size()) + " " + noun + "]";
    std::size_t number = 0;
    for (const Element& element : elements) {
        // Two markings give "[2 markings]\n  1. k: v\n  2. k: v", where the caller's line writer
        // adds the element text after each "i. ".
        text += "\n  " + std::to_string(++number) + ". ";
        line(text, element);
    }
    return text;
}

void appendPairLine(std::string& text, const WfdKeyValuePair& pair)
{
    text += pair.key + ": " + pair.value;
}

} // namespace

std::string rangePropertyTypeName(std::uint32_t code)
{
    static const char* const kNames[] = {"Unknown",     "BallisticGun",       "IndirectFire", "MissileSystem",
                                         "RangeProperty", "SensorRange", "MaximumSensorRange", "Generic"};
    // The low two decimal digits pick the name: 7 gives "Generic", and 42 is past the eight names,
    // so it gives "Invalid(42)".
    const std::uint32_t base = code % 100;
    std::string name = base < std::size(kNames) ? std::string(kNames[base])
                                                : "Invalid(" + std::to_string(base) + ")";
    // Codes below 100 carry no version word.
    if (code < 100)
        return name;
    if (code < 200)
        return "V2 " + name;
    if (code < 300)
        return "V3 " + name;
    // From 300 on, the version is code / 100, so 512 gives "V5 Invalid(12)".
    return "V" + std::to_string(code / 100) + " " + name;
}

std::string wfdFlagsText(std::uint32_t flags)
{
    static const char* const kBitNames[] = {"WfdSimulated", "IsSubordinateOfForce", "IndependentlyTasked",
                                            "UnderFire",    "HasPlan",              "ExecutingPlan",
                                            "IsCurrentlyTasked", "IsClutterEntity"};
    // The decimal value always comes first. Zero returns just "0", with no parentheses.
    std::string text = std::to_string(flags);
    if (flags == 0)
        return text;
    std::string names;
    // Only the low eight bits have names, and they are listed from bit 0 upward.
    for (unsigned bit = 0; bit < 8; ++bit) {
        if (flags & (1u << bit)) {
            if (!names.empty())
                names += ", ";
            names += kBitNames[bit];
        }
    }
    // All bits above the low byte are reported together as one hex mask, so 0x300 gives "768
    // (UnknownBits(0x300))".
    const std::uint32_t unknownBits = flags & ~0xFFu;
    if (unknownBits != 0) {
        if (!names.empty())
            names += ", ";
        names += "UnknownBits(0x" + lowerHex(unknownBits) + ")";
    }
    return text + " (" + names + ")";
}

WfdExtendedAttributesData::WfdExtendedAttributesData() = default;

WfdExtendedAttributesData::~WfdExtendedAttributesData() = default;

std::string WfdExtendedAttributesData::attributeName(std::size_t index) const
{
    return "WfdAttribute_" + std::to_string(index);
}

std::string WfdExtendedAttributesData::objectTypeName() const
{
    // Falls back to the fixed class name when none was recorded.
    return className.empty() ? std::string("WfdExtendedAttributes") : className;
}

std::string WfdExtendedAttributesData::formatAssociatedObjectIdentifier() const
{
    return textOrNA(associatedObjectIdentifier);
}

std::string WfdExtendedAttributesData::formatObjectDataVersion() const
{
    return numberOrNA(objectDataVersion);
}

std::string WfdExtendedAttributesData::formatPropertyVersion() const
{
    return numberOrNA(propertyVersion);
}

std::string WfdExtendedAttributesData::formatAssociatedEntityIdentifier() const
{
    const EntityIdentifier& id = associatedEntityIdentifier;
    // An all-zero identifier counts as absent, like the zero and empty checks of the other single
    // values.
    if (id.site == 0 && id.application == 0 && id.entity == 0)
        return "N/A";
    return formatEntityIdentifier(id);
}

std::string WfdExtendedAttributesData::formatObjectLabel() const
{
    return textOrNA(objectLabel);
}

std::string WfdExtendedAttributesData::formatEchelonId() const
{
    return textOrNA(echelonId);
}

std::string WfdExtendedAttributesData::formatOverlayParent() const
{
    return textOrNA(overlayParent);
}

std::string WfdExtendedAttributesData::formatWfdFlags() const
{
    // Zero reads "N/A" here, although wfdFlagsText on its own would give "0".
    return wfdFlags == 0 ? std::string("N/A") : wfdFlagsText(wfdFlags);
}

std::string WfdExtendedAttributesData::formatSessionId() const
{
    return numberOrNA(sessionId);
}

std::string WfdExtendedAttributesData::formatMessageVersionSupported() const
{
    return numberOrNA(messageVersionSupported);
}

std::string WfdExtendedAttributesData::formatRulesOfEngagement() const
{
    return textOrNA(rulesOfEngagement);
}

std::string WfdExtendedAttributesData::formatBoundingVolume() const
{
    return textOrNA(boundingVolume);
}

std::string WfdExtendedAttributesData::formatBoundingVolumeOffset() const
{
    return textOrNA(boundingVolumeOffset);
}

std::string WfdExtendedAttributesData::formatSimEngineAddress() const
{
    return textOrNA(simEngineAddress);
}

std::string WfdExtendedAttributesData::formatMarkings() const
{
    return listText(markings, "markings", appendPairLine);
}

std::string WfdExtendedAttributesData::formatExtendedData() const
{
    return listText(extendedData, "key-value pairs", appendPairLine);
}

std::string WfdExtendedAttributesData::formatRangeItems() const
{
    return listText(rangeItems, "range items", [this](std::string& text, const WfdRangeItem& item) {
        // Without a mapping the ring type is shown as its number, such as "ID 3".
        text += enumerationMapping ? rangeTypeName(item.rangeId, enumerationMapping)
                                   : "ID " + std::to_string(item.rangeId);
        text += ": Range ";
        // One digit after the decimal point, in the same way as the 6 in decodeVector3Text gives
        // six.
        appendFixed(text, item.range, 1);
        // The color is unpadded lowercase hex, so 0x0000FF00 shows as "Color 0xff00".
        text += "m (" + rangePropertyTypeName(item.propertyType) + ", Color 0x" + lowerHex(item.color) + ")";
        // Only the number of wedges is shown, not their values.
        if (!item.wedges.empty())
            text += " [" + std::to_string(item.wedges.size()) + " wedges]";
    });
}

std::string WfdExtendedAttributesData::formatExtendedAttributes() const
{
    return listText(extendedAttributes, "extended attributes",
                    [](std::string& text, const WfdExtendedAttribute& attribute) {
                        // The quoted name and the byte count always appear. The hex preview is
                        // added only when there is data.
                        text += "\"" + attribute.name + "\": " + std::to_string(attribute.data.size()) + " bytes";
                        if (!attribute.data.empty())
                            text += " (0x" + formatBytesHex(attribute) + ")";
                    });
}

std::string WfdExtendedAttributesData::formatBytesHex(const WfdExtendedAttribute& attribute)
{
    static const char kDigits[] = "0123456789abcdef";
    // At most 32 bytes are shown, which is 64 digits. The reserve leaves room for the three dots.
    const std::size_t shown = std::min<std::size_t>(attribute.data.size(), 32);
    std::string text;
    text.reserve(shown * 2 + 3);
    for (std::size_t i = 0; i < shown; ++i) {
        // High nibble first, so the byte 0xA5 becomes "a5".
        text += kDigits[attribute.data[i] >> 4];
        text += kDigits[attribute.data[i] & 0x0F];
    }
    if (attribute.data.size() > 32)
        text += "...";
    return text;
}
