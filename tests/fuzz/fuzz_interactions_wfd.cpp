// Feeds arbitrary bytes to every Warfield decoder and text, as a signal payload, a Deliver Object, a Status
// or Control datum and each message, and checks what a sanitizer cannot see: the object-count reader moves
// nothing when it fails, and every text comes back without an exception.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "interactions/WfdMessages.h"

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

void objectCountsMoveNothingOnFailure(const std::vector<uint8_t>& bytes)
{
    const uint8_t* cursor = bytes.data();
    size_t remaining = bytes.size();
    std::map<uint16_t, uint32_t> counts;
    if (decodeObjectCountMap(cursor, remaining, counts)) {
        check(remaining <= bytes.size() && cursor == bytes.data() + (bytes.size() - remaining));
        check(remaining <= bytes.size() - 4);
    } else {
        check(cursor == bytes.data() && remaining == bytes.size());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<uint8_t> bytes(data, data + size);
    std::string sink;

    WfdSignalData signal;
    if (decodeWfdSignalData(bytes, signal)) {
        check(signal.messageData.size() <= size);
        sink += formatWfdSignalData(signal);
    }
    WfdDeliverObjectMessage delivered;
    if (decodeWfdDeliverObjectMessage(bytes, delivered))
        sink += formatWfdDeliverObjectMessage(delivered);
    WfdTaskMessage task;
    if (decodeWfdTaskMessage(bytes, task))
        sink += formatWfdTaskMessage(task);
    WfdSetRequestMessage request;
    if (decodeWfdSetRequestMessage(bytes, request))
        sink += formatWfdReportMessage(request) + formatWfdSetRequestMessage(request);
    WfdAdminMessage admin;
    if (decodeWfdAdminMessage(bytes, admin))
        sink += formatWfdAdminMessage(admin);
    WfdStatusMessage status;
    if (decodeWfdStatusMessage(bytes, status))
        sink += formatWfdStatusMessage(status);
    for (uint32_t datumId : {WfdStatusDatumId, WfdControlDatumId, WfdDeliverObjectDatumId, 11000u})
        sink += formatWfdVariableDatumBlock(datumId, static_cast<uint32_t>(size), bytes);
    sink += formatUuid(data, size < 36 ? size : 36);
    objectCountsMoveNothingOnFailure(bytes);
    check(!sink.empty());
    return 0;
}
