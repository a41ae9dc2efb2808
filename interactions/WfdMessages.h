// Warfield payloads carried by ApplicationSpecificRadioSignal interactions of user protocol 11050.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A decoded Warfield signal payload. The twelve header fields are little-endian on the wire, unlike
// everything else in the payload.
struct WfdSignalData
{
    std::string version; // 6-byte text, cut at its first NUL
    std::int32_t siteId = 0;
    std::int32_t appId = 0;
    std::int32_t messageVersionSupported = 0;
    std::int32_t userDataLength = 0;
    std::int32_t commModelNameLength = 0;
    std::int32_t originalContentType = 0;
    std::int32_t messageId = 0;
    std::int32_t chunkSize = 0;
    std::int32_t originalMessageSize = 0;
    std::int32_t sequenceNumber = 0;
    std::int32_t totalInSequence = 0;
    std::int32_t sizeSoFar = 0;
    std::string commModelName; // raw bytes
    std::string userData;      // raw bytes
    std::uint16_t messageType = 0; // 1 Task, 2 Report, 3 Set Data Request, 4 Admin
    std::uint32_t messageSize = 0; // as sent
    std::vector<std::uint8_t> messageData;
};

// False when the payload does not hold a whole signal; `out` is then not to be used.
bool decodeWfdSignalData(const std::vector<std::uint8_t>& payload, WfdSignalData& out);
std::string formatWfdSignalData(const WfdSignalData& signal);
