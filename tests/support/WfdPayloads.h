// Builders of the Warfield payloads that travel in ApplicationSpecificRadioSignal interactions (user protocol
// 11050) and in the Status, Control and Deliver Object datums of Data interactions. Each struct holds one
// layout's fields with working defaults; bytes() writes them with WireWriter. Fields marked "as sent" may be
// set to disagree with the data, to build the payloads a broken sender produces.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using WfdBytes = std::vector<uint8_t>;

// 36-byte UUID fields: encoding octet, value, zero padding.
WfdBytes wfdUuidNone();
// Encoding 1 and the 16 octets of a "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx" text.
WfdBytes wfdUuidRaw(const std::string& uuid);
// Encoding 2 (or 3) and the text; the rest of the field is NUL.
WfdBytes wfdUuidText(const std::string& text, uint8_t encoding = 2);
// Any encoding octet followed by 35 zero bytes.
WfdBytes wfdUuidEncoding(uint8_t encoding);

struct WfdSignalPayload {
    std::string version = "1.2";  // NUL-padded to 6 bytes; a longer text is cut
    int32_t siteId = 10;
    int32_t appId = 20;
    int32_t messageVersionSupported = 0x00010203;
    std::optional<int32_t> userDataLength;       // as sent; the size of userData when unset
    std::optional<int32_t> commModelNameLength;  // as sent; the size of commModelName when unset
    int32_t originalContentType = 1;
    int32_t messageId = 42;
    int32_t chunkSize = 1024;
    int32_t originalMessageSize = 0;
    int32_t sequenceNumber = 1;
    int32_t totalInSequence = 1;
    int32_t sizeSoFar = 0;
    std::string commModelName;
    std::string userData;
    uint16_t messageType = 1;
    std::optional<uint32_t> messageSize;  // as sent; the size of messageData when unset
    WfdBytes messageData;
    WfdBytes bytes() const;
};

// The 76-byte head of the Task, Report, Set Data Request and Admin messages.
struct WfdMessageHead {
    WfdBytes receiver = wfdUuidRaw("00112233-4455-6677-8899-aabbccddeeff");
    WfdBytes transmitter = wfdUuidText("radio-7");
    uint32_t scenarioRunId = 5;
};

struct WfdTaskPayload {
    WfdMessageHead head;
    bool independentlyTasked = true;
    uint32_t taskId = 1001;
    uint32_t taskTrackingNumber = 77;
    bool affectsIndependentTaskStatus = false;
    std::string taskType = "MoveTo";
    bool taskTypeTerminated = true;  // false writes the text without its NUL
    WfdBytes content;
    WfdBytes bytes() const;
};

// Report (its request type is the report type) and Set Data Request.
struct WfdSetRequestPayload {
    WfdMessageHead head;
    std::string requestType = "Position";
    bool requestTypeTerminated = true;
    WfdBytes content;
    WfdBytes bytes() const;
};

struct WfdAdminPayload {
    WfdMessageHead head;
    std::string contentType = "Config";
    bool contentTypeTerminated = true;
    std::optional<uint32_t> dataSize;  // as sent; the size of data when unset
    WfdBytes data;
    WfdBytes bytes() const;
};

// Datum 260027.
struct WfdDeliverObjectPayload {
    uint32_t contentType = 1;
    WfdBytes messageData;
    WfdBytes bytes() const;
};

// Datum 260020.
struct WfdControlPayload {
    uint32_t controlType = 2;
    double time = 12.5;
    uint32_t scenarioRunId = 5;
    WfdBytes bytes() const;
};

// Datum 260050. Object counts are written in the order given, repeated keys included.
struct WfdStatusPayload {
    uint32_t version = 0x2a;
    double exerciseStartTime = 100.0;
    double simulationTime = 250.5;
    double simStartTime = 90.25;
    double timeMultiplier = 1.0;
    std::string ipAddress = "10.0.0.7";
    uint32_t port = 5000;
    uint16_t controlState = 2;
    bool flagsA[6] = {true, true, false, true, false, false};  // can simulate .. resource monitor enabled
    uint32_t simulationEngineId = 3;
    bool flagsB[6] = {false, false, false, false, false, true};  // loaded new scenario .. rolling back
    double runDurationTime = 3600.0;
    std::vector<std::pair<uint16_t, uint32_t>> objectCounts = {{0x0102, 12}, {0x0301, 4}};
    std::optional<uint32_t> objectCountEntries;  // as sent; the number of objectCounts when unset
    uint32_t scenarioRunId = 5;
    uint32_t scenarioCapabilities = 0xbeef;
    std::string applicationType = "SimEngine";
    bool flagsC[3] = {false, true, false};  // hosting terrain server, reinitializing, saving
    uint32_t appIdRangeMax = 4000000000u;
    WfdBytes bytes() const;
};
