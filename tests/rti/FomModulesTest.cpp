// Creates a federation execution from each FOM version's list of shipped modules and checks that every class,
// attribute and parameter name the federate looks up resolves under exactly the versions that should hold it.
#include "FomCatalogNames.h"

#include "RTI/NullFederateAmbassador.h"
#include "RTI/RTI1516.h"

#include <QString>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace FomCatalogNames {

// Runs each check once for every FOM version in kFomVersions. SetUp prefixes each module name with
// ZEX_BIN_DIR, connects in process, then creates and joins an execution named after the version
// id. TearDown undoes only the steps that m_connected and m_joined record as done. Look-ups go
// through wrappers that turn any RTI exception into an empty optional, so an unknown name becomes
// a result to compare. The tests match each table entry's versions mask against the running
// version through held(), and collect every mismatch as text so that one run reports them all.
// PrintTo makes gtest show a parameter by its quoted text.
void PrintTo(const FomVersionModules& version, std::ostream* os)
{
    *os << '"' << version.text << '"';
}

}  // namespace FomCatalogNames

namespace {

using namespace FomCatalogNames;

std::string text(const std::wstring& wide)
{
    // The conversion through QString lets wide FOM names and exception texts go into gtest
    // messages and into the collected mismatch strings.
    return QString::fromStdWString(wide).toStdString();
}

// Finds the row for a level in kEntityLevelAttributes. If no row matches, it returns a static
// empty list, so callers simply loop over nothing.
const std::vector<std::wstring>& attributesOfLevel(unsigned level)
{
    static const std::vector<std::wstring> none;
    for (const LevelAttributes& row : kEntityLevelAttributes) {
        if (row.level == level)
            return row.attributes;
    }
    return none;
}

class FomModulesTest : public ::testing::TestWithParam<FomVersionModules> {
protected:
    void SetUp() override
    {
        // The version id in the execution name gives each parameter an execution of its own.
        m_federation = L"FomModulesTest " + QString::fromLatin1(GetParam().id).toStdWString();
        const std::wstring binDir = QString::fromUtf8(ZEX_BIN_DIR).toStdWString();
        std::vector<std::wstring> paths;
        for (const std::wstring& module : GetParam().modules)
            paths.push_back(binDir + L"/" + module);

        // Any RTI exception during connect, create or join fails the test with the module list and
        // the message. After a fatal failure in SetUp, gtest skips the body but still runs
        // TearDown.
        try {
            m_rti = rti1516e::RTIambassadorFactory().createRTIambassador();
            ASSERT_TRUE(m_rti);
            m_rti->connect(m_federateAmbassador, rti1516e::HLA_EVOKED,
                           QString::fromUtf8(ZEX_IN_PROCESS_DESIGNATOR).toStdWString());
            // Each flag is set just after its step succeeds, which tells TearDown how far to
            // unwind.
            m_connected = true;
            m_rti->createFederationExecution(m_federation, paths);
            m_rti->joinFederationExecution(L"catalog", L"FomModulesTest", m_federation);
            m_joined = true;
        } catch (const rti1516e::Exception& e) {
            FAIL() << "creating and joining with the modules of \"" << GetParam().text << "\": " << text(e.what());
        }
    }

    void TearDown() override
    {
        // If connect never succeeded, there is nothing to undo.
        if (!m_connected)
            return;
        try {
            // A joined federate resigns with NO_ACTION, because these tests register and own
            // nothing. It then destroys its execution, and disconnect follows in either case.
            if (m_joined) {
                m_rti->resignFederationExecution(rti1516e::NO_ACTION);
                m_rti->destroyFederationExecution(m_federation);
            }
            m_rti->disconnect();
        } catch (const rti1516e::Exception& e) {
            // A failure while leaving is recorded without stopping, so it adds to the test's own
            // result.
            ADD_FAILURE() << "leaving the federation: " << text(e.what());
        }
    }

    // versions is a bitmask. For an entry held in versions whose mask is 3, a run whose version is
    // 2 gives 3 & 2 = 2, so the entry is held.
    bool held(unsigned versions) const { return (versions & GetParam().version) != 0; }

    // Every look-up wrapper returns nullopt for any RTI exception, not only an unknown name.
    // Presence is all that the tables compare.
    std::optional<rti1516e::ObjectClassHandle> objectClass(const std::wstring& name)
    {
        try {
            return m_rti->getObjectClassHandle(name);
        } catch (const rti1516e::Exception&) {
            return std::nullopt;
        }
    }

    std::optional<rti1516e::AttributeHandle> attribute(rti1516e::ObjectClassHandle cls, const std::wstring& name)
    {
        try {
            return m_rti->getAttributeHandle(cls, name);
        } catch (const rti1516e::Exception&) {
            return std::nullopt;
        }
    }

    std::optional<rti1516e::InteractionClassHandle> interactionClass(const std::wstring& name)
    {
        try {
            return m_rti->getInteractionClassHandle(name);
        } catch (const rti1516e::Exception&) {
            return std::nullopt;
        }
    }

    std::optional<rti1516e::ParameterHandle> parameter(rti1516e::InteractionClassHandle cls, const std::wstring& name)
    {
        try {
            return m_rti->getParameterHandle(cls, name);
        } catch (const rti1516e::Exception&) {
            return std::nullopt;
        }
    }

    // Every attribute name this version's FOM must know for the class: its named members and the registry
    // attributes of its entity levels.
    // Every class of the table, and every member of it, resolves exactly under the versions that hold it; a
    // held class then gets the extra check. Differences are collected in wrong.
    template <typename Classes, typename FindClass, typename FindMember, typename Extra>
    void checkClasses(const Classes& classes, FindClass findClass, FindMember findMember, Extra extra,
                      std::vector<std::string>& wrong)
    {
        for (const ClassNames& cls : classes) {
            const auto handle = findClass(cls.name);
            // A class that this version does not hold must not resolve, and its members are not
            // looked at.
            if (!held(cls.versions)) {
                if (handle)
                    wrong.push_back("unexpected class " + text(cls.name));
                continue;
            }
            // A held class that is missing is reported once. Its members and the extra check are
            // skipped, since they need its handle.
            if (!handle) {
                wrong.push_back("missing class " + text(cls.name));
                continue;
            }
            for (const MemberName& member : cls.members) {
                // A member is wrong when its presence disagrees with held(). Present but not held
                // is "unexpected", and absent but held is "missing".
                if (findMember(*handle, member.name).has_value() != held(member.versions))
                    wrong.push_back((held(member.versions) ? "missing " : "unexpected ") + text(cls.name) + " / " +
                                    text(member.name));
            }
            // The extra check runs only for a held class that resolved.
            extra(cls, *handle);
        }
    }

    // Collects the members held in this version plus every attribute of the class's entity levels,
    // keeping duplicates and order.
    std::vector<std::wstring> heldAttributes(const ClassNames& cls) const
    {
        std::vector<std::wstring> names;
        for (const MemberName& member : cls.members) {
            if (held(member.versions))
                names.push_back(member.name);
        }
        for (unsigned level : cls.entityLevels) {
            for (const std::wstring& name : attributesOfLevel(level))
                names.push_back(name);
        }
        return names;
    }

    // The ambassador has empty callback bodies, and no test here evokes callbacks.
    rti1516e::NullFederateAmbassador m_federateAmbassador;
    std::unique_ptr<rti1516e::RTIambassador> m_rti;
    std::wstring m_federation;
    bool m_connected = false;
    bool m_joined = false;
};

TEST_P(FomModulesTest, ObjectClassesAndAttributesResolveExactlyWhereTheirVersionHoldsThem)
{
    std::vector<std::string> wrong;
    checkClasses(
        kObjectClasses, [this](const std::wstring& name) { return objectClass(name); },
        [this](rti1516e::ObjectClassHandle cls, const std::wstring& name) { return attribute(cls, name); },
        [&](const ClassNames& cls, rti1516e::ObjectClassHandle handle) {
            // The level attributes carry no version mask, so every one must resolve on a held
            // class. Only missing ones can be reported.
            for (unsigned level : cls.entityLevels) {
                for (const std::wstring& name : attributesOfLevel(level)) {
                    if (!attribute(handle, name))
                        wrong.push_back("missing " + text(cls.name) + " / " + text(name) + " (level " +
                                        std::to_string(level) + ")");
                }
            }
        },
        wrong);
    EXPECT_THAT(wrong, ::testing::IsEmpty());
}

TEST_P(FomModulesTest, InteractionClassesAndParametersResolveExactlyWhereTheirVersionHoldsThem)
{
    std::vector<std::string> wrong;
    checkClasses(
        kInteractionClasses, [this](const std::wstring& name) { return interactionClass(name); },
        [this](rti1516e::InteractionClassHandle cls, const std::wstring& name) { return parameter(cls, name); },
        [](const ClassNames&, rti1516e::InteractionClassHandle) {}, wrong);
    EXPECT_THAT(wrong, ::testing::IsEmpty());
}

// The federate subscribes a ZEX subclass with its parent's handles and names a reflected attribute through its
// ancestors' entries, so an inherited attribute must come back with the ancestor's handle.
TEST_P(FomModulesTest, SubclassesKnowTheirAncestorsAttributesUnderTheSameHandles)
{
    std::vector<std::string> wrong;
    for (const ClassNames& ancestor : kObjectClasses) {
        // A class this version does not hold, or one that fails to resolve, cannot serve as an
        // ancestor.
        const auto ancestorHandle = held(ancestor.versions) ? objectClass(ancestor.name) : std::nullopt;
        if (!ancestorHandle)
            continue;
        for (const ClassNames& descendant : kObjectClasses) {
            // rfind at position 0 is a prefix test, and the added dot keeps it to whole name
            // parts. "A.B" is an ancestor of "A.B.C" but not of "A.BC".
            if (!held(descendant.versions) || descendant.name.rfind(ancestor.name + L".", 0) != 0)
                continue;
            const auto descendantHandle = objectClass(descendant.name);
            if (!descendantHandle)
                continue;
            // Compares everything the ancestor should have: its held members and its level
            // attributes.
            for (const std::wstring& name : heldAttributes(ancestor)) {
                const auto expected = attribute(*ancestorHandle, name);
                const auto inherited = attribute(*descendantHandle, name);
                // Only attributes that resolve on the ancestor are compared. A descendant that
                // lacks one yields nullopt, which differs from the handle and is reported.
                if (expected && inherited != expected)
                    wrong.push_back(text(descendant.name) + " / " + text(name) + " differs from " +
                                    text(ancestor.name));
            }
        }
    }
    EXPECT_THAT(wrong, ::testing::IsEmpty());
}

TEST_P(FomModulesTest, EntityClassesAreFoundWithoutTheRootPrefix)
{
    // The check only applies to the embedded RTI. Other RTIs skip it, as the message explains.
    if (!ZEX_EMBEDDED_RTI)
        GTEST_SKIP() << "skipped: other RTIs resolve a class's own name or its full path, not a path without the "
                        "root; the federate's retry under that name is for the RTIs that do";
    for (const AlternativeClassName& names : kAlternativeClassNames) {
        const auto qualified = objectClass(names.qualified);
        ASSERT_TRUE(qualified) << text(names.qualified);
        // The qualified name must resolve first. The alternative name must then give the very same
        // handle.
        EXPECT_EQ(objectClass(names.alternative), qualified) << text(names.alternative);
    }
}

// One instance per version, named by its id, which gtest requires to hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(EveryFomVersion, FomModulesTest, ::testing::ValuesIn(kFomVersions),
                         [](const ::testing::TestParamInfo<FomVersionModules>& info) { return info.param.id; });

}  // namespace
