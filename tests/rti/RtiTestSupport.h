// What the embedded RTI tests share: FOM modules written to a temporary folder, a federate ambassador
// that records every callback it gets, and a fixture that starts each test from a fresh RTI.
#pragma once

#include "EmbeddedRtiTesting.h"
#include "RTI/RTI1516.h"
#include "RTI/NullFederateAmbassador.h"
#include "RTI/time/HLAfloat64Time.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

namespace rtitest {

using namespace rti1516e;

// Wraps the characters without a terminating null, so bytes("JET1") is four bytes long; text()
// turns them back into a string.
inline VariableLengthData bytes(std::string const& text) {
    return VariableLengthData(text.data(), text.size());
}

// Reads exactly size() bytes, so embedded null bytes survive, as the eight-byte logical time
// encodings need.
inline std::string text(VariableLengthData const& value) {
    return std::string(static_cast<char const*>(value.data()), value.size());
}

// A small FOM: an entity tree with attributes at three levels, a class of its own, and two interaction trees.
inline char const* const kTestFom = R"(<?xml version="1.0" encoding="UTF-8"?>
<objectModel xmlns="http://standards.ieee.org/IEEE1516-2010">
  <modelIdentification><name>Test</name></modelIdentification>
  <objects>
    <objectClass>
      <name>HLAobjectRoot</name>
      <objectClass>
        <name>BaseEntity</name>
        <attribute><name>EntityType</name><dataType>EntityTypeStruct</dataType></attribute>
        <attribute><name>EntityIdentifier</name><dataType>EntityIdentifierStruct</dataType></attribute>
        <objectClass>
          <name>PhysicalEntity</name>
          <attribute><name>Marking</name><dataType>MarkingStruct</dataType></attribute>
          <attribute><name>DamageState</name><dataType>DamageStatusEnum32</dataType></attribute>
          <objectClass>
            <name>Platform</name>
            <attribute><name>AfterburnerOn</name><dataType>RPRboolean</dataType></attribute>
            <objectClass><name>Aircraft</name></objectClass>
          </objectClass>
        </objectClass>
      </objectClass>
      <objectClass>
        <name>RadioTransmitter</name>
        <attribute><name>Frequency</name><dataType>FrequencyHertzUnsignedInteger64</dataType></attribute>
      </objectClass>
    </objectClass>
  </objects>
  <interactions>
    <interactionClass>
      <name>HLAinteractionRoot</name>
      <interactionClass>
        <name>WeaponFire</name>
        <parameter><name>FiringObjectIdentifier</name><dataType>RTIobjectId</dataType></parameter>
        <parameter><name>MunitionType</name><dataType>EntityTypeStruct</dataType></parameter>
        <interactionClass>
          <name>ZEX_WeaponFire</name>
          <parameter><name>BurstLength</name><dataType>HLAinteger32BE</dataType></parameter>
        </interactionClass>
      </interactionClass>
      <interactionClass>
        <name>RadioSignal</name>
        <parameter><name>HostRadioIndex</name><dataType>HLAtoken</dataType></parameter>
      </interactionClass>
    </interactionClass>
  </interactions>
</objectModel>
)";

// Everything a callback told the federate, one entry per callback.
struct Event {
    // Set by record() from each callback; kinds() lists these strings in arrival order for
    // comparison in tests.
    std::string
        kind;  // discover, reflect, receive, remove, provide, nameReserved, nameNotReserved, connectionLost, ...
    // Each field is filled only by the callbacks that carry it; the others keep
    // default-constructed values, such as an invalid handle.
    ObjectInstanceHandle instance;
    ObjectClassHandle objectClass;
    InteractionClassHandle interactionClass;
    std::wstring name;
    // Filled by reflections only; receive fills parameters and provide fills attributeSet instead.
    AttributeHandleValueMap attributes;
    ParameterHandleValueMap parameters;
    AttributeHandleSet attributeSet;
    // The tag bytes converted with text().
    std::string tag;
    // Set by timed() only for the overloads with a logical time; untimed callbacks keep false and
    // 0.
    bool timed = false;
    double time = 0;
    // The producing federate of discover, reflect, receive and remove; invalid for a discovery
    // reported without a producer.
    FederateHandle producer;
};

// Records each overridden callback as one Event; the callbacks it does not override fall through
// to NullFederateAmbassador.
class RecordingAmbassador : public NullFederateAmbassador {
public:
    // Appended in delivery order; tests clear it to look only at later callbacks.
    std::vector<Event> events;
    // When set, the next callback throws this instead of recording.
    std::function<void()> throwNext;

    // The fault text is kept in name, as the lost-connection test checks.
    void connectionLost(std::wstring const& faultDescription) override {
        record("connectionLost").name = faultDescription;
    }
    void reportFederationExecutions(FederationExecutionInformationVector const& list) override {
        Event& e = record("report");
        // Joins the names with a trailing semicolon after each: federations A and B give "A;B;",
        // and an empty list leaves name empty.
        for (auto const& info : list) e.name += info.federationExecutionName + L";";
    }
    void objectInstanceNameReservationSucceeded(std::wstring const& name) override {
        record("nameReserved").name = name;
    }
    void objectInstanceNameReservationFailed(std::wstring const& name) override {
        record("nameNotReserved").name = name;
    }
    void discoverObjectInstance(ObjectInstanceHandle instance, ObjectClassHandle objectClass,
                                std::wstring const& name) override {
        // Forwards with a default FederateHandle, so both overloads share one recording path.
        discoverObjectInstance(instance, objectClass, name, FederateHandle());
    }
    void discoverObjectInstance(ObjectInstanceHandle instance, ObjectClassHandle objectClass, std::wstring const& name,
                                FederateHandle producer) override {
        Event& e = record("discover");
        e.instance = instance;
        e.objectClass = objectClass;
        e.name = name;
        e.producer = producer;
    }
    void reflectAttributeValues(ObjectInstanceHandle instance, AttributeHandleValueMap const& values,
                                VariableLengthData const& tag, OrderType, TransportationType,
                                SupplementalReflectInfo info) override {
        Event& e = record("reflect");
        e.instance = instance;
        e.attributes = values;
        e.tag = text(tag);
        e.producer = info.producingFederate;
    }
    void reflectAttributeValues(ObjectInstanceHandle instance, AttributeHandleValueMap const& values,
                                VariableLengthData const& tag, OrderType sent, TransportationType transport,
                                LogicalTime const& time, OrderType, SupplementalReflectInfo info) override {
        // Records through the untimed overload first, then marks that newly appended event as
        // timed; the order matters because timed() writes to events.back().
        reflectAttributeValues(instance, values, tag, sent, transport, info);
        timed(time);
    }
    void receiveInteraction(InteractionClassHandle interactionClass, ParameterHandleValueMap const& values,
                            VariableLengthData const& tag, OrderType, TransportationType,
                            SupplementalReceiveInfo info) override {
        Event& e = record("receive");
        e.interactionClass = interactionClass;
        e.parameters = values;
        e.tag = text(tag);
        e.producer = info.producingFederate;
    }
    void receiveInteraction(InteractionClassHandle interactionClass, ParameterHandleValueMap const& values,
                            VariableLengthData const& tag, OrderType sent, TransportationType transport,
                            LogicalTime const& time, OrderType, SupplementalReceiveInfo info) override {
        // Same pattern as the timed reflection: record, then stamp the time on the last event.
        receiveInteraction(interactionClass, values, tag, sent, transport, info);
        timed(time);
    }
    void removeObjectInstance(ObjectInstanceHandle instance, VariableLengthData const& tag, OrderType,
                              SupplementalRemoveInfo info) override {
        Event& e = record("remove");
        e.instance = instance;
        e.tag = text(tag);
        e.producer = info.producingFederate;
    }
    void removeObjectInstance(ObjectInstanceHandle instance, VariableLengthData const& tag, OrderType sent,
                              LogicalTime const& time, OrderType, SupplementalRemoveInfo info) override {
        // Same pattern again, for a timed removal.
        removeObjectInstance(instance, tag, sent, info);
        timed(time);
    }
    void provideAttributeValueUpdate(ObjectInstanceHandle instance, AttributeHandleSet const& attributes,
                                     VariableLengthData const& tag) override {
        Event& e = record("provide");
        e.instance = instance;
        // Keeps the requested attribute handles; a provide request carries no values.
        e.attributeSet = attributes;
        e.tag = text(tag);
    }

    // Event kinds in arrival order, such as {"discover", "reflect", "remove"}, so a whole callback
    // sequence is checked with one comparison.
    std::vector<std::string> kinds() const {
        std::vector<std::string> result;
        for (Event const& e : events) result.push_back(e.kind);
        return result;
    }

private:
    Event& record(std::string kind) {
        // A one-shot failure: the callable is moved out and the member cleared before it runs, so
        // a later callback does not throw again; a moved-from std::function is left unspecified,
        // hence the explicit nullptr. If the callable returns instead of throwing, the event is
        // still recorded.
        if (throwNext) {
            auto thrower = std::move(throwNext);
            throwNext = nullptr;
            thrower();
        }
        // emplace_back may reallocate, so a reference from an earlier record() call must not be
        // held across another callback.
        events.emplace_back();
        events.back().kind = std::move(kind);
        return events.back();
    }
    void timed(LogicalTime const& time) {
        events.back().timed = true;
        // The reference dynamic_cast throws std::bad_cast if a time of another implementation
        // arrives; the recorder reads HLAfloat64Time only.
        events.back().time = dynamic_cast<HLAfloat64Time const&>(time).getTime();
    }
};

// A connected federate: its ambassador, its RTI ambassador and, once joined, its handle.
struct Federate {
    // connect() is given a reference to this recorder; declared before rti, it is destroyed after
    // it.
    RecordingAmbassador callbacks;
    // Null until connected() fills it.
    std::unique_ptr<RTIambassador> rti;
    // Stays default and invalid for a federate that is only connected; joined() stores the join
    // result.
    FederateHandle handle;

    // Delivers everything queued (bounded by a generous maximum).
    bool evoke() { return rti->evokeMultipleCallbacks(0.0, 10.0); }
    ObjectClassHandle objectClass(std::wstring const& name) { return rti->getObjectClassHandle(name); }
    // Looks the class up on every call, so each attribute name costs two RTI lookups.
    AttributeHandle attribute(std::wstring const& className, std::wstring const& name) {
        return rti->getAttributeHandle(objectClass(className), name);
    }
    // Duplicate names collapse into one handle in the set.
    AttributeHandleSet attributes(std::wstring const& className, std::vector<std::wstring> const& names) {
        AttributeHandleSet set;
        for (auto const& name : names) set.insert(attribute(className, name));
        return set;
    }
    InteractionClassHandle interactionClass(std::wstring const& name) { return rti->getInteractionClassHandle(name); }
    ParameterHandle parameter(std::wstring const& className, std::wstring const& name) {
        return rti->getParameterHandle(interactionClass(className), name);
    }
};

class RtiTest : public ::testing::Test {
protected:
    // One name shared by every federate in a test, so a second joiner finds the federation the
    // first one created.
    static constexpr wchar_t const* kFederation = L"TestFederation";

    void SetUp() override {
        // Clears the embedded RTI before each test, so federations and connections from an earlier
        // test cannot leak in; TearDown clears it again afterwards.
        EmbeddedRtiTesting::reset();
        // A fatal failure in SetUp makes gtest skip the test body.
        ASSERT_TRUE(m_dir.isValid());
        m_fom = writeModule("TestFom.xml", kTestFom);
    }
    void TearDown() override { EmbeddedRtiTesting::reset(); }

    // Writes a module into the test's temporary folder and returns its path.
    std::wstring writeModule(std::string const& fileName, std::string const& content) {
        // The file lives in the QTemporaryDir, which removes its folder when the fixture is
        // destroyed.
        QString path = QDir(m_dir.path()).filePath(QString::fromStdString(fileName));
        QFile file(path);
        // EXPECT, not ASSERT, because gtest's fatal assertions need a void function; on failure
        // the path is still returned.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // Writes exactly size() bytes; the file closes when the QFile goes out of scope at the
        // return.
        file.write(content.data(), static_cast<qint64>(content.size()));
        return path.toStdWString();
    }

    std::unique_ptr<Federate> connected() {
        auto federate = std::make_unique<Federate>();
        // A fresh RTI ambassador for each federate, each with its own recorder.
        federate->rti = RTIambassadorFactory().createRTIambassador();
        // With HLA_EVOKED, callbacks wait in a queue until evoke() is called, which is why tests
        // evoke before reading events.
        federate->rti->connect(federate->callbacks, HLA_EVOKED);
        return federate;
    }

    // Connects, creates the test federation when it does not exist yet, and joins it under the name.
    std::unique_ptr<Federate> joined(std::wstring const& name) {
        auto federate = connected();
        try {
            // The first federate to get here creates the federation with the test FOM; later ones
            // reach the catch and join the existing one.
            federate->rti->createFederationExecution(kFederation, std::vector<std::wstring>{m_fom});
        } catch (FederationExecutionAlreadyExists const&) {
        }
        // Federate type "Test"; the returned handle is kept for producer comparisons.
        federate->handle = federate->rti->joinFederationExecution(name, L"Test", kFederation);
        return federate;
    }

    QTemporaryDir m_dir;
    // Path of the test FOM written in SetUp.
    std::wstring m_fom;
};

}  // namespace rtitest
