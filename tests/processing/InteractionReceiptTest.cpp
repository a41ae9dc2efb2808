// Received interactions end to end: a publishing federate sends each of the eight classes through the embedded
// RTI, and the monitor's pump turns it into a record, its signal and its log line.
#include "ProcessingTestSupport.h"

#include "interactions/InteractionData.h"
#include "interactions/RadioSignalData.h"

#include <QFile>
#include <QXmlStreamReader>

#include <functional>
#include <map>

using namespace processingtest;

namespace {

// Held frozen during each tickOnce in receive, so every received record's timestamp must equal
// this value.
constexpr std::int64_t kReceiptTime = 17000000000000000; // ticks since 1970

// The eight record signals and the debug lines, in emission order: "weaponFireReceived" or "log: <line>".
class InteractionRecorder
{
public:
    // Each record signal and the debug signal append to one shared sequence. Signal names and
    // "log: " lines therefore interleave in the order the monitor emitted them.
    explicit InteractionRecorder(HlaFederate& federate)
    {
        watch(federate, &HlaFederate::weaponFireReceived, "weaponFireReceived");
        watch(federate, &HlaFederate::munitionDetonationReceived, "munitionDetonationReceived");
        watch(federate, &HlaFederate::encodedAudioRadioSignalReceived, "encodedAudioRadioSignalReceived");
        watch(federate, &HlaFederate::rawBinaryRadioSignalReceived, "rawBinaryRadioSignalReceived");
        watch(federate, &HlaFederate::databaseIndexRadioSignalReceived, "databaseIndexRadioSignalReceived");
        watch(federate, &HlaFederate::applicationSpecificRadioSignalReceived,
              "applicationSpecificRadioSignalReceived");
        watch(federate, &HlaFederate::dataInteractionReceived, "dataInteractionReceived");
        watch(federate, &HlaFederate::zexSoundReceived, "zexSoundReceived");
        // The lambda captures a copy of the shared pointer, not this. The connection's context is
        // the federate, so it can outlive the recorder and still find State alive.
        auto state = m_state;
        QObject::connect(&federate, &HlaFederate::debugMessage, &federate,
                         [state](const QString& line) { state->sequence.push_back("log: " + line.toStdString()); });
    }

    const std::vector<std::string>& sequence() const { return m_state->sequence; }
    // Records in arrival order.
    const std::vector<std::shared_ptr<InteractionData>>& records() const { return m_state->records; }
    // Both lists are cleared together. receive calls this before each send so that a check sees
    // only one interaction.
    void clear()
    {
        m_state->sequence.clear();
        m_state->records.clear();
    }

private:
    struct State
    {
        std::vector<std::string> sequence;
        std::vector<std::shared_ptr<InteractionData>> records;
    };

    // Record is deduced from the signal's parameter type. The record is then stored as a base
    // InteractionData pointer for uniform checks.
    template <typename Record>
    void watch(HlaFederate& federate, void (HlaFederate::*signal)(std::shared_ptr<Record>), const char* name)
    {
        auto state = m_state;
        QObject::connect(&federate, signal, &federate, [state, name](std::shared_ptr<Record> record) {
            state->sequence.push_back(name);
            state->records.push_back(record);
        });
    }

    std::shared_ptr<State> m_state = std::make_shared<State>();
};

using Check = std::function<void(const InteractionData&)>;

// A check on the concrete record.
template <typename Record>
Check on(std::function<void(const Record&)> check)
{
    // A failed ASSERT inside the lambda returns from the lambda only, so check is never called
    // with a null record. The class name is printed to show which record had the wrong type.
    return [check](const InteractionData& data) {
        const auto* record = dynamic_cast<const Record*>(&data);
        ASSERT_NE(record, nullptr) << data.interactionClassName;
        check(*record);
    };
}

rti1516e::VariableLengthData bytes(std::initializer_list<std::uint8_t> list)
{
    return WireWriter().bytes(list).data();
}

rti1516e::VariableLengthData bytes(const std::vector<std::uint8_t>& list)
{
    return WireWriter::toData(list);
}

// Bytes counting up from 0, each index cast to a byte. For example, counting(20) is 0 to 19, which
// makes dumps and truncation easy to read.
std::vector<std::uint8_t> counting(std::size_t size)
{
    std::vector<std::uint8_t> data(size);
    for (std::size_t i = 0; i < size; ++i)
        data[i] = static_cast<std::uint8_t>(i);
    return data;
}

// The two datum parameters of the Data interaction, byte by byte as the published RPR FOM 2.0 lays them out.
//
// FixedDatums, FixedDatumStructLengthlessArray: no count, back-to-back FixedDatumStruct records of a
// DatumIdentifierEnum32 and an UnsignedInteger32.
const std::vector<std::uint8_t> kFixedDatums = {
    0x00, 0x03, 0xFB, 0x8A, 0x00, 0x01, 0x02, 0x03, // 261002 Message Version, 66051
    0x00, 0x00, 0x13, 0x88, 0xFF, 0xFF, 0xFF, 0xFF, // 5000, 4294967295
    0xDE, 0xAD, 0xBE, 0xEF,                         // a partial record, ignored
};
// VariableDatumSet, VariableDatumStructArray (HLAvariableArray): HLAinteger32BE count, padding to the 8-byte
// alignment of VariableDatumStruct; each struct is DatumIdentifierEnum32, UnsignedInteger32 length in bits,
// and UnsignedInteger64Array1Plus (HLAvariableArray: count of 64-bit words, padding to 8, the words).
const std::vector<std::uint8_t> kVariableDatums = {
    0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, // two datums, padding
    0x00, 0x03, 0xF7, 0xD2, 0x00, 0x00, 0x00, 0x0C, // 260050, 12 bits
    0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, // one word, padding
    0xAB, 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, // 2 bytes of value, 6 of padding
    0x00, 0x00, 0x2E, 0xE0, 0x00, 0x00, 0x00, 0x48, // 12000, 72 bits
    0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, // two words, padding
    0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, //
    0x09, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, // 9 bytes of value, 7 of padding
};

class InteractionReceiptTest : public ProcessingTest
{
protected:
    // Each step stops at a fatal failure. The recorder is made only after join succeeds, so it
    // connects to a joined monitor.
    void SetUp() override
    {
        ProcessingTest::SetUp();
        if (HasFatalFailure())
            return;
        join();
        if (HasFatalFailure())
            return;
        m_recorder = std::make_unique<InteractionRecorder>(*m_monitor);
    }

    void TearDown() override
    {
        // The recorder is dropped before the base fixture's own teardown runs.
        m_recorder.reset();
        ProcessingTest::TearDown();
    }

    // Sends one interaction and lets the monitor receive it; returns what it announced and logged.
    std::vector<std::string> receive(const std::wstring& interactionClass, const PublishingFederate::Values& values)
    {
        // The previous interaction's entries are discarded before sending.
        m_recorder->clear();
        m_publisher->send(interactionClass, values);
        // The clock is frozen just before the monitor's pump runs, so the decoded record is
        // stamped with kReceiptTime. It unfreezes when receive returns.
        FrozenClock clock(kReceiptTime);
        m_monitor->tickOnce();
        return m_recorder->sequence();
    }

    std::unique_ptr<InteractionRecorder> m_recorder;
};

// The data type of each ZEX_Sound parameter as the shipped module declares it, an enumeration replaced by its
// representation: what a publisher that follows the module puts on the wire.
std::map<std::string, std::string> declaredSoundParameterTypes()
{
    // The module file is read from the working directory. EXPECT_TRUE does not stop the test on
    // failure, but a failed open leaves the map empty, and the size check in the caller then
    // fails.
    QFile file("ZEX-Physical-3_evolved.xml");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    std::map<std::string, std::string> parameters, representations;
    // A stack of open element names. Text is classified by its own element and its parent.
    std::vector<QString> path;
    std::string className, memberName, enumerationName;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            path.push_back(xml.name().toString());
        } else if (xml.isEndElement()) {
            path.pop_back();
        } else if (xml.isCharacters() && !xml.isWhitespace() && path.size() >= 2) {
            const QString& tag = path.back();
            const QString& parent = path[path.size() - 2];
            const std::string text = xml.text().toString().trimmed().toStdString();
            // A parameter's dataType is kept only while the most recent interactionClass name seen
            // is ZEX_Sound. Parameters of other classes are parsed but dropped.
            if (tag == "name" && parent == "interactionClass")
                className = text;
            else if (tag == "name" && parent == "parameter")
                memberName = text;
            else if (tag == "dataType" && parent == "parameter" && className == "ZEX_Sound")
                parameters[memberName] = text;
            else if (tag == "name" && parent == "enumeratedData")
                enumerationName = text;
            else if (tag == "representation" && parent == "enumeratedData")
                representations[enumerationName] = text;
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // A parameter typed by an enumeration takes that enumeration's representation instead, because
    // that is the type actually encoded on the wire.
    for (auto& parameter : parameters)
        if (representations.count(parameter.second))
            parameter.second = representations[parameter.second];
    return parameters;
}

// One receipt. shows labels the trace, sequence is the expected signal and log order, className is
// the expected short class name, and check is an optional test of the decoded record.
struct ReceiptCase
{
    const char* shows;
    std::wstring interactionClass;
    PublishingFederate::Values values;
    std::vector<std::string> sequence;
    std::string className;
    Check check;
};

} // namespace

TEST_F(InteractionReceiptTest, EachClassArrivesAsItsSignalWithTheDecodedRecordAndItsLine)
{
    // Some cases exercise defaults and edge texts: no parameters give a default record, "%" inside
    // identifiers stays as sent, and munition detonation and Data signal without any log line.
    const std::vector<ReceiptCase> cases = {
        {"weapon fire with every parameter",
         L"WeaponFire",
         {{L"EventIdentifier", WireWriter().uint16BE(7).cString("Tank1").data()},
          {L"FiringLocation", WireWriter().worldLocation(1.5, -2.0, 3.25).data()},
          {L"InitialVelocityVector", bytes({0x3F, 0x80, 0, 0, 0x40, 0, 0, 0, 0xC0, 0x40, 0, 0})},
          {L"FiringObjectIdentifier", WireWriter().cString("Tank1").data()},
          {L"TargetObjectIdentifier", WireWriter().rawText("Truck2").data()},
          {L"MunitionObjectIdentifier", WireWriter().cString("Shell9").data()},
          {L"FuseType", WireWriter().uint16BE(1000).data()},
          {L"QuantityFired", WireWriter().uint16BE(3).data()},
          {L"RateOfFire", WireWriter().uint16BE(600).data()},
          {L"WarheadType", WireWriter().uint16BE(1300).data()},
          {L"FireControlSolutionRange", WireWriter().float32BE(2500.0f).data()},
          {L"FireMissionIndex", WireWriter().uint32BE(4).data()},
          {L"MunitionType", WireWriter().entityType(2, 9, 225, 2, 1, 0, 0).data()}},
         {"weaponFireReceived", "log: Received WeaponFire interaction from firing object 'Tank1' to target object "
                                "'Truck2'"},
         "WeaponFire",
         on<WeaponFireData>([](const WeaponFireData& r) {
             // The count is read as 16 bits and the issuing object text follows it up to its NUL.
             EXPECT_EQ(r.eventIdentifier.eventCount, 7);
             EXPECT_EQ(r.eventIdentifier.issuingObjectIdentifier, "Tank1");
             EXPECT_EQ(r.munitionObjectIdentifier, "Shell9");
             EXPECT_EQ(r.firingLocation[0], 1.5);
             EXPECT_EQ(r.firingLocation[2], 3.25);
             // The velocity bytes are three big-endian floats, 1, 2 and -3, in that order.
             EXPECT_EQ(r.initialVelocityVector[0], 1.0);
             EXPECT_EQ(r.initialVelocityVector[1], 2.0);
             EXPECT_EQ(r.initialVelocityVector[2], -3.0);
             EXPECT_EQ(r.fuseType, 1000u);
             EXPECT_EQ(r.quantityFired, 3u);
             EXPECT_EQ(r.rateOfFire, 600u);
             EXPECT_EQ(r.warheadType, 1300u);
         })},
        {"weapon fire without parameters is a default record",
         L"WeaponFire",
         {},
         {"weaponFireReceived", "log: Received WeaponFire interaction from firing object '' to target object ''"},
         "WeaponFire",
         on<WeaponFireData>([](const WeaponFireData& r) {
             // An interaction with no parameters still decodes, leaving every field at its
             // default.
             EXPECT_EQ(r.eventIdentifier.eventCount, 0);
             EXPECT_EQ(r.firingLocation[0], 0.0);
             EXPECT_EQ(r.quantityFired, 0u);
         })},
        {"a placeholder inside the firing object stays as it was sent",
         L"WeaponFire",
         {{L"FiringObjectIdentifier", WireWriter().rawText("T%2").data()},
          {L"TargetObjectIdentifier", WireWriter().rawText("X%1").data()}},
         {"weaponFireReceived", "log: Received WeaponFire interaction from firing object 'T%2' to target object "
                                "'X%1'"},
         "WeaponFire",
         nullptr},
        {"munition detonation announces without a line",
         L"MunitionDetonation",
         {{L"EventIdentifier", WireWriter().uint16BE(9).zeros(1).rawText("ignored").data()},
          {L"DetonationLocation", WireWriter().worldLocation(10, 20, 30).data()},
          {L"FinalVelocityVector", WireWriter().float32Vector3(0.5f, 0, -1).data()},
          {L"RelativeDetonationLocation", WireWriter().float32Vector3(1, 2, 3).data()},
          {L"DetonationResultCode", bytes({5})},
          {L"MunitionType", WireWriter().entityType(2, 9, 225, 2, 1, 0, 0).data()},
          {L"ArticulatedPartData", bytes({1, 2, 3})},
          {L"QuantityFired", WireWriter().uint16BE(2).data()}},
         {"munitionDetonationReceived"},
         "MunitionDetonation",
         on<MunitionDetonationData>([](const MunitionDetonationData& r) {
             EXPECT_EQ(r.eventIdentifier.eventCount, 9);
             // The zero byte after the count ends the text at once, so the "ignored" text that
             // follows is never read.
             EXPECT_EQ(r.eventIdentifier.issuingObjectIdentifier, "");
             EXPECT_EQ(r.detonationLocation[1], 20.0);
             EXPECT_EQ(r.finalVelocityVector[0], 0.5);
             EXPECT_EQ(r.relativeDetonationLocation[2], 3.0);
             EXPECT_EQ(r.detonationResultCode, 5);
             EXPECT_EQ(r.munitionType, entityTypeText(2, 9, 225, 2, 1, 0, 0));
             EXPECT_EQ(r.quantityFired, 2u);
         })},
        {"munition detonation without a munition type keeps Unknown",
         L"MunitionDetonation",
         {{L"EventIdentifier", WireWriter().uint16BE(1).data()}},
         {"munitionDetonationReceived"},
         "MunitionDetonation",
         on<MunitionDetonationData>([](const MunitionDetonationData& r) { EXPECT_EQ(r.munitionType, "Unknown"); })},
        {"encoded audio keeps every byte after the head",
         L"RadioSignal.EncodedAudioRadioSignal",
         {{L"AudioData", WireWriter().uint64BE(255).uint32BE(4).uint32BE(8000).uint16BE(16).zeros(2).uint32BE(1)
                             .bytes({0xAA, 0xBB, 0xCC}).data()}},
         {"encodedAudioRadioSignalReceived", "log: Received EncodedAudioRadioSignal interaction"},
         "EncodedAudioRadioSignal",
         on<EncodedAudioRadioSignalData>([](const EncodedAudioRadioSignalData& r) {
             // The audio head is 24 bytes: 8 of stream tag, 4 of encoding, 4 of sample rate, 2 of
             // data length, 2 zero bytes and 4 of sample count. Everything after it becomes
             // sampleData.
             EXPECT_EQ(r.audioData.streamTag, 255u);
             EXPECT_EQ(r.audioData.encodingType, 4u);
             EXPECT_EQ(r.audioData.sampleRate, 8000u);
             EXPECT_EQ(r.audioData.dataLength, 16);
             EXPECT_EQ(r.audioData.sampleCount, 1u);
             EXPECT_EQ(r.audioData.sampleData, (std::vector<std::uint8_t>{0xAA, 0xBB, 0xCC}));
         })},
        {"audio of exactly the head has no samples",
         L"RadioSignal.EncodedAudioRadioSignal",
         {{L"AudioData", WireWriter().zeros(24).data()}},
         {"encodedAudioRadioSignalReceived", "log: Received EncodedAudioRadioSignal interaction"},
         "EncodedAudioRadioSignal",
         on<EncodedAudioRadioSignalData>(
             [](const EncodedAudioRadioSignalData& r) { EXPECT_TRUE(r.audioData.sampleData.empty()); })},
        {"encoded audio carries no radio index (the published class has none)",
         L"RadioSignal.EncodedAudioRadioSignal",
         {{L"AudioData", WireWriter().zeros(24).data()}},
         {"encodedAudioRadioSignalReceived", "log: Received EncodedAudioRadioSignal interaction"},
         "EncodedAudioRadioSignal",
         on<EncodedAudioRadioSignalData>(
             [](const EncodedAudioRadioSignalData& r) { EXPECT_EQ(r.hostRadioIndex, ""); })},
        {"raw binary keeps the signal length as sent",
         L"RadioSignal.RawBinaryRadioSignal",
         {{L"HostRadioIndex", WireWriter().cString("R1").data()},
          {L"DataRate", WireWriter().uint32BE(4000000000u).data()},
          {L"SignalDataLength", WireWriter().uint16BE(96).data()},
          {L"SignalData", bytes(counting(20))},
          {L"TacticalDataLinkType", WireWriter().uint16BE(1).data()},
          {L"TDLMessageCount", WireWriter().uint16BE(2).data()}},
         {"rawBinaryRadioSignalReceived",
          "log: Received RawBinaryRadioSignal interaction with HostRadioIndex: R1, DataRate: 4000000000"},
         "RawBinaryRadioSignal",
         on<RawBinaryRadioSignalData>([](const RawBinaryRadioSignalData& r) {
             // SignalDataLength is kept as sent (96) even though only 20 bytes of signal data
             // arrived.
             EXPECT_EQ(r.signalDataLength, 96);
             EXPECT_EQ(r.signalData, counting(20));
             EXPECT_EQ(r.tacticalDataLinkType, 1);
             EXPECT_EQ(r.tdlMessageCount, 2);
         })},
        {"database index",
         L"RadioSignal.DatabaseIndexRadioSignal",
         {{L"HostRadioIndex", WireWriter().rawText("R2").data()},
          {L"DatabaseIndex", WireWriter().uint32BE(42).data()},
          {L"Duration", WireWriter().uint32BE(1500).data()},
          {L"StartOffset", WireWriter().uint32BE(250).data()},
          {L"TacticalDataLinkType", WireWriter().uint16BE(25).data()},
          {L"TDLMessageCount", WireWriter().uint16BE(3).data()}},
         {"databaseIndexRadioSignalReceived",
          "log: Received DatabaseIndexRadioSignal interaction with HostRadioIndex: R2, DatabaseIndex: 42"},
         "DatabaseIndexRadioSignal",
         on<DatabaseIndexRadioSignalData>([](const DatabaseIndexRadioSignalData& r) {
             // DatabaseIndex itself is checked through the log line in the expected sequence.
             EXPECT_EQ(r.duration, 1500u);
             EXPECT_EQ(r.startOffset, 250u);
             EXPECT_EQ(r.tacticalDataLinkType, 25);
             EXPECT_EQ(r.tdlMessageCount, 3);
         })},
        {"application specific with 40 bytes dumps 32 of them",
         L"RadioSignal.ApplicationSpecificRadioSignal",
         {{L"HostRadioIndex", WireWriter().cString("R3").data()},
          {L"DataRate", WireWriter().uint32BE(9600).data()},
          {L"SignalData", bytes(counting(40))},
          {L"UserProtocolID", WireWriter().uint32BE(177).data()}},
         {"applicationSpecificRadioSignalReceived",
          "log: Received ApplicationSpecificRadioSignal interaction with HostRadioIndex: R3, UserProtocolID: 177"},
         "ApplicationSpecificRadioSignal",
         on<ApplicationSpecificRadioSignalData>([](const ApplicationSpecificRadioSignalData& r) {
             EXPECT_EQ(r.dataRate, 9600u);
             // Forty bytes are dumped only as two lines of 16, followed by "..." for the 8 bytes
             // left out.
             EXPECT_EQ(r.decodedSummary,
                       "User Protocol ID: ModSAF Text Radio\n"
                       "Signal Data Length: 40 bytes\n"
                       "Signal Data (hex): 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F \n"
                       "                   10 11 12 13 14 15 16 17 18 19 1A 1B 1C 1D 1E 1F ...");
         })},
        {"a Warfield signal too short for its payload shows the parsing failure and the dump",
         L"RadioSignal.ApplicationSpecificRadioSignal",
         {{L"HostRadioIndex", WireWriter().cString("R4").data()},
          {L"SignalDataLength", WireWriter().uint16BE(96).data()},
          {L"SignalData", bytes(counting(20))},
          {L"UserProtocolID", WireWriter().uint32BE(11050).data()}},
         {"applicationSpecificRadioSignalReceived",
          "log: Received ApplicationSpecificRadioSignal interaction with HostRadioIndex: R4, UserProtocolID: 11050"},
         "ApplicationSpecificRadioSignal",
         on<ApplicationSpecificRadioSignalData>([](const ApplicationSpecificRadioSignalData& r) {
             EXPECT_EQ(r.signalDataLength, 96);
             // The 20 bytes fall short of what this protocol's payload parser needs. The summary
             // reports the failure and then dumps all 20 bytes, with no "..." because none were
             // left out.
             EXPECT_EQ(r.decodedSummary,
                       "User Protocol ID: Warfield Signal\n"
                       "Signal Data Length: 20 bytes\n"
                       "\nWarfield Signal Detected!\n"
                       "\nWarfield Signal (parsing failed)\n"
                       "Signal Data (hex): 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F \n"
                       "                   10 11 12 13 ");
         })},
        {"application specific without user protocol or signal data",
         L"RadioSignal.ApplicationSpecificRadioSignal",
         {{L"HostRadioIndex", WireWriter().cString("R5").data()}},
         {"applicationSpecificRadioSignalReceived",
          "log: Received ApplicationSpecificRadioSignal interaction with HostRadioIndex: R5, UserProtocolID: 0"},
         "ApplicationSpecificRadioSignal",
         on<ApplicationSpecificRadioSignalData>([](const ApplicationSpecificRadioSignalData& r) {
             // A missing UserProtocolID reads as 0, which is shown as "Other", and missing signal
             // data as 0 bytes with no dump.
             EXPECT_EQ(r.decodedSummary, "User Protocol ID: Other\nSignal Data Length: 0 bytes\n");
         })},
        {"data with both datum sets announces without a line",
         L"Data",
         {{L"OriginatingEntity", WireWriter().entityIdentifier(1, 2, 3).data()},
          {L"ReceivingEntity", WireWriter().entityIdentifier(4, 5, 6).data()},
          {L"RequestIdentifier", WireWriter().uint32BE(77).data()},
          {L"FixedDatums", bytes(kFixedDatums)},
          {L"VariableDatumSet", bytes(kVariableDatums)}},
         {"dataInteractionReceived"},
         "Data",
         on<DataInteractionData>([](const DataInteractionData& r) {
             EXPECT_EQ(r.originatingEntity, (EntityIdentifier{1, 2, 3}));
             EXPECT_EQ(r.receivingEntity, (EntityIdentifier{4, 5, 6}));
             EXPECT_EQ(r.requestIdentifier, 77u);
             // Only the two whole 8-byte fixed records are kept. The trailing 4 bytes of a partial
             // record are dropped.
             ASSERT_EQ(r.fixedDatums.size(), 2u);
             EXPECT_EQ(r.fixedDatums[0].datumId, 261002u);
             EXPECT_EQ(r.fixedDatums[0].datumValue, 66051u);
             EXPECT_EQ(r.fixedDatums[1].datumId, 5000u);
             EXPECT_EQ(r.fixedDatums[1].datumValue, 4294967295u);
             ASSERT_EQ(r.variableDatums.size(), 2u);
             EXPECT_EQ(r.variableDatums[0].datumId, 260050u);
             // datumLength is in bytes: 12 bits round up to 2 bytes, and 72 bits in the next datum
             // give 9.
             EXPECT_EQ(r.variableDatums[0].datumLength, 2u);
             EXPECT_EQ(r.variableDatums[0].datumValue, (std::vector<std::uint8_t>{0xAB, 0xC0}));
             EXPECT_EQ(r.variableDatums[1].datumId, 12000u);
             EXPECT_EQ(r.variableDatums[1].datumLength, 9u);
             EXPECT_EQ(r.variableDatums[1].datumValue, (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
         })},
        {"sound at the origin shows Not Set",
         L"ZEX_Sound",
         {{L"SourceObjectIdentifier", WireWriter().cString("Horn1").data()},
          {L"SoundType", WireWriter().entityType(1, 1, 225, 1, 2, 3, 4).data()},
          {L"RelativePosition", WireWriter().float32Vector3(0, 0, 0.5f).data()},
          {L"Location", WireWriter().worldLocation(0, 0, 0).data()},
          {L"DecibelLevel", WireWriter().float32BE(85.5f).data()}},
         {"zexSoundReceived", "log: Received ZEX_Sound interaction at location Not Set with 85.5 dB"},
         "ZEX_Sound",
         on<ZEX_SoundData>([](const ZEX_SoundData& r) {
             EXPECT_EQ(r.sourceObjectIdentifier, "Horn1");
             EXPECT_EQ(r.soundType, (EntityType{1, 1, 225, 1, 2, 3, 4}));
             // The relative position is held as floats, while the location is held as doubles.
             EXPECT_EQ(r.relativePosition[2], 0.5f);
             EXPECT_EQ(r.decibelLevel, 85.5f);
         })},
        {"sound elsewhere with a short relative position",
         L"ZEX_Sound",
         {{L"SoundType", WireWriter().entityType(1, 1, 225, 1, 2, 3, 4).data()},
          {L"RelativePosition", WireWriter().zeros(10).data()},
          {L"Location", WireWriter().worldLocation(1.5, -2, 3).data()},
          {L"DecibelLevel", WireWriter().float32BE(123456789.0f).data()}},
         {"zexSoundReceived",
          "log: Received ZEX_Sound interaction at location (1.500000, -2.000000, 3.000000) with 1.23457e+08 dB"},
         "ZEX_Sound",
         on<ZEX_SoundData>([](const ZEX_SoundData& r) {
             // A 10-byte relative position is too short for three floats. It is left at zero, but
             // the interaction still decodes.
             EXPECT_EQ(r.relativePosition[0], 0.0f);
             EXPECT_EQ(r.location.y, -2.0);
         })},
    };
    // receive returns the signal and log sequence. Exactly one record must follow, with the class
    // name stripped of its "RadioSignal." prefix and stamped with the frozen time.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        EXPECT_EQ(receive(c.interactionClass, c.values), c.sequence);
        ASSERT_EQ(m_recorder->records().size(), 1u);
        const InteractionData& record = *m_recorder->records().front();
        EXPECT_EQ(record.interactionClassName, c.className);
        EXPECT_EQ(record.timestamp, kReceiptTime);
        if (c.check)
            c.check(record);
    }
}

// A publisher that encodes ZEX_Sound by the types our own module declares, in the federation made from the 2026
// list, is understood: module and decoder agree on every parameter.
TEST_F(InteractionReceiptTest, ZexSoundEncodedAsItsModuleDeclaresDecodes)
{
    // Encodings keyed by data type name. Each parameter of ZEX_Sound is encoded according to the
    // type the module declares for it.
    const std::map<std::string, rti1516e::VariableLengthData> encodings = {
        {"RTIobjectId", WireWriter().cString("Horn1").data()},
        {"EntityTypeStruct", WireWriter().entityType(1, 1, 225, 1, 2, 3, 4).data()},
        {"HLAinteger32BE", WireWriter().uint32BE(2).data()},
        {"RelativePositionStruct", WireWriter().float32Vector3(1, 2, 3).data()},
        {"WorldLocationStruct", WireWriter().worldLocation(10, 20, 30).data()},
        {"HLAfloat32BE", WireWriter().float32BE(85.5f).data()},
    };
    PublishingFederate::Values values;
    // Every declared type must have an entry here. A parameter with a type missing from the map
    // fails the ASSERT.
    for (const auto& parameter : declaredSoundParameterTypes()) {
        SCOPED_TRACE(parameter.first + ": " + parameter.second);
        const auto encoding = encodings.find(parameter.second);
        ASSERT_NE(encoding, encodings.end());
        values[QString::fromStdString(parameter.first).toStdWString()] = encoding->second;
    }
    // Five parameters are declared, so each declared parameter received a value.
    EXPECT_EQ(values.size(), 5u);
    EXPECT_EQ(receive(L"ZEX_Sound", values),
              (std::vector<std::string>{"zexSoundReceived", "log: Received ZEX_Sound interaction at location "
                                                            "(10.000000, 20.000000, 30.000000) with 85.5 dB"}));
    ASSERT_EQ(m_recorder->records().size(), 1u);
    // A reference dynamic_cast throws std::bad_cast if the record has another type, which fails
    // the test.
    const auto& sound = dynamic_cast<const ZEX_SoundData&>(*m_recorder->records().front());
    EXPECT_EQ(sound.soundType, (EntityType{1, 1, 225, 1, 2, 3, 4}));
    EXPECT_EQ(sound.sourceObjectIdentifier, "Horn1");
}

TEST_F(InteractionReceiptTest, AValueItsReaderRefusesLeavesOnlyTheFailureLine)
{
    // A value the decoder rejects. The expected sequence holds only the failure line, with no
    // signal and no record.
    struct FailureCase
    {
        const char* shows;
        std::wstring interactionClass;
        PublishingFederate::Values values;
        std::vector<std::string> sequence;
    };
    // Each value misses its reader's size by a little. The velocity is 16 bytes instead of 12, the
    // fuse type 1 byte instead of 2 and the munition type 7 instead of 8. The audio is 23 bytes
    // against a 24-byte head, and the data rates are 2 bytes instead of 4. Data needs both
    // entities, and ZEX_Sound needs its decibel level and a full sound type.
    const std::vector<FailureCase> cases = {
        {"a 16-byte velocity", L"WeaponFire", {{L"InitialVelocityVector", WireWriter().zeros(16).data()}},
         {"log: Failed to decode WeaponFire interaction"}},
        {"a one-byte fuse type", L"WeaponFire", {{L"FuseType", bytes({1})}},
         {"log: Failed to decode WeaponFire interaction"}},
        {"a 7-byte munition type", L"MunitionDetonation", {{L"MunitionType", WireWriter().zeros(7).data()}},
         {"log: Failed to decode MunitionDetonation interaction"}},
        {"an empty detonation result", L"MunitionDetonation", {{L"DetonationResultCode", bytes({})}},
         {"log: Failed to decode MunitionDetonation interaction"}},
        {"an event identifier of one byte", L"MunitionDetonation", {{L"EventIdentifier", bytes({1})}},
         {"log: Failed to decode MunitionDetonation interaction"}},
        {"audio of 23 bytes", L"RadioSignal.EncodedAudioRadioSignal", {{L"AudioData", WireWriter().zeros(23).data()}},
         {"log: Failed to decode EncodedAudioRadioSignal interaction"}},
        {"a 2-byte data rate", L"RadioSignal.RawBinaryRadioSignal", {{L"DataRate", bytes({0, 1})}},
         {"log: Failed to decode RawBinaryRadioSignal interaction"}},
        {"a 3-byte database index", L"RadioSignal.DatabaseIndexRadioSignal", {{L"DatabaseIndex", bytes({0, 0, 1})}},
         {"log: Failed to decode DatabaseIndexRadioSignal interaction"}},
        {"a 2-byte data rate", L"RadioSignal.ApplicationSpecificRadioSignal", {{L"DataRate", bytes({0, 1})}},
         {"log: Failed to decode ApplicationSpecificRadioSignal interaction"}},
        {"data with the originating entity only", L"Data",
         {{L"OriginatingEntity", WireWriter().entityIdentifier(1, 2, 3).data()}},
         {"log: Failed to decode Data interaction"}},
        {"data with a 5-byte receiving entity", L"Data",
         {{L"OriginatingEntity", WireWriter().entityIdentifier(1, 2, 3).data()},
          {L"ReceivingEntity", WireWriter().zeros(5).data()}},
         {"log: Failed to decode Data interaction"}},
        {"sound without a decibel level", L"ZEX_Sound",
         {{L"SoundType", WireWriter().zeros(8).data()}, {L"Location", WireWriter().zeros(24).data()}},
         {"log: Failed to decode ZEX_Sound interaction"}},
        {"sound with a 4-byte sound type", L"ZEX_Sound",
         {{L"SoundType", WireWriter().uint32BE(2).data()}, {L"Location", WireWriter().zeros(24).data()},
          {L"DecibelLevel", WireWriter().float32BE(1).data()}},
         {"log: Failed to decode ZEX_Sound interaction"}},
        {"sound without parameters", L"ZEX_Sound", {}, {"log: Failed to decode ZEX_Sound interaction"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        EXPECT_EQ(receive(c.interactionClass, c.values), c.sequence);
        // A rejected interaction creates no record at all, not even a partial one.
        EXPECT_TRUE(m_recorder->records().empty());
    }
}

TEST_F(InteractionReceiptTest, TheDataDecoderWritesItsDiagnosticsToStandardOutput)
{
    // The Data decoder writes to standard output rather than to the debug signal, so the output is
    // captured around each receive.
    testing::internal::CaptureStdout();
    receive(L"Data", {{L"OriginatingEntity", WireWriter().entityIdentifier(1, 2, 3).data()}});
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Missing required parameters for Data interaction\n");

    testing::internal::CaptureStdout();
    receive(L"Data", {});
    // A missing receiving entity and a completely empty interaction produce the same line.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Missing required parameters for Data interaction\n");
    EXPECT_EQ(m_recorder->sequence(), (std::vector<std::string>{"log: Failed to decode Data interaction"}));
}

// VariableDatumSet values around the edges of the layout; each goes out in a Data interaction with both entities.
TEST_F(InteractionReceiptTest, VariableDatumsKeepWhatLiesWhollyInTheValue)
{
    // received says whether a record is expected at all. datums lists the expected id and value
    // pairs in order.
    struct DatumCase
    {
        const char* shows;
        std::vector<std::uint8_t> value;
        bool received;
        std::vector<std::pair<std::uint32_t, std::vector<std::uint8_t>>> datums;
    };
    // A bare 4-byte count of zero is accepted, but a nonzero count without its 4 bytes of padding
    // fails, and so do fewer than 4 bytes. A datum whose bytes run past the end stops the list
    // while keeping the datums before it. 0xFFFFFFFF bits rounded up in 32-bit arithmetic,
    // (0xFFFFFFFF + 7) / 8, would wrap to 0 bytes and misread the next head as a datum; the test
    // expects no datum. A count of 0xFFFFFFFF reads only the one datum present. A 0-bit datum
    // still skips its one word, so 96 bits after it give 12 bytes. 72 bits do not fit in one
    // 8-byte word, which ends the list.
    const std::vector<DatumCase> cases = {
        {"an empty array of the count alone", {0, 0, 0, 0}, true, {}},
        {"an empty array with padding", {0, 0, 0, 0, 0, 0, 0, 0}, true, {}},
        {"a count without its padding fails", {0, 0, 0, 1}, false, {}},
        {"a value shorter than a count fails", {0, 0, 0}, false, {}},
        {"a datum whose value runs past the end ends the list",
         {0, 0, 0, 2, 0, 0, 0, 0,                          //
          0, 0, 0, 1, 0, 0, 0, 8, 0, 0, 0, 1, 0, 0, 0, 0,  // ID 1, 8 bits
          0x11, 0, 0, 0, 0, 0, 0, 0,                       //
          0, 0, 0, 2, 0, 0, 0, 64, 0, 0, 0, 1, 0, 0, 0, 0, // ID 2, 64 bits, 3 of them present
          0x21, 0x22, 0x23},
         true,
         {{1, {0x11}}}},
        {"a bit length near the 32-bit limit is not taken for zero bytes",
         {0, 0, 0, 2, 0, 0, 0, 0,                                      //
          0, 0, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 1, 0, 0, 0, 0, // ID 1, 4294967295 bits
          0, 0, 0, 2, 0, 0, 0, 8, 0, 0, 0, 1, 0, 0, 0, 0,             // read as the next datum if the length wrapped
          0x31, 0, 0, 0, 0, 0, 0, 0},
         true,
         {}},
        {"a count far above the datums present reads the datums present",
         {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, //
          0, 0, 0, 7, 0, 0, 0, 16, 0, 0, 0, 1, 0, 0, 0, 0, 0x71, 0x72, 0, 0, 0, 0, 0, 0},
         true,
         {{7, {0x71, 0x72}}}},
        {"the last value may go without its padding",
         {0, 0, 0, 1, 0, 0, 0, 0, //
          0, 0, 0, 5, 0, 0, 0, 12, 0, 0, 0, 1, 0, 0, 0, 0, 0x51, 0x52},
         true,
         {{5, {0x51, 0x52}}}},
        {"a zero-length datum", {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, true,
         {{9, {}}}},
        {"a datum of 0 bits keeps its one word, and the datum after it its own head",
         {0, 0, 0, 3, 0, 0, 0, 0,                                                                 //
          0, 0, 0, 1, 0, 0, 0, 40, 0, 0, 0, 1, 0, 0, 0, 0, 'H', 'E', 'L', 'L', 'O', 0, 0, 0,    // "HELLO"
          0, 0, 0x2A, 0xF8, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,         // 11000, 0 bits
          0, 0, 0, 3, 0, 0, 0, 96, 0, 0, 0, 2, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, // 12 bytes
          0, 0, 0, 0},
         true,
         {{1, {'H', 'E', 'L', 'L', 'O'}}, {11000, {}}, {3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}}},
        {"a bit length beyond the datum's words ends the list",
         {0, 0, 0, 2, 0, 0, 0, 0,                                                   //
          0, 0, 0, 1, 0, 0, 0, 8, 0, 0, 0, 1, 0, 0, 0, 0, 0x11, 0, 0, 0, 0, 0, 0, 0, // ID 1, 8 bits
          0, 0, 0, 2, 0, 0, 0, 72, 0, 0, 0, 1, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8,  // 72 bits in one word
          9, 0, 0, 0, 0, 0, 0, 0},
         true,
         {{1, {0x11}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        receive(L"Data", {{L"OriginatingEntity", WireWriter().entityIdentifier(1, 2, 3).data()},
                          {L"ReceivingEntity", WireWriter().entityIdentifier(4, 5, 6).data()},
                          {L"VariableDatumSet", bytes(c.value)}});
        // The check is fatal because the record is dereferenced below only when one was expected.
        ASSERT_EQ(m_recorder->records().size(), c.received ? 1u : 0u);
        if (!c.received)
            continue;
        const auto& record = dynamic_cast<const DataInteractionData&>(*m_recorder->records().front());
        std::vector<std::pair<std::uint32_t, std::vector<std::uint8_t>>> datums;
        for (const auto& datum : record.variableDatums) {
            // The decoded length must equal the number of value bytes kept, so datumLength is in
            // bytes and no longer in bits.
            EXPECT_EQ(datum.datumLength, datum.datumValue.size());
            datums.emplace_back(datum.datumId, datum.datumValue);
        }
        EXPECT_EQ(datums, c.datums);
    }
}

TEST_F(InteractionReceiptTest, AClassWithoutAStoredHandleIsLoggedAsUnknown)
{
    // Subscribing to the base RadioSignal class makes its interactions arrive under a handle the
    // monitor stores no class for. The monitor logs that handle's text and creates no record.
    m_monitor->subscribeInteraction(L"HLAinteractionRoot.RadioSignal");
    const auto handle = m_monitor->rti().getInteractionClassHandle(L"HLAinteractionRoot.RadioSignal");
    EXPECT_EQ(receive(L"RadioSignal", {}),
              (std::vector<std::string>{"log: Received unknown interaction class handle: " +
                                        toUtf8(handle.toString())}));
    EXPECT_TRUE(m_recorder->records().empty());
}
