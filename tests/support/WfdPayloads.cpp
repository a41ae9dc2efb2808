/*
 * Builds the byte payloads that the tests send. Each struct's bytes() runs a fresh WireWriter
 * through its fields in wire order and returns the raw vector. Helpers in the anonymous namespace
 * share the UUID field, the message head and text written with or without its NUL. Every length or
 * count field that has an "as sent" optional uses that value when it is set, and otherwise the
 * real size of the data that follows.
 */
#include "WfdPayloads.h"

#include "WireWriter.h"

namespace {

// Every UUID field is this wide whatever its encoding, so a head of two fields plus the 4-byte run
// id comes to 36 + 36 + 4 = 76 bytes.
constexpr size_t UuidFieldSize = 36;

// Pads the writer with zeros up to 36 bytes, then copies the bytes and resizes the copy, which
// cuts anything longer. For example, an encoding octet plus a 40-character text (41 bytes) keeps
// only the first 35 text bytes.
WfdBytes uuidField(WireWriter& writer)
{
    if (writer.size() < UuidFieldSize)
        writer.zeros(UuidFieldSize - writer.size());
    WfdBytes field = writer.raw();
    field.resize(UuidFieldSize);
    return field;
}

// Lets a test build a type string that lacks its NUL terminator.
void writeText(WireWriter& writer, const std::string& text, bool terminated)
{
    if (terminated)
        writer.cString(text);
    else
        writer.rawText(text);
}

// The two field vectors are written as they are held, so a test that stores a vector other than 36
// bytes changes the head's length.
void writeHead(WireWriter& writer, const WfdMessageHead& head)
{
    writer.bytes(head.receiver.data(), head.receiver.size())
        .bytes(head.transmitter.data(), head.transmitter.size())
        .uint32BE(head.scenarioRunId);
}

void writeAll(WireWriter& writer, const WfdBytes& bytes)
{
    writer.bytes(bytes.data(), bytes.size());
}

}  // namespace

WfdBytes wfdUuidNone()
{
    return wfdUuidEncoding(0);
}

// The encoding octet and 16 octets make 17 bytes, and uuidField adds 19 zeros. uuid() throws
// std::invalid_argument for text that is not 32 hex digits.
WfdBytes wfdUuidRaw(const std::string& uuid)
{
    WireWriter writer;
    writer.octet(1).uuid(uuid);
    return uuidField(writer);
}

// The text is written bare, so a text shorter than 35 bytes is NUL-padded and a longer one is cut.
WfdBytes wfdUuidText(const std::string& text, uint8_t encoding)
{
    WireWriter writer;
    writer.octet(encoding).rawText(text);
    return uuidField(writer);
}

WfdBytes wfdUuidEncoding(uint8_t encoding)
{
    WireWriter writer;
    writer.octet(encoding);
    return uuidField(writer);
}

// Writes the version in 6 bytes plus 2 zero bytes, then twelve 32-bit fields little-endian (48
// bytes), then both texts with no length or terminator, then the message type and size big-endian,
// then the data.
WfdBytes WfdSignalPayload::bytes() const
{
    WireWriter writer;
    std::string versionField = version.substr(0, 6);
    versionField.resize(6, '\0');
    writer.rawText(versionField).zeros(2);
    // A set override replaces the real length, so a test can announce, for example, 99 userData
    // bytes while sending 5.
    const int32_t header[] = {siteId,
                              appId,
                              messageVersionSupported,
                              userDataLength.value_or(static_cast<int32_t>(userData.size())),
                              commModelNameLength.value_or(static_cast<int32_t>(commModelName.size())),
                              originalContentType,
                              messageId,
                              chunkSize,
                              originalMessageSize,
                              sequenceNumber,
                              totalInSequence,
                              sizeSoFar};
    // The cast keeps the two's-complement bits, so -1 is written as FF FF FF FF.
    for (int32_t field : header)
        writer.uint32LE(static_cast<uint32_t>(field));
    writer.rawText(commModelName).rawText(userData);
    writer.uint16BE(messageType).uint32BE(messageSize.value_or(static_cast<uint32_t>(messageData.size())));
    writeAll(writer, messageData);
    return writer.raw();
}

WfdBytes WfdTaskPayload::bytes() const
{
    WireWriter writer;
    writeHead(writer, head);
    // Each bool becomes one octet, 0 or 1.
    writer.octet(independentlyTasked ? 1 : 0)
        .uint32BE(taskId)
        .uint32BE(taskTrackingNumber)
        .octet(affectsIndependentTaskStatus ? 1 : 0);
    writeText(writer, taskType, taskTypeTerminated);
    writeAll(writer, content);
    return writer.raw();
}

WfdBytes WfdSetRequestPayload::bytes() const
{
    WireWriter writer;
    writeHead(writer, head);
    writeText(writer, requestType, requestTypeTerminated);
    writeAll(writer, content);
    return writer.raw();
}

WfdBytes WfdAdminPayload::bytes() const
{
    WireWriter writer;
    writeHead(writer, head);
    writeText(writer, contentType, contentTypeTerminated);
    writer.uint32BE(dataSize.value_or(static_cast<uint32_t>(data.size())));
    writeAll(writer, data);
    return writer.raw();
}

WfdBytes WfdDeliverObjectPayload::bytes() const
{
    WireWriter writer;
    writer.uint32BE(contentType);
    writeAll(writer, messageData);
    return writer.raw();
}

WfdBytes WfdControlPayload::bytes() const
{
    // Fixed 16 bytes: a 4-byte type, an 8-byte time and a 4-byte run id.
    return WireWriter().uint32BE(controlType).float64BE(time).uint32BE(scenarioRunId).raw();
}

WfdBytes WfdStatusPayload::bytes() const
{
    WireWriter writer;
    // Both strings in this layout are NUL-terminated, unlike the Signal texts.
    writer.uint32BE(version)
        .float64BE(exerciseStartTime)
        .float64BE(simulationTime)
        .float64BE(simStartTime)
        .float64BE(timeMultiplier)
        .cString(ipAddress)
        .uint32BE(port)
        .uint16BE(controlState);
    // One octet per flag with no padding between flags, so the six flags of this array take
    // exactly six bytes.
    for (bool flag : flagsA)
        writer.octet(flag ? 1 : 0);
    writer.uint32BE(simulationEngineId);
    for (bool flag : flagsB)
        writer.octet(flag ? 1 : 0);
    // The count comes from the override when it is set. Each pair then takes 2 + 4 bytes in the
    // order given, so the default two entries add 12 bytes.
    writer.float64BE(runDurationTime).uint32BE(objectCountEntries.value_or(static_cast<uint32_t>(objectCounts.size())));
    for (const auto& entry : objectCounts)
        writer.uint16BE(entry.first).uint32BE(entry.second);
    writer.uint32BE(scenarioRunId).uint32BE(scenarioCapabilities).cString(applicationType);
    for (bool flag : flagsC)
        writer.octet(flag ? 1 : 0);
    writer.uint32BE(appIdRangeMax);
    return writer.raw();
}
