/*
 * Implements the entity record's change log and update rates. Each logged change is stamped with
 * Clock::nowTicks, and the log is cut back to kMaxChangeLog after each push. The update statistics
 * are left to TenSecondWindowRule, working on updateHistory.
 */
#include "records/EntityData.h"

#include "records/Clock.h"
#include "records/Prefetch.h"

EntityData::EntityData()
    : StampedRecordFrame(Clock::nowTicks())
{
}

EntityData::~EntityData() = default;

std::string EntityData::attributeName(std::size_t index) const
{
    // Names by position, e.g. index 3 gives EntityAttribute_3.
    return "EntityAttribute_" + std::to_string(index);
}

std::string EntityData::objectTypeName() const
{
    // A record with no class name shows as Entity.
    return className.empty() ? std::string("Entity") : className;
}

void EntityData::logAttributeChange(const std::string& attributeName, const std::string& oldValue,
                                    const std::string& newValue)
{
    // The texts are kept as the history keeps them, and a change is judged on what is kept.
    if (oldValue.size() > kMaxTextBytes || newValue.size() > kMaxTextBytes) {
        // Only a value longer than kMaxTextBytes can differ from its cut text, so only then can
        // two different values compare equal and log nothing.
        const std::string oldText = historyText(oldValue);
        const std::string newText = historyText(newValue);
        if (oldText == newText)
            return;
        changeLog.push_back(Clock::nowTicks(), attributeName, oldText, newText);
    } else {
        changeLog.push_back(Clock::nowTicks(), attributeName, oldValue, newValue);
    }
    // A loop rather than one pop, so a log that is more than one entry over the limit still comes
    // back to kMaxChangeLog.
    while (changeLog.size() > kMaxChangeLog)
        changeLog.pop_front();
}

void EntityData::prefetchForUpdate() const
{
    prefetchForChanges();
    changeLog.prefetchForChanges();
    // back() needs at least one sample, so an empty history prefetches nothing from it.
    if (!updateHistory.empty())
        prefetchBytes(&updateHistory.back(), sizeof(UpdateSample));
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
