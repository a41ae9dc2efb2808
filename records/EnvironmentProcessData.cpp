/*
 * Turns the last reflected state of one EnvironmentProcess into display text and keeps its update
 * history. The per-instance formatXText members read one stored field each and fall back to "N/A",
 * "Unknown" or "No Environment Records" when nothing was stored; otherwise they hand the bytes to
 * the static formatters. Those decode the raw bytes themselves and turn a failed decode into a
 * fixed message instead of letting the exception escape. The constructor passes the current clock
 * ticks to RecordFrame, and recordUpdate trims updateHistory through the shared ten-second rule.
 */
#include "records/EnvironmentProcessData.h"

#include "decoding/ByteOrder.h"
#include "decoding/EnumerationTexts.h"
#include "records/Clock.h"

#include <exception>

using zexbytes::bytesOf;
using zexbytes::loadBE16;
using zexbytes::loadBE32;

EnvironmentProcessData::EnvironmentProcessData()
    : RecordFrame(Clock::nowTicks())
{
}

EnvironmentProcessData::~EnvironmentProcessData() = default;

std::string EnvironmentProcessData::attributeName(std::size_t index) const
{
    // Names attributes by position only, with no handle lookup; for example, index 3 gives
    // "EnvironmentProcessAttribute_3".
    return "EnvironmentProcessAttribute_" + std::to_string(index);
}

std::string EnvironmentProcessData::objectTypeName() const
{
    // An empty className, as before any class name has been stored, falls back to the generic
    // "EnvironmentProcess".
    return className.empty() ? std::string("EnvironmentProcess") : className;
}

void EnvironmentProcessData::recordUpdate(std::uint64_t bytes)
{
    TenSecondWindowRule::recordUpdate(updateHistory, bytes);
}

std::string EnvironmentProcessData::formatProcessIdentifierText() const
{
    return processIdentifier.size() == 0 ? std::string("N/A") : formatProcessIdentifier(processIdentifier);
}

std::string EnvironmentProcessData::formatTypeText() const
{
    return formatEnvironmentTypeOrUnknown(environmentType);
}

std::string EnvironmentProcessData::formatModelTypeText() const
{
    return modelType.size() == 0 ? std::string("N/A") : formatModelType(modelType);
}

std::string EnvironmentProcessData::formatActive() const
{
    return active ? "Active" : "Inactive";
}

std::string EnvironmentProcessData::formatSequenceNumber() const
{
    return std::to_string(sequenceNumber);
}

std::string EnvironmentProcessData::formatEnvironmentRecordsText(const EnumerationMapping* mapping) const
{
    return environmentRecords.size() == 0 ? std::string("No Environment Records")
                                          : formatEnvironmentRecords(environmentRecords, mapping);
}

std::string EnvironmentProcessData::formatProcessIdentifier(const rti1516e::VariableLengthData& value)
{
    try {
        const auto bytes = bytesOf(value);
        if (bytes.size < 6)
            return "Invalid ProcessIdentifier data";
        // Reads three big-endian uint16 at offsets 0, 2 and 4, so bytes 00 01 00 02 00 03 give
        // "1.2.3"; bytes past the sixth are ignored.
        return std::to_string(loadBE16(bytes.data)) + "." + std::to_string(loadBE16(bytes.data + 2)) + "." +
               std::to_string(loadBE16(bytes.data + 4));
    } catch (const std::exception&) {
        return "ProcessIdentifier decode error";
    }
}

std::string EnvironmentProcessData::formatEnvironmentType(const EntityType& type)
{
    // Each coded field is followed by its number in parentheses and a separator, so a kind of 3
    // yields "<kind name> (3), ". Country, specific and extra are printed as bare numbers.
    const auto code = [](unsigned number) { return " (" + std::to_string(number) + "), "; };
    return objectKindName(type.kind) + code(type.kind) + domainName(type.domain) + code(type.domain) +
           "Class: " + std::to_string(type.country) + ", " + environmentCategoryName(type.category) +
           code(type.category) + formatSubcategory(type.subcategory) + code(type.subcategory) +
           "Specific: " + std::to_string(type.specific) + ", Extra: " + std::to_string(type.extra);
}

std::string EnvironmentProcessData::formatModelType(const rti1516e::VariableLengthData& value)
{
    try {
        const auto bytes = bytesOf(value);
        // The published EnvironmentModelTypeEnum8 is a single octet; older peers send a uint32.
        if (bytes.size == 1)
            return "Model: " + std::to_string(bytes.data[0]);
        if (bytes.size < 4)
            return "Invalid ModelType data";
        // For example, 00 00 00 07 gives "Model: 7"; bytes beyond the first four are ignored.
        return "Model: " + std::to_string(loadBE32(bytes.data));
    } catch (const std::exception&) {
        return "ModelType decode error";
    }
}

std::string formatEnvironmentTypeOrUnknown(const EnvironmentTypeValue& value)
{
    // Only the emptiness of the raw bytes is tested, so a stored type whose decoded fields are all
    // zero still goes through formatEnvironmentType.
    return value.raw.size() == 0 ? std::string("Unknown")
                                 : EnvironmentProcessData::formatEnvironmentType(value.type);
}
