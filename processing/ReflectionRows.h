// The row tables of the reflection blocks of the attached, radio, environment process and METOC layer kinds,
// and the value texts those blocks share. Internal to processing/.
#pragma once

#include "decoding/ByteOrder.h"
#include "decoding/NumberText.h"
#include "federate/FederateText.h"
#include "federate/HlaFederate.h"
#include "records/NameHash.h"

#include <RTI/Handle.h>
#include <RTI/VariableLengthData.h>

#include <QString>

#include <cstdint>
#include <map>
#include <locale>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

namespace reflection {

using Value = rti1516e::VariableLengthData;

// One attribute of a record kind: the federate's stored handle that selects it, how a value enters the
// record, and the text the history shows of the field before and after. A row without text stores only.
// A row with a history name records under that name directly; otherwise the class's attribute-name map names
// the entry (HlaFederate::recordAttributeUpdate).
template <typename Record>
struct Row
{
    rti1516e::AttributeHandle HlaFederate::*handle;
    void (*decode)(Record&, const Value&);
    std::string (*text)(const Record&) = nullptr;
    const char* historyName = nullptr;
};

using zexbytes::bytesOf;

inline std::string rawBytes(const Value& value)
{
    const auto bytes = bytesOf(value);
    return bytes.size == 0 ? std::string() : std::string(reinterpret_cast<const char*>(bytes.data), bytes.size);
}

// std::to_string's text ("%f" for floating point) without the process locale, which Qt sets from the user's.
template <typename T>
std::string numberText(T value)
{
    if constexpr (std::is_floating_point_v<T>)
        return fixedText(static_cast<double>(value), 6);
    else
        return std::to_string(value);
}

// A number as an output stream writes it by default ("2.5", "100", "1e+06").
template <typename T>
std::string streamText(T value)
{
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << value;
    return out.str();
}

inline std::string binaryDataText(std::size_t size)
{
    return "[Binary data: " + std::to_string(size) + " bytes]";
}

inline const char* boolText(bool value)
{
    return value ? "true" : "false";
}

inline std::string handleText(rti1516e::AttributeHandle handle)
{
    return toUtf8(handle.toString());
}

// A big-endian 32-bit word taken bit for bit as a float; false, field untouched, below 4 bytes.
inline bool readFloat32Bits(const Value& value, float& out)
{
    const auto bytes = bytesOf(value);
    if (bytes.size < 4)
        return false;
    out = zexbytes::bitsToFloat(zexbytes::loadBE32(bytes.data));
    return true;
}

// The row of the first stored handle equal to the reflected one, or null.
template <typename Record>
const Row<Record>* findRow(const HlaFederate& federate, const std::vector<Row<Record>>& rows,
                           rti1516e::AttributeHandle handle)
{
    for (const auto& row : rows)
        if (federate.*row.handle == handle)
            return &row;
    return nullptr;
}

// Applies every reflected value, in the map's (handle) order, to the record. Matched rows take their texts
// around the decoding and hand them to recordNamed(handle, before, after, size) or record them directly;
// unmatched(handle, value) sees the rest.
template <typename Record, typename RecordNamed, typename Unmatched>
void applyRows(const HlaFederate& federate, const std::vector<Row<Record>>& rows, Record& record,
               const rti1516e::AttributeHandleValueMap& values, RecordNamed recordNamed, Unmatched unmatched)
{
    for (const auto& [handle, value] : values) {
        const Row<Record>* row = findRow(federate, rows, handle);
        if (!row) {
            unmatched(handle, value);
            continue;
        }
        if (!row->text) {
            row->decode(record, value);
            continue;
        }
        const std::string before = row->text(record);
        row->decode(record, value);
        const std::string after = row->text(record);
        if (row->historyName)
            record.recordAttributeChange(row->historyName, record.objectTypeName(), before, after,
                                         fnv1a64(handleText(handle)), value.size(), false);
        else
            recordNamed(handle, before, after, value.size());
    }
}

inline std::uint64_t totalBytes(const rti1516e::AttributeHandleValueMap& values)
{
    std::uint64_t total = 0;
    for (const auto& entry : values)
        total += entry.second.size();
    return total;
}

// The instance's class from the discovery's table, or the kind's default when discovery named none.
inline QString classNameOr(const std::map<rti1516e::ObjectInstanceHandle, std::string>& classNames,
                           rti1516e::ObjectInstanceHandle instance, const char* fallback)
{
    const auto known = classNames.find(instance);
    return known == classNames.end() ? QString(fallback) : QString::fromStdString(known->second);
}

} // namespace reflection
