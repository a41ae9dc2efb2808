/*
 * Runs the federate's sensor and light handle lookup and subscription against the embedded RTI,
 * then checks the debug lines it logs and the attributes it subscribes. Each FamilyCase joins with
 * a FOM version text and may strip a class or an attribute from a FOM module. runCase then
 * compares log lines, prefix counts and subscriptions with what the case expects. The two plain
 * tests check that the version text alone gates the 2026 sensor attributes and the lights, and
 * that one refused subscription leaves the other classes subscribed.
 */
#include "FamilySetupSupport.h"

namespace {

const std::wstring kSensor = L"HLAobjectRoot.EmbeddedSystem.AimableSystem.SensorFieldOfView";
const std::wstring kLegacySensor = L"HLAobjectRoot.SensorFieldOfView.RectangularPyramid";
const std::wstring kSearchLight = L"HLAobjectRoot.EmbeddedSystem.AimableSystem.SearchLight";
const std::wstring kLaserLight = L"HLAobjectRoot.EmbeddedSystem.AimableSystem.LaserLight";
// The lights inherit RelativePosition from EmbeddedSystem but keep no such value.
const std::pair<std::wstring, std::set<std::wstring>> kSensorFull = {kSensor, {}};
// The set holds the attributes left out of a class's expected subscription, checked as every
// attribute minus this set; the sensor's empty set expects all of its attributes.
const std::pair<std::wstring, std::set<std::wstring>> kSearchLightFull = {kSearchLight, {L"RelativePosition"}};
const std::pair<std::wstring, std::set<std::wstring>> kLaserLightFull = {kLaserLight, {L"RelativePosition"}};

// Lookup comes first because subscribing uses the handles it found, so a failed lookup shows up as
// a smaller handle count.
void runSensorsAndLights(SetupFederate& federate)
{
    federate.acquireSensorAndLightAttributeHandles();
    federate.subscribeSensorsAndLights();
}

class SensorLightHandlesTest : public FamilySetupTest, public ::testing::WithParamInterface<FamilyCase>
{
};

TEST_P(SensorLightHandlesTest, LinesAndSubscriptions)
{
    runCase(GetParam(), runSensorsAndLights);
}

// Each case gives a name, the FOM version text to join with, and removals as (module file, class,
// attribute), where an empty attribute drops the whole class. It then gives the log lines that
// must appear, counts of log lines by prefix, and the expected subscriptions. One removed
// attribute costs one handle: Host missing takes the legacy sensor from 17 to 16, and Spread takes
// LaserLight from 12 to 11.
const FamilyCase kCases[] = {
    {"Fom2026", "2026", {},
     {"Successfully got Sensor HostObjectIdentifier attribute handle (2026+): ",
      "Successfully got Sensor Id attribute handle: ",
      "Successfully got Sensor RelativePosition attribute handle (2026+): ",
      "Successfully got Sensor PowerOn attribute handle: ",
      "Successfully got SearchLight HostObjectIdentifier attribute handle: ",
      "Successfully got LaserLight Wavelength attribute handle: ",
      "Successfully subscribed to SensorFieldOfView with handle count: 20",
      "Successfully subscribed to SearchLight with handle count: 14",
      "Successfully subscribed to LaserLight with handle count: 12"},
     {{"Successfully got Sensor ", 20}, {"Successfully got SearchLight ", 14}, {"Successfully got LaserLight ", 12},
      {"Failed", 0}},
     {kSensorFull, kSearchLightFull, kLaserLightFull}, {}},
    // The 2024 and 2025 sensor class names the host and its place the older way; EntityIdentifier,
    // TargetRelativePosition and PowerOn are asked for only under 2026.
    {"Fom2025LegacySensor", "2025", {},
     {"Successfully got Sensor Host attribute handle (legacy): ", "Successfully got Sensor Id attribute handle: ",
      "Successfully got Sensor RelativeLocation attribute handle (legacy): ",
      "Successfully got Sensor YHalfAngle attribute handle: ",
      "Successfully subscribed to SensorFieldOfView with handle count: 17"},
     {{"Successfully got Sensor ", 17}, {"Failed", 0}, {"Successfully got Sensor HostObjectIdentifier", 0},
      {"Successfully got SearchLight", 0}, {"Successfully got LaserLight", 0},
      {"Successfully subscribed to SearchLight", 0}},
     {{kLegacySensor, {}}}, {}},
    {"Fom2024LegacySensor", "2024", {},
     {"Successfully got Sensor Host attribute handle (legacy): ",
      "Successfully got Sensor RelativeLocation attribute handle (legacy): ",
      "Successfully subscribed to SensorFieldOfView with handle count: 17"},
     {{"Successfully got Sensor ", 17}, {"Failed", 0}},
     {{kLegacySensor, {}}}, {}},
    {"HostUnderNeitherName", "2025",
     {{"ZEX-WFDExt-12_evolved.xml", "SensorFieldOfView", "Host"}},
     {"Failed to get Sensor Host attribute handle: ",
      "Successfully subscribed to SensorFieldOfView with handle count: 16"},
     {{"Failed", 1}, {"Successfully got Sensor ", 16}},
     {{kLegacySensor, {}}}, {}},
    {"LaserLightAttributeMissing", "2026", {{"ZEX-Physical-3_evolved.xml", "LaserLight", "Spread"}},
     {"Failed to get LaserLight Spread attribute handle: ",
      "Successfully subscribed to LaserLight with handle count: 11"},
     {{"Failed", 1}, {"Successfully got LaserLight ", 11}},
     {kSensorFull, kSearchLightFull, kLaserLightFull}, {}},
    // A class the FOM lacks is passed over without a line; the other classes go on.
    {"SearchLightClassMissing", "2026", {{"ZEX-Physical-3_evolved.xml", "SearchLight", ""}},
     {"Successfully subscribed to SensorFieldOfView with handle count: 20",
      "Successfully subscribed to LaserLight with handle count: 12"},
     {{"Successfully got SearchLight", 0}, {"Failed", 0}, {"Successfully subscribed to SearchLight", 0}},
     {kSensorFull, kLaserLightFull}, {L"ObjectClass_invalid"}},
    {"RprFomOnly", "No ZEX TRIAD, RPR FOM only", {}, {}, {{"Successfully", 0}, {"Failed", 0}}, {},
     {L"ObjectClass_invalid"}},
};

// Each case's name becomes its test name suffix, so names must be distinct and valid as gtest
// identifiers.
INSTANTIATE_TEST_SUITE_P(Cases, SensorLightHandlesTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Only the version text decides: with the 2026 classes in the FOM but another version chosen, the lights and
// the sensor's three newest attributes are neither looked up nor subscribed.
TEST_F(FamilySetupTest, LightsAndNewestSensorAttributesOnlyUnderVersion2026)
{
    SetupFederate federate;
    FederateLog log(federate);
    join(federate, "2026");
    // The federate joins with the 2026 FOM and then has its version text changed, so the 2026
    // classes exist in the FOM yet lookup must follow the text.
    federate.m_fomVersion = "2025";
    // Clearing the log drops the join's lines, so the counts below see only lookup and
    // subscription.
    log.clear();

    runSensorsAndLights(federate);

    // 17 is the legacy sensor's count, as in Fom2025LegacySensor.
    EXPECT_EQ(countStarting(log, "Successfully got Sensor "), 17);
    EXPECT_EQ(countStarting(log, "Successfully got Sensor PowerOn"), 0);
    EXPECT_EQ(subscribed(kSensor).count(L"PowerOn"), 0u);
    EXPECT_EQ(countStarting(log, "Successfully got SearchLight"), 0);
    EXPECT_EQ(countStarting(log, "Successfully got LaserLight"), 0);
    EXPECT_EQ(subscribeCalls(kSearchLight) + subscribeCalls(kLaserLight), 0);
}

TEST_F(FamilySetupTest, RefusedSensorSubscriptionLeavesTheLightsSubscribed)
{
    SetupFederate federate;
    FederateLog log(federate);
    join(federate, "2026");
    federate.acquireSensorAndLightAttributeHandles();
    // Only the next subscribeObjectClassAttributes call throws. It is armed after lookup and the
    // sensor subscribes before the lights, so it lands on the sensor's subscription alone.
    EmbeddedRtiTesting::failNextCall<rti1516e::RTIinternalError>(L"subscribeObjectClassAttributes", L"refused");

    federate.subscribeSensorsAndLights();

    EXPECT_TRUE(log.contains("debug: Failed to subscribe to SensorFieldOfView: refused"));
    EXPECT_EQ(countStarting(log, "Successfully subscribed to SensorFieldOfView"), 0);
    // The lights still get every attribute except RelativePosition, exactly as when nothing fails.
    EXPECT_EQ(subscribed(kSearchLight), without(everyAttribute(kSearchLight), kSearchLightFull.second));
    EXPECT_EQ(subscribed(kLaserLight), without(everyAttribute(kLaserLight), kLaserLightFull.second));
}

} // namespace
