// Reflections of environment process, troposphere layer and subsurface layer instances, end to end.
#include "ProcessingTestSupport.h"

#include "records/Clock.h"
#include "records/EnvironmentProcessData.h"
#include "records/LandSurfaceData.h"
#include "records/SubsurfaceLayerData.h"
#include "records/TroposphereLayerData.h"
#include "records/WaterSurfaceData.h"

using namespace processingtest;

namespace {

// Fully qualified object class names. The tests pass them to discover, to subscribeAlso and to
// handleText, and compare them with the class name sent in entityUpdatedWithClass.
const std::wstring kProcessClass = L"HLAobjectRoot.EnvironmentProcess";
const std::wstring kTroposphereClass = L"HLAobjectRoot.METOC_Root.EnvironmentCondition.Weather.TroposphereLayer";
// The ZEX_ layer classes are built by appending to the parent name. Instances of them still fill
// the parent's record maps and name their inherited attributes as the parent does.
const std::wstring kZexTroposphereClass = kTroposphereClass + L".ZEX_TroposphereLayer";
const std::wstring kSubsurfaceClass = L"HLAobjectRoot.METOC_Root.EnvironmentCondition.SubsurfaceLayer";
const std::wstring kZexSubsurfaceClass = kSubsurfaceClass + L".ZEX_SubsurfaceLayer";
// HLAprivilegeToDeleteObject is an attribute that every HLA object class inherits from
// HLAobjectRoot. None of the monitor's record types handles it, so reflecting it drives the
// unrecognized-attribute path.
const std::wstring kUnknown = L"HLAprivilegeToDeleteObject";

// Every byte of this UUID differs from the others, so a shifted or swapped byte in decoding
// changes the expected text.
const char* const kUuid = "00112233-4455-6677-8899-aabbccddeeff";
// The UUID text the rows expect as the previous value of UniqueId and WfdWeatherAreaIdentifier in
// a freshly discovered record.
const char* const kZeroUuid = "00000000-0000-0000-0000-000000000000";

// An environment records array of one object state record (type 4) whose label is "Cell": 174 bytes of fixed
// part with the label size at byte 5, one NUL-ended text, then the label.
rti1516e::VariableLengthData labelledRecords()
{
    // The state record is 5 zero bytes, then the octet 4 at byte 5 (the length of "Cell"), then
    // 168 zero bytes, which makes 174 bytes. After that come "p" with its NUL (2 bytes) and the 4
    // label bytes without a terminator, 180 bytes in all.
    WireWriter state;
    state.zeros(5).octet(4).zeros(174 - 6).cString("p").rawText("Cell");
    // The outer array holds a count of 1, four zero bytes, a 0 and four zero bytes, the record
    // type 4 and the state's byte count (180). The reader uses that count to know where the label
    // ends.
    return WireWriter()
        .uint32BE(1).zeros(4)
        .uint32BE(0).zeros(4).uint32BE(4).uint32BE(static_cast<std::uint32_t>(state.size()))
        .bytes(state.raw().data(), state.size())
        .data();
}

} // namespace

using EnvironmentReflectionTest = ReflectionTest;

// Each row reflects one attribute and expects one history row with its field name, old text and
// new text. An empty row expects no history at all, and the optional predicate then checks the
// record. Rows run in order on the same instance, so each row's old text is the previous accepted
// row's new text.
TEST_F(EnvironmentReflectionTest, EnvironmentProcessRowsRecordTextsTakenFromTheRecord)
{
    // The record is taken by reference from the monitor's map once. Every later reflection on this
    // instance is observed through it.
    const auto instance = discover(kProcessClass, L"Env1");
    const auto& record = *m_monitor->getEnvironmentProcesses().at(instance);
    using R = EnvironmentProcessData;

    // Twenty bytes holding 0 to 19. The display shows only the first 16 bytes followed by "...",
    // as the first row expects.
    WireWriter twenty;
    for (std::uint8_t i = 0; i < 20; ++i)
        twenty.octet(i);
    // Built once so that both the "with a label" row and the following "without one" row (as its
    // old text) quote the same byte count.
    const auto records = labelledRecords();

    // Rejected values leave the stored field in place. An empty identifier keeps the 20 stored
    // bytes, a 7-byte Type keeps kind 4 and the 8 raw bytes of the full value, and a 1-byte
    // sequence number keeps 513. An empty active value keeps true, and empty records keep the 5
    // stored bytes. A label-less records value clears recordsSummary, which removes " Label: Cell"
    // from the text.
    expectRows<R>(
        instance, record, kProcessClass,
        {
            {"a long identifier shows 16 bytes and an ellipsis", L"ProcessIdentifier", twenty.data(),
             {"ProcessIdentifier", "[Binary data: 0 bytes]",
              "Hex: 00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f..."}},
            {"an empty identifier keeps the stored one and records nothing", L"ProcessIdentifier", bytes({}), {},
             [](const R& r) { return r.processIdentifier.size() == 20; }},
            {"a short identifier", L"ProcessIdentifier", bytes({0xAB, 0xCD, 0x01}),
             {"ProcessIdentifier", "Hex: 00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f...", "Hex: ab cd 01"}},
            {"type", L"Type", WireWriter().entityType(4, 2, 7, 1, 2, 3, 4).data(),
             {"Type", "Unknown",
              formatEnvironmentTypeOrUnknown({EntityType{4, 2, 7, 1, 2, 3, 4}, bytes({1})})}},
            {"seven bytes of type change neither form", L"Type", bytes({9, 9, 0, 9, 9, 9, 9}), {},
             [](const R& r) { return r.environmentType.type.kind == 4 && r.environmentType.raw.size() == 8; }},
            {"model type", L"ModelType", bytes({0, 0, 0, 7}),
             {"ModelType", "[Binary data: 0 bytes]", "Hex: 00 00 00 07"}},
            {"active", L"EnvironmentProcessActive", bytes({1}), {"EnvironmentProcessActive", "false", "true"}},
            {"an empty active value changes nothing", L"EnvironmentProcessActive", bytes({}), {},
             [](const R& r) { return r.active; }},
            {"sequence number", L"SequenceNumber", WireWriter().uint16BE(513).data(), {"SequenceNumber", "0", "513"}},
            {"one byte of sequence number changes nothing", L"SequenceNumber", bytes({1}), {}},
            {"records with a label", L"EnvironmentRecData", records,
             {"RecData", "[No environment data]",
              "[Binary data: " + std::to_string(records.size()) + " bytes] Label: Cell"}},
            {"records without one", L"EnvironmentRecData", bytes({1, 2, 3, 4, 5}),
             {"RecData", "[Binary data: " + std::to_string(records.size()) + " bytes] Label: Cell",
              "[Binary data: 5 bytes]"},
             [](const R& r) { return r.recordsSummary.empty(); }},
            {"empty records keep the stored ones", L"EnvironmentRecData", bytes({}), {},
             [](const R& r) { return r.environmentRecords.size() == 5; }},
        });
    // History rows carry the short object type name, not the full class path used for
    // subscription.
    EXPECT_EQ(record.getHistory().back().objectTypeName, "EnvironmentProcess");
}

TEST_F(EnvironmentReflectionTest, EnvironmentProcessStampsAndKeepsTenSecondsOfSamples)
{
    // While this clock object lives, Clock::nowTicks returns exactly this value, so lastUpdateTime
    // and sample times can be compared for equality.
    FrozenClock clock(17000000000000000);
    // Without adding kUnknown to the subscription, the RTI would never deliver it and the
    // unrecognized branch would not run.
    m_monitor->subscribeAlso(kProcessClass, {kUnknown});
    const auto instance = discover(kProcessClass, L"Env2");
    const auto& record = *m_monitor->getEnvironmentProcesses().at(instance);
    // The monitor has no name for this attribute, so the history field is a per-kind prefix plus
    // the handle text.
    const std::string name = "EnvProcess_UnknownAttr_" + m_monitor->handleText(kProcessClass, kUnknown);
    // Unknown attributes keep no previous value, so every row for them expects this constant as
    // the old text.
    const std::string old = "[Previous value not tracked]";

    // Unknown values are read by size, low byte first. {1, 0} is 1 as UInt16, {1, 1, 0, 0} is 1 +
    // 256 = 257 as UInt32, a single byte is a Bool, and any other size is shown only by its
    // length.
    expectRows<EnvironmentProcessData>(
        instance, record, kProcessClass,
        {
            {"two bytes little-endian", kUnknown, bytes({1, 0}), {name, old, "UInt16: 1"}},
            {"four bytes little-endian", kUnknown, bytes({1, 1, 0, 0}), {name, old, "UInt32: 257"}},
            {"one byte as a flag", kUnknown, bytes({0}), {name, old, "Bool: false"}},
            {"other sizes keep their size", kUnknown, bytes({1, 2, 3}), {name, old, "[Binary data: 3 bytes]"}},
        });
    // The debug line names the instance and the handle text, and says the value went to history.
    EXPECT_TRUE(m_log->contains("debugMessage(EnvironmentProcess Env2 - Unrecognized attribute handle: " +
                                    m_monitor->handleText(kProcessClass, kUnknown) + " (tracked in history))"));

    // The log is cleared so that emitted() holds only what this one reflection produced.
    m_log->clear();
    // One reflection with two values: 2 bytes of sequence number plus 3 unknown bytes. The sample
    // records their sum, 5.
    reflect(instance, {{L"SequenceNumber", WireWriter().uint16BE(1).data()}, {kUnknown, bytes({1, 2, 3})}});
    EXPECT_EQ(record.lastUpdateTime, Clock::nowTicks());
    ASSERT_FALSE(record.updateHistory.empty());
    EXPECT_EQ(record.updateHistory.back().bytes, 5u);
    // The two signals come once per reflection, not once per attribute, and the class-aware one
    // carries the full class name.
    EXPECT_EQ(m_log->emitted(),
              (std::vector<std::string>{"entityUpdated(Env2)",
                                        "entityUpdatedWithClass(Env2, HLAobjectRoot.EnvironmentProcess)"}));

    // After 11 seconds every sample stamped before the advance is older than the 10 s window.
    clock.advance(std::chrono::seconds(11));
    // With the instance's class name gone from the map, the class signal falls back to the short
    // object type name, as the check below shows.
    m_monitor->m_instanceClassNames.erase(instance);
    m_log->clear();
    reflect(instance, {{L"SequenceNumber", WireWriter().uint16BE(2).data()}});
    // Only the sample from this reflection is left, so the window is measured against the current
    // clock.
    EXPECT_EQ(record.updateHistory.size(), 1u) << "samples older than 10 s are dropped";
    EXPECT_TRUE(m_log->contains("entityUpdatedWithClass(Env2, EnvironmentProcess)"));
}

// A ZEX_ subclass instance: its inherited attributes are named through its own class as the parent's are.
TEST_F(EnvironmentReflectionTest, ZexTroposphereLayerRowsFillTheRecordAndItsHistory)
{
    // The discovered class is the ZEX_ subclass, yet the record still appears in the troposphere
    // map.
    const auto instance = discover(kZexTroposphereClass, L"Tropo1");
    const auto& record = *m_monitor->getTroposphereLayers().at(instance);
    using R = TroposphereLayerData;

    // Struct fields start as "" and plain floats as "0.000000". The Name field starts as the
    // instance name. GeoReference tries a variant (tag 1 plus two doubles gives a Point) and then
    // falls back to raw text ("Delft"). When neither fits it reports failure, and an empty value
    // gets its own text. A short Layer records an error row but keeps base 100. A 15-byte UniqueId
    // and a 3-byte VisibilityRange are rejected without a row.
    expectRows<R>(
        instance, record, kZexTroposphereClass,
        {
            {"unique id", L"UniqueId", WireWriter().uuid(kUuid).data(), {"UniqueId", kZeroUuid, kUuid}},
            {"fifteen bytes of unique id change nothing", L"UniqueId", WireWriter().zeros(15).data(), {}},
            {"name replaces the instance name in the name field", L"Name",
             WireWriter().unicodeString(std::string("Layer A")).data(), {"Name", "Tropo1", "Layer A"}},
            {"service id", L"ServiceId", WireWriter().uuid(kUuid).data(), {"ServiceId", "", kUuid}},
            {"geo reference variant", L"GeoReference", WireWriter().uint32BE(1).float64BE(52.1).float64BE(4.3).data(),
             {"GeoReference", "", "Point(52.1, 4.3)"}},
            {"geo reference as text when no variant", L"GeoReference", WireWriter().uint32BE(5).rawText("Delft").data(),
             {"GeoReference", "Point(52.1, 4.3)", "Delft"}},
            {"geo reference that is neither", L"GeoReference", WireWriter().uint32BE(99).data(),
             {"GeoReference", "Delft", "[Both variant and string decode failed]"}},
            {"empty geo reference", L"GeoReference", bytes({}),
             {"GeoReference", "[Both variant and string decode failed]", "[Empty data]"}},
            {"layer", L"Layer", WireWriter().float32BE(100).float32BE(50.5f).data(),
             {"Layer", "", "base: 100, thickness: 50.5"}},
            {"short layer", L"Layer", bytes({1, 2}),
             {"Layer", "base: 100, thickness: 50.5", "[Invalid LayerStruct data]"},
             [](const R& r) { return r.layer.base == 100; }},
            {"cloud", L"Cloud", WireWriter().uint32BE(2).float32BE(0.5f).float32BE(0.25f).data(),
             {"Cloud", "", "type: 2, coverage: 0.5, density: 0.25"}},
            {"temperature", L"Temperature", WireWriter().float32BE(-5.5f).data(),
             {"Temperature", "0.000000", "-5.500000"}},
            {"wind", L"Wind", WireWriter().float32Vector3(270, 12.5f, 0).data(),
             {"Wind", "", "direction: 270, speed: 12.5"}},
            {"short wind", L"Wind", bytes({1}), {"Wind", "direction: 270, speed: 12.5", "[Invalid WindStruct data]"}},
            {"precipitation", L"Precipitation", WireWriter().uint32BE(1).float32BE(2.5f).data(),
             {"Precipitation", "", "type: 1, intensity: 2.5"}},
            {"short precipitation", L"Precipitation", bytes({0, 0, 0, 1}),
             {"Precipitation", "type: 1, intensity: 2.5", "[Invalid PrecipitationStruct data]"}},
            {"haze", L"Haze", WireWriter().uint32BE(4).float32BE(0.75f).data(), {"Haze", "", "type: 4, density: 0.75"}},
            {"short haze", L"Haze", bytes({1, 2, 3}), {"Haze", "type: 4, density: 0.75", "[Invalid HazeStruct data]"}},
            {"humidity", L"Humidity", WireWriter().float32BE(80).data(), {"Humidity", "0.000000", "80.000000"}},
            {"pressure", L"BarometricPressure", WireWriter().float32BE(101325).data(),
             {"BarometricPressure", "0.000000", "101325.000000"}},
            {"visibility", L"VisibilityRange", WireWriter().float32BE(9000).data(),
             {"VisibilityRange", "0.000000", "9000.000000"}},
            {"three bytes of visibility change nothing", L"VisibilityRange", bytes({1, 2, 3}), {}},
            {"priority", L"Priority", WireWriter().uint16BE(3).data(), {"Priority", "0", "3"}},
            {"weather area", L"WfdWeatherAreaIdentifier", WireWriter().uuid(kUuid).data(),
             {"WfdWeatherAreaIdentifier", kZeroUuid, kUuid}},
        });
}

// Subsurface fields carry units in their texts (°C, PSU, m, m/s). Salinity starts at 35 and
// BottomType at NoSediment, where code 2 shows as Mud. A 6-byte Current reports its size against
// the expected 8 bytes, and a 1-byte Priority is rejected without a row.
TEST_F(EnvironmentReflectionTest, ZexSubsurfaceLayerRowsFillTheRecordAndItsHistory)
{
    const auto instance = discover(kZexSubsurfaceClass, L"Sub1");
    const auto& record = *m_monitor->getSubsurfaceLayers().at(instance);
    using R = SubsurfaceLayerData;

    expectRows<R>(
        instance, record, kZexSubsurfaceClass,
        {
            {"unique id", L"UniqueId", WireWriter().uuid(kUuid).data(), {"UniqueId", kZeroUuid, kUuid}},
            {"name", L"Name", WireWriter().unicodeString(std::string("Deep")).data(), {"Name", "Sub1", "Deep"}},
            {"layer", L"Layer", WireWriter().float32BE(-200).float32BE(100).data(),
             {"Layer", "", "base: -200, thickness: 100"}},
            {"current", L"Current", WireWriter().float32BE(90).float32BE(1.5f).data(),
             {"Current", "", "direction: 90°, speed: 1.5 m/s"}},
            {"a current of six bytes", L"Current", bytes({1, 2, 3, 4, 5, 6}),
             {"Current", "direction: 90°, speed: 1.5 m/s",
              "[Invalid CurrentStruct data - size: 6 bytes, expected: 8 bytes]"}},
            {"temperature in degrees Celsius", L"Temperature", WireWriter().float32BE(4).data(),
             {"Temperature", "0.000000°C", "4.000000°C"}},
            {"salinity from its 35 PSU default", L"Salinity", WireWriter().float32BE(35.5f).data(),
             {"Salinity", "35.000000 PSU", "35.500000 PSU"}},
            {"bottom type", L"BottomType", WireWriter().uint32BE(2).data(), {"BottomType", "NoSediment", "Mud"}},
            {"visibility in metres", L"VisibilityRange", WireWriter().float32BE(20).data(),
             {"VisibilityRange", "0.000000 m", "20.000000 m"}},
            {"permeability", L"Permeability", WireWriter().float32BE(0.25f).data(),
             {"Permeability", "0.000000", "0.250000"}},
            {"priority", L"Priority", WireWriter().uint16BE(9).data(), {"Priority", "0", "9"}},
            {"one byte of priority changes nothing", L"Priority", bytes({1}), {}},
            {"weather area", L"WfdWeatherAreaIdentifier", WireWriter().uuid(kUuid).data(),
             {"WfdWeatherAreaIdentifier", kZeroUuid, kUuid}},
        });
}

// The layers keep an attribute they do not know under their prefix, with the layer name as object type.
TEST_F(EnvironmentReflectionTest, LayersSummariseUnknownAttributesStampAndSignal)
{
    // The subscription here is on the base TroposphereLayer class, so the instance reports that
    // class name in full.
    m_monitor->subscribeAlso(kTroposphereClass, {kUnknown});
    const auto instance = discover(kTroposphereClass, L"Tropo2");
    const auto& record = *m_monitor->getTroposphereLayers().at(instance);
    const std::string handle = m_monitor->handleText(kTroposphereClass, kUnknown);
    // Unknown attributes of layers use the layer kind as their prefix, where the process used
    // "EnvProcess".
    const std::string name = "TroposphereLayer_UnknownAttr_" + handle;
    const std::string old = "[Previous value not tracked]";

    // uint32LE writes the bits of 1.5 low byte first. For a layer, a 4-byte unknown value is read
    // as a float, whereas the process above reads 4 bytes as a UInt32.
    expectRows<TroposphereLayerData>(
        instance, record, kTroposphereClass,
        {
            {"four bytes as a little-endian float", kUnknown, WireWriter().uint32LE(0x3FC00000).data(),
             {name, old, "Float: 1.500000"}},
            {"two bytes little-endian", kUnknown, bytes({1, 0}), {name, old, "UInt16: 1"}},
            {"other sizes keep their size", kUnknown, bytes({1}), {name, old, "[Binary data: 1 bytes]"}},
        });
    // The history row is tagged with the short layer kind, not the class path.
    EXPECT_EQ(record.getHistory().back().objectTypeName, "TroposphereLayer");
    EXPECT_TRUE(m_log->contains("debugMessage(TroposphereLayer Tropo2 - Unrecognized attribute handle: " +
                                    handle + " (tracked in history))"));

    // The clock is frozen only after the rows, so the samples from those rows carry real time.
    FrozenClock clock(17000000000000000);
    m_log->clear();
    // 4 bytes of humidity plus 3 unknown bytes give a sample of 7 bytes.
    reflect(instance, {{L"Humidity", WireWriter().float32BE(50).data()}, {kUnknown, bytes({1, 2, 3})}});
    EXPECT_EQ(record.lastUpdateTime, Clock::nowTicks());
    // The frozen clock is earlier than the real one: the samples keep their time order, so this one goes before
    // those taken at the real time.
    const auto stamped = std::find_if(record.updateHistory.begin(), record.updateHistory.end(),
                                      [](const UpdateSample& s) { return s.time == Clock::nowTicks(); });
    // The sample must exist before its byte count is read through the iterator.
    ASSERT_NE(stamped, record.updateHistory.end());
    EXPECT_EQ(stamped->bytes, 7u);
    EXPECT_EQ(m_log->emitted(), (std::vector<std::string>{"entityUpdated(Tropo2)",
                                                              "entityUpdatedWithClass(Tropo2, " +
                                                                  toUtf8(kTroposphereClass) + ")"}));

    // As for the process, an instance without a stored class name is announced under its short
    // type name.
    m_monitor->m_instanceClassNames.erase(instance);
    reflect(instance, {{L"Humidity", WireWriter().float32BE(60).data()}});
    EXPECT_TRUE(m_log->contains("entityUpdatedWithClass(Tropo2, TroposphereLayer)"));
}

// A reflected Name lands in the layer's name field; removal still reports the instance, as for every kind.
TEST_F(EnvironmentReflectionTest, LayerRemovalReportsTheInstanceNameAfterANameReflection)
{
    using Federate = MonitorFederate;
    using Instance = rti1516e::ObjectInstanceHandle;
    // One kind of environment object. kind is both the debug-line prefix and the base of the
    // instance name, and nameField reads that kind's name field for an instance.
    struct Case
    {
        const char* kind;
        std::wstring className;
        // A plain function pointer. The capture-less lambdas in the table convert to it.
        std::string (*nameField)(const Federate&, Instance);
    };
    // The surfaces are discovered under their base classes and the layers under their ZEX_
    // subclasses, covering both paths.
    const Case cases[] = {
        {"LandSurface", L"HLAobjectRoot.METOC_Root.EnvironmentCondition.Weather.LandSurface",
         [](const Federate& f, Instance i) { return f.getLandSurfaces().at(i)->name; }},
        {"WaterSurface", L"HLAobjectRoot.METOC_Root.EnvironmentCondition.Weather.WaterSurface",
         [](const Federate& f, Instance i) { return f.getWaterSurfaces().at(i)->name; }},
        {"TroposphereLayer", kZexTroposphereClass,
         [](const Federate& f, Instance i) { return f.getTroposphereLayers().at(i)->name; }},
        {"SubsurfaceLayer", kZexSubsurfaceClass,
         [](const Federate& f, Instance i) { return f.getSubsurfaceLayers().at(i)->name; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // For example "LandSurface-7". It differs from the reflected "Area North", so the check
        // below can tell which name the removal used.
        const std::string instanceName = std::string(c.kind) + "-7";
        // The instance name is converted to a wide string for discovery.
        const auto instance = discover(c.className, QString::fromStdString(instanceName).toStdWString());
        reflect(instance, {{L"Name", WireWriter().unicodeString(std::string("Area North")).data()}});
        // The reflected Name overwrites the record's name field for every kind.
        EXPECT_EQ(c.nameField(*m_monitor, instance), "Area North");
        // The log is cleared so that the sequence holds only the removal's output.
        m_log->clear();

        m_publisher->deleteInstance(instance);
        // One tick pumps the RTI callbacks, so the monitor handles the deletion before the check.
        m_monitor->tickOnce();

        // Both the debug line and the entityRemoved signal use the discovery-time instance name,
        // not the reflected Name.
        EXPECT_EQ(m_log->sequence(),
                  (std::vector<std::string>{"debugMessage(" + std::string(c.kind) + " removed: " + instanceName + ")",
                                            "entityRemoved(" + instanceName + ")"}));
    }
}
