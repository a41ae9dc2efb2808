// Reading FOM modules: missing, malformed and conflicting modules, and merging across modules.
#include "RtiTestSupport.h"

namespace rtitest {
namespace {

// Builds FOM modules as text, writes them with writeModule, and passes them after m_fom to create
// or join. It then checks the exception type and parts of the message. module wraps object and
// interaction XML inside the two root classes, nestedClasses builds a chain of a given depth, and
// updateRate builds a module holding a single rate, so each case states only what it varies.
// createFails connects a new federate, expects one exception type and returns its text. A failing
// create or join must leave no execution and no class behind.
std::string module(std::string const& objects, std::string const& interactions = "") {
    return "<?xml version=\"1.0\"?>\n<objectModel xmlns=\"http://standards.ieee.org/IEEE1516-2010\">\n"
           "<objects><objectClass><name>HLAobjectRoot</name>" +
           objects +
           "</objectClass></objects>\n"
           "<interactions><interactionClass><name>HLAinteractionRoot</name>" +
           interactions + "</interactionClass></interactions>\n</objectModel>\n";
}

// Classes C2..C<levels> nested under the root, which is level 1.
std::string nestedClasses(int levels) {
    // open gathers each start tag and close the matching end tags, so each class nests inside the
    // one before. For nestedClasses(3) the result is
    // "<objectClass><name>C2</name><objectClass><name>C3</name></objectClass></objectClass>", and
    // any levels below 2 give an empty string.
    std::string open, close;
    for (int level = 2; level <= levels; ++level) {
        open += "<objectClass><name>C" + std::to_string(level) + "</name>";
        close += "</objectClass>";
    }
    return open + close;
}

std::string updateRate(std::string const& rate) {
    return "<objectModel><updateRates><updateRate><name>Fast</name><rate>" + rate +
           "</rate></updateRate></updateRates></objectModel>";
}

class FomReadingTest : public RtiTest {
protected:
    // Creates the federation from the modules and returns the text of the exception it throws (empty if none).
    template <class ExceptionType>
    std::wstring createFails(std::vector<std::wstring> const& modules) {
        // Each call connects a new federate, so cases do not share an ambassador.
        auto federate = connected();
        try {
            federate->rti->createFederationExecution(L"Modules", modules);
        } catch (ExceptionType const& e) {
            // Exceptions of any other type are not caught here; they leave the test and fail it.
            return e.what();
        }
        ADD_FAILURE() << "no exception of the expected type";
        // The empty text cannot contain any expected substring, so the caller's find checks fail
        // too.
        return L"";
    }
};

TEST_F(FomReadingTest, MissingModuleNamesTheFileAndCreatesNothing) {
    // Appending ".absent" to the path of a written file gives a path with no file. The message
    // must quote that path in full.
    std::wstring const missing = writeModule("unused.xml", "") + L".absent";
    std::wstring const message = createFails<CouldNotOpenFDD>({m_fom, missing});
    EXPECT_NE(message.find(missing), std::wstring::npos) << std::string(message.begin(), message.end());
    // The first module is valid, yet no execution exists once a later module cannot be opened.
    EXPECT_TRUE(EmbeddedRtiTesting::federationExecutionNames().empty());
}

TEST_F(FomReadingTest, MalformedModuleGivesTheReadersLineAndMessage) {
    struct Case {
        char const* name;
        std::string content;
        std::wstring expectedLine;
        std::wstring expectedText;
    };
    std::vector<Case> const cases = {
        {"unclosed element", "<?xml version=\"1.0\"?>\n<objectModel>\n<objects>\n</objectModel>\n", L"line 4",
         L"mismatch"},
        {"empty file", "", L"line 1", L"Premature end of document"},
        {"not an object model", "<?xml version=\"1.0\"?>\n<html/>\n", L"line 2", L"<html>"},
        {"class without a name", module("\n<objectClass><attribute><name>A</name></attribute></objectClass>"),
         L"line 4", L"without a <name>"},
        {"top class is not the root",
         "<objectModel><objects>\n<objectClass><name>BaseEntity</name></objectClass></objects></objectModel>",
         L"line 2", L"not HLAobjectRoot"},
        // No real object model comes near; far deeper, the reader would run off the end of the stack.
        {"classes nested 65 levels", module(nestedClasses(65)), L"line 3", L"nested deeper than 64 levels"},
        {"classes nested 100000 levels", module(nestedClasses(100000)), L"line 3", L"nested deeper than 64 levels"},
        {"update rate nan", updateRate("nan"), L"line 1", L"update rate \"Fast\" has no valid <rate>"},
        {"update rate inf", updateRate("inf"), L"line 1", L"update rate \"Fast\" has no valid <rate>"},
        {"update rate negative", updateRate("-1"), L"line 1", L"update rate \"Fast\" has no valid <rate>"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case rewrites the same file, and the message must name its path.
        std::wstring const path = writeModule("bad.xml", c.content);
        std::wstring const message = createFails<ErrorReadingFDD>({m_fom, path});
        std::string const narrow(message.begin(), message.end());
        EXPECT_NE(message.find(path), std::wstring::npos) << narrow;
        EXPECT_NE(message.find(c.expectedLine + L":"), std::wstring::npos) << narrow;
        EXPECT_NE(message.find(c.expectedText), std::wstring::npos) << narrow;
    }
    // No case, however it failed, left an execution behind.
    EXPECT_TRUE(EmbeddedRtiTesting::federationExecutionNames().empty());
}

TEST_F(FomReadingTest, ClassesNested64LevelsDeepAreRead) {
    // The root plus C2 to C64 makes 64 levels, the deepest the reader accepts.
    std::wstring const deep = writeModule("deep.xml", module(nestedClasses(64)));
    auto federate = connected();
    federate->rti->createFederationExecution(kFederation, std::vector<std::wstring>{m_fom, deep});
    federate->rti->joinFederationExecution(L"Monitor", L"Test", kFederation);

    std::wstring name = L"HLAobjectRoot";
    // Builds "HLAobjectRoot.C2.C3" and so on up to C64. Reading the name back through the handle
    // must return it unchanged.
    for (int level = 2; level <= 64; ++level) name += L".C" + std::to_wstring(level);
    EXPECT_EQ(federate->rti->getObjectClassName(federate->rti->getObjectClassHandle(name)), name);
}

TEST_F(FomReadingTest, ConflictingDefinitionsAreInconsistent) {
    struct Case {
        char const* name;
        std::string second;
        std::wstring expectedText;
    };
    // Each second module differs from m_fom in one way, except the last, which conflicts with
    // itself. The expected texts name the class that differs, or the class that already declared
    // the attribute.
    std::vector<Case> const cases = {
        {"same class, other attributes",
         module("<objectClass><name>BaseEntity</name><attribute><name>Other</name></attribute></objectClass>"),
         L"defines object class HLAobjectRoot.BaseEntity differently"},
        {"same attribute, other data type",
         module("<objectClass><name>RadioTransmitter</name><attribute><name>Frequency</name>"
                "<dataType>HLAfloat32BE</dataType></attribute></objectClass>"),
         L"defines object class HLAobjectRoot.RadioTransmitter differently"},
        {"subclass repeats an inherited attribute",
         module("<objectClass><name>BaseEntity</name><objectClass><name>PhysicalEntity</name>"
                "<objectClass><name>Lifeform</name><attribute><name>Marking</name></attribute>"
                "</objectClass></objectClass></objectClass>"),
         L"already declared by HLAobjectRoot.BaseEntity.PhysicalEntity"},
        {"same interaction, other parameters",
         module("",
                "<interactionClass><name>RadioSignal</name><parameter><name>Other</name></parameter>"
                "</interactionClass>"),
         L"defines interaction class HLAinteractionRoot.RadioSignal differently"},
        {"attribute declared twice in one class",
         module("<objectClass><name>Sensor</name><attribute><name>A</name></attribute>"
                "<attribute><name>A</name></attribute></objectClass>"),
         L"twice"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        std::wstring const second = writeModule("second.xml", c.second);
        // Every conflict is reported as InconsistentFDD, and creation leaves nothing behind.
        std::wstring const message = createFails<InconsistentFDD>({m_fom, second});
        EXPECT_NE(message.find(c.expectedText), std::wstring::npos) << std::string(message.begin(), message.end());
    }
    EXPECT_TRUE(EmbeddedRtiTesting::federationExecutionNames().empty());
}

TEST_F(FomReadingTest, ScaffoldingIsOneClassAndLaterModulesAddSubclasses) {
    // The second module repeats BaseEntity and PhysicalEntity by name only, as NETN modules do, and the
    // third repeats the RadioTransmitter definition exactly.
    std::wstring const extension = writeModule(
        "extension.xml", module("<objectClass><name>BaseEntity</name><objectClass><name>PhysicalEntity</name>"
                                "<objectClass><name>NETN_Lifeform</name><attribute><name>UniqueId</name></attribute>"
                                "</objectClass></objectClass></objectClass>",
                                "<interactionClass><name>WeaponFire</name><interactionClass><name>NETN_Fire</name>"
                                "</interactionClass></interactionClass>"));
    std::wstring const repeat = writeModule(
        "repeat.xml", module("<objectClass><name>RadioTransmitter</name><attribute><name>Frequency</name>"
                             "<dataType>FrequencyHertzUnsignedInteger64</dataType></attribute></objectClass>"));
    auto federate = connected();
    // Classes repeated by name alone take the new subclasses, and the identical repeat of
    // RadioTransmitter merges without conflict.
    federate->rti->createFederationExecution(kFederation, std::vector<std::wstring>{m_fom, extension, repeat});
    federate->rti->joinFederationExecution(L"Monitor", L"Test", kFederation);

    ObjectClassHandle lifeform = federate->objectClass(L"BaseEntity.PhysicalEntity.NETN_Lifeform");
    // The added subclass inherits Marking under the same handle as its declaring parent.
    EXPECT_EQ(federate->rti->getAttributeHandle(lifeform, L"Marking"),
              federate->attribute(L"BaseEntity.PhysicalEntity", L"Marking"));
    EXPECT_NO_THROW(federate->rti->getAttributeHandle(lifeform, L"UniqueId"));
    // The added interaction subclass inherits MunitionType from WeaponFire.
    EXPECT_NO_THROW(federate->parameter(L"WeaponFire.NETN_Fire", L"MunitionType"));
}

TEST_F(FomReadingTest, JoinWithAnAdditionalModuleMergesItAndABadOneChangesNothing) {
    auto creator = joined(L"Creator");
    std::wstring const good =
        writeModule("good.xml", module("<objectClass><name>Sensor</name><attribute><name>Range</name></attribute>"
                                       "</objectClass>"));
    // Sensor2 alone would merge. The BaseEntity that adds X conflicts, so the whole module is
    // refused and Sensor2 must not appear either.
    std::wstring const bad =
        writeModule("bad.xml", module("<objectClass><name>Sensor2</name><attribute><name>Range</name></attribute>"
                                      "</objectClass><objectClass><name>BaseEntity</name><attribute><name>X"
                                      "</name></attribute></objectClass>"));
    auto late = connected();
    // A join with modules merges them into the running execution. This one is refused, and the
    // creator still cannot find Sensor2.
    EXPECT_THROW(late->rti->joinFederationExecution(L"Late", L"Test", kFederation, {bad}), InconsistentFDD);
    EXPECT_THROW(creator->objectClass(L"Sensor2"), NameNotFound);

    // Reusing the name "Late" shows that the failed join took neither a name nor a membership.
    late->rti->joinFederationExecution(L"Late", L"Test", kFederation, {good});
    // The class merged by the late join is visible to the creator, who joined before it.
    EXPECT_NO_THROW(creator->attribute(L"Sensor", L"Range"));
}

}  // namespace
}  // namespace rtitest
