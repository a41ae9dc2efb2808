#include "records/HistoryTextBudget.h"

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

std::vector<HistoryTextBudget::Holder>& HistoryTextBudget::holders()
{
    static auto* const held = new std::vector<Holder>();
    return *held;
}

std::vector<HistoryTextBudget::Share*>& HistoryTextBudget::round()
{
    static auto* const planned = new std::vector<Share*>();
    return *planned;
}

void HistoryTextBudget::setLimit(std::uint64_t bytes)
{
    limit_ = bytes;
    trigger_ = bytes;
    started_ = false;
    noticePending_ = false;
    endRound();
}

std::string HistoryTextBudget::takeNotice()
{
    if (!noticePending_)
        return std::string();
    noticePending_ = false;
    return "Attribute histories reached their memory budget of " + bytesText(limit_) +
           ": the oldest entries of the largest histories are dropped from now on";
}

void HistoryTextBudget::report(Share& share, void* holder, Trim trim, std::uint64_t bytes)
{
    const std::uint64_t before = share.bytes_;
    held_ = held_ - before + bytes;
    share.bytes_ = bytes;
    std::vector<Holder>& all = holders();
    if (before == 0 && bytes > 0) {
        share.slot_ = static_cast<std::uint32_t>(all.size());
        all.push_back({&share, holder, trim});
    } else if (before > 0 && bytes == 0) {
        const Holder last = all.back();
        all[share.slot_] = last;
        last.share->slot_ = share.slot_;
        all.pop_back();
        share.slot_ = Share::kNone;
        if (share.roundSlot_ != Share::kNone) {
            round()[share.roundSlot_] = nullptr;
            share.roundSlot_ = Share::kNone;
        }
    }
    if (held_ <= limit_)
        trigger_ = limit_;
}

void HistoryTextBudget::endRound()
{
    std::vector<Share*>& planned = round();
    for (std::size_t i = roundNext_; i < planned.size(); ++i)
        if (planned[i])
            planned[i]->roundSlot_ = Share::kNone;
    planned.clear();
    roundNext_ = 0;
    inRound_ = false;
}

void HistoryTextBudget::trim()
{
    if (!started_) {
        started_ = true;
        noticePending_ = true;
    }
    const std::vector<Share*>& planned = round();
    std::size_t trimmed = 0;
    bool plannedHere = false;
    for (;;) {
        if (roundNext_ == planned.size()) {
            endRound();
            if (held_ <= limit_)
                return;
            if (plannedHere) {
                // Even a new round left the sum over the budget: the rest cannot go (the latest text of every
                // series stays). Look again once the sum has grown by a sixteenth of the budget.
                trigger_ = held_ + limit_ / 16;
                return;
            }
            plan();
            plannedHere = true;
            continue;
        }
        if (held_ <= limit_ && trimmed >= kHoldersPerChange)
            return;
        Share* share = planned[roundNext_++];
        if (!share)
            continue;
        share->roundSlot_ = Share::kNone;
        if (share->bytes_ <= level_)
            continue;
        // A copy: the trim may take the holder out of the list.
        const Holder holder = holders()[share->slot_];
        holder.trim(holder.holder, level_);
        ++trimmed;
    }
}

void HistoryTextBudget::plan()
{
    const std::uint64_t target = limit_ - limit_ / 16;
    if (held_ <= target)
        return;
    const std::uint64_t excess = held_ - target;

    std::vector<std::pair<std::uint64_t, Share*>> largest;
    largest.reserve(holders().size());
    for (const Holder& holder : holders())
        largest.emplace_back(holder.share->bytes_, holder.share);
    std::sort(largest.begin(), largest.end(), [](const auto& a, const auto& b) { return a.first > b.first; });

    // The level: the largest holders are cut down to it, and what they hold above it is the excess. Cutting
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
    std::vector<Share*>& planned = round();
    for (std::size_t i = 0; i < trimmed; ++i) {
        largest[i].second->roundSlot_ = static_cast<std::uint32_t>(planned.size());
        planned.push_back(largest[i].second);
    }
    level_ = level;
    roundNext_ = 0;
    inRound_ = !planned.empty();
}
