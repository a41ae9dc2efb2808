#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

// Append-only storage for the texts of a bounded log whose oldest entries leave first. A record is a number and
// two texts (the number and the two lengths as LEB128, then the texts) at a logical offset that grows with every
// append (wrapping at 2^32); records live in chunks of growing size, and whole chunks before the oldest record
// still used are released.
class TextArena
{
public:
    TextArena() = default;
    TextArena(const TextArena& other);
    TextArena& operator=(const TextArena& other);
    TextArena(TextArena&& other) noexcept;
    TextArena& operator=(TextArena&& other) noexcept;

    static constexpr std::uint32_t kFirstChunkBytes = 256;
    static constexpr std::uint32_t kMaxChunkBytes = 4096;

    struct Record
    {
        std::uint64_t number = 0;
        std::string_view first;
        std::string_view second;
    };

    // Stores a record; returns its offset.
    std::uint32_t append(std::uint64_t number, std::string_view first, std::string_view second);
    // The record at an offset append returned and no release has passed; the texts stay valid until then.
    Record read(std::uint32_t offset) const;
    // Frees the chunks that hold only records before offset.
    void releaseBefore(std::uint32_t offset);
    // Whether releaseBefore(offset) would free a chunk.
    bool releases(std::uint32_t offset) const
    {
        return chunks_.size() > 1 && chunks_[1].start - base() <= offset - base();
    }
    void clear();
    bool empty() const { return chunks_.empty(); }
    // Starts fetching the newest bytes of records (up to bytes of them), where the next append and the reads of
    // recent records go, and the start of the chunk list, which a release looks at.
    void prefetchNewest(std::size_t bytes) const;
    // Bytes of every chunk held.
    std::uint64_t heldBytes() const { return heldBytes_; }
    // Offset of the next append: the bytes appended between two calls are the difference.
    std::uint32_t end() const { return end_; }
    // Offset of the oldest byte held (the next append's offset when empty); offsets compare by their distance
    // from it.
    std::uint32_t base() const { return chunks_.empty() ? end_ : chunks_.front().start; }

private:
    struct Chunk
    {
        std::uint32_t start = 0;
        std::uint32_t size = 0;
        std::unique_ptr<char[]> bytes;
    };

    // Room for size bytes in one piece; returns where they go and their offset.
    char* reserve(std::size_t size, std::uint32_t& offset);
    const char* at(std::uint32_t offset) const;

    void noteNewest();

    std::vector<Chunk> chunks_; // a few dozen at most; the oldest leave from the front
    std::uint32_t end_ = 0;     // offset of the next free byte
    std::uint64_t heldBytes_ = 0;
    // The newest chunk, where appends go and most reads fall, without a look into the chunk list.
    char* newestBytes_ = nullptr;
    std::uint32_t newestStart_ = 0;
    std::uint32_t newestSize_ = 0;
};
