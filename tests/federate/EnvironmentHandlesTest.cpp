/*
 * Runs the environment-process, surface and layer attribute families on their own against the
 * embedded RTI, and checks what they log and what they subscribe. Each parameterised case uses
 * runCase to join with a FOM version and any module edits, then runs runEnvironment. It then
 * checks the case's ordered debug lines, its prefix counts, the attribute sets the RTI holds for
 * each class, and the classes the RTI was never asked to subscribe. The last test makes the RTI
 * refuse one subscription call and checks that the remaining surface classes are still subscribed.
 */
#include "FamilySetupSupport.h"

namespace {

const std::wstring kProcess = L"HLAobjectRoot.EnvironmentProcess";
const std::wstring kLand = L"HLAobjectRoot.METOC_Root.EnvironmentCondition.Weather.LandSurface";
// Each ZEX_ name is its parent's full name plus one more component, which is how the RTI names a
// nested class.
const std::wstring kZexLand = kLand + L".ZEX_LandSurface";
const std::wstring kWater = L"HLAobjectRoot.METOC_Root.EnvironmentCondition.Weather.WaterSurface";
const std::wstring kZexWater = kWater + L".ZEX_WaterSurface";
const std::wstring kTroposphere = L"HLAobjectRoot.METOC_Root.EnvironmentCondition.Weather.TroposphereLayer";
const std::wstring kZexTroposphere = kTroposphere + L".ZEX_TroposphereLayer";
const std::wstring kSubsurface = L"HLAobjectRoot.METOC_Root.EnvironmentCondition.SubsurfaceLayer";
const std::wstring kZexSubsurface = kSubsurface + L".ZEX_SubsurfaceLayer";

// Every class here has an empty excused set, so each must be subscribed with every attribute the
// joined FOM gives it, apart from HLAprivilegeToDeleteObject, which everyAttribute drops.
const std::vector<std::pair<std::wstring, std::set<std::wstring>>> kEveryClassFull = {
    {kProcess, {}}, {kLand, {}},        {kZexLand, {}},       {kWater, {}},         {kZexWater, {}},
    {kTroposphere, {}}, {kZexTroposphere, {}}, {kSubsurface, {}}, {kZexSubsurface, {}}};

// Every acquire phase runs before any subscribe phase because the subscription counts are built
// from the handles the acquire lines report. For example, ZEX_LandSurface's count of 25 is
// LandSurface's 14 plus its own 11.
void runEnvironment(SetupFederate& federate)
{
    federate.acquireEnvironmentProcessAttributeHandles();
    federate.acquireSurfaceAttributeHandles();
    federate.acquireLayerAttributeHandles();
    // EnvironmentProcess has no subclass in this family, so its subscription carries only the 6
    // handles its acquire phase got.
    federate.subscribeEnvironmentProcesses();
    // Each ZEX_ surface is subscribed with its parent's handles added, so ZEX_WaterSurface's 24 is
    // WaterSurface's 18 plus its own 6. When an edit drops LandSurface Moisture, both counts fall
    // by one: LandSurface to 13 and ZEX_LandSurface to 24.
    federate.subscribeSurfaces();
    // Layers add the same way: ZEX_TroposphereLayer's 15 is 13 plus 2, and ZEX_SubsurfaceLayer's
    // 13 is 9 plus 4. Dropping TroposphereLayer Cloud gives 12 and 14.
    federate.subscribeLayers();
}

// Adds no members of its own; the join and check helpers come from FamilySetupTest and each
// FamilyCase comes from the test parameter.
class EnvironmentHandlesTest : public FamilySetupTest, public ::testing::WithParamInterface<FamilyCase>
{
};

TEST_P(EnvironmentHandlesTest, LinesAndSubscriptions)
{
    // runCase joins as the case says and clears the log so only lines from these phases are
    // matched. It skips every check if the join hit a fatal assertion.
    runCase(GetParam(), runEnvironment);
}

// Land side parent first, water side subclass first; every subscription subclass first, with the parent's
// handles added to its own.
const FamilyCase kCases[] = {
    {"Fom2025", "2025", {},
     {"Successfully got EnvironmentProcess ProcessIdentifier attribute handle",
      "Successfully got LandSurface UniqueId attribute handle",
      "Successfully got ZEX_LandSurface BlowingParticulateMatter attribute handle",
      "Successfully got ZEX_WaterSurface Priority attribute handle",
      "Successfully got WaterSurface VisibilityRange attribute handle",
      "Successfully got TroposphereLayer Cloud attribute handle",
      "Successfully got ZEX_TroposphereLayer WfdWeatherAreaIdentifier attribute handle",
      "Successfully got SubsurfaceLayer BottomType attribute handle",
      "Successfully got ZEX_SubsurfaceLayer Permeability attribute handle",
      "Successfully subscribed to EnvironmentProcess with handle count: 6",
      "Successfully subscribed to ZEX_LandSurface with handle count: 25",
      "Successfully subscribed to LandSurface with handle count: 14",
      "Successfully subscribed to ZEX_WaterSurface with handle count: 24",
      "Successfully subscribed to WaterSurface with handle count: 18",
      "Successfully subscribed to ZEX_TroposphereLayer with handle count: 15",
      "Successfully subscribed to TroposphereLayer with handle count: 13",
      "Successfully subscribed to ZEX_SubsurfaceLayer with handle count: 13",
      "Successfully subscribed to SubsurfaceLayer with handle count: 9"},
     {{"Successfully got EnvironmentProcess ", 6}, {"Successfully got LandSurface ", 14},
      {"Successfully got ZEX_LandSurface ", 11}, {"Successfully got ZEX_WaterSurface ", 6},
      {"Successfully got WaterSurface ", 18}, {"Successfully got TroposphereLayer ", 13},
      {"Successfully got ZEX_TroposphereLayer ", 2}, {"Successfully got SubsurfaceLayer ", 9},
      {"Successfully got ZEX_SubsurfaceLayer ", 4}, {"Failed", 0}},
     kEveryClassFull, {}},
    {"Fom2026", "2026", {},
     {"Successfully subscribed to ZEX_LandSurface with handle count: 25",
      "Successfully subscribed to SubsurfaceLayer with handle count: 9"},
     {{"Failed", 0}}, kEveryClassFull, {}},
    // The 2024 ZEX METOC module predates BlowingParticulateMatter.
    {"Fom2024WithoutOptionalAttribute", "2024", {},
     {"ZEX_LandSurface BlowingParticulateMatter attribute not available (optional 2025 FOM attribute): ",
      "Successfully subscribed to ZEX_LandSurface with handle count: 24"},
     {{"Failed", 0}, {"Successfully got ZEX_LandSurface ", 10}}, kEveryClassFull, {}},
    // Without the METOC modules only the environment process is there.
    {"RprFomOnly", "No ZEX TRIAD, RPR FOM only", {},
     {"Successfully subscribed to EnvironmentProcess with handle count: 6"},
     {{"Successfully got EnvironmentProcess ", 6}, {"Successfully", 7}, {"Failed", 0}},
     {{kProcess, {}}}, {L"ObjectClass_invalid"}},
    // A ZEX_ subclass the FOM lacks still gets its parent's handles, so the RTI is asked and refuses.
    {"ZexMetocModuleMissing", "2025", {{"ZEX-METOC-3_evolved.xml", "", ""}},
     {"Failed to subscribe to ZEX_LandSurface: ", "Successfully subscribed to LandSurface with handle count: 14",
      "Failed to subscribe to ZEX_WaterSurface: ", "Successfully subscribed to WaterSurface with handle count: 18",
      "Failed to subscribe to ZEX_TroposphereLayer: ",
      "Successfully subscribed to TroposphereLayer with handle count: 13",
      "Failed to subscribe to ZEX_SubsurfaceLayer: ",
      "Successfully subscribed to SubsurfaceLayer with handle count: 9"},
     {{"Successfully got ZEX_", 0}, {"Failed to get", 0}, {"Failed to subscribe", 4}},
     {{kProcess, {}}, {kLand, {}}, {kWater, {}}, {kTroposphere, {}}, {kSubsurface, {}}}, {}},
    {"SurfaceAttributeMissing", "2025", {{"NETN-METOC.xml", "LandSurface", "Moisture"}},
     {"Failed to get LandSurface Moisture attribute handle: ",
      "Successfully subscribed to ZEX_LandSurface with handle count: 24",
      "Successfully subscribed to LandSurface with handle count: 13"},
     {{"Failed", 1}}, kEveryClassFull, {}},
    {"LayerAttributeMissing", "2025", {{"NETN-METOC.xml", "TroposphereLayer", "Cloud"}},
     {"Failed to get TroposphereLayer Cloud attribute handle: ",
      "Successfully subscribed to ZEX_TroposphereLayer with handle count: 14",
      "Successfully subscribed to TroposphereLayer with handle count: 12"},
     {{"Failed", 1}}, kEveryClassFull, {}},
    // The environment process is asked for its attributes whatever its class handle holds.
    {"EnvironmentProcessClassMissing", "2025", {{"RPR_FOM_v2.0_1516-2010.xml", "EnvironmentProcess", ""}},
     {"Failed to get EnvironmentProcess ProcessIdentifier attribute handle: ",
      "Failed to get EnvironmentProcess EnvironmentRecData attribute handle: ",
      "Successfully subscribed to ZEX_LandSurface with handle count: 25"},
     {{"Failed to get EnvironmentProcess ", 6}, {"Failed", 6}, {"Successfully subscribed to EnvironmentProcess", 0}},
     {{kLand, {}}, {kZexLand, {}}}, {kProcess, L"ObjectClass_invalid"}},
};

// Each instance takes its case's name, which gtest requires to hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, EnvironmentHandlesTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The refusal lands on ZEX_LandSurface because surfaces subscribe subclass first, so it is the
// first class the subscribe phase sends to the RTI.
TEST_F(FamilySetupTest, RefusedSurfaceSubscriptionLeavesTheNextClassesSubscribed)
{
    SetupFederate federate;
    FederateLog log(federate);
    join(federate, "2025");
    federate.acquireSurfaceAttributeHandles();
    // Arms the embedded RTI to throw RTIinternalError with the text "refused" from the next
    // subscribeObjectClassAttributes call.
    EmbeddedRtiTesting::failNextCall<rti1516e::RTIinternalError>(L"subscribeObjectClassAttributes", L"refused");

    federate.subscribeSurfaces();

    // The federate logs the RTI's exception text after the class name, so the full debug line can
    // be matched exactly.
    EXPECT_TRUE(log.contains("debug: Failed to subscribe to ZEX_LandSurface: refused"));
    EXPECT_EQ(countStarting(log, "Successfully subscribed to ZEX_LandSurface"), 0);
    // LandSurface is tried right after the refused class and ZEX_WaterSurface starts the water
    // side, so both being fully subscribed shows the phase carried on past the failure.
    EXPECT_EQ(subscribed(kLand), everyAttribute(kLand));
    EXPECT_EQ(subscribed(kZexWater), everyAttribute(kZexWater));
}

} // namespace
