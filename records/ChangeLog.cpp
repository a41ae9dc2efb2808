#include "records/ChangeLog.h"

#include "records/InternedText.h"
#include "records/Prefetch.h"

#include <algorithm>

ChangeLog::ChangeLog(const ChangeLog& other)
    : entries_(other.entries_),
      texts_(other.texts_),
      names_(other.names_),
      states_(other.states_),
      droppedTexts_(other.droppedTexts_),
      droppedBytes_(other.droppedBytes_),
      nameHint_(other.nameHint_)
{
    noteTextBytes();
}

ChangeLog& ChangeLog::operator=(const ChangeLog& other)
{
    if (this != &other) {
        entries_ = other.entries_;
        texts_ = other.texts_;
        names_ = other.names_;
        states_ = other.states_;
        droppedTexts_ = other.droppedTexts_;
        droppedBytes_ = other.droppedBytes_;
        nameHint_ = other.nameHint_;
        noteTextBytes();
    }
    return *this;
}

AttributeChange ChangeLog::operator[](std::size_t index) const
{
    const Entry& entry = entries_[index];
    const std::uint32_t name = entry.nameAndFlags & kNameMask;
    const TextArena::Record record = texts_.read(entry.textOffset);
    AttributeChange change;
    change.time = entry.time;
    change.attributeName = *names_[name];
    change.newValue = std::string(record.second);
    if ((entry.nameAndFlags & kOldShared) == 0) {
        change.oldValue = std::string(record.first);
        return change;
    }
    // The old text is the new text of the name's change before: the nearest earlier entry, or the last one that
    // left the log.
    for (std::size_t i = index; i-- > 0;) {
        if ((entries_[i].nameAndFlags & kNameMask) == name) {
            change.oldValue = std::string(texts_.read(entries_[i].textOffset).second);
            return change;
        }
    }
    const Name& own = states_[name];
    change.oldValue =
        own.droppedInArena ? std::string(texts_.read(own.droppedOffset).second) : droppedTexts_[name];
    return change;
}

void ChangeLog::prefetchForChanges() const
{
    if (entries_.empty())
        return;
    constexpr std::size_t kMostNames = 16;
    constexpr std::size_t kRecentTextBytes = 512;
    const std::size_t names = std::min(names_.size(), kMostNames);
    prefetchBytes(names_.data(), names * sizeof(const std::string*));
    prefetchBytes(states_.data(), names * sizeof(Name));
    prefetchBytes(&entries_.front(), sizeof(Entry));
    prefetchBytes(&entries_.back(), sizeof(Entry));
    texts_.prefetchNewest(kRecentTextBytes);
}

std::uint32_t ChangeLog::nameIndex(const std::string& attributeName)
{
    // Changes tend to come in the same order of names every update: start after the last one found.
    const std::size_t count = names_.size();
    for (std::size_t k = 0; k < count; ++k) {
        std::size_t i = nameHint_ + k;
        if (i >= count)
            i -= count;
        if (*names_[i] == attributeName) {
            nameHint_ = i + 1 < count ? i + 1 : 0;
            return static_cast<std::uint32_t>(i);
        }
    }
    names_.push_back(&internedText(attributeName));
    states_.emplace_back();
    droppedTexts_.emplace_back();
    nameHint_ = 0;
    return static_cast<std::uint32_t>(count);
}

void ChangeLog::push_back(std::int64_t time, const std::string& attributeName, const std::string& oldValue,
                          const std::string& newValue)
{
    const std::uint32_t index = nameIndex(attributeName);
    Name& name = states_[index];
    // The old text is shared only with a change still in the log; once that one leaves, the name keeps its text.
    const bool shared = name.held > 0 && texts_.read(name.lastOffset).second == oldValue;
    Entry entry;
    entry.time = time;
    entry.textOffset = texts_.append(0, shared ? std::string_view() : std::string_view(oldValue), newValue);
    entry.nameAndFlags = index | (shared ? kOldShared : 0u);
    entries_.push_back(entry);
    name.lastOffset = entry.textOffset;
    name.held += 1;
    noteTextBytes();
    HistoryTextBudget::trimIfDue();
}

void ChangeLog::setDroppedText(std::size_t name, std::string_view text)
{
    droppedBytes_ -= droppedTexts_[name].size();
    if (text.empty())
        std::string().swap(droppedTexts_[name]);
    else
        droppedTexts_[name].assign(text.data(), text.size());
    droppedBytes_ += droppedTexts_[name].size();
}

void ChangeLog::trimForBudget(void* log, std::uint64_t bytes)
{
    auto* const self = static_cast<ChangeLog*>(log);
    while (self->textBytes() > bytes && !self->entries_.empty())
        self->pop_front();
}

void ChangeLog::pop_front()
{
    if (entries_.empty())
        return;
    const Entry oldest = entries_.front();
    Name& name = states_[oldest.nameAndFlags & kNameMask];
    name.held -= 1;
    // A later change of the name may take this new text as its old one; with no change of the name left, none
    // will.
    name.droppedInArena = name.held > 0;
    name.droppedOffset = oldest.textOffset;
    if (name.held == 0)
        setDroppedText(oldest.nameAndFlags & kNameMask, std::string_view());
    entries_.dropFront(1);
    if (entries_.empty())
        texts_.clear();
    else
        releaseUnusedChunks();
    // Also when no chunk went: the text kept for the name may have gone above, and an entity that stops changing
    // would keep counting it until its next change.
    noteTextBytes();
}

void ChangeLog::releaseUnusedChunks()
{
    const std::uint32_t kept = entries_.front().textOffset;
    if (!texts_.releases(kept))
        return;
    for (std::size_t i = 0; i < states_.size(); ++i) {
        Name& each = states_[i];
        if (each.droppedInArena) {
            setDroppedText(i, texts_.read(each.droppedOffset).second);
            each.droppedInArena = false;
        }
    }
    texts_.releaseBefore(kept);
}
