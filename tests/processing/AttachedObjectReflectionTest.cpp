// Reflections of WFD extended attribute, sensor field of view, search light and laser light instances, end to
// end: the publishing federate sends, the federate under test decodes into its records.
#include "ProcessingTestSupport.h"

#include "records/Clock.h"
#include "records/LaserLightData.h"
#include "records/SearchLightData.h"
#include "records/SensorFieldOfViewData.h"
#include "records/WfdExtendedAttributesData.h"

using namespace processingtest;

namespace {

// Full FOM class names; each one is discovered and expected back as objectTypeName and inside the
// class signal.
const std::wstring kWfdClass = L"HLAobjectRoot.WfdExtendedAttributes";
const std::wstring kSensorClass = L"HLAobjectRoot.EmbeddedSystem.AimableSystem.SensorFieldOfView";
const std::wstring kSearchLightClass = L"HLAobjectRoot.EmbeddedSystem.AimableSystem.SearchLight";
const std::wstring kLaserLightClass = L"HLAobjectRoot.EmbeddedSystem.AimableSystem.LaserLight";

// Exact comparison; the test values are exactly representable as float32, so widening them to
// double keeps them equal.
bool sameTriple(const double (&field)[3], double x, double y, double z)
{
    return field[0] == x && field[1] == y && field[2] == z;
}

} // namespace

using AttachedObjectReflectionTest = ReflectionTest;

// Rows run in the given order against one instance, so each row's old value is whatever the rows
// before it left. For example, the zero-byte label row expects Alpha as its old value.
TEST_F(AttachedObjectReflectionTest, WfdExtendedAttributesRowsFillTheRecordAndItsHistory)
{
    // discover makes the monitor find the instance under the name Wfd1.
    const auto instance = discover(kWfdClass, L"Wfd1");
    // A reference into the monitor's record, read again after each row.
    const auto& record = *m_monitor->getWfdExtendedAttributes().at(instance);
    using R = WfdExtendedAttributesData;

    // Each row gives a description, the attribute, its bytes, the expected history name with old
    // and new text, and an optional record check; an empty triple marks a row that leaves no
    // history. Only byte 0 of the data version is read. A four-byte identifier keeps site 1, and a
    // five-byte session keeps 5. Flags 0x121 show as 256 + 32 + 1 = 289. Rules fall back to a
    // NUL-terminated string when the prefix does not fit. A count of 0xFFFFFFFF yields no range
    // items, and a truncated extended attribute is dropped while the whole one before it stays.
    expectRows<R>(
        instance, record, kWfdClass,
        {
            {"identifier text", L"AssociatedObjectIdentifier", WireWriter().rawText("Host-1").data(),
             {"AssociatedObjectIdentifier", "", "Host-1"},
             [](const R& r) { return r.associatedObjectIdentifier == "Host-1"; }},
            {"data version from byte 0", L"WfdObjectDataVersion", bytes({7, 9}), {"WfdObjectDataVersion", "0", "7"}},
            {"property version", L"WfdPropertyVersion", WireWriter().uint32BE(42).data(),
             {"WfdPropertyVersion", "0", "42"}},
            {"entity identifier as dotted numbers", L"AssociatedEntityIdentifier",
             WireWriter().entityIdentifier(1, 2, 3).data(), {"AssociatedEntityIdentifier", "0.0.0", "1.2.3"}},
            {"a short entity identifier changes nothing", L"AssociatedEntityIdentifier", bytes({0, 9, 0, 9}),
             {}, [](const R& r) { return r.associatedEntityIdentifier.site == 1; }},
            {"label", L"ObjectLabel", WireWriter().cString("Alpha").data(), {"ObjectLabel", "", "Alpha"}},
            {"a single zero byte clears the label", L"ObjectLabel", bytes({0}), {"ObjectLabel", "Alpha", ""}},
            {"echelon", L"EchelonId", WireWriter().cString("Bn").data(), {"EchelonId", "", "Bn"}},
            {"an empty echelon leaves the text", L"EchelonId", bytes({}), {},
             [](const R& r) { return r.echelonId == "Bn"; }},
            {"overlay parent", L"OverlayParent", WireWriter().rawText("Ov1").data(), {"OverlayParent", "", "Ov1"}},
            {"flags", L"WfdFlags", WireWriter().uint32BE(0x121).data(), {"WfdFlags", "0", "289"}},
            {"session", L"WfdSessionId", WireWriter().uint32BE(5).data(), {"WfdSessionId", "0", "5"}},
            {"a session of five bytes changes nothing", L"WfdSessionId", bytes({0, 0, 0, 0, 6}), {},
             [](const R& r) { return r.sessionId == 5; }},
            {"message version", L"WfdMessageVersionSupported", WireWriter().uint32BE(3).data(),
             {"MessageVersionSupported", "0", "3"}},
            {"length-prefixed rules", L"RulesOfEngagement", WireWriter().lengthPrefixedString("Tight").data(),
             {"RulesOfEngagement", "", "Tight"}},
            {"terminated rules when the prefix does not fit", L"RulesOfEngagement",
             WireWriter().cString("Hold").data(), {"RulesOfEngagement", "Tight", "Hold"}},
            {"bounding volume", L"BoundingVolume", WireWriter().float32Vector3(1, 2, 3).data(),
             {"BoundingVolume", "", "1.000000, 2.000000, 3.000000 (32-bit)"}},
            {"bounding volume offset with extra bytes", L"BoundingVolumeOffset",
             WireWriter().float32Vector3(1, 2, 3).zeros(4).data(),
             {"BoundingVolumeOffset", "", "1.000000, 2.000000, 3.000000 (32-bit + 4 extra bytes)"}},
            {"address of four bytes", L"SimEngineAddress", WireWriter().uint16BE(1).uint16BE(2).data(),
             {"SimEngineAddress", "", "1.2"}},
            {"address as text", L"SimEngineAddress", WireWriter().cString("10.0.0.1").data(),
             {"SimEngineAddress", "1.2", "10.0.0.1"}},
            {"markings are stored without history", L"Markings",
             WireWriter().uint32BE(1).cString("Side").cString("Blue").data(), {},
             [](const R& r) { return r.markings.size() == 1 && r.markings[0].value == "Blue"; }},
            {"an empty markings value clears the list", L"Markings", bytes({}), {},
             [](const R& r) { return r.markings.empty(); }},
            {"extended data", L"ExtendedData",
             WireWriter().uint32BE(1).uint32BE(3).cString("key").uint32BE(3).cString("val").data(), {},
             [](const R& r) { return r.extendedData.size() == 1 && r.extendedData[0].key == "key"; }},
            {"range items announcing more than they hold", L"RangeItems",
             WireWriter().uint32BE(0xFFFFFFFF).zeros(4).float32BE(100).uint16BE(1).uint16BE(2).data(), {},
             [](const R& r) { return r.rangeItems.empty(); }},
            {"extended attributes", L"ExtendedAttributes",
             WireWriter().uint32BE(1).uint32BE(3).rawText("abc").padTo(4).uint32BE(2).bytes({1, 2}).data(), {},
             [](const R& r) { return r.extendedAttributes.size() == 1 && r.extendedAttributes[0].name == "abc"; }},
            {"extended attributes cut inside an element keep what was whole", L"ExtendedAttributes",
             WireWriter().uint32BE(2).uint32BE(3).rawText("abc").padTo(4).uint32BE(2).bytes({1, 2}).padTo(4)
                 .uint32BE(9).rawText("de").data(),
             {}, [](const R& r) { return r.extendedAttributes.size() == 1; }},
        });
}

// Same row scheme as the WFD test; old values such as N/A and 0.000000 are what a fresh sensor
// record renders.
TEST_F(AttachedObjectReflectionTest, SensorFieldOfViewRowsFillTheRecordAndItsHistory)
{
    const auto instance = discover(kSensorClass, L"Sensor1");
    const auto& record = *m_monitor->getSensorFieldsOfView().at(instance);
    using R = SensorFieldOfViewData;

    // Relative position is three float32 at twelve bytes and three float64 at 24, while a
    // four-byte radius is ignored and keeps 250.5. Orientation is converted from radians: 0.5 *
    // 180 / pi ≈ 28.6°. Color shows unsigned, so 0xFF0000FF is 4278190335. The identifier is
    // joined with dashes here, not with dots as in WFD.
    expectRows<R>(
        instance, record, kSensorClass,
        {
            {"host", L"HostObjectIdentifier", WireWriter().rawText("Tank1").data(),
             {"HostObjectIdentifier", "", "Tank1"}},
            {"id up to the NUL", L"Id", WireWriter().cString("S1").data(), {"Id", "", "S1"}},
            {"relative position of twelve bytes is three float32", L"RelativePosition",
             WireWriter().float32Vector3(1.5f, 2.5f, -3).data(), {"RelativePosition", "N/A", "1.50, 2.50, -3.00 m"},
             [](const R& r) { return sameTriple(r.relativePosition, 1.5, 2.5, -3); }},
            {"relative position of 24 bytes is three float64", L"RelativePosition",
             WireWriter().worldLocation(10, 20, 30).data(),
             {"RelativePosition", "1.50, 2.50, -3.00 m", "10.00, 20.00, 30.00 m"}},
            {"radius", L"Radius", WireWriter().float64BE(250.5).data(), {"Radius", "0.000000", "250.500000"}},
            {"a radius of four bytes changes nothing", L"Radius", WireWriter().float32BE(1).data(), {},
             [](const R& r) { return r.radius == 250.5; }},
            {"tracking mode as its code", L"TrackingMode", bytes({3}), {"TrackingMode", "0", "3"}},
            {"orientation", L"RelativeOrientation", WireWriter().float32Vector3(0.5f, 0, 0).data(),
             {"RelativeOrientation", "N/A", "Psi: 28.6°, Theta: 0.0°, Phi: 0.0°"}},
            {"targeted entity", L"TargetedEntity", WireWriter().rawText("Target7").data(),
             {"TargetedEntity", "", "Target7"}},
            {"targeted location", L"TargetedLocation", WireWriter().worldLocation(1, 2, 3).data(),
             {"TargetedLocation", "N/A", "1.00, 2.00, 3.00 m"}},
            {"minimum azimuth", L"MinimumAzimuthAngle", WireWriter().float64BE(-0.5).data(),
             {"MinimumAzimuthAngle", "0.000000", "-0.500000"}},
            {"maximum azimuth", L"MaximumAzimuthAngle", WireWriter().float64BE(0.5).data(),
             {"MaximumAzimuthAngle", "0.000000", "0.500000"}},
            {"minimum elevation", L"MinimumElevationAngle", WireWriter().float64BE(-0.25).data(),
             {"MinimumElevationAngle", "0.000000", "-0.250000"}},
            {"maximum elevation", L"MaximumElevationAngle", WireWriter().float64BE(0.25).data(),
             {"MaximumElevationAngle", "0.000000", "0.250000"}},
            {"maximum zoom", L"MaximumZoomLevel", WireWriter().float64BE(8).data(),
             {"MaximumZoomLevel", "0.000000", "8.000000"}},
            {"zoom", L"ZoomLevel", WireWriter().float64BE(2).data(), {"ZoomLevel", "0.000000", "2.000000"}},
            {"color as an unsigned number", L"Color", WireWriter().uint32BE(0xFF0000FF).data(),
             {"Color", "0", "4278190335"}},
            {"x half angle", L"XHalfAngle", WireWriter().float64BE(0.1).data(), {"XHalfAngle", "0.000000", "0.100000"}},
            {"y half angle", L"YHalfAngle", WireWriter().float64BE(0.2).data(), {"YHalfAngle", "0.000000", "0.200000"}},
            {"entity identifier", L"EntityIdentifier", WireWriter().entityIdentifier(1, 2, 3).data(),
             {"EntityIdentifier", "N/A", "1-2-3"}},
            {"target position words taken as floats", L"TargetRelativePosition",
             WireWriter().float32Vector3(1, 2, 3).data(),
             {"TargetRelativePosition", "X: 0.00 m, Y: 0.00 m, Z: 0.00 m", "X: 1.00 m, Y: 2.00 m, Z: 3.00 m"}},
            {"power", L"PowerOn", bytes({1}), {"PowerOn", "Off", "On"}},
        });
}

// Unlike the sensor, the search light shows a zero orientation as angles rather than N/A.
TEST_F(AttachedObjectReflectionTest, SearchLightRowsFillTheRecordAndItsHistory)
{
    const auto instance = discover(kSearchLightClass, L"Light1");
    const auto& record = *m_monitor->getSearchLights().at(instance);
    using R = SearchLightData;

    // Power accepts one byte only, so the two-byte row leaves the earlier On. Intensity and range
    // are float32 values shown with six decimals.
    expectRows<R>(
        instance, record, kSearchLightClass,
        {
            {"host", L"HostObjectIdentifier", WireWriter().rawText("Ship").data(),
             {"HostObjectIdentifier", "", "Ship"}},
            {"id", L"Id", WireWriter().cString("L1").data(), {"Id", "", "L1"}},
            {"tracking mode", L"TrackingMode", bytes({2}), {"TrackingMode", "0", "2"}},
            {"orientation is shown also when zero", L"RelativeOrientation",
             WireWriter().float32Vector3(0, 0.5f, 0).data(),
             {"RelativeOrientation", "Psi: 0.0°, Theta: 0.0°, Phi: 0.0°", "Psi: 0.0°, Theta: 28.6°, Phi: 0.0°"}},
            {"targeted entity", L"TargetedEntity", WireWriter().rawText("T2").data(), {"TargetedEntity", "", "T2"}},
            {"targeted location", L"TargetedLocation", WireWriter().worldLocation(4, 5, 6).data(),
             {"TargetedLocation", "N/A", "4.00, 5.00, 6.00 m"}},
            {"target position", L"TargetRelativePosition", WireWriter().float32Vector3(1, 2, 3).data(),
             {"TargetRelativePosition", "X: 0.00 m, Y: 0.00 m, Z: 0.00 m", "X: 1.00 m, Y: 2.00 m, Z: 3.00 m"}},
            {"power", L"PowerOn", bytes({1}), {"PowerOn", "Off", "On"}},
            {"power of two bytes changes nothing", L"PowerOn", bytes({0, 0}), {},
             [](const R& r) { return r.powerOn; }},
            {"entity identifier", L"EntityIdentifier", WireWriter().entityIdentifier(7, 8, 9).data(),
             {"EntityIdentifier", "N/A", "7-8-9"}},
            {"intensity", L"Intensity", WireWriter().float32BE(0.75f).data(), {"Intensity", "0.000000", "0.750000"}},
            {"range", L"Range", WireWriter().float32BE(1500).data(), {"Range", "0.000000", "1500.000000"}},
            {"light type", L"LightType", WireWriter().uint32BE(3).data(), {"LightType", "0", "3"}},
            // The attribute-name map holds no name for these two, so they leave no history.
            {"color", L"Color", WireWriter().uint32BE(0x01020304).data(), {},
             [](const R& r) { return r.color == 0x01020304; }},
            {"cone angle", L"ConeAngle", WireWriter().float32BE(0.5f).data(), {},
             [](const R& r) { return r.coneAngle == 0.5f; }},
        });
}

// Like the sensor, the laser shows a zero orientation as N/A.
TEST_F(AttachedObjectReflectionTest, LaserLightRowsFillTheRecordAndItsHistory)
{
    const auto instance = discover(kLaserLightClass, L"Laser1");
    const auto& record = *m_monitor->getLaserLights().at(instance);
    using R = LaserLightData;

    // Any nonzero power byte reads as On, here 9. Signal_Maybe shows unsigned, so 0xFFFFFFFF is
    // 4294967295. Wavelength is read as float32 only, so the eight-byte row leaves 1064.
    expectRows<R>(instance, record, kLaserLightClass,
                  {
                      {"host", L"HostObjectIdentifier", WireWriter().rawText("Jet").data(),
                       {"HostObjectIdentifier", "", "Jet"}},
                      {"id", L"Id", WireWriter().rawText("X1").data(), {"Id", "", "X1"}},
                      {"tracking mode", L"TrackingMode", bytes({1}), {"TrackingMode", "0", "1"}},
                      {"orientation is N/A at zero", L"RelativeOrientation",
                       WireWriter().float32Vector3(0, 0, 0.5f).data(),
                       {"RelativeOrientation", "N/A", "Psi: 0.0°, Theta: 0.0°, Phi: 28.6°"}},
                      {"targeted entity", L"TargetedEntity", WireWriter().rawText("T3").data(),
                       {"TargetedEntity", "", "T3"}},
                      {"targeted location", L"TargetedLocation", WireWriter().worldLocation(1, 1, 1).data(),
                       {"TargetedLocation", "N/A", "1.00, 1.00, 1.00 m"}},
                      {"target position", L"TargetRelativePosition", WireWriter().float32Vector3(0, 0, 5).data(),
                       {"TargetRelativePosition", "X: 0.00 m, Y: 0.00 m, Z: 0.00 m",
                        "X: 0.00 m, Y: 0.00 m, Z: 5.00 m"}},
                      {"power", L"PowerOn", bytes({9}), {"PowerOn", "Off", "On"}},
                      {"entity identifier", L"EntityIdentifier", WireWriter().entityIdentifier(4, 5, 6).data(),
                       {"EntityIdentifier", "N/A", "4-5-6"}},
                      {"spread", L"Spread", WireWriter().float32BE(2.5f).data(), {"Spread", "0.000000", "2.500000"}},
                      {"signal code as unsigned", L"Signal_Maybe", WireWriter().uint32BE(0xFFFFFFFF).data(),
                       {"Signal_Maybe", "0", "4294967295"}},
                      {"wavelength", L"Wavelength", WireWriter().float32BE(1064).data(),
                       {"Wavelength", "0.000000", "1064.000000"}},
                      {"a wavelength of eight bytes changes nothing", L"Wavelength",
                       WireWriter().float64BE(532).data(), {}, [](const R& r) { return r.wavelength == 1064; }},
                  });
}

// The sensor and the lights count eight bytes per reflected attribute, known or not, and pass over an
// attribute they do not know; WFD counts the value sizes.
TEST_F(AttachedObjectReflectionTest, StampsCountBytesAsTheKindDoesAndSignalInOrder)
{
    // One class per case, with the byte count and the signal that kind must produce.
    struct Case
    {
        const char* shows;
        std::wstring className;
        // WFD sums the value sizes, 6 + 3 = 9; the other three count eight per attribute, 2 * 8 =
        // 16.
        std::uint64_t expectedBytes; // of a 6-byte identifier and a 3-byte unknown value
        std::string signal;
    };
    const Case cases[] = {
        {"WFD: the value sizes", kWfdClass, 9, "wfdExtendedAttributesUpdated"},
        {"sensor: eight per attribute", kSensorClass, 16, "sensorFieldOfViewUpdated"},
        {"search light: eight per attribute", kSearchLightClass, 16, "searchLightUpdated"},
        {"laser light: eight per attribute", kLaserLightClass, 16, "laserLightUpdated"},
    };
    // Frozen so that sample times and lastUpdateTime can be compared with Clock::nowTicks().
    FrozenClock clock(17000000000000000);
    // Numbers the instance names so that each case discovers its own instance.
    int number = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        // Subscribing to the extra attribute lets its value be delivered with the reflection.
        m_monitor->subscribeAlso(c.className, {L"HLAprivilegeToDeleteObject"});
        const std::wstring name = L"Obj" + std::to_wstring(++number);
        const auto instance = discover(c.className, name);
        // Advancing between discovery and reflection shows that the stamp is taken when the
        // reflection arrives.
        clock.advance(Ticks(5));
        // WFD names its identifier AssociatedEntityIdentifier; the other three use
        // EntityIdentifier.
        const std::wstring identifier =
            c.className == kWfdClass ? L"AssociatedEntityIdentifier" : L"EntityIdentifier";
        reflect(instance, {{identifier, WireWriter().entityIdentifier(1, 2, 3).data()},
                           {L"HLAprivilegeToDeleteObject", bytes({1, 2, 3})}});

        // Filled by take from whichever store holds the instance, so one set of checks serves all
        // four record types.
        const AttributeHistoryTracker* tracker = nullptr;
        const std::vector<UpdateSample>* samples = nullptr;
        std::int64_t lastUpdate = 0;
        // Generic lambda because each store has a different record type; each record converts to
        // AttributeHistoryTracker*.
        const auto take = [&](const auto& store) {
            const auto& record = store.at(instance);
            tracker = record.get();
            samples = &record->updateHistory;
            lastUpdate = record->lastUpdateTime;
        };
        if (c.className == kWfdClass)
            take(m_monitor->getWfdExtendedAttributes());
        else if (c.className == kSensorClass)
            take(m_monitor->getSensorFieldsOfView());
        else if (c.className == kSearchLightClass)
            take(m_monitor->getSearchLights());
        else
            take(m_monitor->getLaserLights());

        ASSERT_FALSE(samples->empty());
        EXPECT_EQ(samples->back().bytes, c.expectedBytes);
        EXPECT_EQ(samples->back().time, Clock::nowTicks());
        EXPECT_EQ(lastUpdate, Clock::nowTicks());
        ASSERT_EQ(tracker->getHistory().size(), 1u) << "the unknown attribute leaves no trace";
        EXPECT_EQ(tracker->getHistory()[0].objectTypeName, toUtf8(c.className));
        const std::string instanceName = toUtf8(name);
        // The sequence must hold exactly these two signals, the kind-specific one first.
        EXPECT_EQ(m_log->sequence(),
                  (std::vector<std::string>{c.signal + "(" + instanceName + ")",
                                            "entityUpdatedWithClass(" + instanceName + ", " + toUtf8(c.className) +
                                                ")"}));
    }
}

// An empty reflection still appends a zero-byte sample and emits both signals.
TEST_F(AttachedObjectReflectionTest, AnUpdateWithoutAttributesStillStampsAndSignals)
{
    const auto instance = discover(kWfdClass, L"Wfd2");
    m_monitor->handleReflectAttributeValues(instance, {});
    const auto& record = *m_monitor->getWfdExtendedAttributes().at(instance);
    ASSERT_FALSE(record.updateHistory.empty());
    EXPECT_EQ(record.updateHistory.back().bytes, 0u);
    EXPECT_EQ(m_log->emitted(), (std::vector<std::string>{
                                        "wfdExtendedAttributesUpdated(Wfd2)",
                                        "entityUpdatedWithClass(Wfd2, HLAobjectRoot.WfdExtendedAttributes)"}));
}

// Sensor and lights read the class-name table with its subscript: an instance missing there is announced
// with an empty class and gains an empty entry. WFD falls back to its FOM class.
TEST_F(AttachedObjectReflectionTest, AMissingClassNameIsEmptyForTheSensorAndTheFomClassForWfd)
{
    const auto sensor = discover(kSensorClass, L"Sensor2");
    const auto wfd = discover(kWfdClass, L"Wfd3");
    // Erasing both entries makes each kind fall back to its own class lookup.
    m_monitor->m_instanceClassNames.erase(sensor);
    m_monitor->m_instanceClassNames.erase(wfd);

    // One known attribute each, sent through the publisher by reflect.
    reflect(sensor, {{L"Radius", WireWriter().float64BE(1).data()}});
    reflect(wfd, {{L"WfdFlags", WireWriter().uint32BE(1).data()}});

    EXPECT_TRUE(m_log->contains("entityUpdatedWithClass(Sensor2, )"));
    EXPECT_TRUE(m_log->contains("entityUpdatedWithClass(Wfd3, HLAobjectRoot.WfdExtendedAttributes)"));
    // The table itself shows the effect of each lookup.
    ASSERT_EQ(m_monitor->m_instanceClassNames.count(sensor), 1u);
    EXPECT_EQ(m_monitor->m_instanceClassNames.at(sensor), "");
    EXPECT_EQ(m_monitor->m_instanceClassNames.count(wfd), 0u);
}
