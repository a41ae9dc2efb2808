// What a record costs before it holds anything: tens of thousands of quiet records must stay small, so no
// record sets memory aside for a history it may never have.
#include "records/AggregateData.h"
#include "records/EntityData.h"
#include "records/LandSurfaceData.h"
#include "records/RadioTransmitterData.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <new>

namespace {

thread_local bool g_counting = false;
thread_local std::size_t g_allocated = 0;

} // namespace

// Every allocation of this test program passes here; only the measured stretch is counted.
void* operator new(std::size_t size)
{
    if (g_counting)
        g_allocated += size;
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

// The library's temporary buffers (stable_sort) come from here and go back through the delete below.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    if (g_counting)
        g_allocated += size;
    return std::malloc(size == 0 ? 1 : size);
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace {

std::size_t bytesAllocatedBy(const std::function<void()>& work)
{
    g_allocated = 0;
    g_counting = true;
    work();
    g_counting = false;
    return g_allocated;
}

template <typename Record>
std::function<void()> createAndRecordOnce()
{
    return [] {
        const auto record = std::make_shared<Record>();
        record->recordAttributeChange("Marking", "Platform", "", "ALPHA", 1, 11, false);
    };
}

} // namespace

TEST(RecordAllocationTest, ARecordWithOneHistoryEntryTakesAFewKilobytesAtMost)
{
    struct Case
    {
        const char* kind;
        std::function<void()> work;
    };
    const Case cases[] = {
        {"EntityData", createAndRecordOnce<EntityData>()},
        {"AggregateData", createAndRecordOnce<AggregateData>()},
        {"RadioTransmitterData", createAndRecordOnce<RadioTransmitterData>()},
        {"LandSurfaceData", createAndRecordOnce<LandSurfaceData>()},
    };
    for (const Case& c : cases)
        EXPECT_LT(bytesAllocatedBy(c.work), 4096u) << c.kind;
}

// Discovery creates an entity long before it updates: until then it holds nothing but its own object (the
// update samples, change log and history take memory with their first entry).
TEST(RecordAllocationTest, AnEntityThatNeverUpdatedTakesOnlyItsOwnObject)
{
    const std::size_t allocated = bytesAllocatedBy([] { const auto entity = std::make_shared<EntityData>(); });
    EXPECT_LE(allocated, sizeof(EntityData) + 32u);
}
