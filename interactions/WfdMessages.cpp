// Warfield payloads are not decoded yet: every payload reports failure, and the radio-signal summary shows
// its parsing-failed form with a hex dump.
#include "interactions/WfdMessages.h"

bool decodeWfdSignalData(const std::vector<std::uint8_t>&, WfdSignalData&)
{
    return false;
}

std::string formatWfdSignalData(const WfdSignalData&)
{
    return std::string();
}
