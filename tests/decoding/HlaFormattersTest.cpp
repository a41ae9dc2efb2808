// Display texts: name tables, vector and record formatters, and the text-only decoders.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "WireWriter.h"
#include "decoding/HlaReaders.h"
#include "decoding/NumberText.h"

namespace {

// One formatted text, with a label that is printed only when got differs from want.
struct TextCase {
    const char* what;
    std::string got;
    std::string want;
};

// EXPECT keeps going after a mismatch, so every failing case in a table is reported in one run.
void expectAll(const std::vector<TextCase>& cases)
{
    for (const TextCase& c : cases)
        EXPECT_EQ(c.got, c.want) << c.what;
}

// Checks each flag and hoist-position range at both ends and at the gaps. Unnamed flags show as a
// question mark and the number, flag 255 gives an empty name, and positions past 8 show as Halyard
// with the number.
TEST(NameTables, BoundariesOfEachRange)
{
    expectAll({
        {"first ICS", signalFlagName(0), "ICS0"},
        {"last ICS", signalFlagName(9), "ICS9"},
        {"first NATO", signalFlagName(10), "NATO0"},
        {"last NATO", signalFlagName(19), "NATO9"},
        {"first named flag", signalFlagName(20), "1stSub"},
        {"named flag STDB", signalFlagName(35), "STDB"},
        {"last named flag", signalFlagName(41), "EMERG"},
        {"gap after named flags", signalFlagName(42), "?42"},
        {"gap before letters", signalFlagName(64), "?64"},
        {"first letter", signalFlagName(65), "A"},
        {"last letter", signalFlagName(90), "Z"},
        {"after letters", signalFlagName(91), "?91"},
        {"last unnamed", signalFlagName(254), "?254"},
        {"blank flag", signalFlagName(255), ""},
        {"first position", flagHoistPositionName(0), "JackStaff"},
        {"last named position", flagHoistPositionName(8), "StbdYard3"},
        {"halyard", flagHoistPositionName(9), "Halyard9"},
        {"halyard high", flagHoistPositionName(200), "Halyard200"},
    });
}

TEST(NameTables, EntityTypeTextKindWords)
{
    // Indexed by kind for kinds 0 to 9. The second case below shows that a kind above nine also
    // uses Unknown.
    const char* const words[] = {"Unknown",       "Platform", "Munition", "LifeForm",   "Environmental",
                                 "CulturalFeature", "Supply", "Radio",    "Expendable", "SensorEmitter"};
    for (uint8_t kind = 0; kind <= 9; ++kind)
        EXPECT_EQ(entityTypeText(kind, 0, 0, 0, 0, 0, 0), std::string(words[kind]) + " (" + std::to_string(kind) +
                                                              ",0,0,0,0,0,0)");
    expectAll({
        {"full record", entityTypeText(1, 2, 225, 1, 3, 4, 0), "Platform (1,2,225,1,3,4,0)"},
        {"kind above nine", entityTypeText(255, 255, 65535, 255, 255, 255, 255),
         "Unknown (255,255,65535,255,255,255,255)"},
    });
}

TEST(Formatters, VectorsAndRecords)
{
    // The -0.0f in the middle still counts as zero, so the whole vector prints Not Set.
    const float zeroF[3] = {0.0f, -0.0f, 0.0f};
    const float upF[3] = {0.0f, 0.0f, 1.0f};
    const double mixed[3] = {1.0, 2.5, -3.0};
    const double tiny[3] = {0.0, 0.0, 1e-9};  // not zero, even though it prints as zero
    // NaN and infinity print as nan and inf, with no fixed decimals.
    const double nan[3] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 0.0};
    // 65535 and the 255 fields check that the widest values print in full, joined by dots.
    const EntityIdentifier id{1, 2, 65535};
    const EntityType type{3, 1, 225, 2, 0, 9, 255};
    expectAll({
        {"zero float vector", formatFloatVector3(zeroF), "Not Set"},
        {"float vector", formatFloatVector3(upF), "(0.000000, 0.000000, 1.000000)"},
        {"double vector", formatDoubleVector3(mixed), "(1.000000, 2.500000, -3.000000)"},
        {"tiny is set", formatDoubleVector3(tiny), "(0.000000, 0.000000, 0.000000)"},
        {"non-finite", formatDoubleVector3(nan), "(nan, inf, 0.000000)"},
        {"entity identifier", formatEntityIdentifier(id), "1.2.65535"},
        {"entity type", formatEntityType(type), "3.1.225.2.0.9.255"},
        {"rounding", fixedText(2.345, 2), "2.35"},  // 2.345 is stored as 2.34500000000000019984
        {"huge", fixedText(1e20, 1), "100000000000000000000.0"},
    });
}

// Hoist data is a count, then for each hoist a position octet, three padding bytes, a flag count
// and the flags. The decoder must stop at the end of the data whatever the counts claim.
TEST(FlagHoists, ArraysAndTruncations)
{
    using H = WireWriter::FlagHoist;
    // Decodes the writer's bytes through its data view.
    const auto text = [](const WireWriter& w) { return decodeFlagHoists(w.data()); };
    // A hoist's header announces 5 flags but the value carries 2.
    const WireWriter truncatedFlags = WireWriter().uint32BE(1).octet(0).zeros(3).uint32BE(5).bytes({'A', 'B'});
    // Second hoist stops after its position octet and two of the three padding bytes.
    const WireWriter cutHeader = WireWriter().flagHoists({H{1, {'C'}}, H{2, {'D'}}});
    // Keeps the first 19 bytes, so the first hoist is whole and the second is cut inside its
    // header.
    const std::vector<uint8_t> cut(cutHeader.raw().begin(), cutHeader.raw().begin() + 16 + 3);
    // Count 1000 with one hoist present: stops when no byte remains.
    WireWriter inflatedCount = WireWriter().flagHoists({H{2, {'X', 'Y', 'Z'}}});
    std::vector<uint8_t> inflated = inflatedCount.raw();
    // Overwrites the low two bytes of the big-endian hoist count: 0x03E8 is 1000, while only one
    // hoist was written.
    inflated[2] = 0x03;
    inflated[3] = 0xE8;
    expectAll({
        {"two hoists", text(WireWriter().flagHoists({H{0, {'A', 'B'}}, H{1, {'C'}}})), "JackStaff: A B | Gaff: C"},
        {"no flags", text(WireWriter().flagHoists({H{2, {}}})), "FlagStaff: "},
        {"blank flags skipped", text(WireWriter().flagHoists({H{9, {255, 'K', 255, 0}}})), "Halyard9: K ICS0"},
        {"under four bytes", text(WireWriter().bytes({0, 0, 1})), ""},
        {"zero hoists", text(WireWriter().uint32BE(0).octet(0)), ""},
        {"flag list ends with value", text(truncatedFlags), "JackStaff: A B"},
        {"incomplete second header", decodeFlagHoists(WireWriter::toData(cut)), "Gaff: C"},
        {"count beyond hoists", decodeFlagHoists(WireWriter::toData(inflated)), "FlagStaff: X Y Z"},
        {"huge flag count", text(WireWriter().uint32BE(1).octet(3).zeros(3).uint32BE(0xFFFFFFFF).octet('Q')),
         "PortYard1: Q"},
    });
}

// Both decoders read 8-byte records of two floats. Fewer than 8 bytes gives a dash, and the 4
// bytes of float32BE(9) after a whole record are dropped.
TEST(PropulsionAndNozzles, EightByteRecords)
{
    const auto propulsion = [](const WireWriter& w) { return decodePropulsionSystems(w.data()); };
    const auto nozzles = [](const WireWriter& w) { return decodeVectoringNozzleSystems(w.data()); };
    // Power and rpm print with one decimal, so 1.25 shows as 1.2. Nozzle angles print with two
    // decimals and deg.
    expectAll({
        {"empty", propulsion(WireWriter()), "-"},
        {"seven bytes", propulsion(WireWriter().zeros(7)), "-"},
        {"two systems", propulsion(WireWriter().propulsionSystem(75, 1200).propulsionSystem(80, 1300)),
         "2 system(s): pwr=75.0 rpm=1200.0; pwr=80.0 rpm=1300.0"},
        {"partial record ignored", propulsion(WireWriter().propulsionSystem(1.25f, -3).float32BE(9)),
         "1 system(s): pwr=1.2 rpm=-3.0"},
        {"nozzles", nozzles(WireWriter().vectoringNozzle(12.5f, -3.25f).vectoringNozzle(0, 90)),
         "2 nozzle(s): H=12.50deg V=-3.25deg; H=0.00deg V=90.00deg"},
        {"no nozzles", nozzles(WireWriter().zeros(4)), "-"},
    });
}

}  // namespace
