/*
 * Checks the plain-text details that DetailsPane builds for each kind of record, both straight
 * from a record and through an EntityTableRow. Helper functions build one record of each kind.
 * They fill fields directly and feed WireWriter-encoded bytes to the record decoders, and some of
 * them call recordUpdate, touch or markRemoved while moving the test clock. Each case sets that
 * clock back to kStart before it builds its record, because the times and rates in the text depend
 * on it. The texts show local time, so the suite pins TZ to UTC and restores it after every test.
 */
#include "ui/DetailsPane.h"

#include "WireWriter.h"
#include "models/EntityTableRow.h"
#include "records/AggregateData.h"
#include "records/Clock.h"
#include "records/EntityData.h"
#include "records/EnvironmentProcessData.h"
#include "records/LandSurfaceData.h"
#include "records/LaserLightData.h"
#include "records/MimicObjectData.h"
#include "records/RadioReceiverData.h"
#include "records/RadioTransmitterData.h"
#include "records/SearchLightData.h"
#include "records/SensorFieldOfViewData.h"
#include "records/SubsurfaceLayerData.h"
#include "records/TroposphereLayerData.h"
#include "records/WaterSurfaceData.h"
#include "records/WfdExtendedAttributesData.h"
#include "registry/AttributeConfigRegistry.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>

namespace {

using namespace std::chrono_literals;

// 2023-11-14 22:13:20 UTC.
constexpr std::int64_t kStart = 1700000000LL * kTicksPerSecond;

// The texts show local time: every test here runs in a fixed zone.
class DetailsPaneTest : public ::testing::Test {
protected:
    // Pins the zone before any test runs, so every expected time is kStart read as UTC.
    static void SetUpTestSuite() { useZone("UTC"); }

    // setenv changes TZ for the whole process, and tzset makes later local-time conversions use
    // the new zone.
    static void useZone(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }

    // Puts UTC back after each test, so a test that switches zone, like TimesAreLocalWholeSeconds,
    // cannot shift the times the next test expects.
    void TearDown() override { useZone("UTC"); }

    // The helpers move time forward with Clock::advance. Each case calls clock.set(kStart) before
    // building its record, so those moves do not carry over from one case to the next.
    FrozenClock clock{kStart};
};

// Converts to std::string so gtest can compare and print the text and std::string::find can search
// it. Non-ASCII characters come out as UTF-8, matching the escapes in the expected strings.
std::string text(const QString& details) {
    return details.toStdString();
}

// The degree sign, joined by + into expected wind lines that are built at run time rather than
// written as one literal.
const std::string kDegree = "\u00B0";

// ---- One record of each kind, filled as the reflection handlers fill them.

EntityData tank() {
    // Only identity fields are set; every other line of the golden entity text comes from default
    // values.
    EntityData entity;
    entity.instanceName = "Tank";
    entity.entityIdentifier = "1.2.3";
    entity.marking = "T-72";
    entity.forceIdentifier = "Opposing";
    return entity;
}

WfdExtendedAttributesData wfdAttributes() {
    WfdExtendedAttributesData record;
    record.instanceName = "wfd-7";
    record.associatedObjectIdentifier = "Tank";
    record.objectLabel = "Alpha";
    record.sessionId = 12;
    // Encodes a count of 1 followed by one name/value pair of C strings, which the text lists as
    // "1. Side: Blue" under "[1 markings]".
    WfdExtendedAttributesDecoder::decodeMarkings(WireWriter().uint32BE(1).cString("Side").cString("Blue").data(),
                                                 record.markings);
    // Two updates of 100 and 60 bytes at kStart. The golden text shows 0.2 updates/sec and 16.0
    // bytes/sec, which are 2 updates and 160 bytes over ten seconds.
    record.recordUpdate(100);
    record.recordUpdate(60);
    record.touch();
    return record;
}

MimicObjectData mimic() {
    MimicObjectData record;
    record.instanceName = "Sarah";
    record.objectIdentifier = "obj-1";
    record.characterType = "Civilian";
    // Builds a length-prefixed block: a 32-bit big-endian byte count, then a zero octet and three
    // C strings. The raw block is kept in appearanceData and is also decoded into appearance,
    // whose three strings show as Body, Head and Item.
    const WireWriter tokens = WireWriter().octet(0).cString("Jeans").cString("Cap").cString("Bag");
    const auto appearance =
        WireWriter().uint32BE(static_cast<std::uint32_t>(tokens.size())).bytes(tokens.raw().data(), tokens.size());
    record.appearanceData.assign(reinterpret_cast<const char*>(appearance.raw().data()), appearance.size());
    MimicObjectData::decodeAppearance(appearance.data(), record.appearance);
    // Updates of 100 and 300 bytes two seconds apart, followed by two more seconds. Last Update
    // shows the second update's time. The rates 0.5 updates/sec and 100.0 bytes/sec are 2 updates
    // and 400 bytes over the four seconds since the first update.
    record.recordUpdate(100);
    Clock::advance(2s);
    record.recordUpdate(300);
    Clock::advance(2s);
    return record;
}

RadioTransmitterData transmitter() {
    RadioTransmitterData record;
    record.instanceName = "R1";
    // Three encoded 32-bit floats become the relative position shown as (1.000000, 2.000000,
    // 3.000000).
    RadioTransmitterData::decodeRelativePosition(WireWriter().float32Vector3(1, 2, 3).data(), record.relativePosition);
    // Shown as 30.000 MHz.
    record.frequency = 30000000;
    record.radioIndex = 2;
    record.transmittedPower = 12.5f;
    // One 40-byte update, then removal five seconds later. Last Update stays at kStart, and
    // Removed reads kStart plus five seconds. The rates 0.2 updates/sec and 8.0 bytes/sec equal
    // one update and 40 bytes over those five seconds.
    record.recordUpdate(40);
    Clock::advance(5s);
    record.markRemoved();
    return record;
}

RadioReceiverData receiver() {
    RadioReceiverData record;
    record.instanceName = "RX";
    // Stored as three numbers and shown joined by dots as 1.2.3.
    record.entityIdentifier = {1, 2, 3};
    record.hostObjectIdentifier = "Tank";
    record.radioIndex = 1;
    record.receivedPower = -80.0f;
    record.recordUpdate(20);
    return record;
}

EnvironmentProcessData environmentProcess() {
    EnvironmentProcessData record;
    record.instanceName = "Env";
    // The encoded identifier 1, 2, 9 shows as 1.2.9, and the encoded model type 4 shows as "Model:
    // 4".
    record.processIdentifier = WireWriter().entityIdentifier(1, 2, 9).data();
    record.modelType = WireWriter().uint32BE(4).data();
    record.active = true;
    record.sequenceNumber = 7;
    // lastUpdateTime is set directly to now. Three 100-byte updates at that same instant give the
    // last-second rates of 3.0 updates/sec and 300.0 bytes/sec.
    record.lastUpdateTime = Clock::nowTicks();
    for (int i = 0; i < 3; ++i) record.recordUpdate(100);
    return record;
}

AggregateData aggregate() {
    AggregateData record;
    record.instanceName = "1st Platoon";
    record.className = "AggregateEntity";
    // Each decoder gets encoded bytes: an identifier shown as 1.2.40, a marking shown as PLT1, and
    // a count of two C strings shown as "1.2.3, 1.2.4".
    AggregateDecoder::decodeEntityIdentifier(WireWriter().entityIdentifier(1, 2, 40).data(),
                                             record.aggregateIdentifier);
    AggregateDecoder::decodeMarking(WireWriter().marking("PLT1").data(), record.marking);
    // State 1 and formation 2 show as Aggregated and Vee.
    record.aggregateState = 1;
    record.formation = 2;
    record.numberOfSilentEntities = 4;
    AggregateDecoder::decodeStringArray(WireWriter().uint32BE(2).cString("1.2.3").cString("1.2.4").data(),
                                        record.entityIdentifiers);
    record.callsign = "Bravo";
    record.touch();
    // One 50-byte update shows as the last-second rates 1.0 updates/sec and 50.0 bytes/sec.
    record.recordUpdate(50);
    return record;
}

LandSurfaceData landSurface() {
    LandSurfaceData record;
    record.instanceName = "Gelände";  // 7 characters, 8 bytes
    record.className = "ZEX_LandSurface";
    // The textual UUID is encoded, decoded back into uniqueId, and shown unchanged.
    EnvironmentLayerDecoder::decodeUniqueId(WireWriter().uuid("00112233-4455-6677-8899-aabbccddeeff").data(),
                                            record.uniqueId);
    record.name = "Field";
    record.temperature = 12.5f;
    record.humidity = 0.5f;
    // Direction 270, speed 5 and vertical speed 0 show as "5.0 m/s at 270.0" plus the degree sign.
    // With a zero vertical speed the line has no vertical part.
    record.wind = {270.0f, 5.0f, 0.0f};
    // Type 2 with density 0.25 shows as "Moderate Haze (density: 0.25)".
    record.haze = {2, 0.25f};
    record.priority = 3;
    record.snowRoadAccumulation = 0.125;
    record.isLightningPresent = true;
    record.visualObscurantColor = {255, 128, 0, 64};
    record.moistureText = "Wet";
    // One 80-byte update shows as 0.1 updates/sec and 8.0 bytes/sec.
    record.recordUpdate(80);
    return record;
}

WaterSurfaceData waterSurface() {
    WaterSurfaceData record;
    record.instanceName = "Sea";
    record.className = "WaterSurface";
    record.geoReference = "Point(52.1, 4.3)";
    record.humidity = 0.5f;
    record.choppiness = 0.25f;
    record.driveSeaStateFromWind = true;
    record.seaStateText = "Moderate";
    record.current = {90.0f, 1.25f};
    EnvironmentLayerDecoder::decodeWindVelocityStruct(
        WireWriter().float32BE(20).float32BE(1.5f).uint32BE(0).float32BE(0).data(), record.wave);
    // The fields are length, height, period and direction, as the expected swell line shows; the
    // line prints height before length.
    record.swell = {100.0f, 2.0f, 12, 45.0f};
    return record;
}

TroposphereLayerData troposphereLayer() {
    TroposphereLayerData record;
    record.instanceName = "Sky";
    record.className = "TroposphereLayer";
    record.layerText = "Base 1000 m";
    record.temperature = -5.0f;
    record.wind = {180.0f, 0.0f, 0.0f};
    record.precipitation = {3, 0.5f};
    record.haze = {1, 0.75f};
    record.humidity = 0.5f;
    // Two 64-byte updates show as 0.2 updates/sec and 12.8 bytes/sec.
    record.recordUpdate(64);
    record.recordUpdate(64);
    return record;
}

SubsurfaceLayerData subsurfaceLayer() {
    SubsurfaceLayerData record;
    record.instanceName = "Deep";
    record.className = "ZEX_SubsurfaceLayer";
    record.serviceIdText = "svc-1";
    record.temperature = 4.0f;
    record.bottomType = 1;
    record.permeability = 0.125f;
    record.priority = 2;
    // Removal is set through the fields instead of markRemoved, with removalTime three seconds
    // after now. So the Removed line reads kStart plus three seconds, and no update was ever
    // recorded.
    record.removed = true;
    record.removalTime = Clock::nowTicks() + 3 * kTicksPerSecond;
    return record;
}

SensorFieldOfViewData sensor() {
    SensorFieldOfViewData record;
    record.instanceName = "Eye";
    SensorFieldOfViewDecoder::decodeEntityIdentifier(WireWriter().entityIdentifier(1, 2, 3).data(),
                                                     record.entityIdentifier);
    record.radius = 500.0;
    record.powerOn = true;
    // Shown as RGBA(255, 0, 0, 128), the bytes of the 32-bit value taken from high to low.
    record.color = 0xFF000080;
    record.recordUpdate(8);
    record.touch();
    return record;
}

SearchLightData searchLight() {
    SearchLightData record;
    record.instanceName = "Beam";
    record.hostObjectIdentifier = "Tank";
    record.intensity = 0.5f;
    // 0.5 rad is also shown in degrees as 28.65. The intensity of 0.5 shows as 50.00%.
    record.coneAngle = 0.5f;
    record.recordUpdate(8);
    record.touch();
    return record;
}

LaserLightData laserLight() {
    LaserLightData record;
    record.instanceName = "Dot";
    // Shown as -2, so the text reads this field as a signed 32-bit number.
    record.signalMaybe = 0xFFFFFFFE;
    record.wavelength = 1064.0f;
    record.touch();
    return record;
}

// One golden case. kind labels failures through SCOPED_TRACE; details builds the record and its
// text only when called; expected is the whole text, compared exactly.
struct Golden {
    const char* kind;
    std::function<QString()> details;
    std::string expected;
};

}  // namespace

TEST_F(DetailsPaneTest, GoldenTextOfEveryKind) {
    const Golden cases[] = {
        {"entity: the registry's non-empty attributes, no tail",
         [] {
             // The entity text lists attributes taken from this registry, so the registry is
             // initialized before the text is built.
             AttributeConfigRegistry::getInstance().initialize();
             return DetailsPane::objectDetails(tank());
         },
         "Entity: Tank\n"
         "=============\n"
         "\n"
         "Entity ID: 1.2.3\n"
         "Position: X: 0.00, Y: 0.00, Z: 0.00\n"
         "Force ID: Opposing\n"
         "Marking: T-72\n"
         "Damage State: No Damage\n"
         "Articulated Parameters: (No parameters)\n"
         "Velocity: X: 0.00, Y: 0.00, Z: 0.00\n"
         "Orientation: Psi: 0.00, Theta: 0.00, Phi: 0.00\n"
         "Engine Smoke: NO\n"
         "Fire Power: ENABLED\n"
         "Flash Lights: OFF\n"
         "Interior Lights: OFF\n"
         "Landing Lights: OFF\n"
         "Nav Lights: OFF\n"
         "Anti-Col Lights: OFF\n"
         "Power Plant: OFF\n"
         "Smoke Plume: NO\n"
         "Tent Deployed: NO\n"
         "Concealed: NO\n"
         "Trailing Effects: None\n"
         "Afterburner: OFF\n"
         "Blackout Lights: OFF\n"
         "Brake Lights: OFF\n"
         "Formation Lights: OFF\n"
         "Head Lights: OFF\n"
         "Ramp Deployed: NO\n"
         "Running Lights: OFF\n"
         "Spot Lights: OFF\n"
         "Tail Lights: OFF\n"
         "Hatch State: Not applicable\n"
         "Stance: Unknown (0)\n"
         "Primary Weapon: No primary weapon present\n"
         "Secondary Weapon: No primary weapon present\n"
         "Compliance: Other\n"
         "Immobilized: NO\n"
         "Flames Present: NO\n"
         "Launcher Raised: NO\n"
         "Blackout Brake Lights: OFF\n"
         "Camouflage Type: None\n"
         "Acoustic Sig Idx: 0\n"
         "Alt Entity Type: -\n"
         "Ammo Supply Cap: NO\n"
         "Fuel Supply Cap: NO\n"
         "Recovery Cap: NO\n"
         "Repair Cap: NO\n"
         "IR Sig Idx: 0\n"
         "Measured Speed: 0.0 m/s\n"
         "Propulsion: -\n"
         "RCS Sig Idx: 0\n"
         "Vectoring Nozzle: -\n"
         "Launcher Flash: No\n"
         "External Lights: No\n"
         "Internal Heat Source: No\n"
         "Internal Lights: No\n"
         "NETN Embedded Units: Empty\n"
         "NETN Activity: Other activity\n"
         "NETN UniqueId: N/A\n"
         "NETN Callsign: N/A\n"},
        {"WFD extended attributes", [] { return DetailsPane::objectDetails(wfdAttributes()); },
         "WFD Extended Attributes: wfd-7\n"
         "===============================\n"
         "\n"
         "Associated Object: Tank\n"
         "WFD Object Data Version: N/A\n"
         "WFD Property Version: N/A\n"
         "Associated Entity Identifier: N/A\n"
         "Object Label: Alpha\n"
         "Echelon ID: N/A\n"
         "Overlay Parent: N/A\n"
         "WFD Flags: N/A\n"
         "WFD Session ID: 12\n"
         "WFD Message Version Supported: N/A\n"
         "Rules of Engagement: N/A\n"
         "Bounding Volume: N/A\n"
         "Bounding Volume Offset: N/A\n"
         "Sim Engine Address: N/A\n"
         "Markings: [1 markings]\n"
         "  1. Side: Blue\n"
         "Extended Data: N/A\n"
         "Range Items: N/A\n"
         "Extended Attributes: N/A\n"
         "\n"
         "Update Rate: 0.2 updates/sec\n"
         "Data Rate: 16.0 bytes/sec\n"
         "Last Update: 2023-11-14 22:13:20\n"},
        {"Mimic object: every value below its label ends its line",
         [] {
             MimicObjectData record = mimic();
             return DetailsPane::objectDetails(record);
         },
         "Mimic Object: Sarah\n"
         "====================\n"
         "\n"
         "Object Identifier: obj-1\n"
         "Entity Identifier: Not Available\n"
         "Mimic Type: Civilian\n"
         "Appearance:\n"
         "  Body: Jeans\n"
         "  Head: Cap\n"
         "  Item: Bag\n"
         "  Accessories: (none)\n"
         "Action:\n"
         "Not Available\n"
         "Visible: Visible\n"
         "Shape Variation: Not Available\n"
         "Character Scale: Not Available\n"
         "Body Weight: Not Available\n"
         "Character Patches: Not Available\n"
         "\n"
         "Update Rate: 0.5 updates/sec\n"
         "Data Rate: 100.0 bytes/sec\n"
         "Last Update: 2023-11-14 22:13:22\n"},
        {"radio transmitter without host, removed",
         [] {
             RadioTransmitterData record = transmitter();
             return DetailsPane::objectDetails(record);
         },
         "Radio Transmitter: R1\n"
         "=====================\n"
         "\n"
         "=== EmbeddedSystem Attributes ===\n"
         "Host Object Identifier: Not Attached\n"
         "Entity Identifier: Not Available\n"
         "Relative Position: (1.000000, 2.000000, 3.000000)\n"
         "\n"
         "=== RadioTransmitter Attributes ===\n"
         "Antenna Pattern Data: Not Available\n"
         "Cryptographic Mode: BasebandEncryption\n"
         "Crypto System: Other\n"
         "Encryption Key Identifier: Not Available\n"
         "Frequency: 30.000 MHz\n"
         "Frequency Bandwidth: Not Available\n"
         "Radio Index: 2\n"
         "Radio Input Source: Other\n"
         "Radio System Type: 0.0.0.0.0.0\n"
         "RF Modulation System Type: Other\n"
         "RF Modulation Type: Other\n"
         "Spread Spectrum: Not Available\n"
         "Stream Tag: Not Available\n"
         "Time Hop In Use: No\n"
         "Transmitter Operational Status: Off\n"
         "Transmitted Power: 12.50 dBm\n"
         "World Location: Not Set\n"
         "\n"
         "Update Rate: 0.2 updates/sec\n"
         "Data Rate: 8.0 bytes/sec\n"
         "Last Update: 2023-11-14 22:13:20\n"
         "Removed: 2023-11-14 22:13:25\n"},
        {"radio receiver",
         [] {
             RadioReceiverData record = receiver();
             return DetailsPane::objectDetails(record);
         },
         "Radio Receiver: RX\n"
         "===================\n"
         "\n"
         "=== EmbeddedSystem Attributes ===\n"
         "Entity Identifier: 1.2.3\n"
         "Host Object Identifier: Tank\n"
         "Relative Position: Not Available\n"
         "\n"
         "=== RadioReceiver Attributes ===\n"
         "Radio Index: 1\n"
         "Received Power: -80.00 dBm\n"
         "Received Transmitter Identifier: Not Available\n"
         "Receiver Operational Status: Off\n"
         "\n"
         "Update Rate: 0.0 updates/sec\n"
         "Data Rate: 0.0 bytes/sec\n"
         "Last Update: 2023-11-14 22:13:20\n"},
        {"environment process", [] { return DetailsPane::objectDetails(environmentProcess(), nullptr); },
         "Environment Process: Env\n"
         "========================\n"
         "\n"
         "Process Identifier: 1.2.9\n"
         "Type: Unknown\n"
         "Model Type: Model: 4\n"
         "Active: Active\n"
         "Sequence Number: 7\n"
         "Environment Records: No Environment Records\n"
         "\n"
         "Update Rate: 3.0 updates/sec\n"
         "Data Rate: 300.0 bytes/sec\n"
         "Last Update: 2023-11-14 22:13:20\n"},
        {"aggregate", [] { return DetailsPane::objectDetails(aggregate()); },
         "Aggregate: 1st Platoon\n"
         "=======================\n"
         "\n"
         "Object Class: AggregateEntity\n"
         "Aggregate ID: 1.2.40\n"
         "Aggregate Type: \n"
         "Spatial: \n"
         "Force ID: \n"
         "Marking: PLT1\n"
         "Aggregate State: Aggregated\n"
         "Formation: Vee\n"
         "Number of Silent Entities: 4\n"
         "Number of Variable Datums: 0\n"
         "Subordinate Entities: 1.2.3, 1.2.4\n"
         "Callsign (NETN): Bravo\n"
         "\n"
         "Update Rate: 1.0 updates/sec\n"
         "Data Rate: 50.0 bytes/sec\n"
         "Last Update: 2023-11-14 22:13:20\n"},
        {"land surface with a non-ASCII name", [] { return DetailsPane::objectDetails(landSurface()); },
         "LandSurface: Gel\u00E4nde\n"
         "======================\n"
         "\n"
         "Unique ID: 00112233-4455-6677-8899-aabbccddeeff\n"
         "Name: Field\n"
         "Geographic Reference: [No data]\n"
         "Temperature: 12.5\u00B0C\n"
         "Humidity: 50.0%\n"
         "Wind: 5.0 m/s at 270.0\u00B0\n"
         "Haze: Moderate Haze (density: 0.25)\n"
         "Priority: 3\n"
         "Snow Minimum Altitude: 0.0 m\n"
         "Snow Road Accumulation: 0.125 m\n"
         "Rain Accumulation: 0.0 mm\n"
         "Reference Temperature Altitude: 0.0 m\n"
         "Reference Pressure Altitude: 0.0 m\n"
         "Lightning Present: Yes\n"
         "Visual Obscurant Color: RGBA(255,128,0,64)\n"
         "Visual Obscurant Height: 0.0 m\n"
         "Object Class: ZEX_LandSurface\n"
         "WFD Weather Area ID: 00000000-0000-0000-0000-000000000000\n"
         "Moisture: Wet\n"
         "\n"
         "Update Rate: 0.1 updates/sec\n"
         "Data Rate: 8.0 bytes/sec\n"
         "Last Update: 2023-11-14 22:13:20\n"},
        {"water surface", [] { return DetailsPane::objectDetails(waterSurface()); },
         "WaterSurface: Sea\n"
         "==================\n"
         "\n"
         "Unique ID: 00000000-0000-0000-0000-000000000000\n"
         "Geographic Reference: Point(52.1, 4.3)\n"
         "Humidity: 50.0%\n"
         "Haze: None (density: 0.00)\n"
         "Priority: 0\n"
         "Choppiness: 25.0%\n"
         "Surge Depth: 0.00 m\n"
         "Surface Transparency: 0.0%\n"
         "Drive Sea State From Wind: Yes\n"
         "Object Class: WaterSurface\n"
         "WFD Weather Area ID: 00000000-0000-0000-0000-000000000000\n"
         "Sea State: Moderate\n"
         "Current: 1.25 m/s at 90.0\u00B0\n"
         "Waves: height 1.50 m, length 20.0 m\n"
         "Swell: height 2.00 m, length 100.0 m, period 12 s, direction 45.0\u00B0\n"
         "\n"
         "Update Rate: 0.0 updates/sec\n"
         "Data Rate: 0.0 bytes/sec\n"
         "Last Update: 2023-11-14 22:13:20\n"},
        {"troposphere layer", [] { return DetailsPane::objectDetails(troposphereLayer()); },
         "TroposphereLayer: Sky\n"
         "======================\n"
         "\n"
         "Unique ID: 00000000-0000-0000-0000-000000000000\n"
         "Geographic Reference: [No data]\n"
         "Layer: Base 1000 m\n"
         "Priority: 0\n"
         "Object Class: TroposphereLayer\n"
         "WFD Weather Area ID: 00000000-0000-0000-0000-000000000000\n"
         "\n"
         "--- Weather Conditions ---\n"
         "Temperature: -5.0\u00B0C\n"
         "Precipitation: intensity 0.5, type 3\n"
         "Haze: density 0.75, type 1\n"
         "Humidity: 0.5%\n"
         "\n"
         "Update Rate: 0.2 updates/sec\n"
         "Data Rate: 12.8 bytes/sec\n"
         "Last Update: 2023-11-14 22:13:20\n"},
        {"ZEX subsurface layer, removed", [] { return DetailsPane::objectDetails(subsurfaceLayer()); },
         "SubsurfaceLayer: Deep\n"
         "=====================\n"
         "\n"
         "Unique ID: 00000000-0000-0000-0000-000000000000\n"
         "Service ID: svc-1\n"
         "Geographic Reference: [No data]\n"
         "\n"
         "--- SubsurfaceLayer Conditions ---\n"
         "Layer: [No data]\n"
         "Current: [No data]\n"
         "Temperature: 4.0\u00B0C\n"
         "Salinity: 35.0 PSU\n"
         "Bottom Type: Sand (1)\n"
         "\n"
         "--- ZEX Extensions ---\n"
         "Permeability: 0.125\n"
         "Priority: 2\n"
         "WFD Weather Area ID: 00000000-0000-0000-0000-000000000000\n"
         "\n"
         "Update Rate: 0.0 updates/sec\n"
         "Data Rate: 0.0 bytes/sec\n"
         "Last Update: 2023-11-14 22:13:20\n"
         "Removed: 2023-11-14 22:13:23\n"},
        {"sensor field of view", [] { return DetailsPane::objectDetails(sensor()); },
         "Sensor Field of View: Eye\n"
         "==========================\n"
         "\n"
         "=== SensorFieldOfView Attributes ===\n"
         "Host Object Identifier: N/A\n"
         "Entity Identifier: 1-2-3\n"
         "Id: N/A\n"
         "Relative Location: N/A\n"
         "Relative Orientation: N/A\n"
         "Radius: 500.00 m\n"
         "Tracking Mode: FixedAngle\n"
         "Power On: On\n"
         "Targeted Entity: N/A\n"
         "Targeted Location: N/A\n"
         "Target Relative Position: X: 0.00 m, Y: 0.00 m, Z: 0.00 m\n"
         "Minimum Azimuth Angle: N/A\n"
         "Maximum Azimuth Angle: N/A\n"
         "Minimum Elevation Angle: N/A\n"
         "Maximum Elevation Angle: N/A\n"
         "Maximum Zoom Level: N/A\n"
         "Zoom Level: N/A\n"
         "Color: RGBA(255, 0, 0, 128)\n"
         "\n"
         "=== RectangularPyramid Attributes ===\n"
         "X Half Angle: N/A\n"
         "Y Half Angle: N/A\n"
         "\n"
         "Update Rate: 0.1 updates/sec\n"
         "Data Rate: 0.8 bytes/sec\n"
         "Last Update: 2023-11-14 22:13:20\n"},
        {"search light", [] { return DetailsPane::objectDetails(searchLight()); },
         "SearchLight: Beam\n"
         "==================\n"
         "\n"
         "=== AimableSystem Attributes ===\n"
         "Host Object Identifier: Tank\n"
         "Entity Identifier: N/A\n"
         "Id: N/A\n"
         "Tracking Mode: FixedAngle\n"
         "Relative Orientation: Psi: 0.0\u00B0, Theta: 0.0\u00B0, Phi: 0.0\u00B0\n"
         "Power On: Off\n"
         "Targeted Entity: N/A\n"
         "Targeted Location: N/A\n"
         "Target Relative Position: X: 0.00 m, Y: 0.00 m, Z: 0.00 m\n"
         "\n"
         "=== SearchLight Attributes ===\n"
         "Intensity: 50.00%\n"
         "Range: N/A\n"
         "Light Type: N/A\n"
         "Color: N/A\n"
         "Cone Angle: 0.50 rad (28.65 deg)\n"
         "\n"
         "Update Rate: 0.1 updates/sec\n"
         "Data Rate: 0.8 bytes/sec\n"
         "Last Update: 2023-11-14 22:13:20\n"},
        {"laser light with empty stored texts", [] { return DetailsPane::objectDetails(laserLight()); },
         "LaserLight: Dot\n"
         "================\n"
         "\n"
         "=== AimableSystem Attributes ===\n"
         "Host Object Identifier: \n"
         "Entity Identifier: N/A\n"
         "Id: \n"
         "Tracking Mode: FixedAngle\n"
         "Relative Orientation: N/A\n"
         "Power On: Off\n"
         "Targeted Entity: \n"
         "Targeted Location: N/A\n"
         "Target Relative Position: X: 0.00 m, Y: 0.00 m, Z: 0.00 m\n"
         "\n"
         "=== LaserLight Attributes ===\n"
         "Spread: N/A\n"
         "Signal (Maybe): -2\n"
         "Wavelength: 1064.0 nm\n"
         "\n"
         "Update Rate: 0.0 updates/sec\n"
         "Data Rate: 0.0 bytes/sec\n"
         "Last Update: 2023-11-14 22:13:20\n"},
    };
    // The helpers run inside the details lambdas and advance the clock. Setting the clock before
    // each call keeps a case from starting where the previous one stopped, which would shift every
    // time and rate in its text.
    for (const Golden& c : cases) {
        SCOPED_TRACE(c.kind);
        clock.set(kStart);
        EXPECT_EQ(text(c.details()), c.expected);
    }
}

TEST_F(DetailsPaneTest, TimesAreLocalWholeSeconds) {
    // One tick short of the next second still shows the same second, so times are cut to whole
    // seconds rather than rounded.
    EXPECT_EQ(text(DetailsPane::detailsTime(kStart + kTicksPerSecond - 1)), "2023-11-14 22:13:20");
    useZone("XYZ-2");  // two hours east of UTC, without a zone database
    // In a POSIX zone string the sign is inverted, so -2 means local time is UTC plus two hours.
    // That carries kStart past midnight into the next date.
    EXPECT_EQ(text(DetailsPane::detailsTime(kStart)), "2023-11-15 00:13:20");
    SearchLightData record = searchLight();
    // The record's Last Update line goes through the same local conversion.
    EXPECT_NE(text(DetailsPane::objectDetails(record)).find("Last Update: 2023-11-15 00:13:20\n"), std::string::npos);
}

TEST_F(DetailsPaneTest, RemovalLineOnlyForRemovedRecords) {
    struct Case {
        const char* what;
        std::function<QString()> details;
        const char* lastLine;  // nullptr: the text has no "Removed:" line at all
    };
    const Case cases[] = {
        {"a live search light", [] { return DetailsPane::objectDetails(searchLight()); }, nullptr},
        {"a removed search light, stamped when removed",
         [] {
             SearchLightData record = searchLight();
             // The Removed stamp is the clock at markRemoved, 90 seconds after kStart, not the
             // time of the last update.
             Clock::advance(90s);
             record.markRemoved();
             return DetailsPane::objectDetails(record);
         },
         "Removed: 2023-11-14 22:14:50\n"},
        {"a removed layer", [] { return DetailsPane::objectDetails(subsurfaceLayer()); },
         "Removed: 2023-11-14 22:13:23\n"},
        {"a removed entity: entities have no tail",
         [] {
             // Even after markRemoved the entity text ends with its attributes and has no Removed
             // line.
             AttributeConfigRegistry::getInstance().initialize();
             EntityData entity = tank();
             entity.markRemoved();
             return DetailsPane::objectDetails(entity);
         },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clock.set(kStart);
        const std::string details = text(c.details());
        if (c.lastLine == nullptr) {
            EXPECT_EQ(details.find("Removed:"), std::string::npos);
        } else {
            // Guards the substr below. With a shorter text, the unsigned start index would wrap
            // around and substr would throw.
            ASSERT_GE(details.size(), std::string(c.lastLine).size());
            // Compares the end of the text, so the Removed line must be the last line and must end
            // with a newline.
            EXPECT_EQ(details.substr(details.size() - std::string(c.lastLine).size()), c.lastLine);
        }
    }
}

// Environment processes and aggregates count the updates and bytes of the last second, undivided.
TEST_F(DetailsPaneTest, LastSecondRatesOfProcessesAndAggregates) {
    struct Case {
        const char* what;
        Ticks ageAtShowing;
        const char* rates;
    };
    const Case cases[] = {
        {"three updates of 100 bytes just now", Ticks(0), "Update Rate: 3.0 updates/sec\nData Rate: 300.0 bytes/sec\n"},
        {"exactly one second old", 1s, "Update Rate: 3.0 updates/sec\nData Rate: 300.0 bytes/sec\n"},
        {"just over one second old", 1s + Ticks(1), "Update Rate: 0.0 updates/sec\nData Rate: 0.0 bytes/sec\n"},
        {"two seconds old", 2s, "Update Rate: 0.0 updates/sec\nData Rate: 0.0 bytes/sec\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clock.set(kStart);
        // Both records get three 100-byte updates at kStart. The process helper also sets its
        // lastUpdateTime to now.
        EnvironmentProcessData process = environmentProcess();
        AggregateData group;
        for (int i = 0; i < 3; ++i) group.recordUpdate(100);
        // Ages both records only after they are filled. Exactly one second old still counts all
        // three updates, while one tick more drops them to zero.
        clock.advance(c.ageAtShowing);
        EXPECT_NE(text(DetailsPane::objectDetails(process, nullptr)).find(c.rates), std::string::npos);
        EXPECT_NE(text(DetailsPane::objectDetails(group)).find(c.rates), std::string::npos);
    }
}

// Lines that appear only when their value is set, and values that must arrive as they were sent.
TEST_F(DetailsPaneTest, ConditionalLinesAndValuesAsSent) {
    struct Case {
        const char* what;
        std::function<QString()> details;
        // present must occur in the text and absent must not; on failure the whole text is
        // printed.
        std::string present;
        std::string absent;
    };
    const Case cases[] = {
        {"a surface wind of vertical speed only shows zero speed and direction",
         [] {
             LandSurfaceData record;
             // Only the vertical component is non-zero, yet the wind line appears with zero speed
             // and direction plus a vertical part. By contrast, a default surface with all-zero
             // wind has no Wind line but still prints Haze.
             record.wind.verticalSpeed = 2.0f;
             return DetailsPane::objectDetails(record);
         },
         "Wind: 0.0 m/s at 0.0" + kDegree + " (vertical: 2.0 m/s)\n", "Precipitation:"},
        {"a still surface has no wind line", [] { return DetailsPane::objectDetails(LandSurfaceData()); },
         "Haze: ", "Wind:"},
        {"a troposphere wind of vertical speed only",
         [] {
             TroposphereLayerData record;
             // The troposphere text writes the same kind of wind in its own format, with "@" and
             // ", vertical".
             record.wind.verticalSpeed = 1.5f;
             return DetailsPane::objectDetails(record);
         },
         "Wind: 0.0 m/s @ 0.0" + kDegree + ", vertical 1.5 m/s\n", "Precipitation:"},
        {"water ice of coverage only",
         [] {
             WaterSurfaceData record;
             // Coverage alone makes the ice line appear, with 0.4 shown as 40.0% and thickness as
             // 0.00 m. A default surface has no Waves line.
             record.ice.coverage = 0.4f;
             return DetailsPane::objectDetails(record);
         },
         " (thickness: 0.00 m, coverage: 40.0%)\n", "Waves:"},
        {"an aggregate with both type lists shows each",
         [] {
             AggregateData record;
             // Each non-empty type list gets its own line. An aggregate without entity identifiers
             // has no Subordinate line.
             record.availableAggregateTypes = {"A", "B"};
             record.aggregateTypesList = {"C"};
             return DetailsPane::objectDetails(record);
         },
         "Available Aggregate Types: A, B\nAggregate Types List: C\n", "Subordinate"},
        {"an aggregate with only the available list",
         [] {
             AggregateData record;
             // An empty aggregateTypesList leaves its line out.
             record.availableAggregateTypes = {"A"};
             return DetailsPane::objectDetails(record);
         },
         "Available Aggregate Types: A\n", "Aggregate Types List:"},
        {"a plain subsurface layer has no ZEX extensions",
         [] {
             SubsurfaceLayerData record = subsurfaceLayer();
             // Only the class name changes from the golden layer. The plain name drops the whole
             // extension section, so Update Rate follows Bottom Type after one blank line.
             record.className = "SubsurfaceLayer";
             return DetailsPane::objectDetails(record);
         },
         "Bottom Type: Sand (1)\n\nUpdate Rate:", "ZEX"},
        {"a ZEX subsurface layer named by its dotted path, with visibility",
         [] {
             SubsurfaceLayerData record = subsurfaceLayer();
             // The extended class is recognised even when it is named by a dotted path that ends
             // in it. A set visibility range adds its line above Permeability.
             record.className = "HLAobjectRoot.SubsurfaceLayer.ZEX_SubsurfaceLayer";
             record.visibilityRange = 250.0f;
             return DetailsPane::objectDetails(record);
         },
         "--- ZEX Extensions ---\nVisibility Range: 250.0 m\nPermeability: 0.125\n", "Bottom Type: No sediment"},
        {"a Mimic appearance known only by its size still ends its line",
         [] {
             MimicObjectData record;
             // Three raw bytes with nothing decoded. The text gives only the byte count, on a line
             // of its own that ends before Action.
             record.appearanceData = "abc";
             return DetailsPane::objectDetails(record);
         },
         "Appearance:\nAppearance Data (3 bytes)\nAction:\nNot Available\nVisible:", "bytes)Action"},
        {"placeholders inside network texts stay as sent",
         [] {
             AttributeConfigRegistry::getInstance().initialize();
             EntityData entity = tank();
             // Texts containing %1 or %2 must come out as sent. "Marking: Marking" would mean a
             // placeholder in the marking had been filled with the label.
             entity.instanceName = "%2 tank";
             entity.marking = "%1%2";
             return DetailsPane::objectDetails(entity);
         },
         "Entity: %2 tank\n", "Marking: Marking"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string details = text(c.details());
        EXPECT_NE(details.find(c.present), std::string::npos) << details;
        EXPECT_EQ(details.find(c.absent), std::string::npos) << details;
    }
}

// Every kind of table row reaches its own text; the history's "show object" text leaves out the receiver, the
// sensor and the two lights, as the object table alone shows those.
TEST_F(DetailsPaneTest, TableRowsReachTheirKindsText) {
    // The entity row needs the initialized registry; it is initialized once here for all rows.
    AttributeConfigRegistry::getInstance().initialize();
    // title is how the row's text must begin. fromHistory says whether formatObjectDetails returns
    // that same text or the error line.
    struct Case {
        EntityTableRow row;
        const char* title;
        bool fromHistory;
    };
    const Case cases[] = {
        {EntityTableRow(std::make_shared<EntityData>(tank())), "Entity: Tank\n", true},
        {EntityTableRow(std::make_shared<WfdExtendedAttributesData>(wfdAttributes()), true),
         "WFD Extended Attributes: wfd-7\n", true},
        {EntityTableRow(std::make_shared<MimicObjectData>(mimic()), false), "Mimic Object: Sarah\n", true},
        {EntityTableRow(std::make_shared<RadioTransmitterData>(transmitter()), true), "Radio Transmitter: R1\n", true},
        {EntityTableRow(std::make_shared<RadioReceiverData>(receiver()), true), "Radio Receiver: RX\n", false},
        {EntityTableRow(std::make_shared<EnvironmentProcessData>(environmentProcess())), "Environment Process: Env\n",
         true},
        {EntityTableRow(std::make_shared<AggregateData>(aggregate())), "Aggregate: 1st Platoon\n", true},
        {EntityTableRow(std::make_shared<LandSurfaceData>(landSurface())), "LandSurface: Gel\u00E4nde\n", true},
        {EntityTableRow(std::make_shared<WaterSurfaceData>(waterSurface())), "WaterSurface: Sea\n", true},
        {EntityTableRow(std::make_shared<TroposphereLayerData>(troposphereLayer())), "TroposphereLayer: Sky\n", true},
        {EntityTableRow(std::make_shared<SubsurfaceLayerData>(subsurfaceLayer())), "SubsurfaceLayer: Deep\n", true},
        {EntityTableRow(std::make_shared<SensorFieldOfViewData>(sensor()), true), "Sensor Field of View: Eye\n", false},
        {EntityTableRow(std::make_shared<SearchLightData>(searchLight()), true), "SearchLight: Beam\n", false},
        {EntityTableRow(std::make_shared<LaserLightData>(laserLight()), false), "LaserLight: Dot\n", false},
    };
    const std::string error = "Error: Could not retrieve object data.";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const std::string details = text(DetailsPane::rowDetails(c.row, nullptr));
        // rfind with start position 0 tests that the text begins with the title.
        EXPECT_EQ(details.rfind(c.title, 0), 0u) << details;
        const std::string fromHistory = text(DetailsPane::formatObjectDetails(c.row, nullptr));
        // The history text is either identical to the row text or the fixed error line, never a
        // partial text.
        EXPECT_EQ(fromHistory, c.fromHistory ? details : error);
    }

    const EntityTableRow empty;
    // A default row holds no record, so rowDetails returns a null QString rather than an empty
    // one, and the history text is the error line.
    EXPECT_TRUE(DetailsPane::rowDetails(empty, nullptr).isNull());
    EXPECT_EQ(text(DetailsPane::formatObjectDetails(empty, nullptr)), error);
    EntityTableRow kindWithoutItsRecord(std::make_shared<AggregateData>(aggregate()));
    // Changing the kind to one that does not match the stored record gives the same null and error
    // results, so kind must agree with the record held.
    kindWithoutItsRecord.kind = EntityRowKind::LandSurface;
    EXPECT_TRUE(DetailsPane::rowDetails(kindWithoutItsRecord, nullptr).isNull());
    EXPECT_EQ(text(DetailsPane::formatObjectDetails(kindWithoutItsRecord, nullptr)), error);
}

TEST_F(DetailsPaneTest, RowShowsObjectByExactInstanceName) {
    const EntityTableRow light(std::make_shared<SearchLightData>(searchLight()), true);
    // The match on the instance name is exact and case-sensitive.
    EXPECT_TRUE(DetailsPane::rowShowsObject(light, QStringLiteral("Beam")));
    EXPECT_FALSE(DetailsPane::rowShowsObject(light, QStringLiteral("beam")));
    EXPECT_FALSE(DetailsPane::rowShowsObject(light, QStringLiteral("Tank")));
    const EntityTableRow land(std::make_shared<LandSurfaceData>(landSurface()));
    // A non-ASCII name matches when the query is built from UTF-8.
    EXPECT_TRUE(DetailsPane::rowShowsObject(land, QString::fromUtf8("Gel\u00E4nde")));
    // A row without a record matches nothing, not even a null name.
    EXPECT_FALSE(DetailsPane::rowShowsObject(EntityTableRow(), QString()));
}
