// Reflections of Mimic object, radio transmitter and radio receiver instances, end to end, with the attributes
// these kinds do not know.
#include "ProcessingTestSupport.h"

#include "records/MimicObjectData.h"
#include "records/RadioReceiverData.h"
#include "records/RadioTransmitterData.h"

using namespace processingtest;

namespace {

// The three class names are full paths under HLAobjectRoot, so the radio classes sit under
// EmbeddedSystem; the same strings later appear verbatim in the entityUpdatedWithClass log line.
const std::wstring kMimicClass = L"HLAobjectRoot.MimicObject";
const std::wstring kTransmitterClass = L"HLAobjectRoot.EmbeddedSystem.RadioTransmitter";
const std::wstring kReceiverClass = L"HLAobjectRoot.EmbeddedSystem.RadioReceiver";
// A predefined HLA attribute name that none of these three kinds decode, so each kind must take
// its unknown-attribute path for it.
const std::wstring kUnknown = L"HLAprivilegeToDeleteObject";

// The bytes a writer holds, as the raw-byte texts of the Mimic history show them.
std::string rawText(const WireWriter& writer)
{
    // Copies the writer's bytes one per char, so a payload can be compared with the history text
    // that holds the raw bytes of Appearance, Action, ShapeVariation, CharacterScale and
    // CharacterPatches.
    return std::string(writer.raw().begin(), writer.raw().end());
}

} // namespace

using MimicRadioReflectionTest = ReflectionTest;

// Rows run in order against one instance, so each row's old value is the new value of the last row
// for that attribute; for example, the cut appearance's old value is rawText(appearance).
TEST_F(MimicRadioReflectionTest, MimicRowsFillTheRecordAndItsHistory)
{
    const auto instance = discover(kMimicClass, L"Mimic1");
    const auto& record = *m_monitor->getMimicObjects().at(instance);
    using R = MimicObjectData;

    // A count of 4 followed by three C strings; the decoded form is only checked to have a
    // non-empty head.
    const WireWriter appearance = WireWriter().uint32BE(4).cString("body").cString("head").cString("item");
    // Announces 100 but holds only two bytes, so decoding fails; the raw bytes are still recorded
    // while the decoded appearance from the row before is kept.
    const WireWriter cutAppearance = WireWriter().uint32BE(100).rawText("ab");
    const WireWriter action = WireWriter().lengthPrefixedString("walk").lengthPrefixedString("none").float64BE(1.5);
    // Announces a 50-byte string but holds only "ru", so the decoded action is emptied rather than
    // kept.
    const WireWriter cutAction = WireWriter().uint32BE(50).rawText("ru");
    // Announces 1000 entries but holds one whole entry (two uint16s, a 2-byte length and the bytes
    // 7 and 8) and then a lone uint16, so exactly one variation with 2 pixel bytes survives.
    const WireWriter shapes =
        WireWriter().uint32BE(1000).uint16BE(1).uint16BE(2).uint32BE(2).bytes({7, 8}).uint16BE(3);
    const WireWriter scale = WireWriter().float32Vector3(1, 2, 3);
    // Twenty-one zero bytes sit one below the 22-byte minimum that the row description names, so
    // only the raw text is stored and the name stays empty.
    const WireWriter cutPatches = WireWriter().zeros(21);
    // Three 6-byte groups (uint16, two octets, uint16), two zero bytes, then the length-prefixed
    // name; the predicate reads 9 from the third group's last field as personalUnit.patch.
    const WireWriter patches = WireWriter()
                                   .uint16BE(225).octet(1).octet(0).uint16BE(7)
                                   .uint16BE(225).octet(2).octet(0).uint16BE(8)
                                   .uint16BE(225).octet(3).octet(0).uint16BE(9)
                                   .zeros(2).lengthPrefixedString("Jones");

    // Each row gives a description, the attribute, the payload, the expected history row as
    // name/old/new, and an optional predicate on the record; an empty expected row goes with
    // payloads the description says change nothing.
    expectRows<R>(
        instance, record, kMimicClass,
        {
            {"entity identifier as dotted numbers", L"EntityIdentifier", WireWriter().entityIdentifier(1, 2, 3).data(),
             {"EntityIdentifier", "", "1.2.3"}},
            {"five bytes of identifier change nothing", L"EntityIdentifier", bytes({0, 4, 0, 5, 0}), {},
             [](const R& r) { return r.entityIdentifier == "1.2.3"; }},
            {"object identifier", L"ObjectIdentifier", WireWriter().cString("M-1").data(),
             {"ObjectIdentifier", "", "M-1"}},
            {"an empty object identifier changes nothing", L"ObjectIdentifier", bytes({}), {}},
            {"type", L"MimicType", WireWriter().lengthPrefixedString("Soldier").data(), {"Type", "", "Soldier"}},
            {"appearance keeps its bytes and decodes", L"MimicAppearance", appearance.data(),
             {"Appearance", "", rawText(appearance)}, [](const R& r) { return !r.appearance.head.empty(); }},
            {"a cut appearance keeps its bytes and the decoded form before it", L"MimicAppearance",
             cutAppearance.data(), {"Appearance", rawText(appearance), rawText(cutAppearance)},
             [](const R& r) { return !r.appearance.head.empty(); }},
            {"action", L"MimicAction", action.data(), {"Action", "", rawText(action)},
             [](const R& r) { return r.action.animation == "walk" && r.action.speed == 1.5; }},
            {"a cut action keeps its bytes", L"MimicAction", cutAction.data(),
             {"Action", rawText(action), rawText(cutAction)}, [](const R& r) { return r.action.animation.empty(); }},
            {"visible", L"MimicVisible", bytes({0}), {"Visible", "true", "false"}},
            {"shape variations announcing more than they hold keep the whole ones", L"MimicShapeVariation",
             shapes.data(), {"ShapeVariation", "", rawText(shapes)},
             [](const R& r) { return r.shapeVariations.size() == 1 && r.shapeVariations[0].pixelData.size() == 2; }},
            {"scale", L"MimicCharacterScale", scale.data(), {"CharacterScale", "", rawText(scale)},
             [](const R& r) { return r.characterScale[2] == 3.0f; }},
            {"body weight", L"MimicBodyWeight", WireWriter().float32BE(80.5f).data(),
             {"BodyWeight", "0.000000", "80.500000"}},
            {"three bytes of body weight change nothing", L"MimicBodyWeight", bytes({1, 2, 3}), {}},
            {"patches under 22 bytes are kept raw only", L"MimicCharacterPatches", cutPatches.data(),
             {"CharacterPatches", "", rawText(cutPatches)}, [](const R& r) { return r.characterPatches.name.empty(); }},
            {"patches", L"MimicCharacterPatches", patches.data(),
             {"CharacterPatches", rawText(cutPatches), rawText(patches)},
             [](const R& r) {
                 // Both ends of the buffer must decode: the trailing name and the last group's
                 // patch number.
                 return r.characterPatches.name == "Jones" && r.characterPatches.personalUnit.patch == 9;
             }},
        });
}

// The old value here is a fixed placeholder, and the new value is a summary chosen from the
// payload's size and content.
TEST_F(MimicRadioReflectionTest, UnknownMimicAttributesAreSummarisedByTheirSize)
{
    // Adds the unknown attribute to the Mimic subscription before discovery, so its reflections
    // reach the record.
    m_monitor->subscribeAlso(kMimicClass, {kUnknown});
    const auto instance = discover(kMimicClass, L"Mimic2");
    const auto& record = *m_monitor->getMimicObjects().at(instance);
    // The history name joins a "Mimic_UnknownAttr_" prefix to the monitor's text for the attribute
    // handle, so it depends on the handle that the run assigns.
    const std::string name = "Mimic_UnknownAttr_" + m_monitor->handleText(kMimicClass, kUnknown);
    // Every unknown-attribute row carries this placeholder, because no earlier value is kept for
    // it.
    const std::string old = "[Previous value not tracked]";

    expectRows<MimicObjectData>(
        instance, record, kMimicClass,
        {
            {"four bytes as a little-endian float", kUnknown, WireWriter().uint32LE(0x3FC00000).data(),
             {name, old, "Float: 1.500000"}},
            {"one byte as a flag", kUnknown, bytes({2}), {name, old, "Bool: true"}},
            {"printable text up to its NUL", kUnknown, WireWriter().rawText("HelloWorld").data(),
             {name, old, "String: \"HelloWorld\""}},
            {"text cut at the first NUL", kUnknown, WireWriter().rawText("ab").zeros(1).rawText("cd").data(),
             {name, old, "String: \"ab\""}},
            {"a value that is not text keeps its size", kUnknown, bytes({0x80, 0x01}),
             {name, old, "[Binary data: 2 bytes]"}},
            {"zeros only give no text", kUnknown, bytes({0, 0, 0}), {name, old, "[Binary data: 3 bytes]"}},
            {"300 bytes keep their size", kUnknown, WireWriter().rawText(std::string(300, 'a')).data(),
             {name, old, "[Binary data: 300 bytes]"}},
            {"an empty value", kUnknown, bytes({}), {name, old, "[Binary data: 0 bytes]"}},
        });
    // The last history entry names the kind without its class path.
    EXPECT_EQ(record.getHistory().back().objectTypeName, "MimicObject");
    // The debug line names the kind and the instance and gives the handle text, not the attribute
    // name.
    EXPECT_TRUE(m_log->contains("debugMessage(Mimic Mimic2 - Unrecognized attribute handle: " +
                                    m_monitor->handleText(kMimicClass, kUnknown) + " (tracked in history))"));
}

// Unlike the Mimic rows, the defaults here are typed: "0.0.0", "Not Set", "Other", "Not Available"
// and "0"; the history names are the FOM attribute names.
TEST_F(MimicRadioReflectionTest, RadioTransmitterRowsRecordUnderTheirFomNames)
{
    const auto instance = discover(kTransmitterClass, L"Tx1");
    // The record comes from the transmitter store, which is a separate map from the Mimic one,
    // keyed by the same kind of instance handle.
    const auto& record = *m_monitor->getRadioTransmitters().at(instance);
    using R = RadioTransmitterData;

    expectRows<R>(
        instance, record, kTransmitterClass,
        {
            {"entity identifier", L"EntityIdentifier", WireWriter().entityIdentifier(1, 2, 3).data(),
             {"EntityIdentifier", "0.0.0", "1.2.3"}},
            {"host", L"HostObjectIdentifier", WireWriter().rawText("Tank1").data(),
             {"HostObjectIdentifier", "", "Tank1"}},
            {"an empty host changes nothing", L"HostObjectIdentifier", bytes({}), {},
             [](const R& r) { return r.hostObjectIdentifier == "Tank1"; }},
            {"relative position", L"RelativePosition", WireWriter().float32Vector3(1, 2, 3).data(),
             {"RelativePosition", "Not Set", "(1.000000, 2.000000, 3.000000)"}},
            {"antenna patterns: the count of blobs kept", L"AntennaPatternData",
             WireWriter().uint32BE(1).bytes({1, 2, 3}).data(), {"AntennaPatternData", "[Binary: 0 bytes]",
                                                                "[Binary: 1 bytes]"}},
            {"three bytes of antenna patterns change nothing", L"AntennaPatternData", bytes({0, 0, 0}), {},
             [](const R& r) { return r.antennaPatterns.size() == 1 && r.antennaPatterns[0].size() == 3; }},
            {"crypto mode", L"CryptographicMode", WireWriter().uint32BE(1).data(),
             {"CryptographicMode", "BasebandEncryption", "DiphaseEncryption"}},
            {"crypto system", L"CryptoSystem", WireWriter().uint16BE(1).data(), {"CryptoSystem", "Other", "KY-28"}},
            {"key", L"EncryptionKeyIdentifier", WireWriter().uint16BE(77).data(),
             {"EncryptionKeyIdentifier", "0", "77"}},
            {"frequency", L"Frequency", WireWriter().uint64BE(30000000).data(), {"Frequency", "0", "30000000"}},
            {"four bytes of frequency change nothing", L"Frequency", WireWriter().uint32BE(5).data(), {}},
            {"bandwidth", L"FrequencyBandwidth", WireWriter().float32BE(25000).data(),
             {"FrequencyBandwidth", "0.000000", "25000.000000"}},
            {"radio index", L"RadioIndex", WireWriter().uint16BE(4).data(), {"RadioIndex", "0", "4"}},
            {"input source", L"RadioInputSource", bytes({1}), {"RadioInputSource", "Other", "Pilot"}},
            // RadioTypeStruct: nomenclature version 2, then nomenclature 0x0304 in the last two bytes.
            {"system type", L"RadioSystemType", WireWriter().entityType(7, 2, 225, 1, 2, 3, 4).data(),
             {"RadioSystemType", "0.0.0.0.0.0", "7.2.225.1.2.772"}},
            {"operational status", L"TransmitterOperationalStatus", bytes({2}),
             {"TransmitterOperationalStatus", "Off", "On And Transmitting"}},
            {"modulation system", L"RFModulationSystemType", WireWriter().uint16BE(1).data(),
             {"RFModulationSystemType", "Other", "Generic"}},
            {"modulation type", L"RFModulationType", WireWriter().uint16BE(1).uint16BE(7).data(),
             {"RFModulationType", "Other", "Amplitude (Detail: 7)"}},
            {"two bytes of modulation type change nothing", L"RFModulationType", bytes({0, 2}), {},
             [](const R& r) { return r.modulationType.major == 1; }},
            {"spread spectrum", L"SpreadSpectrum", bytes({1, 2, 3}),
             {"SpreadSpectrum", "Not Available", "Variant (3 bytes)"}},
            {"stream tag", L"StreamTag", WireWriter().uint64BE(26).data(),
             {"StreamTag", "Not Available", "0x000000000000001A"}},
            {"time hop", L"TimeHopInUse", bytes({1}), {"TimeHopInUse", "No", "Yes"}},
            {"power", L"TransmittedPower", WireWriter().float32BE(12.5f).data(),
             {"TransmittedPower", "Not Available", "12.50 dBm"}},
            {"world location", L"WorldLocation", WireWriter().worldLocation(1, 2, 3).data(),
             {"WorldLocation", "Not Set", "(1.000000, 2.000000, 3.000000)"}},
        });
    // The transmitter's history is stamped with its own type name, "RadioTransmitter", rather than
    // the class path.
    EXPECT_EQ(record.getHistory().back().objectTypeName, "RadioTransmitter");
}

// Short payloads are ignored here as in the other kinds; a one-byte radio index leaves the earlier
// value 3 in place.
TEST_F(MimicRadioReflectionTest, RadioReceiverRowsRecordUnderTheirFomNames)
{
    const auto instance = discover(kReceiverClass, L"Rx1");
    // The receiver record comes from its own store and is checked row by row like the other two
    // kinds.
    const auto& record = *m_monitor->getRadioReceivers().at(instance);
    using R = RadioReceiverData;

    expectRows<R>(instance, record, kReceiverClass,
                  {
                      {"entity identifier", L"EntityIdentifier", WireWriter().entityIdentifier(4, 5, 6).data(),
                       {"EntityIdentifier", "0.0.0", "4.5.6"}},
                      {"host", L"HostObjectIdentifier", WireWriter().cString("Truck").data(),
                       {"HostObjectIdentifier", "", "Truck"}},
                      {"relative position", L"RelativePosition", WireWriter().float32Vector3(0, 0, 2).data(),
                       {"RelativePosition", "Not Set", "(0.000000, 0.000000, 2.000000)"}},
                      {"radio index", L"RadioIndex", WireWriter().uint16BE(3).data(), {"RadioIndex", "0", "3"}},
                      {"one byte of radio index changes nothing", L"RadioIndex", bytes({5}), {},
                       [](const R& r) { return r.radioIndex == 3; }},
                      {"received power", L"ReceivedPower", WireWriter().float32BE(-90.5f).data(),
                       {"ReceivedPower", "0.000000", "-90.500000"}},
                      {"transmitter", L"ReceivedTransmitterIdentifier", WireWriter().rawText("Tx1").data(),
                       {"ReceivedTransmitterIdentifier", "", "Tx1"}},
                      {"operational status", L"ReceiverOperationalStatus", WireWriter().uint16BE(1).data(),
                       {"ReceiverOperationalStatus", "Off", "On But Not Receiving"}},
                  });
}

// Radios keep an attribute they do not know under their prefix with its size; every kind here counts the
// value sizes, announces itself, and falls back to its FOM class when discovery left no class name.
TEST_F(MimicRadioReflectionTest, StampsUnknownAttributesAndClassFallbacks)
{
    // One case per kind: what the trace shows, the class to discover, the prefix used in history
    // and log, and the signal name logged after the reflection.
    struct Case
    {
        const char* shows;
        std::wstring className;
        std::string prefix; // of the unknown attribute's history name and log line
        std::string signal;
    };
    const Case cases[] = {
        {"Mimic", kMimicClass, "Mimic", "mimicObjectUpdated"},
        {"transmitter", kTransmitterClass, "RadioTransmitter", "radioTransmitterUpdated"},
        {"receiver", kReceiverClass, "RadioReceiver", "radioReceiverUpdated"},
    };
    // Counts the cases so each discovery gets a distinct instance name, Radio1, Radio2 or Radio3.
    int number = 0;
    for (const auto& c : cases) {
        // Labels any failure with the kind being checked.
        SCOPED_TRACE(c.shows);
        // Subscribes the unknown attribute before discovery, as in the Mimic-only test, so the
        // radios receive it too.
        m_monitor->subscribeAlso(c.className, {kUnknown});
        const std::string name = "Radio" + std::to_string(++number);
        // The name goes through QString to become the wide string that discovery takes.
        const auto instance = discover(c.className, QString::fromStdString(name).toStdWString());
        // Removing the stored class name makes the final log line fall back to the class of the
        // store that holds the instance.
        m_monitor->m_instanceClassNames.erase(instance);
        // Six bytes of entity identifier plus five unknown bytes, in one reflection.
        reflect(instance, {{L"EntityIdentifier", WireWriter().entityIdentifier(1, 2, 3).data()},
                           {kUnknown, bytes({1, 2, 3, 4, 5})}});

        const AttributeHistoryTracker* tracker = nullptr;
        std::uint64_t bytesCounted = 0;
        // A generic lambda, because the three stores have different record types but the same
        // at()/updateHistory shape.
        const auto take = [&](const auto& store) {
            tracker = store.at(instance).get();
            // The last update entry holds the byte total of this reflection.
            bytesCounted = store.at(instance)->updateHistory.back().bytes;
        };
        if (c.className == kMimicClass)
            take(m_monitor->getMimicObjects());
        else if (c.className == kTransmitterClass)
            take(m_monitor->getRadioTransmitters());
        else
            take(m_monitor->getRadioReceivers());

        // 6 identifier bytes + 5 unknown bytes = 11; the unknown value's bytes count toward the
        // total just as the decoded value's bytes do.
        EXPECT_EQ(bytesCounted, 11u);
        const std::string handle = m_monitor->handleText(c.className, kUnknown);
        const auto& history = tracker->getHistory();
        // Searched by name instead of taking back(), because the entity identifier's row is in the
        // same history.
        const auto unknownEntry = std::find_if(history.begin(), history.end(), [&](const HistoryEntry& entry) {
            return entry.attributeName == c.prefix + "_UnknownAttr_" + handle;
        });
        // ASSERT ends the case before the end iterator could be dereferenced.
        ASSERT_NE(unknownEntry, history.end());
        const HistoryEntry& unknown = *unknownEntry;
        EXPECT_EQ(unknown.oldValue, "[Previous value not tracked]");
        // Five bytes that are not a float, a flag or text fall through to the size summary.
        EXPECT_EQ(unknown.newValue, "[Binary data: 5 bytes]");
        // The entry's hash is FNV-1a 64 of the handle text, not of the attribute name.
        EXPECT_EQ(unknown.handleHash, fnv1a64(handle));
        // The order is checked: the debug line first, then the kind's update signal, then the
        // class fallback carrying the full class path.
        EXPECT_EQ(m_log->sequence(),
                  (std::vector<std::string>{
                      "debugMessage(" + c.prefix + " " + name + " - Unrecognized attribute handle: " + handle +
                          " (tracked in history))",
                      c.signal + "(" + name + ")",
                      "entityUpdatedWithClass(" + name + ", " + toUtf8(c.className) + ")"}));
    }
}
