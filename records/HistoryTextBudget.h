#pragma once

#include <cstdint>
#include <string>
#include <vector>

class AttributeHistoryTracker;

// One budget for the text that every attribute history of the process keeps. Each history is bounded by its own
// limits, but a few hundred records with long values could still hold tens of gigabytes between them. A history
// reports the bytes of its text arena whenever they change; once the sum passes the budget, the largest
// histories drop their oldest entries first, all down to one level, until the sum is a sixteenth under the
// budget (so that a monitor held at the budget does not look at every record on every entry). Below the budget
// nothing is dropped. Records live on the GUI thread, and so does this.
class HistoryTextBudget
{
public:
    static constexpr std::uint64_t kDefaultBytes = std::uint64_t(1) << 30;

    static std::uint64_t limit() { return limit_; }
    // Another budget, for tests; the notice may then be given again.
    static void setLimit(std::uint64_t bytes);
    // The bytes all histories hold now.
    static std::uint64_t heldBytes() { return held_; }
    static bool noticePending() { return noticePending_; }
    // The event log's line, once, after the budget first made histories drop entries; empty otherwise.
    static std::string takeNotice();

private:
    friend class AttributeHistoryTracker;

    // A history's bytes went from before to after.
    static void account(AttributeHistoryTracker& history, std::uint64_t before, std::uint64_t after);
    static bool over() { return held_ > limit_; }
    // Trims the largest histories until the sum is under the budget by a sixteenth.
    static void enforce();

    static inline std::uint64_t limit_ = kDefaultBytes;
    static inline std::uint64_t held_ = 0;
    static inline bool started_ = false;
    static inline bool noticePending_ = false;
    // The histories that hold any text; each knows its place here. Never destroyed: a record may outlive
    // the statics at exit.
    static std::vector<AttributeHistoryTracker*>& histories();
};
