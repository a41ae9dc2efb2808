// The four METOC layer records: construction, names and the stored update rates.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "records/Clock.h"
#include "records/LandSurfaceData.h"
#include "records/SubsurfaceLayerData.h"
#include "records/TroposphereLayerData.h"
#include "records/WaterSurfaceData.h"

namespace {

// A fixed instant for the frozen clock; every time stamp below is compared to it exactly.
constexpr std::int64_t kNow = 16000000000000000LL;

// Gives each record type the kind name that its attribute names and default type name start with,
// so one typed test can build the expected texts for all four.
template <class Record>
struct Kind;
template <>
struct Kind<LandSurfaceData> {
    static constexpr const char* name = "LandSurface";
};
template <>
struct Kind<WaterSurfaceData> {
    static constexpr const char* name = "WaterSurface";
};
template <>
struct Kind<TroposphereLayerData> {
    static constexpr const char* name = "TroposphereLayer";
};
template <>
struct Kind<SubsurfaceLayerData> {
    static constexpr const char* name = "SubsurfaceLayer";
};

template <class Record>
class LayerRecordTest : public ::testing::Test {};

using LayerRecords = ::testing::Types<LandSurfaceData, WaterSurfaceData, TroposphereLayerData, SubsurfaceLayerData>;
// Every TYPED_TEST in this suite runs once for each of the four record types listed above.
TYPED_TEST_SUITE(LayerRecordTest, LayerRecords);

} // namespace

TYPED_TEST(LayerRecordTest, StartsWithEveryTimeAtConstructionAndNamesByKind)
{
    FrozenClock clock(kNow);
    const auto record = std::make_shared<TypeParam>();
    const std::string kind = Kind<TypeParam>::name;
    EXPECT_EQ(record->lastUpdateTime, kNow);
    EXPECT_EQ(record->creationTime, kNow);
    EXPECT_EQ(record->removalTime, kNow) << "unlike the other kinds, not 0";
    EXPECT_FALSE(record->removed);
    EXPECT_EQ(record->attributeName(7), kind + "Attribute_7");
    EXPECT_EQ(record->objectTypeName(), kind);
    // Setting typeName replaces the kind name that objectTypeName returns.
    record->typeName = "Layer-7";
    EXPECT_EQ(record->objectTypeName(), "Layer-7");
}

TYPED_TEST(LayerRecordTest, StoresTheRatesOfTheLastTenSeconds)
{
    FrozenClock clock(kNow);
    TypeParam record;
    record.recordUpdate(400);
    clock.advance(std::chrono::seconds(5));
    record.recordUpdate(600);
    // Here recordUpdate itself moves lastUpdateTime to the clock's time and recomputes the stored
    // rates.
    EXPECT_EQ(record.lastUpdateTime, kNow + 5 * kTicksPerSecond);
    // Both samples lie within the 10 s window: 2 updates / 10 s = 0.2 per second, and (400 + 600)
    // bytes / 10 s = 100 bytes per second.
    EXPECT_DOUBLE_EQ(record.updatesPerSecondValue, 0.2);
    EXPECT_DOUBLE_EQ(record.bytesPerSecondValue, 100.0);

    // At kNow + 16 s the two samples are 16 s and 11 s old, so the prune removes both.
    clock.advance(std::chrono::seconds(11));
    record.pruneUpdateHistory();
    EXPECT_TRUE(record.updateHistory.empty());
    EXPECT_DOUBLE_EQ(record.updatesPerSecondValue, 0.2) << "pruning leaves the stored rates";

    record.recordUpdate(50);
    EXPECT_EQ(record.updateHistory.size(), 1u);
    // Only the new sample counts now: 1 / 10 = 0.1 updates and 50 / 10 = 5 bytes per second.
    EXPECT_DOUBLE_EQ(record.updatesPerSecondValue, 0.1);
    EXPECT_DOUBLE_EQ(record.bytesPerSecondValue, 5.0);
}

TEST(SubsurfaceLayerDataTest, StartsAtSeaWaterSalinityWithAZeroWeatherArea)
{
    const SubsurfaceLayerData record;
    EXPECT_FLOAT_EQ(record.salinity, 35.0f);
    EXPECT_EQ(record.weatherAreaIdentifierText, "00000000-0000-0000-0000-000000000000");
}
