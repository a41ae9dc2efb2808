// Class, attribute and parameter look-ups by name and by handle.
#include "RtiTestSupport.h"

namespace rtitest {
namespace {

// Checks that name and handle look-ups of one joined federate agree with each other. A class name
// resolves to a handle whose name is the full path, and inherited attributes and parameters share
// the handle of the class that declares them. Unknown names and bad handles each throw their own
// exception. SetUp runs RtiTest's setup, then joins as Monitor, and rti() returns that federate's
// ambassador for every call.
class NameLookupTest : public RtiTest {
protected:
    void SetUp() override {
        RtiTest::SetUp();
        m_federate = joined(L"Monitor");
    }
    RTIambassador& rti() { return *m_federate->rti; }
    std::unique_ptr<Federate> m_federate;
};

TEST_F(NameLookupTest, ClassNamesResolveWithAndWithoutTheRootPrefix) {
    struct Case {
        wchar_t const* name;
        wchar_t const* qualified;
    };
    // Object names resolve with or without the HLAobjectRoot prefix, and the root alone resolves
    // to itself. The name read back is the full path every time.
    Case const objectCases[] = {
        {L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform", L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform"},
        {L"BaseEntity.PhysicalEntity.Platform", L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform"},
        {L"HLAobjectRoot", L"HLAobjectRoot"},
    };
    for (Case const& c : objectCases)
        EXPECT_EQ(rti().getObjectClassName(rti().getObjectClassHandle(c.name)), c.qualified);

    Case const interactionCases[] = {
        {L"HLAinteractionRoot.WeaponFire.ZEX_WeaponFire", L"HLAinteractionRoot.WeaponFire.ZEX_WeaponFire"},
        {L"WeaponFire", L"HLAinteractionRoot.WeaponFire"},
    };
    for (Case const& c : interactionCases)
        EXPECT_EQ(rti().getInteractionClassName(rti().getInteractionClassHandle(c.name)), c.qualified);
}

TEST_F(NameLookupTest, InheritedNamesResolveToTheDeclaringClassHandle) {
    ObjectClassHandle aircraft = rti().getObjectClassHandle(L"BaseEntity.PhysicalEntity.Platform.Aircraft");
    ObjectClassHandle base = rti().getObjectClassHandle(L"BaseEntity");
    AttributeHandle inherited = rti().getAttributeHandle(aircraft, L"EntityType");
    // Aircraft's EntityType is the handle declared on BaseEntity, and either class turns that
    // handle back into the name.
    EXPECT_EQ(inherited, rti().getAttributeHandle(base, L"EntityType"));
    EXPECT_EQ(rti().getAttributeName(aircraft, inherited), L"EntityType");
    EXPECT_EQ(rti().getAttributeName(base, inherited), L"EntityType");

    InteractionClassHandle zexFire = rti().getInteractionClassHandle(L"WeaponFire.ZEX_WeaponFire");
    ParameterHandle munition = rti().getParameterHandle(zexFire, L"MunitionType");
    // Parameters follow the same rule: ZEX_WeaponFire's MunitionType is WeaponFire's handle.
    EXPECT_EQ(munition, rti().getParameterHandle(rti().getInteractionClassHandle(L"WeaponFire"), L"MunitionType"));
    EXPECT_EQ(rti().getParameterName(zexFire, munition), L"MunitionType");
}

TEST_F(NameLookupTest, UnknownNamesAndInvalidHandlesThrowTheirExceptions) {
    ObjectClassHandle base = rti().getObjectClassHandle(L"BaseEntity");
    ObjectClassHandle platform = rti().getObjectClassHandle(L"BaseEntity.PhysicalEntity.Platform");
    AttributeHandle afterburner = rti().getAttributeHandle(platform, L"AfterburnerOn");
    InteractionClassHandle fire = rti().getInteractionClassHandle(L"WeaponFire");
    ParameterHandle burst =
        rti().getParameterHandle(rti().getInteractionClassHandle(L"WeaponFire.ZEX_WeaponFire"), L"BurstLength");

    EXPECT_THROW(rti().getObjectClassHandle(L"Platform"), NameNotFound);  // not a qualified name
    // An unknown last part fails the whole path, even though BaseEntity exists.
    EXPECT_THROW(rti().getObjectClassHandle(L"BaseEntity.NoSuchClass"), NameNotFound);
    EXPECT_THROW(rti().getInteractionClassHandle(L"NoSuchInteraction"), NameNotFound);
    EXPECT_THROW(rti().getAttributeHandle(base, L"AfterburnerOn"), NameNotFound);  // declared below BaseEntity
    EXPECT_THROW(rti().getParameterHandle(fire, L"BurstLength"), NameNotFound);

    // Default-constructed handles are invalid, and each throws the exception for its own kind of
    // handle.
    EXPECT_THROW(rti().getObjectClassName(ObjectClassHandle()), InvalidObjectClassHandle);
    EXPECT_THROW(rti().getAttributeHandle(ObjectClassHandle(), L"EntityType"), InvalidObjectClassHandle);
    EXPECT_THROW(rti().getInteractionClassName(InteractionClassHandle()), InvalidInteractionClassHandle);
    EXPECT_THROW(rti().getParameterHandle(InteractionClassHandle(), L"MunitionType"), InvalidInteractionClassHandle);
    EXPECT_THROW(rti().getAttributeName(base, AttributeHandle()), InvalidAttributeHandle);
    // A valid handle of an attribute declared below BaseEntity gives AttributeNotDefined rather
    // than InvalidAttributeHandle. The same holds for the burst parameter on WeaponFire.
    EXPECT_THROW(rti().getAttributeName(base, afterburner), AttributeNotDefined);
    EXPECT_THROW(rti().getParameterName(fire, ParameterHandle()), InvalidParameterHandle);
    EXPECT_THROW(rti().getParameterName(fire, burst), InteractionParameterNotDefined);

    try {
        rti().getObjectClassHandle(L"BaseEntity.NoSuchClass");
    } catch (NameNotFound const& e) {
        // The message quotes the name exactly as it was given.
        EXPECT_EQ(e.what(), L"No object class named \"BaseEntity.NoSuchClass\"");
    }
}

}  // namespace
}  // namespace rtitest
