// Publication and subscription declarations and the exceptions they throw.
#include "RtiTestSupport.h"

namespace rtitest {
namespace {

using EmbeddedRtiTesting::subscribedAttributes;

class DeclarationTest : public RtiTest {
protected:
    // The base SetUp runs before the join. Every test here then works through one federate named
    // Monitor.
    void SetUp() override {
        RtiTest::SetUp();
        m_federate = joined(L"Monitor");
    }
    RTIambassador& rti() { return *m_federate->rti; }
    std::unique_ptr<Federate> m_federate;
};

// AfterburnerOn belongs to Platform, a subclass of BaseEntity, and Frequency to an unrelated
// class. Both are refused at BaseEntity, as are a default class handle and an unknown rate name.
TEST_F(DeclarationTest, RefusedDeclarationsThrowTheStandardExceptions) {
    ObjectClassHandle base = m_federate->objectClass(L"BaseEntity");
    AttributeHandle afterburner = m_federate->attribute(L"BaseEntity.PhysicalEntity.Platform", L"AfterburnerOn");
    AttributeHandle frequency = m_federate->attribute(L"RadioTransmitter", L"Frequency");

    EXPECT_THROW(rti().subscribeObjectClassAttributes(base, {afterburner}), AttributeNotDefined);
    EXPECT_THROW(rti().subscribeObjectClassAttributes(base, {frequency}), AttributeNotDefined);
    EXPECT_THROW(rti().subscribeObjectClassAttributes(ObjectClassHandle(), {}), ObjectClassNotDefined);
    EXPECT_THROW(rti().subscribeObjectClassAttributes(base, {m_federate->attribute(L"BaseEntity", L"EntityType")}, true,
                                                      L"NoSuchRate"),
                 InvalidUpdateRateDesignator);
    EXPECT_THROW(rti().publishObjectClassAttributes(base, {afterburner}), AttributeNotDefined);
    EXPECT_THROW(rti().subscribeInteractionClass(InteractionClassHandle()), InteractionClassNotDefined);
    EXPECT_THROW(rti().publishInteractionClass(InteractionClassHandle()), InteractionClassNotDefined);
    // None of the refused calls left a subscription behind at BaseEntity.
    EXPECT_TRUE(subscribedAttributes(kFederation, L"Monitor", L"BaseEntity").empty());
}

TEST_F(DeclarationTest, RepeatedSubscriptionReplacesAndAnEmptySetUnsubscribes) {
    ObjectClassHandle platform = m_federate->objectClass(L"BaseEntity.PhysicalEntity.Platform");
    std::wstring const className = L"BaseEntity.PhysicalEntity.Platform";
    rti().subscribeObjectClassAttributes(platform, m_federate->attributes(className, {L"EntityType", L"Marking"}));
    // A second subscription to the same class replaces the set rather than adding to it, so
    // EntityType is dropped here.
    rti().subscribeObjectClassAttributes(platform, m_federate->attributes(className, {L"AfterburnerOn", L"Marking"}));
    EXPECT_EQ(subscribedAttributes(kFederation, L"Monitor", className),
              (std::set<std::wstring>{L"AfterburnerOn", L"Marking"}));

    // Unsubscribing removes only the named attributes and keeps the rest of the set.
    rti().unsubscribeObjectClassAttributes(platform, m_federate->attributes(className, {L"Marking"}));
    EXPECT_EQ(subscribedAttributes(kFederation, L"Monitor", className), std::set<std::wstring>{L"AfterburnerOn"});

    // An empty set is accepted and clears the class's subscription.
    EXPECT_NO_THROW(rti().subscribeObjectClassAttributes(platform, {}));
    EXPECT_TRUE(subscribedAttributes(kFederation, L"Monitor", className).empty());
}

TEST_F(DeclarationTest, OperationLogNamesTheClassAndTheAttributeSetOfEachSubscription) {
    // The log is switched on before the calls so both subscriptions are recorded. Each query below
    // filters it by operation name.
    EmbeddedRtiTesting::setOperationLogEnabled(true);
    ObjectClassHandle physical = m_federate->objectClass(L"BaseEntity.PhysicalEntity");
    rti().subscribeObjectClassAttributes(
        physical, m_federate->attributes(L"BaseEntity.PhysicalEntity", {L"Marking", L"EntityType"}));
    rti().subscribeInteractionClass(m_federate->interactionClass(L"WeaponFire"));

    auto const subscriptions = EmbeddedRtiTesting::operationLog(L"subscribeObjectClassAttributes");
    ASSERT_EQ(subscriptions.size(), 1u);
    EXPECT_EQ(subscriptions[0].federate, L"Monitor");
    // The class is logged by its full name under HLAobjectRoot. The set is sorted, so Marking,
    // EntityType becomes {EntityType,Marking}. The last two entries are the unpassed optional
    // arguments as logged.
    EXPECT_EQ(subscriptions[0].arguments, (std::vector<std::wstring>{L"HLAobjectRoot.BaseEntity.PhysicalEntity",
                                                                     L"{EntityType,Marking}", L"true", L""}));
    auto const interactions = EmbeddedRtiTesting::operationLog(L"subscribeInteractionClass");
    ASSERT_EQ(interactions.size(), 1u);
    EXPECT_EQ(interactions[0].arguments[0], L"HLAinteractionRoot.WeaponFire");
    EXPECT_EQ(EmbeddedRtiTesting::subscribedInteractionClasses(kFederation, L"Monitor"),
              std::set<std::wstring>{L"HLAinteractionRoot.WeaponFire"});
}

}  // namespace
}  // namespace rtitest
