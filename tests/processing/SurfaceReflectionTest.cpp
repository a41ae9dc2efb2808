// Reflections of land surface and water surface instances of the ZEX_ subclasses, end to end.
#include "ProcessingTestSupport.h"

#include "records/LandSurfaceData.h"
#include "records/WaterSurfaceData.h"

using namespace processingtest;

namespace {

// Each row's expected handle hash comes from the class path: expectRows looks up the attribute
// handle through this name and the row's attribute, then hashes the handle's text.
const std::wstring kZexLandClass = L"HLAobjectRoot.METOC_Root.EnvironmentCondition.Weather.LandSurface.ZEX_LandSurface";
const std::wstring kZexWaterClass =
    L"HLAobjectRoot.METOC_Root.EnvironmentCondition.Weather.WaterSurface.ZEX_WaterSurface";

// kUuid is the text every UUID row encodes with WireWriter().uuid and expects back. kZeroUuid is
// the old text of a UUID attribute that has not yet been reflected, as the UniqueId and
// WfdWeatherAreaIdentifier rows expect.
const char* const kUuid = "00112233-4455-6677-8899-aabbccddeeff";
const char* const kZeroUuid = "00000000-0000-0000-0000-000000000000";

} // namespace

using SurfaceReflectionTest = ReflectionTest;

// The rows run in order on one instance, so later rows depend on earlier ones. For example, "short
// snow" expects density 300 only because the "snow" row just set it. Each malformed row expects no
// history entry and, where it has a field test, an unchanged field.
TEST_F(SurfaceReflectionTest, ZexLandSurfaceRowsFillTheRecordAndItsHistory)
{
    // discover registers Land1 at the publisher and pumps both sides until the federate has
    // discovered it and asked for its values. It then clears the signal log.
    const auto instance = discover(kZexLandClass, L"Land1");
    // The record is bound by reference to the stored object, so each row's field test sees what
    // all earlier reflections left on it.
    const auto& record = *m_monitor->getLandSurfaces().at(instance);
    using R = LandSurfaceData;

    // The old texts show how each attribute kind is formatted. Enumeration rows (Snow, Moisture,
    // IceCondition) start from an empty text, plain floats from "0.000000", and lengths add " m".
    // SnowMinimumAltitude takes an eight-byte float64, so the four-byte float32 row after it must
    // add nothing. The obscurant colour bytes 10, 20, 30, 255 come back as RGBA in the order they
    // were sent.
    expectRows<R>(
        instance, record, kZexLandClass,
        {
            {"unique id", L"UniqueId", WireWriter().uuid(kUuid).data(), {"UniqueId", kZeroUuid, kUuid}},
            {"snow", L"Snow", WireWriter().float32BE(0.5f).float32BE(300).data(),
             {"Snow", "", "depth: 0.5m, density: 300"}},
            {"short snow leaves the text", L"Snow", bytes({1, 2, 3}), {},
             [](const R& r) { return r.snow.density == 300; }},
            {"moisture", L"Moisture", WireWriter().uint16BE(2).data(), {"Moisture", "", "Wet"}},
            {"one byte of moisture changes nothing", L"Moisture", bytes({3}), {}},
            {"ice condition", L"IceCondition", WireWriter().uint16BE(1).data(), {"IceCondition", "", "Thin Ice"}},
            {"temperature", L"Temperature", WireWriter().float32BE(21.5f).data(),
             {"Temperature", "0.000000", "21.500000"}},
            {"wind", L"Wind", WireWriter().float32Vector3(90, 5, 0.5f).data(),
             {"Wind", "dir: 0°, h_spd: 0 m/s, v_spd: 0 m/s", "dir: 90°, h_spd: 5 m/s, v_spd: 0.5 m/s"}},
            {"short wind keeps the fields", L"Wind", bytes({1, 2}), {},
             [](const R& r) { return r.wind.direction == 90; }},
            {"precipitation", L"Precipitation", WireWriter().uint32BE(2).float32BE(1.25f).data(),
             {"Precipitation", "type: 0, intensity: 0", "type: 2, intensity: 1.25"}},
            {"haze", L"Haze", WireWriter().uint32BE(3).float32BE(0.5f).data(),
             {"Haze", "type: 0, density: 0", "type: 3, density: 0.5"}},
            {"humidity", L"Humidity", WireWriter().float32BE(40).data(), {"Humidity", "0.000000", "40.000000"}},
            {"pressure", L"BarometricPressure", WireWriter().float32BE(99000).data(),
             {"BarometricPressure", "0.000000", "99000.000000"}},
            {"visibility", L"VisibilityRange", WireWriter().float32BE(5000).data(),
             {"VisibilityRange", "0.000000", "5000.000000"}},
            {"priority", L"Priority", WireWriter().uint16BE(2).data(), {"Priority", "0", "2"}},
            {"snow altitude", L"SnowMinimumAltitude", WireWriter().float64BE(1200.5).data(),
             {"SnowMinimumAltitude", "0.000000 m", "1200.500000 m"}},
            {"four bytes of snow altitude change nothing", L"SnowMinimumAltitude", WireWriter().float32BE(1).data(),
             {}},
            {"snow on roads", L"SnowRoadAccumulation", WireWriter().float64BE(0.25).data(),
             {"SnowRoadAccumulation", "0.000000 m", "0.250000 m"}},
            {"rain", L"RainAccumulation", WireWriter().float32BE(12).data(),
             {"RainAccumulation", "0.000000 m", "12.000000 m"}},
            {"temperature altitude", L"ReferenceTemperatureAltitude", WireWriter().float32BE(10).data(),
             {"ReferenceTemperatureAltitude", "0.000000 m", "10.000000 m"}},
            {"pressure altitude", L"ReferencePressureAltitude", WireWriter().float32BE(20).data(),
             {"ReferencePressureAltitude", "0.000000 m", "20.000000 m"}},
            {"lightning", L"IsLightningPresent", bytes({1}), {"IsLightningPresent", "false", "true"}},
            {"obscurant color in wire order", L"VisualObscurantColor", bytes({10, 20, 30, 255}),
             {"VisualObscurantColor", "RGBA(0,0,0,0)", "RGBA(10,20,30,255)"}},
            {"obscurant height", L"VisualObscurantHeight", WireWriter().float32BE(50).data(),
             {"VisualObscurantHeight", "0.000000 m", "50.000000 m"}},
            {"weather area", L"WfdWeatherAreaIdentifier", WireWriter().uuid(kUuid).data(),
             {"WfdWeatherAreaIdentifier", kZeroUuid, kUuid}},
            {"blowing particulate matter", L"BlowingParticulateMatter", WireWriter().uint16BE(7).data(),
             {"BlowingParticulateMatter", "0", "7"}},
        });
}

// The Name row expects Water1 as its old text, so the record starts out with the name the instance
// was registered under.
TEST_F(SurfaceReflectionTest, ZexWaterSurfaceRowsFillTheRecordAndItsHistory)
{
    // Water1 is the name the Name row expects as the old text.
    const auto instance = discover(kZexWaterClass, L"Water1");
    // The record is held by reference, so the field tests read the state the earlier rows left.
    const auto& record = *m_monitor->getWaterSurfaces().at(instance);
    using R = WaterSurfaceData;

    // Ice, Current, Wave and Swell add no history entry; only their field tests show that they are
    // stored. The Ice value is a uint16 type, two zero bytes and two float32s, and coverage must
    // equal the second float, 0.8. The short Swell must keep length 200 from the row before it.
    // Choppiness 0.25 and transparency 0.5 are shown as 25 and 50 percent. An empty
    // DriveSeaStateFromWind value adds nothing.
    expectRows<R>(
        instance, record, kZexWaterClass,
        {
            {"name", L"Name", WireWriter().unicodeString(std::u16string(u"North Sea")).data(),
             {"Name", "Water1", "North Sea"}},
            {"sea state", L"SeaState", WireWriter().uint16BE(3).data(), {"SeaState", "", "Slight"}},
            {"salinity", L"Salinity", WireWriter().float32BE(0.035f).data(), {"Salinity", "0.000000", "0.035000"}},
            {"tide", L"Tide", WireWriter().float32BE(1.5f).data(), {"Tide", "0.000000", "1.500000"}},
            {"ice is stored only", L"Ice", WireWriter().uint16BE(1).zeros(2).float32BE(0.5f).float32BE(0.8f).data(),
             {}, [](const R& r) { return r.ice.type == 1 && r.ice.coverage == 0.8f; }},
            {"current is stored only", L"Current", WireWriter().float32BE(45).float32BE(2).data(), {},
             [](const R& r) { return r.current.direction == 45; }},
            {"wave is stored only", L"Wave", WireWriter().float32BE(80).float32BE(2).uint32BE(9).float32BE(180).data(),
             {}, [](const R& r) { return r.wave.period == 9 && r.wave.direction == 180; }},
            {"swell is stored only", L"Swell",
             WireWriter().float32BE(200).float32BE(1).uint32BE(14).float32BE(90).data(),
             {}, [](const R& r) { return r.swell.period == 14; }},
            {"a short swell changes nothing", L"Swell", WireWriter().float32BE(1).data(), {},
             [](const R& r) { return r.swell.length == 200; }},
            {"temperature", L"Temperature", WireWriter().float32BE(12).data(),
             {"Temperature", "0.000000", "12.000000"}},
            {"wind", L"Wind", WireWriter().float32Vector3(180, 10, 0).data(),
             {"Wind", "dir: 0°, h_spd: 0 m/s, v_spd: 0 m/s", "dir: 180°, h_spd: 10 m/s, v_spd: 0 m/s"}},
            {"precipitation", L"Precipitation", WireWriter().uint32BE(4).float32BE(3).data(),
             {"Precipitation", "type: 0, intensity: 0", "type: 4, intensity: 3"}},
            {"haze", L"Haze", WireWriter().uint32BE(1).float32BE(0.1f).data(),
             {"Haze", "type: 0, density: 0", "type: 1, density: 0.1"}},
            {"visibility", L"VisibilityRange", WireWriter().float32BE(2000).data(),
             {"VisibilityRange", "0.000000", "2000.000000"}},
            {"priority", L"Priority", WireWriter().uint16BE(1).data(), {"Priority", "0", "1"}},
            {"choppiness as a percentage", L"Choppiness", WireWriter().float32BE(0.25f).data(),
             {"Choppiness", "0.000000 %", "25.000000 %"}},
            {"surge depth", L"SurgeDepth", WireWriter().float32BE(3).data(),
             {"SurgeDepth", "0.000000 m", "3.000000 m"}},
            {"transparency as a percentage", L"SurfaceTransparency", WireWriter().float32BE(0.5f).data(),
             {"SurfaceTransparency", "0.000000 %", "50.000000 %"}},
            {"sea state from wind", L"DriveSeaStateFromWind", bytes({1}), {"DriveSeaStateFromWind", "false", "true"}},
            {"an empty flag changes nothing", L"DriveSeaStateFromWind", bytes({}), {}},
            {"weather area", L"WfdWeatherAreaIdentifier", WireWriter().uuid(kUuid).data(),
             {"WfdWeatherAreaIdentifier", kZeroUuid, kUuid}},
        });
}
