// Running the attribute families of the declaration set-up on their own: a federate that joins without the
// set-up, looks up the class handles the families read, and then runs only the phases a test names; FOM
// modules copied into the working folder and edited to leave out a class or an attribute; the subscribed sets
// as the RTI holds them.
#pragma once

#include "FederateTestSupport.h"

#include "EmbeddedRtiTesting.h"

#include <QFile>
#include <QString>

#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

class SetupFederate : public HlaEvolvedFederate
{
public:
    using HlaEvolvedFederate::HlaEvolvedFederate;

    using HlaFederate::acquireAggregateAttributeHandles;
    using HlaFederate::acquireEnvironmentProcessAttributeHandles;
    using HlaFederate::acquireLayerAttributeHandles;
    using HlaFederate::acquireMimicAttributeHandles;
    using HlaFederate::acquireRadioAttributeHandles;
    using HlaFederate::acquireSensorAndLightAttributeHandles;
    using HlaFederate::acquireSurfaceAttributeHandles;
    using HlaFederate::acquireWfdExtendedAttributeHandles;
    using HlaFederate::buildFixedAttributeNames;
    using HlaFederate::subscribeAggregateClasses;
    using HlaFederate::subscribeEnvironmentProcesses;
    using HlaFederate::subscribeLayers;
    using HlaFederate::subscribeMimicObjects;
    using HlaFederate::subscribeRadios;
    using HlaFederate::subscribeSensorsAndLights;
    using HlaFederate::subscribeSurfaces;
    using HlaFederate::subscribeWfdExtendedAttributes;

    using HlaFederate::m_attributeNames;

    rti1516e::RTIambassador& rti() { return *m_rtiAmbassador; }

    // initialize, createFederation and the join itself, without the declaration set-up; then the class handles
    // that the families read, as the set-up's first phase finds them.
    void joinWithoutSetup()
    {
        ASSERT_TRUE(initialize());
        ASSERT_TRUE(createFederation());
        m_rtiAmbassador->joinFederationExecution(m_federateName, L"ZEX TRIAD HLA Vigil", m_federationName,
                                                 std::vector<std::wstring>());
        m_joined = true;

        const bool is2026 = m_fomVersion == "2026";
        const std::pair<const wchar_t*, rti1516e::ObjectClassHandle*> classes[] = {
            {L"HLAobjectRoot.BaseEntity", &m_baseEntityClassHandle},
            {L"HLAobjectRoot.WfdExtendedAttributes", &m_wfdExtendedAttributesClassHandle},
            {L"HLAobjectRoot.MimicObject", &m_mimicObjectClassHandle},
            {L"HLAobjectRoot.EmbeddedSystem.RadioTransmitter", &m_radioTransmitterClassHandle},
            {L"HLAobjectRoot.EmbeddedSystem.RadioReceiver", &m_radioReceiverClassHandle},
            {L"HLAobjectRoot.EnvironmentProcess", &m_environmentProcessClassHandle},
            {L"HLAobjectRoot.METOC_Root.EnvironmentCondition.Weather.LandSurface", &m_landSurfaceClassHandle},
            {L"HLAobjectRoot.METOC_Root.EnvironmentCondition.Weather.LandSurface.ZEX_LandSurface",
             &m_zexLandSurfaceClassHandle},
            {L"HLAobjectRoot.METOC_Root.EnvironmentCondition.Weather.WaterSurface.ZEX_WaterSurface",
             &m_zexWaterSurfaceClassHandle},
            {L"HLAobjectRoot.METOC_Root.EnvironmentCondition.Weather.WaterSurface", &m_waterSurfaceClassHandle},
            {L"HLAobjectRoot.METOC_Root.EnvironmentCondition.Weather.TroposphereLayer",
             &m_troposphereLayerClassHandle},
            {L"HLAobjectRoot.METOC_Root.EnvironmentCondition.Weather.TroposphereLayer.ZEX_TroposphereLayer",
             &m_zexTroposphereLayerClassHandle},
            {L"HLAobjectRoot.METOC_Root.EnvironmentCondition.SubsurfaceLayer", &m_subsurfaceLayerClassHandle},
            {L"HLAobjectRoot.METOC_Root.EnvironmentCondition.SubsurfaceLayer.ZEX_SubsurfaceLayer",
             &m_zexSubsurfaceLayerClassHandle},
            {L"HLAobjectRoot.BaseEntity.AggregateEntity", &m_aggregateEntityClassHandle},
            {L"HLAobjectRoot.BaseEntity.AggregateEntity.NETN_Aggregate", &m_netnAggregateClassHandle},
            {L"HLAobjectRoot.BaseEntity.AggregateEntity.NETN_Aggregate.WfdAggregateEntity",
             &m_wfdAggregateEntityClassHandle},
            {L"HLAobjectRoot.EmbeddedSystem.AimableSystem.SensorFieldOfView", &m_sensorFieldOfViewClassHandle},
            {L"HLAobjectRoot.SensorFieldOfView.RectangularPyramid", &m_sensorFieldOfViewClassHandle},
            {is2026 ? L"HLAobjectRoot.EmbeddedSystem.AimableSystem.SearchLight" : L"", &m_searchLightClassHandle},
            {is2026 ? L"HLAobjectRoot.EmbeddedSystem.AimableSystem.LaserLight" : L"", &m_laserLightClassHandle},
        };
        for (const auto& entry : classes) {
            // The older sensor class is the fallback of the newer one.
            if (*entry.first == L'\0' || entry.second->isValid())
                continue;
            try {
                *entry.second = m_rtiAmbassador->getObjectClassHandle(entry.first);
            } catch (const rti1516e::Exception&) {
            }
        }
    }

    // Forgets the aggregate class handles but those named, as if the FOM lacked the others.
    void keepOnlyAggregateClasses(const std::vector<std::wstring>& kept)
    {
        const std::pair<const wchar_t*, rti1516e::ObjectClassHandle*> classes[] = {
            {L"HLAobjectRoot.BaseEntity.AggregateEntity", &m_aggregateEntityClassHandle},
            {L"HLAobjectRoot.BaseEntity.AggregateEntity.NETN_Aggregate", &m_netnAggregateClassHandle},
            {L"HLAobjectRoot.BaseEntity.AggregateEntity.NETN_Aggregate.WfdAggregateEntity",
             &m_wfdAggregateEntityClassHandle},
        };
        for (const auto& entry : classes)
            if (std::find(kept.begin(), kept.end(), entry.first) == kept.end())
                *entry.second = rti1516e::ObjectClassHandle();
    }

    void acquireFamilyHandles()
    {
        acquireWfdExtendedAttributeHandles();
        acquireSensorAndLightAttributeHandles();
        acquireMimicAttributeHandles();
        acquireRadioAttributeHandles();
        acquireEnvironmentProcessAttributeHandles();
        acquireSurfaceAttributeHandles();
        acquireLayerAttributeHandles();
        acquireAggregateAttributeHandles();
    }

    void subscribeFamilies()
    {
        subscribeAggregateClasses();
        subscribeWfdExtendedAttributes();
        subscribeSensorsAndLights();
        subscribeMimicObjects();
        subscribeRadios();
        subscribeEnvironmentProcesses();
        subscribeSurfaces();
        subscribeLayers();
    }

    // The name recorded for an attribute of a class, both named as the FOM names them; empty when none.
    std::string attributeName(const std::wstring& className, const std::wstring& attribute)
    {
        const auto objectClass = m_rtiAmbassador->getObjectClassHandle(className);
        const auto attributeHandle = m_rtiAmbassador->getAttributeHandle(objectClass, attribute);
        const auto found = m_attributeNames.find({objectClass, attributeHandle});
        return found == m_attributeNames.end() ? std::string() : found->second;
    }
};

// A change to one copied FOM module: without an attribute of a class (the class named by its last name
// component); without the class itself (no attribute: the class is renamed, its subclasses go with it); or,
// with no class either, without the whole module.
struct FomEdit
{
    QString module;
    QString className;
    QString attribute;
};

// One run of a family's phases and what it must show.
struct FamilyCase
{
    const char* name;
    std::string version;
    std::vector<FomEdit> edits;
    // Lines that appear in this order (others may come between); one ending in ": " stands for any line that
    // starts with it, the RTI's own text following.
    std::vector<std::string> lines;
    // How many lines start with the text.
    std::vector<std::pair<std::string, int>> counts;
    // Classes subscribed with every attribute that the joined FOM gives them, but for the ones listed with
    // the class.
    std::vector<std::pair<std::wstring, std::set<std::wstring>>> fullySubscribed;
    // Classes the RTI was never asked to subscribe ("ObjectClass_invalid" for an unknown class handle).
    std::vector<std::wstring> notSubscribed;
};

inline std::ostream& operator<<(std::ostream& stream, const FamilyCase& c)
{
    return stream << c.name;
}

class FamilySetupTest : public FederateTest
{
protected:
    // The federation and federate names the federate joins with unless told otherwise.
    static constexpr const wchar_t* kFederation = L"ZEX-TRIAD-2025";
    static constexpr const wchar_t* kFederate = L"ZEX TRIAD HLA Vigil";

    // Copies the shipped modules, applies the edits, joins without the set-up and starts the operation log.
    void join(SetupFederate& federate, const std::string& version, const std::vector<FomEdit>& edits = {})
    {
        copyAllFoms();
        for (const FomEdit& edit : edits)
            applyEdit(edit);
        federate.m_fomVersion = version;
        federate.joinWithoutSetup();
        EmbeddedRtiTesting::setOperationLogEnabled(true);
    }

    // Joins as the case says, runs the phases and checks what the case expects.
    template <typename Phases>
    void runCase(const FamilyCase& c, Phases phases)
    {
        SetupFederate federate;
        FederateLog log(federate);
        join(federate, c.version, c.edits);
        if (HasFatalFailure())
            return;
        log.clear();
        phases(federate);
        expectCase(c, log);
    }

    static void expectCase(const FamilyCase& c, const FederateLog& log)
    {
        std::vector<std::string> lines;
        for (const std::string& line : log.withPrefix("debug: "))
            lines.push_back(line.substr(7));
        auto next = lines.begin();
        for (const std::string& expected : c.lines) {
            const bool head = expected.size() >= 2 && expected.compare(expected.size() - 2, 2, ": ") == 0;
            next = std::find_if(next, lines.end(), [&](const std::string& line) {
                return head ? line.compare(0, expected.size(), expected) == 0 : line == expected;
            });
            EXPECT_NE(next, lines.end()) << "missing or out of order: " << expected;
            if (next == lines.end())
                break;
            ++next;
        }
        for (const auto& count : c.counts)
            EXPECT_EQ(countStarting(log, count.first), count.second) << count.first;
        for (const auto& expected : c.fullySubscribed) {
            const std::string name = QString::fromStdWString(expected.first).toStdString();
            EXPECT_FALSE(everyAttribute(expected.first).empty()) << name;
            EXPECT_EQ(subscribed(expected.first), without(everyAttribute(expected.first), expected.second)) << name;
        }
        for (const std::wstring& className : c.notSubscribed)
            EXPECT_EQ(subscribeCalls(className), 0) << QString::fromStdWString(className).toStdString();
    }

    static void applyEdit(const FomEdit& edit)
    {
        if (edit.className.isEmpty()) {
            ASSERT_TRUE(QFile::remove(edit.module)) << edit.module.toStdString();
            return;
        }
        QFile file(edit.module);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << edit.module.toStdString();
        QString text = QString::fromUtf8(file.readAll());
        file.close();
        // Attributes come before the subclasses in a class element, so the class's own attribute is the first
        // of that name after the class's name and before the next class element.
        const QString classElement = "<name>" + edit.className + "</name>";
        const int classAt = text.indexOf(classElement);
        ASSERT_GE(classAt, 0) << edit.className.toStdString();
        if (edit.attribute.isEmpty()) {
            text.replace(classAt, classElement.size(), "<name>" + edit.className + "Elsewhere</name>");
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(text.toUtf8());
            return;
        }
        const int nameAt = text.indexOf("<name>" + edit.attribute + "</name>", classAt);
        const int nextClass = text.indexOf("<objectClass>", classAt);
        ASSERT_GE(nameAt, 0) << edit.attribute.toStdString();
        ASSERT_TRUE(nextClass < 0 || nameAt < nextClass) << edit.attribute.toStdString();
        const int start = text.lastIndexOf("<attribute>", nameAt);
        const int end = text.indexOf("</attribute>", nameAt) + int(qstrlen("</attribute>"));
        text.remove(start, end - start);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
    }

    // The attribute names of the class that the federate is subscribed to; empty when it is not subscribed.
    static std::set<std::wstring> subscribed(const std::wstring& className)
    {
        return EmbeddedRtiTesting::subscribedAttributes(kFederation, kFederate, className);
    }

    // Every attribute an instance of the class carries, as the joined FOM defines it.
    static std::set<std::wstring> everyAttribute(const std::wstring& className)
    {
        std::set<std::wstring> names;
        for (const std::wstring& name : EmbeddedRtiTesting::attributeNames(kFederation, className))
            if (name != L"HLAprivilegeToDeleteObject")
                names.insert(name);
        return names;
    }

    static std::set<std::wstring> without(std::set<std::wstring> names, const std::set<std::wstring>& left)
    {
        for (const auto& name : left)
            names.erase(name);
        return names;
    }

    // How many subscription calls the RTI got for the class.
    static int subscribeCalls(const std::wstring& className)
    {
        int calls = 0;
        for (const auto& record : EmbeddedRtiTesting::operationLog(L"subscribeObjectClassAttributes"))
            calls += record.arguments.at(0) == className;
        return calls;
    }

    // The debug lines that start with the prefix, without the "debug: " marker.
    static std::vector<std::string> linesStarting(const FederateLog& log, const std::string& prefix)
    {
        std::vector<std::string> lines;
        for (const std::string& line : log.withPrefix("debug: " + prefix))
            lines.push_back(line.substr(7));
        return lines;
    }

    static int countStarting(const FederateLog& log, const std::string& prefix)
    {
        return int(linesStarting(log, prefix).size());
    }

    static std::string textOf(const rti1516e::AttributeHandle& handle)
    {
        return QString::fromStdWString(handle.toString()).toStdString();
    }
};
