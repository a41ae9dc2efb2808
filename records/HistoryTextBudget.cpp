#include "records/HistoryTextBudget.h"

#include "records/AttributeHistoryTracker.h"

#include <algorithm>
#include <utility>

namespace {

std::string bytesText(std::uint64_t bytes)
{
    constexpr std::uint64_t kMegabyte = 1024 * 1024;
    if (bytes >= kMegabyte && bytes % kMegabyte == 0)
        return std::to_string(bytes / kMegabyte) + " MB";
    return std::to_string(bytes) + " bytes";
}

} // namespace

std::vector<AttributeHistoryTracker*>& HistoryTextBudget::histories()
{
    static auto* const held = new std::vector<AttributeHistoryTracker*>();
    return *held;
}

void HistoryTextBudget::setLimit(std::uint64_t bytes)
{
    limit_ = bytes;
    started_ = false;
    noticePending_ = false;
}

std::string HistoryTextBudget::takeNotice()
{
    if (!noticePending_)
        return std::string();
    noticePending_ = false;
    return "Attribute histories reached their memory budget of " + bytesText(limit_) +
           ": the oldest entries of the largest histories are dropped from now on";
}

void HistoryTextBudget::account(AttributeHistoryTracker& history, std::uint64_t before, std::uint64_t after)
{
    held_ = held_ - before + after;
    std::vector<AttributeHistoryTracker*>& all = histories();
    if (before == 0 && after > 0) {
        history.budgetSlot_ = static_cast<std::uint32_t>(all.size());
        all.push_back(&history);
    } else if (before > 0 && after == 0) {
        AttributeHistoryTracker* last = all.back();
        all[history.budgetSlot_] = last;
        last->budgetSlot_ = history.budgetSlot_;
        all.pop_back();
        history.budgetSlot_ = AttributeHistoryTracker::kNoBudgetSlot;
    }
}

void HistoryTextBudget::enforce()
{
    if (!started_) {
        started_ = true;
        noticePending_ = true;
    }
    const std::uint64_t target = limit_ - limit_ / 16;
    if (held_ <= target)
        return;
    const std::uint64_t excess = held_ - target;

    std::vector<std::pair<std::uint64_t, AttributeHistoryTracker*>> largest;
    largest.reserve(histories().size());
    for (AttributeHistoryTracker* history : histories())
        largest.emplace_back(history->budgetBytes_, history);
    std::sort(largest.begin(), largest.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });

    // The level: the largest histories are cut down to it, and what they hold above it is the excess. Cutting
    // the first k to the size of the next frees (their sum) - k * (next); the first k for which that is enough
    // share the excess.
    std::uint64_t sum = 0;
    std::size_t trimmed = 0;
    std::uint64_t level = 0;
    for (std::size_t k = 0; k < largest.size(); ++k) {
        sum += largest[k].first;
        const std::uint64_t next = k + 1 < largest.size() ? largest[k + 1].first : 0;
        if (sum - (k + 1) * next >= excess) {
            trimmed = k + 1;
            level = (sum - excess) / (k + 1);
            break;
        }
    }
    for (std::size_t i = 0; i < trimmed; ++i)
        largest[i].second->dropOldestToBytes(level);
}
