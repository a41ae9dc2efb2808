// Decoders of the four radio-signal interactions and the ApplicationSpecificRadioSignal summary.
#include "interactions/InteractionDecoders.h"

#include "interactions/InteractionNames.h"
#include "interactions/ParameterWalk.h"
#include "interactions/WfdMessages.h"

#include "decoding/ByteOrder.h"

#include <algorithm>
#include <cstdio>
#include <optional>

using rti1516e::VariableLengthData;
using zexbytes::bytesOf;

namespace {

// The fixed head is 8 + 4 + 4 + 2 + 2 skipped + 4 = 24 bytes; everything after it is sample data.
constexpr std::size_t kAudioHeadBytes = 24;
// At most 32 bytes are dumped, in rows of 16, so a long signal shows two rows and then "...".
constexpr std::size_t kHexDumpBytes = 32;
constexpr std::size_t kHexDumpRow = 16;
// Continuation rows of the dump start under its first byte, after "Signal Data (hex): ".
const char* const kHexDumpIndent = "\n                   ";

// Replaces what `out` held, so a repeated SignalData keeps only the last value's bytes; an empty
// value leaves an empty vector.
void copyBytes(const VariableLengthData& value, std::vector<std::uint8_t>& out)
{
    const auto bytes = bytesOf(value);
    out.assign(bytes.data, bytes.data + bytes.size);
}

// The parameters that RawBinary, DatabaseIndex and ApplicationSpecific signals share: whether the value was
// read, or nothing when the name is not one of them.
template <typename Record>
std::optional<bool> readSharedRadioParameter(const std::string& name, const VariableLengthData& value,
                                             Record& record)
{
    // No result means the name is none of these three, so the caller can try its own names. A
    // result is the read's outcome and decides whether the walk goes on.
    if (name == "HostRadioIndex")
        return decodeRawString(value, record.hostRadioIndex);
    if (name == "TacticalDataLinkType")
        return decodeUInt16(value, record.tacticalDataLinkType);
    if (name == "TDLMessageCount")
        return decodeUInt16(value, record.tdlMessageCount);
    return std::nullopt;
}

// DataRate, SignalDataLength and SignalData of RawBinary and ApplicationSpecific signals, answered the same way.
template <typename Record>
std::optional<bool> readSignalParameter(const std::string& name, const VariableLengthData& value, Record& record)
{
    if (name == "DataRate")
        return decodeUInt32(value, record.dataRate);
    if (name == "SignalDataLength")
        return decodeUInt16(value, record.signalDataLength);
    // Signal data of any length is accepted, so this branch never fails the walk.
    if (name == "SignalData") {
        copyBytes(value, record.signalData);
        return true;
    }
    return std::nullopt;
}

// Each byte takes three characters, two hex digits and a space. With 40 bytes, bytes 0 to 15 fill
// the first row and 16 to 31 the indented second. "..." follows because 8 bytes were left out.
void appendHexDump(std::string& out, const std::vector<std::uint8_t>& data)
{
    const std::size_t shown = std::min(data.size(), kHexDumpBytes);
    out += "Signal Data (hex): ";
    for (std::size_t i = 0; i < shown; ++i) {
        if (i > 0 && i % kHexDumpRow == 0)
            out += kHexDumpIndent;
        char hex[4];
        std::snprintf(hex, sizeof hex, "%02X ", data[i]);
        out += hex;
    }
    if (data.size() > kHexDumpBytes)
        out += "...";
}

} // namespace

bool decodeEncodedAudioParameter(const VariableLengthData& value, EncodedAudio& out)
{
    const auto bytes = bytesOf(value);
    // A value shorter than the head fails before anything is written, so `out` keeps its old
    // contents; exactly 24 bytes give empty sample data.
    if (bytes.size < kAudioHeadBytes)
        return false;
    const std::uint8_t* p = bytes.data;
    // All fields are big-endian at fixed offsets, and bytes 18 and 19 are not read. The samples
    // are taken whole, without comparing them with dataLength or sampleCount.
    out.streamTag = zexbytes::loadBE64(p);
    out.encodingType = zexbytes::loadBE32(p + 8);
    out.sampleRate = zexbytes::loadBE32(p + 12);
    out.dataLength = zexbytes::loadBE16(p + 16);
    out.sampleCount = zexbytes::loadBE32(p + 20);
    out.sampleData.assign(p + kAudioHeadBytes, p + bytes.size);
    return true;
}

bool decodeEncodedAudioRadioSignalParameters(const rti1516e::ParameterHandleValueMap& values,
                                             const ParameterNameMap& names, EncodedAudioRadioSignalData& record)
{
    return walkParameters(values, names, [&record](const std::string& name, const VariableLengthData& value) {
        // Every other name is accepted unread, so only a short AudioData value can fail this walk.
        if (name == "AudioData")
            return decodeEncodedAudioParameter(value, record.audioData);
        return true;
    });
}

bool decodeRawBinaryRadioSignalParameters(const rti1516e::ParameterHandleValueMap& values,
                                          const ParameterNameMap& names, RawBinaryRadioSignalData& record)
{
    return walkParameters(values, names, [&record](const std::string& name, const VariableLengthData& value) {
        // The shared names are tried first, then the signal names; value_or(true) lets any
        // remaining name pass unread.
        if (const auto read = readSharedRadioParameter(name, value, record))
            return *read;
        return readSignalParameter(name, value, record).value_or(true);
    });
}

bool decodeDatabaseIndexRadioSignalParameters(const rti1516e::ParameterHandleValueMap& values,
                                              const ParameterNameMap& names, DatabaseIndexRadioSignalData& record)
{
    return walkParameters(values, names, [&record](const std::string& name, const VariableLengthData& value) {
        if (const auto read = readSharedRadioParameter(name, value, record))
            return *read;
        if (name == "DatabaseIndex")
            return decodeUInt32(value, record.databaseIndex);
        if (name == "Duration")
            return decodeUInt32(value, record.duration);
        if (name == "StartOffset")
            return decodeUInt32(value, record.startOffset);
        return true;
    });
}

bool decodeApplicationSpecificRadioSignalParameters(const rti1516e::ParameterHandleValueMap& values,
                                                    const ParameterNameMap& names,
                                                    ApplicationSpecificRadioSignalData& record)
{
    // The summary needs both UserProtocolID and SignalData, which can come in either handle order,
    // so it is built only after the whole walk.
    const bool walked =
        walkParameters(values, names, [&record](const std::string& name, const VariableLengthData& value) {
            if (const auto read = readSharedRadioParameter(name, value, record))
                return *read;
            if (const auto read = readSignalParameter(name, value, record))
                return *read;
            if (name == "UserProtocolID")
                return decodeUInt32(value, record.userProtocolId);
            return true;
        });
    // A failed walk returns before the summary is built, leaving decodedSummary as it was.
    if (!walked)
        return false;
    record.decodedSummary = applicationSpecificSignalSummary(record.userProtocolId, record.signalData);
    return true;
}

std::string applicationSpecificSignalSummary(std::uint32_t userProtocolId, const std::vector<std::uint8_t>& signalData)
{
    // Only the protocol's name appears here, without its code. The size counts the bytes held, not
    // signalDataLength.
    std::string summary = "User Protocol ID: " + userProtocolName(userProtocolId) + "\n";
    summary += "Signal Data Length: " + std::to_string(signalData.size()) + " bytes\n";
    if (userProtocolId == kWarfieldUserProtocol) {
        summary += "\nWarfield Signal Detected!\n";
        WfdSignalData signal;
        // A Warfield payload that decodes ends the summary with its details and no hex dump. One
        // that fails gets the failure note and then the dump, like any other protocol.
        if (decodeWfdSignalData(signalData, signal))
            return summary + "\nWarfield Signal Details:\n" + formatWfdSignalData(signal);
        summary += "\nWarfield Signal (parsing failed)\n";
    }
    // Empty signal data adds no dump line at all.
    if (!signalData.empty())
        appendHexDump(summary, signalData);
    return summary;
}
