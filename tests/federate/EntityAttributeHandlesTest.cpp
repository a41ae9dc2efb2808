// Entity classes: the attribute sets each class is subscribed with per FOM version, the order of the
// subscriptions around the two evokes, the attribute-name map and cache of the collection, and FOMs that lack
// an entity attribute.
#include "DeclarationTestSupport.h"

#include "PublishingFederate.h"
#include "federate/EntityClassLevel.h"
#include "records/EntityData.h"

#include <RTI/Exception.h>

#include <set>

namespace {

using namespace FomCatalogNames;
using EmbeddedRtiTesting::operationLog;

// Qualified-name prefixes shared by the platform and lifeform rows below.
const std::wstring kPlatforms = L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform.";
const std::wstring kLifeforms = L"HLAobjectRoot.BaseEntity.PhysicalEntity.Lifeform.";

// Each entity class with the size of its subscribed set when every registry attribute resolves, and the
// versions whose FOM has the class.
struct EntityClassCase
{
    // Fully qualified from HLAobjectRoot, as the embedded RTI reports subscriptions.
    std::wstring name;
    size_t attributes;
    // A bit mask tested against FomVersionCase::versionBit, as kEveryVersion, kZexVersions or a
    // single version.
    unsigned versions;
};
// Parameterised tests show the case by its name.
inline void PrintTo(const EntityClassCase& value, std::ostream* os) { *os << ::testing::PrintToString(value.name); }

// A version without the class expects an empty subscribed set, not a missing entry.
const EntityClassCase kEntityClasses[] = {
    {L"HLAobjectRoot.BaseEntity", 2, kEveryVersion},
    {L"HLAobjectRoot.BaseEntity.PhysicalEntity", 28, kEveryVersion},
    {L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform", 44, kEveryVersion},
    {L"HLAobjectRoot.BaseEntity.PhysicalEntity.Lifeform", 33, kEveryVersion},
    {kLifeforms + L"Human", 33, kEveryVersion},
    {kLifeforms + L"NonHuman", 33, kEveryVersion}, // the Lifeform set
    {L"HLAobjectRoot.BaseEntity.PhysicalEntity.CulturalFeature", 31, kEveryVersion},
    {L"HLAobjectRoot.BaseEntity.PhysicalEntity.Munition", 29, kEveryVersion},
    // Platforms and lifeforms of NETN add UniqueId and Callsign.
    {kPlatforms + L"Aircraft.NETN_Aircraft", 46, kZexVersions},
    {kPlatforms + L"AmphibiousVehicle.NETN_AmphibiousVehicle", 46, kZexVersions},
    {kPlatforms + L"GroundVehicle.NETN_GroundVehicle", 46, kZexVersions},
    {kPlatforms + L"MultiDomainPlatform.NETN_MultiDomainPlatform", 46, kZexVersions},
    {kPlatforms + L"Spacecraft.NETN_Spacecraft", 46, kZexVersions},
    {kPlatforms + L"SubmersibleVessel.NETN_SubmersibleVessel", 46, kZexVersions},
    {kPlatforms + L"SurfaceVessel.NETN_SurfaceVessel", 46, kZexVersions},
    {kPlatforms + L"SurfaceVessel.NETN_SurfaceVessel.ZEX_SurfaceVessel", 47, Fom2026}, // and SignalFlags
    {kLifeforms + L"Human.NETN_Human", 35, kZexVersions},
    {kLifeforms + L"NonHuman.NETN_NonHuman", 35, kZexVersions},
    // UniqueId, Callsign, EmbeddedUnitList and Activity.
    {L"HLAobjectRoot.BaseEntity.PhysicalEntity.CulturalFeature.NETN_CulturalFeature", 35, kZexVersions},
    // UniqueId and the four munition attributes fetched by name.
    // The published NETN_Munition has no WarheadType, FuzeType, Quantity or RateOfFire.
    {L"HLAobjectRoot.BaseEntity.PhysicalEntity.Munition.NETN_Munition", 30, kZexVersions},
};

// Returns the text after the last dot, so "...Platform.Aircraft.NETN_Aircraft" gives
// "NETN_Aircraft". With no dot, rfind gives npos, npos + 1 wraps to 0, and the whole name comes
// back.
std::wstring lastComponent(const std::wstring& name)
{
    return name.substr(name.rfind(L'.') + 1);
}

// A linear search of kEntityClasses, used to drop non-entity classes from the subscription log.
bool isEntityClass(const std::wstring& qualifiedName)
{
    for (const auto& entityClass : kEntityClasses)
        if (entityClass.name == qualifiedName)
            return true;
    return false;
}

class EntityVersionTest : public DeclarationTest, public ::testing::WithParamInterface<FomVersionCase>
{
};

TEST_P(EntityVersionTest, SubscribesEachEntityClassWithItsLevelsInOrder)
{
    copyAllFoms();
    copyEnumerations();
    DeclarationFederate federate;
    federate.m_federateName = L"Vigil";
    federate.m_fomVersion = GetParam().version;
    FederateLog log(federate);
    // Enabled before the join so that the log records every subscription and evoke the set-up
    // makes.
    EmbeddedRtiTesting::setOperationLogEnabled(true);

    connectAndJoin(federate);

    const unsigned version = GetParam().versionBit;
    for (const auto& entityClass : kEntityClasses) {
        const auto subscribed =
            EmbeddedRtiTesting::subscribedAttributes(L"ZEX-TRIAD-2025", L"Vigil", entityClass.name);
        // Classes outside this version must have no subscribed attributes, not a partial set.
        EXPECT_EQ(subscribed.size(), entityClass.versions & version ? entityClass.attributes : 0u)
            << QString::fromStdWString(entityClass.name).toStdString();
    }

    std::vector<std::wstring> entitySubscriptions;
    // Keeps the evoke markers and shortens entity classes to their last component, so the order
    // reads as a list of class names.
    for (const auto& call : subscriptionsAndEvokes(L"Vigil"))
        if (call == L"evoke" || isEntityClass(call))
            entitySubscriptions.push_back(call == L"evoke" ? call : lastComponent(call));
    std::vector<std::wstring> expected;
    // Only RprOnly lies outside kZexVersions among the cases, and its expected order has no NETN
    // or ZEX classes.
    const bool zex = version & kZexVersions;
    if (zex)
        expected = {L"NETN_Human", L"NETN_NonHuman", L"NETN_CulturalFeature"};
    // The first evoke comes after the NETN lifeform and cultural feature subscriptions, and the
    // RPR Human and NonHuman follow it.
    expected.insert(expected.end(), {L"evoke", L"Human", L"NonHuman"});
    if (zex)
        expected.insert(expected.end(), {L"NETN_Aircraft", L"NETN_AmphibiousVehicle", L"NETN_GroundVehicle",
                                         L"NETN_MultiDomainPlatform", L"NETN_Spacecraft", L"NETN_SubmersibleVessel"});
    if (version == Fom2026)
        expected.push_back(L"ZEX_SurfaceVessel");
    // NETN_CulturalFeature appears a second time here, so the expected order holds it twice.
    if (zex)
        expected.insert(expected.end(), {L"NETN_SurfaceVessel", L"NETN_CulturalFeature", L"NETN_Munition"});
    // After the second evoke, the RPR bases are subscribed from the leaf classes up to BaseEntity.
    expected.insert(expected.end(), {L"evoke", L"Lifeform", L"Platform", L"CulturalFeature", L"Munition",
                                     L"PhysicalEntity", L"BaseEntity"});
    EXPECT_EQ(entitySubscriptions, expected);

    // The platform count is 8 in 2026 because ZEX_SurfaceVessel is counted with the NETN
    // platforms, and 7 otherwise.
    std::vector<std::string> countLines;
    if (zex)
        countLines = {"debug: Successfully subscribed to 2 NETN Lifeform classes",
                      std::string("debug: Successfully subscribed to ") + (version == Fom2026 ? "8" : "7") +
                          " NETN Platform classes",
                      "debug: Successfully subscribed to 2 NETN other classes"};
    std::vector<std::string> actualCountLines;
    for (const auto& line : log.withPrefix("debug: Successfully subscribed to "))
        if (line.find(" NETN ") != std::string::npos && line.find(" classes") != std::string::npos)
            actualCountLines.push_back(line);
    EXPECT_EQ(actualCountLines, countLines);
    EXPECT_EQ(log.withPrefix("debug: Successfully subscribed to NETN_CulturalFeature attributes").size(),
              zex ? 1u : 0u);
    EXPECT_EQ(log.withPrefix("debug: Subscribed to ZEX_SurfaceVessel attributes (2026 only)").size(),
              version == Fom2026 ? 1u : 0u);
    // With the shipped FOMs every required entity attribute resolves, so this report never
    // appears.
    EXPECT_TRUE(log.withPrefix("debug: Required entity attribute handle not found").empty());
}

INSTANTIATE_TEST_SUITE_P(EachVersion, EntityVersionTest, ::testing::ValuesIn(kFomVersionCases), fomVersionCaseName);

class EntityCatalogTest : public DeclarationTest
{
protected:
    // Joins with version 2026 and every FOM module, so every entity class handle the tests read is
    // resolved.
    void SetUp() override
    {
        DeclarationTest::SetUp();
        copyAllFoms();
        copyEnumerations();
        m_federate.m_federateName = L"Vigil";
        m_federate.m_fomVersion = "2026";
        connectAndJoin(m_federate);
    }

    // The names the map gives the handles of one class.
    std::multiset<std::string> namesUnder(rti1516e::ObjectClassHandle objectClass) const
    {
        // A multiset, so a name given to two handles of one class counts twice instead of being
        // merged.
        std::multiset<std::string> names;
        // The map key is a pair whose first element is the class handle, so this keeps the entries
        // of one class.
        for (const auto& entry : m_federate.m_attributeNames)
            if (entry.first.first == objectClass)
                names.insert(entry.second);
        return names;
    }

    DeclarationFederate m_federate;
};

TEST_F(EntityCatalogTest, NamesEachResolvedHandleByItsRegistryKeyUnderEachClass)
{
    const auto platform = namesUnder(m_federate.m_platformClassHandle);
    // 44 equals Platform's subscribed set in kEntityClasses, so each subscribed handle has a name.
    EXPECT_EQ(platform.size(), 44u);
    // The FOM attribute Spatial is named by its registry key Spatial_Position. Spatial_Velocity
    // and Spatial_Orientation are checked below to name no handle under any class.
    EXPECT_EQ(platform.count("Spatial_Position"), 1u);
    EXPECT_EQ(platform.count("Spatial"), 0u);
    EXPECT_EQ(platform.count("AfterburnerOn"), 1u);

    const auto netnMunition = namesUnder(m_federate.m_netnMunitionClassHandle);
    EXPECT_EQ(netnMunition.size(), 30u) << "the four munition attributes fetched by name get no entity name";
    // NETN's UniqueId is named NetnUniqueId, not by its FOM name.
    EXPECT_EQ(netnMunition.count("NetnUniqueId"), 1u);
    EXPECT_EQ(netnMunition.count("UniqueId"), 0u);

    for (const auto& entry : m_federate.m_attributeNames) {
        EXPECT_NE(entry.second, "Spatial_Velocity");
        EXPECT_NE(entry.second, "Spatial_Orientation");
    }
}

TEST_F(EntityCatalogTest, CollectionAnswersFromTheCacheAndSkipsWhatMatchesNoClass)
{
    // Enabled after the join, so only calls made by the collections below are logged.
    EmbeddedRtiTesting::setOperationLogEnabled(true);
    rti1516e::AttributeHandleSet platform;
    // The 16 Platform-level handles all come from the cache built at join, so the RTI is not asked
    // again.
    m_federate.collectConfiguredAttributeHandles(m_federate.m_platformClassHandle, PlatformLevel, platform);
    EXPECT_EQ(platform.size(), 16u);
    EXPECT_TRUE(operationLog(L"getAttributeHandle").empty());

    rti1516e::AttributeHandleSet none;
    // An invalid class handle matches no class, and level 19 on Platform matches no configured
    // attribute, so neither adds anything or calls the RTI.
    m_federate.collectConfiguredAttributeHandles(rti1516e::ObjectClassHandle(), BaseEntityLevel, none);
    m_federate.collectConfiguredAttributeHandles(m_federate.m_platformClassHandle, 19, none);
    EXPECT_TRUE(none.empty());
    EXPECT_TRUE(operationLog(L"getAttributeHandle").empty());
}

// Discoveries of classes subscribed before an evoke are handled inside the set-up; the others wait for the pump.
TEST_F(DeclarationTest, EvokesDeliverWhatTheClassesSubscribedSoFarHave)
{
    copyAllFoms();
    copyEnumerations();
    // The publisher registers both instances before Vigil joins, so their discoveries are queued
    // during Vigil's set-up.
    PublishingFederate publisher(L"ZEX-TRIAD-2025", kFomVersions[1].modules);
    publisher.registerInstance(kLifeforms + L"Human.NETN_Human", L"Soldier");
    publisher.registerInstance(L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform", L"Truck");
    DeclarationFederate federate;
    federate.m_federateName = L"Vigil";

    connectAndJoin(federate);
    // NETN_Human is subscribed before the first evoke, so Soldier is discovered inside the join.
    // Platform is subscribed only after the second evoke, so Truck is not.
    ASSERT_EQ(federate.getEntities().size(), 1u);
    EXPECT_EQ(federate.getEntities().begin()->second->instanceName, "Soldier");

    // One pump delivers the waiting Truck discovery.
    federate.tickOnce();
    EXPECT_EQ(federate.getEntities().size(), 2u);
}

struct EvokeFailureCase
{
    const char* name;
    // The number of consecutive evokeMultipleCallbacks calls by Vigil that throw.
    int failures;
    // The exact error lines expected, in order.
    std::vector<std::string> lines;
};
// Parameterised tests show the case by its name.
inline void PrintTo(const EvokeFailureCase& value, std::ostream* os) { *os << ::testing::PrintToString(value.name); }

class EvokeFailureTest : public DeclarationTest, public ::testing::WithParamInterface<EvokeFailureCase>
{
};

TEST_P(EvokeFailureTest, IsLoggedAndTheSetUpGoesOn)
{
    copyAllFoms();
    copyEnumerations();
    DeclarationFederate federate;
    federate.m_federateName = L"Vigil";
    FederateLog log(federate);
    // The failure is armed after initialize and createFederation, so it hits only the evokes made
    // by joinFederation.
    ASSERT_TRUE(federate.initialize());
    ASSERT_TRUE(federate.createFederation());
    EmbeddedRtiTesting::failNextCall<rti1516e::RTIinternalError>(L"evokeMultipleCallbacks", L"queue broken", L"Vigil",
                                                                 GetParam().failures);

    // A failed evoke is logged and does not fail the join.
    EXPECT_TRUE(federate.joinFederation());
    EXPECT_EQ(log.withPrefix("debug: Error processing callbacks"), GetParam().lines);
    // The set-up still reaches the PhysicalEntity subscription, which comes after both evokes.
    EXPECT_TRUE(log.contains("debug: Successfully subscribed to PhysicalEntity attributes"));
}

// With one failure only the first evoke logs, and with two each evoke logs its own message.
INSTANTIATE_TEST_SUITE_P(
    Evokes, EvokeFailureTest,
    ::testing::Values(
        EvokeFailureCase{"First", 1,
                         {"debug: Error processing callbacks after NETN lifeform subscriptions: queue broken"}},
        EvokeFailureCase{"Both", 2,
                         {"debug: Error processing callbacks after NETN lifeform subscriptions: queue broken",
                          "debug: Error processing callbacks after NETN subscriptions: queue broken"}}),
    [](const ::testing::TestParamInfo<EvokeFailureCase>& info) { return std::string(info.param.name); });

// A FOM whose BaseEntity has no EntityType and whose NETN_Munition has no WarheadType: the guarded look-ups
// say so, the core attribute is reported at every collection, and the sets hold what the FOM has.
TEST_F(DeclarationTest, MissingEntityAttributesAreLeftOutOfTheSets)
{
    // The BaseEntity has EntityIdentifier but no EntityType, NETN_Munition has UniqueId, FuzeType,
    // Quantity and RateOfFire but no WarheadType, and no Platform, Lifeform or CulturalFeature
    // exists.
    writeFom("Small.xml",
             "<objectClass><name>BaseEntity</name><attribute><name>EntityIdentifier</name></attribute>"
             "<objectClass><name>PhysicalEntity</name>"
             "<attribute><name>Spatial</name></attribute><attribute><name>ForceIdentifier</name></attribute>"
             "<attribute><name>Marking</name></attribute><attribute><name>DamageState</name></attribute>"
             "<attribute><name>ArticulatedParametersArray</name></attribute>"
             "<objectClass><name>Munition</name><objectClass><name>NETN_Munition</name>"
             "<attribute><name>UniqueId</name></attribute><attribute><name>FuzeType</name></attribute>"
             "<attribute><name>Quantity</name></attribute><attribute><name>RateOfFire</name></attribute>"
             "</objectClass></objectClass>"
             "</objectClass></objectClass>");
    DeclarationFederate federate;
    federate.m_federateName = L"Vigil";
    FederateLog log(federate);

    // Uses Small.xml as the only module with the RPR-only version string.
    ASSERT_TRUE(joinWithFom(federate, "Small.xml"));

    EXPECT_EQ(log.withPrefix("debug: Failed to get EntityType attribute handle: ").size(), 1u);
    EXPECT_EQ(log.withPrefix("debug: NETN Munition WarheadType attribute not available: ").size(), 1u);
    // FuzeType exists in this FOM, so its guarded look-up logs nothing.
    EXPECT_TRUE(log.withPrefix("debug: NETN Munition FuzeType").empty());
    // BaseEntity, PhysicalEntity, Munition and NETN_Munition, once for the name map and once for the sets.
    EXPECT_EQ(log.withPrefix("debug: Required entity attribute handle not found: EntityType on class - ").size(), 8u);
    // The count equals the EntityType-only count, so no other missing attribute is reported.
    EXPECT_EQ(log.withPrefix("debug: Required entity attribute handle not found").size(), 8u)
        << "attributes that not every entity has are left out silently";
    // The set is BaseEntity's and PhysicalEntity's attributes inherited, plus NETN_Munition's own
    // four. Names here lack the HLAobjectRoot prefix because this FOM declares them without it.
    EXPECT_EQ(EmbeddedRtiTesting::subscribedAttributes(L"ZEX-TRIAD-2025", L"Vigil",
                                                       L"BaseEntity.PhysicalEntity.Munition.NETN_Munition"),
              (std::set<std::wstring>{L"EntityIdentifier", L"Spatial", L"ForceIdentifier", L"Marking",
                                      L"DamageState", L"ArticulatedParametersArray", L"UniqueId", L"FuzeType",
                                      L"Quantity", L"RateOfFire"}));
    // The RPR classes the FOM lacks are still asked for, and refused.
    EXPECT_EQ(log.withPrefix("debug: Failed to subscribe to Platform attributes: ").size(), 1u);

    // A name the RTI refused is asked again at the next collection.
    log.clear();
    // Enabled only now, so the join's look-ups are not counted.
    EmbeddedRtiTesting::setOperationLogEnabled(true);
    rti1516e::AttributeHandleSet set;
    // At BaseEntityLevel, NETN_Munition yields EntityIdentifier alone. EntityType is asked of the
    // RTI once more and reported once more, because the refusal was not cached.
    federate.collectConfiguredAttributeHandles(federate.m_netnMunitionClassHandle, BaseEntityLevel, set);
    EXPECT_EQ(set.size(), 1u);
    EXPECT_EQ(operationLog(L"getAttributeHandle").size(), 1u);
    EXPECT_EQ(log.withPrefix("debug: Required entity attribute handle not found: EntityType on class - ").size(), 1u);
}

} // namespace
