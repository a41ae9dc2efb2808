#include "records/RadioReceiverData.h"

#include "records/Clock.h"

namespace {

// One sample is enough for a radio's updates rate.
constexpr std::size_t kMinimumSamplesForUpdateRate = 1;

} // namespace

RadioReceiverData::RadioReceiverData() = default;

RadioReceiverData::~RadioReceiverData() = default;

std::string RadioReceiverData::attributeName(std::size_t) const
{
    return "Unknown";
}

std::string RadioReceiverData::objectTypeName() const
{
    return className;
}

void RadioReceiverData::touch()
{
    lastUpdateTime = Clock::nowTicks();
}

void RadioReceiverData::markRemoved()
{
    removed = true;
    removalTime = Clock::nowTicks();
}

void RadioReceiverData::recordUpdate(std::uint64_t bytes)
{
    SixtySecondSpanRule::recordUpdate(updateHistory, lastUpdateTime, bytes);
}

void RadioReceiverData::pruneUpdateHistory()
{
    SixtySecondSpanRule::pruneUpdateHistory(updateHistory);
}

double RadioReceiverData::bytesPerSecond()
{
    return SixtySecondSpanRule::bytesPerSecond(updateHistory);
}

double RadioReceiverData::updatesPerSecond()
{
    return SixtySecondSpanRule::updatesPerSecond(updateHistory, kMinimumSamplesForUpdateRate);
}

std::string RadioReceiverData::formatEntityIdentifier() const
{
    return radio::entityIdentifierText(entityIdentifier);
}

std::string RadioReceiverData::formatHostObjectIdentifier() const
{
    return radio::hostText(hostObjectIdentifier);
}

std::string RadioReceiverData::formatRelativePosition() const
{
    return radio::relativePositionText(relativePosition);
}

std::string RadioReceiverData::formatRadioIndex() const
{
    return std::to_string(radioIndex);
}

std::string RadioReceiverData::formatReceivedPower() const
{
    return radio::powerText(receivedPower);
}

std::string RadioReceiverData::formatReceiverOperationalStatus() const
{
    return receiverOperationalStatusName(receiverOperationalStatus);
}
