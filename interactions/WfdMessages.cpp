// Decoders of the Warfield payloads; the layouts are described in WfdMessages.h.
#include <algorithm>
#include <initializer_list>

#include "decoding/HlaReaders.h"
#include "interactions/WfdMessages.h"

namespace {

// 62 bytes cover the 8-byte header, twelve 4-byte fields and the 2-byte message type with its
// 4-byte size: 8 + 48 + 6 = 62.
constexpr size_t SignalMinimumSize = 62;
// The version text sits in the first 6 bytes, bytes 6 and 7 are skipped, and the numeric fields
// begin at byte 8.
constexpr size_t SignalHeaderOffset = 8;
constexpr size_t VersionTextSize = 6;
constexpr size_t UuidFieldSize = 36;
constexpr size_t TaskMinimumSize = 87;
// These minimums start from the 76-byte head (two 36-byte UUID fields and a 4-byte run ID); 77
// leaves the Set Data Request one byte past the head.
constexpr size_t SetRequestMinimumSize = 77;
constexpr size_t AdminMinimumSize = 81;
constexpr size_t StatusMinimumSize = 64;
// A text field without a NUL in what remains is cut to this many bytes.
constexpr size_t BoundedTextLimit = 64;

// The bytes are copied as they are, NULs included.
std::string textOf(const uint8_t* data, size_t size)
{
    return std::string(reinterpret_cast<const char*>(data), size);
}

// Does no bounds check; each caller first makes sure count is at most remaining.
void consume(const uint8_t*& cursor, size_t& remaining, size_t count)
{
    cursor += count;
    remaining -= count;
}

// A field whose length came in a header: none when the length is below 1, false when it asks for more bytes
// than remain.
bool readCountedText(const uint8_t*& cursor, size_t& remaining, int32_t length, std::string& out)
{
    out.clear();
    if (length < 1)
        return true;
    // Zero and negative lengths were handled above, so the cast is exact. A length of 10 with 8
    // bytes left fails and moves nothing.
    const auto count = static_cast<size_t>(length);
    if (count > remaining)
        return false;
    out = textOf(cursor, count);
    consume(cursor, remaining, count);
    return true;
}

// NUL-terminated, NUL consumed; without a NUL the first BoundedTextLimit bytes (or fewer) are the text.
void readBoundedText(const uint8_t*& cursor, size_t& remaining, std::string& out)
{
    if (readCString(cursor, remaining, out))
        return;
    // Without a NUL, 100 bytes left give a 64-byte text and leave 36 for what follows.
    const size_t count = std::min(remaining, BoundedTextLimit);
    out = textOf(cursor, count);
    consume(cursor, remaining, count);
}

// Reads the flags in list order. The first failed read stops the loop, leaving earlier flags set
// and later ones untouched.
bool readFlags(const uint8_t*& cursor, size_t& remaining, std::initializer_list<bool*> flags)
{
    for (bool* flag : flags) {
        if (!readBoolean(cursor, remaining, *flag))
            return false;
    }
    return true;
}

std::vector<uint8_t> rest(const uint8_t* cursor, size_t remaining)
{
    return std::vector<uint8_t>(cursor, cursor + remaining);
}

// The 76-byte head of the Task, Report, Set Data Request and Admin messages; the caller has checked the
// size. Leaves the cursor on the first byte after the head.
template <class Message>
void readMessageHead(const std::vector<uint8_t>& payload, Message& out, const uint8_t*& cursor, size_t& remaining)
{
    out.receiverUuid = formatUuid(payload.data(), UuidFieldSize);
    out.transmitterUuid = formatUuid(payload.data() + UuidFieldSize, UuidFieldSize);
    cursor = payload.data() + 2 * UuidFieldSize;
    remaining = payload.size() - 2 * UuidFieldSize;
    // The run ID lies in bytes 72 to 75 and its result is ignored; every caller has checked a size
    // above 76 first.
    readUInt32BE(cursor, remaining, out.scenarioRunId);
}

}  // namespace

bool decodeWfdSignalData(const std::vector<uint8_t>& payload, WfdSignalData& out)
{
    if (payload.size() < SignalMinimumSize)
        return false;
    const uint8_t* versionBytes = payload.data();
    // The version runs to the first NUL within the 6 bytes, or is all 6 when there is none.
    const uint8_t* versionEnd = std::find(versionBytes, versionBytes + VersionTextSize, uint8_t(0));
    out.version = textOf(versionBytes, static_cast<size_t>(versionEnd - versionBytes));

    const uint8_t* cursor = payload.data() + SignalHeaderOffset;
    size_t remaining = payload.size() - SignalHeaderOffset;
    // These twelve fields are little-endian, while later numbers are big-endian. The cast keeps
    // the bit pattern, so 0xFFFFFFFF becomes -1, which readCountedText treats as an absent text.
    for (int32_t* field : {&out.siteId, &out.appId, &out.messageVersionSupported, &out.userDataLength,
                           &out.commModelNameLength, &out.originalContentType, &out.messageId, &out.chunkSize,
                           &out.originalMessageSize, &out.sequenceNumber, &out.totalInSequence, &out.sizeSoFar}) {
        uint32_t bits = 0;
        readUInt32LE(cursor, remaining, bits);  // within the 62 bytes checked above
        *field = static_cast<int32_t>(bits);
    }
    // The comm model name comes before the user data, even though its length is read after the
    // user data's. A length larger than what remains fails the whole signal.
    if (!readCountedText(cursor, remaining, out.commModelNameLength, out.commModelName) ||
        !readCountedText(cursor, remaining, out.userDataLength, out.userData))
        return false;
    // The counted texts may use up bytes the 62-byte check reserved, so the 2-byte type and 4-byte
    // size are checked again.
    if (remaining < 6)
        return false;
    readUInt16BE(cursor, remaining, out.messageType);
    readUInt32BE(cursor, remaining, out.messageSize);
    // Every remaining byte becomes the message data, without comparing their count with
    // messageSize.
    out.messageData = rest(cursor, remaining);
    return true;
}

bool decodeWfdDeliverObjectMessage(const std::vector<uint8_t>& payload, WfdDeliverObjectMessage& out)
{
    const uint8_t* cursor = payload.data();
    size_t remaining = payload.size();
    // Only the content type can fail; the bytes after it, possibly none, become the message data.
    if (!readUInt32BE(cursor, remaining, out.contentType))
        return false;
    out.messageData = rest(cursor, remaining);
    return true;
}

bool decodeWfdTaskMessage(const std::vector<uint8_t>& payload, WfdTaskMessage& out)
{
    if (payload.size() < TaskMinimumSize)
        return false;
    const uint8_t* cursor = nullptr;
    size_t remaining = 0;
    readMessageHead(payload, out, cursor, remaining);
    // The fixed fields lie within the minimum size.
    readBoolean(cursor, remaining, out.independentlyTasked);
    readUInt32BE(cursor, remaining, out.taskId);
    readUInt32BE(cursor, remaining, out.taskTrackingNumber);
    readBoolean(cursor, remaining, out.affectsIndependentTaskStatus);
    readBoundedText(cursor, remaining, out.taskType);
    out.content = rest(cursor, remaining);
    return true;
}

bool decodeWfdSetRequestMessage(const std::vector<uint8_t>& payload, WfdSetRequestMessage& out)
{
    if (payload.size() < SetRequestMinimumSize)
        return false;
    const uint8_t* cursor = nullptr;
    size_t remaining = 0;
    readMessageHead(payload, out, cursor, remaining);
    readBoundedText(cursor, remaining, out.requestType);
    out.content = rest(cursor, remaining);
    return true;
}

bool decodeWfdAdminMessage(const std::vector<uint8_t>& payload, WfdAdminMessage& out)
{
    if (payload.size() < AdminMinimumSize)
        return false;
    const uint8_t* cursor = nullptr;
    size_t remaining = 0;
    readMessageHead(payload, out, cursor, remaining);
    readBoundedText(cursor, remaining, out.contentType);
    // The bounded text may have taken up to 64 bytes past the head, so this read can fail.
    // dataSize is not compared with the bytes kept as data.
    if (!readUInt32BE(cursor, remaining, out.dataSize))
        return false;
    out.data = rest(cursor, remaining);
    return true;
}

bool decodeObjectCountMap(const uint8_t*& cursor, size_t& remaining, std::map<uint16_t, uint32_t>& out)
{
    out.clear();
    // Reading through copies means the caller's cursor and remaining move only when every entry
    // was read.
    const uint8_t* at = cursor;
    size_t left = remaining;
    uint32_t entries = 0;
    if (!readUInt32BE(at, left, entries))
        return false;
    // The loop ends with the data: every entry consumes 6 bytes, so the wire count sizes nothing.
    for (uint32_t i = 0; i < entries; ++i) {
        uint16_t key = 0;
        uint32_t count = 0;
        // With a count of 2 and 10 bytes after it, the second entry finds only 4 of its 6 bytes.
        // The map then keeps the first entry and false is returned.
        if (!readUInt16BE(at, left, key) || !readUInt32BE(at, left, count))
            return false;
        out.emplace(key, count);  // a repeated key keeps its first count
    }
    cursor = at;
    remaining = left;
    return true;
}

bool decodeWfdStatusMessage(const std::vector<uint8_t>& payload, WfdStatusMessage& out)
{
    if (payload.size() < StatusMinimumSize)
        return false;
    const uint8_t* c = payload.data();
    size_t r = payload.size();
    // The reads run in wire order and stop at the first failure, failing the message with the
    // fields before it already filled.
    return readUInt32BE(c, r, out.version) && readFloat64BE(c, r, out.exerciseStartTime) &&
           readFloat64BE(c, r, out.simulationTime) && readFloat64BE(c, r, out.simStartTime) &&
           readFloat64BE(c, r, out.timeMultiplier) && readCString(c, r, out.ipAddress) &&
           readUInt32BE(c, r, out.port) && readUInt16BE(c, r, out.controlState) &&
           readFlags(c, r,
                     {&out.canSimulate, &out.isLoaded, &out.isFinalStatusMessage, &out.isCurrentParameterDb,
                      &out.isTimeManaged, &out.resourceMonitorEnabled}) &&
           readUInt32BE(c, r, out.simulationEngineId) &&
           readFlags(c, r,
                     {&out.loadedNewScenario, &out.loadingScenario, &out.importingScenario,
                      &out.creatingSimObjectGroup, &out.closingScenario, &out.rollingBackScenario}) &&
           readFloat64BE(c, r, out.runDurationTime) && decodeObjectCountMap(c, r, out.objectCounts) &&
           readUInt32BE(c, r, out.scenarioRunId) && readUInt32BE(c, r, out.scenarioCapabilities) &&
           readCString(c, r, out.applicationType) &&
           readFlags(c, r, {&out.hostingDynamicTerrainServer, &out.reinitializingScenario, &out.savingScenario}) &&
           readUInt32BE(c, r, out.appIdRangeMax);
}
