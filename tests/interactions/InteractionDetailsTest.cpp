// The details text of each interaction record kind, and the edges of the Data and ZEX_Sound texts. Local
// time is pinned to UTC so that the "Timestamp: " lines are the same everywhere.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <string>

#include "WfdPayloads.h"
#include "interactions/InteractionData.h"
#include "interactions/InteractionTexts.h"
#include "interactions/RadioSignalData.h"
#include "interactions/WfdMessages.h"

namespace {

using testing::EndsWith;
using testing::HasSubstr;

// 2001-09-09 01:46:40.456 UTC and 9,999 ticks that the milliseconds drop.
constexpr int64_t kReceived = 1000000000LL * 10000000LL + 456LL * 10000LL + 9999LL;

// Pins TZ to UTC for each test and restores the caller's setting afterwards, so the local-time
// formatter prints UTC clock times and the zone does not carry over to other tests in the process.
class UtcTest : public testing::Test {
protected:
    void SetUp() override
    {
        const char* zone = std::getenv("TZ");
        // Whether TZ was set is kept apart from its text, because an unset TZ is restored by
        // unsetting it rather than by setting it to an empty string.
        m_hadZone = zone != nullptr;
        if (zone)
            m_zone = zone;
        // The overwrite flag 1 replaces any TZ value that is already set.
        setenv("TZ", "UTC", 1);
        // tzset reloads the zone from TZ, so the change takes effect before any timestamp is
        // formatted.
        tzset();
    }

    void TearDown() override
    {
        if (m_hadZone)
            setenv("TZ", m_zone.c_str(), 1);
        else
            unsetenv("TZ");
        // Called again so that the restored or removed zone takes effect before the next test.
        tzset();
    }

private:
    bool m_hadZone = false;
    std::string m_zone;
};

// One golden case: record is a factory, so each run builds a fresh record, and name labels the
// test instance.
struct DetailsCase {
    const char* name;
    std::function<std::shared_ptr<InteractionData>()> record;
    std::string expected;
};

// gtest uses this to print a failing parameter, so it shows the case name instead of a byte dump
// of the struct.
void PrintTo(const DetailsCase& c, std::ostream* os) { *os << c.name; }

class InteractionDetails : public UtcTest, public testing::WithParamInterface<DetailsCase> {};

TEST_P(InteractionDetails, GoldenText)
{
    // The whole text is compared exactly, so any change in a label, spacing, precision or line
    // order fails the case.
    EXPECT_EQ(GetParam().record()->toDetailedString(), GetParam().expected);
}

template <class Record>
std::shared_ptr<Record> receivedRecord()
{
    auto record = std::make_shared<Record>();
    // kReceived holds 456 × 10,000 ticks past the second, plus 9,999 more that stay below 457 ×
    // 10,000, so the time reads .456; the ticks below a millisecond are dropped, not rounded up.
    record->timestamp = kReceived;
    return record;
}

// Warhead and fuse are both 1000, yet the golden text names them "HE, General" and "Contact", so
// each code is looked up in its own table; the unset velocity element prints as 0.000.
std::shared_ptr<InteractionData> weaponFire()
{
    auto r = receivedRecord<WeaponFireData>();
    r->eventIdentifier = {7, "Shooter"};
    r->firingObjectIdentifier = "Tank1";
    r->munitionObjectIdentifier = "Round9";
    r->targetObjectIdentifier = "Truck2";
    r->firingLocation[0] = 1.5;
    r->firingLocation[1] = -2.25;
    r->firingLocation[2] = 3.0;
    r->initialVelocityVector[0] = 100.0;
    r->initialVelocityVector[2] = -9.75;
    r->warheadType = 1000;
    r->fuseType = 1000;
    r->quantityFired = 2;
    r->rateOfFire = 60;
    return r;
}

// The munition object is left empty, so its line ends in a space. Warhead 9999 has no name and
// prints as "Type 9999 (9999)", and the rate is unset, so it prints "Rate: 0" with no unit.
std::shared_ptr<InteractionData> munitionDetonation()
{
    auto r = receivedRecord<MunitionDetonationData>();
    r->eventIdentifier = {3, "Shooter"};
    r->firingObjectIdentifier = "Tank1";
    r->targetObjectIdentifier = "Truck2";
    r->detonationLocation[0] = 10.0;
    r->detonationLocation[1] = 20.0;
    r->detonationLocation[2] = 30.0;
    r->finalVelocityVector[2] = -50.5;
    r->relativeDetonationLocation[0] = 0.5;
    r->warheadType = 9999;
    r->fuseType = 0;
    r->detonationResultCode = 5;
    r->quantityFired = 1;
    return r;
}

// Returns the derived type, so the edge tests can edit its datums; the golden case wraps it in a
// pointer to the base class.
std::shared_ptr<DataInteractionData> dataInteraction()
{
    auto r = receivedRecord<DataInteractionData>();
    r->originatingEntity = {1, 2, 3};
    r->receivingEntity = {4, 5, 6};
    r->requestIdentifier = 99;
    // 66051 is 1 × 65536 + 2 × 256 + 3, which the text shows as "Version 1.2.3".
    r->fixedDatums = {{261002, 66051}, {11000, 7}};
    const WfdBytes control = WfdControlPayload().bytes();
    // The control datum's length is taken from its payload (16 bytes in the golden text), so the
    // two agree. The 3-byte datum 5015 has no decoder and is printed as raw first bytes.
    r->variableDatums = {{260020, static_cast<uint32_t>(control.size()), control}, {5015, 3, {1, 2, 3}}};
    return r;
}

// No source object is set, so the text reads "Not Set (environmental sound)". Sound positions
// print with six decimals, where the weapon texts use three.
std::shared_ptr<InteractionData> zexSound()
{
    auto r = receivedRecord<ZEX_SoundData>();
    r->soundType = {3, 1, 225, 2, 1, 0, 0};
    r->location = {1.0, 2.0, 3.0};
    r->relativePosition[2] = 0.5f;
    r->decibelLevel = 85.25f;
    return r;
}

// The host radio is left empty. Stream tag 255 prints as 16 hex digits, and "Data Size" counts the
// 2 bytes of sample data, not the 16-bit dataLength.
std::shared_ptr<InteractionData> encodedAudio()
{
    auto r = receivedRecord<EncodedAudioRadioSignalData>();
    r->audioData.streamTag = 255;
    r->audioData.encodingType = 4;
    r->audioData.sampleRate = 8000;
    r->audioData.dataLength = 16;
    r->audioData.sampleCount = 1;
    r->audioData.sampleData = {0x12, 0x34};
    return r;
}

// The 96-bit signal length and the 20 bytes of signal data are printed on separate lines, and the
// two need not agree.
std::shared_ptr<InteractionData> rawBinary()
{
    auto r = receivedRecord<RawBinaryRadioSignalData>();
    r->hostRadioIndex = "Radio-1";
    r->dataRate = 9600;
    r->signalDataLength = 96;
    r->signalData.assign(20, 0xAA);
    r->tacticalDataLinkType = 1;
    r->tdlMessageCount = 3;
    return r;
}

// TDL type 99 has no name and prints as "TDL Type 99 (99)"; the message count is unset and shows
// 0.
std::shared_ptr<InteractionData> databaseIndex()
{
    auto r = receivedRecord<DatabaseIndexRadioSignalData>();
    r->hostRadioIndex = "Radio-2";
    r->databaseIndex = 12;
    r->duration = 1500;
    r->startOffset = 250;
    r->tacticalDataLinkType = 99;
    return r;
}

std::shared_ptr<ApplicationSpecificRadioSignalData> applicationSpecific()
{
    auto r = receivedRecord<ApplicationSpecificRadioSignalData>();
    r->hostRadioIndex = "Radio-3";
    r->userProtocolId = 11050;
    // The summary is appended word for word after a blank line at the end of the text.
    r->decodedSummary = "User Protocol ID: Warfield Signal\nSignal Data Length: 0 bytes\n";
    return r;
}

// The last argument names each test instance after its case name.
INSTANTIATE_TEST_SUITE_P(
    Kinds, InteractionDetails,
    testing::Values(
        DetailsCase{"weaponFire", weaponFire,
                    "Weapon Fire Interaction\n"
                    "=======================\n"
                    "\n"
                    "Timestamp: 01:46:40.456\n"
                    "Event ID: 7:Shooter\n"
                    "Firing Object: Tank1\n"
                    "Munition Object: Round9\n"
                    "Target Object: Truck2\n"
                    "Firing Location: (1.500, -2.250, 3.000)\n"
                    "Initial Velocity: (100.000, 0.000, -9.750) m/s\n"
                    "Warhead: HE, General (1000)\n"
                    "Fuse: Contact (1000)\n"
                    "Quantity: 2\n"
                    "Rate: 60 rounds/min\n"},
        DetailsCase{"munitionDetonation", munitionDetonation,
                    "Munition Detonation Interaction\n"
                    "===============================\n"
                    "\n"
                    "Timestamp: 01:46:40.456\n"
                    "Event ID: 3:Shooter\n"
                    "Firing Object: Tank1\n"
                    "Munition Object: \n"
                    "Target Object: Truck2\n"
                    "Location: (10.000, 20.000, 30.000)\n"
                    "Velocity: (0.000, 0.000, -50.500) m/s\n"
                    "Relative Location: (0.500, 0.000, 0.000)\n"
                    "Warhead: Type 9999 (9999)\n"
                    "Fuse: Other (0)\n"
                    "Detonation Result: Detonation (5)\n"
                    "Munition Type: Unknown\n"
                    "Quantity: 1\n"
                    "Rate: 0\n"},
        DetailsCase{"dataWithAControlDatum", [] { return std::shared_ptr<InteractionData>(dataInteraction()); },
                    "Data Interaction\n"
                    "================\n"
                    "\n"
                    "Timestamp: 01:46:40.456\n"
                    "Originating Entity: 1.2.3\n"
                    "Receiving Entity: 4.5.6\n"
                    "Request ID: 99\n"
                    "Fixed Datums: 2 items\n"
                    "Variable Datums: 2 items\n"
                    "\n"
                    "Fixed Datums:\n"
                    "  Message Version (261002): 66051 (Version 1.2.3)\n"
                    "  Entity_Type (11000): 7\n"
                    "\n"
                    "Variable Datums:\n"
                    "  WFD Control Message (260020): 16 bytes\n"
                    "\n"
                    "WFD Control Message:\n"
                    "====================\n"
                    "\n"
                    "Control Type: Run Control (2)\n"
                    "Time: 12.500 seconds\n"
                    "Scenario Run ID: 5\n"
                    "\n"
                    "  Datum 5015 (5015): 3 bytes\n"
                    "    First bytes: 01 02 03 \n"},
        DetailsCase{"zexSound", zexSound,
                    "ZEX_Sound Interaction\n"
                    "=====================\n"
                    "\n"
                    "Timestamp: 01:46:40.456\n"
                    "Source Object: Not Set (environmental sound)\n"
                    "Sound Type: 3.1.225.2.1.0.0\n"
                    "Location: (1.000000, 2.000000, 3.000000)\n"
                    "Relative Position: (0.000000, 0.000000, 0.500000)\n"
                    "Decibel Level: 85.25 dB\n"},
        DetailsCase{"encodedAudio", encodedAudio,
                    "Encoded Audio Radio Signal Interaction\n"
                    "=======================================\n"
                    "\n"
                    "Timestamp: 01:46:40.456\n"
                    "Host Radio: \n"
                    "Audio Data Details:\n"
                    "  Stream Tag: 0x00000000000000FF\n"
                    "  Encoding Type: 16-bit Linear PCM (4)\n"
                    "  Sample Rate: 8000 Hz\n"
                    "  Data Length: 16 bits\n"
                    "  Sample Count: 1\n"
                    "  Data Size: 2 bytes\n"},
        DetailsCase{"rawBinary", rawBinary,
                    "Raw Binary Radio Signal Interaction\n"
                    "====================================\n"
                    "\n"
                    "Timestamp: 01:46:40.456\n"
                    "Host Radio: Radio-1\n"
                    "Data Rate: 9600 bps\n"
                    "Signal Data Length: 96 bits\n"
                    "Signal Data Size: 20 bytes\n"
                    "TDL Type: Link 16 (1)\n"
                    "TDL Message Count: 3\n"},
        DetailsCase{"databaseIndex", databaseIndex,
                    "Database Index Radio Signal Interaction\n"
                    "========================================\n"
                    "\n"
                    "Timestamp: 01:46:40.456\n"
                    "Host Radio: Radio-2\n"
                    "Database Index: 12\n"
                    "Duration: 1500 ms\n"
                    "Start Offset: 250 ms\n"
                    "TDL Type: TDL Type 99 (99)\n"
                    "TDL Message Count: 0\n"},
        DetailsCase{"applicationSpecificWithItsSummary",
                    [] { return std::shared_ptr<InteractionData>(applicationSpecific()); },
                    "Application Specific Radio Signal Interaction\n"
                    "==============================================\n"
                    "\n"
                    "Timestamp: 01:46:40.456\n"
                    "Host Radio: Radio-3\n"
                    "Data Rate: 0 bps\n"
                    "Signal Data Length: 0 bits\n"
                    "Signal Data Size: 0 bytes\n"
                    "TDL Type: Other (0)\n"
                    "TDL Message Count: 0\n"
                    "User Protocol: Warfield Signal (11050)\n"
                    "\n"
                    "User Protocol ID: Warfield Signal\n"
                    "Signal Data Length: 0 bytes\n"}),
    [](const testing::TestParamInfo<DetailsCase>& info) { return std::string(info.param.name); });

// ---- Edges ---------------------------------------------------------------------------------------------

class InteractionDetailsEdges : public UtcTest {};

TEST_F(InteractionDetailsEdges, TimeOfTheEpochPrintsMidnightWithZeroMilliseconds)
{
    ZEX_SoundData record;
    record.timestamp = 0;
    // Tick 0 is the epoch, which prints as midnight in UTC.
    EXPECT_EQ(record.formatTimestamp(), "00:00:00.000");
    record.timestamp = -1;  // one tick before 1970 still has milliseconds 0 to 999
    // Tick −1 falls in the last millisecond before the epoch, so the time rolls back to
    // 23:59:59.999 rather than staying at 00:00:00.000.
    EXPECT_EQ(record.formatTimestamp(), "23:59:59.999");
}

// With 12 datums of each kind, only ten are listed, followed by "... and 2 more" (12 − 10).
TEST_F(InteractionDetailsEdges, DataListsTenDatumsOfEachKindAndCountsTheRest)
{
    auto record = dataInteraction();
    record->fixedDatums.assign(12, FixedDatum{11000, 1});
    record->variableDatums.assign(12, VariableDatum{11000, 1, {0x0a}});
    const std::string text = record->toDetailedString();

    std::string fixedLines;
    std::string variableLines;
    for (int i = 0; i < 10; ++i) {
        fixedLines += "  Entity_Type (11000): 1\n";
        // A variable datum line shows its size in bytes, then the first bytes as lowercase hex,
        // each byte followed by a space.
        variableLines += "  Entity_Type (11000): 1 bytes\n    First bytes: 0a \n";
    }
    // The fixed list is followed by the variable section, so it is matched as a substring; the
    // variable list ends the text, so it is matched as a suffix.
    EXPECT_THAT(text, HasSubstr("\nFixed Datums:\n" + fixedLines + "  ... and 2 more\n\nVariable Datums:\n"));
    EXPECT_THAT(text, EndsWith("\nVariable Datums:\n" + variableLines + "  ... and 2 more\n"));
}

TEST_F(InteractionDetailsEdges, DataWithoutDatumsEndsAfterTheCountsAndABlankLine)
{
    auto record = dataInteraction();
    record->fixedDatums.clear();
    record->variableDatums.clear();
    // Without datums, both lists are left out and the text ends after the two counts and a blank
    // line.
    EXPECT_THAT(record->toDetailedString(),
                EndsWith("Request ID: 99\nFixed Datums: 0 items\nVariable Datums: 0 items\n\n"));
}

TEST_F(InteractionDetailsEdges, DataShowsAStatusDatumDecodedAndABrokenOneRaw)
{
    auto record = dataInteraction();
    const WfdBytes status = WfdStatusPayload().bytes();
    record->variableDatums = {{260050, static_cast<uint32_t>(status.size()), status}, {260027, 3, {1, 2, 3}}};
    WfdStatusMessage decoded;
    // ASSERT stops the test here if the payload itself fails to decode, because the expected text
    // is built from the decoded message.
    ASSERT_TRUE(decodeWfdStatusMessage(status, decoded));
    // The 116-byte status datum is shown decoded, while the 3-byte deliver-object datum cannot be
    // decoded and falls back to its raw bytes.
    EXPECT_THAT(record->toDetailedString(),
                EndsWith("Variable Datums:\n"
                         "  WFD Status Message (260050): 116 bytes\n\n" +
                         formatWfdStatusMessage(decoded) +
                         "\n"
                         "  WFD Deliver Object Message (260027): 3 bytes\n"
                         "    Failed to decode WFD Deliver Object Message\n"
                         "    Raw data (3 bytes): 01 02 03 \n"));
}

TEST_F(InteractionDetailsEdges, ZexSoundRelativePositionOfZeroIsNotSetAndANamedSourceIsShown)
{
    auto record = receivedRecord<ZEX_SoundData>();
    record->sourceObjectIdentifier = "Siren-4";
    // Only the timestamp and the source are set, so the all-zero location and relative position
    // print as "Not Set", and a zero level prints as "0 dB" without decimals.
    const std::string text = record->toDetailedString();
    EXPECT_THAT(text, HasSubstr("\nSource Object: Siren-4\n"));
    EXPECT_THAT(text, HasSubstr("\nLocation: Not Set\n"));
    EXPECT_THAT(text, HasSubstr("\nRelative Position: Not Set\n"));
    EXPECT_THAT(text, EndsWith("\nDecibel Level: 0 dB\n"));
}

TEST_F(InteractionDetailsEdges, ApplicationSpecificWithoutSummaryEndsWithTheProtocolLine)
{
    auto record = applicationSpecific();
    record->decodedSummary.clear();
    record->userProtocolId = 7;
    // With an empty summary nothing follows the protocol line, and the unnamed id 7 prints as
    // "Protocol 7 (7)".
    EXPECT_THAT(record->toDetailedString(), EndsWith("TDL Message Count: 0\nUser Protocol: Protocol 7 (7)\n"));
}

TEST(InteractionTexts, SharedFormatters)
{
    // An empty name leaves the number followed by a bare colon.
    EXPECT_EQ(formatEventIdentifier({65535, ""}), "65535:");
    const double v[3] = {-0.0004, 1234567.8916, 2.0};
    // Values print with three decimals: −0.0004 keeps its sign as "-0.000", and 1234567.8916
    // rounds to .892.
    EXPECT_EQ(formatVector3(v), "(-0.000, 1234567.892, 2.000)");
    EncodedAudio audio;
    audio.streamTag = 0xFEDCBA9876543210ULL;
    // All 64 bits of the stream tag are shown, and encoding type 0 has no name.
    EXPECT_THAT(formatAudioDataDetails(audio), HasSubstr("  Stream Tag: 0xFEDCBA9876543210\n"
                                                         "  Encoding Type: Unknown Encoding Type 0 (0)\n"));
}

}  // namespace
