// Name checks of the registry lookups and the warnings they write to the Qt debug log.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <stdexcept>
#include <string>

#include "records/EntityData.h"
#include "registry/AttributeConfigRegistry.h"

namespace {

// Collects the Qt debug lines written while it lives.
class WarningCapture {
public:
    // The shared list is cleared before the handler goes in, so each capture starts empty. The
    // handler it replaces is kept for the destructor.
    WarningCapture() {
        lines().clear();
        m_previous = qInstallMessageHandler(&WarningCapture::handle);
    }
    // Putting the earlier handler back ends the capture when the object leaves scope, such as at
    // the end of each loop pass below.
    ~WarningCapture() { qInstallMessageHandler(m_previous); }
    // This is a function-local static so that the static handler, which has no object, can reach
    // it. Every capture shares this one list.
    static QStringList& lines() {
        static QStringList captured;
        return captured;
    }

private:
    // Every message is kept whatever its type or context, so expected lists compare only the text.
    static void handle(QtMsgType, const QMessageLogContext&, const QString& message) { lines() << message; }
    QtMessageHandler m_previous = nullptr;
};

// Each row gives a trace label, the name to look up, the single expected log line (or null), and
// whether a configuration must come back.
struct NameCase {
    const char* shows;
    std::string name;
    const char* warning;  // null: looked up silently
    bool found;
};

// The first two rows bracket the size limit: 1000 bytes pass the checks and are merely not found,
// while 1001 are refused with the size in the text. The UTF-8 row expects -61, the first byte read
// as a signed char. The row with 100 'A's then a tab expects silence, so the check reads only the
// first 100 bytes. The rows' single lines show that only the first bad byte is reported.
const NameCase kNameCases[] = {
    {"1001 bytes are too long", std::string(1001, 'A'),
     "WARNING: Invalid hlaAttributeName in getConfiguration - size too large: 1001", false},
    {"1000 printable bytes are looked up", std::string(1000, 'A'), nullptr, false},
    {"empty name", "", "WARNING: Invalid hlaAttributeName in getConfiguration - empty string", false},
    {"tab at index 3", "Ent\tityType", "WARNING: hlaAttributeName contains non-printable character 9 at position 3",
     false},
    {"UTF-8 letter counts as a negative byte", "\xC3\xA9t\xC3\xA9",
     "WARNING: hlaAttributeName contains non-printable character -61 at position 0", false},
    {"byte 127 is non-printable", "Ab\x7F",
     "WARNING: hlaAttributeName contains non-printable character 127 at position 2", false},
    {"NUL inside the name", std::string("Ab\0c", 4), "WARNING: hlaAttributeName contains null character at position 2",
     false},
    {"bytes from index 100 on are not examined", std::string(100, 'A') + "\t", nullptr, false},
    {"a key", "EntityType", nullptr, true},
    {"HLA name of a NETN attribute is no key", "UniqueId", nullptr, false},
};

TEST(RegistryLookup, NameChecksWarnAndRefuse) {
    auto& registry = AttributeConfigRegistry::getInstance();
    // The registry is initialized before the capture starts, so nothing initialize logs is counted
    // against a case.
    registry.initialize();
    for (const NameCase& c : kNameCases) {
        SCOPED_TRACE(c.shows);
        // A new capture per case keeps each case's lines apart and restores the handler between
        // cases.
        WarningCapture capture;
        const AttributeConfig* config = registry.getConfiguration(c.name);
        EXPECT_EQ(config != nullptr, c.found);
        if (c.warning == nullptr) {
            // On failure the unexpected lines are printed joined, one per line.
            EXPECT_TRUE(WarningCapture::lines().isEmpty()) << WarningCapture::lines().join('\n').toStdString();
        } else {
            EXPECT_EQ(WarningCapture::lines(), QStringList{QString::fromUtf8(c.warning)});
        }
    }
}

// 0 when every lookup of a registry that was never initialized warns and refuses.
int lookUpBeforeInitialize() {
    WarningCapture capture;
    auto& registry = AttributeConfigRegistry::getInstance();
    EntityData entity;
    bool reported = false;
    // The three calls are chained with &&, so a lookup that is not refused skips the rest. The
    // warning count then falls short and the result is 1 either way.
    const bool refused = registry.getConfiguration("EntityType") == nullptr &&
                         registry.getEntityAttributeValue(entity, "Marking").empty() &&
                         !registry.applyAttributeValue(entity, "Marking", rti1516e::VariableLengthData(),
                                                       [&](const std::string&) { reported = true; });
    const QString warning = "WARNING: configurations_ map is empty - not initialized?";
    // Exactly three identical warnings are expected, one from each of the three calls.
    const bool warned = WarningCapture::lines() == QStringList{warning, warning, warning};
    return refused && warned && reported ? 0 : 1;
}

// The registry is one per process, so the state before the first initialize is seen in a fresh process.
TEST(RegistryLookupDeathTest, EveryLookupWarnsBeforeInitialize) {
    // The threadsafe style re-executes the test binary to run only this test in the child, so no
    // earlier test has initialized the singleton there.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child passes its result out through the exit code, which EXPECT_EXIT compares with 0.
    EXPECT_EXIT(std::exit(lookUpBeforeInitialize()), ::testing::ExitedWithCode(0), "");
}

// Bad names get warnings worded for getEntityAttributeValue, not the getConfiguration ones. An
// unknown but well-formed name returns "" with no warning.
TEST(RegistryLookup, EntityValueOfBadNamesIsEmptyWithAWarning) {
    auto& registry = AttributeConfigRegistry::getInstance();
    registry.initialize();
    EntityData entity;
    struct Case {
        std::string name;
        QStringList warnings;
    } const cases[] = {
        {"", {"WARNING: Empty hlaAttributeName in getEntityAttributeValue"}},
        {std::string(1001, 'x'), {"WARNING: hlaAttributeName too large in getEntityAttributeValue: 1001"}},
        {"NoSuchAttribute", {}},
    };
    for (const Case& c : cases) {
        WarningCapture capture;
        EXPECT_EQ(registry.getEntityAttributeValue(entity, c.name), "");
        EXPECT_EQ(WarningCapture::lines(), c.warnings);
    }
}

TEST(RegistryLookup, ThrowingGetterGivesErrorAndInitializeRestoresTheRecord) {
    auto& registry = AttributeConfigRegistry::getInstance();
    registry.initialize();
    EntityData entity;
    entity.marking = "ALPHA";
    // The registry hands out const records; this test alone swaps a getter to make one throw.
    auto* marking = const_cast<AttributeConfig*>(registry.getConfiguration("Marking"));
    marking->getter = [](const EntityData&) -> std::string { throw std::runtime_error("boom"); };
    {
        WarningCapture capture;
        // The getter's exception is caught inside the registry. The value becomes "ERROR" and one
        // line carries the message and the quoted name.
        EXPECT_EQ(registry.getEntityAttributeValue(entity, "Marking"), "ERROR");
        EXPECT_EQ(WarningCapture::lines(),
                  QStringList{"EXCEPTION in getEntityAttributeValue: boom for attribute: \"Marking\""});
    }
    // Re-initializing brings back the original getter in the same record: the pointer is unchanged
    // and the value reads "ALPHA" again.
    registry.initialize();
    EXPECT_EQ(registry.getConfiguration("Marking"), marking);
    EXPECT_EQ(registry.getEntityAttributeValue(entity, "Marking"), "ALPHA");
}

}  // namespace
