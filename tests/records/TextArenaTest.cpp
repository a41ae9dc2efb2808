#include "records/TextArena.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

struct Stored
{
    std::uint32_t offset;
    std::uint64_t number;
    std::string first;
    std::string second;
};

void expectReadBack(const TextArena& arena, const std::vector<Stored>& stored, std::size_t from = 0)
{
    for (std::size_t i = from; i < stored.size(); ++i) {
        const TextArena::Record record = arena.read(stored[i].offset);
        ASSERT_EQ(record.number, stored[i].number) << i;
        ASSERT_EQ(record.first, stored[i].first) << i;
        ASSERT_EQ(record.second, stored[i].second) << i;
    }
}

} // namespace

// Records of every size, long ones larger than a chunk among them, read back as stored while the oldest are
// released; a copy and a moved-to arena read the same, and a moved-from arena starts over on its own.
TEST(TextArenaTest, RecordsReadBackAcrossChunksReleasesCopiesAndMoves)
{
    TextArena arena;
    std::vector<Stored> stored;
    std::size_t oldestKept = 0;
    for (std::uint64_t i = 0; i < 3000; ++i) {
        const std::string first = i % 3 == 0 ? std::string() : "old " + std::to_string(i);
        const std::string second =
            i % 500 == 7 ? std::string(TextArena::kMaxChunkBytes + 100, 'x') : "new text " + std::to_string(i);
        const std::uint64_t number = i * 977;
        stored.push_back({arena.append(number, first, second), number, first, second});
        if (i % 100 == 99) {
            oldestKept = i - 50;
            arena.releaseBefore(stored[oldestKept].offset);
        }
    }
    expectReadBack(arena, stored, oldestKept);

    const TextArena copy(arena);
    expectReadBack(copy, stored, oldestKept);

    TextArena moved(std::move(arena));
    expectReadBack(moved, stored, oldestKept);
    const std::uint32_t own = arena.append(1, "a", "b");
    stored.push_back({moved.append(2, "c", "d"), 2, "c", "d"});
    EXPECT_EQ(arena.read(own).second, "b");
    expectReadBack(moved, stored, oldestKept);
}
