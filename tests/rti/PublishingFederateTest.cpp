// The publishing federate of the end-to-end tests, seen from a monitoring federate.
#include "PublishingFederate.h"
#include "RtiTestSupport.h"

namespace rtitest {
namespace {

constexpr wchar_t const* kAircraft = L"BaseEntity.PhysicalEntity.Platform.Aircraft";

class PublishingFederateTest : public RtiTest {
protected:
    void SetUp() override {
        RtiTest::SetUp();
        // The publisher is built before the monitor joins, and joined() ignores
        // FederationExecutionAlreadyExists, so the monitor joins the same kFederation whether or
        // not it already exists by then.
        publisher = std::make_unique<PublishingFederate>(kFederation, std::vector<std::wstring>{m_fom});
        monitor = joined(L"Monitor");
        // Aircraft instances are discovered as Aircraft, as the first test expects, and the
        // Aircraft set covers every attribute the tests update, including Marking and EntityType
        // inherited from higher classes.
        monitor->rti->subscribeObjectClassAttributes(
            monitor->objectClass(L"BaseEntity"),
            monitor->attributes(L"BaseEntity", {L"EntityType", L"EntityIdentifier"}));
        monitor->rti->subscribeObjectClassAttributes(
            monitor->objectClass(kAircraft),
            monitor->attributes(kAircraft, {L"Marking", L"EntityType", L"AfterburnerOn"}));
    }
    void TearDown() override {
        // The publisher is destroyed first, while the RTI that RtiTest::TearDown resets still
        // holds its federation.
        publisher.reset();
        RtiTest::TearDown();
    }

    // Resolves the attribute through Aircraft, the class the monitor subscribed with, so inherited
    // attributes such as Marking are found under that class; the "<absent>" text lets a test
    // assert a missing value with a plain string comparison.
    std::string reflected(Event const& e, std::wstring const& attribute) {
        auto found = e.attributes.find(monitor->attribute(kAircraft, attribute));
        return found == e.attributes.end() ? "<absent>" : text(found->second);
    }

    std::unique_ptr<PublishingFederate> publisher;
    std::unique_ptr<Federate> monitor;
};

TEST_F(PublishingFederateTest, RegistersNamedInstancesAndUpdatesAttributesByName) {
    // Written without the HLAobjectRoot prefix; the next test registers by the full name, so both
    // forms are accepted.
    ObjectInstanceHandle jet = publisher->registerInstance(kAircraft, L"Jet");
    publisher->update(jet, {{L"Marking", bytes("JET1")}, {L"EntityType", bytes("type")}}, bytes("first"));
    publisher->updateAt(jet, {{L"AfterburnerOn", bytes("1")}}, 4.0);
    publisher->deleteInstance(jet, bytes("gone"));

    // A single evoke delivers all four callbacks, in the order the publisher made its calls.
    monitor->evoke();
    // ASSERT rather than EXPECT, so the indexed reads below never run past the end when fewer
    // events arrived.
    ASSERT_EQ(monitor->callbacks.kinds(), (std::vector<std::string>{"discover", "reflect", "reflect", "remove"}));
    EXPECT_EQ(monitor->callbacks.events[0].name, L"Jet");
    EXPECT_EQ(monitor->callbacks.events[0].objectClass, monitor->objectClass(kAircraft));
    // The producer comes from the four-argument discovery overload; the three-argument one would
    // leave a default, invalid handle.
    EXPECT_EQ(monitor->callbacks.events[0].producer, publisher->handle());
    EXPECT_EQ(reflected(monitor->callbacks.events[1], L"Marking"), "JET1");
    EXPECT_EQ(reflected(monitor->callbacks.events[1], L"EntityType"), "type");
    EXPECT_EQ(monitor->callbacks.events[1].tag, "first");
    EXPECT_EQ(reflected(monitor->callbacks.events[2], L"AfterburnerOn"), "1");
    // updateAt makes the reflection timed, so the recorder stored 4.0 read from the
    // HLAfloat64Time.
    EXPECT_EQ(monitor->callbacks.events[2].time, 4.0);
    EXPECT_EQ(monitor->callbacks.events[3].tag, "gone");
}

TEST_F(PublishingFederateTest, AnswersARequestWithTheLastValuesItSent) {
    ObjectInstanceHandle jet =
        publisher->registerInstance(L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform.Aircraft");
    // Marking is sent twice; only the later value, NEW, should come back from the request.
    publisher->update(jet, {{L"Marking", bytes("OLD")}});
    publisher->update(jet, {{L"Marking", bytes("NEW")}, {L"EntityType", bytes("type")}});
    monitor->evoke();
    // Drops the discovery and both reflections so that only the answer to the request is left to
    // check.
    monitor->callbacks.events.clear();

    monitor->rti->requestAttributeValueUpdate(jet, monitor->attributes(kAircraft, {L"Marking", L"AfterburnerOn"}),
                                              bytes("refresh"));
    // The request arrives as a callback, so the publisher must evoke before it can answer;
    // providedCount counts the answers it gave.
    publisher->evoke();
    EXPECT_EQ(publisher->providedCount(), 1);
    monitor->evoke();
    ASSERT_EQ(monitor->callbacks.kinds(), std::vector<std::string>{"reflect"});
    // Of the two requested attributes only Marking has a last value, and of the two last values
    // only Marking was requested, so the answer carries exactly one.
    EXPECT_EQ(reflected(monitor->callbacks.events[0], L"Marking"), "NEW");
    EXPECT_EQ(reflected(monitor->callbacks.events[0], L"AfterburnerOn"), "<absent>");  // never sent
    EXPECT_EQ(reflected(monitor->callbacks.events[0], L"EntityType"), "<absent>");     // not asked for
    EXPECT_EQ(monitor->callbacks.events[0].tag, "refresh");
    // lastValues still holds EntityType although it was left out of the answer.
    EXPECT_EQ(text(publisher->lastValues(jet).at(L"EntityType")), "type");
}

TEST_F(PublishingFederateTest, SendsInteractionsWithParametersByName) {
    monitor->rti->subscribeInteractionClass(monitor->interactionClass(L"WeaponFire"));
    // Sent to the subclass with one inherited and one own parameter; the monitor subscribes only
    // to WeaponFire, and the test expects one parameter instead of two in what it receives.
    publisher->send(L"WeaponFire.ZEX_WeaponFire", {{L"MunitionType", bytes("shell")}, {L"BurstLength", bytes("3")}});
    // The full name with the interaction root prefix is accepted too; sendAt gives a timed receive
    // at 9.0.
    publisher->sendAt(L"HLAinteractionRoot.WeaponFire", {{L"FiringObjectIdentifier", bytes("Jet")}}, 9.0);

    monitor->evoke();
    ASSERT_EQ(monitor->callbacks.kinds(), (std::vector<std::string>{"receive", "receive"}));
    Event const& untimed = monitor->callbacks.events[0];
    ASSERT_EQ(untimed.parameters.size(), 1u);
    EXPECT_EQ(text(untimed.parameters.at(monitor->parameter(L"WeaponFire", L"MunitionType"))), "shell");
    EXPECT_FALSE(untimed.timed);
    EXPECT_EQ(monitor->callbacks.events[1].time, 9.0);
}

TEST_F(PublishingFederateTest, NameReservedByAnotherFederateIsRefused) {
    monitor->rti->reserveObjectInstanceName(L"Taken");
    // The monitor reserves without evoking, and the publisher's registration of the same name is
    // still expected to throw.
    EXPECT_THROW(publisher->registerInstance(kAircraft, L"Taken"), ObjectInstanceNameInUse);
}

// A publisher whose reservation answers never arrive, as when an RTI server answers later than the wait lasts.
class UnansweredPublisher : public PublishingFederate {
public:
    using PublishingFederate::PublishingFederate;
    // The empty override keeps the base class from handling a successful reservation, so the
    // publisher never sees the answer.
    void objectInstanceNameReservationSucceeded(std::wstring const&) override {}
};

TEST_F(PublishingFederateTest, AReservationLeftUnansweredIsToldApartFromARefusal) {
    UnansweredPublisher late(kFederation, {}, L"Late");
    // Shortened so the test spends little time waiting for an answer that never comes.
    late.setReservationWait(std::chrono::milliseconds(300));
    try {
        late.registerInstance(kAircraft, L"Free");
        ADD_FAILURE() << "registered without an answer";
    } catch (RTIinternalError const& e) {
        EXPECT_NE(std::wstring(e.what()).find(L"No answer to the reservation"), std::wstring::npos);
    } catch (Exception const& e) {
        ADD_FAILURE() << "a missing answer reported as: " << std::string(e.what().begin(), e.what().end());
    }
}

}  // namespace
}  // namespace rtitest
