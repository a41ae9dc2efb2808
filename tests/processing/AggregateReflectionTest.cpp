// The aggregate block: every aggregate attribute into the record and its history, the variable datums with the
// federate's enumeration names, unrecognised attributes, the update stamp and the signals.
#include "ProcessingTestSupport.h"

#include "records/NameHash.h"

namespace {

using namespace processingtest;

using Data = rti1516e::VariableLengthData;

// Full FOM class name; the tests register the instance under it and expect it back as each history
// entry's objectTypeName and inside the class signal.
const std::wstring kNetnAggregate = L"HLAobjectRoot.BaseEntity.AggregateEntity.NETN_Aggregate";
// Fixed clock reading; the stamp test freezes the clock here and expects lastUpdateTime to equal
// it exactly.
constexpr std::int64_t kT0 = 17000000000000000;

// A variable datum: id, length in bits, the payload padded to a multiple of 8 bytes.
Data formationNameDatum(const std::string& name)
{
    // For "Wedge" the length word is 8 * (5 + 1) = 48 bits, because the terminating NUL written by
    // cString is counted.
    WireWriter datum;
    datum.uint32BE(515).uint32BE(static_cast<std::uint32_t>(8 * (name.size() + 1))).cString(name).padTo(8);
    return datum.data();
}

// One row of the parameterised test: the attribute to send, its encoded value, and what the
// history entry and the record field must show afterwards.
struct AggregateCase
{
    // Sent as the attribute name, used to resolve the handle for the hash check, and used as the
    // generated test name, so it must stay a valid test name.
    const char* fomName;
    Data value;
    std::string history; // name of the history entry
    // The old text is the fresh record as rendered: empty for text fields and "0" for numeric
    // ones.
    std::string oldText;
    std::string newText;
    // A null field skips the record check, as for Dimensions, whose history holds only a decode
    // marker.
    std::function<std::string(const AggregateData&)> field; // the record's field as text
    std::string fieldText;                                  // when it differs from the new text
};

// Listed by ctest under the name the case goes by, not as the bytes of the struct.
void PrintTo(const AggregateCase& c, std::ostream* os)
{
    *os << c.fomName;
}

// One case per aggregate attribute whose decoded text is known, checked in isolation on a fresh
// fixture.
std::vector<AggregateCase> aggregateCases()
{
    // Each item is followed by ";", so {"1.2.3", "1.2.4"} becomes "1.2.3;1.2.4;" and an empty list
    // gives "".
    const auto list = [](const std::vector<std::string>& items) {
        std::string text;
        for (const auto& item : items)
            text += item + ";";
        return text;
    };
    // The history name is not always the FOM name: AggregateMarking is kept as Marking and
    // UniqueId as NetnUniqueId. For the two identifier lists the history records counts in
    // brackets, [0] to [2] for two items, while the record holds the items themselves, hence their
    // fieldText.
    return {
        {"EntityIdentifier", WireWriter().entityIdentifier(7, 8, 9).data(), "AggregateIdentifier", "", "7.8.9",
         [](const AggregateData& r) { return r.aggregateIdentifier; }, {}},
        {"EntityType", WireWriter().entityType(11, 1, 225, 3, 0, 0, 0).data(), "AggregateType", "", "11.1.225.3.0.0.0",
         [](const AggregateData& r) { return r.aggregateType; }, {}},
        {"Spatial", WireWriter().spatial({}).data(), "Spatial", "", "(0.00, 0.00, 0.00)",
         [](const AggregateData& r) { return r.spatial; }, {}},
        {"ForceIdentifier", WireWriter().octet(2).data(), "ForceIdentifier", "", "Opposing",
         [](const AggregateData& r) { return r.forceIdentifier; }, {}},
        {"AggregateMarking", WireWriter().marking("1 PLT").data(), "Marking", "", "1 PLT",
         [](const AggregateData& r) { return r.marking; }, {}},
        {"AggregateState", WireWriter().octet(2).data(), "AggregateState", "0", "2",
         [](const AggregateData& r) { return std::to_string(r.aggregateState); }, {}},
        // The attributes below have no registered name and are kept under their own.
        {"Formation", WireWriter().uint32BE(3).data(), "Formation", "0", "3",
         [](const AggregateData& r) { return std::to_string(r.formation); }, {}},
        {"Dimensions", WireWriter().float32Vector3(10, 20, 5).data(), "Dimensions", "Dimensions_Unknown",
         "Dimensions_Decoded", nullptr, {}},
        {"EntityIdentifiers", WireWriter().uint32BE(2).cString("1.2.3").cString("1.2.4").data(), "EntityIdentifiers",
         "EntityIdentifiers[0]", "EntityIdentifiers[2]",
         [list](const AggregateData& r) { return list(r.entityIdentifiers); }, "1.2.3;1.2.4;"},
        {"SubAggregateIdentifiers", WireWriter().uint32BE(1).cString("2 PLT").data(), "SubAggregateIdentifiers",
         "SubAggregateIdentifiers[0]", "SubAggregateIdentifiers[1]",
         [list](const AggregateData& r) { return list(r.subAggregateIdentifiers); }, "2 PLT;"},
        {"NumberOfSilentEntities", WireWriter().uint16BE(12).data(), "NumberOfSilentEntities", "0", "12",
         [](const AggregateData& r) { return std::to_string(r.numberOfSilentEntities); }, {}},
        {"NumberOfVariableDatums", WireWriter().uint32BE(1).data(), "NumberOfVariableDatums", "0", "1",
         [](const AggregateData& r) { return std::to_string(r.numberOfVariableDatums); }, {}},
        {"SilentAggregates", WireWriter().zeros(12).data(), "SilentAggregates", "",
         "Silent aggregates data (12 bytes)", [](const AggregateData& r) { return r.silentAggregates; }, {}},
        {"SilentEntities", WireWriter().zeros(20).data(), "SilentEntities", "", "Silent entities data (20 bytes)",
         [](const AggregateData& r) { return r.silentEntities; }, {}},
        {"UniqueId", WireWriter().uuid("00112233-4455-6677-8899-aabbccddeeff").data(), "NetnUniqueId", "",
         "00112233-4455-6677-8899-aabbccddeeff", [](const AggregateData& r) { return r.uniqueId; }, {}},
        {"Callsign", WireWriter().cString("WOLF").data(), "NetnCallsign", "", "WOLF",
         [](const AggregateData& r) { return r.callsign; }, {}},
    };
}

// Fixture holding one joined publisher and monitor, and a NETN aggregate that the monitor has
// already discovered.
class AggregateTest : public ProcessingTest
{
protected:
    void SetUp() override
    {
        ProcessingTest::SetUp();
        join();
        // Registered as Agg, the name that the expected log lines and signals quote.
        m_instance = m_publisher->registerInstance(kNetnAggregate, L"Agg");
        // Delivery lets the monitor discover the instance; at() throws if it did not, and that
        // fails SetUp.
        deliver();
        m_record = m_monitor->getAggregates().at(m_instance);
        // Discovery output is dropped so that each test sees only the lines and signals its own
        // reflections produce.
        m_log->clear();
    }

    // The newest history entry of that name.
    const HistoryEntry* lastEntry(const std::string& name) const
    {
        const auto& history = m_record->getHistory();
        // Walks from the back so that an attribute reflected more than once yields its latest
        // entry; callers ASSERT on the null result before dereferencing it.
        for (auto it = history.rbegin(); it != history.rend(); ++it)
            if (it->attributeName == name)
                return &*it;
        return nullptr;
    }

    rti1516e::ObjectInstanceHandle m_instance;
    // Shared with the monitor's map, so reads after a reflection see the updated record without
    // fetching it again.
    std::shared_ptr<AggregateData> m_record;
};

// Runs ReachesTheRecordAndItsHistory once per AggregateCase, each time on a fresh AggregateTest
// fixture.
class AggregateAttributeTest : public AggregateTest, public ::testing::WithParamInterface<AggregateCase>
{
};

TEST_P(AggregateAttributeTest, ReachesTheRecordAndItsHistory)
{
    const AggregateCase& c = GetParam();

    // Sent through the publisher so the value takes the same path as a live update; the name is
    // widened because the RTI API takes wide strings.
    m_publisher->update(m_instance, {{QString(c.fomName).toStdWString(), c.value}});
    deliver();

    if (c.field) {
        // fieldText replaces newText as the expected value only when it is set.
        EXPECT_EQ(c.field(*m_record), c.fieldText.empty() ? c.newText : c.fieldText);
    }
    const HistoryEntry* entry = lastEntry(c.history);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->oldValue, c.oldText);
    EXPECT_EQ(entry->newValue, c.newText);
    EXPECT_EQ(entry->objectTypeName, toUtf8(kNetnAggregate));
    // byteCount is the size of the encoded value as sent, not the length of the decoded text.
    EXPECT_EQ(entry->byteCount, c.value.size());
    const auto handle = m_monitor->attributeHandle(kNetnAggregate, QString(c.fomName).toStdWString());
    // handleHash is the 64-bit FNV-1a of the handle's UTF-8 text, so it must match the handle the
    // monitor resolves for the same name.
    EXPECT_EQ(entry->handleHash, fnv1a64(toUtf8(handle.toString())));
    // Known attributes write no log line; only unrecognised handles do.
    EXPECT_TRUE(m_log->lines().empty());
}

// Test names come from fomName, the same text PrintTo prints.
INSTANTIATE_TEST_SUITE_P(Attributes, AggregateAttributeTest, ::testing::ValuesIn(aggregateCases()),
                         [](const ::testing::TestParamInfo<AggregateCase>& info) { return info.param.fomName; });

TEST_F(AggregateTest, VariableDatumsAreNamedFromTheEnumerationFiles)
{
    // A single datum with id 515 and the text Wedge.
    m_publisher->update(m_instance, {{L"VariableDatums", formationNameDatum("Wedge")}});
    deliver();

    // With the federate's mapping a datum is shown by name and number; without it as "DatumID: 515".
    EXPECT_NE(m_record->variableDatums.find("(515)"), std::string::npos) << m_record->variableDatums;
    EXPECT_EQ(m_record->variableDatums.find("DatumID"), std::string::npos) << m_record->variableDatums;
    EXPECT_NE(m_record->variableDatums.find("Wedge"), std::string::npos) << m_record->variableDatums;
    const HistoryEntry* entry = lastEntry("VariableDatums");
    ASSERT_NE(entry, nullptr);
    // The history entry keeps the whole rendered text, the same string the record holds.
    EXPECT_EQ(entry->newValue, m_record->variableDatums);
}

TEST_F(AggregateTest, PhysicalEntityAttributesReachAnAggregateToo)
{
    const std::wstring platform = L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform";
    // Calls the monitor directly with handles resolved on the Platform class, bypassing the
    // publisher, so Platform attributes are decoded for an aggregate instance as well.
    m_monitor->handleReflectAttributeValues(
        m_instance, {{m_monitor->attributeHandle(platform, L"DamageState"), WireWriter().uint32BE(3).data()},
                     {m_monitor->attributeHandle(platform, L"ArticulatedParametersArray"),
                      WireWriter().articulatedParameter(0, 0, 0, 4096, 11, 1.0f).data()}});

    EXPECT_EQ(m_record->damageState, 3);
    ASSERT_NE(lastEntry("DamageState"), nullptr);
    EXPECT_EQ(lastEntry("DamageState")->newValue, "3");
    ASSERT_NE(lastEntry("ArticulatedParametersArray"), nullptr);
    // The history shows the parameter count in brackets, going from none to one, rather than the
    // parameter values.
    EXPECT_EQ(lastEntry("ArticulatedParametersArray")->oldValue, "ArticulatedParams[0]");
    EXPECT_EQ(lastEntry("ArticulatedParametersArray")->newValue, "ArticulatedParams[1]");
}

// A raw value for an attribute that the aggregate decoder does not name, together with the summary
// text expected for it.
struct UnknownCase
{
    const char* name;
    std::vector<std::uint8_t> bytes;
    std::string text;
};

void PrintTo(const UnknownCase& c, std::ostream* os)
{
    *os << c.name;
}

class UnknownAggregateAttributeTest : public AggregateTest, public ::testing::WithParamInterface<UnknownCase>
{
};

TEST_P(UnknownAggregateAttributeTest, IsSummarisedLoggedAndKeptUnderItsHandle)
{
    // HLAprivilegeToDeleteObject has no aggregate decoding, so its value takes the unrecognised
    // path.
    const auto unnamed = m_monitor->attributeHandle(kNetnAggregate, L"HLAprivilegeToDeleteObject");
    const std::string handleText = toUtf8(unnamed.toString());

    // Direct call, so the raw bytes reach the decoder exactly as given.
    m_monitor->handleReflectAttributeValues(m_instance, {{unnamed, WireWriter::toData(GetParam().bytes)}});

    // Unrecognised values are kept under a name built from the handle's text, which separates one
    // handle from another.
    const HistoryEntry* entry = lastEntry("Aggregate_UnknownAttr_" + handleText);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->oldValue, "Unknown_Attribute");
    EXPECT_EQ(entry->newValue, GetParam().text);
    // Exactly one log line, naming the instance and the handle.
    EXPECT_EQ(m_log->lines(), std::vector<std::string>{"Aggregate Agg - Unrecognized attribute handle: " +
                                                       handleText + " (tracked in history)"});
}

// Values of one, two and four bytes are read little-endian as unsigned: {0x01, 0x02} is 0x0201 =
// 513, and {0x01, 0, 0, 0x80} is 0x80000001 = 2147483649. Three and eight bytes give Binary, and
// nine gives LargeBinary.
INSTANTIATE_TEST_SUITE_P(
    Sizes, UnknownAggregateAttributeTest,
    ::testing::Values(UnknownCase{"OneByte", {0xFE}, "UInt8: 254"},
                      UnknownCase{"TwoBytesLittleEndian", {0x01, 0x02}, "UInt16: 513"},
                      UnknownCase{"ThreeBytes", {1, 2, 3}, "Binary[3 bytes]"},
                      UnknownCase{"FourBytesLittleEndian", {0x01, 0, 0, 0x80}, "UInt32: 2147483649"},
                      UnknownCase{"EightBytes", std::vector<std::uint8_t>(8, 1), "Binary[8 bytes]"},
                      UnknownCase{"NineBytes", std::vector<std::uint8_t>(9, 1), "LargeBinary[9 bytes]"}),
    [](const ::testing::TestParamInfo<UnknownCase>& info) { return std::string(info.param.name); });

TEST_F(AggregateTest, EveryReflectionIsStampedWithItsBytesAndAnnounced)
{
    // Freezes Clock so that lastUpdateTime can be compared exactly.
    FrozenClock clock(kT0);
    // A reflection with no attributes still appends an update sample, with zero bytes.
    m_monitor->handleReflectAttributeValues(m_instance, {});
    EXPECT_EQ(m_record->updateHistory.back().bytes, 0u);
    EXPECT_EQ(m_record->lastUpdateTime, kT0);

    m_publisher->update(m_instance, {{L"Formation", WireWriter().uint32BE(1).data()},
                                     {L"AggregateMarking", WireWriter().marking("X").data()}});
    // tickOnce delivers the update here, taking the place of deliver().
    m_monitor->tickOnce();

    // The sample sums the value sizes: four bytes for the Formation word and twelve for the
    // marking as encoded.
    EXPECT_EQ(m_record->updateHistory.back().bytes, 4u + 12u);
    const std::string withClass = "entityUpdatedWithClass(Agg, " + toUtf8(kNetnAggregate) + ")";
    // Each reflection, including the empty one, emits aggregateUpdated and then
    // entityUpdatedWithClass, so two reflections give four signals in that order.
    EXPECT_EQ(m_log->emitted(),
              (std::vector<std::string>{"aggregateUpdated(Agg)", withClass, "aggregateUpdated(Agg)", withClass}));
}

TEST_F(AggregateTest, WithoutAClassNameTheClassIsAggregateEntity)
{
    // Without a class-name entry the monitor announces the short name AggregateEntity, not the
    // full FOM class.
    m_monitor->m_instanceClassNames.erase(m_instance);

    m_monitor->handleReflectAttributeValues(m_instance, {});

    EXPECT_EQ(m_log->emitted(),
              (std::vector<std::string>{"aggregateUpdated(Agg)", "entityUpdatedWithClass(Agg, AggregateEntity)"}));
}

} // namespace
