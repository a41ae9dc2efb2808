// The row tables of the reflection blocks of the attached, radio, environment process and METOC layer kinds,
// the value texts those blocks share, and the stamps and signals that end every block. Internal to processing/.
#pragma once

#include "decoding/ByteOrder.h"
#include "decoding/NumberText.h"
#include "federate/FederateText.h"
#include "federate/HlaFederate.h"
#include "records/HistoryTextBudget.h"
#include "records/NameHash.h"

#include <RTI/Handle.h>
#include <RTI/VariableLengthData.h>

#include <QString>

#include <algorithm>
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

// Two bytes least significant first.
inline std::uint16_t loadLE16(const std::uint8_t* bytes)
{
    return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
}

// "String: " and the quoted text of a value whose every byte is NUL or printable ASCII, cut at the first NUL;
// empty when the value is not such text or no text stands before its first NUL.
inline std::string printableTextSummary(const zexbytes::ByteView& bytes)
{
    for (std::size_t i = 0; i < bytes.size; ++i)
        if (bytes.data[i] != 0 && (bytes.data[i] < 32 || bytes.data[i] > 126))
            return std::string();
    const auto* end = std::find(bytes.data, bytes.data + bytes.size, 0);
    const std::string text(reinterpret_cast<const char*>(bytes.data), static_cast<std::size_t>(end - bytes.data));
    return text.empty() ? text : "String: \"" + text + "\"";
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

// For kinds that pass over an attribute no row knows.
inline void ignoreUnmatched(rti1516e::AttributeHandle, const Value&) {}

// For kinds whose every row records under a history name of its own.
inline void noNamedRows(rti1516e::AttributeHandle, const std::string&, const std::string&, std::uint64_t) {}

// Keeps an attribute that no row knows in the history under "<historyPrefix>_UnknownAttr_<handle text>", with a
// fixed old text and the kind's summary of the value, and logs it under the kind's log name.
template <typename Record>
void trackUnrecognised(HlaFederate& federate, Record& record, rti1516e::AttributeHandle handle, const Value& value,
                       const char* historyPrefix, const char* logKind, const std::string& objectType,
                       const std::string& summary)
{
    const std::string text = handleText(handle);
    record.recordAttributeChange(std::string(historyPrefix) + "_UnknownAttr_" + text, objectType,
                                 "[Previous value not tracked]", summary, fnv1a64(text), value.size(), false);
    emit federate.debugMessage(
        QString("%1 %2 - Unrecognized attribute handle: %3 (tracked in history)")
            .arg(logKind, QString::fromStdString(record.instanceName), QString::fromStdString(text)));
}

inline std::uint64_t totalBytes(const rti1516e::AttributeHandleValueMap& values)
{
    std::uint64_t total = 0;
    for (const auto& entry : values)
        total += entry.second.size();
    return total;
}

// The instance's class from the discovery's table, or the kind's default when discovery named none.
inline QString classNameOr(const InstanceClassNames& classNames,
                           rti1516e::ObjectInstanceHandle instance, const char* fallback)
{
    const auto known = classNames.find(instance);
    return known == classNames.end() ? QString(fallback) : QString::fromStdString(known->second);
}

// The end of every block: the kind's updated signal, then entityUpdatedWithClass, both with the instance name;
// before them, once, the line saying that the histories reached their memory budget.
inline void announceUpdate(HlaFederate& federate, void (HlaFederate::*kindUpdated)(QString),
                           const std::string& instanceName, const QString& className)
{
    if (HistoryTextBudget::noticePending())
        emit federate.debugMessage(QString::fromStdString(HistoryTextBudget::takeNotice()));
    const QString name = QString::fromStdString(instanceName);
    emit (federate.*kindUpdated)(name);
    emit federate.entityUpdatedWithClass(name, className);
}

// The end of a block of a kind stamped by the sum of the value sizes and touched: the stamp, then the signals
// under the class-name table's entry or the kind's default.
template <typename Record>
void stampAndAnnounce(HlaFederate& federate, Record& record, const rti1516e::AttributeHandleValueMap& values,
                      void (HlaFederate::*kindUpdated)(QString),
                      const InstanceClassNames& classNames,
                      rti1516e::ObjectInstanceHandle instance, const char* defaultClassName)
{
    record.recordUpdate(totalBytes(values));
    record.touch();
    announceUpdate(federate, kindUpdated, record.instanceName, classNameOr(classNames, instance, defaultClassName));
}

} // namespace reflection
