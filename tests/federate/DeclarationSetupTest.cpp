// The declaration set-up's frame: class handles per FOM version with their retries and the sensor fallback,
// progress and completion, the set-up that must end, and a rejoin that starts from a clean catalog.
#include "DeclarationTestSupport.h"

#include <RTI/Exception.h>

#include <QSignalSpy>

#include <stdexcept>

namespace {

using namespace FomCatalogNames;
using EmbeddedRtiTesting::operationLog;

// A class look-up line with what follows "class handle: " (a handle or an exception text) replaced by "*".
std::string classLineShape(const std::string& line)
{
    // Only the text "class handle: " with its trailing colon counts. A success line that ends at
    // "class handle" with nothing after it has no marker and passes through unchanged, so the
    // table can list it verbatim.
    const std::string marker = "class handle: ";
    const auto at = line.find(marker);
    // Everything after the marker becomes "*". For example, "debug: Failed to get NETN_Aircraft
    // class handle: not known here" becomes "debug: Failed to get NETN_Aircraft class handle: *".
    // This lets a table row match any handle value or exception text.
    return at == std::string::npos ? line : line.substr(0, at + marker.size()) + "*";
}

// Collects the class look-up lines from the federate's log in log order, each normalised by
// classLineShape. Attribute and parameter look-ups that share the same success and failure
// prefixes are dropped. The result is compared whole against the version's table rows.
std::vector<std::string> classLines(const FederateLog& log)
{
    std::vector<std::string> lines;
    for (const auto& line : log.lines()) {
        // rfind with a start position of 0 only tests for a prefix, so this is a starts-with check
        // on the two look-up prefixes.
        const bool lookUp =
            line.rfind("debug: Successfully got ", 0) == 0 || line.rfind("debug: Failed to get ", 0) == 0;
        // What precedes the exception text names the handle looked up.
        const std::string head = line.substr(0, line.find(": ", std::string("debug: ").size()));
        // The search for "class handle" looks only at the head, which ends at the first ": " after
        // "debug: ". An attribute failure whose exception text happens to say "class handle" is
        // therefore not taken for a class line. If no such separator exists, find returns npos and
        // the head is the whole line. Interaction class lines also contain "class handle" and are
        // kept.
        if (lookUp && head.find("class handle") != std::string::npos)
            lines.push_back(classLineShape(line));
    }
    // Empty when the log has no class look-ups, which would make any non-empty expected table fail
    // the comparison.
    return lines;
}

// True when `expected` appears in `lines` in order, other lines between allowed.
bool appearInOrder(const std::vector<std::string>& expected, const std::vector<std::string>& lines)
{
    // Subsequence match. Each search starts just past the previous hit, so a line that appears
    // twice in `expected` needs two separate occurrences in `lines`. An empty `expected` is always
    // true.
    auto next = lines.begin();
    for (const auto& wanted : expected) {
        next = std::find(next, lines.end(), wanted);
        if (next == lines.end())
            return false;
        // Stepping past the hit stops the next wanted line from matching the same element.
        ++next;
    }
    return true;
}

// The class look-up lines in table order, each with the versions that write it.
struct ClassLine
{
    // The exact log text, or its classLineShape form ending in "*" where a handle or an exception
    // text follows.
    const char* line;
    // A bit mask of FOM versions. A row is expected when its mask shares a bit with the case's
    // versionBit.
    unsigned versions;
};

// The sensor field-of-view row whose name carries the RectangularPyramid suffix belongs to these
// two versions only; 2026 uses a different class path.
const unsigned k2024And2025 = Fom2024 | Fom2025;

// Row order is the order the set-up logs its look-ups. The test compares the filtered rows with
// EXPECT_EQ, so any reordering, missing line or extra look-up fails, not just a wrong outcome.
// Each NETN or METOC class has a success row for the ZEX versions and a failure row for RprOnly,
// so every version logs one line per class it tries.
const ClassLine kClassLines[] = {
    {"debug: Successfully got Human class handle", kEveryVersion},
    {"debug: Successfully got NonHuman class handle", kEveryVersion},
    {"debug: Successfully got Lifeform class handle", kEveryVersion},
    {"debug: Successfully got Platform class handle", kEveryVersion},
    {"debug: Successfully got CulturalFeature class handle", kEveryVersion},
    {"debug: Successfully got Munition class handle", kEveryVersion},
    {"debug: Successfully got PhysicalEntity class handle", kEveryVersion},
    {"debug: Successfully got BaseEntity class handle", kEveryVersion},
    {"debug: Successfully got NETN_Aircraft class handle", kZexVersions},
    {"debug: Failed to get NETN_Aircraft class handle: *", RprOnly},
    {"debug: Successfully got NETN_AmphibiousVehicle class handle", kZexVersions},
    {"debug: Failed to get NETN_AmphibiousVehicle class handle: *", RprOnly},
    {"debug: Successfully got NETN_GroundVehicle class handle", kZexVersions},
    {"debug: Failed to get NETN_GroundVehicle class handle: *", RprOnly},
    {"debug: Successfully got NETN_MultiDomainPlatform class handle", kZexVersions},
    {"debug: Failed to get NETN_MultiDomainPlatform class handle: *", RprOnly},
    {"debug: Successfully got NETN_Spacecraft class handle", kZexVersions},
    {"debug: Failed to get NETN_Spacecraft class handle: *", RprOnly},
    {"debug: Successfully got NETN_SubmersibleVessel class handle", kZexVersions},
    {"debug: Failed to get NETN_SubmersibleVessel class handle: *", RprOnly},
    {"debug: Successfully got NETN_SurfaceVessel class handle", kZexVersions},
    {"debug: Failed to get NETN_SurfaceVessel class handle: *", RprOnly},
    {"debug: Successfully got ZEX_SurfaceVessel class handle (2026 only)", Fom2026},
    {"debug: Successfully got NETN_Human class handle", kZexVersions},
    {"debug: Failed to get NETN_Human class handle: *", RprOnly},
    {"debug: Successfully got NETN_NonHuman class handle", kZexVersions},
    {"debug: Failed to get NETN_NonHuman class handle: *", RprOnly},
    {"debug: Successfully got NETN_CulturalFeature class handle", kZexVersions},
    {"debug: Failed to get NETN_CulturalFeature class handle: *", RprOnly},
    {"debug: Successfully got NETN_Munition class handle", kZexVersions},
    {"debug: Failed to get NETN_Munition class handle: *", RprOnly},
    {"debug: Successfully got WfdExtendedAttributes class handle", kZexVersions},
    {"debug: Failed to get WfdExtendedAttributes class handle: *", RprOnly},
    {"debug: Successfully got MimicObject class handle", kZexVersions},
    {"debug: Failed to get MimicObject class handle: *", RprOnly},
    {"debug: Successfully got SensorFieldOfView class handle (ZEX TRIAD 2026+)", Fom2026},
    {"debug: Successfully got SensorFieldOfView.RectangularPyramid class handle (ZEX TRIAD 2024-2025)",
     k2024And2025},
    {"debug: Failed to get SensorFieldOfView class handle: *", RprOnly},
    {"debug: Successfully got SearchLight class handle (2026+ only: EmbeddedSystem.AimableSystem.SearchLight)",
     Fom2026},
    {"debug: Successfully got LaserLight class handle (2026+ only: EmbeddedSystem.AimableSystem.LaserLight)",
     Fom2026},
    {"debug: Successfully got RadioTransmitter class handle", kEveryVersion},
    {"debug: Successfully got RadioReceiver class handle", kEveryVersion},
    {"debug: Successfully got EnvironmentProcess class handle", kEveryVersion},
    {"debug: Successfully got LandSurface class handle: *", kZexVersions},
    {"debug: Failed to get LandSurface class handle: *", RprOnly},
    {"debug: Successfully got ZEX_LandSurface class handle: *", kZexVersions},
    {"debug: Failed to get ZEX_LandSurface class handle: *", RprOnly},
    {"debug: Successfully got ZEX_WaterSurface class handle: *", kZexVersions},
    {"debug: Failed to get ZEX_WaterSurface class handle: *", RprOnly},
    {"debug: Successfully got WaterSurface class handle: *", kZexVersions},
    {"debug: Failed to get WaterSurface class handle: *", RprOnly},
    {"debug: Successfully got TroposphereLayer class handle: *", kZexVersions},
    {"debug: Failed to get TroposphereLayer class handle: *", RprOnly},
    {"debug: Successfully got ZEX_TroposphereLayer class handle: *", kZexVersions},
    {"debug: Failed to get ZEX_TroposphereLayer class handle: *", RprOnly},
    {"debug: Successfully got SubsurfaceLayer class handle: *", kZexVersions},
    {"debug: Failed to get SubsurfaceLayer class handle: *", RprOnly},
    {"debug: Successfully got ZEX_SubsurfaceLayer class handle: *", kZexVersions},
    {"debug: Failed to get ZEX_SubsurfaceLayer class handle: *", RprOnly},
    {"debug: Successfully got AggregateEntity class handle", kEveryVersion},
    {"debug: Successfully got NETN_Aggregate class handle", kZexVersions},
    {"debug: Failed to get NETN_Aggregate class handle: *", RprOnly},
    {"debug: Successfully got WfdAggregateEntity class handle", kZexVersions},
    {"debug: Failed to get WfdAggregateEntity class handle: *", RprOnly},
    {"debug: Successfully got WeaponFire interaction class handle", kEveryVersion},
    {"debug: Successfully got MunitionDetonation interaction class handle", kEveryVersion},
    {"debug: Successfully got EncodedAudioRadioSignal interaction class handle", kEveryVersion},
    {"debug: Successfully got RawBinaryRadioSignal interaction class handle", kEveryVersion},
    {"debug: Successfully got DatabaseIndexRadioSignal interaction class handle", kEveryVersion},
    {"debug: Successfully got ApplicationSpecificRadioSignal interaction class handle", kEveryVersion},
    {"debug: Successfully got Data interaction class handle", kEveryVersion},
    {"debug: Successfully got ZEX_Sound interaction class handle (2026 only)", Fom2026},
};

// A fixture parameterised by FomVersionCase. Each instance runs the full set-up against one FOM
// version.
class FomVersionSetupTest : public DeclarationTest, public ::testing::WithParamInterface<FomVersionCase>
{
};

// Checks, for each FOM version, the exact class look-up sequence, the progress frame around
// attribute resolution, a single completion signal, and which class the sensor member ends up
// holding.
TEST_P(FomVersionSetupTest, LooksUpEveryClassOfTheVersionAndCompletes)
{
    // The FOM files and enumerations must be in place before the join, since connectAndJoin loads
    // them.
    copyAllFoms();
    copyEnumerations();
    DeclarationFederate federate;
    federate.m_federateName = L"Vigil";
    federate.m_fomVersion = GetParam().version;
    // The log and the spy are attached before the join so they see every line and signal the
    // set-up emits.
    FederateLog log(federate);
    QSignalSpy complete(&federate, &HlaFederate::subscriptionComplete);

    connectAndJoin(federate);

    // The expected look-ups are the table rows whose version mask includes this case's bit, kept
    // in table order.
    std::vector<std::string> expectedClassLines;
    for (const ClassLine& row : kClassLines)
        if (row.versions & GetParam().versionBit)
            expectedClassLines.push_back(row.line);
    EXPECT_EQ(classLines(log), expectedClassLines);

    // The NETN configuration count depends on the version. 2026 yields 12 classes, any other ZEX
    // version 11, and RprOnly 0, in which case no "Configured" line is logged at all.
    const bool zex = GetParam().versionBit & kZexVersions;
    const int netnClasses = GetParam().versionBit == Fom2026 ? 12 : zex ? 11 : 0;
    // The frame's lines only need to appear in this order. Other lines, such as the look-ups, may
    // fall between them.
    std::vector<std::string> frame = {
        "progress 85: Getting object class handles...",
        "debug: Subscribing to object classes...",
        "progress 90: Getting attribute handles...",
        "debug: Got object class handles for complete hierarchy",
        "debug: Successfully got all available attribute handles",
        "debug: Initialized configuration-driven attribute system",
        "progress 95: Subscribing to object classes...",
        "progress 100: Successfully subscribed to object classes",
        "debug: Successfully subscribed to object classes",
    };
    // Inserting at begin() + 5 puts the "Configured N NETN object classes" line after
    // "Successfully got all available attribute handles" and before "Initialized
    // configuration-driven attribute system". For 2026 that line reads "Configured 12 NETN object
    // classes with class-specific attributes".
    if (netnClasses > 0)
        frame.insert(frame.begin() + 5, "debug: Configured " + std::to_string(netnClasses) +
                                            " NETN object classes with class-specific attributes");
    EXPECT_TRUE(appearInOrder(frame, log.lines()));
    // Exactly one "Configured" line for ZEX versions and none for RprOnly, so repeated or stray
    // configuration passes are caught.
    EXPECT_EQ(log.withPrefix("debug: Configured ").size(), netnClasses > 0 ? 1u : 0u);
    // Three separate steps each reach 100 percent, as the failure message lists, so the set-up's
    // own 100 is one of three.
    EXPECT_EQ(log.withPrefix("progress 100").size(), 3u) << "initialize, createFederation and the set-up";
    EXPECT_TRUE(log.withPrefix("error:").empty());
    // The completion signal fires once per successful set-up.
    EXPECT_EQ(complete.count(), 1);
    EXPECT_TRUE(federate.joined());

    // The sensor member holds the class the version's FOM has.
    const auto sensor = federate.m_sensorFieldOfViewClassHandle;
    // The RPR-only FOM has no sensor field-of-view class, so the member stays invalid. The other
    // versions must resolve to the class path their FOM uses, checked by asking the RTI for the
    // handle's name.
    if (GetParam().versionBit == RprOnly) {
        EXPECT_FALSE(sensor.isValid());
    } else {
        EXPECT_EQ(federate.rti().getObjectClassName(sensor),
                  GetParam().versionBit == Fom2026 ? L"HLAobjectRoot.EmbeddedSystem.AimableSystem.SensorFieldOfView"
                                                   : L"HLAobjectRoot.SensorFieldOfView.RectangularPyramid");
    }
    // The METOC class lines show the handle they got.
    if (zex) {
        // The METOC success lines end with the handle's own text. The member's wide-string form is
        // converted through QString so it can be compared with the narrow log line.
        EXPECT_TRUE(log.contains("debug: Successfully got LandSurface class handle: " +
                                 QString::fromStdWString(federate.m_landSurfaceClassHandle.toString()).toStdString()));
    }
}

// One instance per entry of kFomVersionCases, named by fomVersionCaseName.
INSTANTIATE_TEST_SUITE_P(EachVersion, FomVersionSetupTest, ::testing::ValuesIn(kFomVersionCases),
                         fomVersionCaseName);

// The classes the federate asked for attribute or parameter handles, in order; a run of calls on one class
// shows as that class once.
std::vector<std::wstring> handleLookUpClasses(const std::wstring& federateName)
{
    // Reads the shared operation log and keeps only this federate's getAttributeHandle and
    // getParameterHandle calls. Each call's first argument is a qualified class name, reduced to
    // its last dotted segment. Consecutive calls on the same class collapse into one entry, but a
    // class visited again later appears again. For example, three calls on
    // "HLAobjectRoot.BaseEntity" followed by one on "HLAobjectRoot.BaseEntity.PhysicalEntity" give
    // {BaseEntity, PhysicalEntity}.
    std::vector<std::wstring> classes;
    for (const auto& record : operationLog()) {
        if (record.federate != federateName ||
            (record.operation != L"getAttributeHandle" && record.operation != L"getParameterHandle"))
            continue;
        const std::wstring& qualified = record.arguments.at(0);
        // If the name has no dot, rfind returns npos, and npos + 1 wraps to 0, so the whole name
        // is kept.
        const std::wstring name = qualified.substr(qualified.rfind(L'.') + 1);
        if (classes.empty() || classes.back() != name)
            classes.push_back(name);
    }
    return classes;
}

// Pins the order of handle acquisition for the 2026 FOM. Each family's attributes or parameters
// are fetched in one run, and then the entity classes are walked again to fill the attribute name
// map.
TEST_F(DeclarationTest, HandlesAreAcquiredFamilyByFamilyThenTheEntityNamesClassByClass)
{
    copyAllFoms();
    copyEnumerations();
    DeclarationFederate federate;
    federate.m_federateName = L"Vigil";
    federate.m_fomVersion = "2026";
    // The operation log must be on before the join, or handleLookUpClasses finds no records.
    EmbeddedRtiTesting::setOperationLogEnabled(true);

    connectAndJoin(federate);

    // BaseEntity, PhysicalEntity and NETN_Munition appear in both halves. The second pass looks
    // them up again rather than relying on the first pass. The subscription sets after this add no
    // further look-ups, since a later RTI call would extend the sequence.
    const std::vector<std::wstring> expected = {
        // The entity attributes fetched by name, the object families, the interaction parameters.
        L"BaseEntity", L"PhysicalEntity", L"NETN_Munition", L"WfdExtendedAttributes", L"SensorFieldOfView",
        L"SearchLight", L"LaserLight", L"MimicObject", L"RadioTransmitter", L"RadioReceiver", L"EnvironmentProcess",
        L"LandSurface", L"ZEX_LandSurface", L"ZEX_WaterSurface", L"WaterSurface", L"TroposphereLayer",
        L"ZEX_TroposphereLayer", L"SubsurfaceLayer", L"ZEX_SubsurfaceLayer", L"AggregateEntity", L"NETN_Aggregate",
        L"WeaponFire", L"MunitionDetonation", L"EncodedAudioRadioSignal", L"RawBinaryRadioSignal",
        L"DatabaseIndexRadioSignal", L"ApplicationSpecificRadioSignal", L"Data", L"ZEX_Sound",
        // The entity half of the name map; the subscription sets are then answered from the cache.
        L"BaseEntity", L"PhysicalEntity", L"Platform", L"Lifeform", L"Human", L"CulturalFeature", L"Munition",
        L"NETN_Aircraft", L"NETN_AmphibiousVehicle", L"NETN_GroundVehicle", L"NETN_MultiDomainPlatform",
        L"NETN_Spacecraft", L"NETN_SubmersibleVessel", L"NETN_SurfaceVessel", L"ZEX_SurfaceVessel", L"NETN_Human",
        L"NETN_NonHuman", L"NETN_CulturalFeature", L"NETN_Munition"};
    // Exact equality, so an extra look-up run or a changed order fails.
    EXPECT_EQ(handleLookUpClasses(L"Vigil"), expected);
}

// With every subscription refused, each object and interaction class reports its own line, in the order the
// set-up subscribes them, no count line claims a success, and the set-up still runs to its end.
TEST_F(DeclarationTest, EveryRefusedSubscriptionReportsItsOwnLineAndTheSetUpCompletes)
{
    // Initialisation and federation creation are done separately so that the failures can be
    // injected after them and before the join, which runs the set-up.
    copyAllFoms();
    copyEnumerations();
    DeclarationFederate federate;
    federate.m_federateName = L"Vigil";
    federate.m_fomVersion = "2026";
    FederateLog log(federate);
    QSignalSpy complete(&federate, &HlaFederate::subscriptionComplete);
    ASSERT_TRUE(federate.initialize());
    ASSERT_TRUE(federate.createFederation());
    // The count of -1 is used for a refusal on each call by Vigil, matching the test's statement
    // that every subscription is refused. The interaction-class injection below does the same for
    // interaction subscriptions.
    EmbeddedRtiTesting::failNextCall<rti1516e::RTIinternalError>(L"subscribeObjectClassAttributes", L"refused",
                                                                 L"Vigil", -1);
    EmbeddedRtiTesting::failNextCall<rti1516e::RTIinternalError>(L"subscribeInteractionClass", L"refused", L"Vigil",
                                                                 -1);

    // The join itself still succeeds even though every subscription fails.
    EXPECT_TRUE(federate.joinFederation());

    std::vector<std::string> expected;
    // Subject texts are listed in the order the set-up subscribes them, duplicates included. Each
    // becomes "debug: Failed to subscribe to <subject>: refused", where "refused" is the text the
    // injected exception carries.
    for (const char* subject :
         {"NETN_Human attributes", "NETN_NonHuman attributes", "NETN_CulturalFeature attributes", "Human attributes",
          "NonHuman attributes", "NETN_Aircraft attributes", "NETN_AmphibiousVehicle attributes",
          "NETN_GroundVehicle attributes", "NETN_MultiDomainPlatform attributes", "NETN_Spacecraft attributes",
          "NETN_Submersible attributes", "ZEX_SurfaceVessel attributes", "NETN_SurfaceVessel attributes",
          "NETN_CulturalFeature attributes", "NETN_Munition attributes", "Lifeform attributes", "Platform attributes",
          "CulturalFeature attributes", "Munition attributes", "PhysicalEntity attributes", "WfdAggregateEntity",
          "NETN_Aggregate", "AggregateEntity", "BaseEntity attributes", "WFD Extended Attributes",
          "SensorFieldOfView", "SearchLight", "LaserLight", "Mimic Objects", "RadioTransmitter attributes",
          "RadioReceiver attributes", "EnvironmentProcess", "ZEX_LandSurface", "LandSurface", "ZEX_WaterSurface",
          "WaterSurface", "ZEX_TroposphereLayer", "TroposphereLayer", "ZEX_SubsurfaceLayer", "SubsurfaceLayer",
          "WeaponFire interaction class", "MunitionDetonation interaction class",
          "EncodedAudioRadioSignal interaction class", "RawBinaryRadioSignal interaction class",
          "DatabaseIndexRadioSignal interaction class", "ApplicationSpecificRadioSignal interaction class",
          "Data interaction class", "ZEX_Sound interaction class"})
        expected.push_back(std::string("debug: Failed to subscribe to ") + subject + ": refused");
    // The failure lines must match this list exactly, in count and order.
    EXPECT_EQ(log.withPrefix("debug: Failed to subscribe to "), expected);
    // The only success line left is the overall one, which the set-up writes even when each
    // individual subscription failed.
    EXPECT_EQ(log.withPrefix("debug: Successfully subscribed to "),
              std::vector<std::string>{"debug: Successfully subscribed to object classes"});
    // No per-class "Subscribed to" count line may appear when nothing was subscribed.
    EXPECT_TRUE(log.withPrefix("debug: Subscribed to ").empty());
    // Refused subscriptions do not end the set-up; it still signals completion once and logs no
    // error line.
    EXPECT_EQ(complete.count(), 1);
    EXPECT_TRUE(log.withPrefix("error:").empty());
}

// The RTI refuses the entity class's full name once or twice; the second look-up drops the root prefix.
struct RetryCase
{
    // Used as the instance name through the lambda in the instantiation.
    const char* name;
    // How many getObjectClassHandle calls by Vigil the RTI refuses. 1 refuses only the full name;
    // 2 also refuses the shorter retry.
    int refusals;
    // The expected log lines from the Human failure up to the NonHuman success.
    std::vector<std::string> lines;
    // Whether the Human class handle ends up valid.
    bool valid;
};
// Parameterised tests show the case by its name.
inline void PrintTo(const RetryCase& value, std::ostream* os) { *os << ::testing::PrintToString(value.name); }

// A fixture parameterised by RetryCase. The default FOM version is used because the test does not
// set one.
class RetryTest : public DeclarationTest, public ::testing::WithParamInterface<RetryCase>
{
};

// Checks that a refused Human look-up is retried once with "HLAobjectRoot." stripped, and that the
// set-up then moves on to NonHuman whether or not the retry succeeds.
TEST_P(RetryTest, AsksAgainWithoutTheRootPrefix)
{
    copyAllFoms();
    copyEnumerations();
    DeclarationFederate federate;
    federate.m_federateName = L"Vigil";
    FederateLog log(federate);
    ASSERT_TRUE(federate.initialize());
    ASSERT_TRUE(federate.createFederation());
    // The log is switched on after the federation is created, so the recorded look-ups begin with
    // the join's own set-up.
    EmbeddedRtiTesting::setOperationLogEnabled(true);
    // The refusals apply to the first calls. Human is the first class looked up, so its full name,
    // and with two refusals its retry, are the calls refused.
    EmbeddedRtiTesting::failNextCall<rti1516e::NameNotFound>(L"getObjectClassHandle", L"not known here", L"Vigil",
                                                             GetParam().refusals);

    EXPECT_TRUE(federate.joinFederation());

    // At least three calls are required before indexing: the full name, the retry, and the next
    // class.
    const auto lookUps = operationLog(L"getObjectClassHandle");
    ASSERT_GE(lookUps.size(), 3u);
    EXPECT_EQ(lookUps[0].arguments,
              std::vector<std::wstring>{L"HLAobjectRoot.BaseEntity.PhysicalEntity.Lifeform.Human"});
    EXPECT_EQ(lookUps[1].arguments, std::vector<std::wstring>{L"BaseEntity.PhysicalEntity.Lifeform.Human"});
    // The third call is NonHuman's full name in both cases. When both Human names are refused
    // there is no third attempt; the set-up goes straight to the next class.
    EXPECT_EQ(lookUps[2].arguments,
              std::vector<std::wstring>{L"HLAobjectRoot.BaseEntity.PhysicalEntity.Lifeform.NonHuman"});
    EXPECT_EQ(linesBetween(log, "debug: Failed to get Human", "debug: Successfully got NonHuman class handle"),
              GetParam().lines);
    // With one refusal the retry's handle is stored. With two, the member stays invalid, yet the
    // join still succeeds.
    EXPECT_EQ(federate.m_humanClassHandle.isValid(), GetParam().valid);
}

// Two cases: one refusal shows the alternative name succeeding, two refusals show both names
// failing. The lambda names each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    HumanClass, RetryTest,
    ::testing::Values(RetryCase{"SecondNameFound", 1,
                                {"debug: Failed to get Human class handle: not known here",
                                 "debug: Successfully got Human class handle with alternative name",
                                 "debug: Successfully got NonHuman class handle"},
                                true},
                      RetryCase{"BothNamesRefused", 2,
                                {"debug: Failed to get Human class handle: not known here",
                                 "debug: Failed to get Human class handle with alternative name: not known here",
                                 "debug: Successfully got NonHuman class handle"},
                                false}),
    [](const ::testing::TestParamInfo<RetryCase>& info) { return std::string(info.param.name); });

// Entity classes with the five core PhysicalEntity attributes; `leaveOut` drops one of them.
std::string entityTree(const std::string& leaveOut)
{
    // Builds the PhysicalEntity attribute list. Comparing the const char* with the std::string
    // uses std::string's operator!=, so the match is by content. An empty `leaveOut` keeps all
    // five attributes; "Spatial" leaves four.
    std::string physical;
    for (const char* name : {"Spatial", "ForceIdentifier", "Marking", "DamageState", "ArticulatedParametersArray"})
        if (name != leaveOut)
            physical += std::string("<attribute><name>") + name + "</name></attribute>";
    // BaseEntity carries two attributes and nests PhysicalEntity, which nests an attribute-less
    // Platform. This is the smallest tree that lets the set-up reach attribute resolution.
    return "<objectClass><name>BaseEntity</name>"
           "<attribute><name>EntityIdentifier</name></attribute><attribute><name>EntityType</name></attribute>"
           "<objectClass><name>PhysicalEntity</name>" +
           physical +
           "<objectClass><name>Platform</name></objectClass>"
           "</objectClass></objectClass>";
}

// What makes the set-up end before its subscriptions, and the text it reports.
struct EndingCase
{
    // Used as the instance name.
    const char* name;
    // The PhysicalEntity attribute left out of the FOM, or empty to keep all five.
    std::string leaveOut;
    // An optional failure injected before the join. When it is null, only the missing attribute
    // drives the ending.
    std::function<void()> inject;
    // When set, the logged reason must equal it exactly. When empty, the reason need only be
    // non-empty.
    std::string reason; // empty: the RTI's own text
};
// Parameterised tests show the case by its name.
inline void PrintTo(const EndingCase& value, std::ostream* os) { *os << ::testing::PrintToString(value.name); }

// A fixture parameterised by EndingCase.
class EndingTest : public DeclarationTest, public ::testing::WithParamInterface<EndingCase>
{
};

// Checks that a fatal error while resolving attribute handles stops the set-up before any
// subscription, and that the federate then resigns and disconnects in a fixed order.
TEST_P(EndingTest, SetUpEndsAndTheFederateLeavesTheFederation)
{
    // A small generated FOM rather than the shipped ones, so a single attribute can be removed.
    writeFom("Small.xml", entityTree(GetParam().leaveOut).c_str());
    DeclarationFederate federate;
    federate.m_federateName = L"Vigil";
    FederateLog log(federate);
    QSignalSpy complete(&federate, &HlaFederate::subscriptionComplete);
    EmbeddedRtiTesting::setOperationLogEnabled(true);
    // The injection runs before the join, so it applies to the set-up's own calls.
    if (GetParam().inject)
        GetParam().inject();

    // The join reports failure because the set-up ends it.
    EXPECT_FALSE(joinWithFom(federate, "Small.xml"));

    // No completion signal and no subscription calls at all, which shows the set-up stopped before
    // subscribing.
    EXPECT_EQ(complete.count(), 0);
    EXPECT_TRUE(operationLog(L"subscribeObjectClassAttributes").empty());
    EXPECT_TRUE(operationLog(L"subscribeInteractionClass").empty());
    // Progress reached 90, attribute handles, and never 95.
    EXPECT_EQ(log.withPrefix("progress ").back(), "progress 90: Getting attribute handles...");

    // The seven lines from the error through "status: false". The size check prints the whole log
    // on mismatch to make a differing tear-down readable.
    const auto ending = linesBetween(log, "error: Failed to subscribe to objects: ", "status: false");
    ASSERT_EQ(ending.size(), 7u) << ::testing::PrintToString(log.lines());
    // The reason is whatever follows the error prefix. For the injected runtime_error case it is
    // "out of memory".
    const std::string reason = ending[0].substr(std::string("error: Failed to subscribe to objects: ").size());
    if (!GetParam().reason.empty()) {
        EXPECT_EQ(reason, GetParam().reason);
    }
    EXPECT_FALSE(reason.empty());
    // The reason is repeated in the debug line, and then the leave, stop-receiving, resign and
    // disconnect steps appear in exactly this order.
    EXPECT_EQ(std::vector<std::string>(ending.begin() + 1, ending.end()),
              (std::vector<std::string>{"debug: Exception during subscription: " + reason,
                                        "debug: Object subscriptions incomplete - leaving the federation execution",
                                        "debug: Stopped receiving HLA messages",
                                        "debug: Resigned from federation execution", "debug: Disconnected from RTI",
                                        "status: false"}));
    // After the ending the federate is neither joined nor connected, and it resigned exactly once.
    EXPECT_FALSE(federate.joined());
    EXPECT_FALSE(federate.connected());
    EXPECT_EQ(operationLog(L"resignFederationExecution").size(), 1u);
}

// Two cases remove a core attribute and take the RTI's own text. The third throws a non-RTI
// exception from the first getAttributeHandle call.
INSTANTIATE_TEST_SUITE_P(
    Failures, EndingTest,
    ::testing::Values(
        EndingCase{"PhysicalEntityWithoutSpatial", "Spatial", nullptr, ""},
        EndingCase{"PhysicalEntityWithoutDamageState", "DamageState", nullptr, ""},
        // Not an RTI exception: the step's own guard lets it through.
        EndingCase{"OtherExceptionInAGuardedStep", "",
                   [] {
                       // The thrower replaces the first getAttributeHandle call by Vigil and
                       // raises std::runtime_error, so the reason is its what() text.
                       EmbeddedRtiTesting::failNextCallWith(
                           L"getAttributeHandle", [] { throw std::runtime_error("out of memory"); }, L"Vigil", 1);
                   },
                   "out of memory"}),
    [](const ::testing::TestParamInfo<EndingCase>& info) { return std::string(info.param.name); });

// Calling the subscription step with no RTI connection returns false and writes exactly one error
// line, with nothing else logged.
TEST_F(DeclarationTest, SetUpWithoutAnRtiConnectionReportsInsteadOfCrashing)
{
    DeclarationFederate federate;
    FederateLog log(federate);

    EXPECT_FALSE(federate.subscribeToObjectClasses());
    EXPECT_EQ(log.lines(), std::vector<std::string>{"error: Failed to subscribe to objects: not connected to the RTI"});
}

// Joins the 2026 FOM, cleans up, then joins a minimal RPR-only FOM. It checks that no handle,
// subscription set or name-map entry from the first join survives.
TEST_F(DeclarationTest, RejoinToAnotherFomStartsFromACleanCatalog)
{
    copyAllFoms();
    copyEnumerations();
    DeclarationFederate federate;
    federate.m_federateName = L"Vigil";
    // Different federation names keep the second join from reusing the first federation's FOM.
    federate.m_federationName = L"First";
    federate.m_fomVersion = "2026";
    connectAndJoin(federate);
    // These handles must be valid after the first join, so their invalidity after the second
    // proves the reset.
    ASSERT_TRUE(federate.m_searchLightClassHandle.isValid());
    // (The shipped NETN_Munition, like the published one, has no WarheadType: that handle is invalid already.)
    ASSERT_TRUE(federate.m_weaponFireMunitionTypeHandle.isValid());
    // The cleanup runs between the joins; the state it leaves is what the second join starts from.
    federate.cleanup();

    // The second FOM: entities with a NETN_Munition that has no WarheadType, and one interaction class.
    writeFom("Second.xml",
             "<objectClass><name>BaseEntity</name>"
             "<attribute><name>EntityIdentifier</name></attribute><attribute><name>EntityType</name></attribute>"
             "<objectClass><name>PhysicalEntity</name>"
             "<attribute><name>Spatial</name></attribute><attribute><name>ForceIdentifier</name></attribute>"
             "<attribute><name>Marking</name></attribute><attribute><name>DamageState</name></attribute>"
             "<attribute><name>ArticulatedParametersArray</name></attribute>"
             "<objectClass><name>Munition</name><objectClass><name>NETN_Munition</name>"
             "<attribute><name>UniqueId</name></attribute><attribute><name>FuzeType</name></attribute>"
             "</objectClass></objectClass>"
             "</objectClass></objectClass>",
             "<interactionClass><name>WeaponFire</name>"
             "<parameter><name>EventIdentifier</name></parameter></interactionClass>");
    // A new log is attached after the cleanup, so it holds only the second join's lines.
    FederateLog log(federate);
    EmbeddedRtiTesting::setOperationLogEnabled(true);
    federate.m_federationName = L"Second";
    federate.m_fomFile = L"Second.xml";
    // This version string selects the RPR-only path, so ZEX-only classes are not expected.
    federate.m_fomVersion = "No ZEX TRIAD, RPR FOM only";
    ASSERT_TRUE(federate.initialize());
    ASSERT_TRUE(federate.createFederation());
    ASSERT_TRUE(federate.joinFederation());

    // Each handle is missing from the second FOM, so a valid value here could only have been
    // carried over from the first join.
    EXPECT_FALSE(federate.m_searchLightClassHandle.isValid());
    EXPECT_FALSE(federate.m_laserLightClassHandle.isValid());
    EXPECT_FALSE(federate.m_zexSurfaceVesselClassHandle.isValid());
    EXPECT_FALSE(federate.m_zexSoundInteractionHandle.isValid());
    EXPECT_FALSE(federate.m_netnMunitionWarheadTypeHandle.isValid());
    EXPECT_FALSE(federate.m_weaponFireMunitionTypeHandle.isValid());
    // Each class of the second FOM is subscribed with what that FOM has; no handle of the first joins a set.
    const std::wstring munition = L"HLAobjectRoot.BaseEntity.PhysicalEntity.Munition";
    // PhysicalEntity's set is its own five attributes plus BaseEntity's two, 7 in all.
    const std::set<std::wstring> physical = {L"EntityIdentifier", L"EntityType", L"Spatial", L"ForceIdentifier",
                                             L"Marking", L"DamageState", L"ArticulatedParametersArray"};
    std::set<std::wstring> netnMunition = physical;
    netnMunition.insert({L"UniqueId", L"FuzeType"});
    // Each class is subscribed with its inherited and own attributes from this FOM only.
    // BaseEntity gets 2, PhysicalEntity and Munition get 7, and NETN_Munition gets 9 with UniqueId
    // and FuzeType.
    EXPECT_EQ(EmbeddedRtiTesting::subscribedAttributes(L"Second", L"Vigil", L"HLAobjectRoot.BaseEntity"),
              (std::set<std::wstring>{L"EntityIdentifier", L"EntityType"}));
    EXPECT_EQ(EmbeddedRtiTesting::subscribedAttributes(L"Second", L"Vigil", L"HLAobjectRoot.BaseEntity.PhysicalEntity"),
              physical);
    EXPECT_EQ(EmbeddedRtiTesting::subscribedAttributes(L"Second", L"Vigil", munition), physical);
    EXPECT_EQ(EmbeddedRtiTesting::subscribedAttributes(L"Second", L"Vigil", munition + L".NETN_Munition"),
              netnMunition);

    // The name map holds only the second FOM's entity attributes, each named for the attribute it is.
    EXPECT_EQ(federate.m_attributeNames.size(), 2u + 7u + 7u + 8u);
    // Each key is a class and attribute handle pair, and each value is an internal name. Three
    // internal names differ from the FOM name ("Spatial_Position" must name Spatial). Every other
    // value must equal the RTI's name for that attribute, widened through QString.
    for (const auto& entry : federate.m_attributeNames) {
        const std::map<std::string, std::wstring> fomNames = {
            {"Spatial_Position", L"Spatial"}, {"NetnUniqueId", L"UniqueId"}, {"NetnCallsign", L"Callsign"}};
        const auto renamed = fomNames.find(entry.second);
        EXPECT_EQ(federate.rti().getAttributeName(entry.first.first, entry.first.second),
                  renamed != fomNames.end() ? renamed->second : QString::fromStdString(entry.second).toStdWString());
    }
}

// A second join to the same federation after cleanup must issue exactly as many getAttributeHandle
// calls as the first and rebuild an identical name map. Handles kept from before the cleanup would
// lower that count.
TEST_F(DeclarationTest, RejoinToTheSameFederationResolvesEveryAttributeAgain)
{
    copyAllFoms();
    copyEnumerations();
    DeclarationFederate federate;
    federate.m_federateName = L"Vigil";
    EmbeddedRtiTesting::setOperationLogEnabled(true);
    connectAndJoin(federate);
    // The count and the map are copied before the cleanup, so the second join is compared with the
    // first one's values.
    const auto firstLookUps = operationLog(L"getAttributeHandle").size();
    const auto firstNames = federate.m_attributeNames;
    federate.cleanup();
    // The log is cleared so the next count covers only the second join.
    EmbeddedRtiTesting::clearOperationLog();

    connectAndJoin(federate);

    EXPECT_EQ(operationLog(L"getAttributeHandle").size(), firstLookUps);
    EXPECT_EQ(federate.m_attributeNames, firstNames);
}

} // namespace
