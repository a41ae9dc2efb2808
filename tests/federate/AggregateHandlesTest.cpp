/*
 * Checks, for several FOM families, which lines the federate logs while it gets aggregate
 * attribute handles and subscribes to the three aggregate classes, and which attributes each class
 * ends up subscribed with. runAggregates performs the two federate steps, handles first and
 * subscriptions second, and every test here keeps that order. The FamilyCase table is passed to
 * runCase. The look-up test finds which class the fifteen aggregate look-ups go to by reading the
 * embedded RTI's getAttributeHandle records. The Spatial and refusal tests make chosen RTI calls
 * throw, to show how the federate falls back or carries on.
 */
#include "FamilySetupSupport.h"

namespace {

// Each name extends the one before, so kWfdAggregate is the deepest class and its name begins with
// both of the others.
const std::wstring kAggregate = L"HLAobjectRoot.BaseEntity.AggregateEntity";
const std::wstring kNetnAggregate = kAggregate + L".NETN_Aggregate";
const std::wstring kWfdAggregate = kNetnAggregate + L".WfdAggregateEntity";

// Acquires the handles before subscribing; the subscription step builds its sets from those
// handles, as the refusal test at the end also assumes.
void runAggregates(SetupFederate& federate)
{
    federate.acquireAggregateAttributeHandles();
    federate.subscribeAggregateClasses();
}

// Adds nothing to FamilySetupTest; the parameter is one row of kCases.
class AggregateHandlesTest : public FamilySetupTest, public ::testing::WithParamInterface<FamilyCase>
{
};

TEST_P(AggregateHandlesTest, LinesAndSubscriptions)
{
    runCase(GetParam(), runAggregates);
}

// What the published classes define beyond what the monitor keeps: BaseEntity's part-of relation, and the NETN
// unit attributes of NETN_Aggregate.
const std::set<std::wstring> kUnusedOfAggregate = {L"IsPartOf", L"RelativeSpatial"};
// Both sets begin with the two BaseEntity attributes because the NETN classes inherit them too. A
// class's expected subscription is every attribute it has minus its set, as the refusal test
// spells out with without(everyAttribute(...), ...).
const std::set<std::wstring> kUnusedOfNetnAggregate = {
    L"IsPartOf", L"RelativeSpatial", L"Status", L"SubunitList", L"ParentUnit", L"DividedUnitList", L"SourceUnit",
    L"EmbeddedUnitList", L"HigherHeadquarters", L"Mounted", L"SymbolId", L"Echelon", L"EntityList",
    L"SuppliesStatus", L"EquipmentStatus", L"PersonnelStatus", L"VisualSignature", L"HUMINTSignature",
    L"ElectronicSignature", L"CombatValue", L"CoverStatus", L"CaptureStatus", L"Mission", L"Activity", L"Route",
    L"Destination", L"WeaponsControlOrder"};

// Each class is subscribed with every attribute the monitor keeps: the WFD and NETN aggregates with the fifteen
// aggregate attributes and UniqueId and Callsign, none of PhysicalEntity's (which no aggregate class has).
const FamilyCase kCases[] = {
    {"Fom2025", "2025", {},
     {"Getting aggregate attribute handles...", "Successfully got Aggregate EntityIdentifier attribute handle",
      "Successfully got Aggregate EntityType attribute handle",
      "Successfully got AggregateEntity Spatial attribute handle",
      "Successfully got Aggregate ForceIdentifier attribute handle",
      "Successfully got Aggregate VariableDatums attribute handle",
      "Successfully got NETN_Aggregate UniqueId attribute handle",
      "Successfully got NETN_Aggregate Callsign attribute handle",
      "Successfully subscribed to WfdAggregateEntity with handle count: 17",
      "Successfully subscribed to NETN_Aggregate with handle count: 17",
      "Added aggregate spatial handle to AggregateEntity subscription",
      "Added SubAggregateIdentifiers handle to AggregateEntity subscription",
      "Successfully subscribed to AggregateEntity with handle count: 15"},
     {{"Successfully got Aggregate ", 14}, {"Failed", 0}},
     {{kWfdAggregate, kUnusedOfNetnAggregate},
      {kNetnAggregate, kUnusedOfNetnAggregate},
      {kAggregate, kUnusedOfAggregate}}, {}},
    {"Fom2024", "2024", {},
     {"Successfully subscribed to WfdAggregateEntity with handle count: 17",
      "Successfully subscribed to NETN_Aggregate with handle count: 17",
      "Successfully subscribed to AggregateEntity with handle count: 15"},
     {{"Failed", 0}}, {{kWfdAggregate, kUnusedOfNetnAggregate},
      {kNetnAggregate, kUnusedOfNetnAggregate},
      {kAggregate, kUnusedOfAggregate}}, {}},
    {"Fom2026", "2026", {},
     {"Successfully subscribed to WfdAggregateEntity with handle count: 17",
      "Successfully subscribed to AggregateEntity with handle count: 15"},
     {{"Failed", 0}}, {{kWfdAggregate, kUnusedOfNetnAggregate},
      {kNetnAggregate, kUnusedOfNetnAggregate},
      {kAggregate, kUnusedOfAggregate}}, {}},
    // The RPR FOM alone has AggregateEntity only.
    {"RprFomOnly", "No ZEX TRIAD, RPR FOM only", {},
     {"Getting aggregate attribute handles...", "Added aggregate spatial handle to AggregateEntity subscription",
      "Added SubAggregateIdentifiers handle to AggregateEntity subscription",
      "Successfully subscribed to AggregateEntity with handle count: 15"},
     {{"Successfully got NETN_Aggregate", 0}, {"Successfully subscribed to", 1}, {"Failed", 0}},
     {{kAggregate, kUnusedOfAggregate}}, {L"ObjectClass_invalid"}},
    {"NetnAggregateWithoutCallsign", "2025", {{"NETN-MRM.xml", "NETN_Aggregate", "Callsign"}},
     {"Failed to get NETN_Aggregate Callsign attribute handle: ",
      "Successfully subscribed to WfdAggregateEntity with handle count: 16",
      "Successfully subscribed to NETN_Aggregate with handle count: 16"},
     {{"Failed", 1}}, {{kWfdAggregate, kUnusedOfNetnAggregate},
      {kNetnAggregate, kUnusedOfNetnAggregate},
      {kAggregate, kUnusedOfAggregate}}, {}},
};

// The table's handle counts: 17 is the fifteen aggregate attributes plus UniqueId and Callsign. 16
// drops Callsign once the NETN-MRM.xml removal leaves NETN_Aggregate without it. 15 is
// AggregateEntity's share, which has neither NETN attribute. Instances are named after each row's
// name field.
INSTANTIATE_TEST_SUITE_P(Cases, AggregateHandlesTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The aggregate attributes are looked up on the base class when the FOM has it, else on the most derived class,
// else on the middle one; with none of the three nothing at all happens.
struct LookupClassCase
{
    const char* name;
    // The only aggregate classes the federate is left knowing, as if the joined FOM defined just
    // these.
    std::vector<std::wstring> knownClasses;
    std::wstring lookupClass; // empty: no look-up
};

// Lets gtest print a case by its name in failure messages.
std::ostream& operator<<(std::ostream& stream, const LookupClassCase& c)
{
    return stream << c.name;
}

class AggregateLookupClassTest : public FamilySetupTest, public ::testing::WithParamInterface<LookupClassCase>
{
};

TEST_P(AggregateLookupClassTest, FifteenHandlesComeFromTheChosenClass)
{
    SetupFederate federate;
    FederateLog log(federate);
    join(federate, "2025");
    // Narrowed after the join, so the class list comes from the 2025 FOM first and is then cut
    // down to the case's classes.
    federate.keepOnlyAggregateClasses(GetParam().knownClasses);
    // Both logs are cleared so that only what acquireAggregateAttributeHandles does is counted,
    // not the look-ups and lines from joining.
    EmbeddedRtiTesting::clearOperationLog();
    log.clear();

    federate.acquireAggregateAttributeHandles();

    std::set<std::wstring> lookupClasses;
    int aggregateLookups = 0;
    // Each record carries the class name first and the attribute name second; UniqueId and
    // Callsign are NETN look-ups, so they are left out of the fifteen.
    for (const auto& record : EmbeddedRtiTesting::operationLog(L"getAttributeHandle"))
        if (record.arguments.at(1) != L"UniqueId" && record.arguments.at(1) != L"Callsign") {
            lookupClasses.insert(record.arguments.at(0));
            ++aggregateLookups;
        }
    // Case None: an empty expected class stands for "no look-up", so neither a log line nor a
    // single aggregate look-up may appear.
    if (GetParam().lookupClass.empty()) {
        EXPECT_TRUE(log.lines().empty());
        EXPECT_EQ(aggregateLookups, 0);
    } else {
        // All fifteen look-ups go to one class, so the set holds exactly that one: for example,
        // WithoutAggregateEntity gives {kWfdAggregate}.
        EXPECT_EQ(lookupClasses, std::set<std::wstring>{GetParam().lookupClass});
        EXPECT_EQ(aggregateLookups, 15);
        // Fifteen look-ups produce fourteen lines with this prefix. Spatial logs as "Successfully
        // got AggregateEntity Spatial", and because "AggregateEntity" has no space after
        // "Aggregate", that line does not match.
        EXPECT_EQ(countStarting(log, "Successfully got Aggregate "), 14);
    }
}

// The rows cover each step of the priority order: base class present, base class missing, only the
// middle class, and none.
const LookupClassCase kLookupCases[] = {
    {"AllThree", {kAggregate, kNetnAggregate, kWfdAggregate}, kAggregate},
    {"WithoutAggregateEntity", {kNetnAggregate, kWfdAggregate}, kWfdAggregate},
    {"NetnAggregateOnly", {kNetnAggregate}, kNetnAggregate},
    {"None", {}, L""},
};

INSTANTIATE_TEST_SUITE_P(Cases, AggregateLookupClassTest, ::testing::ValuesIn(kLookupCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Spatial is asked of the look-up class (the third look-up), then of BaseEntity (the fourth).
struct SpatialCase
{
    const char* name;
    // Positions, counted from 1 among the federate's getAttributeHandle calls in this test, that
    // throw NameNotFound. 3 is Spatial on the look-up class and 4 is Spatial on BaseEntity.
    std::set<int> refusedLookups;
    std::vector<std::string> lines;
    // How many of the three classes have Spatial in their subscribed set: 3 when BaseEntity's
    // handle is used, 0 when both look-ups are refused.
    int subscribedWithSpatial; // of the three classes
};

std::ostream& operator<<(std::ostream& stream, const SpatialCase& c)
{
    return stream << c.name;
}

class AggregateSpatialTest : public FamilySetupTest, public ::testing::WithParamInterface<SpatialCase>
{
};

TEST_P(AggregateSpatialTest, FallsBackToBaseEntity)
{
    SetupFederate federate;
    FederateLog log(federate);
    join(federate, "2025");
    log.clear();
    // The counter is shared so that every copy of the hook counts in the same place. It is
    // incremented before the check, so the first call is number 1.
    auto calls = std::make_shared<int>(0);
    const std::set<int> refused = GetParam().refusedLookups;
    EmbeddedRtiTesting::failNextCallWith(
        L"getAttributeHandle",
        [calls, refused] {
            if (refused.count(++*calls))
                throw rti1516e::NameNotFound(L"no Spatial here");
        },
        kFederate, -1);

    runAggregates(federate);

    // Only name, FOM and lines are filled in; the other fields are left empty.
    const FamilyCase expected{GetParam().name, "2025", {}, GetParam().lines, {}, {}, {}};
    expectCase(expected, log);
    // The look-up class's own Spatial line must never appear, because look-up 3 is refused in both
    // cases.
    EXPECT_EQ(countStarting(log, "Successfully got AggregateEntity Spatial"), 0);
    // The "Added" line appears once when the BaseEntity handle survives, and not at all when it is
    // cleared.
    EXPECT_EQ(countStarting(log, "Added aggregate spatial handle"), GetParam().subscribedWithSpatial > 0 ? 1 : 0);
    // Each subscribed set holds Spatial at most once, so the sum is 0 to 3: here either 3 or 0.
    EXPECT_EQ(int(subscribed(kAggregate).count(L"Spatial") + subscribed(kNetnAggregate).count(L"Spatial") +
                  subscribed(kWfdAggregate).count(L"Spatial")),
              GetParam().subscribedWithSpatial);
}

const SpatialCase kSpatialCases[] = {
    {"BaseEntityHasIt", {3},
     {"AggregateEntity Spatial attribute not available: no Spatial here",
      "Successfully got BaseEntity Spatial attribute handle for aggregates",
      "Added aggregate spatial handle to AggregateEntity subscription",
      "Successfully subscribed to AggregateEntity with handle count: 15"},
     3},
    // Both refused: the handle is cleared and drops out of all three sets.
    {"NeitherHasIt", {3, 4},
     {"AggregateEntity Spatial attribute not available: no Spatial here",
      "BaseEntity Spatial attribute not available: no Spatial here",
      "Successfully subscribed to WfdAggregateEntity with handle count: 16",
      "Successfully subscribed to NETN_Aggregate with handle count: 16",
      "Successfully subscribed to AggregateEntity with handle count: 14"},
     0},
};

// In NeitherHasIt, each class loses exactly one handle: 17 becomes 16 for the two NETN classes and
// 15 becomes 14 for AggregateEntity.
INSTANTIATE_TEST_SUITE_P(Cases, AggregateSpatialTest, ::testing::ValuesIn(kSpatialCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FamilySetupTest, RefusedWfdAggregateSubscriptionLeavesTheOthersSubscribed)
{
    SetupFederate federate;
    FederateLog log(federate);
    join(federate, "2025");
    federate.acquireAggregateAttributeHandles();
    // Only the next subscribeObjectClassAttributes call throws. That call is WfdAggregateEntity's,
    // since the table's log order shows it subscribed first.
    EmbeddedRtiTesting::failNextCall<rti1516e::RTIinternalError>(L"subscribeObjectClassAttributes", L"refused");

    federate.subscribeAggregateClasses();

    // The refusal is logged at debug level with the RTI's message, and the loop goes on to the
    // remaining classes.
    EXPECT_TRUE(log.contains("debug: Failed to subscribe to WfdAggregateEntity: refused"));
    // Both remaining classes still get their full expected sets despite the earlier refusal.
    EXPECT_EQ(subscribed(kNetnAggregate), without(everyAttribute(kNetnAggregate), kUnusedOfNetnAggregate));
    EXPECT_EQ(subscribed(kAggregate), without(everyAttribute(kAggregate), kUnusedOfAggregate));
}

} // namespace
