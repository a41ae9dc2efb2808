#pragma once

#include "records/CompactRing.h"
#include "records/HistoryTextBudget.h"
#include "records/TextArena.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One logged change of an entity attribute, under the attribute's display name.
struct AttributeChange
{
    std::int64_t time = 0;
    std::string attributeName;
    std::string oldValue;
    std::string newValue;
};

// An entity's logged changes, oldest first, read as AttributeChange values. An entry is 16 bytes in a ring; the
// attribute name is a small number; the texts live in a byte arena, the old text only when it is not the new
// text of the attribute's change before (a busy entity's full log takes tens of kilobytes, not hundreds).
// Nothing is allocated before the first change: most discovered entities log nothing for a long while, or ever.
// The texts count against the process's budget for history text (records/HistoryTextBudget.h), which may drop
// the log's oldest entries when a change anywhere passes it.
class ChangeLog
{
public:
    ChangeLog() = default;
    // A copy counts its text against the budget as its own.
    ChangeLog(const ChangeLog& other);
    ChangeLog& operator=(const ChangeLog& other);

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    AttributeChange operator[](std::size_t index) const;
    AttributeChange front() const { return (*this)[0]; }
    AttributeChange back() const { return (*this)[size() - 1]; }

    void push_back(std::int64_t time, const std::string& attributeName, const std::string& oldValue,
                   const std::string& newValue);
    void pop_front();
    // Starts fetching what the next changes touch: the names and their states, both ends of the log and the
    // newest texts.
    void prefetchForChanges() const;

private:
    struct Entry
    {
        std::int64_t time = 0;
        std::uint32_t textOffset = 0;   // arena record: own old text, new text
        std::uint32_t nameAndFlags = 0; // index into names_, kOldShared above
    };
    static_assert(sizeof(Entry) == 16, "change log entries stay compact");
    static constexpr std::uint32_t kOldShared = 0x80000000u;
    static constexpr std::uint32_t kNameMask = 0x7FFFFFFFu;

    // The new text of the newest change of a name that left the log is read from the arena while its record is
    // still there, and copied out of it (into droppedTexts_) only when the arena releases that record.
    struct Name
    {
        std::uint32_t held = 0;          // entries of the name in the log
        std::uint32_t lastOffset = 0;    // record of the newest entry, when held > 0
        std::uint32_t droppedOffset = 0; // record of the newest change that left, while droppedInArena
        bool droppedInArena = false;
    };

    std::uint32_t nameIndex(const std::string& attributeName);
    // The bytes of text held: the arena's and droppedTexts_.
    std::uint64_t textBytes() const { return texts_.heldBytes() + droppedBytes_; }
    // Tells the budget when the bytes of text held changed. A trim may take every entry and every text.
    void noteTextBytes()
    {
        if (textBytes() != budget_.bytes())
            HistoryTextBudget::report(budget_, this, &trimForBudget, textBytes(), 0);
    }
    // For the budget: drops the oldest entries until the text held is at most bytes.
    static void trimForBudget(void* log, std::uint64_t bytes);
    void setDroppedText(std::size_t name, std::string_view text);
    // Frees the arena's chunks before the oldest entry, first copying out the texts the names still read there.
    void releaseUnusedChunks();

    // An entity logs at most a thousand changes and drops one as it adds one.
    CompactRing<Entry, 1001> entries_;
    TextArena texts_;
    // Looked up on every change: the interned names (records/InternedText.h) sit apart from their state.
    std::vector<const std::string*> names_;
    std::vector<Name> states_;
    std::vector<std::string> droppedTexts_; // per name, read only for the oldest entries of a name
    std::uint64_t droppedBytes_ = 0;        // of droppedTexts_
    std::size_t nameHint_ = 0;
    HistoryTextBudget::Share budget_;
};
