// The entity path: every registry attribute from the wire into EntityData and its history, the Spatial triple,
// the lifeform-only attributes, failed applies, unknown attributes, class-tree name look-ups and the value texts.
#include "ProcessingTestSupport.h"

#include "records/NameHash.h"

#include <cstring>

namespace {

using namespace processingtest;

using Data = rti1516e::VariableLengthData;

// Each case below picks one of these classes whose levels carry its attribute; the NETN and ZEX
// leaves are deep subclasses, so their attributes are looked up through the class tree.
const std::wstring kPlatform = L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform";
const std::wstring kHuman = L"HLAobjectRoot.BaseEntity.PhysicalEntity.Lifeform.Human";
const std::wstring kCultural = L"HLAobjectRoot.BaseEntity.PhysicalEntity.CulturalFeature";
const std::wstring kMunition = L"HLAobjectRoot.BaseEntity.PhysicalEntity.Munition";
const std::wstring kAircraft = L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform.Aircraft.NETN_Aircraft";
const std::wstring kNetnCultural = kCultural + L".NETN_CulturalFeature";
const std::wstring kZexVessel =
    L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform.SurfaceVessel.NETN_SurfaceVessel.ZEX_SurfaceVessel";

// One-value encoders; u16 and u32 write big-endian, as their WireWriter calls are named.
Data octet(std::uint8_t v)
{
    return WireWriter().octet(v).data();
}
Data u16(std::uint16_t v)
{
    return WireWriter().uint16BE(v).data();
}
Data u32(std::uint32_t v)
{
    return WireWriter().uint32BE(v).data();
}

// One registry attribute: the publisher sends value under fomName on an objectClass instance, and
// the monitor must show text under key afterwards.
struct AttributeCase
{
    const char* key;          // registry key
    // Usually the key itself; it differs for Spatial, UniqueId and Callsign, whose registry keys
    // are Spatial_Position, NetnUniqueId and NetnCallsign.
    std::wstring fomName;     // attribute the publisher updates
    std::wstring objectClass; // a class whose levels hold it
    Data value;
    std::string text;         // the attribute's text afterwards
};

// Listed by ctest under the name the case goes by, not as the bytes of the struct.
void PrintTo(const AttributeCase& c, std::ostream* os)
{
    *os << c.key;
}

// Only the position and the first velocity component are set; the expected text shows the position
// to two decimals, "X: 1.50, Y: -2.00, Z: 0.25".
Data spatial()
{
    WireWriter::Spatial s;
    s.algorithm = 4;
    s.position[0] = 1.5;
    s.position[1] = -2.0;
    s.position[2] = 0.25;
    s.velocity[0] = 3.0f;
    return WireWriter().spatial(s).data();
}

// One row per registry attribute that a FOM class carries (the velocity and orientation keys share Spatial).
std::vector<AttributeCase> attributeCases()
{
    // The FOM name is the key itself and the value is the octet 1. The shown text varies by
    // attribute ("YES", "ON", "DISABLED", "Yes"), so each row states it.
    const auto flag = [](const char* key, const std::wstring& c, std::string text) {
        return AttributeCase{key, QString(key).toStdWString(), c, octet(1), std::move(text)};
    };
    // Same naming rule as flag, with the value supplied by the caller.
    const auto number = [](const char* key, const std::wstring& c, Data value, std::string text) {
        return AttributeCase{key, QString(key).toStdWString(), c, std::move(value), std::move(text)};
    };
    // Some rows pin down the decoding: InfraredSignatureIndex u16(0xFFFE) must show "-2", so it is
    // read as signed, and LiveEntityMeasuredSpeed u16(123) must show "12.3 m/s", a tenth of the
    // raw count.
    return {
        number("EntityIdentifier", kPlatform, WireWriter().entityIdentifier(1, 2, 3).data(), "1.2.3"),
        number("EntityType", kPlatform, WireWriter().entityType(1, 2, 225, 1, 3, 4, 0).data(),
               "Platform (1,2,225,1,3,4,0)"),
        {"Spatial_Position", L"Spatial", kPlatform, spatial(), "X: 1.50, Y: -2.00, Z: 0.25"},
        number("ForceIdentifier", kPlatform, octet(1), "Friendly"),
        number("Marking", kPlatform, WireWriter().marking("ALPHA").data(), "ALPHA"),
        number("DamageState", kPlatform, u32(1), "Slight Damage"),
        number("ArticulatedParametersArray", kPlatform,
               WireWriter().articulatedParameter(0, 0, 0, 4096, 11, 0.5f).data(),
               "1 parameter(s):\n  1. Class: Turret, Type: Azimuth, Value: 0.50"),
        flag("EngineSmokeOn", kPlatform, "YES"),
        flag("FirePowerDisabled", kPlatform, "DISABLED"),
        flag("Immobilized", kPlatform, "YES"),
        flag("FlamesPresent", kPlatform, "YES"),
        flag("PowerPlantOn", kPlatform, "ON"),
        flag("SmokePlumePresent", kPlatform, "YES"),
        flag("TentDeployed", kPlatform, "YES"),
        flag("IsConcealed", kPlatform, "YES"),
        number("TrailingEffectsCode", kPlatform, u32(1), "Small"),
        number("CamouflageType", kPlatform, u32(1), "Desert"),
        number("AcousticSignatureIndex", kPlatform, u16(7), "7"),
        number("AlternateEntityType", kPlatform, WireWriter().entityType(1, 1, 222, 2, 1, 0, 0).data(),
               "Platform (1,1,222,2,1,0,0)"),
        flag("HasAmmunitionSupplyCap", kPlatform, "YES"),
        flag("HasFuelSupplyCap", kPlatform, "YES"),
        flag("HasRecoveryCap", kPlatform, "YES"),
        flag("HasRepairCap", kPlatform, "YES"),
        number("InfraredSignatureIndex", kPlatform, u16(0xFFFE), "-2"),
        number("LiveEntityMeasuredSpeed", kPlatform, u16(123), "12.3 m/s"),
        number("PropulsionSystemsData", kPlatform, WireWriter().propulsionSystem(2.5f, 900.0f).data(),
               "1 system(s): pwr=2.5 rpm=900.0"),
        number("RadarCrossSectionSignatureIndex", kPlatform, u16(9), "9"),
        number("VectoringNozzleSystemData", kPlatform, WireWriter().vectoringNozzle(10.0f, -5.0f).data(),
               "1 nozzle(s): H=10.00deg V=-5.00deg"),
        flag("InteriorLightsOn", kPlatform, "ON"),
        flag("LauncherRaised", kPlatform, "YES"),
        flag("LandingLightsOn", kPlatform, "ON"),
        flag("NavigationLightsOn", kPlatform, "ON"),
        flag("AntiCollisionLightsOn", kPlatform, "ON"),
        flag("AfterburnerOn", kPlatform, "ON"),
        flag("BlackOutLightsOn", kPlatform, "ON"),
        flag("BlackOutBrakeLightsOn", kPlatform, "ON"),
        flag("BrakeLightsOn", kPlatform, "ON"),
        flag("FormationLightsOn", kPlatform, "ON"),
        flag("HeadLightsOn", kPlatform, "ON"),
        flag("RampDeployed", kPlatform, "YES"),
        flag("RunningLightsOn", kPlatform, "ON"),
        flag("SpotLightsOn", kPlatform, "ON"),
        flag("TailLightsOn", kPlatform, "ON"),
        number("HatchState", kPlatform, u32(1), "Primary hatch is closed"),
        flag("FlashLightsOn", kHuman, "ON"),
        number("StanceCode", kHuman, u32(1), "Upright, standing still"),
        number("PrimaryWeaponState", kHuman, u32(1), "Primary weapon is stowed"),
        number("SecondaryWeaponState", kHuman, u32(1), "Primary weapon is stowed"),
        number("ComplianceState", kHuman, u32(1), "Detained"),
        flag("ExternalLightsOn", kCultural, "Yes"),
        flag("InternalHeatSourceOn", kCultural, "Yes"),
        flag("InternalLightsOn", kCultural, "Yes"),
        flag("LauncherFlashPresent", kMunition, "Yes"),
        {"NetnUniqueId", L"UniqueId", kAircraft, WireWriter().uuid("0123456789abcdef0123456789abcdef").data(),
         "01234567-89ab-cdef-0123-456789abcdef"},
        {"NetnCallsign", L"Callsign", kAircraft, WireWriter().unicodeString(std::string("EAGLE")).data(), "EAGLE"},
        number("EmbeddedUnitList", kNetnCultural, WireWriter().bytes({0x0A, 0xB1}).data(), "0AB1"),
        number("Activity", kNetnCultural, u16(1), "Attack"),
        number("SignalFlags", kZexVessel, WireWriter().flagHoists({{1, {2, 3}}}).data(), "Gaff: ICS2 ICS3"),
    };
}

// Joined before each test, with helpers that hand over a discovered instance and its entity
// record.
class EntityReflectionTest : public ProcessingTest
{
protected:
    void SetUp() override
    {
        ProcessingTest::SetUp();
        join();
    }

    // The log is cleared after discovery, so a test's log checks see only the lines its own
    // updates cause.
    rti1516e::ObjectInstanceHandle discovered(const std::wstring& objectClass)
    {
        const auto instance = m_publisher->registerInstance(objectClass, L"Obj");
        deliver();
        m_log->clear();
        return instance;
    }

    // at() throws when the instance is not in the entity store, which fails the test instead of
    // handing back a null record.
    std::shared_ptr<EntityData> entity(rti1516e::ObjectInstanceHandle instance)
    {
        return m_monitor->getEntities().at(instance);
    }
};

class EveryAttributeTest : public EntityReflectionTest, public ::testing::WithParamInterface<AttributeCase>
{
};

// For every registry row: the shown text, one new history entry with key, class, old and new text,
// the exact byte count and the handle hash, and no failure line.
TEST_P(EveryAttributeTest, ReachesTheEntityAndItsHistory)
{
    const AttributeCase& c = GetParam();
    const auto instance = discovered(c.objectClass);
    const auto record = entity(instance);
    // The count is taken after discovery, so only the entry added by this one update is checked.
    const std::size_t before = record->getHistory().size();

    m_publisher->update(instance, {{c.fomName, c.value}});
    deliver();

    EXPECT_EQ(m_monitor->getEntityAttributeValue(*record, c.key), c.text);
    ASSERT_EQ(record->getHistory().size(), before + 1);
    const HistoryEntry& entry = record->getHistory().back();
    EXPECT_EQ(entry.attributeName, c.key);
    EXPECT_EQ(entry.objectTypeName, toUtf8(c.objectClass));
    EXPECT_EQ(entry.newValue, c.text);
    // The new text must differ from the text of an untouched entity, so every row needs a value
    // whose text is not the default.
    EXPECT_NE(entry.oldValue, entry.newValue);
    EXPECT_EQ(entry.byteCount, c.value.size());
    // The hash is the 64-bit FNV-1a of the handle's UTF-8 text, the same handle the monitor
    // resolves for the class and FOM name.
    EXPECT_EQ(entry.handleHash,
              fnv1a64(toUtf8(m_monitor->attributeHandle(c.objectClass, c.fomName).toString())));
    EXPECT_TRUE(m_log->linesStartingWith("Failed").empty());
}

// Keys double as case names, so they must stay valid gtest identifiers.
INSTANTIATE_TEST_SUITE_P(Registry, EveryAttributeTest, ::testing::ValuesIn(attributeCases()),
                         [](const ::testing::TestParamInfo<AttributeCase>& info) { return info.param.key; });

// Whichever Spatial key the name map holds for the one FOM attribute, the whole record is stored and recorded
// once, under the position key.
class SpatialKeyTest : public EntityReflectionTest, public ::testing::WithParamInterface<const char*>
{
};

// Whichever of the three keys the map holds for Spatial, all three vectors must be stored and
// exactly one history entry must be added, named Spatial_Position and showing the position.
TEST_P(SpatialKeyTest, StoresPositionVelocityAndOrientationWithOneHistoryEntry)
{
    const auto instance = discovered(kPlatform);
    const auto record = entity(instance);
    const auto spatialHandle = m_monitor->attributeHandle(kPlatform, L"Spatial");
    // This overwrites the name the map holds for this class and the Spatial handle, so the monitor
    // must recognise each Spatial key as the whole record.
    m_monitor->m_attributeNames[{record->classHandle, spatialHandle}] = GetParam();
    WireWriter::Spatial s;
    s.algorithm = 4;
    s.position[0] = 100.0;
    s.position[1] = 200.0;
    s.position[2] = 300.0;
    s.orientation[0] = 0.5f;
    s.velocity[1] = 7.0f;
    const std::size_t before = record->getHistory().size();

    m_publisher->update(instance, {{L"Spatial", WireWriter().spatial(s).data()}});
    deliver();

    // The float inputs 7.0f and 0.5f are exact in binary, so exact equality with the stored
    // doubles holds.
    EXPECT_EQ(record->position[0], 100.0);
    EXPECT_EQ(record->position[2], 300.0);
    EXPECT_EQ(record->velocity[1], 7.0);
    EXPECT_EQ(record->orientation[0], 0.5);
    ASSERT_EQ(record->getHistory().size(), before + 1);
    EXPECT_EQ(record->getHistory().back().attributeName, "Spatial_Position");
    EXPECT_EQ(record->getHistory().back().newValue, "X: 100.00, Y: 200.00, Z: 300.00");
}

INSTANTIATE_TEST_SUITE_P(Keys, SpatialKeyTest,
                         ::testing::Values("Spatial_Position", "Spatial_Velocity", "Spatial_Orientation"));

// applied says whether the stance must land on the record and in its history.
struct LifeformCase
{
    const char* name;
    std::wstring objectClass;
    bool applied;
};

void PrintTo(const LifeformCase& c, std::ostream* os)
{
    *os << c.name;
}

class LifeformOnlyTest : public EntityReflectionTest, public ::testing::WithParamInterface<LifeformCase>
{
};

// A stance reaching an entity by its name alone: through the map for a lifeform class, or a FOM that puts it
// on a platform.
TEST_P(LifeformOnlyTest, StanceNeedsLifeformOrHumanInTheClassName)
{
    const auto instance = discovered(GetParam().objectClass);
    const auto record = entity(instance);
    // The handle comes from the Human class, but its name is stored under this record's class
    // below, so on Platform the stance arrives by name alone.
    const auto stance = m_monitor->attributeHandle(kHuman, L"StanceCode");
    m_monitor->m_attributeNames[{record->classHandle, stance}] = "StanceCode";
    const std::size_t before = record->getHistory().size();

    // Called directly, so the value arrives without the RTI checking the class.
    m_monitor->handleReflectAttributeValues(instance, {{stance, u32(2)}});

    // Platform keeps stanceCode 0 and gets no entry, and the two log checks show the value was
    // dropped without a word; NonHuman and NETN_Human have Lifeform or Human in their class names
    // and take it.
    EXPECT_EQ(record->stanceCode, GetParam().applied ? 2u : 0u);
    EXPECT_EQ(record->getHistory().size(), before + (GetParam().applied ? 1 : 0));
    EXPECT_TRUE(m_log->linesStartingWith("Failed").empty());
    EXPECT_TRUE(m_log->linesStartingWith("Unknown").empty());
}

INSTANTIATE_TEST_SUITE_P(
    Classes, LifeformOnlyTest,
    ::testing::Values(LifeformCase{"Platform", kPlatform, false},
                      LifeformCase{"NonHuman", L"HLAobjectRoot.BaseEntity.PhysicalEntity.Lifeform.NonHuman", true},
                      LifeformCase{"NetnHuman", kHuman + L".NETN_Human", true}),
    [](const ::testing::TestParamInfo<LifeformCase>& info) { return std::string(info.param.name); });

// A value the decoder must refuse; decoderLines counts the decoder's own log lines that come
// before the failure line.
struct RefusedCase
{
    const char* key;
    Data value;
    std::size_t decoderLines; // decoder messages that reach the log
};

void PrintTo(const RefusedCase& c, std::ostream* os)
{
    *os << c.key;
}

class RefusedValueTest : public EntityReflectionTest, public ::testing::WithParamInterface<RefusedCase>
{
};

// A refused value changes neither the shown text nor the history, and the log ends with the
// monitor's failure line.
TEST_P(RefusedValueTest, LeavesTheEntityAndHistoryAndSaysSo)
{
    const auto instance = discovered(kPlatform);
    const auto record = entity(instance);
    const std::string textBefore = m_monitor->getEntityAttributeValue(*record, GetParam().key);
    const std::size_t before = record->getHistory().size();

    m_publisher->update(instance, {{QString(GetParam().key).toStdWString(), GetParam().value}});
    m_monitor->tickOnce();

    EXPECT_EQ(m_monitor->getEntityAttributeValue(*record, GetParam().key), textBefore);
    EXPECT_EQ(record->getHistory().size(), before);
    const std::string failure = std::string("Failed to update attribute ") + GetParam().key + " for entity Obj";
    // Exactly the decoder's lines plus one, so no other line is logged on failure.
    EXPECT_EQ(m_log->lines().size(), GetParam().decoderLines + 1);
    EXPECT_EQ(m_log->lines().back(), failure);
}

// Two bytes are too short for EntityIdentifier. An empty EngineSmokeOn fails with no decoder line,
// while an empty PowerPlantOn adds one.
INSTANTIATE_TEST_SUITE_P(Values, RefusedValueTest,
                         ::testing::Values(RefusedCase{"EntityIdentifier", WireWriter().bytes({0, 1}).data(), 0},
                                           RefusedCase{"EngineSmokeOn", Data(), 0},
                                           RefusedCase{"PowerPlantOn", Data(), 1}),
                         [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.key); });

// Raw bytes for a handle that has no name, and the summary text the history must hold for them.
struct UnknownValueCase
{
    const char* name;
    std::vector<std::uint8_t> bytes;
    std::string text;
};

void PrintTo(const UnknownValueCase& c, std::ostream* os)
{
    *os << c.name;
}

// Copying the bits into an integer and emitting its low byte first gives little-endian bytes on
// any host, e.g. -2.5 as eight bytes, lowest first.
std::vector<std::uint8_t> doubleLittleEndian(double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < 8; ++i)
        bytes.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    return bytes;
}

class UnknownEntityAttributeTest : public EntityReflectionTest, public ::testing::WithParamInterface<UnknownValueCase>
{
};

// Unnamed handles go to the history under a name built from the handle, with a summary of the
// bytes and a single notice in the log.
TEST_P(UnknownEntityAttributeTest, IsKeptUnderItsHandleWithASummary)
{
    const auto instance = discovered(kPlatform);
    const auto record = entity(instance);
    // Known to the RTI, named by nobody in the monitor.
    const auto unnamed = m_monitor->attributeHandle(kPlatform, L"HLAprivilegeToDeleteObject");
    const std::string handleText = toUtf8(unnamed.toString());
    const auto& bytes = GetParam().bytes;

    m_monitor->handleReflectAttributeValues(instance, {{unnamed, WireWriter::toData(bytes)}});

    const HistoryEntry& entry = record->getHistory().back();
    EXPECT_EQ(entry.attributeName, "Entity_UnknownAttr_" + handleText);
    EXPECT_EQ(entry.objectTypeName, toUtf8(kPlatform));
    // No decoded value is kept for an unnamed handle, so the old text is a fixed note.
    EXPECT_EQ(entry.oldValue, "[Previous value not tracked]");
    EXPECT_EQ(entry.newValue, GetParam().text);
    EXPECT_EQ(entry.byteCount, bytes.size());
    EXPECT_EQ(entry.handleHash, fnv1a64(handleText));
    EXPECT_EQ(m_log->lines(), std::vector<std::string>{"Unknown attribute handle " + handleText +
                                                       " received for entity Obj (tracked in history)"});
}

// The cases pin the summary rules: four bytes read as a little-endian UInt32, eight as a double,
// one as a byte. Printable text is cut at its first NUL. Only NULs, a control byte, no bytes or
// 256 bytes fall back to the byte count.
INSTANTIATE_TEST_SUITE_P(
    Values, UnknownEntityAttributeTest,
    ::testing::Values(
        UnknownValueCase{"FourBytesLittleEndian", {1, 0, 0, 0}, "UInt32: 1"},
        UnknownValueCase{"EightBytesDouble", doubleLittleEndian(-2.5), "Double: -2.500000"},
        UnknownValueCase{"OneByte", {200}, "Byte: 200"},
        UnknownValueCase{"PrintableText", {0x48, 0x69}, "String: \"Hi\""},
        UnknownValueCase{"TextCutAtNul", {'a', 'b', 0, 'c', 'd'}, "String: \"ab\""},
        UnknownValueCase{"OnlyNuls", {0, 0}, "[Binary data: 2 bytes]"},
        UnknownValueCase{"ControlByte", {'a', 0x07, 'b'}, "[Binary data: 3 bytes]"},
        UnknownValueCase{"Empty", {}, "[Binary data: 0 bytes]"},
        UnknownValueCase{"TooLongForText", std::vector<std::uint8_t>(256, 'A'), "[Binary data: 256 bytes]"}),
    [](const ::testing::TestParamInfo<UnknownValueCase>& info) { return std::string(info.param.name); });

// The class tree over a small name map: one name per ancestor, under attribute handles of their own.
class ClassTreeTest : public EntityReflectionTest
{
protected:
    // Ten WfdExtendedAttributes handles serve only as distinct keys; each maps to a name on
    // exactly one ancestor class, so the name a lookup returns tells which ancestor it consulted.
    void SetUp() override
    {
        EntityReflectionTest::SetUp();
        const auto wfd = m_monitor->classHandle(L"HLAobjectRoot.WfdExtendedAttributes");
        for (const wchar_t* name : {L"AssociatedObjectIdentifier", L"WfdObjectDataVersion", L"WfdPropertyVersion",
                                    L"AssociatedEntityIdentifier", L"ObjectLabel", L"EchelonId", L"OverlayParent",
                                    L"WfdFlags", L"WfdSessionId", L"RulesOfEngagement"})
            m_handles.push_back(m_monitor->rti().getAttributeHandle(wfd, name));
        auto& names = m_monitor->m_attributeNames;
        // Cleared so that only the entries below can match.
        names.clear();
        names[{cls(L"BaseEntity.PhysicalEntity.Platform"), m_handles[0]}] = "OnPlatform";
        names[{cls(L"BaseEntity.PhysicalEntity.Lifeform"), m_handles[1]}] = "OnLifeform";
        names[{cls(L"BaseEntity.PhysicalEntity"), m_handles[2]}] = "OnPhysical";
        names[{cls(L"BaseEntity"), m_handles[3]}] = "OnBase";
        names[{cls(L"METOC_Root.EnvironmentCondition.Weather.WaterSurface"), m_handles[4]}] = "OnWater";
        // Names of 1001 characters are the over-long names that OverLongNameIsReportedAndNotUsed
        // expects to be reported.
        names[{cls(L"METOC_Root.EnvironmentCondition.Weather.LandSurface"), m_handles[5]}] = std::string(1001, 'x');
        names[{cls(L"BaseEntity.PhysicalEntity.Platform.SurfaceVessel.NETN_SurfaceVessel"), m_handles[6]}] =
            "OnNetnVessel";
        names[{cls(L"BaseEntity.AggregateEntity.NETN_Aggregate"), m_handles[7]}] = "OnNetnAggregate";
        names[{cls(L"BaseEntity.AggregateEntity"), m_handles[8]}] = "OnAggregate";
        // Handle 9 has an over-long name on Platform and a valid one on BaseEntity, to show
        // whether a bad hit stops the climb.
        names[{cls(L"BaseEntity.PhysicalEntity.Platform"), m_handles[9]}] = std::string(1001, 'y');
        names[{cls(L"BaseEntity"), m_handles[9]}] = "Fallback";
        m_log->clear();
    }

    // Class names below are written without the HLAobjectRoot prefix.
    rti1516e::ObjectClassHandle cls(const std::wstring& name)
    {
        return m_monitor->classHandle(L"HLAobjectRoot." + name);
    }

    std::vector<rti1516e::AttributeHandle> m_handles;
};

// Each row gives a class, a handle index and the expected name; "" means no ancestor the lookup
// tried holds that handle.
TEST_F(ClassTreeTest, AncestorsAreTriedByGroup)
{
    struct Row
    {
        const wchar_t* objectClass;
        int handle;
        const char* name;
    };
    const Row rows[] = {
        {L"BaseEntity.PhysicalEntity.Platform.Aircraft.NETN_Aircraft", 0, "OnPlatform"},
        {L"BaseEntity.PhysicalEntity.Platform.Aircraft.NETN_Aircraft", 3, "OnBase"},
        {L"BaseEntity.PhysicalEntity.Platform.SurfaceVessel.NETN_SurfaceVessel.ZEX_SurfaceVessel", 6, "OnNetnVessel"},
        // Only the ZEX vessel looks at the NETN vessel.
        {L"BaseEntity.PhysicalEntity.Platform.Aircraft.NETN_Aircraft", 6, ""},
        {L"BaseEntity.PhysicalEntity.Lifeform.Human.NETN_Human", 1, "OnLifeform"},
        // Human goes straight to PhysicalEntity.
        {L"BaseEntity.PhysicalEntity.Lifeform.Human", 1, ""},
        {L"BaseEntity.PhysicalEntity.Lifeform.Human", 2, "OnPhysical"},
        {L"BaseEntity.PhysicalEntity.CulturalFeature.NETN_CulturalFeature", 2, "OnPhysical"},
        {L"BaseEntity.PhysicalEntity.Munition.NETN_Munition", 3, "OnBase"},
        {L"BaseEntity.PhysicalEntity", 3, "OnBase"},
        {L"BaseEntity.AggregateEntity.NETN_Aggregate.WfdAggregateEntity", 7, "OnNetnAggregate"},
        {L"BaseEntity.AggregateEntity.NETN_Aggregate.WfdAggregateEntity", 8, "OnAggregate"},
        {L"BaseEntity.AggregateEntity", 7, ""},
        {L"BaseEntity.AggregateEntity", 2, ""},
        {L"BaseEntity.AggregateEntity", 3, "OnBase"},
        {L"METOC_Root.EnvironmentCondition.Weather.WaterSurface.ZEX_WaterSurface", 4, "OnWater"},
        {L"METOC_Root.EnvironmentCondition.Weather.LandSurface.ZEX_LandSurface", 4, ""},
        {L"METOC_Root.EnvironmentCondition.Weather.WaterSurface", 4, "OnWater"},
        {L"METOC_Root.EnvironmentCondition.Weather.TroposphereLayer", 4, ""},
    };
    // The streamed class and index name the failing row.
    for (const Row& row : rows)
        EXPECT_EQ(m_monitor->findAttributeConfig(cls(row.objectClass), m_handles[row.handle]), row.name)
            << toUtf8(row.objectClass) << " / " << row.handle;
    // Valid names are found or missed without a log line.
    EXPECT_TRUE(m_log->lines().empty());
}

// Each lookup returns "" and logs one warning, so a name that is too long ends the search on the
// level where it was found.
TEST_F(ClassTreeTest, OverLongNameIsReportedAndNotUsed)
{
    // Found on the class itself: no climbing to the BaseEntity name.
    EXPECT_EQ(m_monitor->findAttributeConfig(cls(L"BaseEntity.PhysicalEntity.Platform"), m_handles[9]), "");
    // Found through LandSurface.
    EXPECT_EQ(m_monitor->findAttributeConfig(
                  cls(L"METOC_Root.EnvironmentCondition.Weather.LandSurface.ZEX_LandSurface"), m_handles[5]),
              "");
    const std::string warning = "WARNING: findAttributeConfig found corrupted attribute name with size 1001";
    EXPECT_EQ(m_log->lines(), std::vector<std::string>(2, warning));
}

// A default-constructed class handle finds nothing, not even the BaseEntity name stored for handle
// 3.
TEST_F(ClassTreeTest, UnacquiredClassIsNotTakenForAnotherUnacquiredOne)
{
    EXPECT_EQ(m_monitor->findAttributeConfig(rti1516e::ObjectClassHandle(), m_handles[3]), "");
}

// The change log takes what the details pane shows: values that leave every shown text as it was add nothing,
// and a change of velocity, orientation or articulated parameters is logged once, with the shown texts.
TEST_F(EntityReflectionTest, ChangeLogHoldsOnlyChangesOfTheShownTexts)
{
    const auto instance = discovered(kPlatform);
    const auto record = entity(instance);
    // Each call sends Spatial and the articulated parameters together with the position fixed, so
    // only speed, heading and articulation vary between calls.
    const auto send = [&](float speed, float heading, float articulation) {
        WireWriter::Spatial s;
        s.algorithm = 4;
        s.position[0] = 10.0;
        s.velocity[0] = speed;
        s.orientation[0] = heading;
        m_publisher->update(instance, {{L"Spatial", WireWriter().spatial(s).data()},
                                       {L"ArticulatedParametersArray",
                                        WireWriter().articulatedParameter(0, 0, 0, 4096, 11, articulation).data()}});
        deliver();
    };
    const auto shown = [&](const char* key) { return m_monitor->getEntityAttributeValue(*record, key); };

    // The first send sets the shown texts; the two identical sends after it must leave the change
    // log as it is.
    send(3.0f, 0.5f, 0.25f);
    const std::size_t settled = record->changeLog.size();
    send(3.0f, 0.5f, 0.25f);
    send(3.0f, 0.5f, 0.25f);
    EXPECT_EQ(record->changeLog.size(), settled) << "repeated values are no change";

    struct Step
    {
        const char* what;
        float speed, heading, articulation;
        const char* key;
        const char* label;
    };
    // Each step changes one more value and keeps the earlier changes, so exactly one shown text
    // changes per step.
    const Step steps[] = {
        {"a new speed", 4.0f, 0.5f, 0.25f, "Spatial_Velocity", "Velocity"},
        {"a new heading", 4.0f, 0.75f, 0.25f, "Spatial_Orientation", "Orientation"},
        {"a new articulation", 4.0f, 0.75f, 1.5f, "ArticulatedParametersArray", "Articulated Parameters"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Read before the send, so the change's old text can be compared with what the details
        // pane showed.
        const std::string before = shown(step.key);
        const std::size_t logged = record->changeLog.size();
        send(step.speed, step.heading, step.articulation);
        ASSERT_EQ(record->changeLog.size(), logged + 1);
        const AttributeChange& change = record->changeLog.back();
        EXPECT_EQ(change.attributeName, step.label);
        EXPECT_EQ(change.oldValue, before);
        EXPECT_EQ(change.newValue, shown(step.key));
        EXPECT_NE(change.oldValue, change.newValue);
    }
}

// A huge value keeps its true size in the history while its text there is cut to a few kilobytes with a note
// of how long it was, so a publisher of megabyte values cannot grow a record by megabytes per update.
TEST_F(EntityReflectionTest, HugeValueIsCutInTheHistoryButKeepsItsSize)
{
    // EmbeddedUnitList is shown as hex ("0AB1" for 0A B1 in the registry rows), so a 1 MiB value
    // grows to a 2 MiB text.
    const auto instance = discovered(kNetnCultural);
    const auto record = entity(instance);
    const std::vector<std::uint8_t> bytes(1 << 20, 0xAB);
    m_publisher->update(instance, {{L"EmbeddedUnitList", WireWriter().bytes(bytes.data(), bytes.size()).data()}});
    deliver();

    ASSERT_FALSE(record->getHistory().empty());
    const HistoryEntry& entry = record->getHistory().back();
    EXPECT_EQ(entry.attributeName, "EmbeddedUnitList");
    EXPECT_EQ(entry.byteCount, bytes.size());
    // 1048576 bytes give 2097152 hex characters, the length the note must report.
    std::string kept; // the hex text's first kMaxTextBytes characters
    // Appends "AB" pairs until at least kMaxTextBytes characters are held.
    while (kept.size() < AttributeHistoryTracker::kMaxTextBytes)
        kept += "AB";
    EXPECT_EQ(entry.newValue, kept + " [... cut, the value text was 2097152 bytes]");
    // The latest value keeps the same cut text as the history, not the full one.
    EXPECT_EQ(record->getLatestValues().at("EmbeddedUnitList"), entry.newValue);
}

// Once the text of all histories passes its budget, the log says so, once.
TEST_F(EntityReflectionTest, HistoriesPastTheirMemoryBudgetSayItOnceInTheLog)
{
    const auto instance = discovered(kPlatform);
    // The limit is process-wide, so the destructor restores the default for the tests that follow.
    struct OneByteBudget
    {
        OneByteBudget() { HistoryTextBudget::setLimit(1); }
        ~OneByteBudget() { HistoryTextBudget::setLimit(HistoryTextBudget::kDefaultBytes); }
    } budget;
    // Two updates both pass the budget, yet exactly one notice may appear.
    for (const char* marking : {"ALPHA", "BRAVO"}) {
        m_publisher->update(instance, {{L"Marking", WireWriter().marking(marking).data()}});
        deliver();
    }
    EXPECT_EQ(m_log->linesStartingWith("Attribute histories reached their memory budget of 1 bytes").size(), 1u);
    EXPECT_TRUE(entity(instance)->getHistory().empty()) << "a budget of one byte keeps no entry";
}

TEST_F(EntityReflectionTest, ValueTextOfAnEmptyOrUnknownName)
{
    const auto record = entity(discovered(kPlatform));
    // An empty name and a name the registry lacks get different texts.
    EXPECT_EQ(m_monitor->getEntityAttributeValue(*record, ""), "[Empty config name]");
    EXPECT_EQ(m_monitor->getEntityAttributeValue(*record, "NoSuchAttribute"), "[Unknown:NoSuchAttribute]");
    // Before any Marking value arrives, the shown text is the same as for a name that does not
    // exist.
    EXPECT_EQ(m_monitor->getEntityAttributeValue(*record, "Marking"), "[Unknown:Marking]");
}

// recordAttributeUpdate on a record that is not an entity: a handle with no name adds nothing, and
// a named one is recorded under its name with the record's stored class text.
TEST_F(EntityReflectionTest, HistoryOfOtherKindsNeedsANameAndUsesTheStoredClassText)
{
    const std::wstring wfdClass = L"HLAobjectRoot.WfdExtendedAttributes";
    const auto instance = m_publisher->registerInstance(wfdClass, L"Wfd");
    deliver();
    const auto record = m_monitor->getWfdExtendedAttributes().at(instance);
    const auto named = m_monitor->attributeHandle(wfdClass, L"AssociatedObjectIdentifier");
    const auto unnamed = m_monitor->attributeHandle(wfdClass, L"RangeItems");
    // Cleared so the empty objectTypeName below proves the text comes from this field and not from
    // the class handle.
    record->className.clear();
    const std::size_t before = record->getHistory().size();

    // RangeItems has no name in the map, so no entry is added.
    m_monitor->recordAttributeUpdate(record, record->classHandle, unnamed, "a", "b", 4);
    EXPECT_EQ(record->getHistory().size(), before);

    m_monitor->recordAttributeUpdate(record, record->classHandle, named, "a", "b", 4);
    ASSERT_EQ(record->getHistory().size(), before + 1);
    EXPECT_EQ(record->getHistory().back().attributeName, "AssociatedObjectIdentifier");
    EXPECT_EQ(record->getHistory().back().objectTypeName, "");
    EXPECT_EQ(record->getHistory().back().handleHash, fnv1a64(toUtf8(named.toString())));
}

// A hostile publisher sends a bad value on every update: nothing of it may reach the console.
TEST_F(EntityReflectionTest, BadUnicodeValuesPrintNothing)
{
    // NetnCallsign is carried by the NETN aircraft class.
    const auto record = entity(discovered(kAircraft));
    const rti1516e::VariableLengthData badValues[] = {
        WireWriter().bytes({0x00, 0x01}).data(),                   // shorter than the length field
        WireWriter().bytes({0x00, 0x00, 0x00, 0x09, 0x00}).data(), // nine units announced, half of one sent
    };

    // Read before the bad values, so both must leave it unchanged.
    const std::string shownBefore = m_monitor->getEntityAttributeValue(*record, "NetnCallsign");

    ::testing::internal::CaptureStdout();
    // Both values are sent under Callsign, and stdout is captured across the whole loop.
    for (const auto& value : badValues) {
        m_publisher->update(record->instanceHandle, {{L"Callsign", value}});
        deliver();
    }
    const std::string printed = ::testing::internal::GetCapturedStdout();

    // Nothing is printed, and the earlier callsign text stays shown.
    EXPECT_EQ(printed, "");
    EXPECT_EQ(m_monitor->getEntityAttributeValue(*record, "NetnCallsign"), shownBefore);
}

} // namespace
