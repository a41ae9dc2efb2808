/*
 * Runs the federate's WFD extended-attribute and Mimic handle lookups and subscriptions against
 * the embedded RTI, checking the debug lines logged and the attributes that end up subscribed.
 * Parameterised cases vary the FOM version text and strip an attribute or a whole module, and
 * runCase compares the outcome with each case. Two plain tests check the handle text carried in a
 * success line, and that a refused WFD subscription still leaves Mimic subscribed.
 */
#include "FamilySetupSupport.h"

namespace {

const std::wstring kWfd = L"HLAobjectRoot.WfdExtendedAttributes";
const std::wstring kMimic = L"HLAobjectRoot.MimicObject";

// Both lookups run before either subscription, since each subscription takes the handles its own
// lookup found.
void runWfdAndMimic(SetupFederate& federate)
{
    federate.acquireWfdExtendedAttributeHandles();
    federate.acquireMimicAttributeHandles();
    federate.subscribeWfdExtendedAttributes();
    federate.subscribeMimicObjects();
}

class WfdMimicHandlesTest : public FamilySetupTest, public ::testing::WithParamInterface<FamilyCase>
{
};

TEST_P(WfdMimicHandlesTest, LinesAndSubscriptions)
{
    runCase(GetParam(), runWfdAndMimic);
}

// Five WFD attributes log nothing on success; the other thirteen and all ten Mimic attributes do.
const FamilyCase kCases[] = {
    {"Fom2025", "2025", {},
     {"Successfully got WFD AssociatedEntityIdentifier attribute handle: ",
      "Successfully got WFD ExtendedAttributes attribute handle: ",
      "Successfully got Mimic EntityIdentifier attribute handle: ",
      "Successfully got Mimic MimicCharacterPatches attribute handle: ",
      "Successfully subscribed to WFD Extended Attributes with handle count: 18",
      "Successfully subscribed to Mimic Objects with handle count: 10"},
     {{"Successfully got WFD ", 13}, {"Successfully got Mimic ", 10}, {"Failed", 0}, {"WFD ", 0}},
     {{kWfd, {}}, {kMimic, {}}}, {}},
    {"Fom2026", "2026", {},
     {"Successfully subscribed to WFD Extended Attributes with handle count: 18",
      "Successfully subscribed to Mimic Objects with handle count: 10"},
     {{"Successfully got WFD ", 13}, {"Failed", 0}},
     {{kWfd, {}}, {kMimic, {}}}, {}},
    // The 2024 module predates SimEngineAddress and Markings.
    {"Fom2024WithoutOptionalAttributes", "2024", {},
     {"WFD SimEngineAddress attribute not available (optional 2025 FOM attribute): ",
      "WFD Markings attribute not available (optional 2025 FOM attribute): ",
      "Successfully subscribed to WFD Extended Attributes with handle count: 16",
      "Successfully subscribed to Mimic Objects with handle count: 10"},
     {{"Successfully got WFD ", 12}, {"Failed", 0}},
     {{kWfd, {}}, {kMimic, {}}}, {}},
    {"OneAttributeMissing", "2025", {{"ZEX-WFDExt-12_evolved.xml", "WfdExtendedAttributes", "RangeItems"}},
     {"Failed to get WFD RangeItems attribute handle: ",
      "Successfully subscribed to WFD Extended Attributes with handle count: 17"},
     {{"Failed to get WFD ", 1}, {"Successfully got WFD ", 12}},
     {{kWfd, {}}, {kMimic, {}}}, {}},
    // Without the class every attribute is still asked for and reports its own refusal; nothing is subscribed.
    {"MimicModuleMissing", "2025", {{"ZEX-Mimic-7_evolved.xml", "", ""}},
     {"Failed to get Mimic EntityIdentifier attribute handle: ",
      "Failed to get Mimic MimicCharacterPatches attribute handle: ",
      "Successfully subscribed to WFD Extended Attributes with handle count: 18"},
     {{"Failed to get Mimic ", 10}, {"Successfully got Mimic ", 0}, {"Successfully subscribed to Mimic", 0}},
     {{kWfd, {}}}, {kMimic, L"ObjectClass_invalid"}},
    {"RprFomOnly", "No ZEX TRIAD, RPR FOM only", {},
     {"Failed to get WFD AssociatedObjectIdentifier attribute handle: ",
      "WFD SimEngineAddress attribute not available (optional 2025 FOM attribute): ",
      "WFD Markings attribute not available (optional 2025 FOM attribute): ",
      "Failed to get WFD ExtendedAttributes attribute handle: ",
      "Failed to get Mimic EntityIdentifier attribute handle: "},
     {{"Failed to get WFD ", 16}, {"Failed to get Mimic ", 10}, {"Successfully", 0}},
     {}, {L"ObjectClass_invalid"}},
};

// Case names become test name suffixes. The counts hang together: WFD has 18 handles under 2025,
// while 2024 lacks the two optional attributes, leaving 16. Under RPR FOM only, 16 failures plus 2
// not-available lines account for all 18.
INSTANTIATE_TEST_SUITE_P(Cases, WfdMimicHandlesTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// WfdSessionId is not one of the five silent attributes, so its success line ends in the handle's
// text.
TEST_F(FamilySetupTest, WfdSuccessLineCarriesTheHandleText)
{
    SetupFederate federate;
    FederateLog log(federate);
    join(federate, "2025");
    federate.acquireWfdExtendedAttributeHandles();

    const auto wfd = federate.rti().getObjectClassHandle(kWfd);
    // The expected line is built from the RTI's own handle through textOf, so the test holds
    // whatever text the RTI gives that handle.
    EXPECT_TRUE(log.contains("debug: Successfully got WFD WfdSessionId attribute handle: " +
                             textOf(federate.rti().getAttributeHandle(wfd, L"WfdSessionId"))));
}

TEST_F(FamilySetupTest, RefusedWfdSubscriptionLeavesMimicSubscribed)
{
    SetupFederate federate;
    FederateLog log(federate);
    join(federate, "2025");
    federate.acquireWfdExtendedAttributeHandles();
    federate.acquireMimicAttributeHandles();
    // Armed after both lookups, the single failure hits the first subscribe call. That call is
    // WFD's, because WFD is subscribed before Mimic.
    EmbeddedRtiTesting::failNextCall<rti1516e::RTIinternalError>(L"subscribeObjectClassAttributes", L"refused");

    federate.subscribeWfdExtendedAttributes();
    federate.subscribeMimicObjects();

    EXPECT_TRUE(log.contains("debug: Failed to subscribe to WFD Extended Attributes: refused"));
    EXPECT_EQ(countStarting(log, "Successfully subscribed to WFD"), 0);
    // The refused class is left with no subscribed attributes, while Mimic gets every one of its
    // own.
    EXPECT_TRUE(subscribed(kWfd).empty());
    EXPECT_EQ(subscribed(kMimic), everyAttribute(kMimic));
}

} // namespace
