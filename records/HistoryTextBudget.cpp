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
    setTrigger();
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

void HistoryTextBudget::setTrigger()
{
    // Where the floors come near the budget, a trigger at the budget would plan a round (a sort of all holders) on
    // nearly every change, each taking next to nothing.
    trigger_ = std::max(limit_, floors_ + limit_ / 16);
}

void HistoryTextBudget::report(Share& share, void* holder, Trim trim, std::uint64_t bytes, std::uint64_t floor)
{
    const std::uint64_t before = share.bytes_;
    held_ = held_ - before + bytes;
    floors_ = floors_ - share.floor_ + floor;
    share.bytes_ = bytes;
    share.floor_ = floor;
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
    setTrigger();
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
            // A round planned here reaches its target, since every holder can go down to its floor; past it only
            // if a holder miscounts its floor, and then the next change looks again.
            if (held_ <= trigger_ || plannedHere)
                return;
            plan();
            plannedHere = true;
            continue;
        }
        if (held_ <= trigger_ && trimmed >= kHoldersPerChange)
            return;
        Share* share = planned[roundNext_++];
        if (!share)
            continue;
        share->roundSlot_ = Share::kNone;
        // The floor as it is now: the holder may have changed since the round was planned.
        const std::uint64_t keep = std::max(level_, share->floor_);
        if (share->bytes_ <= keep)
            continue;
        // A copy: the trim may take the holder out of the list.
        const Holder holder = holders()[share->slot_];
        holder.trim(holder.holder, keep);
        ++trimmed;
    }
}

void HistoryTextBudget::plan()
{
    // A sixteenth under the budget; where the floors come near it, half a sixteenth above them, under the trigger.
    const std::uint64_t target = std::max(limit_ - limit_ / 16, floors_ + limit_ / 32);
    if (held_ <= target)
        return;
    const std::uint64_t excess = held_ - target;

    // The holders that can give anything, largest first.
    std::vector<std::pair<std::uint64_t, Share*>> largest;
    largest.reserve(holders().size());
    for (const Holder& holder : holders())
        if (holder.share->bytes_ > holder.share->floor_)
            largest.emplace_back(holder.share->bytes_, holder.share);
    std::sort(largest.begin(), largest.end(), [](const auto& a, const auto& b) { return a.first > b.first; });

    // The level: the largest holders are cut down to it, and what they hold above it is the excess. Cutting
    // the first k to the size of the next frees (their sum) - k * (next); the first k for which that is enough
    // share the excess.
    std::uint64_t sum = 0;
    std::uint64_t level = 0;
    std::size_t cut = 0;
    for (std::size_t k = 0; k < largest.size(); ++k) {
        sum += largest[k].first;
        const std::uint64_t next = k + 1 < largest.size() ? largest[k + 1].first : 0;
        if (sum - (k + 1) * next >= excess) {
            cut = k + 1;
            level = (sum - excess) / (k + 1);
            break;
        }
    }
    // A holder whose floor is above that level goes down to its floor only, and the others give the rest: the
    // highest level that frees the excess is then searched for below. Level 0 frees all that is above the floors,
    // which covers the excess (the target is at or above the floors).
    const auto floorAbove = [level](const auto& candidate) { return candidate.second->floor_ > level; };
    if (std::any_of(largest.begin(), largest.begin() + static_cast<std::ptrdiff_t>(cut), floorAbove)) {
        const auto freed = [&largest](std::uint64_t at) {
            std::uint64_t total = 0;
            for (const auto& [bytes, share] : largest) {
                if (bytes <= at)
                    break;
                total += bytes - std::max(at, share->floor_);
            }
            return total;
        };
        std::uint64_t tooHigh = level + 1;
        level = 0;
        while (tooHigh - level > 1) {
            const std::uint64_t middle = level + (tooHigh - level) / 2;
            if (freed(middle) >= excess)
                level = middle;
            else
                tooHigh = middle;
        }
    }

    std::vector<Share*>& planned = round();
    for (const auto& [bytes, share] : largest) {
        if (bytes <= level)
            break;
        share->roundSlot_ = static_cast<std::uint32_t>(planned.size());
        planned.push_back(share);
    }
    level_ = level;
    roundNext_ = 0;
    inRound_ = !planned.empty();
}
