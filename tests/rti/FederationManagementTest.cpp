// Connecting, creating, joining, resigning and disconnecting, and the order errors between them.
#include "RtiTestSupport.h"

namespace rtitest {
namespace {

// Drives RTI ambassadors through the federation life cycle and checks where each call may come:
// connect comes before create, join comes before look-ups, and resign comes before disconnect and
// destroy. The fixture adds nothing to RtiTest; each test builds its federates with the
// connected() and joined() helpers. Callbacks wait until evoke() is called on a federate, so every
// check of recorded callback kinds follows an evoke. EmbeddedRtiTesting's list of execution names
// lets a test confirm that a finished sequence leaves no execution behind.
class FederationManagementTest : public RtiTest {};

TEST_F(FederationManagementTest, ConnectAcceptsOnlyTheEvokedModelAndOnlyOnce) {
    RecordingAmbassador callbacks;
    auto rti = RTIambassadorFactory().createRTIambassador();
    // HLA_IMMEDIATE is refused and the ambassador stays unconnected, so the evoked connect on the
    // next line succeeds.
    EXPECT_THROW(rti->connect(callbacks, HLA_IMMEDIATE), UnsupportedCallbackModel);
    rti->connect(callbacks, HLA_EVOKED, L"any local settings");
    // A second connect on a connected ambassador throws AlreadyConnected, even with the same
    // model.
    EXPECT_THROW(rti->connect(callbacks, HLA_EVOKED), AlreadyConnected);
    rti->disconnect();
    // After disconnect, creation throws NotConnected, yet the same ambassador can connect again.
    EXPECT_THROW(rti->createFederationExecution(kFederation, m_fom), NotConnected);
    EXPECT_NO_THROW(rti->connect(callbacks, HLA_EVOKED));
}

TEST_F(FederationManagementTest, CreatingAnExistingFederationThrowsAlreadyExists) {
    auto first = joined(L"First");
    auto second = connected();
    // joined(L"First") already holds kFederation, so creating it again fails. Here the modules are
    // passed as a list rather than one path.
    EXPECT_THROW(second->rti->createFederationExecution(kFederation, std::vector<std::wstring>{m_fom}),
                 FederationExecutionAlreadyExists);
    // The existing execution is untouched and still joinable.
    EXPECT_NO_THROW(second->rti->joinFederationExecution(L"Second", L"Test", kFederation));
}

TEST_F(FederationManagementTest, OrderErrorsOfJoinResignDisconnectAndDestroy) {
    auto federate = connected();
    RTIambassador& rti = *federate->rti;
    // Before any execution exists, joining an unknown name, resigning, a class look-up and
    // destroying each fail. The three membership errors all take the form
    // FederateNotExecutionMember.
    EXPECT_THROW(rti.joinFederationExecution(L"Monitor", L"Test", L"NoSuchFederation"),
                 FederationExecutionDoesNotExist);
    EXPECT_THROW(rti.resignFederationExecution(NO_ACTION), FederateNotExecutionMember);
    EXPECT_THROW(rti.getObjectClassHandle(L"BaseEntity"), FederateNotExecutionMember);
    EXPECT_THROW(rti.destroyFederationExecution(kFederation), FederationExecutionDoesNotExist);

    rti.createFederationExecution(kFederation, m_fom);
    FederateHandle handle = rti.joinFederationExecution(L"Monitor", L"Test", kFederation);
    EXPECT_TRUE(handle.isValid());
    // An ambassador joins at most once; a second join under another federate name still throws.
    EXPECT_THROW(rti.joinFederationExecution(L"Monitor2", L"Test", kFederation), FederateAlreadyExecutionMember);
    // While joined, the ambassador may neither disconnect nor destroy the execution it is in.
    EXPECT_THROW(rti.disconnect(), FederateIsExecutionMember);
    EXPECT_THROW(rti.destroyFederationExecution(kFederation), FederatesCurrentlyJoined);

    auto other = connected();
    // Federate names are unique within an execution, even across different ambassadors.
    EXPECT_THROW(other->rti->joinFederationExecution(L"Monitor", L"Test", kFederation), FederateNameAlreadyInUse);
    // A join without a federate name gets an RTI-given name, which must begin with "HLA" and whose
    // handle differs from the first federate's.
    FederateHandle unnamed = other->rti->joinFederationExecution(L"Test", kFederation);
    EXPECT_NE(unnamed, handle);
    EXPECT_EQ(rti.getFederateName(unnamed).compare(0, 3, L"HLA"), 0);
    // The second federate must resign, otherwise the destroy below would throw
    // FederatesCurrentlyJoined.
    other->rti->resignFederationExecution(NO_ACTION);

    rti.resignFederationExecution(CANCEL_THEN_DELETE_THEN_DIVEST);
    // One resign ends membership, so a repeat is treated like never having joined.
    EXPECT_THROW(rti.resignFederationExecution(CANCEL_THEN_DELETE_THEN_DIVEST), FederateNotExecutionMember);
    rti.destroyFederationExecution(kFederation);
    rti.disconnect();
    EXPECT_TRUE(EmbeddedRtiTesting::federationExecutionNames().empty());
}

TEST_F(FederationManagementTest, ResignActionDecidesWhetherSubscribersSeeTheInstancesRemoved) {
    // name labels the trace. removed says whether the monitor should see a "remove" after its
    // "discover".
    struct Case {
        char const* name;
        ResignAction action;
        bool removed;
    };
    Case const cases[] = {
        {"divest keeps the instance", UNCONDITIONALLY_DIVEST_ATTRIBUTES, false},
        {"delete removes it", DELETE_OBJECTS, true},
        {"cancel, delete, divest removes it", CANCEL_THEN_DELETE_THEN_DIVEST, true},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case resets the embedded RTI before joining again, so the previous case's federates
        // and instance are gone.
        EmbeddedRtiTesting::reset();
        auto publisher = joined(L"Publisher");
        auto monitor = joined(L"Monitor");
        ObjectClassHandle radio = publisher->objectClass(L"RadioTransmitter");
        publisher->rti->publishObjectClassAttributes(radio, publisher->attributes(L"RadioTransmitter", {L"Frequency"}));
        monitor->rti->subscribeObjectClassAttributes(radio, monitor->attributes(L"RadioTransmitter", {L"Frequency"}));
        ObjectInstanceHandle instance = publisher->rti->registerObjectInstance(radio);

        // The publisher owns Frequency of the registered instance, so NO_ACTION is refused and the
        // publisher stays joined for the resign that follows.
        EXPECT_THROW(publisher->rti->resignFederationExecution(NO_ACTION), FederateOwnsAttributes);
        publisher->rti->resignFederationExecution(c.action);
        monitor->evoke();
        // Divesting yields only "discover". Each of the two delete actions yields "discover"
        // followed by "remove".
        EXPECT_EQ(monitor->callbacks.kinds(),
                  c.removed ? (std::vector<std::string>{"discover", "remove"}) : std::vector<std::string>{"discover"});
        if (c.removed)
            EXPECT_THROW(monitor->rti->getObjectInstanceName(instance), ObjectInstanceNotKnown);
        else
            EXPECT_NO_THROW(monitor->rti->getObjectInstanceName(instance));
    }
}

TEST_F(FederationManagementTest, DestroyingAJoinedAmbassadorResignsItAndDeletesItsInstances) {
    auto publisher = joined(L"Publisher");
    auto monitor = joined(L"Monitor");
    ObjectClassHandle radio = publisher->objectClass(L"RadioTransmitter");
    publisher->rti->publishObjectClassAttributes(radio, publisher->attributes(L"RadioTransmitter", {L"Frequency"}));
    monitor->rti->subscribeObjectClassAttributes(radio, monitor->attributes(L"RadioTransmitter", {L"Frequency"}));
    publisher->rti->registerObjectInstance(radio);
    // Dropping the joined publisher without an explicit resign must still remove its instance at
    // the monitor and free its federate name.
    publisher.reset();

    monitor->evoke();
    EXPECT_EQ(monitor->callbacks.kinds(), (std::vector<std::string>{"discover", "remove"}));
    EXPECT_THROW(monitor->rti->getFederateHandle(L"Publisher"), NameNotFound);
}

TEST_F(FederationManagementTest, ListFederationExecutionsReportsThroughACallback) {
    auto federate = joined(L"Monitor");
    federate->rti->listFederationExecutions();
    // The list arrives as a callback, not a return value, so nothing is recorded until evoke.
    EXPECT_TRUE(federate->callbacks.events.empty());
    federate->evoke();
    ASSERT_EQ(federate->callbacks.kinds(), std::vector<std::string>{"report"});
    // With only this execution running, the reported text is its name followed by ";".
    EXPECT_EQ(federate->callbacks.events[0].name, std::wstring(kFederation) + L";");
}

}  // namespace
}  // namespace rtitest
