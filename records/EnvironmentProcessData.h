#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "RTI/Handle.h"
#include "RTI/VariableLengthData.h"
#include "decoding/HlaReaders.h"
#include "records/RecordFrame.h"

class EnumerationMapping;

// The environment process Type attribute: the decoded EntityType (its country field carries the class) and
// the bytes it was decoded from.
struct EnvironmentTypeValue {
    EntityType type;
    rti1516e::VariableLengthData raw;
};

// The last reflected state of one EnvironmentProcess instance. Most attributes are kept as the raw reflected
// bytes and turned into text only when shown, so a malformed value is stored as it came.
struct EnvironmentProcessData : public RecordFrame {
    UpdateSamples updateHistory;
    EnvironmentProcessData();
    ~EnvironmentProcessData() override;

    std::string attributeName(std::size_t index) const override;
    std::string objectTypeName() const override;

    // Appends {now, bytes} and drops samples older than 10 s, the window every other kind keeps, so the
    // history of a long exercise stays bounded. lastUpdateTime stays the caller's.
    void recordUpdate(std::uint64_t bytes);

    std::string formatProcessIdentifierText() const;
    std::string formatTypeText() const;
    std::string formatModelTypeText() const;
    std::string formatActive() const;
    std::string formatSequenceNumber() const;
    std::string formatEnvironmentRecordsText(const EnumerationMapping* mapping) const;

    // "site.application.entity"; "Invalid ProcessIdentifier data" below 6 bytes.
    static std::string formatProcessIdentifier(const rti1516e::VariableLengthData& value);
    static std::string formatEnvironmentType(const EntityType& type);
    // "Model: <n>": a 1-byte value is the published enum8, 4 bytes or more a uint32; "Invalid ModelType data"
    // for 0, 2 or 3 bytes.
    static std::string formatModelType(const rti1516e::VariableLengthData& value);
    // A multi-line text of every record in the Environment Records array; a hexadecimal dump of the first
    // 16 bytes when decoding fails. The mapping (may be null) names the record types.
    static std::string formatEnvironmentRecords(const rti1516e::VariableLengthData& value,
                                                const EnumerationMapping* mapping);
    // The labels of the object state records, joined by "; "; empty when there are none.
    static std::string summarizeEnvironmentRecords(const rti1516e::VariableLengthData& value);

    rti1516e::ObjectInstanceHandle instanceHandle;
    rti1516e::VariableLengthData processIdentifier;
    EnvironmentTypeValue environmentType;
    rti1516e::VariableLengthData modelType;
    bool active = false;
    std::uint16_t sequenceNumber = 0;
    rti1516e::VariableLengthData environmentRecords;
    std::string recordsSummary;
};

// "Unknown" while no Type value has been stored, else EnvironmentProcessData::formatEnvironmentType.
std::string formatEnvironmentTypeOrUnknown(const EnvironmentTypeValue& value);
