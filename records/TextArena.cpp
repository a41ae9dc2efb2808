/*
 * Packs each record into the newest chunk as three LEB128 varints followed by the two texts.
 * append sizes the record and asks reserve for one contiguous piece. reserve opens a larger chunk
 * whenever the newest one lacks room. read decodes a record through at, which turns a logical
 * offset into a chunk address. releaseBefore drops whole chunks from the front. The cached
 * newest-chunk fields must be refreshed with noteNewest after every change to chunks_.
 */
#include "records/TextArena.h"

#include "records/Prefetch.h"

#include <algorithm>
#include <cstring>

namespace {

// Each output byte carries 7 bits: 127 takes 1 byte, 300 takes 2, and 0 still takes 1.
std::size_t leb128Size(std::uint64_t value)
{
    std::size_t size = 1;
    while (value >= 0x80) {
        value >>= 7;
        ++size;
    }
    return size;
}

// The low 7 bits are written first, with the high bit set on every byte except the last; 300
// becomes 0xAC 0x02.
char* writeLeb128(char* out, std::uint64_t value)
{
    while (value >= 0x80) {
        *out++ = static_cast<char>((value & 0x7F) | 0x80);
        value >>= 7;
    }
    *out++ = static_cast<char>(value);
    return out;
}

// Moves in past the last byte read, which is how read finds the lengths and texts that follow. The
// end of each number comes from the encoding that writeLeb128 wrote.
std::uint64_t readLeb128(const char*& in)
{
    std::uint64_t value = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = static_cast<unsigned char>(*in++);
        value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0)
            return value;
    }
}

} // namespace

// Each chunk is copied deeply and keeps its start and size, so every offset that is valid in other
// is also valid in the copy. noteNewest then points the cache at the copied buffers.
TextArena::TextArena(const TextArena& other)
    : end_(other.end_), heldBytes_(other.heldBytes_)
{
    for (const Chunk& chunk : other.chunks_) {
        Chunk copy{chunk.start, chunk.size, std::unique_ptr<char[]>(new char[chunk.size])};
        std::memcpy(copy.bytes.get(), chunk.bytes.get(), chunk.size);
        chunks_.push_back(std::move(copy));
    }
    noteNewest();
}

TextArena::TextArena(TextArena&& other) noexcept
{
    *this = std::move(other);
}

// The moved-from arena keeps its end_, so its next append continues the same offset sequence. Its
// cache is reset to null.
TextArena& TextArena::operator=(TextArena&& other) noexcept
{
    if (this != &other) {
        chunks_ = std::move(other.chunks_);
        end_ = other.end_;
        heldBytes_ = other.heldBytes_;
        other.chunks_.clear();
        other.heldBytes_ = 0;
        noteNewest();
        other.noteNewest();
    }
    return *this;
}

void TextArena::noteNewest()
{
    newestBytes_ = chunks_.empty() ? nullptr : chunks_.back().bytes.get();
    newestStart_ = chunks_.empty() ? 0 : chunks_.back().start;
    newestSize_ = chunks_.empty() ? 0 : chunks_.back().size;
}

// Building the copy first means an allocation failure leaves *this unchanged.
TextArena& TextArena::operator=(const TextArena& other)
{
    if (this != &other) {
        TextArena copy(other);
        *this = std::move(copy);
    }
    return *this;
}

// The full size is computed up front so the whole record lands in one chunk. For example, number 5
// with "ab" and "" needs 1 + 1 + 1 + 2 + 0 = 5 bytes. The memcpy calls are skipped for empty
// views.
std::uint32_t TextArena::append(std::uint64_t number, std::string_view first, std::string_view second)
{
    const std::size_t size =
        leb128Size(number) + leb128Size(first.size()) + leb128Size(second.size()) + first.size() + second.size();
    std::uint32_t offset = 0;
    char* out = reserve(size, offset);
    out = writeLeb128(out, number);
    out = writeLeb128(out, first.size());
    out = writeLeb128(out, second.size());
    if (!first.empty())
        std::memcpy(out, first.data(), first.size());
    if (!second.empty())
        std::memcpy(out + first.size(), second.data(), second.size());
    return offset;
}

void TextArena::prefetchNewest(std::size_t bytes) const
{
    if (!newestBytes_)
        return;
    // The first two Chunk entries are the ones that releases() and releaseBefore read.
    prefetchBytes(chunks_.data(), 2 * sizeof(Chunk));
    // For example, with the newest start at 1000, end_ at 1100 and bytes = 64, from is 36 and 65
    // bytes are prefetched. The extra byte covers the next free byte.
    const std::size_t used = end_ - newestStart_;
    const std::size_t from = used > bytes ? used - bytes : 0;
    prefetchBytes(newestBytes_ + from, used - from + 1);
}

// The views point straight into chunk storage, so they last until that chunk is released, cleared
// or replaced by assignment.
TextArena::Record TextArena::read(std::uint32_t offset) const
{
    const char* in = at(offset);
    Record record;
    record.number = readLeb128(in);
    const std::uint64_t firstLength = readLeb128(in);
    const std::uint64_t secondLength = readLeb128(in);
    record.first = std::string_view(in, firstLength);
    record.second = std::string_view(in + firstLength, secondLength);
    return record;
}

char* TextArena::reserve(std::size_t size, std::uint32_t& offset)
{
    // The subtraction gives the free space left in the newest chunk. With size 256 and 250 bytes
    // used, a 10-byte record opens a new chunk. Chunk sizes grow 256, 512 and so on up to 4096,
    // but never below the record's size. The new chunk starts at end_, and the old chunk's tail is
    // never addressed.
    if (!newestBytes_ || size > newestSize_ - (end_ - newestStart_)) {
        std::size_t chunkSize =
            newestBytes_ ? std::min<std::size_t>(kMaxChunkBytes, std::size_t(newestSize_) * 2) : kFirstChunkBytes;
        chunkSize = std::max(chunkSize, size);
        chunks_.push_back({end_, static_cast<std::uint32_t>(chunkSize), std::unique_ptr<char[]>(new char[chunkSize])});
        heldBytes_ += chunkSize;
        noteNewest();
    }
    char* place = newestBytes_ + (end_ - newestStart_);
    offset = end_;
    end_ += static_cast<std::uint32_t>(size);
    return place;
}

const char* TextArena::at(std::uint32_t offset) const
{
    // Most reads are of the newest records.
    if (offset - newestStart_ < newestSize_)
        return newestBytes_ + (offset - newestStart_);
    // Unsigned differences from the first chunk keep the order across the wrap at 2^32.
    const std::uint32_t base = chunks_.front().start;
    const std::uint32_t relative = offset - base;
    const auto after = std::upper_bound(chunks_.begin(), chunks_.end(), relative,
                                        [base](std::uint32_t r, const Chunk& c) { return r < c.start - base; });
    // This requires the offset to be at or after the first chunk's start, which means it has not
    // been released.
    const Chunk& chunk = *(after - 1);
    return chunk.bytes.get() + (offset - chunk.start);
}

// A chunk is counted as unused only when the next chunk starts at or before offset. The chunk
// holding offset therefore stays, and so does the newest one. Erasing moves only the unique_ptrs,
// so newestBytes_ stays valid.
void TextArena::releaseBefore(std::uint32_t offset)
{
    std::size_t unused = 0;
    const std::uint32_t first = base();
    while (unused + 1 < chunks_.size() && chunks_[unused + 1].start - first <= offset - first)
        ++unused;
    for (std::size_t i = 0; i < unused; ++i)
        heldBytes_ -= chunks_[i].size;
    if (unused > 0)
        chunks_.erase(chunks_.begin(), chunks_.begin() + static_cast<std::ptrdiff_t>(unused));
}

// shrink_to_fit also returns the vector's capacity. end_ is kept, so offsets keep growing across a
// clear.
void TextArena::clear()
{
    chunks_.clear();
    chunks_.shrink_to_fit();
    heldBytes_ = 0;
    noteNewest();
}
