// End-to-end set-up of the reflection tests: the federate under test joined to the embedded RTI with the
// shipped FOM modules and enumeration files, a publishing federate beside it, and a log of what the federate
// signals.
#pragma once

#include "federate/FederateText.h"
#include "federate/HlaEvolvedFederate.h"
#include "records/AttributeHistoryTracker.h"
#include "records/NameHash.h"

#include "EmbeddedRtiTesting.h"
#include "PublishingFederate.h"
#include "WireWriter.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMetaObject>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The federate with the pieces of its state that the tests read opened up.
class ReflectionFederate : public HlaEvolvedFederate
{
public:
    using HlaEvolvedFederate::HlaEvolvedFederate;

    // One pass of the callback pump, as its timer runs it.
    void pump() { QMetaObject::invokeMethod(this, "tick", Qt::DirectConnection); }

    const std::map<rti1516e::ObjectInstanceHandle, std::string>& classNames() const { return m_instanceClassNames; }
    void forgetClassName(rti1516e::ObjectInstanceHandle instance) { m_instanceClassNames.erase(instance); }

    // Adds attributes to the federate's subscription of a class, keeping what the join subscribed.
    void subscribeAlso(const std::wstring& className, const std::vector<std::wstring>& attributes)
    {
        const auto objectClass = m_rtiAmbassador->getObjectClassHandle(className);
        rti1516e::AttributeHandleSet set;
        for (const auto& name : EmbeddedRtiTesting::subscribedAttributes(m_federationName, m_federateName, className))
            set.insert(m_rtiAmbassador->getAttributeHandle(objectClass, name));
        for (const auto& name : attributes)
            set.insert(m_rtiAmbassador->getAttributeHandle(objectClass, name));
        m_rtiAmbassador->subscribeObjectClassAttributes(objectClass, set, true, L"");
    }

    std::string handleText(const std::wstring& className, const std::wstring& attribute)
    {
        return toUtf8(m_rtiAmbassador->getAttributeHandle(m_rtiAmbassador->getObjectClassHandle(className), attribute)
                          .toString());
    }
};

// Every signal of the federate that these tests look at, in emission order, as "name(arg, ...)".
class ReflectionSignalLog
{
public:
    explicit ReflectionSignalLog(HlaFederate& federate)
    {
        auto lines = m_lines;
        const auto one = [&federate, lines](auto signal, const char* name) {
            QObject::connect(&federate, signal, &federate, [lines, name](const QString& a) {
                lines->push_back(std::string(name) + "(" + a.toStdString() + ")");
            });
        };
        one(&HlaFederate::entityUpdated, "entityUpdated");
        one(&HlaFederate::wfdExtendedAttributesUpdated, "wfdExtendedAttributesUpdated");
        one(&HlaFederate::sensorFieldOfViewUpdated, "sensorFieldOfViewUpdated");
        one(&HlaFederate::searchLightUpdated, "searchLightUpdated");
        one(&HlaFederate::laserLightUpdated, "laserLightUpdated");
        one(&HlaFederate::mimicObjectUpdated, "mimicObjectUpdated");
        one(&HlaFederate::radioTransmitterUpdated, "radioTransmitterUpdated");
        one(&HlaFederate::radioReceiverUpdated, "radioReceiverUpdated");
        one(&HlaFederate::entityRemoved, "entityRemoved");
        one(&HlaFederate::debugMessage, "debugMessage");
        QObject::connect(&federate, &HlaFederate::entityUpdatedWithClass, &federate,
                         [lines](const QString& name, const QString& className) {
                             lines->push_back("entityUpdatedWithClass(" + name.toStdString() + ", " +
                                              className.toStdString() + ")");
                         });
    }

    const std::vector<std::string>& lines() const { return *m_lines; }
    void clear() { m_lines->clear(); }

    // The lines other than debug messages.
    std::vector<std::string> emitted() const
    {
        std::vector<std::string> found;
        for (const auto& line : *m_lines)
            if (line.rfind("debugMessage(", 0) != 0)
                found.push_back(line);
        return found;
    }

    bool contains(const std::string& line) const
    {
        return std::find(m_lines->begin(), m_lines->end(), line) != m_lines->end();
    }

private:
    std::shared_ptr<std::vector<std::string>> m_lines = std::make_shared<std::vector<std::string>>();
};

// One expected history entry; an empty name expects none.
struct ExpectedEntry
{
    std::string name;
    std::string oldText;
    std::string newText;
};

// The entries a reflect added to a record's history.
inline std::vector<HistoryEntry> entriesAfter(const AttributeHistoryTracker& record, std::size_t before)
{
    const auto& history = record.getHistory();
    return std::vector<HistoryEntry>(history.begin() + static_cast<std::ptrdiff_t>(before), history.end());
}

class ReflectionTest : public ::testing::Test
{
protected:
    static constexpr const wchar_t* kFederation = L"ZEX-TRIAD-2026";

    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "test_processing";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);

        EmbeddedRtiTesting::reset();
        ASSERT_TRUE(m_dir.isValid());
        m_previousDir = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
        const QString source(ZEX_SOURCE_DIR);
        for (const QString& file : QDir(source + "/fom").entryList({"*.xml"}, QDir::Files))
            ASSERT_TRUE(QFile::copy(source + "/fom/" + file, file));
        QDir().mkpath("enumerations");
        for (const QString& file : QDir(source + "/enumerations").entryList({"*.xml"}, QDir::Files))
            ASSERT_TRUE(QFile::copy(source + "/enumerations/" + file, "enumerations/" + file));

        m_federate = std::make_unique<ReflectionFederate>();
        // The newest modules: the only ones that hold the sensor and both lights under EmbeddedSystem.
        m_federate->m_fomVersion = "2026";
        m_federate->m_federationName = kFederation;
        m_signals = std::make_unique<ReflectionSignalLog>(*m_federate);
        ASSERT_TRUE(m_federate->initialize());
        ASSERT_TRUE(m_federate->createFederation());
        ASSERT_TRUE(m_federate->joinFederation());
        m_publisher = std::make_unique<PublishingFederate>(kFederation);
    }

    void TearDown() override
    {
        m_publisher.reset();
        m_signals.reset();
        m_federate.reset();
        QDir::setCurrent(m_previousDir);
        EmbeddedRtiTesting::reset();
    }

    // Registers an instance at the publisher and lets the federate discover it and ask for its values.
    rti1516e::ObjectInstanceHandle discover(const std::wstring& className, const std::wstring& instanceName)
    {
        const auto instance = m_publisher->registerInstance(className, instanceName);
        m_federate->pump();
        m_publisher->evoke();
        m_federate->pump();
        m_signals->clear();
        return instance;
    }

    // Sends the values and lets the federate reflect them.
    void reflect(rti1516e::ObjectInstanceHandle instance, const PublishingFederate::Values& values)
    {
        m_publisher->update(instance, values);
        m_federate->pump();
    }

    static rti1516e::VariableLengthData bytes(std::initializer_list<std::uint8_t> list)
    {
        return WireWriter().bytes(list).data();
    }

    // One reflected attribute and what it leaves: a field test, and the history entry it adds (none when the
    // expected name is empty).
    template <typename Record>
    struct RowCase
    {
        const char* shows;
        std::wstring attribute;
        rti1516e::VariableLengthData value;
        ExpectedEntry entry;
        bool (*field)(const Record&) = nullptr;
    };

    // Reflects the cases one at a time, in order, on one instance of the class.
    template <typename Record>
    void expectRows(rti1516e::ObjectInstanceHandle instance, const Record& record, const std::wstring& className,
                    const std::vector<RowCase<Record>>& cases)
    {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.shows);
            const std::size_t before = record.getHistory().size();
            reflect(instance, {{c.attribute, c.value}});
            const auto added = entriesAfter(record, before);
            if (c.entry.name.empty()) {
                EXPECT_TRUE(added.empty()) << added.front().attributeName << ": " << added.front().newValue;
            } else {
                EXPECT_EQ(added.size(), 1u);
                if (added.size() == 1) {
                    EXPECT_EQ(added[0].attributeName, c.entry.name);
                    EXPECT_EQ(added[0].oldValue, c.entry.oldText);
                    EXPECT_EQ(added[0].newValue, c.entry.newText);
                    EXPECT_EQ(added[0].byteCount, c.value.size());
                    EXPECT_EQ(added[0].handleHash, fnv1a64(m_federate->handleText(className, c.attribute)));
                }
            }
            if (c.field) {
                EXPECT_TRUE(c.field(record));
            }
        }
    }

    QTemporaryDir m_dir;
    QString m_previousDir;
    std::unique_ptr<ReflectionFederate> m_federate;
    std::unique_ptr<ReflectionSignalLog> m_signals;
    std::unique_ptr<PublishingFederate> m_publisher;
};

