// The sixty registered attributes: their table contents, their listing and the refresh of initialize.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "records/EntityData.h"
#include "registry/AttributeConfigRegistry.h"

namespace {

// One expected registry entry: key, HLA attribute name, display label, description, display order,
// class levels, and the allowEmpty and extended flags.
struct Row {
    const char* key;
    const char* hlaName;
    const char* label;
    const char* description;
    // The sort key of the enabled listing; no two rows share a value.
    int order;
    // Class levels of the attribute; the first one is expected as the defining level, and the list
    // is empty only for Spatial_Velocity and Spatial_Orientation.
    std::vector<std::uint32_t> levels;
    // Set only for NetnCallsign and SignalFlags, the two keys whose empty decoded text
    // ApplyAttributeTest shows being stored.
    bool allowEmpty;
    // False only for the seven rows with display orders 1 to 7.
    bool extended;
};

// UniqueId also lists level 18; Callsign's list stops at 17, and that is the only difference
// between the two.
const std::vector<std::uint32_t> kUniqueIdLevels{7, 8, 9, 10, 11, 12, 13, 15, 16, 17, 18};
const std::vector<std::uint32_t> kCallsignLevels{7, 8, 9, 10, 11, 12, 13, 15, 16, 17};

// Sixty rows, one per key. Their order here does not matter because lookups go by key; the listing
// order comes from the order field.
const Row kRows[] = {
    {"EntityIdentifier", "EntityIdentifier", "Entity ID", "Unique entity identifier", 1, {0}, false, false},
    {"EntityType", "EntityType", "Entity Type", "Type of entity", 2, {0}, false, false},
    {"Spatial_Position", "Spatial_Position", "Position", "Entity position in world coordinates", 3, {1}, false, false},
    {"Spatial_Velocity", "Spatial_Velocity", "Velocity", "Entity velocity in m/s", 8, {}, false, true},
    {"Spatial_Orientation", "Spatial_Orientation", "Orientation", "Entity orientation in radians", 9, {}, false, true},
    {"ForceIdentifier", "ForceIdentifier", "Force ID", "Force identifier", 4, {1}, false, false},
    {"Marking", "Marking", "Marking", "Entity marking text", 5, {1}, false, false},
    {"DamageState", "DamageState", "Damage State", "Entity damage state", 6, {1}, false, false},
    {"ArticulatedParametersArray",
     "ArticulatedParametersArray",
     "Articulated Parameters",
     "Articulated parameters array",
     7,
     {1},
     false,
     false},
    {"NetnUniqueId", "UniqueId", "NETN UniqueId", "NETN entity unique identifier", 200, kUniqueIdLevels, false, true},
    {"NetnCallsign", "Callsign", "NETN Callsign", "NETN entity callsign", 201, kCallsignLevels, true, true},
    {"EngineSmokeOn", "EngineSmokeOn", "Engine Smoke", "Engine smoke indicator", 10, {1}, false, true},
    {"FirePowerDisabled", "FirePowerDisabled", "Fire Power", "Fire power disabled indicator", 11, {1}, false, true},
    {"Immobilized", "Immobilized", "Immobilized", "Entity immobilization status", 36, {1}, false, true},
    {"FlamesPresent", "FlamesPresent", "Flames Present", "Flames present indicator", 37, {1}, false, true},
    {"FlashLightsOn", "FlashLightsOn", "Flash Lights", "Flash lights status", 12, {3}, false, true},
    {"InteriorLightsOn", "InteriorLightsOn", "Interior Lights", "Interior lights status", 13, {2}, false, true},
    {"LauncherRaised", "LauncherRaised", "Launcher Raised", "Launcher raised status", 38, {2}, false, true},
    {"LandingLightsOn", "LandingLightsOn", "Landing Lights", "Landing lights status", 14, {2}, false, true},
    {"NavigationLightsOn", "NavigationLightsOn", "Nav Lights", "Navigation lights status", 15, {2}, false, true},
    {"AntiCollisionLightsOn",
     "AntiCollisionLightsOn",
     "Anti-Col Lights",
     "Anti-collision lights status",
     16,
     {2},
     false,
     true},
    {"PowerPlantOn", "PowerPlantOn", "Power Plant", "Power plant status", 17, {1}, false, true},
    {"SmokePlumePresent", "SmokePlumePresent", "Smoke Plume", "Smoke plume present", 18, {1}, false, true},
    {"TentDeployed", "TentDeployed", "Tent Deployed", "Tent deployment status", 19, {1}, false, true},
    {"IsConcealed", "IsConcealed", "Concealed", "Concealment status", 20, {1}, false, true},
    {"TrailingEffectsCode", "TrailingEffectsCode", "Trailing Effects", "Trailing effects code", 21, {1}, false, true},
    {"CamouflageType", "CamouflageType", "Camouflage Type", "Entity camouflage type", 40, {1}, false, true},
    {"AcousticSignatureIndex",
     "AcousticSignatureIndex",
     "Acoustic Sig Idx",
     "Acoustic signature index",
     45,
     {1},
     false,
     true},
    {"AlternateEntityType",
     "AlternateEntityType",
     "Alt Entity Type",
     "Alternate entity type used by opposing forces",
     46,
     {1},
     false,
     true},
    {"HasAmmunitionSupplyCap",
     "HasAmmunitionSupplyCap",
     "Ammo Supply Cap",
     "Has ammunition supply capability",
     47,
     {1},
     false,
     true},
    {"HasFuelSupplyCap", "HasFuelSupplyCap", "Fuel Supply Cap", "Has fuel supply capability", 48, {1}, false, true},
    {"HasRecoveryCap", "HasRecoveryCap", "Recovery Cap", "Has recovery capability", 49, {1}, false, true},
    {"HasRepairCap", "HasRepairCap", "Repair Cap", "Has repair capability", 50, {1}, false, true},
    {"InfraredSignatureIndex",
     "InfraredSignatureIndex",
     "IR Sig Idx",
     "Infrared signature index",
     51,
     {1},
     false,
     true},
    {"LiveEntityMeasuredSpeed",
     "LiveEntityMeasuredSpeed",
     "Measured Speed",
     "Entity's own measured speed in m/s",
     52,
     {1},
     false,
     true},
    {"PropulsionSystemsData",
     "PropulsionSystemsData",
     "Propulsion",
     "Propulsion system power and RPM data",
     53,
     {1},
     false,
     true},
    {"RadarCrossSectionSignatureIndex",
     "RadarCrossSectionSignatureIndex",
     "RCS Sig Idx",
     "Radar cross-section signature index",
     54,
     {1},
     false,
     true},
    {"VectoringNozzleSystemData",
     "VectoringNozzleSystemData",
     "Vectoring Nozzle",
     "Vectoring nozzle deflection angle data",
     55,
     {1},
     false,
     true},
    {"AfterburnerOn", "AfterburnerOn", "Afterburner", "Afterburner status", 22, {2}, false, true},
    {"BlackOutLightsOn", "BlackOutLightsOn", "Blackout Lights", "Blackout lights status", 23, {2}, false, true},
    {"BlackOutBrakeLightsOn",
     "BlackOutBrakeLightsOn",
     "Blackout Brake Lights",
     "Blackout brake lights status",
     39,
     {2},
     false,
     true},
    {"BrakeLightsOn", "BrakeLightsOn", "Brake Lights", "Brake lights status", 24, {2}, false, true},
    {"FormationLightsOn", "FormationLightsOn", "Formation Lights", "Formation lights status", 25, {2}, false, true},
    {"HeadLightsOn", "HeadLightsOn", "Head Lights", "Head lights status", 26, {2}, false, true},
    {"RampDeployed", "RampDeployed", "Ramp Deployed", "Ramp deployment status", 27, {2}, false, true},
    {"RunningLightsOn", "RunningLightsOn", "Running Lights", "Running lights status", 28, {2}, false, true},
    {"SpotLightsOn", "SpotLightsOn", "Spot Lights", "Spot lights status", 29, {2}, false, true},
    {"TailLightsOn", "TailLightsOn", "Tail Lights", "Tail lights status", 30, {2}, false, true},
    {"HatchState", "HatchState", "Hatch State", "Hatch state", 31, {2}, false, true},
    {"StanceCode", "StanceCode", "Stance", "Lifeform stance", 32, {3}, false, true},
    {"PrimaryWeaponState", "PrimaryWeaponState", "Primary Weapon", "Primary weapon state", 33, {3}, false, true},
    {"SecondaryWeaponState",
     "SecondaryWeaponState",
     "Secondary Weapon",
     "Secondary weapon state",
     34,
     {3},
     false,
     true},
    {"ComplianceState", "ComplianceState", "Compliance", "Compliance state", 35, {3}, false, true},
    {"LauncherFlashPresent",
     "LauncherFlashPresent",
     "Launcher Flash",
     "Munition launcher flash presence",
     60,
     {6},
     false,
     true},
    {"ExternalLightsOn",
     "ExternalLightsOn",
     "External Lights",
     "Cultural feature external lights status",
     61,
     {5},
     false,
     true},
    {"InternalHeatSourceOn",
     "InternalHeatSourceOn",
     "Internal Heat Source",
     "Cultural feature internal heat source status",
     62,
     {5},
     false,
     true},
    {"InternalLightsOn",
     "InternalLightsOn",
     "Internal Lights",
     "Cultural feature internal lights status",
     63,
     {5},
     false,
     true},
    {"EmbeddedUnitList",
     "EmbeddedUnitList",
     "NETN Embedded Units",
     "NETN Cultural feature embedded units list",
     64,
     {17},
     false,
     true},
    {"Activity", "Activity", "NETN Activity", "NETN Cultural feature activity", 65, {17}, false, true},
    {"SignalFlags",
     "SignalFlags",
     "Signal Flags",
     "Navigation signal flags on ship yardarms (ZEX TRIAD 2026)",
     202,
     {14},
     true,
     true},
};

// Every test calls initialize first because the registry is a shared singleton and a test may run
// alone or in any order. Calling initialize more than once is allowed, as the last test checks.
AttributeConfigRegistry& initializedRegistry() {
    auto& registry = AttributeConfigRegistry::getInstance();
    registry.initialize();
    return registry;
}

TEST(AttributeTable, HoldsExactlyTheSixtyRowsWithTheirContents) {
    const auto& all = initializedRegistry().getAllConfigurations();
    // An equal count, together with every distinct key below being found, means the registry holds
    // no extra configurations.
    ASSERT_EQ(all.size(), std::size(kRows));
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.key);
        // The map is searched by key, which for the two NETN rows differs from the HLA name
        // checked next.
        const auto found = all.find(row.key);
        ASSERT_NE(found, all.end());
        const AttributeConfig& config = found->second;
        EXPECT_EQ(config.hlaAttributeName, row.hlaName);
        EXPECT_EQ(config.displayName, row.label);
        EXPECT_EQ(config.description, row.description);
        EXPECT_EQ(config.displayOrder, row.order);
        EXPECT_EQ(config.classLevels, row.levels);
        // definingLevel is the first class level, or 1 when the list is empty, as it is for
        // Spatial_Velocity and Spatial_Orientation.
        EXPECT_EQ(config.definingLevel, row.levels.empty() ? 1u : row.levels.front());
        EXPECT_EQ(config.allowEmpty, row.allowEmpty);
        EXPECT_EQ(config.extendedAttribute, row.extended);
        EXPECT_TRUE(config.enabled);
        EXPECT_TRUE(config.trackChanges);
        // All three callables must be set, because ApplyAttributeTest decodes, stores and reads
        // back every key through them.
        EXPECT_TRUE(config.decoder && config.setter && config.getter);
    }
}

// NETN entries are registered under a prefixed key while their HLA name stays plain. A lookup by
// the plain name returns null, so callers must use the key.
TEST(AttributeTable, NetnAttributesAreKeyedApartFromTheirHlaNames) {
    const auto& registry = initializedRegistry();
    ASSERT_NE(registry.getConfiguration("NetnCallsign"), nullptr);
    EXPECT_EQ(registry.getConfiguration("NetnCallsign")->hlaAttributeName, "Callsign");
    EXPECT_EQ(registry.getConfiguration("Callsign"), nullptr);
    EXPECT_EQ(registry.getConfiguration("UniqueId"), nullptr);
}

// getEnabledConfigurations returns pointers sorted by ascending displayOrder, and all sixty
// entries are enabled.
TEST(AttributeTable, EnabledListingFollowsDisplayOrder) {
    const auto enabled = initializedRegistry().getEnabledConfigurations();
    ASSERT_EQ(enabled.size(), 60u);

    std::vector<int> orders;
    for (const AttributeConfig* config : enabled) orders.push_back(config->displayOrder);
    std::vector<int> expected;
    // The orders in use are 1 to 40, 45 to 55, 60 to 65 and 200 to 202: 40 + 11 + 6 + 3 = 60, with
    // the numbers in the gaps unused.
    for (int i = 1; i <= 40; ++i) expected.push_back(i);
    for (int i = 45; i <= 55; ++i) expected.push_back(i);
    for (int i = 60; i <= 65; ++i) expected.push_back(i);
    for (int i = 200; i <= 202; ++i) expected.push_back(i);
    EXPECT_EQ(orders, expected);

    // Orders 1 to 7 go to the core attributes. Velocity at 8 and Orientation at 9 follow
    // Articulated Parameters, ahead of the extended attributes from 10 on.
    const std::vector<std::string> firstTen{
        "Entity ID", "Entity Type", "Position",    "Force ID", "Marking", "Damage State", "Articulated Parameters",
        "Velocity",  "Orientation", "Engine Smoke"};
    for (std::size_t i = 0; i < firstTen.size(); ++i) EXPECT_EQ(enabled[i]->displayName, firstTen[i]);
    // Index 56 is order 65: indexes 0 to 39 hold orders 1 to 40, 40 to 50 hold 45 to 55, and 51 to
    // 56 hold 60 to 65, leaving 57 to 59 for 200, 201 and 202.
    EXPECT_EQ(enabled[56]->hlaAttributeName, "Activity");
    EXPECT_EQ(enabled[57]->hlaAttributeName, "UniqueId");
    EXPECT_EQ(enabled[58]->hlaAttributeName, "Callsign");
    EXPECT_EQ(enabled[59]->hlaAttributeName, "SignalFlags");
}

// Runs at every join while the entity table still holds the records it took its columns from.
TEST(AttributeTable, InitializeAgainKeepsHandedOutRecordsValid) {
    auto& registry = initializedRegistry();
    // Snapshot of the pointers handed out before the second initialize.
    const std::vector<const AttributeConfig*> before = registry.getEnabledConfigurations();
    const AttributeConfig* entityType = registry.getConfiguration("EntityType");

    // A second initialize must refresh in place, keeping the same sixty entries at the same
    // addresses so that pointers callers hold stay usable.
    registry.initialize();

    EXPECT_EQ(registry.getAllConfigurations().size(), 60u);
    // Compares pointer for pointer, not merely equal contents.
    EXPECT_EQ(registry.getEnabledConfigurations(), before);
    EXPECT_EQ(registry.getConfiguration("EntityType"), entityType);
    EntityData entity;
    entity.entityType = "Platform (1,2,225,1,3,4,0)";
    EXPECT_EQ(entityType->displayName, "Entity Type");
    // The kept pointer still has a working getter, which reads the entity's entityType text as it
    // stands.
    EXPECT_EQ(entityType->getter(entity), "Platform (1,2,225,1,3,4,0)");
}

}  // namespace
