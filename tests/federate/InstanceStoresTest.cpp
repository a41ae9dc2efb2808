// The per-kind record stores: creation on first sight, names from the RTI and their fallbacks.
#include "FederateTestSupport.h"

#include "records/AggregateData.h"
#include "records/EntityData.h"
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

class StoreFederate : public TestFederate
{
public:
    // Hands out the address of the federate's own mapping, so the tests can compare it by identity
    // with the pointer each new record holds.
    const EnumerationMapping* mapping() const { return &m_enumerationMapping; }
};

class InstanceStoresTest : public FederateTest
{
protected:
    void SetUp() override
    {
        // The base set-up runs first; the FOM modules and enumeration files are then copied into
        // the working folder so they are in place before the join.
        FederateTest::SetUp();
        copyAllFoms();
        copyEnumerations();
        connectAndJoin(m_federate);
    }

    // Google Test builds a new fixture for each test, so every test starts with a freshly joined
    // federate and empty stores.
    StoreFederate m_federate;
};

TEST_F(InstanceStoresTest, SecondLookUpReturnsTheStoredRecordWithoutAskingTheRtiAgain)
{
    // Registering happens before the operation log is switched on, so the log counts only the name
    // look-ups made by the two get-or-create calls below.
    const auto instance = m_federate.registerInstance(L"HLAobjectRoot.EmbeddedSystem.RadioTransmitter");
    EmbeddedRtiTesting::setOperationLogEnabled(true);

    const auto first = m_federate.getOrCreateRadioTransmitter(instance);
    const auto second = m_federate.getOrCreateRadioTransmitter(instance);

    // Both calls return the same shared record.
    EXPECT_EQ(first, second);
    EXPECT_EQ(m_federate.getRadioTransmitters().size(), 1u);
    // A single getObjectInstanceName call for two get-or-create calls shows that the second call
    // was answered from the store.
    EXPECT_EQ(EmbeddedRtiTesting::operationLog(L"getObjectInstanceName").size(), 1u);
    // The stored name is the RTI's wide name converted to UTF-8.
    EXPECT_EQ(first->instanceName, toUtf8(m_federate.rti().getObjectInstanceName(instance)));
}

// The five kinds whose records are named by the RTI, each with the name it falls back to.
struct NamedKindCase
{
    const char* name;
    std::wstring className;
    std::string fallbackPrefix;
    // Creates the record and returns the name stored for it; only the Aggregate case uses the
    // class handle.
    std::function<std::string(HlaFederate&, rti1516e::ObjectInstanceHandle, rti1516e::ObjectClassHandle)> create;
};
// Parameterised tests show the case by its name.
inline void PrintTo(const NamedKindCase& value, std::ostream* os) { *os << ::testing::PrintToString(value.name); }

class NamedKindTest : public InstanceStoresTest, public ::testing::WithParamInterface<NamedKindCase>
{
};

TEST_P(NamedKindTest, RefusedNameLookUpGivesTheFallbackNameAndStillStores)
{
    const auto objectClass = m_federate.classHandle(GetParam().className);
    const auto instance = m_federate.registerInstance(GetParam().className);
    // The next getObjectInstanceName throws ObjectInstanceNotKnown, so the record has to take its
    // fallback name: for a MimicObject that is "Unknown_Mimic_" followed by the handle's string
    // form.
    EmbeddedRtiTesting::failNextCall<rti1516e::ObjectInstanceNotKnown>(L"getObjectInstanceName", L"unknown");

    // Each create reads the name back through the store with at(), which throws if no record was
    // stored, so the "still stores" half of the test is checked here.
    const std::string name = GetParam().create(m_federate, instance, objectClass);

    EXPECT_EQ(name, GetParam().fallbackPrefix + toUtf8(instance.toString()));
}

TEST_P(NamedKindTest, NameComesFromTheRti)
{
    const auto objectClass = m_federate.classHandle(GetParam().className);
    const auto instance = m_federate.registerInstance(GetParam().className);

    EXPECT_EQ(GetParam().create(m_federate, instance, objectClass),
              toUtf8(m_federate.rti().getObjectInstanceName(instance)));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, NamedKindTest,
    ::testing::Values(
        NamedKindCase{"MimicObject", L"HLAobjectRoot.MimicObject", "Unknown_Mimic_",
                      [](HlaFederate& f, rti1516e::ObjectInstanceHandle i, rti1516e::ObjectClassHandle) {
                          // The record is read back from the map rather than from the call's
                          // result, which proves it was filed under this handle.
                          f.getOrCreateMimicObject(i);
                          return f.getMimicObjects().at(i)->instanceName;
                      }},
        NamedKindCase{"RadioTransmitter", L"HLAobjectRoot.EmbeddedSystem.RadioTransmitter", "Unknown_RadioTransmitter_",
                      [](HlaFederate& f, rti1516e::ObjectInstanceHandle i, rti1516e::ObjectClassHandle) {
                          f.getOrCreateRadioTransmitter(i);
                          return f.getRadioTransmitters().at(i)->instanceName;
                      }},
        NamedKindCase{"RadioReceiver", L"HLAobjectRoot.EmbeddedSystem.RadioReceiver", "Unknown_RadioReceiver_",
                      [](HlaFederate& f, rti1516e::ObjectInstanceHandle i, rti1516e::ObjectClassHandle) {
                          f.getOrCreateRadioReceiver(i);
                          return f.getRadioReceivers().at(i)->instanceName;
                      }},
        NamedKindCase{"EnvironmentProcess", L"HLAobjectRoot.EnvironmentProcess", "Unknown_Env_",
                      [](HlaFederate& f, rti1516e::ObjectInstanceHandle i, rti1516e::ObjectClassHandle) {
                          f.getOrCreateEnvironmentProcess(i);
                          return f.getEnvironmentProcesses().at(i)->instanceName;
                      }},
        NamedKindCase{"Aggregate", L"HLAobjectRoot.BaseEntity.AggregateEntity", "Unknown_Aggregate_",
                      [](HlaFederate& f, rti1516e::ObjectInstanceHandle i, rti1516e::ObjectClassHandle c) {
                          // Aggregate is the only kind given the class handle, and its record must
                          // keep both the class handle and the instance handle.
                          const auto record = f.getOrCreateAggregate(i, c);
                          EXPECT_EQ(record->classHandle, c);
                          EXPECT_EQ(record->instanceHandle, i);
                          return f.getAggregates().at(i)->instanceName;
                      }}),
    [](const ::testing::TestParamInfo<NamedKindCase>& info) { return std::string(info.param.name); });

// A plain TestFederate that never connected still creates the record, and names it with the prefix
// and the default handle's string.
TEST_F(FederateTest, NamedRecordWithoutAnyRtiConnectionGetsTheFallbackName)
{
    TestFederate federate;
    const auto record = federate.getOrCreateRadioTransmitter(rti1516e::ObjectInstanceHandle());
    EXPECT_EQ(record->instanceName, "Unknown_RadioTransmitter_" + toUtf8(rti1516e::ObjectInstanceHandle().toString()));
}

const std::wstring kCondition = L"HLAobjectRoot.METOC_Root.EnvironmentCondition.";
// Weather classes sit one level below kCondition, so every name built from these two constants is
// fully qualified.
const std::wstring kWeather = kCondition + L"Weather.";

// Layer records take their type name from the class they were discovered under.
struct LayerCase
{
    const char* name;
    std::wstring className;
    std::string typeName;
    // Creates the layer record for the handles and returns it; the test compares its
    // objectTypeName with typeName.
    std::function<std::shared_ptr<AttributeHistoryTracker>(StoreFederate&, rti1516e::ObjectInstanceHandle,
                                                           rti1516e::ObjectClassHandle)>
        create;
};
// Parameterised tests show the case by its name.
inline void PrintTo(const LayerCase& value, std::ostream* os) { *os << ::testing::PrintToString(value.name); }

class LayerTest : public InstanceStoresTest, public ::testing::WithParamInterface<LayerCase>
{
protected:
    void SetUp() override
    {
        // The three class handle fields can only be read from the joined federation, so the base
        // set-up has to run first.
        InstanceStoresTest::SetUp();
        // This is the class handle that getOrCreateLandSurface gives its records, as the last
        // layer case checks.
        m_federate.m_landSurfaceClassHandle = m_federate.classHandle(L"HLAobjectRoot.METOC_Root.EnvironmentCondition.Weather.LandSurface");
        m_federate.m_zexTroposphereLayerClassHandle = m_federate.classHandle(kWeather + L"TroposphereLayer.ZEX_TroposphereLayer");
        m_federate.m_zexSubsurfaceLayerClassHandle = m_federate.classHandle(kCondition + L"SubsurfaceLayer.ZEX_SubsurfaceLayer");
    }
};

TEST_P(LayerTest, NamesTheRecordByItsClass)
{
    const auto objectClass = m_federate.classHandle(GetParam().className);
    // The instance is registered under the case's own class, and that class's handle goes to the
    // create function.
    const auto record = GetParam().create(m_federate, m_federate.registerInstance(GetParam().className), objectClass);
    EXPECT_EQ(record->objectTypeName(), GetParam().typeName);
}

INSTANTIATE_TEST_SUITE_P(
    Classes, LayerTest,
    ::testing::Values(
        LayerCase{"ZexTroposphereLayer", kWeather + L"TroposphereLayer.ZEX_TroposphereLayer", "ZEX_TroposphereLayer",
                  [](StoreFederate& f, auto i, auto c) { return f.getOrCreateTroposphereLayer(i, c); }},
        LayerCase{"TroposphereLayer", kWeather + L"TroposphereLayer", "TroposphereLayer",
                  [](StoreFederate& f, auto i, auto c) { return f.getOrCreateTroposphereLayer(i, c); }},
        LayerCase{"ZexSubsurfaceLayer", kCondition + L"SubsurfaceLayer.ZEX_SubsurfaceLayer", "ZEX_SubsurfaceLayer",
                  [](StoreFederate& f, auto i, auto c) { return f.getOrCreateSubsurfaceLayer(i, c); }},
        LayerCase{"SubsurfaceLayer", kCondition + L"SubsurfaceLayer", "SubsurfaceLayer",
                  [](StoreFederate& f, auto i, auto c) { return f.getOrCreateSubsurfaceLayer(i, c); }},
        LayerCase{"ZexWaterSurfaceKeepsItsClassButNotItsName", kWeather + L"WaterSurface.ZEX_WaterSurface", "WaterSurface",
                  [](StoreFederate& f, auto i, auto c) {
                      // A ZEX_WaterSurface record keeps the ZEX class handle, yet its type name is
                      // still "WaterSurface".
                      const auto record = f.getOrCreateWaterSurface(i, c);
                      EXPECT_EQ(record->classHandle, c);
                      return record;
                  }},
        LayerCase{"ZexLandSurfaceFiledUnderLandSurface", kWeather + L"LandSurface.ZEX_LandSurface", "LandSurface",
                  [](StoreFederate& f, auto i, auto) {
                      // getOrCreateLandSurface takes no class, so even a ZEX_LandSurface instance
                      // is filed with the federate's LandSurface class handle.
                      const auto record = f.getOrCreateLandSurface(i);
                      EXPECT_EQ(record->classHandle, f.m_landSurfaceClassHandle);
                      return record;
                  }}),
    [](const ::testing::TestParamInfo<LayerCase>& info) { return std::string(info.param.name); });

TEST_F(InstanceStoresTest, NewRecordsGetTheirStateAndTheFederatesMapping)
{
    const auto instance = m_federate.registerInstance(L"HLAobjectRoot.BaseEntity");

    const auto entity = m_federate.getOrCreateEntity(instance);
    // A new entity record starts with state code 0.
    EXPECT_EQ(entity->stateCode, 0);
    EXPECT_EQ(entity->instanceHandle, instance);
    EXPECT_EQ(entity->enumerationMapping, m_federate.mapping());

    // The same instance handle is handed to the get-or-create call of each kind; every resulting
    // record must point at the federate's mapping.
    const auto wfd = m_federate.getOrCreateWfdExtendedAttributes(instance);
    const auto sensor = m_federate.getOrCreateSensorFieldOfView(instance);
    const auto searchLight = m_federate.getOrCreateSearchLight(instance);
    const auto laserLight = m_federate.getOrCreateLaserLight(instance);
    EXPECT_EQ(wfd->enumerationMapping, m_federate.mapping());
    EXPECT_EQ(sensor->enumerationMapping, m_federate.mapping());
    EXPECT_EQ(searchLight->enumerationMapping, m_federate.mapping());
    EXPECT_EQ(laserLight->enumerationMapping, m_federate.mapping());
    EXPECT_EQ(m_federate.getOrCreateMimicObject(instance)->enumerationMapping, m_federate.mapping());
}

} // namespace
