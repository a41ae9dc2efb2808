// End to end: after a real join, a publisher's instance of every WFD, Mimic, sensor, light, radio, environment,
// METOC and aggregate class of the FOM version is discovered as its own class, reflected with every attribute
// it publishes that the monitor keeps, and filed in its kind's store.
#include "FamilySetupSupport.h"

#include "FomCatalogNames.h"
#include "PublishingFederate.h"
#include "WireWriter.h"
#include "records/AggregateData.h"
#include "records/EnvironmentProcessData.h"
#include "records/LandSurfaceData.h"
#include "records/LaserLightData.h"
#include "records/MimicObjectData.h"
#include "records/RadioReceiverData.h"
#include "records/RadioTransmitterData.h"
#include "records/SearchLightData.h"
#include "records/SensorFieldOfViewData.h"
#include "records/SubsurfaceLayerData.h"
#include "records/TroposphereLayerData.h"
#include "records/WaterSurfaceData.h"
#include "records/WfdExtendedAttributesData.h"


namespace {

using namespace FomCatalogNames;

// The monitor, noting what reaches its ambassador before the handlers run.
class TrafficFederate : public HlaEvolvedFederate
{
public:
    // Holds the class each instance was discovered as. It is written in both discover overloads,
    // so either callback form the RTI uses is caught.
    std::map<rti1516e::ObjectInstanceHandle, rti1516e::ObjectClassHandle> discoveredAs;
    // Holds the union of every attribute handle reflected for each instance across all callbacks.
    // It is a set, so an attribute sent twice is counted once.
    std::map<rti1516e::ObjectInstanceHandle, std::set<rti1516e::AttributeHandle>> reflected;

    void discoverObjectInstance(rti1516e::ObjectInstanceHandle instance, rti1516e::ObjectClassHandle objectClass,
                                const std::wstring& name) override
    {
        discoveredAs[instance] = objectClass;
        HlaEvolvedFederate::discoverObjectInstance(instance, objectClass, name);
    }
    // This overload carries the producing federate; it records the same way as the three-argument
    // one before passing through.
    void discoverObjectInstance(rti1516e::ObjectInstanceHandle instance, rti1516e::ObjectClassHandle objectClass,
                                const std::wstring& name, rti1516e::FederateHandle producer) override
    {
        discoveredAs[instance] = objectClass;
        HlaEvolvedFederate::discoverObjectInstance(instance, objectClass, name, producer);
    }
    void reflectAttributeValues(rti1516e::ObjectInstanceHandle instance,
                                const rti1516e::AttributeHandleValueMap& values,
                                const rti1516e::VariableLengthData& tag, rti1516e::OrderType order,
                                rti1516e::TransportationType transport, rti1516e::SupplementalReflectInfo info) override
    {
        // operator[] creates the instance's set on its first reflection, so an instance that is
        // reflected with no values still gets an empty entry.
        for (const auto& value : values)
            reflected[instance].insert(value.first);
        HlaEvolvedFederate::reflectAttributeValues(instance, values, tag, order, transport, info);
    }

    // Calls the tick slot by name with a direct connection, so it runs at once on the calling
    // thread instead of being queued. tick must therefore be known to Qt's meta-object system.
    void pump() { QMetaObject::invokeMethod(this, "tick", Qt::DirectConnection); }
    rti1516e::RTIambassador& rti() { return *m_rtiAmbassador; }
};

// Scans the whole store because it is keyed by instance handle, not by name. It returns the first
// record whose instanceName matches, or nullptr when none does.
template <typename Record>
std::shared_ptr<Record> recordNamed(const std::map<rti1516e::ObjectInstanceHandle, std::shared_ptr<Record>>& store,
                                    const std::string& name)
{
    for (const auto& entry : store)
        if (entry.second->instanceName == name)
            return entry.second;
    return nullptr;
}

template <typename Record>
bool holds(const std::map<rti1516e::ObjectInstanceHandle, std::shared_ptr<Record>>& store, const std::string& name)
{
    return recordNamed(store, name) != nullptr;
}

// Store is a pointer to one of HlaFederate's store getters. Each instantiation becomes a plain
// function that matches MonitoredClass::filed, so one table can point at stores of different
// record types.
template <auto Store>
bool filedIn(const HlaFederate& federate, const std::string& name)
{
    return holds((federate.*Store)(), name);
}

// Each monitored class with the store its instances go to and the attributes it leaves out on purpose.
struct MonitoredClass
{
    std::wstring name;
    // Reports whether an instance with the given name ended up in the store this class's instances
    // belong to.
    bool (*filed)(const HlaFederate&, const std::string&);
    // Attribute names left out of the expected reflected set for this class; the rest of its FOM
    // attributes must all arrive.
    std::set<std::wstring> leftOut;
};

const std::wstring kMetoc = L"HLAobjectRoot.METOC_Root.EnvironmentCondition.";

const std::vector<MonitoredClass>& monitoredClasses()
{
    const std::set<std::wstring> unusedOfAggregate = {L"IsPartOf", L"RelativeSpatial"};
    std::set<std::wstring> unusedOfNetnAggregate = {
        L"Status", L"SubunitList", L"ParentUnit", L"DividedUnitList", L"SourceUnit", L"EmbeddedUnitList",
        L"HigherHeadquarters", L"Mounted", L"SymbolId", L"Echelon", L"EntityList", L"SuppliesStatus",
        L"EquipmentStatus", L"PersonnelStatus", L"VisualSignature", L"HUMINTSignature", L"ElectronicSignature",
        L"CombatValue", L"CoverStatus", L"CaptureStatus", L"Mission", L"Activity", L"Route", L"Destination",
        L"WeaponsControlOrder"};
    // NETN_Aggregate inherits from AggregateEntity, so its left-out set must also hold the two
    // attributes the parent leaves out.
    unusedOfNetnAggregate.insert(unusedOfAggregate.begin(), unusedOfAggregate.end());
    // The static is built only on the first call, so the two local sets shape the table once and
    // the same vector is returned by reference after that.
    static const std::vector<MonitoredClass> classes = {
        {L"HLAobjectRoot.WfdExtendedAttributes", filedIn<&HlaFederate::getWfdExtendedAttributes>, {}},
        {L"HLAobjectRoot.MimicObject", filedIn<&HlaFederate::getMimicObjects>, {}},
        {L"HLAobjectRoot.EmbeddedSystem.AimableSystem.SensorFieldOfView",
         filedIn<&HlaFederate::getSensorFieldsOfView>, {}},
        {L"HLAobjectRoot.SensorFieldOfView.RectangularPyramid", filedIn<&HlaFederate::getSensorFieldsOfView>, {}},
        // The lights inherit RelativePosition but keep no such value.
        {L"HLAobjectRoot.EmbeddedSystem.AimableSystem.SearchLight", filedIn<&HlaFederate::getSearchLights>,
         {L"RelativePosition"}},
        {L"HLAobjectRoot.EmbeddedSystem.AimableSystem.LaserLight", filedIn<&HlaFederate::getLaserLights>,
         {L"RelativePosition"}},
        {L"HLAobjectRoot.EmbeddedSystem.RadioTransmitter", filedIn<&HlaFederate::getRadioTransmitters>, {}},
        {L"HLAobjectRoot.EmbeddedSystem.RadioReceiver", filedIn<&HlaFederate::getRadioReceivers>, {}},
        {L"HLAobjectRoot.EnvironmentProcess", filedIn<&HlaFederate::getEnvironmentProcesses>, {}},
        {kMetoc + L"Weather.LandSurface", filedIn<&HlaFederate::getLandSurfaces>, {}},
        {kMetoc + L"Weather.LandSurface.ZEX_LandSurface", filedIn<&HlaFederate::getLandSurfaces>, {}},
        {kMetoc + L"Weather.WaterSurface", filedIn<&HlaFederate::getWaterSurfaces>, {}},
        {kMetoc + L"Weather.WaterSurface.ZEX_WaterSurface", filedIn<&HlaFederate::getWaterSurfaces>, {}},
        {kMetoc + L"Weather.TroposphereLayer", filedIn<&HlaFederate::getTroposphereLayers>, {}},
        {kMetoc + L"Weather.TroposphereLayer.ZEX_TroposphereLayer", filedIn<&HlaFederate::getTroposphereLayers>, {}},
        {kMetoc + L"SubsurfaceLayer", filedIn<&HlaFederate::getSubsurfaceLayers>, {}},
        {kMetoc + L"SubsurfaceLayer.ZEX_SubsurfaceLayer", filedIn<&HlaFederate::getSubsurfaceLayers>, {}},
        // The published aggregate classes define more than the monitor keeps.
        {L"HLAobjectRoot.BaseEntity.AggregateEntity", filedIn<&HlaFederate::getAggregates>, unusedOfAggregate},
        {L"HLAobjectRoot.BaseEntity.AggregateEntity.NETN_Aggregate", filedIn<&HlaFederate::getAggregates>,
         unusedOfNetnAggregate},
        {L"HLAobjectRoot.BaseEntity.AggregateEntity.NETN_Aggregate.WfdAggregateEntity",
         filedIn<&HlaFederate::getAggregates>, unusedOfNetnAggregate},
    };
    return classes;
}

// Looks up the version mask of a class in kObjectClasses. A class not in the catalogue yields
// kNoVersion, which the test checks against the running version's bit before sending anything for
// that class.
unsigned versionsOf(const std::wstring& className)
{
    for (const ClassNames& entry : kObjectClasses)
        if (entry.name == className)
            return entry.versions;
    return kNoVersion;
}

class FamilyTrafficTest : public FamilySetupTest, public ::testing::WithParamInterface<FomVersionModules>
{
};

TEST_P(FamilyTrafficTest, EveryMonitoredClassOfTheVersionArrivesAsItself)
{
    copyAllFoms();
    copyEnumerations();
    TrafficFederate federate;
    // The parameter's text becomes the FOM version the monitor joins with.
    federate.m_fomVersion = GetParam().text;
    connectAndJoin(federate);
    if (HasFatalFailure())
        return;

    PublishingFederate publisher(kFederation);
    struct Sent
    {
        const MonitoredClass* monitored;
        rti1516e::ObjectInstanceHandle instance;
        std::string name;
    };
    std::vector<Sent> sent;
    for (const MonitoredClass& monitored : monitoredClasses()) {
        if (!(versionsOf(monitored.name) & GetParam().version))
            continue;
        // The name is built from the running count, so each name is unique: the third class sent
        // is registered as "Instance2".
        const std::string name = "Instance" + std::to_string(sent.size());
        const auto instance = publisher.registerInstance(monitored.name, QString::fromStdString(name).toStdWString());
        PublishingFederate::Values values;
        // Every attribute of the class is sent, each as 16 zero bytes whatever its type. The test
        // checks arrival and filing, not decoded values.
        for (const std::wstring& attribute : everyAttribute(monitored.name))
            values[attribute] = WireWriter().zeros(16).data();
        publisher.update(instance, values);
        sent.push_back({&monitored, instance, name});
    }
    // Fails the test rather than passing with nothing checked if no class matched this version.
    ASSERT_FALSE(sent.empty());

    // Pumps at most 50 ticks and stops early once the embedded RTI reports no callbacks pending
    // for the monitor.
    for (int tick = 0; tick < 50 && EmbeddedRtiTesting::pendingCallbackCount(kFederation, kFederate) > 0; ++tick)
        federate.pump();

    for (const Sent& s : sent) {
        const std::string className = QString::fromStdWString(s.monitored->name).toStdString();
        // Reflected handles are named through the monitored class's handle, since getAttributeName
        // resolves a handle within one class.
        const auto objectClass = federate.rti().getObjectClassHandle(s.monitored->name);
        // This is an assertion and not an expectation, so the lookup of discoveredAs below never
        // runs for a missing instance, which would insert an empty handle.
        ASSERT_EQ(federate.discoveredAs.count(s.instance), 1u) << className;
        EXPECT_EQ(federate.rti().getObjectClassName(federate.discoveredAs[s.instance]), s.monitored->name);
        std::set<std::wstring> names;
        for (const auto& attribute : federate.reflected[s.instance])
            names.insert(federate.rti().getAttributeName(objectClass, attribute));
        // What arrived must be exactly the class's FOM attributes minus those left out on purpose.
        // An extra one fails the check just as a missing one does.
        EXPECT_EQ(names, without(everyAttribute(s.monitored->name), s.monitored->leftOut)) << className;
        // Checks that the instance, found by its registered name, was filed in the store named for
        // its class.
        EXPECT_TRUE(s.monitored->filed(federate, s.name)) << className;
    }
}

// A ZEX_ surface or layer record carries its ZEX_ class: its own and its inherited attributes are both named in
// its history.
TEST_F(FamilySetupTest, ZexMetocRecordsNameOwnAndInheritedAttributes)
{
    copyAllFoms();
    TrafficFederate federate;
    federate.m_fomVersion = "2025";
    connectAndJoin(federate);
    if (HasFatalFailure())
        return;
    PublishingFederate publisher(kFederation);
    const std::pair<std::wstring, std::string> classes[] = {
        {kMetoc + L"Weather.LandSurface.ZEX_LandSurface", "Land"},
        {kMetoc + L"Weather.WaterSurface.ZEX_WaterSurface", "Water"},
        {kMetoc + L"Weather.TroposphereLayer.ZEX_TroposphereLayer", "Troposphere"},
        {kMetoc + L"SubsurfaceLayer.ZEX_SubsurfaceLayer", "Subsurface"},
    };
    // Sends only Temperature and Priority to each instance, so its history can hold no other
    // names.
    for (const auto& entry : classes)
        publisher.update(publisher.registerInstance(entry.first, QString::fromStdString(entry.second).toStdWString()),
                         {{L"Temperature", WireWriter().float32BE(12.5f).data()},
                          {L"Priority", WireWriter().uint16BE(3).data()}});
    for (int tick = 0; tick < 50 && EmbeddedRtiTesting::pendingCallbackCount(kFederation, kFederate) > 0; ++tick)
        federate.pump();

    // Each record's type converts to a shared_ptr of AttributeHistoryTracker, so the four stores
    // can be checked in one loop. A name not found gives a null pointer, which the assertion at
    // the top of the loop catches.
    const std::shared_ptr<AttributeHistoryTracker> records[] = {
        recordNamed(federate.getLandSurfaces(), "Land"), recordNamed(federate.getWaterSurfaces(), "Water"),
        recordNamed(federate.getTroposphereLayers(), "Troposphere"),
        recordNamed(federate.getSubsurfaceLayers(), "Subsurface")};
    // The records array follows the same order as classes, so classes[i].second labels each
    // failure with the right class.
    for (std::size_t i = 0; i < 4; ++i) {
        ASSERT_TRUE(records[i]) << classes[i].second;
        std::set<std::string> named;
        for (const HistoryEntry& entry : records[i]->getHistory())
            named.insert(entry.attributeName);
        EXPECT_EQ(named, (std::set<std::string>{"Priority", "Temperature"})) << classes[i].second;
    }
}

// Runs the traffic test once for each FOM version in kFomVersions, with each instance named by the
// version's id.
INSTANTIATE_TEST_SUITE_P(Versions, FamilyTrafficTest, ::testing::ValuesIn(kFomVersions),
                         [](const auto& info) { return std::string(info.param.id); });

} // namespace

namespace FomCatalogNames {
// Declared in FomCatalogNames so gtest finds it through argument-dependent lookup and prints a
// parameter as its id, not as raw bytes.
static void PrintTo(const FomVersionModules& version, std::ostream* stream)
{
    *stream << version.id;
}
} // namespace FomCatalogNames
