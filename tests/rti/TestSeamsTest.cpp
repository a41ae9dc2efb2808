// The embedded RTI's test seams: injected failures, an empty factory, refused and lost connections, reset.
#include "RtiTestSupport.h"

namespace rtitest {
namespace {

// Adds nothing to RtiTest; it exists so each test gets the fresh-RTI setup.
class TestSeamsTest : public RtiTest {};

TEST_F(TestSeamsTest, InjectedFailureThrowsTheGivenTypeAndTextOnceForTheNamedFederate) {
    auto publisher = joined(L"Publisher");
    auto monitor = joined(L"Monitor");
    // Arms one RTIinternalError with the text "injected" for the next getObjectClassHandle call
    // made by the federate named Monitor.
    EmbeddedRtiTesting::failNextCall<RTIinternalError>(L"getObjectClassHandle", L"injected", L"Monitor");

    EXPECT_NO_THROW(publisher->objectClass(L"BaseEntity"));  // another federate is not affected
    try {
        monitor->objectClass(L"BaseEntity");
        ADD_FAILURE() << "no injected failure";
    } catch (RTIinternalError const& e) {
        EXPECT_EQ(e.what(), L"injected");
    }
    // The earlier throw used up the injection.
    EXPECT_NO_THROW(monitor->objectClass(L"BaseEntity"));  // only the next call fails
}

TEST_F(TestSeamsTest, GetObjectInstanceNameCanBeMadeToFailInsideADiscovery) {
    auto publisher = joined(L"Publisher");
    auto monitor = joined(L"Monitor");
    ObjectClassHandle radio = publisher->objectClass(L"RadioTransmitter");
    publisher->rti->publishObjectClassAttributes(radio, publisher->attributes(L"RadioTransmitter", {L"Frequency"}));
    monitor->rti->subscribeObjectClassAttributes(radio, monitor->attributes(L"RadioTransmitter", {L"Frequency"}));
    ObjectInstanceHandle instance = publisher->rti->registerObjectInstance(radio);

    // Armed before the monitor's evoke, so the failure is already in place when the discovery is
    // delivered; the test expects each later call to fail as well, until reset.
    EmbeddedRtiTesting::failNextCall<ObjectInstanceNotKnown>(L"getObjectInstanceName", L"lost", L"", -1);
    monitor->evoke();
    EXPECT_THROW(monitor->rti->getObjectInstanceName(instance), ObjectInstanceNotKnown);
    EXPECT_THROW(monitor->rti->getObjectInstanceName(instance), ObjectInstanceNotKnown);
    EmbeddedRtiTesting::reset();
    // reset disconnected the monitor, so the call is refused with NotConnected instead of the
    // injected failure.
    EXPECT_THROW(monitor->rti->getObjectInstanceName(instance), NotConnected);
}

TEST_F(TestSeamsTest, FactoryReturnsEmptyAndConnectIsRefused) {
    // The test expects only the next creation to return null and the one after it to succeed.
    EmbeddedRtiTesting::makeFactoryReturnEmpty();
    EXPECT_EQ(RTIambassadorFactory().createRTIambassador(), nullptr);
    auto rti = RTIambassadorFactory().createRTIambassador();
    ASSERT_NE(rti, nullptr);

    RecordingAmbassador callbacks;
    // While connections are refused, connect throws ConnectionFailed with the fixed text
    // "Connection refused".
    EmbeddedRtiTesting::refuseConnections(true);
    try {
        rti->connect(callbacks, HLA_EVOKED);
        ADD_FAILURE() << "connect succeeded";
    } catch (ConnectionFailed const& e) {
        EXPECT_EQ(e.what(), L"Connection refused");
    }
    EmbeddedRtiTesting::refuseConnections(false);
    // A refused attempt leaves the same ambassador and recorder able to connect.
    EXPECT_NO_THROW(rti->connect(callbacks, HLA_EVOKED));
}

TEST_F(TestSeamsTest, LostConnectionIsReportedAtTheNextEvokeAndLaterCallsAreRefused) {
    auto publisher = joined(L"Publisher");
    auto monitor = joined(L"Monitor");
    ObjectClassHandle radio = publisher->objectClass(L"RadioTransmitter");
    publisher->rti->publishObjectClassAttributes(radio, publisher->attributes(L"RadioTransmitter", {L"Frequency"}));
    monitor->rti->subscribeObjectClassAttributes(radio, monitor->attributes(L"RadioTransmitter", {L"Frequency"}));
    publisher->rti->registerObjectInstance(radio);

    // True because a federate named Publisher is joined; an unknown name gives false, as checked
    // at the end.
    ASSERT_TRUE(EmbeddedRtiTesting::loseConnection(L"Publisher", L"cable pulled"));
    // Nothing is delivered until the publisher evokes, because callbacks are evoked.
    EXPECT_TRUE(publisher->callbacks.events.empty());
    publisher->evoke();
    ASSERT_EQ(publisher->callbacks.kinds(), std::vector<std::string>{"connectionLost"});
    EXPECT_EQ(publisher->callbacks.events[0].name, L"cable pulled");
    // After the lost-connection callback, evoke and every other call throw NotConnected.
    EXPECT_THROW(publisher->evoke(), NotConnected);
    EXPECT_THROW(publisher->objectClass(L"BaseEntity"), NotConnected);

    // The lost federate was resigned with the automatic directive, deleting its instance.
    monitor->evoke();
    // The publisher registered the radio instance, so its removal shows that the publisher's
    // instances were deleted at its resignation.
    EXPECT_EQ(monitor->callbacks.kinds(), (std::vector<std::string>{"discover", "remove"}));
    EXPECT_FALSE(EmbeddedRtiTesting::loseConnection(L"NoSuchFederate", L""));
}

TEST_F(TestSeamsTest, ResetDisconnectsEveryAmbassadorAndForgetsEveryFederation) {
    auto federate = joined(L"Monitor");
    EmbeddedRtiTesting::reset();
    // No federation survives reset.
    EXPECT_TRUE(EmbeddedRtiTesting::federationExecutionNames().empty());
    EXPECT_THROW(federate->objectClass(L"BaseEntity"), NotConnected);
    // The ambassador object survives reset and can reconnect.
    EXPECT_NO_THROW(federate->rti->connect(federate->callbacks, HLA_EVOKED));
}

}  // namespace
}  // namespace rtitest
