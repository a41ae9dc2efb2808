// Connecting, creating, joining, resigning and disconnecting against the embedded RTI.
#include "FederateTestSupport.h"

#include "FomCatalogNames.h"
#include "PublishingFederate.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QTimer>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

using EmbeddedRtiTesting::operationLog;

// Relative file name of the primary FOM, so sizeOf and QFile::remove resolve it against the
// current working directory, which is also the directory the missing-primary error reports as
// searched.
const char* const kPrimary = "RPR_FOM_v2.0_1516-2010.xml";

// Gives a file's byte size as decimal text, so expected log lines match whatever size the copied
// FOM has; QFileInfo::size gives 0 for a file that does not exist, which yields "0".
std::string sizeOf(const QString& file)
{
    return std::to_string(QFileInfo(file).size());
}

// Reduces the RTI operation log to operation names in recorded order, so a test can compare the
// exact sequence of calls; the result is empty when nothing was recorded.
std::vector<std::wstring> operationNames()
{
    std::vector<std::wstring> operations;
    for (const auto& record : operationLog())
        operations.push_back(record.operation);
    return operations;
}

// The module list handed to createFederationExecution, as the RTI recorded it.
std::wstring createdModules()
{
    // The sentinel comes back for zero calls, for several calls, or for a call recorded without a
    // module argument, so such cases fail the comparison visibly instead of picking one call.
    const auto calls = operationLog(L"createFederationExecution");
    return calls.size() == 1 && calls[0].arguments.size() > 1 ? calls[0].arguments[1] : L"<no single call>";
}

// Builds the bracketed, comma-joined form the tests compare against createdModules(): {A, B, C}
// gives "[A,B,C]" and an empty list gives "[]".
std::wstring moduleListText(const std::vector<std::wstring>& modules)
{
    std::wstring text;
    // The comma is added only once text is non-empty, so none comes before the first module.
    for (const auto& module : modules)
        text += (text.empty() ? L"" : L",") + module;
    return L"[" + text + L"]";
}

// Plain fixture: every set-up and tear-down comes from FederateTest.
class ConnectionLifecycleTest : public FederateTest
{
};

// Checks the exact, ordered progress, debug and status lines of initialize followed by create and
// join, up to the start of the subscription set-up.
TEST_F(ConnectionLifecycleTest, ReportsEveryStepOfAConnectInOrder)
{
    copyAllFoms();
    copyEnumerations();
    TestFederate federate;
    FederateLog log(federate);

    connectAndJoin(federate);

    // Only a prefix of the log is compared, because the log goes on with lines from the
    // subscription set-up after the last expected entry.
    const std::vector<std::string> expected = {
        "progress 10: Initializing HLA Federate...",
        "debug: Initializing HLA Federate...",
        "progress 20: Creating RTI Ambassador...",
        "debug: Creating RTI Ambassador Factory...",
        "debug: RTI Ambassador Factory created successfully",
        "debug: RTI Ambassador creation attempt completed",
        "progress 40: RTI Ambassador created successfully",
        "debug: RTI Ambassador created successfully",
        "progress 60: Connecting to RTI...",
        "debug: Connecting to RTI...",
        "debug: Successfully connected to RTI",
        "progress 80: Successfully connected to RTI",
        "status: true",
        "progress 100: Initialization complete",
        "progress 10: Creating federation...",
        "debug: Creating federation execution...",
        "debug: Using FOM file: RPR_FOM_v2.0_1516-2010.xml",
        "debug: Using RPR FOM v2.0 1516-2010 + NETN & ZEX FOM modules",
        "debug: Primary FOM file exists: RPR_FOM_v2.0_1516-2010.xml (" + sizeOf(kPrimary) + " bytes)",
        "debug: Added NETN-BASE.xml (" + sizeOf("NETN-BASE.xml") + " bytes)",
        "debug: Added NETN-Physical.xml (" + sizeOf("NETN-Physical.xml") + " bytes)",
        "debug: Added ZEX-WFDExt-12_evolved.xml (" + sizeOf("ZEX-WFDExt-12_evolved.xml") +
            " bytes) for ZEX TRIAD 2025",
        "debug: Added ZEX-Mimic-7_evolved.xml (" + sizeOf("ZEX-Mimic-7_evolved.xml") + " bytes)",
        "debug: Added NETN-MRM.xml (" + sizeOf("NETN-MRM.xml") + " bytes)",
        "debug: Added NETN-METOC.xml (" + sizeOf("NETN-METOC.xml") + " bytes)",
        "debug: Added ZEX-WFDAggregate-7_evolved.xml (" + sizeOf("ZEX-WFDAggregate-7_evolved.xml") +
            " bytes) for ZEX TRIAD 2025",
        "debug: Added ZEX-METOC-3_evolved.xml (" + sizeOf("ZEX-METOC-3_evolved.xml") + " bytes) for ZEX TRIAD 2025",
        "debug: Creating federation with 9 FOM modules",
        "debug: Attempting federation creation...",
        "progress 100: Federation created",
        "debug: Federation execution created successfully",
        "progress 20: Joining federation...",
        "debug: Joining federation execution...",
        "progress 60: Joined federation",
        "debug: Successfully joined federation execution",
        "status: true",
        "progress 80: Setting up object subscriptions...",
    };
    // Guards the begin() + expected.size() arithmetic below, so a short log stops the test instead
    // of reading past the end.
    ASSERT_GE(log.lines().size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(log.lines().begin(), log.lines().begin() + expected.size()), expected);
    EXPECT_TRUE(federate.connected());
    EXPECT_TRUE(federate.joined());
}

// One FOM version setting: the text stored in m_fomVersion and the exact, ordered module list that
// createFederationExecution must receive for it.
struct VersionCase
{
    const char* name;
    std::string version;
    std::vector<std::wstring> modules;
};
// Parameterised tests show the case by its name.
inline void PrintTo(const VersionCase& value, std::ostream* os) { *os << ::testing::PrintToString(value.name); }

// Parameterised over VersionCase; each case runs the whole connect, pump and cleanup cycle.
class FomVersionTest : public FederateTest, public ::testing::WithParamInterface<VersionCase>
{
};

// A single pass shows that a version picks its module list, that the message pump starts with one
// evoke per tick, and that cleanup resigns and then disconnects.
TEST_P(FomVersionTest, ConnectsJoinsPumpsAndCleansUpWithTheVersionsModules)
{
    copyAllFoms();
    copyEnumerations();
    // The log is enabled before connecting, so the createFederationExecution call is recorded for
    // createdModules().
    EmbeddedRtiTesting::setOperationLogEnabled(true);
    TestFederate federate;
    federate.m_fomVersion = GetParam().version;
    federate.m_federateName = L"Vigil";
    FederateLog log(federate);

    connectAndJoin(federate);
    EXPECT_EQ(createdModules(), moduleListText(GetParam().modules));
    // The count in the debug line must equal the list length, for example 10 for the third case
    // and 1 for the primary-only case.
    EXPECT_TRUE(log.contains("debug: Creating federation with " + std::to_string(GetParam().modules.size()) +
                             " FOM modules"));

    // Starting the pump must leave it running with an interval of 100.
    federate.startMessageProcessing();
    EXPECT_TRUE(federate.pumpRunning());
    EXPECT_EQ(federate.pumpInterval(), 100);
    EmbeddedRtiTesting::clearOperationLog(); // the declaration set-up evokes too
    // A single manual tick must issue exactly one evokeCallback, even though no callback is
    // waiting.
    federate.tickOnce();
    EXPECT_EQ(operationLog(L"evokeCallback").size(), 1u) << "one callback at a time, and none was waiting";

    // Both logs are cleared, so the checks below see only what cleanup() produces.
    log.clear();
    EmbeddedRtiTesting::clearOperationLog();
    federate.cleanup();
    EXPECT_FALSE(federate.pumpRunning());
    EXPECT_FALSE(federate.connected());
    EXPECT_FALSE(federate.joined());
    // Resignation must come before disconnect, and no other RTI call may occur during cleanup.
    EXPECT_EQ(operationNames(), (std::vector<std::wstring>{L"resignFederationExecution", L"disconnect"}));
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"debug: Stopped receiving HLA messages",
                                                      "debug: Resigned from federation execution",
                                                      "debug: Disconnected from RTI", "status: false"}));
}

// Wide form of the primary module name, used as the first entry of every expected module list.
const std::wstring kRpr = L"RPR_FOM_v2.0_1516-2010.xml";

// The first three cases give different module lists; the third inserts ZEX-Physical-3 after
// NETN-Physical, for 10 modules. The primary-only text yields just the primary. The text "2025 "
// with a trailing space is not matched exactly but yields the second case's list, so unrecognised
// text falls back to that set. The lambda names each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    EachVersion, FomVersionTest,
    ::testing::Values(
        VersionCase{"v2024", "2024",
                    {kRpr, L"NETN-BASE.xml", L"NETN-Physical.xml", L"ZEX-WFDExt-9_evolved.xml",
                     L"ZEX-Mimic-7_evolved.xml", L"NETN-MRM.xml", L"NETN-METOC.xml",
                     L"ZEX-WFDAggregate-6_evolved.xml", L"ZEX-METOC-1_evolved.xml"}},
        VersionCase{"v2025", "2025",
                    {kRpr, L"NETN-BASE.xml", L"NETN-Physical.xml", L"ZEX-WFDExt-12_evolved.xml",
                     L"ZEX-Mimic-7_evolved.xml", L"NETN-MRM.xml", L"NETN-METOC.xml",
                     L"ZEX-WFDAggregate-7_evolved.xml", L"ZEX-METOC-3_evolved.xml"}},
        VersionCase{"v2026", "2026",
                    {kRpr, L"NETN-BASE.xml", L"NETN-Physical.xml", L"ZEX-Physical-3_evolved.xml",
                     L"ZEX-WFDExt-13_evolved.xml", L"ZEX-Mimic-7_evolved.xml", L"NETN-MRM.xml", L"NETN-METOC.xml",
                     L"ZEX-WFDAggregate-7_evolved.xml", L"ZEX-METOC-3_evolved.xml"}},
        VersionCase{"RprOnly", "No ZEX TRIAD, RPR FOM only", {kRpr}},
        VersionCase{"UnknownTextActsAs2025", "2025 ",
                    {kRpr, L"NETN-BASE.xml", L"NETN-Physical.xml", L"ZEX-WFDExt-12_evolved.xml",
                     L"ZEX-Mimic-7_evolved.xml", L"NETN-MRM.xml", L"NETN-METOC.xml",
                     L"ZEX-WFDAggregate-7_evolved.xml", L"ZEX-METOC-3_evolved.xml"}}),
    [](const ::testing::TestParamInfo<VersionCase>& info) { return std::string(info.param.name); });

// A version setting with only some module files present: the modules that must reach
// createFederationExecution and the warning lines expected, in order, for those that are skipped.
struct MissingModulesCase
{
    const char* name;
    std::string version;
    // Names of the module files copied next to the primary; every other module file of the version
    // is absent.
    std::vector<QString> present; // besides the primary module
    std::vector<std::wstring> modules;
    std::vector<std::string> warnings;
};
// Parameterised tests show the case by its name.
inline void PrintTo(const MissingModulesCase& value, std::ostream* os) { *os << ::testing::PrintToString(value.name); }

class MissingModulesTest : public FederateTest, public ::testing::WithParamInterface<MissingModulesCase>
{
};

// Only the primary and the listed files are copied, so each absent module must be left out of the
// list and reported once.
TEST_P(MissingModulesTest, SkipsEachMissingModuleWithItsWarning)
{
    copyFom(kPrimary);
    for (const QString& file : GetParam().present)
        copyFom(file);
    EmbeddedRtiTesting::setOperationLogEnabled(true);
    TestFederate federate;
    federate.m_fomVersion = GetParam().version;
    FederateLog log(federate);

    // Initialising and creating are enough, because module selection happens in createFederation.
    ASSERT_TRUE(federate.initialize());
    ASSERT_TRUE(federate.createFederation());
    EXPECT_EQ(createdModules(), moduleListText(GetParam().modules));
    // Comparing whole vectors checks both the set of warnings and their order.
    EXPECT_EQ(log.withPrefix("debug: Warning: "), GetParam().warnings);
}

// With nothing but the primary, the first version setting logs eight warnings, one for each other
// module, and creates with the primary alone. The second case copies every module of its setting
// except ZEX-Physical-3, which yields nine modules and one warning. The primary-only setting looks
// for no module, so it warns about none.
INSTANTIATE_TEST_SUITE_P(
    Cases, MissingModulesTest,
    ::testing::Values(
        MissingModulesCase{
            "OnlyThePrimaryWith2024",
            "2024",
            {},
            {kRpr},
            {"debug: Warning: NETN-BASE.xml not found - NETN entities may not be available",
             "debug: Warning: NETN-Physical.xml not found - NETN physical entities may not be available",
             "debug: Warning: ZEX-WFDExt-9_evolved.xml not found - WFD extended attributes may not be available",
             "debug: Warning: ZEX-Mimic-7_evolved.xml not found - Mimic objects may not be available",
             "debug: Warning: NETN-MRM.xml not found - NETN aggregate objects may not be available",
             "debug: Warning: NETN-METOC.xml not found - METOC objects (LandSurface, etc.) may not be available",
             "debug: Warning: ZEX-WFDAggregate-6_evolved.xml not found - WFD aggregate objects may not be available",
             "debug: Warning: ZEX-METOC-1_evolved.xml not found - ZEX METOC objects may not be available"}},
        MissingModulesCase{"OneGapWith2026",
                           "2026",
                           {"NETN-BASE.xml", "NETN-Physical.xml", "ZEX-WFDExt-13_evolved.xml",
                            "ZEX-Mimic-7_evolved.xml", "NETN-MRM.xml", "NETN-METOC.xml",
                            "ZEX-WFDAggregate-7_evolved.xml", "ZEX-METOC-3_evolved.xml"},
                           {kRpr, L"NETN-BASE.xml", L"NETN-Physical.xml", L"ZEX-WFDExt-13_evolved.xml",
                            L"ZEX-Mimic-7_evolved.xml", L"NETN-MRM.xml", L"NETN-METOC.xml",
                            L"ZEX-WFDAggregate-7_evolved.xml", L"ZEX-METOC-3_evolved.xml"},
                           {"debug: Warning: ZEX-Physical-3_evolved.xml not found - ZEX Physical entities may not "
                            "be available"}},
        MissingModulesCase{"RprOnlyLooksForNoModule", "No ZEX TRIAD, RPR FOM only", {}, {kRpr}, {}}),
    [](const ::testing::TestParamInfo<MissingModulesCase>& info) { return std::string(info.param.name); });

// Copies everything and then deletes the primary. The log is enabled only after initialize, so the
// empty-log check covers createFederation alone and its connect is not counted.
TEST_F(ConnectionLifecycleTest, MissingPrimaryFomEndsBeforeAnyRtiCallOrModuleTest)
{
    copyAllFoms();
    QFile::remove(kPrimary);
    TestFederate federate;
    ASSERT_TRUE(federate.initialize());
    EmbeddedRtiTesting::setOperationLogEnabled(true);
    FederateLog log(federate);

    EXPECT_FALSE(federate.createFederation());

    // The error names the working directory in native separators, as QDir::toNativeSeparators
    // gives it, so the expectation is built the same way.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "progress 10: Creating federation...",
                               "debug: Creating federation execution...",
                               "debug: Using FOM file: RPR_FOM_v2.0_1516-2010.xml",
                               "debug: Using RPR FOM v2.0 1516-2010 + NETN & ZEX FOM modules",
                               "error: Primary FOM file does not exist: RPR_FOM_v2.0_1516-2010.xml (searched in " +
                                   QDir::toNativeSeparators(QDir::currentPath()).toStdString() + ")",
                               "debug: Please verify the FOM file path and ensure the file exists",
                           }));
    // No RTI operation may be recorded: the missing primary stops createFederation before any call
    // reaches the RTI.
    EXPECT_TRUE(operationLog().empty());
}

// A second federate creating a federation that the first already created must still get true,
// after a normal attempt with the full nine modules.
TEST_F(ConnectionLifecycleTest, ExistingFederationCountsAsCreated)
{
    copyAllFoms();
    TestFederate first;
    ASSERT_TRUE(first.initialize());
    ASSERT_TRUE(first.createFederation());

    TestFederate second;
    FederateLog log(second);
    ASSERT_TRUE(second.initialize());
    // Clears initialize's lines, so the log holds only createFederation output.
    log.clear();
    EXPECT_TRUE(second.createFederation());

    EXPECT_TRUE(log.contains("debug: Creating federation with 9 FOM modules"));
    // The last three lines must be the attempt followed by the "exists" progress and debug lines.
    const std::vector<std::string> tail(log.lines().end() - 3, log.lines().end());
    EXPECT_EQ(tail, (std::vector<std::string>{"debug: Attempting federation creation...",
                                              "progress 100: Federation exists",
                                              "debug: Federation execution already exists - continuing"}));
}

// A connect failure setup: arrange configures the embedded RTI before the federate exists, and
// error is the only error line initialize may log.
struct ConnectFailureCase
{
    const char* name;
    std::function<void()> arrange;
    std::string error;
};
// Parameterised tests show the case by its name.
inline void PrintTo(const ConnectFailureCase& value, std::ostream* os) { *os << ::testing::PrintToString(value.name); }

class ConnectFailureTest : public FederateTest, public ::testing::WithParamInterface<ConnectFailureCase>
{
};

// Every case must make initialize fail with exactly one error line, no "status: true" and the
// federate still disconnected.
TEST_P(ConnectFailureTest, ReportsOneErrorAndStaysDisconnected)
{
    GetParam().arrange();
    TestFederate federate;
    FederateLog log(federate);

    EXPECT_FALSE(federate.initialize());

    EXPECT_EQ(log.withPrefix("error: "), std::vector<std::string>{GetParam().error});
    EXPECT_FALSE(log.contains("status: true"));
    EXPECT_FALSE(federate.connected());
}

// A refused connection, whatever the RTI's text for it, says that no server answered and what to start.
std::string noServerHint(const std::string& reason)
{
    // For example, the reason "RTI not running" yields "error: No RTI server answered (RTI not
    // running). Start the RTI server ..." with the fixed instructions after it.
    return "error: No RTI server answered (" + reason +
           "). Start the RTI server before connecting: for OpenRTI, run rtinode on this machine (it listens on "
           "localhost:14321).";
}

// Every ConnectionFailed case gets the server hint with the exception's own text in parentheses,
// whatever that text says, including the lower-case "connection refused". A refused connection
// from the embedded RTI gets the hint with "Connection refused". Another RTI exception type gets
// the generic text. An empty factory result, a std::exception and a non-standard throw each get
// their own single line.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConnectFailureTest,
    ::testing::Values(
        ConnectFailureCase{"RefusedConnectionGivesTheHint", [] { EmbeddedRtiTesting::refuseConnections(true); },
                           noServerHint("Connection refused")},
        ConnectFailureCase{"NoRouteGivesTheHint",
                           [] {
                               // Arranges for the next connect to throw ConnectionFailed with this
                               // text.
                               EmbeddedRtiTesting::failNextCall<rti1516e::ConnectionFailed>(
                                   L"connect", L"connect: No route to host (10.0.0.7)");
                           },
                           noServerHint("connect: No route to host (10.0.0.7)")},
        ConnectFailureCase{"NotRunningGivesTheHint",
                           [] {
                               EmbeddedRtiTesting::failNextCall<rti1516e::ConnectionFailed>(L"connect",
                                                                                           L"RTI not running");
                           },
                           noServerHint("RTI not running")},
        ConnectFailureCase{"HintFollowsTheExceptionNotItsText",
                           [] {
                               EmbeddedRtiTesting::failNextCall<rti1516e::ConnectionFailed>(L"connect",
                                                                                           L"connection refused");
                           },
                           noServerHint("connection refused")},
        ConnectFailureCase{"OpenRtisRefusalGivesTheHint",
                           [] {
                               EmbeddedRtiTesting::failNextCall<rti1516e::ConnectionFailed>(L"connect",
                                                                                           L"Connection failed!");
                           },
                           noServerHint("Connection failed!")},
        ConnectFailureCase{"OtherConnectFailureGivesItsText",
                           [] {
                               // A different exception type from connect, so the hint must not
                               // appear.
                               EmbeddedRtiTesting::failNextCall<rti1516e::InvalidLocalSettingsDesignator>(
                                   L"connect", L"bad settings");
                           },
                           "error: RTI Exception during connect: bad settings"},
        ConnectFailureCase{"EmptyAmbassador", [] { EmbeddedRtiTesting::makeFactoryReturnEmpty(); },
                           "error: Failed to create RTI Ambassador - returned null"},
        ConnectFailureCase{"StandardExceptionFromConnect",
                           [] {
                               // The thrower throws a std::runtime_error, which is not an RTI
                               // exception type.
                               EmbeddedRtiTesting::failNextCallWith(
                                   L"connect", [] { throw std::runtime_error("socket layer broken"); }, L"", 1);
                           },
                           "error: Standard Exception during HLA initialization: socket layer broken"},
        ConnectFailureCase{"AnythingElseFromConnect",
                           [] { EmbeddedRtiTesting::failNextCallWith(L"connect", [] { throw 7; }, L"", 1); },
                           "error: Unknown exception during HLA initialization"}),
    [](const ::testing::TestParamInfo<ConnectFailureCase>& info) { return std::string(info.param.name); });

// A thrower used for the next createFederationExecution call, with the lines that must follow the
// attempt line.
struct CreateFailureCase
{
    const char* name;
    std::function<void()> thrower;
    std::vector<std::string> lines; // what follows "Attempting federation creation..."
};
// Parameterised tests show the case by its name.
inline void PrintTo(const CreateFailureCase& value, std::ostream* os) { *os << ::testing::PrintToString(value.name); }

class CreateFailureTest : public FederateTest, public ::testing::WithParamInterface<CreateFailureCase>
{
};

// The failure is injected after initialize, so connecting is unaffected and only the create call
// throws.
TEST_P(CreateFailureTest, ReportsTheFailureAndReturnsFalse)
{
    copyAllFoms();
    TestFederate federate;
    ASSERT_TRUE(federate.initialize());
    EmbeddedRtiTesting::failNextCallWith(L"createFederationExecution", GetParam().thrower, L"", 1);
    FederateLog log(federate);

    EXPECT_FALSE(federate.createFederation());

    // Everything logged after the attempt line is compared, so the lines before it do not matter.
    const auto attempt = std::find(log.lines().begin(), log.lines().end(), "debug: Attempting federation creation...");
    ASSERT_NE(attempt, log.lines().end());
    EXPECT_EQ(std::vector<std::string>(attempt + 1, log.lines().end()), GetParam().lines);
}

// An RTI exception logs the error and a suggestion line; a std::exception and a non-standard throw
// each log a single line.
INSTANTIATE_TEST_SUITE_P(
    Throwers, CreateFailureTest,
    ::testing::Values(
        CreateFailureCase{"RtiException", [] { throw rti1516e::CouldNotOpenFDD(L"NETN-BASE.xml unreadable"); },
                          {"error: Failed to create federation execution: NETN-BASE.xml unreadable",
                           "debug: Suggestion: Verify RPR FOM file exists and is compatible with ZEX RTI 5.0"}},
        CreateFailureCase{"StandardException", [] { throw std::runtime_error("out of memory"); },
                          {"error: Standard exception creating federation: out of memory"}},
        CreateFailureCase{"AnythingElse", [] { throw 7; }, {"error: Unknown exception during federation creation"}}),
    [](const ::testing::TestParamInfo<CreateFailureCase>& info) { return std::string(info.param.name); });

// A join refused for its name must fail with one error, leave the federate connected but not
// joined, and log no "status: true".
TEST_F(ConnectionLifecycleTest, FailedJoinReportsAndLeavesTheFederateUnjoined)
{
    copyAllFoms();
    TestFederate federate;
    ASSERT_TRUE(federate.initialize());
    ASSERT_TRUE(federate.createFederation());
    // Only the next joinFederationExecution call throws; create already ran.
    EmbeddedRtiTesting::failNextCall<rti1516e::FederateNameAlreadyInUse>(L"joinFederationExecution",
                                                                         L"name taken");
    FederateLog log(federate);

    EXPECT_FALSE(federate.joinFederation());

    EXPECT_EQ(log.withPrefix("error: "),
              std::vector<std::string>{"error: Failed to join federation execution: name taken"});
    EXPECT_FALSE(log.contains("status: true"));
    EXPECT_TRUE(federate.connected());
    EXPECT_FALSE(federate.joined());
}

// A connection given up while its server was silent (left in the background) may still be counted a member under
// the federate's name by its server for a few seconds: a join refused for the name is tried again until the name is
// free, and fails, saying why, when it stays taken past the limit.
struct NameStillHeldCase
{
    // Case name, used both for printing and for the instance name.
    const char* name;
    // Milliseconds after the join set-up until the stale member holding the name is destroyed.
    int freedAfterMs;
    // Stored in m_nameInUseRetryMs; the join fails once the name stays taken past it.
    int retryMs;
    // Whether joinFederation, and then joined(), must report success.
    bool joins;
    // Exact error lines expected from the join attempt.
    std::vector<std::string> errors;
};
// Parameterised tests show the case by its name.
inline void PrintTo(const NameStillHeldCase& value, std::ostream* os) { *os << ::testing::PrintToString(value.name); }

class NameStillHeldTest : public FederateTest, public ::testing::WithParamInterface<NameStillHeldCase>
{
};

// Creates a lost connection, holds the federate name with another member, then checks that the
// rejoin retries and either succeeds or fails with the limit in its message.
TEST_P(NameStillHeldTest, AJoinAfterAConnectionLeftBehindIsTriedAgainWhileTheNameIsHeld)
{
    copyAllFoms();
    TestFederate federate;
    federate.m_nameInUseRetryMs = GetParam().retryMs;
    connectAndJoin(federate);
    // The server goes silent: the connection is lost to the silence and left in the background.
    federate.probeOverride = [](const ProbeCancel& cancelled) {
        while (!cancelled)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return ServerProbeResult{ServerProbeResult::Cancelled, "cancelled"};
    };
    // Short check and watch timings let the loss be detected well within the five-second wait
    // below.
    federate.m_serverCheckInterval = 20;
    federate.setServerWatchTiming({20, 50, 300, 2, 5, 100});
    federate.startMessageProcessing();
    // Qt events are pumped until the federate is disconnected and no RTI worker is busy, or until
    // five seconds pass; the assertion after the loop catches the timeout.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while ((federate.connected() || rtiWorkersBusy() != 0) && std::chrono::steady_clock::now() < giveUp) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_FALSE(federate.connected());
    // What the server still counts of the connection left behind.
    auto stale = std::make_shared<std::unique_ptr<PublishingFederate>>(std::make_unique<PublishingFederate>(
        federate.m_federationName, std::vector<std::wstring>(), federate.m_federateName));
    // The shared pointer lets both the timer lambda and the end of the test destroy the stale
    // member. The timer fires only while Qt events are processed, so freeing the name within the
    // limit relies on events being handled during the join's retries.
    QTimer::singleShot(GetParam().freedAfterMs, [stale] { stale->reset(); });
    ASSERT_TRUE(federate.initialize());
    ASSERT_TRUE(federate.createFederation());
    FederateLog log(federate);

    // Initialize and create come before this, so the retry behaviour belongs to joinFederation
    // alone.
    EXPECT_EQ(federate.joinFederation(), GetParam().joins);

    EXPECT_EQ(federate.joined(), GetParam().joins);
    // Exactly one "still in use" note in both outcomes, so retries are not logged one by one.
    EXPECT_EQ(log.withPrefix("debug: The federate name is still in use").size(), 1u);
    EXPECT_EQ(log.withPrefix("error: "), GetParam().errors);
    // In the held case the timer has not fired yet, so the stale member is destroyed here;
    // resetting an already empty pointer does nothing.
    stale->reset();
}

// A name freed after 300 within a 5000 limit lets the join succeed with no error; a name held for
// 5000 with a 300 limit fails, and the message states the limit as 0.3 s.
INSTANTIATE_TEST_SUITE_P(
    Cases, NameStillHeldTest,
    ::testing::Values(NameStillHeldCase{"FreedWithinTheLimit", 300, 5000, true, {}},
                      NameStillHeldCase{"HeldPastTheLimit", 5000, 300, false,
                                        {"error: Failed to join federation execution: ZEX TRIAD HLA Vigil (still in use "
                                         "after 0.3 s)"}}),
    [](const ::testing::TestParamInfo<NameStillHeldCase>& info) { return std::string(info.param.name); });

// Where one enumeration file is placed before joining, and a probe that is true only when that
// file's content was loaded.
struct EnumerationFileCase
{
    const char* name;
    QString source;      // under enumerations/ of the sources
    // Relative to the working directory; an empty value means the file is not copied.
    QString destination; // in the working directory; empty: nowhere
    std::function<bool(const EnumerationMapping&)> loaded;
};
// Parameterised tests show the case by its name.
inline void PrintTo(const EnumerationFileCase& value, std::ostream* os) { *os << ::testing::PrintToString(value.name); }

class EnumerationFileTest : public FederateTest, public ::testing::WithParamInterface<EnumerationFileCase>
{
};

// Exposes the federate's enumeration mapping so a probe can inspect what the join loaded.
class MappingFederate : public TestFederate
{
public:
    const EnumerationMapping& mapping() const { return m_enumerationMapping; }
};

// Every FOM is copied, so only the enumeration file differs between cases.
TEST_P(EnumerationFileTest, JoinLoadsTheFileFromItsPathOrFallback)
{
    copyAllFoms();
    if (!GetParam().destination.isEmpty()) {
        // Creates the destination's parent directories, since QFile::copy does not.
        QDir().mkpath(QFileInfo(GetParam().destination).path());
        // sourcePath resolves the file in the source tree; the copy must succeed, or the case
        // proves nothing.
        ASSERT_TRUE(QFile::copy(sourcePath("enumerations/" + GetParam().source), GetParam().destination));
    }
    MappingFederate federate;

    connectAndJoin(federate);

    // The probe must be true exactly when the file was placed, at either of its paths, and false
    // when it is absent.
    EXPECT_EQ(GetParam().loaded(federate.mapping()), !GetParam().destination.isEmpty());
}

// Each probe checks a single entry that only its own file supplies.
const auto kCanadaKnown = [](const EnumerationMapping& m) { return m.getCountryName(39) == "Canada"; };
const auto kRadarMastKnown = [](const EnumerationMapping& m) { return m.hasArticulatedPartType(6176); };
const auto kRangeRingsKnown = [](const EnumerationMapping& m) { return m.hasRangeType(2); };

// The SISO file is tried at its first path, at its fallback and absent; the other two files are
// tried only at their fallback and absent.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnumerationFileTest,
    ::testing::Values(
        EnumerationFileCase{"SisoFirstPath", "SISO-REF-010.xml", "enumerations/SISO-REF-010.xml", kCanadaKnown},
        EnumerationFileCase{"SisoFallback", "SISO-REF-010.xml", "external/conduit_enumerations/SISO-REF-010.xml",
                            kCanadaKnown},
        EnumerationFileCase{"SisoNowhere", "SISO-REF-010.xml", "", kCanadaKnown},
        EnumerationFileCase{"ZexFallback", "ZEX-Enums.xml", "external/conduit_enumerations/ZEX-Enums.xml",
                            kRadarMastKnown},
        EnumerationFileCase{"ZexNowhere", "ZEX-Enums.xml", "", kRadarMastKnown},
        EnumerationFileCase{"WfdFallback", "WFD-Enums.xml", "external/warfield_enumerations/WFD-Enums.xml",
                            kRangeRingsKnown},
        EnumerationFileCase{"WfdNowhere", "WFD-Enums.xml", "", kRangeRingsKnown}),
    [](const ::testing::TestParamInfo<EnumerationFileCase>& info) { return std::string(info.param.name); });

// A federate that never connected must make no RTI call during cleanup and log only the stop line
// and the final status.
TEST_F(ConnectionLifecycleTest, CleanupOfANeverConnectedFederateOnlyReports)
{
    TestFederate federate;
    FederateLog log(federate);

    federate.cleanup();

    EXPECT_EQ(log.lines(), (std::vector<std::string>{"debug: Stopped receiving HLA messages", "status: false"}));
}

// A fault injected just before cleanup, the joined, connected and pump states expected afterwards,
// and the exact RTI calls and log lines cleanup produces.
struct CleanupFailureCase
{
    const char* name;
    std::function<void()> inject;
    bool joinedAfter;
    bool connectedAfter;
    bool pumpAfter; // a federate that stays joined keeps taking callbacks
    std::vector<std::wstring> calls;
    std::vector<std::string> lines;
};
// Parameterised tests show the case by its name.
inline void PrintTo(const CleanupFailureCase& value, std::ostream* os) { *os << ::testing::PrintToString(value.name); }

class CleanupFailureTest : public FederateTest, public ::testing::WithParamInterface<CleanupFailureCase>
{
};

// The fault is injected after the pump starts and before the log is enabled, so only cleanup's own
// RTI calls are recorded.
TEST_P(CleanupFailureTest, ReportsTheStateThatIsTrue)
{
    copyAllFoms();
    TestFederate federate;
    federate.m_federateName = L"Vigil";
    connectAndJoin(federate);
    federate.startMessageProcessing();
    GetParam().inject();
    EmbeddedRtiTesting::setOperationLogEnabled(true);
    FederateLog log(federate);

    federate.cleanup();

    EXPECT_EQ(federate.pumpRunning(), GetParam().pumpAfter);
    EXPECT_EQ(federate.joined(), GetParam().joinedAfter);
    EXPECT_EQ(federate.connected(), GetParam().connectedAfter);
    EXPECT_EQ(operationNames(), GetParam().calls);
    EXPECT_EQ(log.lines(), GetParam().lines);
}

// A refused resignation keeps the federate joined and connected with the pump still running, and
// skips disconnect. A lost connection not yet reported makes the resignation fail with "Not
// connected", clears both states and skips disconnect. A failed disconnect is logged, but the
// federate is still let go.
INSTANTIATE_TEST_SUITE_P(
    Cases, CleanupFailureTest,
    ::testing::Values(
        CleanupFailureCase{
            "FailedResignationStaysJoined",
            [] { EmbeddedRtiTesting::failNextCall<rti1516e::RTIinternalError>(L"resignFederationExecution", L"busy"); },
            true,
            true,
            true,
            {L"resignFederationExecution"},
            {"debug: Stopped receiving HLA messages", "debug: Error during resignation: busy",
             "error: Could not resign from federation execution - still joined: busy"}},
        CleanupFailureCase{"LostConnectionNotYetReportedEndsBothStates",
                           [] { EmbeddedRtiTesting::loseConnection(L"Vigil", L"link down"); },
                           false,
                           false,
                           false,
                           {L"resignFederationExecution"},
                           {"debug: Stopped receiving HLA messages", "debug: Error during resignation: Not connected to the RTI",
                            "status: false"}},
        CleanupFailureCase{"FailedDisconnectIsLoggedAndTheFederateLetGo",
                           [] {
                               EmbeddedRtiTesting::failNextCall<rti1516e::RTIinternalError>(L"disconnect",
                                                                                           L"socket closed");
                           },
                           false,
                           false,
                           false,
                           {L"resignFederationExecution", L"disconnect"},
                           {"debug: Stopped receiving HLA messages", "debug: Resigned from federation execution",
                            "debug: Error during RTI disconnect: socket closed", "status: false"}}),
    [](const ::testing::TestParamInfo<CleanupFailureCase>& info) { return std::string(info.param.name); });

// The injected failure affects only the first resignation, so a second cleanup must finish the job
// and end with "status: false".
TEST_F(ConnectionLifecycleTest, CleanupAfterAFailedResignationTriesAgain)
{
    copyAllFoms();
    TestFederate federate;
    connectAndJoin(federate);
    EmbeddedRtiTesting::failNextCall<rti1516e::RTIinternalError>(L"resignFederationExecution", L"busy");
    // The first cleanup fails to resign, which leaves the federate joined for the retry.
    federate.cleanup();
    ASSERT_TRUE(federate.joined());

    // The log starts after the first cleanup, so its last line belongs to the second.
    FederateLog log(federate);
    federate.cleanup();

    EXPECT_FALSE(federate.joined());
    EXPECT_FALSE(federate.connected());
    EXPECT_EQ(log.lines().back(), "status: false");
}

TEST_F(ConnectionLifecycleTest, DestroyingAJoinedFederateResignsThenDisconnects)
{
    copyAllFoms();
    auto federate = std::make_unique<TestFederate>();
    federate->m_federateName = L"Vigil";
    connectAndJoin(*federate);
    federate->startMessageProcessing();
    EmbeddedRtiTesting::setOperationLogEnabled(true);
    FederateLog log(*federate);
    // The RTI was connected with the ambassador part: the resignation must come while that part still exists.
    auto resignedWhole = std::make_shared<bool>(false);
    // The slot records whether the object still has its HlaEvolvedFederate dynamic type when the
    // resignation is logged. During destruction, qobject_cast stops matching once that class's
    // destructor has finished, so true means the resignation happened before that point.
    QObject::connect(federate.get(), &HlaFederate::debugMessage, federate.get(),
                     [resignedWhole, whole = federate.get()](const QString& line) {
                         if (line == "Resigned from federation execution")
                             *resignedWhole = qobject_cast<HlaEvolvedFederate*>(whole) != nullptr;
                     });

    // Destroying the federate must run the whole cleanup.
    federate.reset();

    EXPECT_TRUE(*resignedWhole);

    const auto resign = operationLog(L"resignFederationExecution");
    ASSERT_EQ(resign.size(), 1u);
    // The resignation passes the CANCEL_THEN_DELETE_THEN_DIVEST resign action, recorded as its
    // numeric value in wide text.
    EXPECT_EQ(resign[0].arguments, std::vector<std::wstring>{std::to_wstring(rti1516e::CANCEL_THEN_DELETE_THEN_DIVEST)});
    EXPECT_EQ(operationNames(), (std::vector<std::wstring>{L"resignFederationExecution", L"disconnect"}));
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"debug: Stopped receiving HLA messages",
                                                      "debug: Resigned from federation execution",
                                                      "debug: Disconnected from RTI", "status: false"}));
}

TEST_F(ConnectionLifecycleTest, DestroyingAFederateWhoseResignationIsRefusedAsksOnlyOnce)
{
    copyAllFoms();
    auto federate = std::make_unique<TestFederate>();
    federate->m_federateName = L"Vigil";
    connectAndJoin(*federate);
    // The failure is armed for the federate named Vigil with a count of -1; destruction must still
    // try the resignation once and never disconnect.
    EmbeddedRtiTesting::failNextCall<rti1516e::RTIinternalError>(L"resignFederationExecution", L"busy", L"Vigil", -1);
    EmbeddedRtiTesting::setOperationLogEnabled(true);

    federate.reset();

    EXPECT_EQ(operationNames(), std::vector<std::wstring>{L"resignFederationExecution"});
}

TEST_F(ConnectionLifecycleTest, ConnectionLostDuringTheSetUpFailsTheJoin)
{
    copyAllFoms();
    // The publisher's object is discovered in the set-up's first evoke; the connection goes with it.
    class LosingFederate : public TestFederate
    {
    public:
        // The connection is lost as soon as an object is discovered, and only then does the
        // discovery go on to the normal handler.
        void discoverObjectInstance(rti1516e::ObjectInstanceHandle object, rti1516e::ObjectClassHandle objectClass,
                                    const std::wstring& name, rti1516e::FederateHandle producer) override
        {
            EmbeddedRtiTesting::loseConnection(L"Vigil", L"link down");
            TestFederate::discoverObjectInstance(object, objectClass, name, producer);
        }
    } federate;
    federate.m_federateName = L"Vigil";
    // Uses the module list of the second catalogue entry and registers a NETN_Human called Scout
    // before the join, so the object exists when the set-up's first evoke runs.
    PublishingFederate publisher(federate.m_federationName, FomCatalogNames::kFomVersions[1].modules);
    publisher.registerInstance(L"BaseEntity.PhysicalEntity.Lifeform.Human.NETN_Human", L"Scout");
    ASSERT_TRUE(federate.initialize());
    ASSERT_TRUE(federate.createFederation());
    FederateLog log(federate);
    // subscriptionComplete must never be emitted when the set-up is cut short.
    QSignalSpy complete(&federate, &HlaFederate::subscriptionComplete);

    EXPECT_FALSE(federate.joinFederation());

    EXPECT_FALSE(federate.joined());
    EXPECT_FALSE(federate.connected());
    EXPECT_EQ(complete.count(), 0);
    EXPECT_TRUE(log.contains("error: Connection to RTI lost: link down"));
    // The subscription failure must be the last error, logged after the connection-lost error.
    EXPECT_EQ(log.withPrefix("error: ").back(), "error: Failed to subscribe to objects: connection to the RTI lost");
}

// Whatever a failure after the join throws, the federate does not stay a member the window believes gone.
struct AfterJoinFailureCase
{
    const char* name;
    std::function<void()> thrower;
    std::string error;
};
// Parameterised tests show the case by its name.
inline void PrintTo(const AfterJoinFailureCase& value, std::ostream* os)
{
    *os << ::testing::PrintToString(value.name);
}

class AfterJoinFailureTest : public FederateTest, public ::testing::WithParamInterface<AfterJoinFailureCase>
{
};

// A failure during the subscription set-up, after the RTI accepted the join, must resign and
// disconnect exactly once each before joinFederation reports failure.
TEST_P(AfterJoinFailureTest, LeavesTheFederationBeforeReportingFailure)
{
    copyAllFoms();
    TestFederate federate;
    federate.m_federateName = L"Vigil";
    ASSERT_TRUE(federate.initialize());
    ASSERT_TRUE(federate.createFederation());
    // Arms a single failure of getObjectClassHandle for Vigil, which the set-up calls after the
    // join.
    EmbeddedRtiTesting::failNextCallWith(L"getObjectClassHandle", GetParam().thrower, L"Vigil", 1);
    EmbeddedRtiTesting::setOperationLogEnabled(true);
    FederateLog log(federate);

    EXPECT_FALSE(federate.joinFederation());

    EXPECT_FALSE(federate.joined());
    EXPECT_FALSE(federate.connected());
    const auto resign = operationLog(L"resignFederationExecution");
    EXPECT_EQ(resign.size(), 1u);
    EXPECT_EQ(operationLog(L"disconnect").size(), 1u);
    // The subscription error must come first, before any error from the rollback.
    EXPECT_EQ(log.withPrefix("error: ").front(), GetParam().error);
    // The last line must report the disconnected status.
    EXPECT_EQ(log.lines().back(), "status: false");
}

// A std::exception passes its text into the message; any other throw becomes "unknown exception".
INSTANTIATE_TEST_SUITE_P(
    Throwers, AfterJoinFailureTest,
    ::testing::Values(
        AfterJoinFailureCase{"StandardException", [] { throw std::runtime_error("out of memory"); },
                             "error: Failed to subscribe to objects: out of memory"},
        AfterJoinFailureCase{"AnythingElse", [] { throw 7; },
                             "error: Failed to subscribe to objects: unknown exception"}),
    [](const ::testing::TestParamInfo<AfterJoinFailureCase>& info) { return std::string(info.param.name); });

// A second initialize on a connected federate must replace the ambassador, compared by address,
// and leave the federate connected.
TEST_F(ConnectionLifecycleTest, SecondInitializeReplacesTheAmbassador)
{
    TestFederate federate;
    ASSERT_TRUE(federate.initialize());
    rti1516e::RTIambassador* first = &federate.rti();

    ASSERT_TRUE(federate.initialize());

    EXPECT_NE(&federate.rti(), first);
    EXPECT_TRUE(federate.connected());
}

// Another RTI's settings are its own: no address form of OpenRTI's may be put in their place, not even for "".
TEST_F(ConnectionLifecycleTest, TheDesignatorReachesConnectAsGiven)
{
    // The empty designator is included so it, too, reaches connect unchanged.
    for (const std::wstring designator : {L"", L"rti://127.0.0.1:14321", L"crcHost=10.0.0.1"}) {
        SCOPED_TRACE(toUtf8(designator));
        // Resetting the embedded RTI for each designator leaves exactly one connect in the log.
        EmbeddedRtiTesting::reset();
        EmbeddedRtiTesting::setOperationLogEnabled(true);
        TestFederate federate;
        federate.m_localSettingsDesignator = designator;

        ASSERT_TRUE(federate.initialize());

        const auto connects = operationLog(L"connect");
        ASSERT_EQ(connects.size(), 1u);
        // The recorded connect has two arguments, and the second is the designator.
        ASSERT_EQ(connects[0].arguments.size(), 2u);
        EXPECT_EQ(toUtf8(connects[0].arguments[1]), toUtf8(designator));
    }
}

// With no ambassador, both calls must return false and log one error each, rather than
// dereferencing the missing ambassador.
TEST_F(ConnectionLifecycleTest, CreateAndJoinWithoutAnAmbassadorFailWithoutCrashing)
{
    copyAllFoms();
    TestFederate federate;
    FederateLog log(federate);

    EXPECT_FALSE(federate.createFederation());
    EXPECT_FALSE(federate.joinFederation());

    EXPECT_EQ(log.withPrefix("error: ").size(), 2u);
    EXPECT_FALSE(federate.joined());
}

} // namespace
