// Applying reflected values to an EntityData: every attribute end to end, the change log, and the failures
// that must leave the entity as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WireWriter.h"
#include "records/EntityData.h"
#include "records/NameHash.h"
#include "registry/AttributeConfigRegistry.h"

namespace {

using Messages = std::vector<std::string>;

// Fixture for the tests below. Each test gets its own EntityData and message list, but the
// registry is the process-wide instance, so SetUp reinitializes it before every test.
class ApplyAttribute : public ::testing::Test {
protected:
    // Runs before each test so the configurations exist even when this fixture runs first.
    // AttributeTable's last test shows that a repeated initialize keeps earlier records in place.
    void SetUp() override { registry.initialize(); }

    // Applies one value to the fixture's entity and appends every report from the registry to
    // messages, so tests can compare the exact sequence of reports. Returns what
    // applyAttributeValue returns, which is false on the failures tested below.
    bool apply(const std::string& key, const rti1516e::VariableLengthData& value) {
        return registry.applyAttributeValue(entity, key, value,
                                            [this](const std::string& m) { messages.push_back(m); });
    }

    // Builds a Spatial value where only algorithm, X position, X velocity and psi vary. Y and Z
    // stay -2.0 and 0.25, which is why every expected position text below ends "Y: -2.00, Z:
    // 0.25".
    static rti1516e::VariableLengthData spatialValue(uint8_t algorithm, double x, float velocityX, float psi) {
        WireWriter::Spatial s;
        s.algorithm = algorithm;
        s.position[0] = x;
        s.position[1] = -2.0;
        s.position[2] = 0.25;
        s.velocity[0] = velocityX;
        s.orientation[0] = psi;
        return WireWriter().spatial(s).data();
    }

    // A reference to the singleton, so configuration state outlives each fixture; entity and
    // messages are fresh members per test.
    AttributeConfigRegistry& registry = AttributeConfigRegistry::getInstance();
    EntityData entity;
    Messages messages;
};

// One end-to-end row: the key to apply, a writer holding the encoded value, and the getter text
// expected once the apply succeeds.
struct EndToEnd {
    const char* key;
    WireWriter value;
    const char* text;  // the getter's text after the apply
};

// Spatial value with algorithm 4 and a position only. Velocity and orientation keep their
// defaults, which the table expects to read back as all zeros.
WireWriter spatialWire() {
    WireWriter::Spatial s;
    s.algorithm = 4;
    s.position[0] = 1.5;
    s.position[1] = -2.0;
    s.position[2] = 0.25;
    return WireWriter().spatial(s);
}

// One row per registered key. Some rows show how raw numbers are read: AcousticSignatureIndex
// 0xFFFE reads "-2" and RadarCrossSectionSignatureIndex 0x8000 reads "-32768", so these indexes
// are taken as signed 16-bit. LiveEntityMeasuredSpeed 123 reads "12.3 m/s", so that value counts
// tenths.
const EndToEnd kEveryAttribute[] = {
    {"EntityIdentifier", WireWriter().entityIdentifier(1, 2, 3), "1.2.3"},
    {"EntityType", WireWriter().entityType(1, 2, 225, 1, 3, 4, 0), "Platform (1,2,225,1,3,4,0)"},
    {"Spatial_Position", spatialWire(), "X: 1.50, Y: -2.00, Z: 0.25"},
    // Only the Spatial_Position key stores the Spatial value; applied alone these two change nothing.
    {"Spatial_Velocity", spatialWire(), "X: 0.00, Y: 0.00, Z: 0.00"},
    {"Spatial_Orientation", spatialWire(), "Psi: 0.00, Theta: 0.00, Phi: 0.00"},
    {"ForceIdentifier", WireWriter().octet(2), "Opposing"},
    {"Marking", WireWriter().marking("ALPHA"), "ALPHA"},
    {"DamageState", WireWriter().uint32BE(2), "Moderate Damage"},
    {"ArticulatedParametersArray", WireWriter().articulatedParameter(0, 0, 0, 4096, 11, 1.5f),
     "1 parameter(s):\n  1. Class: tank or APC turret, Type: Azimuth, Value: 1.50"},
    {"NetnUniqueId", WireWriter().uuid("00112233-4455-6677-8899-aabbccddeeff"), "00112233-4455-6677-8899-aabbccddeeff"},
    {"NetnCallsign", WireWriter().unicodeString(std::string("VIPER 1")), "VIPER 1"},
    {"EngineSmokeOn", WireWriter().octet(1), "YES"},
    {"FirePowerDisabled", WireWriter().octet(1), "DISABLED"},
    {"Immobilized", WireWriter().octet(1), "YES"},
    {"FlamesPresent", WireWriter().octet(1), "YES"},
    {"FlashLightsOn", WireWriter().octet(1), "ON"},
    {"InteriorLightsOn", WireWriter().octet(1), "ON"},
    {"LauncherRaised", WireWriter().octet(1), "YES"},
    {"LandingLightsOn", WireWriter().octet(1), "ON"},
    {"NavigationLightsOn", WireWriter().octet(1), "ON"},
    {"AntiCollisionLightsOn", WireWriter().octet(1), "ON"},
    {"PowerPlantOn", WireWriter().octet(1), "ON"},
    {"SmokePlumePresent", WireWriter().octet(1), "YES"},
    {"TentDeployed", WireWriter().octet(1), "YES"},
    {"IsConcealed", WireWriter().octet(1), "YES"},
    {"TrailingEffectsCode", WireWriter().uint32BE(3), "Large"},
    {"CamouflageType", WireWriter().uint32BE(2), "Winter"},
    {"AcousticSignatureIndex", WireWriter().uint16BE(0xFFFE), "-2"},
    {"AlternateEntityType", WireWriter().entityType(3, 1, 225, 0, 0, 0, 0), "LifeForm (3,1,225,0,0,0,0)"},
    {"HasAmmunitionSupplyCap", WireWriter().octet(1), "YES"},
    {"HasFuelSupplyCap", WireWriter().octet(1), "YES"},
    {"HasRecoveryCap", WireWriter().octet(1), "YES"},
    {"HasRepairCap", WireWriter().octet(1), "YES"},
    {"InfraredSignatureIndex", WireWriter().uint16BE(7), "7"},
    {"LiveEntityMeasuredSpeed", WireWriter().uint16BE(123), "12.3 m/s"},
    {"PropulsionSystemsData", WireWriter().propulsionSystem(75.0f, 1200.0f), "1 system(s): pwr=75.0 rpm=1200.0"},
    {"RadarCrossSectionSignatureIndex", WireWriter().uint16BE(0x8000), "-32768"},
    {"VectoringNozzleSystemData", WireWriter().vectoringNozzle(1.5f, -2.25f), "1 nozzle(s): H=1.50deg V=-2.25deg"},
    {"AfterburnerOn", WireWriter().octet(1), "ON"},
    {"BlackOutLightsOn", WireWriter().octet(1), "ON"},
    {"BlackOutBrakeLightsOn", WireWriter().octet(1), "ON"},
    {"BrakeLightsOn", WireWriter().octet(1), "ON"},
    {"FormationLightsOn", WireWriter().octet(1), "ON"},
    {"HeadLightsOn", WireWriter().octet(1), "ON"},
    {"RampDeployed", WireWriter().octet(1), "YES"},
    {"RunningLightsOn", WireWriter().octet(1), "ON"},
    {"SpotLightsOn", WireWriter().octet(1), "ON"},
    {"TailLightsOn", WireWriter().octet(1), "ON"},
    {"HatchState", WireWriter().uint32BE(4), "Primary hatch is open"},
    {"StanceCode", WireWriter().uint32BE(12), "Crouching"},
    {"PrimaryWeaponState", WireWriter().uint32BE(3), "Primary weapon is in firing position"},
    {"SecondaryWeaponState", WireWriter().uint32BE(1), "Primary weapon is stowed"},
    {"ComplianceState", WireWriter().uint32BE(3), "Using Fists"},
    {"LauncherFlashPresent", WireWriter().octet(1), "Yes"},
    {"ExternalLightsOn", WireWriter().octet(1), "Yes"},
    {"InternalHeatSourceOn", WireWriter().octet(1), "Yes"},
    {"InternalLightsOn", WireWriter().octet(1), "Yes"},
    {"EmbeddedUnitList", WireWriter().bytes({0x0A, 0xFF, 0x03}), "0AFF03"},
    {"Activity", WireWriter().uint16BE(9), "Patrol"},
    {"SignalFlags", WireWriter().flagHoists({{0, {65, 66}}}), "JackStaff: A B"},
};

// What update processing does with each reflected entity value: old text, apply, new text, history entry.
TEST_F(ApplyAttribute, EveryAttributeIsDecodedStoredReadBackAndRecorded) {
    // Ties the table to the registry, so registering another key without adding a row here makes
    // the counts differ.
    ASSERT_EQ(std::size(kEveryAttribute), registry.getAllConfigurations().size());
    for (const EndToEnd& row : kEveryAttribute) {
        SCOPED_TRACE(row.key);
        // A fresh entity per row, so oldText is always the default text and no row sees what an
        // earlier row stored.
        EntityData fresh;
        const rti1516e::VariableLengthData value = row.value.data();
        // Read before applying, as update processing does, because the history entry needs the
        // text as it was.
        const std::string oldText = registry.getEntityAttributeValue(fresh, row.key);

        Messages reported;
        ASSERT_TRUE(
            registry.applyAttributeValue(fresh, row.key, value, [&](const std::string& m) { reported.push_back(m); }));
        // A successful apply reports nothing, so any message here fails the row even though the
        // call returned true.
        EXPECT_TRUE(reported.empty());
        const std::string newText = registry.getEntityAttributeValue(fresh, row.key);
        EXPECT_EQ(newText, row.text);

        // The history filled by recordAttributeChange is separate from changeLog, which
        // applyAttributeValue fills itself. Here it is fed the old and new texts by hand, as
        // update processing would.
        fresh.recordAttributeChange(row.key, fresh.objectTypeName(), oldText, newText, fnv1a64("[1]"), value.size(),
                                    false);
        // Rows whose value leaves the default text as it was, such as Spatial_Velocity and
        // Spatial_Orientation above, must add no history entry. Every other row adds exactly one.
        const std::size_t recorded = oldText == newText ? 0 : 1;
        ASSERT_EQ(fresh.getHistory().size(), recorded);
        if (recorded == 1) {
            EXPECT_EQ(fresh.getHistory().back().newValue, row.text);
        }
    }
}

TEST_F(ApplyAttribute, UnknownKeyIsReported) {
    // "Callsign" is the HLA name of the NetnCallsign entry, not a key. The lookup by key finds
    // nothing, apply returns false, and exactly one report names the key.
    EXPECT_FALSE(apply("Callsign", WireWriter().unicodeString(std::string("X")).data()));
    EXPECT_EQ(messages, Messages{"No configuration found for attribute: Callsign"});
}

// changeLog gains an entry only when the stored text changes. Two applies of the same tank value
// leave it empty, and switching to jeep adds one entry under the display label "Entity Type", not
// the key.
TEST_F(ApplyAttribute, OnlyAChangedTextAfterTheFirstIsLogged) {
    const auto tank = WireWriter().entityType(1, 1, 225, 1, 1, 1, 0).data();
    const auto jeep = WireWriter().entityType(1, 1, 225, 6, 1, 1, 0).data();
    ASSERT_TRUE(apply("EntityType", tank));
    ASSERT_TRUE(apply("EntityType", tank));
    EXPECT_TRUE(entity.changeLog.empty());

    ASSERT_TRUE(apply("EntityType", jeep));
    ASSERT_EQ(entity.changeLog.size(), 1u);
    EXPECT_EQ(entity.changeLog[0].attributeName, "Entity Type");
    EXPECT_EQ(entity.changeLog[0].oldValue, "Platform (1,1,225,1,1,1,0)");
    EXPECT_EQ(entity.changeLog[0].newValue, "Platform (1,1,225,6,1,1,0)");
}

// SignalFlags and NetnCallsign carry allowEmpty in the attribute table, and here their empty
// results, from a zero uint32 and a zero-length string, replace the old text. Three bytes under
// EntityType fail to decode, and the old text stays.
TEST_F(ApplyAttribute, EmptyTextIsStoredOnlyWhereAllowed) {
    entity.signalFlags = "JackStaff: A";
    entity.callsign = "VIPER";
    entity.entityType = "Platform (1,1,225,1,1,1,0)";

    EXPECT_TRUE(apply("SignalFlags", WireWriter().uint32BE(0).data()));
    EXPECT_TRUE(apply("NetnCallsign", WireWriter().unicodeStringHeader(0).data()));
    EXPECT_FALSE(apply("EntityType", WireWriter().bytes({1, 2, 3}).data()));

    EXPECT_EQ(entity.signalFlags, "");
    EXPECT_EQ(entity.callsign, "");
    EXPECT_EQ(entity.entityType, "Platform (1,1,225,1,1,1,0)");
    // Only the EntityType failure is reported; the two fields that were cleared to empty produce
    // no message.
    EXPECT_EQ(messages, Messages{"Failed to decode required attribute: EntityType"});
    // Clearing signalFlags and callsign to empty adds no changeLog entry, and the failed
    // EntityType apply adds none either.
    EXPECT_TRUE(entity.changeLog.empty());
}

// Update processing applies one Spatial value under all three keys.
TEST_F(ApplyAttribute, SpatialValueFillsPositionVelocityAndOrientation) {
    // Algorithm 4 with X 1.5, X velocity 3.0 and psi 0.5, and the same bytes are applied under
    // each of the three keys.
    const auto value = spatialValue(4, 1.5, 3.0f, 0.5f);
    for (const char* key : {"Spatial_Position", "Spatial_Velocity", "Spatial_Orientation"}) {
        EXPECT_TRUE(apply(key, value)) << key;
    }
    EXPECT_TRUE(messages.empty());
    // Each getter reads its own part of the stored Spatial value, so velocity and orientation show
    // the 3.0 and 0.5 that were put in.
    EXPECT_EQ(registry.getEntityAttributeValue(entity, "Spatial_Position"), "X: 1.50, Y: -2.00, Z: 0.25");
    EXPECT_EQ(registry.getEntityAttributeValue(entity, "Spatial_Velocity"), "X: 3.00, Y: 0.00, Z: 0.00");
    EXPECT_EQ(registry.getEntityAttributeValue(entity, "Spatial_Orientation"), "Psi: 0.50, Theta: 0.00, Phi: 0.00");

    // Only X changes, from 1.5 to 7.0, so the entry's texts differ in X alone and the entry
    // carries the display name "Position".
    ASSERT_TRUE(apply("Spatial_Position", spatialValue(4, 7.0, 3.0f, 0.5f)));
    ASSERT_FALSE(entity.changeLog.empty());
    EXPECT_EQ(entity.changeLog.back().attributeName, "Position");
    EXPECT_EQ(entity.changeLog.back().oldValue, "X: 1.50, Y: -2.00, Z: 0.25");
    EXPECT_EQ(entity.changeLog.back().newValue, "X: 7.00, Y: -2.00, Z: 0.25");
}

TEST_F(ApplyAttribute, SpatialValueThatFailsLeavesTheEntityUntouched) {
    // Each case gives what is wrong with the bytes, the bytes themselves, and the decoder's own
    // message, which must come before the generic one from apply.
    struct Case {
        const char* shows;
        rti1516e::VariableLengthData value;
        const char* decoderMessage;
    };
    // The first case is 10 bytes against a 16-byte minimum. The second is 64 bytes, an algorithm
    // byte of 10 and 63 zeros, long enough that only the algorithm is rejected. The third is 43
    // bytes with algorithm 2, of which the decoder reports 35 for a variant that needs 36.
    const Case cases[] = {
        {"too short for the head", WireWriter().zeros(10).data(), "Spatial data too small: 10 bytes (minimum 16)"},
        {"unknown algorithm", WireWriter().octet(10).zeros(63).data(), "Unknown dead reckoning algorithm: 10"},
        {"too short for its variant", WireWriter().octet(2).zeros(42).data(),
         "Not enough data for DRM_FPW: 35 bytes (need 36)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        // Reset per case, then seed with a valid algorithm-5 value, so position, velocity and
        // orientation hold known non-zero values to compare against.
        entity = EntityData();
        ASSERT_TRUE(apply("Spatial_Position", spatialValue(5, 1.5, 3.0f, 0.5f)));
        // Drops anything the seeding apply reported, so only the failing apply's messages are
        // compared.
        messages.clear();
        // Whatever the seeding apply logged, the failing apply must add nothing on top of it.
        const std::size_t changes = entity.changeLog.size();

        EXPECT_FALSE(apply("Spatial_Position", c.value));

        EXPECT_EQ(messages, (Messages{c.decoderMessage, "Failed to decode spatial attribute: Spatial_Position"}));
        // The Spatial_Position apply fills position, velocity and orientation together, so all
        // three must still hold the seeded values after the failure. The failing bytes are mostly
        // zeros, so a partial store would show up here.
        EXPECT_EQ(entity.position[0], 1.5);
        EXPECT_EQ(entity.position[1], -2.0);
        EXPECT_EQ(entity.velocity[0], 3.0);
        EXPECT_EQ(entity.orientation[0], 0.5);
        EXPECT_EQ(entity.changeLog.size(), changes);
    }
}

// The first apply stores two records, and the second, malformed value must fail without touching
// them.
TEST_F(ApplyAttribute, ArticulatedParametersAreReplacedWholeOrNotAtAll) {
    ASSERT_TRUE(apply("ArticulatedParametersArray", WireWriter()
                                                        .articulatedParameter(0, 0, 0, 4096, 11, 1.0f)
                                                        .articulatedParameter(2, 1, 0, 4128, 13, 2.0f)
                                                        .data()));
    // Both records from the first apply are in place before the failing apply.
    ASSERT_EQ(entity.articulatedParameters.size(), 2u);
    // A count prefix in front of the records: 44 bytes are no whole number of records.
    const auto prefixed = WireWriter()
                              .uint32BE(2)
                              .articulatedParameter(0, 0, 0, 4096, 11, 5.0f)
                              .articulatedParameter(0, 0, 0, 4128, 13, 6.0f)
                              .data();

    // Two 20-byte records plus the 4-byte count make 44 bytes. 44 is not a multiple of 20, so
    // decoding fails instead of reading the count as part of a record.
    EXPECT_FALSE(apply("ArticulatedParametersArray", prefixed));

    EXPECT_EQ(messages, Messages{"Failed to decode articulated parameters attribute: ArticulatedParametersArray"});
    // The old array survives whole. It still has two entries, and the second keeps value 2.0 and
    // change 2 from the first apply rather than 6.0 from the rejected bytes.
    ASSERT_EQ(entity.articulatedParameters.size(), 2u);
    EXPECT_EQ(entity.articulatedParameters[1].value, 2.0);
    EXPECT_EQ(entity.articulatedParameters[1].change, 2);
}

}  // namespace
