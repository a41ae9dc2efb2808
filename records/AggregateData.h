#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "RTI/Handle.h"
#include "RTI/VariableLengthData.h"
#include "records/RecordFrame.h"

class EnumerationMapping;

// RPR aggregate state: "Other", "Aggregated", ... "Partially Disaggregated"; "Unknown (<code>)" otherwise.
std::string aggregateStateName(std::uint8_t code);
// RPR formation: "Other", "Assembly", "Vee", "Wedge", "Line", "Column"; "Unknown (<code>)" otherwise.
std::string formationName(std::uint32_t code);

// The record of one AggregateEntity, NETN_Aggregate or WfdAggregateEntity instance: the last reflected value of
// each aggregate attribute, mostly as display text. Update rates follow the ten-second window, trimmed only
// by recordUpdate; readers compute rates from updateHistory themselves.
struct AggregateData : public StampedRecordFrame {
    UpdateSamples updateHistory;
    AggregateData();
    ~AggregateData() override;

    std::string attributeName(std::size_t index) const override;
    std::string objectTypeName() const override;

    // Appends {now, bytes} and drops samples older than 10 s; lastUpdateTime is touch's.
    void recordUpdate(std::uint64_t bytes);

    std::string formatAggregateState() const;
    std::string formatFormation() const;
    // Each list joined with ", "; "None" when it is empty.
    std::string formatAggregateTypes() const;
    std::string formatSubordinateAggregates() const;
    std::string formatSubordinateEntities() const;

    rti1516e::ObjectInstanceHandle instanceHandle;
    std::string aggregateIdentifier; // "site.application.entity"
    std::string aggregateType;       // seven fields joined by "."
    std::string spatial;
    std::string forceIdentifier;
    std::string marking;
    std::uint8_t damageState = 0;
    std::vector<std::string> articulatedParameters; // at most one element: a byte dump of the value
    std::uint8_t aggregateState = 0;
    std::uint32_t formation = 0;
    std::uint16_t numberOfSilentEntities = 0;
    std::uint32_t numberOfVariableDatums = 0;
    std::string silentAggregates;
    std::string silentEntities;
    std::string variableDatums;
    std::vector<std::string> availableAggregateTypes;
    std::vector<std::string> aggregateTypesList;
    std::vector<std::string> subAggregateIdentifiers;
    std::vector<std::string> entityIdentifiers;
    std::string uniqueId; // UUID form
    std::string callsign;
};

// Decoders of the aggregate attributes into the record's fields. Each returns true when the value was decoded;
// none throws.
class AggregateDecoder {
public:
    using LogCallback = std::function<void(const std::string&)>;

    // "site.application.entity"; false below 6 bytes.
    static bool decodeEntityIdentifier(const rti1516e::VariableLengthData& value, std::string& out);
    // The seven EntityType fields in decimal joined by "."; false below 8 bytes, out unchanged.
    static bool decodeEntityType(const rti1516e::VariableLengthData& value, std::string& out);
    // The world location at the head of every spatial variant, "(x, y, z)" with 2 decimals; on failure out
    // takes "Data too small" (below 16 bytes) or "Invalid spatial data" (below 32 bytes). An empty log is never
    // called.
    static bool decodeSpatial(const rti1516e::VariableLengthData& value, std::string& out, LogCallback log);
    static bool decodeForceIdentifier(const rti1516e::VariableLengthData& value, std::string& out);
    static bool decodeMarking(const rti1516e::VariableLengthData& value, std::string& out);
    static bool decodeEnum32LowByte(const rti1516e::VariableLengthData& value, std::uint8_t& out);
    static bool decodeUInt8(const rti1516e::VariableLengthData& value, std::uint8_t& out);
    static bool decodeUInt16(const rti1516e::VariableLengthData& value, std::uint16_t& out);
    static bool decodeUInt32(const rti1516e::VariableLengthData& value, std::uint32_t& out);
    // The bytes up to the first NUL; an empty value gives "" and true.
    static bool decodeString(const rti1516e::VariableLengthData& value, std::string& out);
    static bool decodeStringAttribute(const rti1516e::VariableLengthData& value, std::string& out);
    // NETN Callsign: an HLAunicodeString when the size is exactly 4 + 2 x its count (units above 127 become
    // "?"), else the bytes up to the first NUL as decodeString reads them.
    static bool decodeCallsign(const rti1516e::VariableLengthData& value, std::string& out);
    // Exactly 16 bytes, as 8-4-4-4-12 lower-case hexadecimal.
    static bool decodeUuid(const rti1516e::VariableLengthData& value, std::string& out);
    // uint32 count, then NUL-separated texts; an empty text uses up one of the count but is not listed.
    static bool decodeStringArray(const rti1516e::VariableLengthData& value, std::vector<std::string>& list);
    // One element: every byte as two lower-case hex digits, separated by spaces.
    static bool decodeArticulatedParameters(const rti1516e::VariableLengthData& value,
                                            std::vector<std::string>& list);
    // Size notes only; always true.
    static bool decodeSilentAggregates(const rti1516e::VariableLengthData& value, std::string& out);
    static bool decodeSilentEntities(const rti1516e::VariableLengthData& value, std::string& out);
    static bool decodeAvailableTypes(const rti1516e::VariableLengthData& value, std::vector<std::string>& list);
    static bool decodeAggregateTypes(const rti1516e::VariableLengthData& value, std::vector<std::string>& list);
    // A multi-line report of every datum (see records/VariableDatums.h); mapping may be null. Reads the
    // published 16-byte datum headers when the whole value walks in them, else the older 8-byte headers.
    static bool decodeVariableDatums(const rti1516e::VariableLengthData& value, std::string& out,
                                     const EnumerationMapping* mapping);
};
