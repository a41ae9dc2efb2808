#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// One budget for the text that the attribute histories and the entities' change logs of the process keep. Each is
// bounded by its own limits, but thousands of records with long values could still hold tens of gigabytes between
// them. A holder reports its bytes (its arena and the texts it keeps beside it) whenever they change, and how many
// of them no trim takes (a history keeps the latest value of every attribute): its floor. Once the sum passes the
// budget, a trim round takes the largest holders down to one level (or to their floor, where that is above it),
// each by its share of the excess, dropping their oldest entries, until the sum is a sixteenth under the budget or
// half a sixteenth above the floors, whichever is more (so that a monitor held at the budget does not look at every
// record on every entry). The round is spread over the following changes, a bounded number of holders at a time,
// but each change leaves the sum within the budget (a copy of a holder counts at once and is trimmed from the next
// change on). Only where the floors alone come within a sixteenth of the budget may the sum pass it, and then by at
// most a sixteenth of the budget above the floors. Below the budget nothing is dropped. Records live on the GUI
// thread, and so does this.
class HistoryTextBudget
{
public:
    static constexpr std::uint64_t kDefaultBytes = std::uint64_t(1) << 30;
    // The most holders a change trims once the sum is back within the budget.
    static constexpr std::size_t kHoldersPerChange = 128;

    static std::uint64_t limit() { return limit_; }
    // Another budget, for tests; the notice may then be given again.
    static void setLimit(std::uint64_t bytes);
    // The bytes all holders hold now.
    static std::uint64_t heldBytes() { return held_; }
    static bool noticePending() { return noticePending_; }
    // The event log's line, once, after the budget first made histories drop entries; empty otherwise.
    static std::string takeNotice();

    // A holder's place in the budget, a member of the holder. A copy starts outside the budget (its holder reports
    // its own bytes); the holder leaves the budget when its place goes.
    class Share
    {
    public:
        Share() = default;
        Share(const Share&) {}
        Share& operator=(const Share&) { return *this; }
        ~Share()
        {
            if (bytes_ > 0)
                leave(*this);
        }
        std::uint64_t bytes() const { return bytes_; }
        std::uint64_t floor() const { return floor_; }

    private:
        friend class HistoryTextBudget;
        static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
        std::uint64_t bytes_ = 0;
        std::uint64_t floor_ = 0;
        std::uint32_t slot_ = kNone;      // among the holders
        std::uint32_t roundSlot_ = kNone; // in the trim round under way
    };
    // Drops the holder's oldest entries until it holds at most bytes, or only its floor.
    using Trim = void (*)(void* holder, std::uint64_t bytes);

    // A holder's bytes are now bytes, floor of them beyond any trim; holder and trim are kept while it holds any.
    static void report(Share& share, void* holder, Trim trim, std::uint64_t bytes, std::uint64_t floor);
    // A holder calls this at the end of each change: it goes on with the trim round under way, or starts one once
    // the sum has passed the budget.
    static void trimIfDue()
    {
        if (held_ > trigger_ || inRound_)
            trim();
    }

private:
    struct Holder
    {
        Share* share;
        void* holder;
        Trim trim;
    };

    static void leave(Share& share) { report(share, nullptr, nullptr, 0, 0); }
    // Goes on with the round under way, or plans one, until the sum is within the budget (or as near it as the
    // floors let) and this change has trimmed its part.
    static void trim();
    // Picks the holders of a new round and their level.
    static void plan();
    static void setTrigger();
    static void endRound();

    static inline std::uint64_t limit_ = kDefaultBytes;
    // A round starts once the sum passes this: the budget, or a sixteenth of it above the floors where those come
    // nearer to it.
    static inline std::uint64_t trigger_ = kDefaultBytes;
    static inline std::uint64_t held_ = 0;
    static inline std::uint64_t floors_ = 0;
    static inline bool started_ = false;
    static inline bool noticePending_ = false;
    static inline std::uint64_t level_ = 0;   // of the round under way
    static inline std::size_t roundNext_ = 0; // the next of round() to trim
    static inline bool inRound_ = false;
    // Never destroyed: a record may outlive the statics at exit.
    static std::vector<Holder>& holders();
    // The round's holders, largest first; one that left the budget is null.
    static std::vector<Share*>& round();
};
