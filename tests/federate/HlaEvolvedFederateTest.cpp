// The federate ambassador: every callback form reaches its handler once, and nothing thrown inside escapes.
#include "FederateTestSupport.h"

#include "PublishingFederate.h"
#include "records/EntityData.h"

#include <RTI/time/HLAfloat64Time.h>

#include <QSignalSpy>

namespace {

using Signal = void (HlaFederate::*)(QString);

// The three handles that the callback forms hand to the ambassador, filled in once by the
// fixture's SetUp.
struct Handles
{
    rti1516e::ObjectInstanceHandle instance;
    rti1516e::ObjectClassHandle objectClass;
    rti1516e::InteractionClassHandle interaction;
};

// Joins a federate with every shipped FOM and enumeration file. It registers one BaseEntity
// instance of its own, so callbacks carry a handle the RTI knows without a second federate.
class AmbassadorTest : public FederateTest
{
protected:
    void SetUp() override
    {
        FederateTest::SetUp();
        copyAllFoms();
        copyEnumerations();
        // Set before joining, because CallbackExceptionTest aims its injected failure at the
        // federate called Vigil.
        m_federate.m_federateName = L"Vigil";
        connectAndJoin(m_federate);
        m_handles.objectClass = m_federate.classHandle(L"HLAobjectRoot.BaseEntity");
        m_handles.instance = m_federate.registerInstance(L"HLAobjectRoot.BaseEntity");
        // Because this class is not decoded, its handler logs "Received unknown interaction class
        // handle", which serves as the receive forms' effect.
        m_handles.interaction = m_federate.rti().getInteractionClassHandle(kUnmonitoredInteraction);
    }

    // An interaction class that the monitor does not decode.
    static constexpr const wchar_t* kUnmonitoredInteraction = L"HLAinteractionRoot.RadioSignal";

    TestFederate m_federate;
    Handles m_handles;
};

// One overload of a FederateAmbassador callback, called directly on the ambassador rather than
// routed through the RTI.
struct CallbackFormCase
{
    const char* name;
    // The remove forms need an entity record to exist first, so getOrCreateEntity runs before
    // delivery.
    bool needsRecord;
    std::function<void(rti1516e::FederateAmbassador&, const Handles&)> deliver;
    Signal effect; // emitted once by the handler the form reaches
    // An empty prefix matches any first argument, because startsWith("") holds; debugMessage forms
    // need a real prefix, since other debug lines can also be emitted.
    const char* effectPrefix;
};
// Parameterised tests show the case by its name.
inline void PrintTo(const CallbackFormCase& value, std::ostream* os) { *os << ::testing::PrintToString(value.name); }

class CallbackFormTest : public AmbassadorTest, public ::testing::WithParamInterface<CallbackFormCase>
{
};

TEST_P(CallbackFormTest, ReachesItsHandlerExactlyOnce)
{
    // Creating the record before the spy exists keeps any signal it emits out of the count.
    if (GetParam().needsRecord)
        m_federate.getOrCreateEntity(m_handles.instance);
    QSignalSpy effect(&m_federate, GetParam().effect);

    // Delivered synchronously through the ambassador pointer, so no tick is needed before
    // counting.
    GetParam().deliver(*m_federate.getFederateAmbassador(), m_handles);

    // Counting only matching emissions and expecting exactly 1 catches a form that never reaches
    // its handler and also one that reaches it twice.
    int count = 0;
    for (const auto& arguments : effect)
        count += arguments.at(0).toString().startsWith(GetParam().effectPrefix);
    EXPECT_EQ(count, 1);
}

// Shared by the timed forms; the empty value and parameter maps give the handlers nothing to
// decode.
const rti1516e::HLAfloat64Time kTime(12.5);
const rti1516e::AttributeHandleValueMap kNoValues;
const rti1516e::ParameterHandleValueMap kNoParameters;
const rti1516e::VariableLengthData kTag;

// Eleven forms: two discovers, then reflect, receive and remove each in plain, timestamped and
// timestamped-with-retraction overloads.
INSTANTIATE_TEST_SUITE_P(
    Forms, CallbackFormTest,
    ::testing::Values(
        CallbackFormCase{"Discover", false,
                         [](auto& fa, const Handles& h) { fa.discoverObjectInstance(h.instance, h.objectClass, L"Tank1"); },
                         &HlaFederate::entityDiscovered, ""},
        CallbackFormCase{"DiscoverWithProducingFederate", false,
                         [](auto& fa, const Handles& h) {
                             // The overload that also names a producing federate, here a default
                             // handle.
                             fa.discoverObjectInstance(h.instance, h.objectClass, L"Tank1",
                                                       rti1516e::FederateHandle());
                         },
                         &HlaFederate::entityDiscovered, ""},
        CallbackFormCase{"Reflect", false,
                         [](auto& fa, const Handles& h) {
                             fa.reflectAttributeValues(h.instance, kNoValues, kTag, rti1516e::RECEIVE, rti1516e::RELIABLE,
                                                       rti1516e::SupplementalReflectInfo());
                         },
                         &HlaFederate::entityUpdated, ""},
        CallbackFormCase{"ReflectTimed", false,
                         [](auto& fa, const Handles& h) {
                             // Sent as TIMESTAMP but received as RECEIVE order, with the fixed
                             // time.
                             fa.reflectAttributeValues(h.instance, kNoValues, kTag, rti1516e::TIMESTAMP, rti1516e::RELIABLE,
                                                       kTime, rti1516e::RECEIVE,
                                                       rti1516e::SupplementalReflectInfo());
                         },
                         &HlaFederate::entityUpdated, ""},
        CallbackFormCase{"ReflectTimedWithRetraction", false,
                         [](auto& fa, const Handles& h) {
                             // Both orders are TIMESTAMP, with a default retraction handle, which
                             // selects the longest overload.
                             fa.reflectAttributeValues(h.instance, kNoValues, kTag, rti1516e::TIMESTAMP, rti1516e::RELIABLE,
                                                       kTime, rti1516e::TIMESTAMP,
                                                       rti1516e::MessageRetractionHandle(),
                                                       rti1516e::SupplementalReflectInfo());
                         },
                         &HlaFederate::entityUpdated, ""},
        CallbackFormCase{"Receive", false,
                         [](auto& fa, const Handles& h) {
                             fa.receiveInteraction(h.interaction, kNoParameters, kTag,
                                                   rti1516e::RECEIVE, rti1516e::RELIABLE,
                                                   rti1516e::SupplementalReceiveInfo());
                         },
                         &HlaFederate::debugMessage, "Received unknown interaction class handle"},
        CallbackFormCase{"ReceiveTimed", false,
                         [](auto& fa, const Handles& h) {
                             fa.receiveInteraction(h.interaction, kNoParameters, kTag,
                                                   rti1516e::TIMESTAMP, rti1516e::RELIABLE, kTime, rti1516e::RECEIVE,
                                                   rti1516e::SupplementalReceiveInfo());
                         },
                         &HlaFederate::debugMessage, "Received unknown interaction class handle"},
        CallbackFormCase{"ReceiveTimedWithRetraction", false,
                         [](auto& fa, const Handles& h) {
                             fa.receiveInteraction(h.interaction, kNoParameters, kTag,
                                                   rti1516e::TIMESTAMP, rti1516e::RELIABLE, kTime,
                                                   rti1516e::TIMESTAMP, rti1516e::MessageRetractionHandle(),
                                                   rti1516e::SupplementalReceiveInfo());
                         },
                         &HlaFederate::debugMessage, "Received unknown interaction class handle"},
        CallbackFormCase{"Remove", true,
                         [](auto& fa, const Handles& h) {
                             fa.removeObjectInstance(h.instance, kTag, rti1516e::RECEIVE, rti1516e::SupplementalRemoveInfo());
                         },
                         &HlaFederate::entityRemoved, ""},
        CallbackFormCase{"RemoveTimed", true,
                         [](auto& fa, const Handles& h) {
                             fa.removeObjectInstance(h.instance, kTag, rti1516e::TIMESTAMP, kTime, rti1516e::RECEIVE,
                                                     rti1516e::SupplementalRemoveInfo());
                         },
                         &HlaFederate::entityRemoved, ""},
        CallbackFormCase{"RemoveTimedWithRetraction", true,
                         [](auto& fa, const Handles& h) {
                             fa.removeObjectInstance(h.instance, kTag, rti1516e::TIMESTAMP, kTime, rti1516e::TIMESTAMP,
                                                     rti1516e::MessageRetractionHandle(),
                                                     rti1516e::SupplementalRemoveInfo());
                         },
                         &HlaFederate::entityRemoved, ""}),
    [](const ::testing::TestParamInfo<CallbackFormCase>& info) { return std::string(info.param.name); });

// The same paths end to end: a second federate sends timestamped traffic, and a single pump tick
// delivers it to this federate's handlers.
TEST_F(AmbassadorTest, TimeStampedTrafficFromTheRtiReachesTheHandlers)
{
    // The declaration set-up subscribes nothing, so without this no discovery or reflection would
    // arrive.
    m_federate.subscribe(L"HLAobjectRoot.BaseEntity", {L"EntityIdentifier"});
    m_federate.subscribeInteraction(kUnmonitoredInteraction);
    PublishingFederate publisher(L"ZEX-TRIAD-2025");
    const auto tank = publisher.registerInstance(L"BaseEntity", L"Tank1");
    QSignalSpy updated(&m_federate, &HlaFederate::entityUpdated);
    QSignalSpy removed(&m_federate, &HlaFederate::entityRemoved);
    FederateLog log(m_federate);

    // Six bytes for EntityIdentifier, then the interaction and the delete at later times 2.0 and
    // 3.0, so the three arrive in that order.
    publisher.updateAt(tank, {{L"EntityIdentifier", rti1516e::VariableLengthData("\0\1\0\2\0\3", 6)}}, 1.0);
    publisher.sendAt(kUnmonitoredInteraction, {}, 2.0);
    publisher.deleteInstanceAt(tank, 3.0);
    m_federate.tickOnce();

    EXPECT_EQ(updated.count(), 1);
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(log.withPrefix("debug: Received unknown interaction class handle").size(), 1u);
    // The removed entity stays in the map, flagged as removed, which is why the size is 1 and not
    // 0.
    ASSERT_EQ(m_federate.getEntities().size(), 1u);
    EXPECT_TRUE(m_federate.getEntities().begin()->second->removed);
}

// What the handler throws, and the text the log shows for it.
struct ThrowerCase
{
    const char* name;
    std::function<void()> thrower;
    std::string text;
};
// Parameterised tests show the case by its name.
inline void PrintTo(const ThrowerCase& value, std::ostream* os) { *os << ::testing::PrintToString(value.name); }

class CallbackExceptionTest : public AmbassadorTest, public ::testing::WithParamInterface<ThrowerCase>
{
};

// Two instances are discovered in one tick, and only the first class-name lookup for Vigil throws.
// The failure must be logged once, and the second discovery must still make its record.
TEST_P(CallbackExceptionTest, IsLoggedAndTheNextCallbackStillArrives)
{
    m_federate.subscribe(L"HLAobjectRoot.BaseEntity", {L"EntityIdentifier"});
    PublishingFederate publisher(L"ZEX-TRIAD-2025");
    publisher.registerInstance(L"BaseEntity", L"Tank1");
    publisher.registerInstance(L"BaseEntity", L"Tank2");
    // The discovery handler asks the RTI for the class name; the first answer throws.
    EmbeddedRtiTesting::failNextCallWith(L"getObjectClassName", GetParam().thrower, L"Vigil", 1);
    FederateLog log(m_federate);

    m_federate.tickOnce();

    // Exactly one error line is expected; it names the callback and carries the exception's text.
    EXPECT_EQ(log.withPrefix("debug: Error in "),
              std::vector<std::string>{"debug: Error in discoverObjectInstance callback: " + GetParam().text});
    // One record comes from the discovery that did not throw; the failed one leaves none behind.
    EXPECT_EQ(m_federate.getEntities().size(), 1u);
}

// A std::runtime_error reports its what() text, while a thrown int has no message and is logged as
// "unknown exception".
INSTANTIATE_TEST_SUITE_P(
    Throwers, CallbackExceptionTest,
    ::testing::Values(ThrowerCase{"StandardException", [] { throw std::runtime_error("out of range"); },
                                  "out of range"},
                      ThrowerCase{"AnythingElse", [] { throw 42; }, "unknown exception"}),
    [](const ::testing::TestParamInfo<ThrowerCase>& info) { return std::string(info.param.name); });

// Built without joining, since only the type layout is checked.
TEST_F(FederateTest, MetaObjectCastsToBothBases)
{
    HlaEvolvedFederate federate;
    // qt_metacast by class name must return the pointer adjusted to each base, matching what
    // static_cast gives under multiple inheritance.
    EXPECT_EQ(federate.qt_metacast("HlaFederate"), static_cast<HlaFederate*>(&federate));
    EXPECT_EQ(federate.qt_metacast("HlaWrapper::NullFederateAmbassador"),
              static_cast<rti1516e::NullFederateAmbassador*>(&federate));
    // The federate itself serves as its FederateAmbassador.
    EXPECT_EQ(federate.getFederateAmbassador(), static_cast<rti1516e::FederateAmbassador*>(&federate));
}

} // namespace
