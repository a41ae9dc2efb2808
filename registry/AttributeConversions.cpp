/*
 * Builds the decoder, setter and getter closures of each attribute family, each capturing a
 * pointer to the EntityData member it serves, so one factory covers every field of the same kind.
 * The helpers in the anonymous namespace parse text without depending on the process locale, and
 * they build name-to-code lists by calling the decoder's own name functions, so a setter reads
 * back exactly the words its decoder writes. Decoders return an empty string when the value does
 * not decode, except uniqueIdText and markingText. The Spatial and articulated-parameter families
 * get the do-nothing setter ignoreText, because the registry's apply step writes those fields
 * itself.
 */
#include "registry/AttributeConversions.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

#include "decoding/EnumerationTexts.h"
#include "decoding/HlaReaders.h"
#include "decoding/NumberText.h"
#include "decoding/SpatialDecoding.h"
#include "records/EntityData.h"

namespace {

// The white space the standard conversions skip, in the "C" locale.
std::size_t skipSpace(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    return i;
}

// The unsigned conversion of the standard library where unsigned long has 32 bits: leading white space and a
// sign accepted, trailing characters ignored, a negative number wrapped modulo 2^32, and anything above
// 4294967295 rejected. Where unsigned long is wider std::stoul accepts 99999999999 and the field would keep
// only its low bits, so the range is checked here.
bool parseUnsigned32(const std::string& text, std::uint32_t& out) {
    std::size_t i = skipSpace(text);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Sixty-four bits leave room for one more digit past the 32-bit limit: at most 4294967295 * 10
    // + 9 before the check, so the loop never overflows.
    std::uint64_t magnitude = 0;
    std::size_t digits = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits) {
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(text[i] - '0');
        // Rejecting as soon as the limit is passed means "4294967296" fails at its last digit, and
        // a run of many more digits cannot wrap the accumulator.
        if (magnitude > 0xFFFFFFFFull) return false;
    }
    // "", "+", "-" and "abc" fail here, and out keeps its previous value.
    if (digits == 0) return false;
    const auto value = static_cast<std::uint32_t>(magnitude);
    // The negation wraps modulo 2^32: "-1" gives 4294967295, and "-0" gives 0.
    out = negative ? static_cast<std::uint32_t>(0u - value) : value;
    return true;
}

// std::stof without its dependence on the process locale: a Qt program runs with the user's locale, where
// strtof would stop "12.3" at the point and read 12. Leading white space and a sign accepted, trailing
// characters ignored; no number or one outside the float range fails.
bool parseFloat(const std::string& text, float& out) {
    const char* first = text.data() + skipSpace(text);
    const char* last = text.data() + text.size();
    // std::from_chars accepts a leading '-' but neither a '+' nor white space, so both are removed
    // here first.
    if (first != last && *first == '+') {
        ++first;
        // "+-5" is rejected, as the standard conversion would reject it.
        if (first != last && *first == '-') return false;
    }
    float value = 0.0f;
    const auto result = std::from_chars(first, last, value);
    // An out-of-range number also lands here, so out is written only on success; from_chars also
    // reads "inf" and "nan", which do reach out.
    if (result.ec != std::errc()) return false;
    out = value;
    return true;
}

// The code inside "Unknown (n)", the fallback text of every name table; 0 for any other text.
std::uint32_t codeOfUnknownText(const std::string& text) {
    static const std::string prefix = "Unknown (";
    if (text.size() < prefix.size() || text.compare(0, prefix.size(), prefix) != 0) return 0;
    // The prefix check guarantees that this finds the '(' of the prefix itself.
    const std::size_t open = text.find('(');
    const std::size_t close = text.find(')', open + 1);
    if (close == std::string::npos) return 0;
    std::uint32_t code = 0;
    // "Unknown (7)" gives 7, "Unknown (x)" gives 0, and "Unknown (-1)" wraps to 4294967295 through
    // parseUnsigned32.
    return parseUnsigned32(text.substr(open + 1, close - open - 1), code) ? code : 0;
}

// Name-to-code pairs of a name table, taken from the table itself so that the setter reads exactly the words
// the decoder writes. Every name of these tables lies below 256.
template <typename Code>
std::vector<std::pair<std::string, Code>> namedCodes(std::string (*name)(Code)) {
    std::vector<std::pair<std::string, Code>> named;
    // Only codes 0 to 255 are probed, so a name above 255 is never read back by name; it comes
    // back only through codeOfUnknownText.
    for (unsigned code = 0; code < 256; ++code) {
        std::string text = name(static_cast<Code>(code));
        // The table's own fallback text is left out, so "Unknown (n)" never matches by name and
        // goes to codeOfUnknownText.
        if (text != "Unknown (" + std::to_string(code) + ")") named.emplace_back(std::move(text), code);
    }
    return named;
}

template <typename Code>
bool lookUpName(const std::vector<std::pair<std::string, Code>>& named, const std::string& text, Code& out) {
    for (const auto& entry : named) {
        if (entry.first == text) {
            out = entry.second;
            return true;
        }
    }
    return false;
}

AttributeConversions flag(bool EntityData::*field, const char* trueWord, const char* falseWord) {
    const std::string yes = trueWord;
    const std::string no = falseWord;
    return {[yes, no](const rti1516e::VariableLengthData& value, const AttributeErrorCallback&) -> std::string {
                bool on = false;
                // A value that does not decode yields empty text, which the setter then stores as
                // false.
                if (!decodeBoolean8(value, on)) return {};
                return on ? yes : no;
            },
            [field, yes](EntityData& entity, const std::string& text) { entity.*field = text == yes; },
            [field, yes, no](const EntityData& entity) { return entity.*field ? yes : no; }};
}

AttributeConversions enumerationWithDecoder(std::uint32_t EntityData::*field, std::string (*name)(std::uint32_t),
                                            AttributeDecoder decoder) {
    // The list is built once per factory call and copied into the setter.
    auto named = namedCodes(name);
    return {std::move(decoder),
            [field, named](EntityData& entity, const std::string& text) {
                std::uint32_t code = 0;
                // A known name gives its code and "Unknown (300)" gives 300; any other text stores
                // 0.
                entity.*field = lookUpName(named, text, code) ? code : codeOfUnknownText(text);
            },
            [field, name](const EntityData& entity) { return name(entity.*field); }};
}

// The setter of the families whose fields are written by the registry's apply step.
void ignoreText(EntityData&, const std::string&) {}

// An attached part (parameter type 1) carries a station and a store type where other parameters carry a part
// class, a type metric and a value.
bool isAttachedPart(const ArticulatedParameter& entry) {
    return entry.parameterType == 1;
}

using Vector3 = double[3];

std::string vectorText(const Vector3& v, int decimals, const char* close) {
    // For example "(1.50, -2.00, 0.25) m/s" when close is ") m/s".
    return "(" + fixedText(v[0], decimals) + ", " + fixedText(v[1], decimals) + ", " + fixedText(v[2], decimals) +
           close;
}

// Built in one string: every reflected Spatial formats several of these.
std::string labelledVector(const Vector3& v, const char* a, const char* b, const char* c) {
    std::string text;
    // Sixty-four characters hold the three labels and three two-decimal numbers of usual sizes
    // without reallocating.
    text.reserve(64);
    text += a;
    appendFixed(text, v[0], 2);
    text += b;
    appendFixed(text, v[1], 2);
    text += c;
    appendFixed(text, v[2], 2);
    return text;
}

// Decodes into scratch vectors: only the apply step writes the entity.
AttributeDecoder spatialDecoder(int which, int decimals, const char* close) {
    // which selects the vector shown: 0 is the position, 1 the velocity and 2 the orientation, the
    // order decodeSpatial fills its outputs in.
    return [which, decimals, close](const rti1516e::VariableLengthData& value, const AttributeErrorCallback& onError) {
        double scratch[3][3] = {};
        // Only this decoder passes onError on, so the reason a Spatial value failed to decode
        // reaches the caller.
        if (!decodeSpatial(value, scratch[0], scratch[1], scratch[2], onError)) return std::string();
        return vectorText(scratch[which], decimals, close);
    };
}

}  // namespace

AttributeConversions onOffFlag(bool EntityData::*field) {
    return flag(field, "ON", "OFF");
}
AttributeConversions upperYesNoFlag(bool EntityData::*field) {
    return flag(field, "YES", "NO");
}
AttributeConversions mixedYesNoFlag(bool EntityData::*field) {
    return flag(field, "Yes", "No");
}
AttributeConversions enabledDisabledFlag(bool EntityData::*field) {
    // Here the true word is "DISABLED", so a set field is shown as DISABLED and any other text
    // stores false.
    return flag(field, "DISABLED", "ENABLED");
}

AttributeConversions enumerationName(std::uint32_t EntityData::*field, std::string (*name)(std::uint32_t)) {
    return enumerationWithDecoder(field, name,
                                  [name](const rti1516e::VariableLengthData& value, const AttributeErrorCallback&) {
                                      std::uint32_t code = 0;
                                      return decodeUInt32(value, code) ? name(code) : std::string();
                                  });
}

AttributeConversions activityName16(std::uint32_t EntityData::*field) {
    return enumerationWithDecoder(field, activityName,
                                  [](const rti1516e::VariableLengthData& value, const AttributeErrorCallback&) {
                                      std::uint16_t code = 0;
                                      // The 16-bit code is widened to the 32-bit code that
                                      // activityName takes.
                                      return decodeUInt16(value, code) ? activityName(code) : std::string();
                                  });
}

AttributeConversions damageStateConversions(std::uint8_t EntityData::*field) {
    // Code is deduced from damageStateName's parameter, and lookUpName writes into the field
    // directly, so an unknown text changes nothing.
    auto named = namedCodes(damageStateName);
    return {[](const rti1516e::VariableLengthData& value, const AttributeErrorCallback&) {
                std::uint8_t code = 0;
                return decodeEnum32LowByte(value, code) ? damageStateName(code) : std::string();
            },
            // a text that names no state, "Unknown (n)" included, keeps the stored state
            [field, named](EntityData& entity, const std::string& text) { lookUpName(named, text, entity.*field); },
            [field](const EntityData& entity) { return damageStateName(entity.*field); }};
}

AttributeConversions signatureIndex(std::int16_t EntityData::*field) {
    return {[](const rti1516e::VariableLengthData& value, const AttributeErrorCallback&) {
                std::uint16_t bits = 0;
                if (!decodeUInt16(value, bits)) return std::string();
                // The bits are reinterpreted as signed: 0xFFFF is shown as "-1".
                return std::to_string(static_cast<std::int16_t>(bits));
            },
            [field](EntityData& entity, const std::string& text) {
                int number = 0;
                try {
                    // std::stoi skips leading white space and ignores trailing characters, so "12
                    // dB" stores 12.
                    number = std::stoi(text);
                } catch (const std::logic_error&) {  // no digits, or outside the 32-bit range
                    number = 0;
                }
                // Only the low 16 bits are kept: "40000" is stored and shown as -25536.
                entity.*field = static_cast<std::int16_t>(static_cast<std::uint16_t>(number));
            },
            [field](const EntityData& entity) { return std::to_string(entity.*field); }};
}

// The published speed is unsigned: 40000 tenths is 4000.0 m/s.
AttributeConversions measuredSpeed(std::uint16_t EntityData::*field) {
    return {
        [](const rti1516e::VariableLengthData& value, const AttributeErrorCallback&) {
            std::uint16_t tenths = 0;
            if (!decodeUInt16(value, tenths)) return std::string();
            // 123 tenths is shown as "12.3 m/s".
            return fixedText(static_cast<float>(tenths) / 10.0, 1) + " m/s";
        },
        [field](EntityData& entity, const std::string& text) {
            float metresPerSecond = 0.0f;
            // parseFloat stops at the space, so " m/s" is ignored; text with no number stores 0.
            if (!parseFloat(text, metresPerSecond)) metresPerSecond = 0.0f;  // stops at " m/s"
            const float tenths = metresPerSecond * 10.0f;
            // Converting a float that an int cannot hold (infinity, NaN, 1e30) is undefined; such a text
            // stores 0 like any other unreadable one.
            const bool representable = std::isfinite(tenths) && tenths > -2147483648.0f && tenths < 2147483648.0f;
            // The conversion truncates toward zero: "12.34 m/s" gives 123.4 tenths and stores 123.
            const int truncated = representable ? static_cast<int>(tenths) : 0;
            // Only the low 16 bits are kept: 7000.0 m/s is 70000 tenths, stored as 4464, and "-1"
            // becomes 65526.
            entity.*field = static_cast<std::uint16_t>(truncated);
        },
        [field](const EntityData& entity) { return fixedText(static_cast<float>(entity.*field) / 10.0, 1) + " m/s"; }};
}

AttributeConversions recordText(std::string EntityData::*field, RecordTextDecoder decode, std::string emptyText) {
    return {
        [decode](const rti1516e::VariableLengthData& value, const AttributeErrorCallback&) { return decode(value); },
        [field](EntityData& entity, const std::string& text) { entity.*field = text; },
        [field, emptyText](const EntityData& entity) { return (entity.*field).empty() ? emptyText : entity.*field; }};
}

AttributeConversions hexDumpText(std::string EntityData::*field) {
    return recordText(field, hexDump, "Empty");
}

AttributeConversions spatialPositionConversions() {
    // The decoder shows the position as "(1.50, -2.00, 0.25)", while the getter shows the labelled
    // form produced by formatSpatialPosition.
    return {spatialDecoder(0, 2, ")"), ignoreText, formatSpatialPosition};
}

AttributeConversions spatialVelocityConversions() {
    return {spatialDecoder(1, 2, ") m/s"), ignoreText,
            [](const EntityData& entity) { return labelledVector(entity.velocity, "X: ", ", Y: ", ", Z: "); }};
}

AttributeConversions spatialOrientationConversions() {
    return {spatialDecoder(2, 3, ") rad"), ignoreText, [](const EntityData& entity) {
                return labelledVector(entity.orientation, "Psi: ", ", Theta: ", ", Phi: ");
            }};
}

AttributeConversions articulatedParametersConversions() {
    auto decoder = [](const rti1516e::VariableLengthData& value, const AttributeErrorCallback&) {
        std::vector<ArticulatedParameter> entries;
        if (!decodeArticulatedParameters(value, entries)) return std::string();
        std::string text = std::to_string(entries.size()) + " parameters";
        // At most three entries are described: five entries give "5 parameters [a, b, c...]" and
        // none give "0 parameters".
        for (std::size_t i = 0; i < entries.size() && i < 3; ++i) {
            text += i == 0 ? " [" : ", ";
            // The decoder has no entity, so it names the part class through
            // articulatedPartTypeNameDefault, where the getter uses the entity's enumeration
            // mapping.
            text += isAttachedPart(entries[i]) ? "Station " + std::to_string(entries[i].partClass) + "/" +
                                                     formatEntityType(entries[i].storeType)
                                               : articulatedPartTypeNameDefault(entries[i].partClass) + "/" +
                                                     articulatedParameterTypeMetricName(entries[i].typeMetric) + ":" +
                                                     fixedText(entries[i].value, 2);
        }
        // The bracket is closed only when it was opened, that is when at least one entry exists.
        if (!entries.empty()) text += std::string(entries.size() > 3 ? "..." : "") + "]";
        return text;
    };
    auto getter = [](const EntityData& entity) {
        const auto& entries = entity.articulatedParameters;
        if (entries.empty()) return std::string("(No parameters)");
        std::string text = std::to_string(entries.size()) + " parameter(s):\n";
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const ArticulatedParameter& entry = entries[i];
            if (i > 0) text += "\n";
            text += "  " + std::to_string(i + 1) + ". ";
            if (isAttachedPart(entry))
                text += "Station: " + std::to_string(entry.partClass) +
                        ", Store Type: " + formatEntityType(entry.storeType);
            else
                text += "Class: " + articulatedPartTypeName(entry.partClass, entity.enumerationMapping) +
                        ", Type: " + articulatedParameterTypeMetricName(entry.typeMetric) +
                        ", Value: " + fixedText(entry.value, 2);
            // Change and attachment numbers are shown only when they are not 0.
            if (entry.change != 0) text += " (Changed: " + std::to_string(entry.change) + ")";
            if (entry.attachedTo != 0) text += " (Part: " + std::to_string(entry.attachedTo) + ")";
        }
        return text;
    };
    return {decoder, ignoreText, getter};
}

std::string entityIdentifierText(const rti1516e::VariableLengthData& value) {
    std::string text;
    return decodeEntityIdentifierText(value, text) ? text : std::string();
}

std::string entityTypeOnlyText(const rti1516e::VariableLengthData& value) {
    std::uint32_t kind = 0;
    std::string text;
    // The kind that decodeEntityTypeText reports is discarded; only the text is kept.
    return decodeEntityTypeText(value, kind, text) ? text : std::string();
}

std::string forceIdentifierText(const rti1516e::VariableLengthData& value) {
    std::string text;
    return decodeForceIdentifier(value, text) ? text : std::string();
}

std::string markingText(const rti1516e::VariableLengthData& value) {
    std::string text;
    // The result of decodeMarking is not checked, so whatever text it left behind is returned.
    decodeMarking(value, text);
    return text;
}

std::string uniqueIdText(const rti1516e::VariableLengthData& value) {
    std::string text;
    // A value that does not decode is shown as "N/A" rather than as empty text.
    return decodeUuid(value, text) ? text : std::string("N/A");
}

std::string callsignText(const rti1516e::VariableLengthData& value) {
    std::string text;
    return decodeHlaUnicodeStringAlias(value, text) ? text : std::string();
}

std::string hexDump(const rti1516e::VariableLengthData& value) {
    static const char digits[] = "0123456789ABCDEF";
    // An empty value gives an empty text, and the pointer is then never read.
    const auto* bytes = static_cast<const unsigned char*>(value.data());
    std::string text;
    text.reserve(value.size() * 2);
    for (std::size_t i = 0; i < value.size(); ++i) {
        // The high nibble comes first, so the byte 0x3A is written as "3A".
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 0x0F];
    }
    return text;
}

std::string formatSpatialPosition(const EntityData& entity) {
    return labelledVector(entity.position, "X: ", ", Y: ", ", Z: ");
}

std::string formatArticulatedParametersSummary(const EntityData& entity) {
    const auto& entries = entity.articulatedParameters;
    if (entries.empty()) return "(No parameters)";
    std::string text = "[" + std::to_string(entries.size()) + " params] ";
    for (std::size_t i = 0; i < entries.size() && i < 3; ++i) {
        if (i > 0) text += ", ";
        // Unlike the decoder's summary, entries that are not attached parts omit the part class
        // and show only the metric and the value, for example "Azimuth:1.00".
        text += isAttachedPart(entries[i])
                    ? "Station " + std::to_string(entries[i].partClass) + ":" + formatEntityType(entries[i].storeType)
                    : articulatedParameterTypeMetricName(entries[i].typeMetric) + ":" + fixedText(entries[i].value, 2);
    }
    // More than three entries end in "..." with no closing bracket.
    if (entries.size() > 3) text += "...";
    return text;
}
