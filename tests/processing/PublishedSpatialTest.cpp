// A publisher sending Spatial exactly as the published RPR FOM 2.0 lays it out (bytes written by hand, not by the
// test encoder): the monitor shows the position, orientation and velocity it sent.
#include "ProcessingTestSupport.h"

namespace {

using namespace processingtest;

const std::wstring kPlatform = L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform";

using Field = std::vector<std::uint8_t>;

// Fields of a SpatialVariantStruct, big-endian.
const Field kPadding7 = {0, 0, 0, 0, 0, 0, 0};
const Field kPosition = {
    0x41, 0x54, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // 5242880.0
    0xC1, 0x20, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // -524288.0
    0x40, 0x59, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // 100.0
};
const Field kNotFrozen = {0, 0, 0, 0};  // IsFrozen false, 3 padding octets
const Field kOrientation = {
    0x3D, 0xCC, 0xCC, 0xCD,  // 0.1f
    0x3E, 0x4C, 0xCC, 0xCD,  // 0.2f
    0x3E, 0x99, 0x99, 0x9A,  // 0.3f
};
const Field kVelocity = {
    0x41, 0x20, 0x00, 0x00,  // 10.0f
    0xC0, 0xA0, 0x00, 0x00,  // -5.0f
    0x3F, 0x80, 0x00, 0x00,  // 1.0f
};
const Field kAcceleration = {0x40, 0, 0, 0, 0x40, 0, 0, 0, 0x40, 0, 0, 0};     // 2.0f each
const Field kAngularVelocity = {0x3F, 0, 0, 0, 0x3F, 0, 0, 0, 0x3F, 0, 0, 0};  // 0.5f each

WireWriter& append(WireWriter& writer, const Field& field) {
    return writer.bytes(field.data(), field.size());
}

struct PublishedCase {
    const char* name;
    std::uint8_t algorithm;
    std::vector<Field> rest;  // the fields after the padding
    std::size_t size;
};

void PrintTo(const PublishedCase& c, std::ostream* os) {
    *os << c.name;
}

class PublishedSpatialTest : public ProcessingTest, public ::testing::WithParamInterface<PublishedCase> {
protected:
    void SetUp() override {
        ProcessingTest::SetUp();
        join();
    }
};

TEST_P(PublishedSpatialTest, ShowsWhatWasSent) {
    const PublishedCase& c = GetParam();
    WireWriter value;
    append(value.octet(c.algorithm), kPadding7);
    for (const auto& field : c.rest) append(value, field);
    ASSERT_EQ(value.raw().size(), c.size);

    const auto instance = m_publisher->registerInstance(kPlatform, L"Published");
    deliver();
    m_publisher->update(instance, {{L"Spatial", value.data()}});
    deliver();

    const auto record = m_monitor->getEntities().at(instance);
    EXPECT_EQ(m_monitor->getEntityAttributeValue(*record, "Spatial_Position"),
              "X: 5242880.00, Y: -524288.00, Z: 100.00");
    EXPECT_EQ(m_monitor->getEntityAttributeValue(*record, "Spatial_Orientation"), "Psi: 0.10, Theta: 0.20, Phi: 0.30");
    EXPECT_EQ(m_monitor->getEntityAttributeValue(*record, "Spatial_Velocity"), "X: 10.00, Y: -5.00, Z: 1.00");
    EXPECT_EQ(record->orientation[2], static_cast<double>(0.3f));
    EXPECT_EQ(record->velocity[1], -5.0);
    EXPECT_TRUE(m_log->linesStartingWith("Failed").empty());
}

INSTANTIATE_TEST_SUITE_P(
    Algorithms, PublishedSpatialTest,
    ::testing::Values(
        PublishedCase{"FPW", 2, {kPosition, kNotFrozen, kOrientation, kVelocity}, 60},
        PublishedCase{"RVW", 4, {kPosition, kNotFrozen, kOrientation, kVelocity, kAcceleration, kAngularVelocity}, 84}),
    [](const ::testing::TestParamInfo<PublishedCase>& info) { return std::string(info.param.name); });

// Algorithm Other is the single algorithm octet: accepted quietly, the entity stays where it was.
class SpatialWithoutStateTest : public ProcessingTest {
protected:
    void SetUp() override {
        ProcessingTest::SetUp();
        join();
    }
};

TEST_F(SpatialWithoutStateTest, KeepsThePositionAndLogsNoFailure) {
    WireWriter moving;
    append(moving.octet(2), kPadding7);
    for (const Field* field : {&kPosition, &kNotFrozen, &kOrientation, &kVelocity}) append(moving, *field);
    const auto instance = m_publisher->registerInstance(kPlatform, L"Other");
    deliver();
    m_publisher->update(instance, {{L"Spatial", moving.data()}});
    deliver();
    m_log->clear();

    m_publisher->update(instance, {{L"Spatial", WireWriter().octet(0).data()}});
    deliver();

    const auto record = m_monitor->getEntities().at(instance);
    EXPECT_EQ(m_monitor->getEntityAttributeValue(*record, "Spatial_Position"),
              "X: 5242880.00, Y: -524288.00, Z: 100.00");
    EXPECT_EQ(m_monitor->getEntityAttributeValue(*record, "Spatial_Velocity"), "X: 10.00, Y: -5.00, Z: 1.00");
    EXPECT_TRUE(m_log->linesStartingWith("Failed").empty());
    EXPECT_TRUE(m_log->contains("entityUpdated(Other)"));

    // Nothing shown changed, so the history keeps only the move and its latest value is still the position.
    const auto& history = record->getHistory();
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].newValue, "X: 5242880.00, Y: -524288.00, Z: 100.00");
    EXPECT_EQ(record->getLatestValues().at("Spatial_Position"), "X: 5242880.00, Y: -524288.00, Z: 100.00");
}

}  // namespace
