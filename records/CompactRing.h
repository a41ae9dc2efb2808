#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

// Entries of a bounded log, oldest first, in a ring that grows on demand: doubling up to UsualLimit (the most
// the log holds between two trims), then by a quarter at a time for an owner that keeps more (a ring that keeps
// its room must not leave half of it unused). Nothing is set aside before the first entry, and an emptied ring
// gives its memory back.
template <typename Entry, std::size_t UsualLimit>
class CompactRing
{
public:
    CompactRing() = default;
    CompactRing(const CompactRing&) = default;
    CompactRing& operator=(const CompactRing&) = default;
    // A moved-from ring is empty.
    CompactRing(CompactRing&& other) noexcept
        : entries_(std::move(other.entries_)), head_(other.head_), count_(other.count_)
    {
        other.clear();
    }
    CompactRing& operator=(CompactRing&& other) noexcept
    {
        if (this != &other) {
            entries_ = std::move(other.entries_);
            head_ = other.head_;
            count_ = other.count_;
            other.clear();
        }
        return *this;
    }

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const Entry& operator[](std::size_t i) const { return entries_[wrap(head_ + i)]; }
    Entry& operator[](std::size_t i) { return entries_[wrap(head_ + i)]; }
    const Entry& front() const { return (*this)[0]; }
    const Entry& back() const { return (*this)[count_ - 1]; }

    void push_back(const Entry& entry)
    {
        if (count_ == entries_.size())
            grow();
        entries_[wrap(head_ + count_)] = entry;
        ++count_;
    }

    // Puts entry at position at (up to size()), moving the entries from there one place on.
    void insert(std::size_t at, const Entry& entry)
    {
        push_back(entry);
        for (std::size_t i = count_ - 1; i > at; --i)
            (*this)[i] = (*this)[i - 1];
        (*this)[at] = entry;
    }

    void dropFront(std::size_t count)
    {
        count = std::min(count, count_);
        head_ = count_ == count ? 0 : wrap(head_ + count);
        count_ -= count;
        if (count_ == 0)
            clear();
    }

    void clear()
    {
        std::vector<Entry>().swap(entries_);
        head_ = 0;
        count_ = 0;
    }

private:
    std::size_t wrap(std::size_t i) const { return i >= entries_.size() ? i - entries_.size() : i; }

    void grow()
    {
        const std::size_t capacity = entries_.size();
        std::size_t grown = capacity < 16 ? 16 : capacity * 2;
        if (capacity < UsualLimit && grown > UsualLimit)
            grown = UsualLimit;
        else if (capacity >= UsualLimit)
            grown = capacity + std::max<std::size_t>(capacity / 4, 1);
        std::vector<Entry> larger;
        larger.reserve(grown);
        for (std::size_t i = 0; i < count_; ++i)
            larger.push_back((*this)[i]);
        larger.resize(grown);
        entries_.swap(larger);
        head_ = 0;
    }

    std::vector<Entry> entries_;
    std::size_t head_ = 0;
    std::size_t count_ = 0;
};
