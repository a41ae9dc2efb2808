// Object and interaction exchange between two federates of one federation execution.
#include "RtiTestSupport.h"

#include <cstring>
#include <stdexcept>

namespace rtitest {
namespace {

constexpr wchar_t const* kAircraft = L"BaseEntity.PhysicalEntity.Platform.Aircraft";
constexpr wchar_t const* kPhysical = L"BaseEntity.PhysicalEntity";

// Each test starts with Publisher and Monitor joined and Publisher publishing three Aircraft
// attributes. Monitor subscribes in each test itself.
class ExchangeTest : public RtiTest {
protected:
    void SetUp() override {
        RtiTest::SetUp();
        publisher = joined(L"Publisher");
        monitor = joined(L"Monitor");
        aircraft = publisher->objectClass(kAircraft);
        publisher->rti->publishObjectClassAttributes(
            aircraft, publisher->attributes(kAircraft, {L"EntityType", L"Marking", L"AfterburnerOn"}));
    }

    ObjectInstanceHandle registerNamed(std::wstring const& name) {
        // The reservation's callback has to be evoked before registering. Registering an
        // unreserved name throws ObjectInstanceNameNotReserved, as checked in
        // BadCallsThrowTheStandardExceptions.
        publisher->rti->reserveObjectInstanceName(name);
        publisher->evoke();
        return publisher->rti->registerObjectInstance(aircraft, name);
    }

    // Handles are resolved at the Aircraft class through the publisher. A repeated name overwrites
    // the earlier value.
    AttributeHandleValueMap values(std::vector<std::pair<std::wstring, std::string>> const& entries) {
        AttributeHandleValueMap result;
        for (auto const& entry : entries) result[publisher->attribute(kAircraft, entry.first)] = bytes(entry.second);
        return result;
    }

    std::unique_ptr<Federate> publisher;
    std::unique_ptr<Federate> monitor;
    ObjectClassHandle aircraft;
};

TEST_F(ExchangeTest, SubscriberDiscoversTheKnownClassAndReflectsOnlyWhatItSubscribedThere) {
    // Subscribed at two superclasses of the registered Aircraft: PhysicalEntity is the most specific.
    monitor->rti->subscribeObjectClassAttributes(monitor->objectClass(L"BaseEntity"),
                                                 monitor->attributes(L"BaseEntity", {L"EntityType"}));
    monitor->rti->subscribeObjectClassAttributes(monitor->objectClass(kPhysical),
                                                 monitor->attributes(kPhysical, {L"Marking"}));
    ObjectInstanceHandle jet = registerNamed(L"Jet");
    publisher->rti->updateAttributeValues(
        jet, values({{L"EntityType", "type"}, {L"Marking", "JET1"}, {L"AfterburnerOn", "1"}}), bytes("tag"));

    // EntityType was subscribed only at BaseEntity and AfterburnerOn nowhere, so the reflection
    // must hold Marking alone.
    monitor->evoke();
    ASSERT_EQ(monitor->callbacks.kinds(), (std::vector<std::string>{"discover", "reflect"}));
    Event const& discovery = monitor->callbacks.events[0];
    EXPECT_EQ(discovery.instance, jet);
    EXPECT_EQ(discovery.objectClass, monitor->objectClass(kPhysical));
    EXPECT_EQ(discovery.name, L"Jet");
    EXPECT_EQ(discovery.producer, publisher->handle);
    EXPECT_EQ(monitor->rti->getKnownObjectClassHandle(jet), monitor->objectClass(kPhysical));
    EXPECT_EQ(monitor->rti->getObjectInstanceHandle(L"Jet"), jet);

    Event const& reflection = monitor->callbacks.events[1];
    ASSERT_EQ(reflection.attributes.size(), 1u);
    EXPECT_EQ(text(reflection.attributes.at(monitor->attribute(kPhysical, L"Marking"))), "JET1");
    EXPECT_EQ(reflection.tag, "tag");
    EXPECT_EQ(reflection.producer, publisher->handle);
}

// The two instances exist before any subscription. Discovery must come from subscribing later, not
// from registering.
TEST_F(ExchangeTest, LateSubscriptionDiscoversInstancesRegisteredBefore) {
    ObjectInstanceHandle first = publisher->rti->registerObjectInstance(aircraft);
    ObjectInstanceHandle second = publisher->rti->registerObjectInstance(aircraft);
    monitor->rti->subscribeObjectClassAttributes(monitor->objectClass(L"RadioTransmitter"),
                                                 monitor->attributes(L"RadioTransmitter", {L"Frequency"}));
    // A subscription to an unrelated class discovers nothing, and the instance stays unknown to
    // the monitor.
    monitor->evoke();
    EXPECT_TRUE(monitor->callbacks.events.empty());
    EXPECT_THROW(monitor->rti->getObjectInstanceName(first), ObjectInstanceNotKnown);

    monitor->rti->subscribeObjectClassAttributes(monitor->objectClass(L"BaseEntity"),
                                                 monitor->attributes(L"BaseEntity", {L"EntityType"}));
    monitor->evoke();
    // Both instances are discovered in registration order and known as BaseEntity. An instance
    // registered without a name gets one starting with HLA.
    ASSERT_EQ(monitor->callbacks.kinds(), (std::vector<std::string>{"discover", "discover"}));
    EXPECT_EQ(monitor->callbacks.events[0].instance, first);
    EXPECT_EQ(monitor->callbacks.events[1].instance, second);
    EXPECT_EQ(monitor->callbacks.events[0].objectClass, monitor->objectClass(L"BaseEntity"));
    EXPECT_EQ(monitor->rti->getObjectInstanceName(first).compare(0, 3, L"HLA"), 0);

    // A later, more specific subscription does not discover the instance again.
    monitor->rti->subscribeObjectClassAttributes(monitor->objectClass(kAircraft),
                                                 monitor->attributes(kAircraft, {L"AfterburnerOn"}));
    monitor->evoke();
    EXPECT_EQ(monitor->callbacks.events.size(), 2u);
}

TEST_F(ExchangeTest, InteractionIsReceivedAsTheMostSpecificSubscribedClassWithItsParameters) {
    InteractionClassHandle zexFire = publisher->interactionClass(L"WeaponFire.ZEX_WeaponFire");
    InteractionClassHandle radioSignal = publisher->interactionClass(L"RadioSignal");
    publisher->rti->publishInteractionClass(zexFire);
    publisher->rti->publishInteractionClass(radioSignal);
    monitor->rti->subscribeInteractionClass(monitor->interactionClass(L"WeaponFire"));

    ParameterHandleValueMap parameters{
        {publisher->parameter(L"WeaponFire", L"FiringObjectIdentifier"), bytes("shooter")},
        {publisher->parameter(L"WeaponFire", L"MunitionType"), bytes("shell")},
        {publisher->parameter(L"WeaponFire.ZEX_WeaponFire", L"BurstLength"), bytes("3")},
    };
    // The monitor subscribes only to the superclass, so BurstLength is dropped and two parameters
    // arrive under WeaponFire.
    publisher->rti->sendInteraction(zexFire, parameters, bytes("fire"));
    // Nobody subscribed to RadioSignal, so this interaction must yield no callback.
    publisher->rti->sendInteraction(radioSignal, {}, bytes("unsubscribed"));
    monitor->evoke();
    ASSERT_EQ(monitor->callbacks.kinds(), std::vector<std::string>{"receive"});
    Event const& received = monitor->callbacks.events[0];
    EXPECT_EQ(received.interactionClass, monitor->interactionClass(L"WeaponFire"));
    EXPECT_EQ(received.parameters.size(), 2u);
    EXPECT_EQ(text(received.parameters.at(monitor->parameter(L"WeaponFire", L"MunitionType"))), "shell");
    EXPECT_EQ(received.producer, publisher->handle);

    // Once the subclass is also subscribed, it is the most specific, so the same send arrives as
    // ZEX_WeaponFire with all three parameters.
    monitor->rti->subscribeInteractionClass(monitor->interactionClass(L"WeaponFire.ZEX_WeaponFire"));
    publisher->rti->sendInteraction(zexFire, parameters, bytes("fire"));
    monitor->evoke();
    ASSERT_EQ(monitor->callbacks.events.size(), 2u);
    EXPECT_EQ(monitor->callbacks.events[1].interactionClass, zexFire);
    EXPECT_EQ(monitor->callbacks.events[1].parameters.size(), 3u);
    EXPECT_TRUE(publisher->callbacks.events.empty());  // the sender does not receive its own interaction
}

TEST_F(ExchangeTest, TimedServicesGiveTheTimedCallbacksAndUntimedOnesTheUntimed) {
    monitor->rti->subscribeObjectClassAttributes(monitor->objectClass(kAircraft),
                                                 monitor->attributes(kAircraft, {L"Marking"}));
    InteractionClassHandle fire = publisher->interactionClass(L"WeaponFire");
    publisher->rti->publishInteractionClass(fire);
    monitor->rti->subscribeInteractionClass(monitor->interactionClass(L"WeaponFire"));
    ObjectInstanceHandle untimedJet = publisher->rti->registerObjectInstance(aircraft);
    ObjectInstanceHandle timedJet = publisher->rti->registerObjectInstance(aircraft);

    struct Case {
        char const* name;
        std::function<void()> send;
        std::string kind;
        bool timed;
    };
    RTIambassador& rti = *publisher->rti;
    std::vector<Case> const cases = {
        {"untimed update",
         [&] {
             rti.updateAttributeValues(untimedJet, values({{L"Marking", "A"}}), bytes("t"));
         },
         "reflect", false},
        {"timed update",
         [&] {
             rti.updateAttributeValues(timedJet, values({{L"Marking", "B"}}), bytes("t"), HLAfloat64Time(12.5));
         },
         "reflect", true},
        {"untimed interaction", [&] { rti.sendInteraction(fire, {}, bytes("t")); }, "receive", false},
        {"timed interaction", [&] { rti.sendInteraction(fire, {}, bytes("t"), HLAfloat64Time(12.5)); }, "receive",
         true},
        {"untimed delete", [&] { rti.deleteObjectInstance(untimedJet, bytes("t")); }, "remove", false},
        {"timed delete", [&] { rti.deleteObjectInstance(timedJet, bytes("t"), HLAfloat64Time(12.5)); }, "remove", true},
    };
    // This drains the discoveries of the two jets, so each case sees only the callback its own
    // send causes.
    monitor->evoke();
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        // Events are cleared per case, so the single-kind check looks at one send only. Untimed
        // callbacks must report time 0.0.
        monitor->callbacks.events.clear();
        c.send();
        monitor->evoke();
        ASSERT_EQ(monitor->callbacks.kinds(), std::vector<std::string>{c.kind});
        EXPECT_EQ(monitor->callbacks.events[0].timed, c.timed);
        EXPECT_EQ(monitor->callbacks.events[0].time, c.timed ? 12.5 : 0.0);
        EXPECT_EQ(monitor->callbacks.events[0].tag, "t");
    }
    // After the timed delete the instance is removed from the monitor's view, so its name can no
    // longer be looked up.
    EXPECT_THROW(monitor->rti->getObjectInstanceName(timedJet), ObjectInstanceNotKnown);
}

TEST_F(ExchangeTest, RequestForCurrentValuesReachesTheOwnerWithTheAttributesItOwns) {
    monitor->rti->subscribeObjectClassAttributes(monitor->objectClass(L"BaseEntity"),
                                                 monitor->attributes(L"BaseEntity", {L"EntityType"}));
    ObjectInstanceHandle jet = publisher->rti->registerObjectInstance(aircraft);
    // The monitor knows the jet as BaseEntity, the only class it subscribed.
    monitor->evoke();

    // EntityIdentifier exists at the known class but is not published, so nobody owns it.
    monitor->rti->requestAttributeValueUpdate(
        jet, monitor->attributes(L"BaseEntity", {L"EntityType", L"EntityIdentifier"}), bytes("now"));
    // Marking is defined at PhysicalEntity, above the jet's real class but below the class the
    // monitor knows it as, so the request is refused.
    EXPECT_THROW(monitor->rti->requestAttributeValueUpdate(jet, monitor->attributes(kPhysical, {L"Marking"}), {}),
                 AttributeNotDefined);
    // The class-wide request reaches the owner as the second provide callback, with Marking and
    // its own tag.
    monitor->rti->requestAttributeValueUpdate(monitor->objectClass(kPhysical),
                                              monitor->attributes(kPhysical, {L"Marking"}), bytes("class"));
    // Requests stay queued until the owner evokes; nothing reaches the publisher before that.
    EXPECT_TRUE(publisher->callbacks.events.empty());

    publisher->evoke();
    ASSERT_EQ(publisher->callbacks.kinds(), (std::vector<std::string>{"provide", "provide"}));
    EXPECT_EQ(publisher->callbacks.events[0].instance, jet);
    EXPECT_EQ(publisher->callbacks.events[0].attributeSet, publisher->attributes(L"BaseEntity", {L"EntityType"}));
    EXPECT_EQ(publisher->callbacks.events[0].tag, "now");
    EXPECT_EQ(publisher->callbacks.events[1].attributeSet, publisher->attributes(kPhysical, {L"Marking"}));
    EXPECT_EQ(publisher->callbacks.events[1].tag, "class");
}

// Requests waiting together each reach the owner with their own attributes, equal lists or not.
TEST_F(ExchangeTest, WaitingRequestsForCurrentValuesKeepTheirOwnAttributes) {
    monitor->rti->subscribeObjectClassAttributes(monitor->objectClass(kPhysical),
                                                 monitor->attributes(kPhysical, {L"Marking"}));
    ObjectInstanceHandle jet = publisher->rti->registerObjectInstance(aircraft);
    monitor->evoke();

    const std::vector<std::vector<std::wstring>> requests = {
        {L"Marking"}, {L"Marking"}, {L"Marking", L"EntityType"}, {L"EntityType"}, {L"Marking"}};
    for (const auto& names : requests)
        monitor->rti->requestAttributeValueUpdate(jet, monitor->attributes(kPhysical, names), {});

    // Five requests give five provide callbacks in request order. Equal and overlapping lists are
    // not merged.
    publisher->evoke();
    ASSERT_EQ(publisher->callbacks.events.size(), requests.size());
    for (std::size_t i = 0; i < requests.size(); ++i)
        EXPECT_EQ(publisher->callbacks.events[i].attributeSet, publisher->attributes(kPhysical, requests[i])) << i;
}

TEST_F(ExchangeTest, CallbacksArriveOnlyInsideEvokeOneAtATimeWhenAsked) {
    monitor->rti->subscribeObjectClassAttributes(monitor->objectClass(kAircraft),
                                                 monitor->attributes(kAircraft, {L"Marking"}));
    ObjectInstanceHandle jet = publisher->rti->registerObjectInstance(aircraft);
    publisher->rti->updateAttributeValues(jet, values({{L"Marking", "1"}}), {});
    publisher->rti->updateAttributeValues(jet, values({{L"Marking", "2"}}), {});
    EXPECT_TRUE(monitor->callbacks.events.empty());
    // Three callbacks wait: one discovery and two reflections, none delivered until the monitor
    // evokes.
    EXPECT_EQ(EmbeddedRtiTesting::pendingCallbackCount(kFederation, L"Monitor"), 3u);

    // With no minimum time, evokeCallback delivers exactly one callback and reports true because
    // it delivered one.
    EXPECT_TRUE(monitor->rti->evokeCallback(0.0));
    EXPECT_EQ(monitor->callbacks.kinds(), std::vector<std::string>{"discover"});
    // This drains the two reflections in order. The false result means nothing is left pending
    // when it returns.
    EXPECT_FALSE(monitor->rti->evokeMultipleCallbacks(0.0, 1.0));
    ASSERT_EQ(monitor->callbacks.events.size(), 3u);
    EXPECT_EQ(text(monitor->callbacks.events[1].attributes.begin()->second), "1");
    EXPECT_EQ(text(monitor->callbacks.events[2].attributes.begin()->second), "2");
    // Idle with no minimum time: returns at once, nothing pending.
    EXPECT_FALSE(monitor->rti->evokeMultipleCallbacks(0.0, 0.0));
    EXPECT_FALSE(monitor->rti->evokeCallback(0.0));
}

TEST_F(ExchangeTest, InstanceHandlesAreNeverReused) {
    ObjectInstanceHandle first = registerNamed(L"Jet");
    publisher->rti->deleteObjectInstance(first, {});
    // After the delete the name can be registered again without a new reservation, but under a new
    // handle.
    ObjectInstanceHandle again = publisher->rti->registerObjectInstance(aircraft, L"Jet");
    EXPECT_NE(again, first);
    EXPECT_EQ(publisher->rti->getObjectInstanceName(again), L"Jet");

    EmbeddedRtiTesting::reset();
    auto fresh = joined(L"Publisher");
    ObjectClassHandle freshAircraft = fresh->objectClass(kAircraft);
    fresh->rti->publishObjectClassAttributes(freshAircraft, fresh->attributes(kAircraft, {L"Marking"}));
    ObjectInstanceHandle afterReset = fresh->rti->registerObjectInstance(freshAircraft);
    // The handle after reset is larger than both earlier ones, so handle numbering is not
    // restarted by reset.
    EXPECT_TRUE(first < again && again < afterReset);
}

TEST_F(ExchangeTest, ThrowingCallbackReachesTheEvokerAndLeavesTheRestQueued) {
    monitor->rti->subscribeObjectClassAttributes(monitor->objectClass(kAircraft),
                                                 monitor->attributes(kAircraft, {L"Marking"}));
    ObjectInstanceHandle jet = publisher->rti->registerObjectInstance(aircraft);
    publisher->rti->updateAttributeValues(jet, values({{L"Marking", "1"}}), {});
    publisher->rti->updateAttributeValues(jet, values({{L"Marking", "2"}}), {});

    // throwNext fires on the next callback delivered. An RTI exception reaches the evoker
    // unchanged, and the discovery it broke is not delivered again.
    monitor->callbacks.throwNext = [] { throw FederateInternalError(L"handler failed"); };
    EXPECT_THROW(monitor->evoke(), FederateInternalError);  // the discovery, which is consumed
    // A non-RTI exception comes out as FederateInternalError naming the callback and the message.
    // The reflection of "1" is consumed.
    monitor->callbacks.throwNext = [] { throw std::out_of_range("bad index"); };
    try {
        monitor->evoke();
        ADD_FAILURE() << "no exception";
    } catch (FederateInternalError const& e) {
        EXPECT_EQ(e.what(), L"reflectAttributeValues callback failed: bad index");
    }
    // The only event left is the reflection of "2", so the callbacks that threw recorded nothing
    // in the log.
    monitor->evoke();
    ASSERT_EQ(monitor->callbacks.kinds(), std::vector<std::string>{"reflect"});
    EXPECT_EQ(text(monitor->callbacks.events[0].attributes.begin()->second), "2");

    // Evoking from inside a callback is refused, and the outer evoke still works afterwards.
    publisher->rti->updateAttributeValues(jet, values({{L"Marking", "3"}}), {});
    // The nested evoke is refused with CallNotAllowedFromWithinCallback. The reflection of "3" is
    // consumed by that attempt, so the next evoke finds nothing and returns false.
    monitor->callbacks.throwNext = [&] { monitor->rti->evokeCallback(0.0); };
    EXPECT_THROW(monitor->evoke(), CallNotAllowedFromWithinCallback);
    EXPECT_FALSE(monitor->evoke());
}

TEST_F(ExchangeTest, ValuesAreCopiedSoTheSenderMayReuseItsBuffers) {
    monitor->rti->subscribeObjectClassAttributes(monitor->objectClass(kAircraft),
                                                 monitor->attributes(kAircraft, {L"Marking"}));
    ObjectInstanceHandle jet = publisher->rti->registerObjectInstance(aircraft);
    char buffer[] = "JET1";
    AttributeHandleValueMap borrowed;
    // The value only points at the local buffer, which is overwritten and the map cleared right
    // after the update. The monitor still sees "JET1".
    borrowed[publisher->attribute(kAircraft, L"Marking")].setDataPointer(buffer, 4);
    publisher->rti->updateAttributeValues(jet, borrowed, {});
    std::memcpy(buffer, "XXXX", 4);
    borrowed.clear();

    monitor->evoke();
    // The expected two events are the discovery and the reflection.
    ASSERT_EQ(monitor->callbacks.events.size(), 2u);
    EXPECT_EQ(text(monitor->callbacks.events[1].attributes.begin()->second), "JET1");
}

TEST_F(ExchangeTest, BadCallsThrowTheStandardExceptions) {
    ObjectInstanceHandle jet = registerNamed(L"Jet");
    monitor->rti->subscribeObjectClassAttributes(monitor->objectClass(kAircraft),
                                                 monitor->attributes(kAircraft, {L"Marking"}));
    monitor->evoke();
    InteractionClassHandle fire = publisher->interactionClass(L"WeaponFire");
    AttributeHandle frequency = publisher->attribute(L"RadioTransmitter", L"Frequency");
    AttributeHandle identifier = publisher->attribute(L"BaseEntity", L"EntityIdentifier");
    // This time claims another implementation's name, so a timed update with it is refused as
    // InvalidLogicalTime.
    struct ForeignTime : HLAfloat64Time {
        std::wstring implementationName() const override { return L"HLAinteger64Time"; }
    };
    RTIambassador& pub = *publisher->rti;
    RTIambassador& mon = *monitor->rti;

    EXPECT_THROW(pub.updateAttributeValues(ObjectInstanceHandle(), {}, {}), ObjectInstanceNotKnown);
    EXPECT_THROW(pub.updateAttributeValues(jet, {{frequency, bytes("1")}}, {}), AttributeNotDefined);
    // EntityIdentifier is defined for the jet but unpublished, so the publisher does not own it.
    // The monitor owns no attribute of the jet at all.
    EXPECT_THROW(pub.updateAttributeValues(jet, {{identifier, bytes("1")}}, {}), AttributeNotOwned);
    EXPECT_THROW(mon.updateAttributeValues(jet, values({{L"Marking", "1"}}), {}), AttributeNotOwned);
    EXPECT_THROW(pub.updateAttributeValues(jet, values({{L"Marking", "1"}}), {}, ForeignTime()), InvalidLogicalTime);
    EXPECT_THROW(mon.deleteObjectInstance(jet, {}), DeletePrivilegeNotHeld);
    EXPECT_THROW(pub.registerObjectInstance(publisher->objectClass(L"RadioTransmitter")), ObjectClassNotPublished);
    EXPECT_THROW(pub.registerObjectInstance(aircraft, L"Unreserved"), ObjectInstanceNameNotReserved);
    EXPECT_THROW(pub.registerObjectInstance(aircraft, L"Jet"), ObjectInstanceNameInUse);
    EXPECT_THROW(pub.reserveObjectInstanceName(L"HLAreserved"), IllegalName);
    EXPECT_THROW(pub.sendInteraction(fire, {}, {}), InteractionClassNotPublished);
    pub.publishInteractionClass(fire);
    EXPECT_THROW(pub.sendInteraction(fire, {{publisher->parameter(L"RadioSignal", L"HostRadioIndex"), bytes("1")}}, {}),
                 InteractionParameterNotDefined);
    // Local deletion by the owning publisher is refused with RTIinternalError.
    EXPECT_THROW(pub.localDeleteObjectInstance(jet), RTIinternalError);

    // A name reserved or used by another federate is refused through the reservation callback.
    mon.reserveObjectInstanceName(L"Jet");
    monitor->callbacks.events.clear();
    monitor->evoke();
    ASSERT_EQ(monitor->callbacks.kinds(), std::vector<std::string>{"nameNotReserved"});
    EXPECT_EQ(monitor->callbacks.events[0].name, L"Jet");

    // None of the refused calls reached the monitor.
    monitor->evoke();
    EXPECT_EQ(monitor->callbacks.events.size(), 1u);
}

}  // namespace
}  // namespace rtitest
