// The conversion families as registered: wire value to text, text into the field, field back to text.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <string>
#include <vector>

#include "WireWriter.h"
#include "decoding/EnumerationMapping.h"
#include "decoding/EnumerationTexts.h"
#include "records/EntityData.h"
#include "registry/AttributeConfigRegistry.h"
#include "registry/AttributeConversions.h"

namespace {

// Fetches the registry record for a key, initialising the singleton the first time it is found
// empty. A key with no record throws, so a misspelt key fails the test instead of dereferencing
// null.
const AttributeConfig& config(const char* key) {
    auto& registry = AttributeConfigRegistry::getInstance();
    if (registry.getAllConfigurations().empty()) registry.initialize();
    const AttributeConfig* found = registry.getConfiguration(key);
    if (found == nullptr) throw std::logic_error(std::string("no record ") + key);
    return *found;
}

std::string decode(const char* key, const rti1516e::VariableLengthData& value,
                   std::vector<std::string>* messages = nullptr) {
    // Runs the record's decoder and passes each message it reports into the vector when one is
    // given; with the default null pointer, messages are dropped.
    return config(key).decoder(value, [messages](const std::string& m) {
        if (messages != nullptr) messages->push_back(m);
    });
}

// ---- Flags

struct FlagRow {
    const char* key;
    bool EntityData::*field;
    // The exact text the decoder gives for a set octet, and the only text the setter turns into
    // true; spelling and case differ between families.
    const char* trueWord;
    const char* falseWord;
};

// Four word families: ON/OFF, YES/NO, Yes/No and DISABLED/ENABLED. In every row, the first word
// stores true in the field.
const FlagRow kFlags[] = {
    {"AfterburnerOn", &EntityData::afterburnerOn, "ON", "OFF"},
    {"AntiCollisionLightsOn", &EntityData::antiCollisionLightsOn, "ON", "OFF"},
    {"BlackOutBrakeLightsOn", &EntityData::blackOutBrakeLightsOn, "ON", "OFF"},
    {"BlackOutLightsOn", &EntityData::blackOutLightsOn, "ON", "OFF"},
    {"BrakeLightsOn", &EntityData::brakeLightsOn, "ON", "OFF"},
    {"FlashLightsOn", &EntityData::flashLightsOn, "ON", "OFF"},
    {"FormationLightsOn", &EntityData::formationLightsOn, "ON", "OFF"},
    {"HeadLightsOn", &EntityData::headLightsOn, "ON", "OFF"},
    {"InteriorLightsOn", &EntityData::interiorLightsOn, "ON", "OFF"},
    {"LandingLightsOn", &EntityData::landingLightsOn, "ON", "OFF"},
    {"NavigationLightsOn", &EntityData::navigationLightsOn, "ON", "OFF"},
    {"PowerPlantOn", &EntityData::powerPlantOn, "ON", "OFF"},
    {"RunningLightsOn", &EntityData::runningLightsOn, "ON", "OFF"},
    {"SpotLightsOn", &EntityData::spotLightsOn, "ON", "OFF"},
    {"TailLightsOn", &EntityData::tailLightsOn, "ON", "OFF"},
    {"EngineSmokeOn", &EntityData::engineSmokeOn, "YES", "NO"},
    {"FlamesPresent", &EntityData::flamesPresent, "YES", "NO"},
    {"HasAmmunitionSupplyCap", &EntityData::hasAmmunitionSupplyCap, "YES", "NO"},
    {"HasFuelSupplyCap", &EntityData::hasFuelSupplyCap, "YES", "NO"},
    {"HasRecoveryCap", &EntityData::hasRecoveryCap, "YES", "NO"},
    {"HasRepairCap", &EntityData::hasRepairCap, "YES", "NO"},
    {"Immobilized", &EntityData::immobilized, "YES", "NO"},
    {"IsConcealed", &EntityData::isConcealed, "YES", "NO"},
    {"LauncherRaised", &EntityData::launcherRaised, "YES", "NO"},
    {"RampDeployed", &EntityData::rampDeployed, "YES", "NO"},
    {"SmokePlumePresent", &EntityData::smokePlumePresent, "YES", "NO"},
    {"TentDeployed", &EntityData::tentDeployed, "YES", "NO"},
    {"ExternalLightsOn", &EntityData::externalLightsOn, "Yes", "No"},
    {"InternalHeatSourceOn", &EntityData::internalHeatSourceOn, "Yes", "No"},
    {"InternalLightsOn", &EntityData::internalLightsOn, "Yes", "No"},
    {"LauncherFlashPresent", &EntityData::launcherFlashPresent, "Yes", "No"},
    {"FirePowerDisabled", &EntityData::firePowerDisabled, "DISABLED", "ENABLED"},
};

TEST(FlagConversions, EveryFlagReadsItsOctetAndStoresOnlyItsOwnTrueWord) {
    for (const FlagRow& row : kFlags) {
        SCOPED_TRACE(row.key);
        const AttributeConfig& c = config(row.key);
        // A zero octet decodes to the false word and 0x80 to the true word.
        EXPECT_EQ(decode(row.key, WireWriter().octet(0).data()), row.falseWord);
        EXPECT_EQ(decode(row.key, WireWriter().octet(0x80).data()), row.trueWord);
        // An empty value decodes to empty text rather than to either word.
        EXPECT_EQ(decode(row.key, rti1516e::VariableLengthData()), "");

        EntityData entity;
        c.setter(entity, row.trueWord);
        EXPECT_TRUE(entity.*row.field);
        EXPECT_EQ(c.getter(entity), row.trueWord);
        // Another family's words, other cases and the empty text all mean false.
        for (const char* other : {"on", "Yes", "YES", "TRUE", "", "ON "}) {
            // The row's own true word is the one text that must not be tried here. For example,
            // "YES" is skipped for the YES/NO rows but tried on the ON/OFF rows, where it must
            // store false.
            if (std::string(other) == row.trueWord) continue;
            // Setting the field to true before each call shows that the setter writes false
            // itself, rather than leaving the old value in place.
            entity.*row.field = true;
            c.setter(entity, other);
            EXPECT_FALSE(entity.*row.field) << other;
        }
        // After the last false text, the getter gives back the false word, so the field-to-text
        // direction is checked both ways.
        EXPECT_EQ(c.getter(entity), row.falseWord);
    }
}

// ---- Enumeration names

struct EnumerationRow {
    const char* key;
    std::uint32_t EntityData::*field;
    // Maps a code to the text the decoder is expected to give for it; the setter must read that
    // text back to the same code.
    std::string (*name)(std::uint32_t);
    int wireBytes;  // Activity carries its code in two octets, the others in four
};

const EnumerationRow kEnumerations[] = {
    {"TrailingEffectsCode", &EntityData::trailingEffectsCode, sizeCategoryName, 4},
    {"CamouflageType", &EntityData::camouflageType, camouflageTypeName, 4},
    {"HatchState", &EntityData::hatchState, hatchStateName, 4},
    {"StanceCode", &EntityData::stanceCode, lifeformStateName, 4},
    {"PrimaryWeaponState", &EntityData::primaryWeaponState, weaponStateName, 4},
    {"SecondaryWeaponState", &EntityData::secondaryWeaponState, weaponStateName, 4},
    {"ComplianceState", &EntityData::complianceState, complianceStateName, 4},
    {"Activity", &EntityData::activity, activityName, 2},
};

// Each code from 0 to 16, plus the top of its wire width, goes wire to text to field to text. The
// setter must recover the code from whatever text the decoder made, named or not.
TEST(EnumerationConversions, EveryCodeComesBackThroughItsText) {
    for (const EnumerationRow& row : kEnumerations) {
        SCOPED_TRACE(row.key);
        const AttributeConfig& c = config(row.key);
        // 4294967295 fits four octets and 65535 fits two, so the widest number the wire can carry
        // also passes through text.
        const std::uint32_t largest = row.wireBytes == 4 ? 4294967295u : 65535u;
        for (std::uint32_t code :
             {0u, 1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 10u, 11u, 12u, 13u, 14u, 15u, 16u, largest}) {
            WireWriter wire;
            // Codes are written big-endian in the row's width; Activity's largest value, 65535,
            // survives the 16-bit cast unchanged.
            row.wireBytes == 4 ? wire.uint32BE(code) : wire.uint16BE(static_cast<std::uint16_t>(code));
            const std::string text = decode(row.key, wire.data());
            EXPECT_EQ(text, row.name(code)) << code;

            EntityData entity;
            // Presetting 77 catches a setter that returns without storing, since no tried code is
            // 77.
            entity.*row.field = 77;
            c.setter(entity, text);
            EXPECT_EQ(entity.*row.field, code) << text;
            EXPECT_EQ(c.getter(entity), text);
        }
        // A value one octet short of the code's width decodes to empty text.
        EXPECT_EQ(decode(row.key, WireWriter().zeros(row.wireBytes - 1).data()), "");
    }
}

TEST(EnumerationConversions, ActivityIgnoresOctetsAfterItsCode) {
    // Only the first two octets are read: code 9 gives its name, and the trailing FFFF has no
    // effect.
    EXPECT_EQ(decode("Activity", WireWriter().uint16BE(9).uint16BE(0xFFFF).data()), "Patrol");
}

// The setter accepts an exact, case-sensitive name, or "Unknown (" followed by a number. The
// number reads like an unsigned long conversion: leading blanks are skipped, trailing characters
// after the digits are ignored, and the closing parenthesis must still be present.
TEST(EnumerationConversions, SetterReadsNamesAndUnknownCodesOnly) {
    struct Case {
        const char* text;
        std::uint32_t stored;
    } const cases[] = {
        {"Crouching", 12},
        {"Unknown (12)", 12},
        {"Unknown ( 12)", 12},
        {"Unknown (12abc)", 12},
        {"Unknown (0)", 0},
        {"Unknown (4294967295)", 4294967295u},
        {"Unknown (-1)", 4294967295u},  // the standard conversion of a 32-bit unsigned long wraps a sign
        {"Unknown (99999999999)", 0},   // above the 32-bit range
        {"Unknown (12", 0},
        {"unknown (12)", 0},
        {"Unknown ()", 0},
        {"crouching", 0},
        {"", 0},
    };
    const AttributeConfig& c = config("StanceCode");
    for (const auto& k : cases) {
        EntityData entity;
        // Starting at 5 shows that refused texts store 0 rather than keeping the previous code.
        entity.stanceCode = 5;
        c.setter(entity, k.text);
        EXPECT_EQ(entity.stanceCode, k.stored) << k.text;
    }
}

TEST(EnumerationConversions, DamageStateKeepsTheLowByteAndIgnoresUnnamedTexts) {
    const AttributeConfig& c = config("DamageState");
    // Only the low byte is kept: 0x00000103 gives 3, which is "Destroyed"; the upper bytes are
    // dropped.
    EXPECT_EQ(decode("DamageState", WireWriter().uint32BE(0x00000103).data()), "Destroyed");
    EXPECT_EQ(decode("DamageState", WireWriter().uint32BE(9).data()), "Unknown (9)");
    EXPECT_EQ(decode("DamageState", WireWriter().zeros(3).data()), "");

    EntityData entity;
    for (std::uint8_t code : {0, 1, 2, 3}) {
        // Each of the four named states, 0 to 3, is stored from its name.
        c.setter(entity, damageStateName(code));
        EXPECT_EQ(entity.damageState, code);
    }
    // The field still holds 3 from the last name. Unlike StanceCode, these texts, even "Unknown
    // (1)" for a named code, leave it untouched.
    for (const char* text : {"Unknown (9)", "Unknown (1)", "destroyed", ""}) {
        c.setter(entity, text);
        EXPECT_EQ(entity.damageState, 3) << text;
    }
    EXPECT_EQ(c.getter(entity), "Destroyed");
}

// ---- Numbers

TEST(NumberConversions, SignatureIndexesAreSigned16Bit) {
    for (const char* key : {"AcousticSignatureIndex", "InfraredSignatureIndex", "RadarCrossSectionSignatureIndex"}) {
        SCOPED_TRACE(key);
        // Two big-endian octets read as signed 16 bits: FF FE is 65534, which is -2, and 80 00 is
        // -32768. A single octet decodes to empty text.
        EXPECT_EQ(decode(key, WireWriter().bytes({0xFF, 0xFE}).data()), "-2");
        EXPECT_EQ(decode(key, WireWriter().bytes({0x80, 0x00}).data()), "-32768");
        EXPECT_EQ(decode(key, WireWriter().octet(1).data()), "");
    }
    struct Case {
        const char* text;
        std::int16_t stored;
    } const cases[] = {
        {"-2", -2}, {"70000", 4464}, {" +12abc", 12}, {"abc", 0}, {"99999999999", 0}, {"", 0},
    };
    const AttributeConfig& c = config("InfraredSignatureIndex");
    for (const auto& k : cases) {
        EntityData entity;
        entity.infraredSignatureIndex = 9;
        c.setter(entity, k.text);
        EXPECT_EQ(entity.infraredSignatureIndex, k.stored) << k.text;
        // The getter prints the stored int16 in decimal, so the wrapped 4464 reads back as "4464".
        EXPECT_EQ(c.getter(entity), std::to_string(k.stored));
    }
}

TEST(NumberConversions, MeasuredSpeedIsTenthsOfAMetrePerSecond) {
    // The wire value counts tenths: 0x007B = 123 gives 12.3 m/s, and 0x9C40 = 40000 gives 4000.0
    // m/s.
    EXPECT_EQ(decode("LiveEntityMeasuredSpeed", WireWriter().bytes({0x00, 0x7B}).data()), "12.3 m/s");
    // Unsigned on the wire: FF FF is the top of the range, not a step backwards.
    EXPECT_EQ(decode("LiveEntityMeasuredSpeed", WireWriter().bytes({0xFF, 0xFF}).data()), "6553.5 m/s");
    EXPECT_EQ(decode("LiveEntityMeasuredSpeed", WireWriter().bytes({0x9C, 0x40}).data()), "4000.0 m/s");
    EXPECT_EQ(decode("LiveEntityMeasuredSpeed", WireWriter().octet(0).data()), "");

    struct Case {
        const char* text;
        // Text is read as a float, multiplied by ten and cut to 16 bits. "-0.1" gives -1, which
        // wraps to 65535; "7000" gives 70000, which keeps 4464. Text that is not a number, lies
        // outside the float range, is infinite or NaN, or overflows an int once scaled stores 0.
        std::uint16_t stored;
    } const cases[] = {
        {"12.3 m/s", 123}, {"  -0.1 m/s", 65535}, {"5000", 50000}, {"7000", 4464},  // 70000 keeps its low 16 bits
        {"abc", 0},        {"1e39", 0},                           // outside the float range
        {"1e30", 0},                                              // a float, but no int holds ten times it
        {"inf", 0},        {"nan", 0},
    };
    const AttributeConfig& c = config("LiveEntityMeasuredSpeed");
    for (const auto& k : cases) {
        EntityData entity;
        // The preset 9 shows that each refused text overwrites the field with 0.
        entity.liveEntityMeasuredSpeed = 9;
        c.setter(entity, k.text);
        EXPECT_EQ(entity.liveEntityMeasuredSpeed, k.stored) << k.text;
    }
}

// Every one of the 65536 bit patterns must decode, set back to the same bits, and give the same
// text from the getter. Failures are counted, so the test reports one number instead of thousands
// of messages.
TEST(NumberConversions, EverySixteenBitValueSurvivesItsTextRoundTrip) {
    using Bits = std::uint16_t (*)(const EntityData&);
    // Each reader returns the field as unsigned 16 bits; a stored -2 becomes 65534 and so can be
    // compared with the loop counter.
    const std::pair<const char*, Bits> rows[] = {
        {"LiveEntityMeasuredSpeed", [](const EntityData& e) { return e.liveEntityMeasuredSpeed; }},
        {"AcousticSignatureIndex",
         [](const EntityData& e) { return static_cast<std::uint16_t>(e.acousticSignatureIndex); }},
    };
    for (const auto& [key, bitsOf] : rows) {
        const AttributeConfig& c = config(key);
        int mismatches = 0;
        for (int bits = 0; bits <= 0xFFFF; ++bits) {
            const std::string text = decode(key, WireWriter().uint16BE(static_cast<std::uint16_t>(bits)).data());
            EntityData entity;
            c.setter(entity, text);
            if (bitsOf(entity) != bits || c.getter(entity) != text) ++mismatches;
        }
        EXPECT_EQ(mismatches, 0) << key;
    }
}

// ---- Record texts

struct RecordTextRow {
    const char* key;
    std::string EntityData::*field;
    // A value the decoder cannot read; it decodes to failureText.
    WireWriter unreadable;
    const char* failureText;
    // What the getter shows for a default EntityData whose text field is empty; "-", "N/A" and
    // "Empty" stand in for no value.
    const char* emptyFieldText;
};

// An empty WireWriter is the unreadable value for ForceIdentifier and EmbeddedUnitList.
const RecordTextRow kRecordTexts[] = {
    {"EntityIdentifier", &EntityData::entityIdentifier, WireWriter().zeros(5), "", ""},
    {"EntityType", &EntityData::entityType, WireWriter().zeros(7), "", ""},
    {"AlternateEntityType", &EntityData::alternateEntityType, WireWriter().zeros(7), "", "-"},
    {"ForceIdentifier", &EntityData::forceIdentifier, WireWriter(), "", ""},
    {"Marking", &EntityData::marking, WireWriter().octet(1), "", ""},
    {"NetnUniqueId", &EntityData::uniqueId, WireWriter().zeros(15), "N/A", "N/A"},
    {"NetnCallsign", &EntityData::callsign, WireWriter().unicodeStringHeader(3).uint16BE(65), "", "N/A"},
    {"PropulsionSystemsData", &EntityData::propulsionSystemsData, WireWriter().zeros(7), "-", "-"},
    {"VectoringNozzleSystemData", &EntityData::vectoringNozzleSystemData, WireWriter().zeros(7), "-", "-"},
    {"SignalFlags", &EntityData::signalFlags, WireWriter().zeros(3), "", ""},
    {"EmbeddedUnitList", &EntityData::embeddedUnitList, WireWriter(), "", "Empty"},
};

TEST(RecordTextConversions, TextIsStoredAsItIsWithFallbacksForNone) {
    for (const RecordTextRow& row : kRecordTexts) {
        SCOPED_TRACE(row.key);
        const AttributeConfig& c = config(row.key);
        EXPECT_EQ(decode(row.key, row.unreadable.data()), row.failureText);

        EntityData entity;
        EXPECT_EQ(c.getter(entity), row.emptyFieldText);
        // The setter stores text exactly as given, blanks included; empty text clears the field.
        // The fallback words appear only in the getter's output.
        c.setter(entity, " any text ");
        EXPECT_EQ(entity.*row.field, " any text ");
        EXPECT_EQ(c.getter(entity), " any text ");
        c.setter(entity, "");
        EXPECT_EQ(entity.*row.field, "");
    }
}

TEST(RecordTextConversions, EmbeddedUnitsAreAnUppercaseHexDump) {
    // Each byte becomes two uppercase hex digits, zero bytes included, with no separators.
    EXPECT_EQ(decode("EmbeddedUnitList", WireWriter().bytes({0x0A, 0xFF, 0x03, 0x00}).data()), "0AFF0300");
}

// ---- Spatial views

TEST(SpatialConversions, EachViewWritesItsVectorOfTheOneValue) {
    WireWriter::Spatial s;
    s.algorithm = 4;
    s.position[0] = 1.5;
    s.position[1] = -2.0;
    s.position[2] = 0.25;
    s.orientation[0] = 0.5f;
    s.orientation[1] = -0.25f;
    s.orientation[2] = 0.75f;
    s.velocity[0] = 1.5f;
    s.velocity[1] = -2.0f;
    s.velocity[2] = 0.25f;
    // One Spatial value feeds three keys, and each decoder picks its own vector from it. Position
    // and velocity show two decimals; orientation shows three decimals followed by "rad".
    const auto value = WireWriter().spatial(s).data();
    EXPECT_EQ(decode("Spatial_Position", value), "(1.50, -2.00, 0.25)");
    EXPECT_EQ(decode("Spatial_Velocity", value), "(1.50, -2.00, 0.25) m/s");
    EXPECT_EQ(decode("Spatial_Orientation", value), "(0.500, -0.250, 0.750) rad");

    std::vector<std::string> messages;
    // Ten bytes is below the 16-byte minimum. The decoder returns empty text and reports exactly
    // one message through the callback.
    EXPECT_EQ(decode("Spatial_Velocity", WireWriter().zeros(10).data(), &messages), "");
    EXPECT_EQ(messages, std::vector<std::string>{"Spatial data too small: 10 bytes (minimum 16)"});

    EntityData entity;
    entity.orientation[0] = 0.5;
    entity.orientation[1] = -0.25;
    entity.orientation[2] = 0.75;
    // The orientation setter leaves the field at 0.5, -0.25, 0.75 for this text. The getter
    // formats the field as named angles to two decimals, not in the decoder's style.
    config("Spatial_Orientation").setter(entity, "(9.000, 9.000, 9.000) rad");
    EXPECT_EQ(config("Spatial_Orientation").getter(entity), "Psi: 0.50, Theta: -0.25, Phi: 0.75");
}

// ---- Articulated parameters

// Articulated parts (parameter type 0); type 1 would be an attached part with a station and a store type.
WireWriter articulated(int count) {
    // Builds count articulated parts of class 4096. The first has change 2, the second is attached
    // to part 1, odd entries use type metric 11 and even ones 13, and entry i carries value i.
    WireWriter wire;
    for (int i = 1; i <= count; ++i) {
        wire.articulatedParameter(static_cast<std::uint8_t>(i == 1 ? 2 : 0), static_cast<std::uint16_t>(i == 2 ? 1 : 0),
                                  0, 4096, static_cast<std::uint32_t>(i % 2 == 1 ? 11 : 13), static_cast<float>(i));
    }
    return wire;
}

TEST(ArticulatedConversions, DecoderSummarisesTheFirstThreeEntries) {
    // An empty value counts as zero parameters instead of failing.
    EXPECT_EQ(decode("ArticulatedParametersArray", rti1516e::VariableLengthData()), "0 parameters");
    EXPECT_EQ(decode("ArticulatedParametersArray", articulated(1).data()),
              "1 parameters [tank or APC turret/Azimuth:1.00]");
    // With four entries, only the first three are listed, followed by "..." while the count still
    // says 4. In this text, metric 11 reads as Azimuth and 13 as Elevation.
    EXPECT_EQ(decode("ArticulatedParametersArray", articulated(4).data()),
              "4 parameters [tank or APC turret/Azimuth:1.00, tank or APC turret/Elevation:2.00, "
              "tank or APC turret/Azimuth:3.00...]");
    // Twenty-one zero octets decode to empty text.
    EXPECT_EQ(decode("ArticulatedParametersArray", WireWriter().zeros(21).data()), "");
}

TEST(ArticulatedConversions, StoredEntriesAsListAndAsSummary) {
    EntityData entity;
    const AttributeConfig& c = config("ArticulatedParametersArray");
    // With no stored entries, the getter and the summary give the same placeholder.
    EXPECT_EQ(c.getter(entity), "(No parameters)");
    EXPECT_EQ(formatArticulatedParametersSummary(entity), "(No parameters)");

    ASSERT_TRUE(decodeArticulatedParameters(articulated(3).data(), entity.articulatedParameters));
    // The getter lists each stored entry on its own indented line. A non-zero change shows as
    // "Changed", and a non-zero attachment as "Part".
    EXPECT_EQ(c.getter(entity),
              "3 parameter(s):\n"
              "  1. Class: tank or APC turret, Type: Azimuth, Value: 1.00 (Changed: 2)\n"
              "  2. Class: tank or APC turret, Type: Elevation, Value: 2.00 (Part: 1)\n"
              "  3. Class: tank or APC turret, Type: Azimuth, Value: 3.00");

    ASSERT_TRUE(decodeArticulatedParameters(articulated(5).data(), entity.articulatedParameters));
    // The summary lists only type and value, keeps the first three of five entries, and shows the
    // full count in brackets.
    EXPECT_EQ(formatArticulatedParametersSummary(entity), "[5 params] Azimuth:1.00, Elevation:2.00, Azimuth:3.00...");
}

TEST(ArticulatedConversions, ListNamesPartsThroughTheEntitysMapping) {
    // The temporary directory and the file written into it are removed when the test ends.
    QTemporaryDir dir;
    QFile file(dir.filePath("parts.xml"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "<enumerations><enum uid=\"59\" name=\"Articulated Parts-Type Class\">"
        "<enumrow value=\"4096\" description=\"Main turret\"/></enum></enumerations>");
    file.close();
    EnumerationMapping mapping;
    ASSERT_TRUE(mapping.loadZexEnumerations(file.fileName()));

    EntityData entity;
    // The getter names classes through the mapping attached to the entity.
    entity.setEnumerationMapping(&mapping);
    ASSERT_TRUE(decodeArticulatedParameters(articulated(1).data(), entity.articulatedParameters));
    // The class now reads "Main turret" from the loaded file, while type and value are formatted
    // as before.
    EXPECT_EQ(config("ArticulatedParametersArray").getter(entity),
              "1 parameter(s):\n  1. Class: Main turret, Type: Azimuth, Value: 1.00 (Changed: 2)");
    // The decoder's summary never asks a mapping.
    EXPECT_EQ(decode("ArticulatedParametersArray", articulated(1).data()),
              "1 parameters [tank or APC turret/Azimuth:1.00]");
}

}  // namespace
