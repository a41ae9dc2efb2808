// Spatial variants: each algorithm at its exact size, one byte short and oversized, plus the head failures.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "WireWriter.h"
#include "decoding/SpatialDecoding.h"

namespace {

// Each field starts at a distinct nonzero preset, so any write shows. sameBits compares raw bytes,
// which tells -0.0 from 0.0 and keeps subnormals exact; this relies on the struct being only three
// double arrays with no padding.
struct Outputs {
    double position[3] = {11.0, 12.0, 13.0};
    double velocity[3] = {21.0, 22.0, 23.0};
    double orientation[3] = {31.0, 32.0, 33.0};

    bool sameBits(const Outputs& other) const { return std::memcmp(this, &other, sizeof *this) == 0; }
};

struct SpatialRun {
    bool ok;
    Outputs out;
    std::vector<std::string> messages;
};

// With withLog false the log stays default-constructed, so decodeSpatial is exercised with no
// message sink.
SpatialRun decode(const std::vector<uint8_t>& bytes, bool withLog = true)
{
    SpatialRun run;
    SpatialLog log;
    if (withLog)
        log = [&run](const std::string& m) { run.messages.push_back(m); };
    run.ok = decodeSpatial(WireWriter::toData(bytes), run.out.position, run.out.velocity, run.out.orientation, log);
    return run;
}

WireWriter::Spatial sample(uint8_t algorithm)
{
    WireWriter::Spatial s;
    s.algorithm = algorithm;
    // -0.0 and the smallest subnormal show that the position is taken bit for bit.
    s.position[0] = -0.0;
    s.position[1] = std::numeric_limits<double>::denorm_min();
    s.position[2] = 6378137.123456789;
    s.orientation[0] = 0.5f;
    s.orientation[1] = -0.1f;
    s.orientation[2] = 3.14159274f;
    s.velocity[0] = 10.0f;
    s.velocity[1] = -20.5f;
    s.velocity[2] = 1e-3f;
    s.rotation[0] = 0xFFFFFFFF;  // rotation fields are passed over and must not leak into any output
    s.rotation[1] = 0x7F800001;
    s.rotation[2] = 1;
    return s;
}

// Orientation and velocity travel as floats and are widened to double. Algorithms without velocity
// are expected to write 0.0 velocities rather than keep the presets.
Outputs expectedFor(const WireWriter::Spatial& s, bool hasVelocity)
{
    Outputs e;
    for (int i = 0; i < 3; ++i) {
        e.position[i] = s.position[i];
        e.orientation[i] = static_cast<double>(s.orientation[i]);
        e.velocity[i] = hasVelocity ? static_cast<double>(s.velocity[i]) : 0.0;
    }
    return e;
}

struct VariantCase {
    uint8_t algorithm;
    const char* name;
    size_t need;  // bytes after the 8-byte head
    bool hasVelocity;
};

void PrintTo(const VariantCase& c, std::ostream* os) { *os << int(c.algorithm); }

class SpatialVariant : public testing::TestWithParam<VariantCase> {};

// For algorithm 4 the exact value is 8 + 60 = 68 bytes. The short value has 67 bytes, so the
// message reports 59 bytes of the needed 60. The output must keep its presets, and exactly one
// message is expected.
TEST_P(SpatialVariant, ExactSizeOneShortAndOversized)
{
    const VariantCase& c = GetParam();
    const WireWriter::Spatial s = sample(c.algorithm);
    const std::vector<uint8_t> exact = WireWriter().spatial(s).raw();
    ASSERT_EQ(exact.size(), 8 + c.need);
    const Outputs expected = expectedFor(s, c.hasVelocity);

    std::vector<uint8_t> oversized = exact;
    // Twenty 0xEE bytes past the variant must be ignored, with no message.
    oversized.insert(oversized.end(), 20, 0xEE);
    for (const auto& bytes : {exact, oversized}) {
        const SpatialRun run = decode(bytes);
        EXPECT_TRUE(run.ok) << bytes.size() << " bytes";
        EXPECT_TRUE(run.out.sameBits(expected)) << bytes.size() << " bytes";
        EXPECT_TRUE(run.messages.empty());
    }

    const SpatialRun shortRun = decode(std::vector<uint8_t>(exact.begin(), exact.end() - 1));
    EXPECT_FALSE(shortRun.ok);
    EXPECT_TRUE(shortRun.out.sameBits(Outputs{})) << "a failed decode must not move the entity";
    EXPECT_EQ(shortRun.messages, std::vector<std::string>{"Not enough data for " + std::string(c.name) + ": " +
                                                          std::to_string(c.need - 1) + " bytes (need " +
                                                          std::to_string(c.need) + ")"});
}

// Algorithms 0, 1 and 2 share the DRM_FPW name and its 36-byte need.
INSTANTIATE_TEST_SUITE_P(Algorithms, SpatialVariant,
                         testing::Values(VariantCase{0, "DRM_FPW", 36, false}, VariantCase{1, "DRM_FPW", 36, false},
                                         VariantCase{2, "DRM_FPW", 36, false}, VariantCase{3, "DRM_RPW", 48, false},
                                         VariantCase{4, "DRM_RVW", 60, true}, VariantCase{5, "DRM_FVW", 48, true},
                                         VariantCase{6, "DRM_FPB", 36, false}, VariantCase{7, "DRM_RPB", 48, false},
                                         VariantCase{8, "DRM_RVB", 60, true}, VariantCase{9, "DRM_FVB", 48, true}),
                         [](const auto& info) { return "Algorithm" + std::to_string(info.param.algorithm); });

struct FailureCase {
    const char* name;
    std::vector<uint8_t> bytes;
    std::string message;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class SpatialFailure : public testing::TestWithParam<FailureCase> {};

// Each failure runs twice: with a log, exactly one message is expected; without one, it must still
// fail and keep the presets.
TEST_P(SpatialFailure, OneMessageAndOutputsKept)
{
    const FailureCase& c = GetParam();
    const SpatialRun run = decode(c.bytes);
    EXPECT_FALSE(run.ok);
    EXPECT_TRUE(run.out.sameBits(Outputs{}));
    EXPECT_EQ(run.messages, std::vector<std::string>{c.message});

    const SpatialRun silent = decode(c.bytes, false);
    EXPECT_FALSE(silent.ok);
    EXPECT_TRUE(silent.out.sameBits(Outputs{}));
}

// Fills the value with 0x40 and puts the algorithm in byte 0.
std::vector<uint8_t> withAlgorithm(uint8_t algorithm, size_t size)
{
    std::vector<uint8_t> bytes(size, 0x40);
    bytes[0] = algorithm;
    return bytes;
}

// The head needs 16 bytes. With exactly 16 bytes and algorithm 5, only 8 bytes follow the head
// against the 48 needed, so the failure comes from the variant check. Algorithms 10 and 255 are
// refused even when enough bytes are present.
INSTANTIATE_TEST_SUITE_P(
    Head, SpatialFailure,
    testing::Values(FailureCase{"empty", {}, "Spatial data too small: 0 bytes (minimum 16)"},
                    FailureCase{"fifteenBytes", withAlgorithm(2, 15), "Spatial data too small: 15 bytes (minimum 16)"},
                    FailureCase{"sixteenBytesReachVariant", withAlgorithm(5, 16),
                                "Not enough data for DRM_FVW: 8 bytes (need 48)"},
                    FailureCase{"algorithmTen", withAlgorithm(10, 64), "Unknown dead reckoning algorithm: 10"},
                    FailureCase{"algorithm255", withAlgorithm(255, 80), "Unknown dead reckoning algorithm: 255"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
