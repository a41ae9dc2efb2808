/*
 * Checks how VariableLengthData owns its bytes. Bytes given to the constructor or to setData are
 * copied, and copies stay independent. A pointer given to setDataPointer is only borrowed, while
 * one given to takeDataPointer goes to its deleter exactly once.
 */
#include "RTI/VariableLengthData.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using rti1516e::VariableLengthData;

TEST(VariableLengthData, CopiesSoTheSenderMayFreeItsBuffer) {
    // The buffer is deleted right after construction, so the reads below pass only if the bytes
    // were copied rather than referenced.
    std::vector<unsigned char>* buffer = new std::vector<unsigned char>{1, 2, 3};
    VariableLengthData value(buffer->data(), buffer->size());
    delete buffer;
    ASSERT_EQ(value.size(), 3u);
    EXPECT_EQ(std::memcmp(value.data(), "\x01\x02\x03", 3), 0);

    VariableLengthData copy = value;
    // Overwriting the source after the copy shows that the copy keeps its own three bytes.
    value.setData("\x09", 1);
    EXPECT_EQ(copy.size(), 3u);
    EXPECT_EQ(static_cast<const unsigned char*>(copy.data())[0], 1);
}

TEST(VariableLengthData, BorrowedPointerIsNotFreedAndTakenPointerIsReleasedOnce) {
    // Static storage lets the captureless deleter lambda reach the counter.
    static int deletions = 0;
    unsigned char local[2] = {7, 8};
    {
        VariableLengthData borrowed;
        borrowed.setDataPointer(local, 2);
        EXPECT_EQ(borrowed.data(), local);
    }
    // The stack array must outlive the borrower's destruction untouched, because freeing it would
    // be undefined behaviour.
    EXPECT_EQ(local[0], 7);
    {
        VariableLengthData taken;
        taken.takeDataPointer(new unsigned char[4], 4, [](void* p) {
            ++deletions;
            delete[] static_cast<unsigned char*>(p);
        });
        EXPECT_EQ(taken.size(), 4u);
    }
    EXPECT_EQ(deletions, 1);
}

TEST(VariableLengthData, SelfAssignmentAndSettingFromOwnBufferKeepTheBytes) {
    VariableLengthData value("abcd", 4);
    value = value;
    // The source lies inside the object's own buffer: offset 1, length 2 of "abcd" must give "bc".
    value.setData(static_cast<const char*>(value.data()) + 1, 2);
    ASSERT_EQ(value.size(), 2u);
    EXPECT_EQ(std::memcmp(value.data(), "bc", 2), 0);
}
