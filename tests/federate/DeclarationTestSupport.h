// The declaration set-up seen from outside: the federate with its catalog opened up and every callback that
// reaches it counted, the FOM versions with their module lists, small FOM modules written by a test, and the
// RTI's operation log read as class names.
#pragma once

#include "FederateTestSupport.h"

#include "EmbeddedRtiTesting.h"
#include "FomCatalogNames.h"

#include <QFile>

#include <map>
#include <string>
#include <vector>

class DeclarationFederate : public TestFederate
{
public:
    using TestFederate::TestFederate;

    using HlaFederate::collectConfiguredAttributeHandles;
    using HlaFederate::m_attributeHandleCache;
    using HlaFederate::m_attributeNames;
    using HlaFederate::m_humanClassHandle;
    using HlaFederate::m_instanceClassNames;
    using HlaFederate::m_laserLightClassHandle;
    using HlaFederate::m_munitionDetonationFuseTypeHandle;
    using HlaFederate::m_netnMunitionClassHandle;
    using HlaFederate::m_netnMunitionWarheadTypeAvailable;
    using HlaFederate::m_netnMunitionWarheadTypeHandle;
    using HlaFederate::m_physicalEntityClassHandle;
    using HlaFederate::m_platformClassHandle;
    using HlaFederate::m_searchLightClassHandle;
    using HlaFederate::m_sensorFieldOfViewClassHandle;
    using HlaFederate::m_weaponFireFuseTypeHandle;
    using HlaFederate::m_weaponFireMunitionTypeHandle;
    using HlaFederate::m_zexSoundInteractionHandle;
    using HlaFederate::m_zexSurfaceVesselClassHandle;

    // Interactions as they reached the federate ambassador, by class name.
    std::map<std::wstring, int> receivedInteractions;

    void receiveInteraction(rti1516e::InteractionClassHandle interactionClass,
                            const rti1516e::ParameterHandleValueMap& values, const rti1516e::VariableLengthData& tag,
                            rti1516e::OrderType sentOrder, rti1516e::TransportationType transport,
                            rti1516e::SupplementalReceiveInfo info) override
    {
        ++receivedInteractions[rti().getInteractionClassName(interactionClass)];
        TestFederate::receiveInteraction(interactionClass, values, tag, sentOrder, transport, info);
    }
};

// A FOM version as the operator picks it, with the modules copied into the working folder.
struct FomVersionCase
{
    const char* id;
    std::string version;
    unsigned versionBit;
};

inline const std::vector<FomVersionCase> kFomVersionCases = {
    {"Fom2024", "2024", FomCatalogNames::Fom2024},
    {"Fom2025", "2025", FomCatalogNames::Fom2025},
    {"Fom2026", "2026", FomCatalogNames::Fom2026},
    {"RprOnly", "No ZEX TRIAD, RPR FOM only", FomCatalogNames::RprOnly},
};

inline void PrintTo(const FomVersionCase& versionCase, std::ostream* out)
{
    *out << versionCase.id;
}

inline std::string fomVersionCaseName(const ::testing::TestParamInfo<FomVersionCase>& info)
{
    return info.param.id;
}

class DeclarationTest : public FederateTest
{
protected:
    // A FOM module written by the test into the working folder.
    static void writeFom(const QString& file, const char* objects, const char* interactions = "")
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(QString("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<objectModel xmlns=\"http://standards.ieee.org/IEEE1516-2010\">\n"
                          "<modelIdentification><name>%1</name></modelIdentification>\n"
                          "<objects><objectClass><name>HLAobjectRoot</name>%2</objectClass></objects>\n"
                          "<interactions><interactionClass><name>HLAinteractionRoot</name>%3"
                          "</interactionClass></interactions>\n"
                          "</objectModel>\n")
                      .arg(file, objects, interactions)
                      .toUtf8());
    }

    // Joins with a FOM written by the test as the only module.
    static bool joinWithFom(HlaFederate& federate, const QString& file)
    {
        federate.m_fomFile = file.toStdWString();
        federate.m_fomVersion = "No ZEX TRIAD, RPR FOM only";
        return federate.initialize() && federate.createFederation() && federate.joinFederation();
    }

    // The classes of the subscriptions the federate made, in order, with "evoke" for each evoke it ran.
    static std::vector<std::wstring> subscriptionsAndEvokes(const std::wstring& federateName)
    {
        std::vector<std::wstring> calls;
        for (const auto& record : EmbeddedRtiTesting::operationLog()) {
            if (record.federate != federateName)
                continue;
            if (record.operation == L"subscribeObjectClassAttributes")
                calls.push_back(record.arguments.at(0));
            else if (record.operation == L"evokeMultipleCallbacks")
                calls.push_back(L"evoke");
        }
        return calls;
    }

    // The debug lines from the first that starts with `first` up to the first after it starting with `last`.
    static std::vector<std::string> linesBetween(const FederateLog& log, const std::string& first,
                                                 const std::string& last)
    {
        std::vector<std::string> found;
        bool inside = false;
        for (const auto& line : log.lines()) {
            if (!inside && line.rfind(first, 0) == 0)
                inside = true;
            if (inside)
                found.push_back(line);
            if (inside && found.size() > 1 && line.rfind(last, 0) == 0)
                break;
        }
        return found;
    }
};
