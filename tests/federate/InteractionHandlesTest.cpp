// Interaction classes: the parameter handles each FOM version asks for, the subscriptions, and a FOM that lacks
// a parameter or a class.
#include "DeclarationTestSupport.h"

#include <set>

namespace {

using namespace FomCatalogNames;
using EmbeddedRtiTesting::operationLog;

// Expected RPR subscription lines in the order they are logged; the vector comparison below fails
// if the order changes.
const std::vector<std::string> kRprSubscriptionLines = {
    "debug: Successfully subscribed to WeaponFire interaction class",
    "debug: Successfully subscribed to MunitionDetonation interaction class",
    "debug: Successfully subscribed to EncodedAudioRadioSignal interaction class",
    "debug: Successfully subscribed to RawBinaryRadioSignal interaction class",
    "debug: Successfully subscribed to DatabaseIndexRadioSignal interaction class",
    "debug: Successfully subscribed to ApplicationSpecificRadioSignal interaction class",
    "debug: Successfully subscribed to Data interaction class",
};

// The version text as chosen, and whether it selects the ZEX_Sound class.
struct InteractionVersionCase
{
    const char* name;
    std::string version;
    // True only for a version that selects ZEX_Sound; it decides the parameter count and the extra
    // subscription line.
    bool zexSound;
};
// Parameterised tests show the case by its name.
inline void PrintTo(const InteractionVersionCase& value, std::ostream* os) { *os << ::testing::PrintToString(value.name); }

class InteractionVersionTest : public DeclarationTest, public ::testing::WithParamInterface<InteractionVersionCase>
{
};

TEST_P(InteractionVersionTest, AsksForEachParameterOfTheVersionAndSubscribesItsClasses)
{
    copyAllFoms();
    copyEnumerations();
    DeclarationFederate federate;
    // The federate name "Vigil" is what the subscribed-class query at the end looks up.
    federate.m_federateName = L"Vigil";
    federate.m_fomVersion = GetParam().version;
    // The log and the operation log are attached before the join so that every handle request made
    // during the join is captured.
    FederateLog log(federate);
    EmbeddedRtiTesting::setOperationLogEnabled(true);

    connectAndJoin(federate);

    const bool zexSound = GetParam().zexSound;
    // The 2026 version asks for five more parameter handles than the others, 57 against 52.
    EXPECT_EQ(operationLog(L"getParameterHandle").size(), zexSound ? 57u : 52u);
    size_t parameterLines = 0;
    size_t parameterFailures = 0;
    for (const auto& line : log.lines()) {
        // Only lines about a parameter handle count; rfind with a start position of 0 is a "starts
        // with" test, and each bool adds 0 or 1.
        if (line.find(" parameter handle") == std::string::npos)
            continue;
        parameterLines += line.rfind("debug: Successfully got ", 0) == 0;
        parameterFailures += line.rfind("debug: Failed to get ", 0) == 0;
    }
    EXPECT_EQ(parameterLines, zexSound ? 57u : 52u);
    EXPECT_EQ(parameterFailures, 0u);

    // In 2026 the first ZEX_Sound parameter follows the Data parameters; in other versions the
    // all-handles summary follows them.
    const std::string afterData = zexSound ? "debug: Successfully got ZEX_Sound SourceObjectIdentifier parameter handle"
                                           : "debug: Successfully got all available attribute handles";
    // The same count of 2 in both cases fixes which line comes straight after the last Data
    // parameter.
    EXPECT_EQ(linesBetween(log, "debug: Successfully got Data VariableDatumSet parameter handle", afterData).size(),
              2u);

    std::vector<std::string> subscriptionLines;
    for (const auto& line : log.withPrefix("debug: Successfully subscribed to "))
        if (line.find("interaction class") != std::string::npos)
            subscriptionLines.push_back(line);
    auto expectedLines = kRprSubscriptionLines;
    // The ZEX_Sound subscription is expected only in 2026, and after all of the RPR lines.
    if (zexSound)
        expectedLines.push_back("debug: Successfully subscribed to ZEX_Sound interaction class (2026 only)");
    EXPECT_EQ(subscriptionLines, expectedLines);

    std::set<std::wstring> expectedClasses;
    for (const ClassNames& interaction : kInteractionClasses)
        if (interaction.versions != Fom2026 || zexSound)
            expectedClasses.insert(interaction.name);
    // The federation name is "ZEX-TRIAD-2025" whatever FOM version was chosen.
    EXPECT_EQ(EmbeddedRtiTesting::subscribedInteractionClasses(L"ZEX-TRIAD-2025", L"Vigil"), expectedClasses);

    if (!zexSound) {
        // Outside 2026 no log line may so much as mention ZEX_Sound.
        for (const auto& line : log.lines())
            EXPECT_EQ(line.find("ZEX_Sound"), std::string::npos) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(Versions, InteractionVersionTest,
                         ::testing::Values(InteractionVersionCase{"Fom2024", "2024", false},
                                           InteractionVersionCase{"Fom2025", "2025", false},
                                           InteractionVersionCase{"Fom2026", "2026", true},
                                           InteractionVersionCase{"RprOnly", "No ZEX TRIAD, RPR FOM only", false},
                                           // Only the exact text selects the 2026 classes.
                                           InteractionVersionCase{"Fom2026WithTrailingBlank", "2026 ", false}),
                         [](const ::testing::TestParamInfo<InteractionVersionCase>& info) {
                             return std::string(info.param.name);
                         });

// The parameters of an interaction class of the catalog, less one.
std::string interactionClass(const std::wstring& qualifiedName, const std::wstring& leaveOut)
{
    // Looks up the catalog entry by its qualified name and returns an empty string if the name is
    // not in the catalog.
    for (const ClassNames& interaction : kInteractionClasses) {
        if (interaction.name != qualifiedName)
            continue;
        // The XML name is the last segment, e.g. "HLAinteractionRoot.WeaponFire" gives
        // "WeaponFire"; a name without a dot gives npos, and npos + 1 wraps to 0, so the whole
        // name is kept.
        std::string xml = "<interactionClass><name>" +
                          QString::fromStdWString(qualifiedName.substr(qualifiedName.rfind(L'.') + 1)).toStdString() +
                          "</name>";
        for (const MemberName& parameter : interaction.members)
            if (parameter.name != leaveOut)
                xml += "<parameter><name>" + QString::fromStdWString(parameter.name).toStdString() +
                       "</name></parameter>";
        return xml + "</interactionClass>";
    }
    return "";
}

TEST_F(DeclarationTest, MissingParameterOrClassCostsOnlyItsOwnSteps)
{
    // Each of the two classes lacks one parameter, and the Data class is left out of the FOM
    // entirely.
    const std::string interactions = interactionClass(L"HLAinteractionRoot.WeaponFire", L"FireMissionIndex") +
                                     interactionClass(L"HLAinteractionRoot.MunitionDetonation", L"FuseType");
    writeFom("Small.xml",
             "<objectClass><name>BaseEntity</name>"
             "<attribute><name>EntityIdentifier</name></attribute><attribute><name>EntityType</name></attribute>"
             "<objectClass><name>PhysicalEntity</name>"
             "<attribute><name>Spatial</name></attribute><attribute><name>ForceIdentifier</name></attribute>"
             "<attribute><name>Marking</name></attribute><attribute><name>DamageState</name></attribute>"
             "<attribute><name>ArticulatedParametersArray</name></attribute>"
             "</objectClass></objectClass>",
             interactions.c_str());
    DeclarationFederate federate;
    federate.m_federateName = L"Vigil";
    FederateLog log(federate);

    // The join must still succeed when a parameter or a whole class is missing.
    ASSERT_TRUE(joinWithFom(federate, "Small.xml"));

    const auto weaponFire = linesBetween(log, "debug: Successfully got WeaponFire FireControlSolutionRange",
                                         "debug: Successfully got WeaponFire MunitionType parameter handle");
    // Three lines between the two successes: the failure line for FireMissionIndex sits between
    // them, so the steps around it still ran.
    ASSERT_EQ(weaponFire.size(), 3u);
    EXPECT_EQ(weaponFire[1].rfind("debug: Failed to get WeaponFire FireMissionIndex parameter handle: ", 0), 0u);
    EXPECT_EQ(log.withPrefix("debug: Failed to get MunitionDetonation FuseType parameter handle: ").size(), 1u);
    // WeaponFire kept its FuseType parameter, so only MunitionDetonation's FuseType handle is
    // invalid.
    EXPECT_TRUE(federate.m_weaponFireFuseTypeHandle.isValid());
    EXPECT_FALSE(federate.m_munitionDetonationFuseTypeHandle.isValid());

    // The Data class is missing: its five parameters and its subscription fail, each with its own line.
    EXPECT_EQ(log.withPrefix("debug: Failed to get Data ").size(), 6u) << "the class handle and five parameters";
    EXPECT_EQ(log.withPrefix("debug: Failed to subscribe to Data interaction class: ").size(), 1u);
    // Only the two classes present in the FOM end up subscribed.
    EXPECT_EQ(EmbeddedRtiTesting::subscribedInteractionClasses(L"ZEX-TRIAD-2025", L"Vigil"),
              (std::set<std::wstring>{L"HLAinteractionRoot.WeaponFire", L"HLAinteractionRoot.MunitionDetonation"}));
}

} // namespace
