// Texts of the Warfield messages for the details pane, and their small formatters.
#include <exception>
#include <locale>
#include <sstream>
#include <utility>

#include "decoding/HlaReaders.h"
#include "decoding/NumberText.h"
#include "interactions/HexDump.h"
#include "interactions/WfdMessages.h"

namespace {

// Four bytes of control type, eight of time and four of scenario run ID; readControlDatum rejects
// anything shorter before its first read, and bytes past the sixteenth are never looked at.
constexpr size_t ControlDatumSize = 16;

// Every printer builds its text on this stream; the classic locale keeps numbers free of digit
// grouping and local decimal marks whatever the program's global locale is, so the pane reads the
// same everywhere.
std::ostringstream textStream()
{
    std::ostringstream text;
    text.imbue(std::locale::classic());
    return text;
}

// A title, "=" as long as `underline`, and a blank line.
void writeTitle(std::ostream& text, const std::string& title, size_t underline)
{
    text << title << '\n' << std::string(underline, '=') << "\n\n";
}

void writeTitle(std::ostream& text, const std::string& title)
{
    // The underline matches the title: "WFD Control Message:" has 20 characters, so 20 "=" follow.
    writeTitle(text, title, title.size());
}

const char* yesNo(bool flag)
{
    return flag ? "Yes" : "No";
}

// A hex list ending with a line break; see appendHexBytes for limit and wrapping.
std::string hexLine(const std::vector<uint8_t>& bytes, size_t limit, HexDigits digits = HexDigits::Lower,
                    int wrapIndent = -1)
{
    // Builds the hex text through appendHexBytes and adds the closing line break, so callers can
    // write it right after a label such as "Content (hex): ".
    std::string line;
    appendHexBytes(line, bytes.data(), bytes.size(), limit, digits, wrapIndent);
    line += '\n';
    return line;
}

void writeUuidLines(std::ostream& text, const std::string& receiver, const std::string& transmitter)
{
    // The UUIDs are already text from formatUuid, including its bracketed notes such as "[No UUID
    // set]", and are printed inside quotes unchanged.
    text << "Receiver UUID: \"" << receiver << "\"\n";
    text << "Transmitter UUID: \"" << transmitter << "\"\n";
}

// The head every addressed message shares: title, both UUIDs and the scenario run.
template <typename Message>
void writeAddressedHead(std::ostream& text, const char* title, const Message& message)
{
    // Needs only receiverUuid, transmitterUuid and scenarioRunId, which the Task, Set Request and
    // Admin structs all carry, so one template writes the shared head for all four printers.
    writeTitle(text, title);
    writeUuidLines(text, message.receiverUuid, message.transmitterUuid);
    text << "Scenario Run ID: " << message.scenarioRunId << '\n';
}

// NotAMessage means the code is none of 1 to 4 and nothing was decoded; Failed means the decoder
// returned false; only Printed leaves text in the output argument.
enum class MessageOutcome { NotAMessage, Failed, Printed };

// Decodes and prints the message of a Task, Report, Set Data Request or Admin code.
MessageOutcome printMessage(uint32_t code, const std::vector<uint8_t>& data, std::string& text)
{
    // Report and Set Data Request share one struct and decoder and differ only in the printer
    // chosen; text is assigned only on success, so on Failed or NotAMessage the caller's string
    // stays as it was.
    switch (code) {
    case WfdTaskCode: {
        WfdTaskMessage message;
        if (!decodeWfdTaskMessage(data, message))
            return MessageOutcome::Failed;
        text = formatWfdTaskMessage(message);
        return MessageOutcome::Printed;
    }
    case WfdReportCode:
    case WfdSetDataRequestCode: {
        WfdSetRequestMessage message;
        if (!decodeWfdSetRequestMessage(data, message))
            return MessageOutcome::Failed;
        text = code == WfdReportCode ? formatWfdReportMessage(message) : formatWfdSetRequestMessage(message);
        return MessageOutcome::Printed;
    }
    case WfdAdminCode: {
        WfdAdminMessage message;
        if (!decodeWfdAdminMessage(data, message))
            return MessageOutcome::Failed;
        text = formatWfdAdminMessage(message);
        return MessageOutcome::Printed;
    }
    default:
        return MessageOutcome::NotAMessage;
    }
}

// The message block of a signal, by message type: the fewest message bytes worth decoding, the line written
// below that, and the name used in the failure lines.
struct SignalMessageKind {
    uint16_t type;
    // Checked against the message bytes before any decoding; for Set Data Request and Report it is
    // 77 and for Admin 81, so shorter data prints tooShort without calling a decoder.
    size_t minimumSize;
    const char* tooShort;
    const char* name;
};

// Each message type appears once, so the order of rows does not change which row
// signalMessageBlock picks; a type not listed, such as 0, gets no block at all.
const SignalMessageKind signalMessageKinds[] = {
    {WfdTaskCode, 11, "Task message conditions not met - skipping decode", "Task Message"},
    {WfdSetDataRequestCode, 77, "Set Data Request message conditions not met - skipping decode",
     "Set Data Request Message"},
    {WfdReportCode, 77, "Report message conditions not met - skipping decode", "Report Message"},
    {WfdAdminCode, 81, "Admin message conditions not met - skipping decode", "Admin Message"},
};

std::string signalMessageBlock(const WfdSignalData& signal)
{
    // Scans for the row whose type matches; an unlisted type falls through to the empty string, so
    // formatWfdSignalData then ends after its hex line.
    for (const SignalMessageKind& kind : signalMessageKinds) {
        if (kind.type != signal.messageType)
            continue;
        // Example: a Report with 40 message bytes is under 77 and yields only "Report message
        // conditions not met - skipping decode".
        if (signal.messageData.size() < kind.minimumSize)
            return std::string(kind.tooShort) + '\n';
        // Any std::exception raised while decoding or printing becomes a one-line note naming the
        // message instead of leaving this function, so the rest of the signal text is still
        // returned.
        try {
            std::string text;
            if (printMessage(kind.type, signal.messageData, text) == MessageOutcome::Printed)
                return text;
            return std::string(kind.name) + " (parsing failed)\n";
        } catch (const std::exception&) {
            return std::string(kind.name) + " (exception during parsing)\n";
        }
    }
    return std::string();
}

// The Deliver Object's names of the messages in its failure lines.
const char* deliveredMessageName(uint32_t contentType)
{
    // Only reached after printMessage reports Failed, which happens only for codes 1 to 4, so the
    // default case stands for code 2; the names differ from contentTypeName's, e.g. "Set Request
    // Message" instead of "Set Data Request Message".
    switch (contentType) {
    case WfdTaskCode:
        return "Task Message";
    case WfdSetDataRequestCode:
        return "Set Request Message";
    case WfdAdminCode:
        return "Admin Message";
    default:
        return "Report Message";
    }
}

// Control datum, read in place: control type uint32 BE, time float64 BE, scenario run ID uint32 BE.
bool readControlDatum(const std::vector<uint8_t>& value, WfdControlMessage& out)
{
    if (value.size() < ControlDatumSize)
        return false;
    // The size check above guarantees 16 bytes for the three reads in order, 4 then 8 then 4; the
    // && chain stops at the first read that returns false.
    const uint8_t* cursor = value.data();
    size_t remaining = value.size();
    return readUInt32BE(cursor, remaining, out.controlType) && readFloat64BE(cursor, remaining, out.time) &&
           readUInt32BE(cursor, remaining, out.scenarioRunId);
}

std::string rawDatumLines(const char* failure, uint32_t storedLength, const std::vector<uint8_t>& value)
{
    // storedLength is the datum's length as the record holds it and is printed as is, while the
    // hex line shows the bytes actually in value, passed with a limit of 32.
    std::string text = "    Failed to decode ";
    text += failure;
    text += "\n    Raw data (" + std::to_string(storedLength) + " bytes): ";
    return text + hexLine(value, 32);
}

}  // namespace

// ---- Small formatters ----------------------------------------------------------------------------------

std::string formatUuid(const uint8_t* field, size_t length)
{
    // Checked before field[0] is read, so a zero-length field never touches memory.
    if (length == 0)
        return "[Invalid UUID - too short]";
    switch (field[0]) {
    case 0:
        return "[No UUID set]";
    case 1: {
        // One encoding byte plus 16 raw bytes; a longer field uses only its first 16 value bytes.
        if (length < 17)
            return "[Invalid UUID - insufficient data for standard UUID]";
        static const char digits[] = "0123456789abcdef";
        std::string text;
        for (size_t i = 0; i < 16; ++i) {
            // Dashes before bytes 4, 6, 8 and 10 give the 8-4-4-4-12 digit groups: bytes 00 01 ...
            // 0f print as "00010203-0405-0607-0809-0a0b0c0d0e0f".
            if (i == 4 || i == 6 || i == 8 || i == 10)
                text += '-';
            text += digits[field[1 + i] >> 4];
            text += digits[field[1 + i] & 0x0F];
        }
        return text;
    }
    case 2:
    case 3: {
        std::string text;
        // Copies bytes until a NUL or the end of the field, so text that fills the whole field
        // needs no terminator; a field of just the encoding byte, or one whose text starts with
        // NUL, gives the empty-string note.
        for (size_t i = 1; i < length && field[i] != 0; ++i)
            text += static_cast<char>(field[i]);
        return text.empty() ? "[Empty UUID string]" : text;
    }
    default:
        // The unknown encoding byte is printed in decimal, e.g. 7 gives "[Unknown UUID encoding
        // type: 7]".
        return "[Unknown UUID encoding type: " + std::to_string(field[0]) + "]";
    }
}

std::string contentTypeName(const WfdDeliverObjectMessage& message)
{
    // Same names as messageTypeName for codes 1 to 4; code 0 and unlisted codes read differently,
    // e.g. content type 9 gives "Content Type 9".
    switch (message.contentType) {
    case 0:
        return "Unknown Radio Message";
    case WfdTaskCode:
        return "Task Message";
    case WfdReportCode:
        return "Report Message";
    case WfdSetDataRequestCode:
        return "Set Data Request Message";
    case WfdAdminCode:
        return "Admin Message";
    default:
        return "Content Type " + std::to_string(message.contentType);
    }
}

std::string messageTypeName(const WfdSignalData& signal)
{
    // For signals, 0 reads "Unknown" and any other unlisted type "Type " and its number.
    switch (signal.messageType) {
    case 0:
        return "Unknown";
    case WfdTaskCode:
        return "Task Message";
    case WfdReportCode:
        return "Report Message";
    case WfdSetDataRequestCode:
        return "Set Data Request Message";
    case WfdAdminCode:
        return "Admin Message";
    default:
        return "Type " + std::to_string(signal.messageType);
    }
}

std::string controlTypeName(const WfdControlMessage& message)
{
    static const char* const names[] = {"Unknown Control",      "Pause Control",  "Run Control",
                                        "Run Duration Control", "Run Complete Control", "Rewind Control",
                                        "Step Control"};
    // Seven names indexed by control type 0 to 6; 7 and above, e.g. 9, give "Control Type 9".
    if (message.controlType < sizeof names / sizeof names[0])
        return names[message.controlType];
    return "Control Type " + std::to_string(message.controlType);
}

std::string controlStateName(const WfdStatusMessage& message)
{
    static const char* const names[] = {"Halt", "Freeze", "Run", "Shutdown"};
    // States 0 to 3 are named by index; 4 gives "Unknown (4)".
    if (message.controlState < sizeof names / sizeof names[0])
        return names[message.controlState];
    return "Unknown (" + std::to_string(message.controlState) + ")";
}

std::string formatIpAddress(const WfdStatusMessage& message)
{
    return message.ipAddress.empty() ? std::string("0.0.0.0") : message.ipAddress;
}

std::string formatSeconds(double seconds)
{
    return fixedText(seconds, 6) + " seconds";
}

// ---- Printers ------------------------------------------------------------------------------------------

std::string formatWfdSignalData(const WfdSignalData& signal)
{
    auto text = textStream();
    // This underline is fixed at 21, one longer than the title.
    writeTitle(text, "Warfield Signal Data", 21);

    // Cast to unsigned so the shifts below bring in zeros; the top 16 bits print as the first
    // number, then one byte each: 0x00010203 shows "(Version 1.2.3)", and -1 shows "(Version
    // 65535.255.255)".
    const auto version = static_cast<uint32_t>(signal.messageVersionSupported);
    text << "WFD Header:\n";
    text << "  WFD Version: " << signal.version << '\n';
    text << "  Site ID: " << signal.siteId << '\n';
    text << "  App ID: " << signal.appId << '\n';
    text << "  WFD Message Version Supported: " << signal.messageVersionSupported << " (Version " << (version >> 16)
         << '.' << ((version >> 8) & 0xFF) << '.' << (version & 0xFF) << ")\n";
    text << "  User Data Length: " << signal.userDataLength << '\n';
    text << "  Comm Model Name Length: " << signal.commModelNameLength << "\n\n";

    text << "Split Info:\n";
    text << "  Original Content Type: " << signal.originalContentType << '\n';
    text << "  Message ID: " << signal.messageId << '\n';
    text << "  Chunk Size: " << signal.chunkSize << '\n';
    text << "  Original Message Size: " << signal.originalMessageSize << '\n';
    text << "  Sequence Number: " << signal.sequenceNumber << '\n';
    text << "  Total In Sequence: " << signal.totalInSequence << '\n';
    text << "  Size So Far: " << signal.sizeSoFar << "\n\n";

    text << "Variable Length Header Data:\n";
    // Comm model name and user data are raw bytes written between quotes without escaping; their
    // byte counts follow, so embedded NULs or control bytes still show in the count.
    text << "  Comm Model Name: \"" << signal.commModelName << "\" (" << signal.commModelName.size() << " bytes)\n";
    text << "  User Data: \"" << signal.userData << "\" (" << signal.userData.size() << " bytes)\n\n";

    text << "WFD Message:\n";
    text << "  Message Type: " << messageTypeName(signal) << " (" << signal.messageType << ")\n";
    // Message Size is the field as sent and Message Data Size the bytes actually present, so a
    // disagreement between the two is visible here.
    text << "  Message Size: " << signal.messageSize << " bytes\n";
    text << "  Message Data Size: " << signal.messageData.size() << " bytes\n";
    if (!signal.messageData.empty())
        text << "  Message Data (first 16 bytes): " << hexLine(signal.messageData, 16);
    // Appends the decoded message, a failure line, or nothing when the type is not in
    // signalMessageKinds.
    text << signalMessageBlock(signal);
    return text.str();
}

std::string formatWfdDeliverObjectMessage(const WfdDeliverObjectMessage& message)
{
    auto text = textStream();
    text << "WFD Deliver Object Message:\n";
    text << "Content Type: " << contentTypeName(message) << " (" << message.contentType << ")\n";
    text << "Message Data Length: " << message.messageData.size() << " bytes\n";
    std::string printed;
    // Unlike signalMessageBlock there is no minimum-size check or exception handler here; the
    // decoder alone decides, and a Failed outcome prints the name from deliveredMessageName.
    switch (printMessage(message.contentType, message.messageData, printed)) {
    case MessageOutcome::Printed:
        text << '\n' << printed << '\n';
        break;
    case MessageOutcome::Failed:
        text << '\n' << deliveredMessageName(message.contentType) << " (parsing failed)\n";
        break;
    case MessageOutcome::NotAMessage:
        break;
    }
    if (!message.messageData.empty())
        text << "Message Data (hex): " << hexLine(message.messageData, 64, HexDigits::Upper, 20);
    return text.str();
}

std::string formatWfdTaskMessage(const WfdTaskMessage& message)
{
    auto text = textStream();
    writeAddressedHead(text, "WFD Task Message:", message);
    text << "Independently Tasked: " << yesNo(message.independentlyTasked) << '\n';
    text << "Task ID: " << message.taskId << '\n';
    text << "Task Tracking Number: " << message.taskTrackingNumber << '\n';
    text << "Affects Independent Task Status: " << yesNo(message.affectsIndependentTaskStatus) << '\n';
    text << "Task Type: \"" << message.taskType << "\"\n";
    text << "Content Length: " << message.content.size() << " bytes\n";
    if (!message.content.empty())
        text << "Content (hex): " << hexLine(message.content, 64, HexDigits::Lower, 15);
    return text.str();
}

std::string formatWfdReportMessage(const WfdSetRequestMessage& message)
{
    auto text = textStream();
    writeAddressedHead(text, "WFD Report Message:", message);
    text << "Report Type: \"" << message.requestType << "\"\n";
    text << "Data Length: " << message.content.size() << " bytes\n";
    if (!message.content.empty())
        text << "Data (hex): " << hexLine(message.content, 256, HexDigits::Lower, 12);
    return text.str();
}

std::string formatWfdSetRequestMessage(const WfdSetRequestMessage& message)
{
    auto text = textStream();
    writeAddressedHead(text, "WFD Set Request Message:", message);
    text << "Request Type: \"" << message.requestType << "\"\n";
    text << "Content Length: " << message.content.size() << " bytes\n";
    if (!message.content.empty())
        text << "Content (hex): " << hexLine(message.content, 64, HexDigits::Lower, 15);
    return text.str();
}

std::string formatWfdAdminMessage(const WfdAdminMessage& message)
{
    auto text = textStream();
    writeAddressedHead(text, "WFD Admin Message:", message);
    text << "Content Type: \"" << message.contentType << "\"\n";
    // Data Size is the length field as sent and Actual Data Length the bytes held, so a declared
    // size that disagrees with the payload shows as two different numbers.
    text << "Data Size: " << message.dataSize << " bytes\n";
    text << "Actual Data Length: " << message.data.size() << " bytes\n";
    if (!message.data.empty())
        text << "Data (hex): " << hexLine(message.data, 256, HexDigits::Lower, 12);
    return text.str();
}

std::string formatWfdControlMessage(const WfdControlMessage& message)
{
    auto text = textStream();
    writeTitle(text, "WFD Control Message:");
    text << "Control Type: " << controlTypeName(message) << " (" << message.controlType << ")\n";
    // Three decimals here, unlike the six of formatSeconds used by the Status printer.
    text << "Time: " << fixedText(message.time, 3) << " seconds\n";
    text << "Scenario Run ID: " << message.scenarioRunId << '\n';
    return text.str();
}

std::string formatWfdStatusMessage(const WfdStatusMessage& message)
{
    auto text = textStream();
    // This underline is fixed at 24, one longer than the title.
    writeTitle(text, "Warfield Status Message", 24);
    // std::dec restores decimal output right after, otherwise Port and the later counts would
    // print in hex; the version has no padding, so 0x10203 prints as "0x10203".
    text << "Version: 0x" << std::hex << message.version << std::dec << '\n';
    text << "Exercise Start Time: " << formatSeconds(message.exerciseStartTime) << '\n';
    text << "Simulation Time: " << formatSeconds(message.simulationTime) << '\n';
    text << "Sim Start Time: " << formatSeconds(message.simStartTime) << '\n';
    text << "Time Multiplier: " << fixedText(message.timeMultiplier, 2) << '\n';
    text << "IP Address: " << formatIpAddress(message) << '\n';
    text << "Port: " << message.port << '\n';
    text << "Control State: " << controlStateName(message) << '\n';
    text << "Simulation Engine ID: " << message.simulationEngineId << '\n';
    text << "Scenario Run ID: " << message.scenarioRunId << '\n';
    text << "Scenario Capabilities: 0x" << std::hex << message.scenarioCapabilities << std::dec << '\n';
    text << "Application Type: \"" << message.applicationType << "\"\n";
    text << "Run Duration Time: " << formatSeconds(message.runDurationTime) << '\n';
    // Unsigned as on the wire: a signed print would show large maxima as negative numbers.
    text << "App ID Range Max: " << message.appIdRangeMax << "\n\n";

    // Printed in this array's order, which is not the struct's order: Hosting Dynamic Terrain
    // Server comes after Rolling Back Scenario here.
    const std::pair<const char*, bool> flags[] = {
        {"Can Simulate", message.canSimulate},
        {"Is Loaded", message.isLoaded},
        {"Is Final Status Msg", message.isFinalStatusMessage},
        {"Is Current Parameter DB", message.isCurrentParameterDb},
        {"Is Time Managed", message.isTimeManaged},
        {"Resource Monitor Enabled", message.resourceMonitorEnabled},
        {"Loaded New Scenario", message.loadedNewScenario},
        {"Loading Scenario", message.loadingScenario},
        {"Importing Scenario", message.importingScenario},
        {"Creating Sim Object Group", message.creatingSimObjectGroup},
        {"Closing Scenario", message.closingScenario},
        {"Rolling Back Scenario", message.rollingBackScenario},
        {"Hosting Dynamic Terrain Server", message.hostingDynamicTerrainServer},
        {"Reinitializing Scenario", message.reinitializingScenario},
        {"Saving Scenario", message.savingScenario},
    };
    text << "Status Flags:\n";
    for (const auto& flag : flags)
        text << "  " << flag.first << ": " << yesNo(flag.second) << '\n';
    text << '\n';

    // The whole section, heading included, is left out when no counts were decoded.
    if (!message.objectCounts.empty()) {
        text << "Object Counts (Kind/Domain):\n";
        // The map iterates in ascending key order, so entries group by kind; key 0x0102 prints
        // "Kind 1, Domain 2".
        for (const auto& entry : message.objectCounts)
            text << "  Kind " << (entry.first >> 8) << ", Domain " << (entry.first & 0xFF) << ": " << entry.second
                 << " objects\n";
    }
    return text.str();
}

std::string formatWfdVariableDatumBlock(uint32_t datumId, uint32_t storedLength, const std::vector<uint8_t>& value)
{
    // Each decoded block is framed by a leading and a trailing line break, while failure lines and
    // the default line are indented four spaces under the datum's line.
    switch (datumId) {
    case WfdStatusDatumId: {
        WfdStatusMessage message;
        if (!decodeWfdStatusMessage(value, message))
            return rawDatumLines("WFD Status Message", storedLength, value);
        return '\n' + formatWfdStatusMessage(message) + '\n';
    }
    case WfdControlDatumId: {
        WfdControlMessage message;
        // Read by readControlDatum, whose only length rule is the 16 bytes.
        if (!readControlDatum(value, message))
            return rawDatumLines("WFD Control Message", storedLength, value);
        return '\n' + formatWfdControlMessage(message) + '\n';
    }
    case WfdDeliverObjectDatumId: {
        WfdDeliverObjectMessage message;
        if (!decodeWfdDeliverObjectMessage(value, message))
            return rawDatumLines("WFD Deliver Object Message", storedLength, value);
        return '\n' + formatWfdDeliverObjectMessage(message) + '\n';
    }
    default:
        // Datum IDs other than the three Warfield ones show only their first bytes, with a limit
        // of 16.
        return "    First bytes: " + hexLine(value, 16);
    }
}
