// Warfield (WFD) messages carried in ApplicationSpecificRadioSignal interactions (user protocol 11050) and in
// the variable datums 260050 (Status), 260020 (Control) and 260027 (Deliver Object) of Data interactions:
// the decoded structs, their decoders over the payload bytes, and the multi-line texts of the details pane.
//
// Everything here is big-endian except the twelve header fields of the signal payload, which are
// little-endian. Decoders never read outside the bytes they are handed, never throw on bad data and never
// size an allocation from a count on the wire; on false the struct may be partly filled and is not used.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Message codes shared by the signal's message type and the Deliver Object's content type.
enum WfdMessageCode : uint32_t {
    WfdTaskCode = 1,
    WfdReportCode = 2,
    WfdSetDataRequestCode = 3,
    WfdAdminCode = 4,
};

// Datum IDs of the Data interaction whose values are Warfield messages.
constexpr uint32_t WfdStatusDatumId = 260050;
constexpr uint32_t WfdControlDatumId = 260020;
constexpr uint32_t WfdDeliverObjectDatumId = 260027;

// Payload of a Warfield signal. Wire layout (offsets in bytes):
//   0 version text (6, cut at the first NUL)   6 two bytes nobody reads
//   8..55 the twelve header fields, int32 little-endian, in member order
//   56 comm model name (commModelNameLength bytes, none when the length is below 1)
//   then user data (userDataLength bytes, likewise), message type uint16 BE, message size uint32 BE, and
//   every remaining byte as the message data.
struct WfdSignalData {
    std::string version;
    int32_t siteId = 0;
    int32_t appId = 0;
    int32_t messageVersionSupported = 0;
    int32_t userDataLength = 0;
    int32_t commModelNameLength = 0;
    int32_t originalContentType = 0;
    int32_t messageId = 0;
    int32_t chunkSize = 0;
    int32_t originalMessageSize = 0;
    int32_t sequenceNumber = 0;
    int32_t totalInSequence = 0;
    int32_t sizeSoFar = 0;
    std::string commModelName;  // raw bytes, any value
    std::string userData;       // raw bytes, any value
    uint16_t messageType = 0;
    uint32_t messageSize = 0;  // as sent; never compared with messageData
    std::vector<uint8_t> messageData;
};

// Datum 260027: content type uint32 BE, then the message bytes.
struct WfdDeliverObjectMessage {
    uint32_t contentType = 0;
    std::vector<uint8_t> messageData;
};

// The four messages start with the same 76-byte head: receiver UUID field (36 bytes), transmitter UUID
// field (36 bytes), scenario run ID uint32 BE. A UUID field is kept as its formatUuid text.

// Task (code 1), at least 87 bytes: head, independently tasked (1), task ID (4), task tracking number (4),
// affects independent task status (1), task type (bounded text), content.
struct WfdTaskMessage {
    std::string receiverUuid;
    std::string transmitterUuid;
    uint32_t scenarioRunId = 0;
    bool independentlyTasked = false;
    uint32_t taskId = 0;
    uint32_t taskTrackingNumber = 0;
    bool affectsIndependentTaskStatus = false;
    std::string taskType;
    std::vector<uint8_t> content;
};

// Report (code 2) and Set Data Request (code 3), at least 77 bytes: head, request type (bounded text; the
// report type of a Report), content.
struct WfdSetRequestMessage {
    std::string receiverUuid;
    std::string transmitterUuid;
    uint32_t scenarioRunId = 0;
    std::string requestType;
    std::vector<uint8_t> content;
};

// Admin (code 4), at least 81 bytes: head, content type (bounded text), data size uint32 BE, data.
struct WfdAdminMessage {
    std::string receiverUuid;
    std::string transmitterUuid;
    uint32_t scenarioRunId = 0;
    std::string contentType;
    uint32_t dataSize = 0;  // as sent
    std::vector<uint8_t> data;
};

// Datum 260020, at least 16 bytes: control type uint32 BE, time float64 BE (seconds), scenario run ID
// uint32 BE; further bytes are ignored.
struct WfdControlMessage {
    uint32_t controlType = 0;
    double time = 0.0;
    uint32_t scenarioRunId = 0;
};

// Datum 260050; see decodeWfdStatusMessage for the wire order.
struct WfdStatusMessage {
    uint32_t version = 0;
    double exerciseStartTime = 0.0;  // seconds, as the two times below
    double simulationTime = 0.0;
    double simStartTime = 0.0;
    double timeMultiplier = 0.0;
    std::string ipAddress;
    uint32_t port = 0;
    uint16_t controlState = 0;  // 0 Halt, 1 Freeze, 2 Run, 3 Shutdown
    bool canSimulate = false;
    bool isLoaded = false;
    bool isFinalStatusMessage = false;
    bool isCurrentParameterDb = false;
    bool isTimeManaged = false;
    bool resourceMonitorEnabled = false;
    uint32_t simulationEngineId = 0;
    bool loadedNewScenario = false;
    bool loadingScenario = false;
    bool importingScenario = false;
    bool creatingSimObjectGroup = false;
    bool closingScenario = false;
    bool rollingBackScenario = false;
    double runDurationTime = 0.0;  // seconds
    // Key: high byte the object kind, low byte the domain.
    std::map<uint16_t, uint32_t> objectCounts;
    uint32_t scenarioRunId = 0;
    uint32_t scenarioCapabilities = 0;
    std::string applicationType;
    bool hostingDynamicTerrainServer = false;
    bool reinitializingScenario = false;
    bool savingScenario = false;
    uint32_t appIdRangeMax = 0;
};

// ---- Decoders ------------------------------------------------------------------------------------------

// False under 62 bytes, when a length field asks for more bytes than remain, or when the 6 bytes of message
// type and size are missing.
bool decodeWfdSignalData(const std::vector<uint8_t>& payload, WfdSignalData& out);
// False under 4 bytes.
bool decodeWfdDeliverObjectMessage(const std::vector<uint8_t>& payload, WfdDeliverObjectMessage& out);
bool decodeWfdTaskMessage(const std::vector<uint8_t>& payload, WfdTaskMessage& out);
// Report and Set Data Request.
bool decodeWfdSetRequestMessage(const std::vector<uint8_t>& payload, WfdSetRequestMessage& out);
bool decodeWfdAdminMessage(const std::vector<uint8_t>& payload, WfdAdminMessage& out);
// False under 64 bytes and whenever a field runs past the end.
bool decodeWfdStatusMessage(const std::vector<uint8_t>& payload, WfdStatusMessage& out);
// The object-count array of a Status message: uint32 BE entry count, then per entry a uint16 BE key and a
// uint32 BE count. Clears `out` first; a repeated key keeps its first count. On false (the data ends before
// the last entry) the cursor has not moved.
bool decodeObjectCountMap(const uint8_t*& cursor, size_t& remaining, std::map<uint16_t, uint32_t>& out);

// ---- Printers ------------------------------------------------------------------------------------------
// Each returns lines that end with a line break, as shown in the details pane.

std::string formatWfdSignalData(const WfdSignalData& signal);
std::string formatWfdDeliverObjectMessage(const WfdDeliverObjectMessage& message);
std::string formatWfdTaskMessage(const WfdTaskMessage& message);
std::string formatWfdReportMessage(const WfdSetRequestMessage& message);
std::string formatWfdSetRequestMessage(const WfdSetRequestMessage& message);
std::string formatWfdAdminMessage(const WfdAdminMessage& message);
std::string formatWfdControlMessage(const WfdControlMessage& message);
std::string formatWfdStatusMessage(const WfdStatusMessage& message);

// The text under one variable datum's line in the Data interaction's details: Status, Control and Deliver
// Object datums decoded and printed (or a failure line and the raw bytes), any other ID its first bytes.
// `storedLength` is the datum's byte length as the record holds it.
std::string formatWfdVariableDatumBlock(uint32_t datumId, uint32_t storedLength, const std::vector<uint8_t>& value);

// ---- Small formatters ----------------------------------------------------------------------------------

// One UUID field: byte 0 the encoding (0 none, 1 raw 16 bytes, 2 or 3 text up to a NUL), the rest its value.
std::string formatUuid(const uint8_t* field, size_t length);
std::string contentTypeName(const WfdDeliverObjectMessage& message);
std::string messageTypeName(const WfdSignalData& signal);
std::string controlTypeName(const WfdControlMessage& message);
std::string controlStateName(const WfdStatusMessage& message);
// "0.0.0.0" when the message holds no address.
std::string formatIpAddress(const WfdStatusMessage& message);
// Six decimals and " seconds".
std::string formatSeconds(double seconds);
