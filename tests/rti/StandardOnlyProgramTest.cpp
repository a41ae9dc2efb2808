// A federate written only against the standard rti1516e headers: no test seam, no helper of this suite.
#include "RTI/RTI1516.h"
#include "RTI/NullFederateAmbassador.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// Records only instance names from the three-argument discovery; every other callback goes to
// NullFederateAmbassador.
class ListeningFederate : public rti1516e::NullFederateAmbassador {
public:
    void discoverObjectInstance(rti1516e::ObjectInstanceHandle, rti1516e::ObjectClassHandle,
                                std::wstring const& name) override {
        discovered.push_back(name);
    }
    std::vector<std::wstring> discovered;
};

TEST(StandardOnlyProgram, CreatesJoinsLooksUpSubscribesResignsAndDisconnects) {
    // Written into the build's binary folder and removed at the end of the test.
    std::string const path = std::string(ZEX_BIN_DIR) + "/standard_only_program_fom.xml";
    // The temporary stream is flushed and closed at the end of this statement, so the module is
    // complete before the RTI reads it.
    std::ofstream(path) << "<?xml version=\"1.0\"?><objectModel><objects><objectClass><name>HLAobjectRoot</name>"
                           "<objectClass><name>BaseEntity</name><attribute><name>EntityType</name></attribute>"
                           "</objectClass></objectClass></objects></objectModel>";
    // Widened byte by byte, which keeps only ASCII paths intact.
    std::wstring const module(path.begin(), path.end());
    std::wstring const federation = L"StandardOnlyProgram";

    ListeningFederate federate;
    std::unique_ptr<rti1516e::RTIambassador> rti = rti1516e::RTIambassadorFactory().createRTIambassador();
    ASSERT_NE(rti, nullptr);
    try {
        const std::string designator = ZEX_IN_PROCESS_DESIGNATOR;
        rti->connect(federate, rti1516e::HLA_EVOKED, std::wstring(designator.begin(), designator.end()));
        try {
            rti->createFederationExecution(federation, std::vector<std::wstring>{module}, L"");
        } catch (rti1516e::FederationExecutionAlreadyExists const&) {
        }
        rti1516e::FederateHandle handle =
            rti->joinFederationExecution(L"Listener", L"ZEX TRIAD HLA Vigil", federation, std::vector<std::wstring>());
        EXPECT_TRUE(handle.isValid());
        rti1516e::ObjectClassHandle base = rti->getObjectClassHandle(L"HLAobjectRoot.BaseEntity");
        rti1516e::AttributeHandleSet attributes;
        attributes.insert(rti->getAttributeHandle(base, L"EntityType"));
        rti->subscribeObjectClassAttributes(base, attributes, true, L"");
        rti->subscribeInteractionClass(rti->getInteractionClassHandle(L"HLAinteractionRoot"));
        // Allows up to a tenth of a second to drain callbacks before leaving.
        rti->evokeMultipleCallbacks(0.0, 0.1);
        rti->resignFederationExecution(rti1516e::CANCEL_THEN_DELETE_THEN_DIVEST);
        // Allowed because the only joined federate has just resigned.
        rti->destroyFederationExecution(federation);
        rti->disconnect();
    } catch (rti1516e::Exception const& e) {
        std::wstring const text = e.what();
        ADD_FAILURE() << std::string(text.begin(), text.end());
    }
    // Nobody registered an instance, so any discovery here would be a stray callback.
    EXPECT_TRUE(federate.discovered.empty());
    std::remove(path.c_str());
}

}  // namespace
