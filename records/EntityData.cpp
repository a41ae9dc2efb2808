#include "records/EntityData.h"

#include "records/Clock.h"

EntityData::EntityData()
    : StampedRecordFrame(Clock::nowTicks())
{
}

EntityData::~EntityData() = default;

std::string EntityData::attributeName(std::size_t index) const
{
    return "EntityAttribute_" + std::to_string(index);
}

std::string EntityData::objectTypeName() const
{
    return className.empty() ? std::string("Entity") : className;
}

void EntityData::logAttributeChange(const std::string& attributeName, const std::string& oldValue,
                                    const std::string& newValue)
{
    if (changeLog.size() < kMaxChangeLog) {
        changeLog.push_back({Clock::nowTicks(), attributeName, oldValue, newValue});
        return;
    }
    // A full log reuses its oldest entry: its strings take the new texts in the memory they already hold.
    AttributeChange reused = std::move(changeLog.front());
    changeLog.pop_front();
    reused.time = Clock::nowTicks();
    reused.attributeName.assign(attributeName);
    reused.oldValue.assign(oldValue);
    reused.newValue.assign(newValue);
    changeLog.push_back(std::move(reused));
    while (changeLog.size() > kMaxChangeLog)
        changeLog.pop_front();
}

void EntityData::recordUpdate(std::uint64_t bytes)
{
    TenSecondWindowRule::recordUpdateAboveCount(updateHistory, bytes, kUpdateHistoryTrigger);
}

void EntityData::pruneUpdateHistory()
{
    TenSecondWindowRule::pruneUpdateHistory(updateHistory);
}

double EntityData::bytesPerSecond() const
{
    return TenSecondWindowRule::bytesPerSecond(updateHistory);
}

double EntityData::updatesPerSecond() const
{
    return TenSecondWindowRule::updatesPerSecond(updateHistory);
}
