// The record frame of the WFD, sensor, light, Mimic and radio records: names, stamps and the wiring of each
// kind to its update-rate rule.
#include "decoding/EnumerationMapping.h"
#include "records/Clock.h"
#include "records/LaserLightData.h"
#include "records/MimicObjectData.h"
#include "records/RadioReceiverData.h"
#include "records/RadioTransmitterData.h"
#include "records/SearchLightData.h"
#include "records/SensorFieldOfViewData.h"
#include "records/WfdExtendedAttributesData.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A fixed start for FrozenClock; kSecond is one second in clock ticks.
constexpr std::int64_t kStart = 16000000000000000LL;
constexpr std::int64_t kSecond = kTicksPerSecond;

template <typename Record>
struct Kind;

template <>
struct Kind<WfdExtendedAttributesData>
{
    static constexpr const char* prefix = "WfdAttribute_";
    static constexpr const char* typeName = "WfdExtendedAttributes";
};
template <>
struct Kind<SensorFieldOfViewData>
{
    static constexpr const char* prefix = "SensorAttribute_";
    static constexpr const char* typeName = "SensorFieldOfView";
};
template <>
struct Kind<SearchLightData>
{
    static constexpr const char* prefix = "SearchLightAttribute_";
    static constexpr const char* typeName = "SearchLight";
};
template <>
struct Kind<LaserLightData>
{
    static constexpr const char* prefix = "LaserLightAttribute_";
    static constexpr const char* typeName = "LaserLight";
};
template <>
struct Kind<MimicObjectData>
{
    static constexpr const char* prefix = "MimicAttribute_";
    static constexpr const char* typeName = "MimicObject";
    static constexpr double updatesFromOneSampleTwoSecondsOld = 0.0; // needs two samples
};
template <>
struct Kind<RadioTransmitterData>
{
    static constexpr const char* prefix = "RadioTransmitterAttribute_";
    static constexpr const char* typeName = "RadioTransmitter";
    static constexpr double updatesFromOneSampleTwoSecondsOld = 0.5;
};
template <>
struct Kind<RadioReceiverData>
{
    static constexpr double updatesFromOneSampleTwoSecondsOld = 0.5;
};

// Kinds whose constructor stamps the clock and whose rates count the samples of the last ten
// seconds.
template <typename Record>
class TenSecondWindowRecordTest : public ::testing::Test
{
};
using TenSecondWindowKinds =
    ::testing::Types<WfdExtendedAttributesData, SensorFieldOfViewData, SearchLightData, LaserLightData>;
TYPED_TEST_SUITE(TenSecondWindowRecordTest, TenSecondWindowKinds);

// Kinds that start with no stamp and whose rates divide by the span from the oldest sample to now,
// keeping samples for 60 s.
template <typename Record>
class SixtySecondSpanRecordTest : public ::testing::Test
{
};
using SixtySecondSpanKinds = ::testing::Types<MimicObjectData, RadioTransmitterData, RadioReceiverData>;
TYPED_TEST_SUITE(SixtySecondSpanRecordTest, SixtySecondSpanKinds);

} // namespace

TYPED_TEST(TenSecondWindowRecordTest, NewRecordIsStampedActiveAndUnmapped)
{
    FrozenClock clock(kStart);
    auto record = std::make_shared<TypeParam>();
    EXPECT_EQ(record->lastUpdateTime, kStart);
    EXPECT_EQ(record->removalTime, 0);
    EXPECT_FALSE(record->removed);
    EXPECT_TRUE(record->active);
    EXPECT_EQ(record->enumerationMapping, nullptr);

    EnumerationMapping mapping;
    record->setEnumerationMapping(&mapping);
    EXPECT_EQ(record->enumerationMapping, &mapping);
}

TYPED_TEST(TenSecondWindowRecordTest, NamesThroughTheTrackerBase)
{
    std::unique_ptr<AttributeHistoryTracker> record = std::make_unique<TypeParam>();
    EXPECT_EQ(record->attributeName(0), std::string(Kind<TypeParam>::prefix) + "0");
    EXPECT_EQ(record->attributeName(12), std::string(Kind<TypeParam>::prefix) + "12");
    EXPECT_EQ(record->objectTypeName(), Kind<TypeParam>::typeName);
    static_cast<TypeParam&>(*record).className = "HLAobjectRoot.Custom";
    EXPECT_EQ(record->objectTypeName(), "HLAobjectRoot.Custom");
}

// Twenty 16-byte updates a quarter second apart cover 5 s. The rates are 20 / 10 = 2 updates and
// 320 / 10 = 32 bytes per second, so they divide by the full ten-second window, not by the 5 s
// actually covered.
TYPED_TEST(TenSecondWindowRecordTest, RatesCountTheLastTenSeconds)
{
    FrozenClock clock(kStart);
    TypeParam record;
    for (int i = 0; i < 20; ++i) {
        record.recordUpdate(16);
        clock.advance(Ticks(kSecond / 4));
    }
    EXPECT_EQ(record.lastUpdateTime, kStart) << "recordUpdate leaves the stamp to touch";
    EXPECT_DOUBLE_EQ(record.updatesPerSecond(), 2.0);
    EXPECT_DOUBLE_EQ(record.bytesPerSecond(), 32.0);

    // Eleven more seconds put every sample outside the window. The rates read zero even before
    // pruneUpdateHistory empties the history.
    clock.advance(Ticks(11 * kSecond));
    EXPECT_DOUBLE_EQ(record.updatesPerSecond(), 0.0);
    EXPECT_DOUBLE_EQ(record.bytesPerSecond(), 0.0);
    record.pruneUpdateHistory();
    EXPECT_TRUE(record.updateHistory.empty());

    record.touch();
    record.markRemoved();
    // 5 s from the loop plus the 11 s advance.
    EXPECT_EQ(record.lastUpdateTime, kStart + 5 * kSecond + 11 * kSecond);
    EXPECT_TRUE(record.removed);
    EXPECT_EQ(record.removalTime, record.lastUpdateTime);
}

TYPED_TEST(SixtySecondSpanRecordTest, NewRecordReadsNoClock)
{
    FrozenClock clock(kStart);
    TypeParam record;
    EXPECT_EQ(record.lastUpdateTime, 0);
    EXPECT_EQ(record.removalTime, 0);
    EXPECT_FALSE(record.removed);
    EXPECT_TRUE(record.updateHistory.empty());
    record.touch();
    EXPECT_EQ(record.lastUpdateTime, kStart);
    clock.advance(Ticks(kSecond));
    record.markRemoved();
    EXPECT_TRUE(record.removed);
    EXPECT_EQ(record.removalTime, kStart + kSecond);
}

// bytesPerSecond divides the stored bytes by the time since the oldest sample: 50 bytes over 2 s
// gives 25, and 80 bytes over 4 s gives 20. With one sample, updatesPerSecond is 0 for Mimic but 1
// / 2 s = 0.5 for the radios. With two samples over 4 s, every kind gives 0.5.
TYPED_TEST(SixtySecondSpanRecordTest, RatesOverTheSpanToNow)
{
    FrozenClock clock(kStart);
    TypeParam record;
    EXPECT_DOUBLE_EQ(record.bytesPerSecond(), 0.0);
    EXPECT_DOUBLE_EQ(record.updatesPerSecond(), 0.0);

    record.recordUpdate(50);
    EXPECT_EQ(record.lastUpdateTime, kStart) << "recordUpdate stamps the record";
    EXPECT_DOUBLE_EQ(record.bytesPerSecond(), 0.0) << "a span of 0 s";
    clock.advance(Ticks(2 * kSecond));
    EXPECT_DOUBLE_EQ(record.bytesPerSecond(), 25.0);
    EXPECT_DOUBLE_EQ(record.updatesPerSecond(), Kind<TypeParam>::updatesFromOneSampleTwoSecondsOld);

    record.recordUpdate(30);
    clock.advance(Ticks(2 * kSecond));
    EXPECT_DOUBLE_EQ(record.bytesPerSecond(), 20.0);
    EXPECT_DOUBLE_EQ(record.updatesPerSecond(), 0.5);

    // After 60 more seconds both samples are over 60 s old, and reading the rate removes them from
    // the history.
    clock.advance(Ticks(60 * kSecond));
    EXPECT_DOUBLE_EQ(record.bytesPerSecond(), 0.0);
    EXPECT_TRUE(record.updateHistory.empty()) << "the rates prune samples older than 60 s";
}

TEST(AttachedRecordNamesTest, MimicAndTransmitterFallBackToTheirKind)
{
    MimicObjectData mimic;
    RadioTransmitterData transmitter;
    EXPECT_EQ(mimic.attributeName(3), std::string(Kind<MimicObjectData>::prefix) + "3");
    EXPECT_EQ(mimic.objectTypeName(), Kind<MimicObjectData>::typeName);
    EXPECT_EQ(transmitter.attributeName(0), std::string(Kind<RadioTransmitterData>::prefix) + "0");
    EXPECT_EQ(transmitter.objectTypeName(), Kind<RadioTransmitterData>::typeName);
    transmitter.className = "RadioTransmitter";
    EXPECT_EQ(transmitter.objectTypeName(), "RadioTransmitter");
}
