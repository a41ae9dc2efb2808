/*
 * Checks how the federate sets up the radio transmitter and receiver classes. Each FamilyCase
 * picks a FOM version and, optionally, modules with one attribute or a whole class removed;
 * runCase then runs runRadios and compares the resulting log lines, the counts of lines starting
 * with given texts and the subscribed attributes against the case. The same two calls serve every
 * version because the radio classes come from the RPR FOM. A last test makes the transmitter's
 * subscription fail and checks that the receiver is still subscribed to all of its attributes.
 */
#include "FamilySetupSupport.h"

namespace {

const std::wstring kTransmitter = L"HLAobjectRoot.EmbeddedSystem.RadioTransmitter";
const std::wstring kReceiver = L"HLAobjectRoot.EmbeddedSystem.RadioReceiver";
// Module name used by the cases that remove a radio attribute or class.
const char* const kRpr = "RPR_FOM_v2.0_1516-2010.xml";

// Handles are acquired first and subscription follows; the subscription counts of 20 and 7 in the
// cases match the number of handles acquired for each class.
void runRadios(SetupFederate& federate)
{
    federate.acquireRadioAttributeHandles();
    federate.subscribeRadios();
}

class RadioHandlesTest : public FamilySetupTest, public ::testing::WithParamInterface<FamilyCase>
{
};

TEST_P(RadioHandlesTest, LinesAndSubscriptions)
{
    runCase(GetParam(), runRadios);
}

// Only the three EmbeddedSystem attributes log their handle; every other success line ends in "handle".
const std::vector<std::string> kEveryRadioLine = {
    "Successfully got RadioTransmitter EntityIdentifier attribute handle: ",
    "Successfully got RadioTransmitter RelativePosition attribute handle: ",
    "Successfully got RadioTransmitter AntennaPatternData attribute handle",
    "Successfully got RadioTransmitter TransmitterOperationalStatus attribute handle",
    "Successfully got RadioTransmitter RFModulationSystemType attribute handle",
    "Successfully got RadioTransmitter WorldLocation attribute handle",
    "Successfully got RadioReceiver EntityIdentifier attribute handle: ",
    "Successfully got RadioReceiver RelativePosition attribute handle: ",
    "Successfully got RadioReceiver ReceiverOperationalStatus attribute handle",
    "Successfully subscribed to RadioTransmitter attributes with handle count: 20",
    "Successfully subscribed to RadioReceiver attributes with handle count: 7"};

// The radio classes are RPR FOM classes: every version has them.
const FamilyCase kCases[] = {
    {"Fom2025", "2025", {}, kEveryRadioLine,
     {{"Successfully got RadioTransmitter ", 20}, {"Successfully got RadioReceiver ", 7}, {"Failed", 0}},
     {{kTransmitter, {}}, {kReceiver, {}}}, {}},
    {"Fom2024", "2024", {}, kEveryRadioLine, {{"Failed", 0}}, {{kTransmitter, {}}, {kReceiver, {}}}, {}},
    {"Fom2026", "2026", {}, kEveryRadioLine, {{"Failed", 0}}, {{kTransmitter, {}}, {kReceiver, {}}}, {}},
    {"RprFomOnly", "No ZEX TRIAD, RPR FOM only", {}, kEveryRadioLine, {{"Failed", 0}},
     {{kTransmitter, {}}, {kReceiver, {}}}, {}},
    {"TransmitterAttributeMissing", "2025", {{kRpr, "RadioTransmitter", "SpreadSpectrum"}},
     {"Failed to get RadioTransmitter SpreadSpectrum attribute handle: ",
      "Successfully subscribed to RadioTransmitter attributes with handle count: 19"},
     {{"Failed", 1}, {"Successfully got RadioTransmitter ", 19}},
     {{kTransmitter, {}}, {kReceiver, {}}}, {}},
    // Without its class every receiver attribute is still asked for; the class is then passed over silently.
    {"ReceiverClassMissing", "2025", {{kRpr, "RadioReceiver", ""}},
     {"Failed to get RadioReceiver EntityIdentifier attribute handle: ",
      "Failed to get RadioReceiver ReceiverOperationalStatus attribute handle: ",
      "Successfully subscribed to RadioTransmitter attributes with handle count: 20"},
     {{"Failed to get RadioReceiver ", 7}, {"Successfully got RadioReceiver", 0},
      {"Successfully subscribed to RadioReceiver", 0}},
     {{kTransmitter, {}}}, {L"ObjectClass_invalid"}},
    {"BothClassesMissing", "2025", {{kRpr, "RadioReceiver", ""}, {kRpr, "RadioTransmitter", ""}},
     {"Failed to get RadioTransmitter EntityIdentifier attribute handle: ",
      "Failed to get RadioTransmitter WorldLocation attribute handle: ",
      "Failed to get RadioReceiver EntityIdentifier attribute handle: "},
     {{"Failed to get RadioTransmitter ", 20}, {"Failed to get RadioReceiver ", 7}, {"Successfully", 0}},
     {}, {L"ObjectClass_invalid"}},
};

// Each test is named after its case, e.g.
// Cases/RadioHandlesTest.LinesAndSubscriptions/ReceiverClassMissing.
INSTANTIATE_TEST_SUITE_P(Cases, RadioHandlesTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FamilySetupTest, RefusedTransmitterSubscriptionLeavesTheReceiverSubscribed)
{
    SetupFederate federate;
    FederateLog log(federate);
    join(federate, "2025");
    // Handles are acquired before the failure is armed, so only the subscription call is refused.
    federate.acquireRadioAttributeHandles();
    // The next subscribeObjectClassAttributes throws; the transmitter's subscription gets the
    // failure, so it must be the one attempted first.
    EmbeddedRtiTesting::failNextCall<rti1516e::RTIinternalError>(L"subscribeObjectClassAttributes", L"refused");

    federate.subscribeRadios();

    // The failure line carries the exception's text.
    EXPECT_TRUE(log.contains("debug: Failed to subscribe to RadioTransmitter attributes: refused"));
    EXPECT_EQ(countStarting(log, "Successfully subscribed to RadioTransmitter"), 0);
    EXPECT_TRUE(log.contains("debug: Successfully subscribed to RadioReceiver attributes with handle count: 7"));
    // The receiver's subscription goes ahead after the transmitter's failure and covers every
    // receiver attribute.
    EXPECT_EQ(subscribed(kReceiver), everyAttribute(kReceiver));
}

} // namespace
