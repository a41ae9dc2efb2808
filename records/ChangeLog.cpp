#include "records/ChangeLog.h"

#include "records/CompactRing.h"
#include "records/InternedText.h"
#include "records/TextArena.h"

#include <vector>

struct ChangeLog::Storage
{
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
    // still there, and copied out of it only when the arena releases that record.
    struct Name
    {
        std::size_t held = 0;            // entries of the name in the log
        std::uint32_t lastOffset = 0;    // record of the newest entry, when held > 0
        std::uint32_t droppedOffset = 0; // record of the newest change that left, while droppedInArena
        bool droppedInArena = false;
        std::string droppedNew;          // its new text once the record is released
    };

    AttributeChange at(std::size_t index) const;
    std::uint32_t nameIndex(const std::string& attributeName);
    void push_back(std::int64_t time, const std::string& attributeName, const std::string& oldValue,
                   const std::string& newValue);
    void pop_front();

    // An entity logs at most a thousand changes and drops one as it adds one.
    CompactRing<Entry, 1001> entries_;
    TextArena texts_;
    // Looked up on every change: the interned names (records/InternedText.h) sit apart from their state.
    std::vector<const std::string*> names_;
    std::vector<Name> states_;
    std::size_t nameHint_ = 0;
};

ChangeLog::ChangeLog() = default;
ChangeLog::~ChangeLog() = default;
ChangeLog::ChangeLog(ChangeLog&& other) noexcept = default;
ChangeLog& ChangeLog::operator=(ChangeLog&& other) noexcept = default;

ChangeLog::ChangeLog(const ChangeLog& other)
    : storage_(other.storage_ ? std::make_unique<Storage>(*other.storage_) : nullptr)
{
}

ChangeLog& ChangeLog::operator=(const ChangeLog& other)
{
    if (this != &other)
        storage_ = other.storage_ ? std::make_unique<Storage>(*other.storage_) : nullptr;
    return *this;
}

std::size_t ChangeLog::size() const
{
    return storage_ ? storage_->entries_.size() : 0;
}

AttributeChange ChangeLog::operator[](std::size_t index) const
{
    return storage_->at(index);
}

void ChangeLog::push_back(std::int64_t time, const std::string& attributeName, const std::string& oldValue,
                          const std::string& newValue)
{
    if (!storage_)
        storage_ = std::make_unique<Storage>();
    storage_->push_back(time, attributeName, oldValue, newValue);
}

void ChangeLog::pop_front()
{
    if (storage_)
        storage_->pop_front();
}

AttributeChange ChangeLog::Storage::at(std::size_t index) const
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
    change.oldValue = own.droppedInArena ? std::string(texts_.read(own.droppedOffset).second) : own.droppedNew;
    return change;
}

std::uint32_t ChangeLog::Storage::nameIndex(const std::string& attributeName)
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
    nameHint_ = 0;
    return static_cast<std::uint32_t>(count);
}

void ChangeLog::Storage::push_back(std::int64_t time, const std::string& attributeName,
                                   const std::string& oldValue, const std::string& newValue)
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
}

void ChangeLog::Storage::pop_front()
{
    if (entries_.empty())
        return;
    const Entry oldest = entries_.front();
    Name& name = states_[oldest.nameAndFlags & kNameMask];
    name.held -= 1;
    // A later change of the name may take this new text as its old one.
    name.droppedInArena = name.held > 0;
    name.droppedOffset = oldest.textOffset;
    entries_.dropFront(1);
    if (entries_.empty()) {
        texts_.clear();
        return;
    }
    const std::uint32_t kept = entries_.front().textOffset;
    if (!texts_.releases(kept))
        return;
    for (Name& each : states_) {
        if (each.droppedInArena) {
            const std::string_view text = texts_.read(each.droppedOffset).second;
            each.droppedNew.assign(text.data(), text.size());
            each.droppedInArena = false;
        }
    }
    texts_.releaseBefore(kept);
}
