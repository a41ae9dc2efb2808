// Discovery: the kind each class becomes, the record's class text, the current values asked for, the log line
// and the signals; failures of the RTI on the way; a handle the RTI hands out again.
#include "ProcessingTestSupport.h"

#include "FomCatalogNames.h"

#include <set>

namespace {

using namespace processingtest;

// Instance name that every parameterised case registers as L"Obj"; the held record's instanceName
// is compared with it, so the two spellings must stay equal.
const std::string kName = "Obj";

// The registry attributes of the entity class levels, by FOM name.
std::vector<std::string> levelAttributes(std::initializer_list<unsigned> levels)
{
    // Walks the catalogue rows rather than the levels asked for, so the names come out in
    // catalogue order whatever order the levels are listed in. Every attribute of every matching
    // row is appended, duplicates included. An empty level list gives an empty vector.
    std::vector<std::string> names;
    for (const auto& row : FomCatalogNames::kEntityLevelAttributes)
        if (std::find(levels.begin(), levels.end(), row.level) != levels.end())
            for (const auto& attribute : row.attributes)
                names.push_back(toUtf8(attribute));
    return names;
}

// Takes the first vector by value and appends the second to it, keeping a's names before b's. For
// example, kWeather's 11 names plus three more give kLand's 14.
std::vector<std::string> concat(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Expected request of the WfdExtendedAttributes kind. It and the lists below are turned into text
// by attributeSetText and compared with the single set the monitor asked for.
const std::vector<std::string> kWfd = {
    "AssociatedObjectIdentifier", "WfdObjectDataVersion", "WfdPropertyVersion", "AssociatedEntityIdentifier",
    "ObjectLabel", "EchelonId", "OverlayParent", "WfdFlags", "WfdSessionId", "WfdMessageVersionSupported",
    "RulesOfEngagement", "BoundingVolume", "BoundingVolumeOffset", "SimEngineAddress", "Markings", "ExtendedData",
    "RangeItems", "ExtendedAttributes"};
const std::vector<std::string> kSensor = {
    "HostObjectIdentifier", "Id", "RelativePosition", "Radius", "TrackingMode", "RelativeOrientation",
    "TargetedEntity", "TargetedLocation", "MinimumAzimuthAngle", "MaximumAzimuthAngle", "MinimumElevationAngle",
    "MaximumElevationAngle", "MaximumZoomLevel", "ZoomLevel", "Color", "XHalfAngle", "YHalfAngle"};
// Names that SearchLight and LaserLight share; each case appends its own light-specific names
// through concat.
const std::vector<std::string> kLightBase = {"HostObjectIdentifier", "Id", "TrackingMode", "RelativeOrientation",
                                             "TargetedEntity", "TargetedLocation", "TargetRelativePosition",
                                             "PowerOn", "EntityIdentifier"};
const std::vector<std::string> kMimic = {"EntityIdentifier", "ObjectIdentifier", "MimicType", "MimicAppearance",
                                         "MimicAction", "MimicVisible", "MimicShapeVariation",
                                         "MimicCharacterScale", "MimicBodyWeight", "MimicCharacterPatches"};
const std::vector<std::string> kTransmitter = {
    "EntityIdentifier", "HostObjectIdentifier", "RelativePosition", "AntennaPatternData", "CryptographicMode",
    "CryptoSystem", "EncryptionKeyIdentifier", "Frequency", "FrequencyBandwidth", "RadioIndex", "RadioInputSource",
    "RadioSystemType", "RFModulationSystemType", "RFModulationType", "SpreadSpectrum", "StreamTag", "TimeHopInUse",
    "TransmitterOperationalStatus", "TransmittedPower", "WorldLocation"};
const std::vector<std::string> kReceiver = {"EntityIdentifier", "HostObjectIdentifier", "RelativePosition",
                                            "RadioIndex", "ReceivedPower", "ReceivedTransmitterIdentifier",
                                            "ReceiverOperationalStatus"};
const std::vector<std::string> kEnvironment = {"ProcessIdentifier", "Type", "ModelType", "EnvironmentProcessActive",
                                               "SequenceNumber", "EnvironmentRecData"};
// Names common to the weather kinds; kLand, kWater and kTroposphere are built on it.
const std::vector<std::string> kWeather = {"UniqueId", "Name", "ServiceId", "GeoReference", "Temperature", "Wind",
                                           "Precipitation", "Haze", "Humidity", "BarometricPressure",
                                           "VisibilityRange"};
// These lists are initialised in the order they are defined in this file. Each derived list must
// therefore stay below the list it extends, or concat would read a vector that is not yet filled.
const std::vector<std::string> kLand = concat(kWeather, {"Snow", "Moisture", "IceCondition"});
// kLand (14 names) plus 11 ZEX names gives 25 names, with the LandSurface names first.
const std::vector<std::string> kZexLand = concat(
    kLand, {"Priority", "SnowMinimumAltitude", "SnowRoadAccumulation", "RainAccumulation",
            "ReferenceTemperatureAltitude", "ReferencePressureAltitude", "IsLightningPresent", "VisualObscurantColor",
            "VisualObscurantHeight", "WfdWeatherAreaIdentifier", "BlowingParticulateMatter"});
const std::vector<std::string> kWater =
    concat(kWeather, {"SeaState", "Salinity", "Tide", "Ice", "Current", "Wave", "Swell"});
const std::vector<std::string> kZexWater = concat(kWater, {"Priority", "Choppiness", "SurgeDepth",
                                                           "SurfaceTransparency", "DriveSeaStateFromWind",
                                                           "WfdWeatherAreaIdentifier"});
const std::vector<std::string> kTroposphere = concat(kWeather, {"Layer", "Cloud"});
// Spelled out rather than built on kWeather: it has Layer, Current, Salinity and BottomType but
// not Wind, Haze or the other surface weather names.
const std::vector<std::string> kSubsurface = {"UniqueId",    "Name",        "ServiceId", "GeoReference", "Layer",
                                              "Current",     "Temperature", "Salinity",  "BottomType"};
// Used as-is by AggregateEntity, WfdAggregateEntity and the ProbeAggregate case; NetnAggregate
// adds UniqueId and Callsign to it.
const std::vector<std::string> kAggregate = {
    "EntityIdentifier",       "EntityType",         "ForceIdentifier",       "AggregateMarking",
    "Spatial",                "AggregateState",     "Formation",             "Dimensions",
    "EntityIdentifiers",      "SubAggregateIdentifiers", "NumberOfSilentEntities", "NumberOfVariableDatums",
    "SilentAggregates",       "SilentEntities",     "VariableDatums"};

// Classes the monitor holds no handle for, subscribed by hand: only their names can decide their kind.
const char* const kProbeModule = R"(<?xml version="1.0" encoding="UTF-8"?>
<objectModel xmlns="http://standards.ieee.org/IEEE1516-2010">
  <modelIdentification><name>Probe</name></modelIdentification>
  <objects>
    <objectClass>
      <name>HLAobjectRoot</name>
      <objectClass><name>ProbeLandSurface</name><attribute><name>ProbeValue</name></attribute></objectClass>
      <objectClass><name>ProbeAggregate</name><attribute><name>ProbeValue</name></attribute></objectClass>
      <objectClass><name>ProbeThing</name><attribute><name>ProbeValue</name></attribute></objectClass>
    </objectClass>
  </objects>
</objectModel>
)";

// One row per object class. Fields are filled by aggregate initialisation in declaration order, so
// reordering them breaks every row. The refusal field is defaulted, which lets most rows leave it
// out.
struct DiscoveryCase
{
    // Becomes the gtest parameter name through the generator at INSTANTIATE_TEST_SUITE_P, so each
    // value must be unique and use only letters, digits or underscores.
    const char* name;
    std::wstring objectClass;
    // Name of the one store heldRecord must report as holding the instance.
    std::string store;
    std::string recordClass;      // the class text the record holds afterwards
    std::vector<std::string> set; // attributes asked for; empty: no request at all
    std::string line;             // the kind's log line, "" for none
    // Signals in the order they must be emitted; the test compares the whole list, so count and
    // order both matter.
    std::vector<std::string> emitted;
    const char* refusal = nullptr; // the start of the line that reports the RTI refusing the request
};

// Listed by ctest under the name the case goes by, not as the bytes of the struct.
void PrintTo(const DiscoveryCase& c, std::ostream* os)
{
    *os << c.name;
}

// UTF-8 text of a FOM class name, which is the form the log lines and m_instanceClassNames are
// compared in.
std::string full(const std::wstring& objectClass)
{
    return toUtf8(objectClass);
}

// The pair of signals an entity-like discovery emits, in this order. The second carries the full
// class text.
std::vector<std::string> announced(const std::wstring& objectClass)
{
    return {"entityDiscovered(Obj)", "entityDiscoveredWithClass(Obj, " + full(objectClass) + ")"};
}

const std::wstring kPlatform = L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform";
const std::wstring kNonHuman = L"HLAobjectRoot.BaseEntity.PhysicalEntity.Lifeform.NonHuman";
const std::wstring kNetnVessel = L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform.SurfaceVessel.NETN_SurfaceVessel";
// Built from kNetnVessel, so it must stay defined below it for the same initialisation-order
// reason as the attribute lists.
const std::wstring kZexVessel = kNetnVessel + L".ZEX_SurfaceVessel";
const std::wstring kNetnMunition = L"HLAobjectRoot.BaseEntity.PhysicalEntity.Munition.NETN_Munition";
// Ends with a dot so that a case can append a class name such as L"LandSurface" directly.
const std::wstring kWeatherRoot = L"HLAobjectRoot.METOC_Root.EnvironmentCondition.Weather.";
const std::wstring kAggregateEntity = L"HLAobjectRoot.BaseEntity.AggregateEntity";

std::vector<DiscoveryCase> discoveryCases()
{
    // Every case built this way lands in the entities store, keeps its full class name, asks for
    // the registry attributes of the given levels and emits the announced pair.
    const auto entity = [](const char* name, const std::wstring& c, std::initializer_list<unsigned> levels,
                           std::string line) {
        return DiscoveryCase{name, c, "entities", full(c), levelAttributes(levels), line, announced(c)};
    };
    // Cases built this way check no kind-specific log line ("" means unchecked) and emit the
    // announced pair. Their record class text is given explicitly because some kinds keep a short
    // or empty one.
    const auto fixed = [](const char* name, const std::wstring& c, const char* store, std::string recordClass,
                          std::vector<std::string> set) {
        return DiscoveryCase{name, c, store, recordClass, set, "", announced(c)};
    };
    // The rows written out in full are the ones that differ from both helpers. The radio kinds
    // emit an Updated signal instead of the announced pair. The surface kinds check a log line.
    // The aggregates emit aggregateDiscovered before the pair. The probe rows expect a refusal or
    // an empty request.
    std::vector<DiscoveryCase> cases = {
        {"BaseEntity", L"HLAobjectRoot.BaseEntity", "entities", "HLAobjectRoot.BaseEntity",
         {"EntityIdentifier", "EntityType"}, "BaseEntity discovered: Obj", announced(L"HLAobjectRoot.BaseEntity")},
        entity("Platform", kPlatform, {0, 1, 2}, "Entity discovered by class: Obj (" + full(kPlatform) + ")"),
        // Subscribed for Platform's sake and handled as a Platform, under its own class name.
        entity("Aircraft", kPlatform + L".Aircraft", {0, 1, 2},
               "Entity discovered by class: Obj (" + full(kPlatform + L".Aircraft") + ")"),
        // "NonHuman" holds "Human": the Human level joins in (it adds no attribute of its own).
        entity("NonHuman", kNonHuman, {0, 1, 3, 4}, "Entity discovered by class: Obj (" + full(kNonHuman) + ")"),
        entity("NetnSurfaceVessel", kNetnVessel, {0, 1, 2, 13},
               "NETN entity discovered by name: Obj (" + full(kNetnVessel) + ")"),
        entity("ZexSurfaceVessel", kZexVessel, {0, 1, 2, 13, 14},
               "NETN entity discovered by name: Obj (" + full(kZexVessel) + ")"),
        entity("NetnMunition", kNetnMunition, {0, 1, 6, 18},
               "NETN entity discovered by name: Obj (" + full(kNetnMunition) + ")"),
        fixed("WfdExtendedAttributes", L"HLAobjectRoot.WfdExtendedAttributes", "wfdExtendedAttributes",
              "HLAobjectRoot.WfdExtendedAttributes", kWfd),
        fixed("SensorFieldOfView", L"HLAobjectRoot.EmbeddedSystem.AimableSystem.SensorFieldOfView",
              "sensorFieldsOfView", "HLAobjectRoot.EmbeddedSystem.AimableSystem.SensorFieldOfView", kSensor),
        fixed("SearchLight", L"HLAobjectRoot.EmbeddedSystem.AimableSystem.SearchLight", "searchLights",
              "HLAobjectRoot.EmbeddedSystem.AimableSystem.SearchLight",
              concat(kLightBase, {"Intensity", "Range", "LightType", "Color", "ConeAngle"})),
        fixed("LaserLight", L"HLAobjectRoot.EmbeddedSystem.AimableSystem.LaserLight", "laserLights",
              "HLAobjectRoot.EmbeddedSystem.AimableSystem.LaserLight",
              concat(kLightBase, {"Spread", "Signal_Maybe", "Wavelength"})),
        fixed("MimicObject", L"HLAobjectRoot.MimicObject", "mimicObjects", "", kMimic),
        {"RadioTransmitter", L"HLAobjectRoot.EmbeddedSystem.RadioTransmitter", "radioTransmitters",
         "RadioTransmitter", kTransmitter, "Discovered RadioTransmitter object: Obj", {"radioTransmitterUpdated(Obj)"}},
        {"RadioReceiver", L"HLAobjectRoot.EmbeddedSystem.RadioReceiver", "radioReceivers", "RadioReceiver",
         kReceiver, "Discovered RadioReceiver object: Obj", {"radioReceiverUpdated(Obj)"}},
        fixed("EnvironmentProcess", L"HLAobjectRoot.EnvironmentProcess", "environmentProcesses", "", kEnvironment),
        {"LandSurface", kWeatherRoot + L"LandSurface", "landSurfaces", full(kWeatherRoot + L"LandSurface"), kLand,
         "LandSurface/ZEX_LandSurface discovered: Obj (class: " + full(kWeatherRoot + L"LandSurface") + ")",
         announced(kWeatherRoot + L"LandSurface")},
        {"ZexLandSurface", kWeatherRoot + L"LandSurface.ZEX_LandSurface", "landSurfaces",
         full(kWeatherRoot + L"LandSurface.ZEX_LandSurface"), kZexLand,
         "LandSurface/ZEX_LandSurface discovered: Obj (class: " + full(kWeatherRoot + L"LandSurface.ZEX_LandSurface") +
             ")",
         announced(kWeatherRoot + L"LandSurface.ZEX_LandSurface")},
        {"WaterSurface", kWeatherRoot + L"WaterSurface", "waterSurfaces", full(kWeatherRoot + L"WaterSurface"), kWater,
         "WaterSurface/ZEX_WaterSurface discovered: Obj (class: " + full(kWeatherRoot + L"WaterSurface") + ")",
         announced(kWeatherRoot + L"WaterSurface")},
        {"ZexWaterSurface", kWeatherRoot + L"WaterSurface.ZEX_WaterSurface", "waterSurfaces",
         full(kWeatherRoot + L"WaterSurface.ZEX_WaterSurface"), kZexWater,
         "WaterSurface/ZEX_WaterSurface discovered: Obj (class: " +
             full(kWeatherRoot + L"WaterSurface.ZEX_WaterSurface") + ")",
         announced(kWeatherRoot + L"WaterSurface.ZEX_WaterSurface")},
        fixed("TroposphereLayer", kWeatherRoot + L"TroposphereLayer", "troposphereLayers", "TroposphereLayer",
              kTroposphere),
        fixed("ZexTroposphereLayer", kWeatherRoot + L"TroposphereLayer.ZEX_TroposphereLayer", "troposphereLayers",
              "ZEX_TroposphereLayer", concat(kTroposphere, {"Priority", "WfdWeatherAreaIdentifier"})),
        fixed("SubsurfaceLayer", L"HLAobjectRoot.METOC_Root.EnvironmentCondition.SubsurfaceLayer", "subsurfaceLayers",
              "SubsurfaceLayer", kSubsurface),
        fixed("ZexSubsurfaceLayer",
              L"HLAobjectRoot.METOC_Root.EnvironmentCondition.SubsurfaceLayer.ZEX_SubsurfaceLayer",
              "subsurfaceLayers", "ZEX_SubsurfaceLayer",
              concat(kSubsurface, {"VisibilityRange", "Permeability", "Priority", "WfdWeatherAreaIdentifier"})),
        {"AggregateEntity", kAggregateEntity, "aggregates", full(kAggregateEntity), kAggregate, "",
         concat({"aggregateDiscovered(Obj)"}, announced(kAggregateEntity))},
        {"NetnAggregate", kAggregateEntity + L".NETN_Aggregate", "aggregates",
         full(kAggregateEntity + L".NETN_Aggregate"),
         concat(kAggregate, {"UniqueId", "Callsign"}), "",
         concat({"aggregateDiscovered(Obj)"}, announced(kAggregateEntity + L".NETN_Aggregate"))},
        {"WfdAggregateEntity", kAggregateEntity + L".NETN_Aggregate.WfdAggregateEntity", "aggregates",
         full(kAggregateEntity + L".NETN_Aggregate.WfdAggregateEntity"), kAggregate, "",
         concat({"aggregateDiscovered(Obj)"}, announced(kAggregateEntity + L".NETN_Aggregate.WfdAggregateEntity"))},
        // By name only. The RTI refuses the stored attributes for a class that does not have them.
        {"ProbeLandSurfaceByName", L"HLAobjectRoot.ProbeLandSurface", "landSurfaces", "HLAobjectRoot.ProbeLandSurface",
         kLand, "LandSurface/ZEX_LandSurface discovered: Obj (class: HLAobjectRoot.ProbeLandSurface)",
         announced(L"HLAobjectRoot.ProbeLandSurface"), "Failed to request LandSurface attributes update: "},
        {"ProbeAggregateByName", L"HLAobjectRoot.ProbeAggregate", "aggregates", "HLAobjectRoot.ProbeAggregate",
         kAggregate, "", concat({"aggregateDiscovered(Obj)"}, announced(L"HLAobjectRoot.ProbeAggregate")),
         "Failed to request Aggregate attributes update: "},
        // Nothing of the entity levels exists on it, so nothing is asked for.
        {"ProbeThingByName", L"HLAobjectRoot.ProbeThing", "entities", "HLAobjectRoot.ProbeThing", {},
         "Unknown object class name: HLAobjectRoot.ProbeThing", announced(L"HLAobjectRoot.ProbeThing")},
    };
    return cases;
}

// Shared by the parameterised discovery test and the TEST_F cases below, all of which get the
// probe module and the probe subscriptions.
class DiscoveryTest : public ProcessingTest, public ::testing::WithParamInterface<DiscoveryCase>
{
protected:
    void SetUp() override
    {
        // The base setup runs first; join and the monitor handles below depend on it.
        ProcessingTest::SetUp();
        // Joins with the probe module added, so the three probe classes exist in the federation
        // before they are subscribed.
        join({writeModule("Probe.xml", kProbeModule)});
        for (const wchar_t* probe : {L"HLAobjectRoot.ProbeLandSurface", L"HLAobjectRoot.ProbeAggregate",
                                     L"HLAobjectRoot.ProbeThing"}) {
            const auto probeClass = m_monitor->classHandle(probe);
            // Subscribes each probe class to its single attribute ProbeValue, which is enough for
            // the monitor to be told of probe instances.
            m_monitor->rti().subscribeObjectClassAttributes(
                probeClass, {m_monitor->rti().getAttributeHandle(probeClass, L"ProbeValue")});
        }
        // Switched on only after the probe subscriptions; the last test of this file reads this
        // log through operationLog.
        EmbeddedRtiTesting::setOperationLogEnabled(true);
    }
};

TEST_P(DiscoveryTest, KindRecordRequestLogAndSignals)
{
    const DiscoveryCase& c = GetParam();
    // Registered under the same name, "Obj", that kName and the expected strings use.
    const auto instance = m_publisher->registerInstance(c.objectClass, L"Obj");
    // One tick delivers the discovery callback to the monitor.
    m_monitor->tickOnce();

    const HeldRecord held = heldRecord(*m_monitor, instance);
    // Exactly one store may hold the instance, and it must be the case's store.
    EXPECT_EQ(held.stores, std::vector<std::string>{c.store});
    EXPECT_EQ(held.instanceName, kName);
    EXPECT_EQ(held.className, c.recordClass);
    // The class-name table always keeps the full FOM name, even where the record keeps a short one
    // (RadioTransmitter) or an empty one (MimicObject).
    EXPECT_EQ(m_monitor->m_instanceClassNames.at(instance), full(c.objectClass));

    // An empty set means the monitor must make no request at all, as in ProbeThingByName.
    if (c.set.empty()) {
        EXPECT_TRUE(requestedSets(L"Obj").empty());
    } else {
        // Exactly one request is expected, and its attribute set must match the case's list.
        EXPECT_EQ(requestedSets(L"Obj"), std::vector<std::string>{attributeSetText(c.set)});
    }
    // An empty line only skips this check; it does not assert that nothing was logged.
    if (!c.line.empty()) {
        EXPECT_TRUE(m_log->logged(c.line)) << c.line;
    }
    // Counts every refusal line, so a case without a refusal fails on any refusal at all. A case
    // with one must log exactly one such line, starting with the case's text.
    EXPECT_EQ(m_log->linesStartingWith("Failed to request").size(), c.refusal ? 1u : 0u);
    if (c.refusal) {
        EXPECT_EQ(m_log->linesStartingWith(c.refusal).size(), 1u) << c.refusal;
    }
    // The generic discovery line every case logs, including the handle text that the monitor's own
    // classHandle gives for the class.
    EXPECT_TRUE(m_log->logged("Discovered object 'Obj' of class: " + full(c.objectClass) + " (Handle: " +
                              toUtf8(m_monitor->classHandle(c.objectClass).toString()) + ")"));
    EXPECT_EQ(m_log->emitted(), c.emitted);
}

// The case list is built once when the suite is instantiated; the lambda names each test after the
// case's name field.
INSTANTIATE_TEST_SUITE_P(Classes, DiscoveryTest, ::testing::ValuesIn(discoveryCases()),
                         [](const ::testing::TestParamInfo<DiscoveryCase>& info) { return info.param.name; });

TEST_F(DiscoveryTest, RefusedRequestIsLoggedAndTheObjectStillAnnounced)
{
    // Makes the next requestAttributeValueUpdate throw RTIinternalError with the text "busy". The
    // expected log line ends with that text.
    EmbeddedRtiTesting::failNextCall<rti1516e::RTIinternalError>(L"requestAttributeValueUpdate", L"busy");
    const auto instance = m_publisher->registerInstance(L"HLAobjectRoot.BaseEntity", L"Obj");
    m_monitor->tickOnce();

    EXPECT_TRUE(m_log->logged("Failed to request BaseEntity attributes update: busy"));
    // The refused request does not stop the record from being stored or the object from being
    // announced.
    EXPECT_EQ(heldRecord(*m_monitor, instance).stores, std::vector<std::string>{"entities"});
    EXPECT_EQ(m_log->emitted(), announced(L"HLAobjectRoot.BaseEntity"));
}

TEST_F(DiscoveryTest, ClassNameRefusedTwiceLeavesUnknownEverywhere)
{
    // getObjectClassName is made to fail with "no name". The monitor then logs the two different
    // lines checked below and falls back to "Unknown".
    EmbeddedRtiTesting::failNextCall<rti1516e::RTIinternalError>(L"getObjectClassName", L"no name", L"", 2);
    const auto instance = m_publisher->registerInstance(kPlatform, L"Obj");
    m_monitor->tickOnce();

    EXPECT_TRUE(m_log->logged("Failed to get object class name: no name"));
    EXPECT_TRUE(m_log->logged("Could not get object class name: no name"));
    // With no class name, neither the generic discovery line nor the unknown-class line is
    // written.
    EXPECT_TRUE(m_log->linesStartingWith("Discovered object").empty());
    EXPECT_TRUE(m_log->linesStartingWith("Unknown object class name").empty());
    // "Unknown" is stored both in the class-name table and in the record itself.
    EXPECT_EQ(m_monitor->m_instanceClassNames.at(instance), "Unknown");
    EXPECT_EQ(heldRecord(*m_monitor, instance).className, "Unknown");
    // The Platform handle still gives the Platform levels.
    EXPECT_EQ(requestedSets(L"Obj"), std::vector<std::string>{attributeSetText(levelAttributes({0, 1, 2}))});
    // The class-carrying signal passes the fallback text as well.
    EXPECT_EQ(m_log->emitted(),
              (std::vector<std::string>{"entityDiscovered(Obj)", "entityDiscoveredWithClass(Obj, Unknown)"}));
}

TEST_F(DiscoveryTest, DiscoveryCompletesTheEntityThatAnEarlierReflectionCreated)
{
    const auto instance = m_publisher->registerInstance(kPlatform, L"Obj");
    const auto marking = m_monitor->attributeHandle(kPlatform, L"Marking");
    // A reflection handled before any discovery already creates an entities record for the handle.
    m_monitor->handleReflectAttributeValues(instance, {{marking, WireWriter().marking("EARLY").data()}});
    // Keeps the pointer to that early record, so the test can show that discovery reuses it.
    const auto early = m_monitor->getEntities().at(instance);

    m_monitor->tickOnce();

    // Pointer equality: the discovery fills in the early record instead of replacing it, and the
    // early marking stays on it.
    EXPECT_EQ(m_monitor->getEntities().at(instance), early);
    EXPECT_EQ(early->instanceName, kName);
    EXPECT_EQ(early->className, full(kPlatform));
    EXPECT_EQ(early->classHandle, m_monitor->classHandle(kPlatform));
}

// A real RTI may give a deleted instance's handle to a new object; here the callbacks are made by hand, as the
// embedded RTI never reuses a handle.
TEST_F(DiscoveryTest, HandleOfARemovedObjectGetsAFreshRecordWhateverItsKind)
{
    const auto instance = m_publisher->registerInstance(kAggregateEntity, L"Old");
    // Delivers the discovery, so an aggregates record exists under the handle.
    deliver();
    // The remove callback is called directly, so the aggregate record is marked removed but stays
    // in its store.
    m_monitor->removeObjectInstance(instance, {}, rti1516e::RECEIVE, rti1516e::SupplementalRemoveInfo());
    const auto stale = m_monitor->getAggregates().at(instance);
    ASSERT_TRUE(stale->removed);

    // A discovery of another kind under the same handle, made by hand because the embedded RTI
    // never reuses handles.
    m_monitor->discoverObjectInstance(instance, m_monitor->classHandle(kPlatform), L"New");
    const auto marking = m_monitor->attributeHandle(kPlatform, L"Marking");
    m_monitor->reflectAttributeValues(instance, {{marking, WireWriter().marking("NEW").data()}}, {},
                                      rti1516e::RECEIVE, rti1516e::BEST_EFFORT, rti1516e::SupplementalReflectInfo());

    // Only the entities store may hold the handle afterwards; the aggregate record is no longer
    // stored under it.
    EXPECT_EQ(heldRecord(*m_monitor, instance).stores, std::vector<std::string>{"entities"});
    const auto fresh = m_monitor->getEntities().at(instance);
    EXPECT_FALSE(fresh->removed);
    EXPECT_EQ(fresh->instanceName, "New");
    EXPECT_EQ(fresh->marking, "NEW");
    // The reflection reached only the fresh record. The old one, still held through this pointer,
    // is left as it was.
    EXPECT_EQ(stale->marking, "");
}

// A live record under the handle that carries another name belongs to another object, whose removal the monitor
// never saw: the discovered object does not continue it.
TEST_F(DiscoveryTest, LiveRecordOfAnotherObjectUnderTheHandleIsReplaced)
{
    const auto instance = m_publisher->registerInstance(kAggregateEntity, L"Old");
    deliver();
    const auto stale = m_monitor->getAggregates().at(instance);

    // The old record is not marked removed, but its name "Old" differs from "New", so the
    // discovery starts a new record.
    m_monitor->discoverObjectInstance(instance, m_monitor->classHandle(kPlatform), L"New");

    EXPECT_EQ(heldRecord(*m_monitor, instance).stores, std::vector<std::string>{"entities"});
    EXPECT_EQ(m_monitor->getEntities().at(instance)->instanceName, "New");
    // The replaced record keeps its own name.
    EXPECT_EQ(stale->instanceName, "Old");
}

TEST_F(DiscoveryTest, SecondDiscoveryOfALiveObjectKeepsItsRecord)
{
    const auto instance = m_publisher->registerInstance(L"HLAobjectRoot.MimicObject", L"Obj");
    m_monitor->tickOnce();
    const auto first = m_monitor->getMimicObjects().at(instance);

    // The same class and name again, through the overload that takes a federate handle.
    m_monitor->discoverObjectInstance(instance, m_monitor->classHandle(L"HLAobjectRoot.MimicObject"), L"Obj",
                                      rti1516e::FederateHandle());

    // Same pointer: a repeated discovery of a live object with the same name keeps its record.
    EXPECT_EQ(m_monitor->getMimicObjects().at(instance), first);
}

} // namespace

// Later objects of a class are asked for the same attributes as the first. The set of a class is kept once every
// name in it resolved; a class with names the RTI does not know asks for them again at each discovery, as a
// module joined since may have added them.
TEST_F(DiscoveryTest, LaterObjectsOfAClassAreAskedForTheSameAttributes)
{
    struct Case
    {
        std::wstring objectClass;
        // True for a class whose attribute names the RTI does not know, so the monitor looks them
        // up again at every discovery.
        bool namesAskedAgain;
    };
    // Platform's names all resolve. ProbeThing has none of the entity-level names, so its lookups
    // fail each time.
    const Case cases[] = {{kPlatform, false}, {L"HLAobjectRoot.ProbeThing", true}};
    // Counts only the getAttributeHandle calls made by the monitor, leaving out those the
    // publisher makes for its own registration.
    const auto monitorAsked = [this] {
        std::size_t asked = 0;
        for (const auto& call : EmbeddedRtiTesting::operationLog(L"getAttributeHandle"))
            asked += call.federate == m_monitor->m_federateName ? 1 : 0;
        return asked;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(toUtf8(c.objectClass));
        // Cleared before each discovery so that each count covers one discovery only.
        EmbeddedRtiTesting::clearOperationLog();
        // The class name is put into the instance name so the two cases never register the same
        // name.
        m_publisher->registerInstance(c.objectClass, L"First" + c.objectClass);
        m_monitor->tickOnce();
        const std::size_t firstAsked = monitorAsked();
        const std::vector<std::string> firstSets = requestedSets(L"First" + c.objectClass);

        EmbeddedRtiTesting::clearOperationLog();
        m_publisher->registerInstance(c.objectClass, L"Second" + c.objectClass);
        m_monitor->tickOnce();

        // The second object must be asked for exactly what the first was, even when the first
        // request was empty (ProbeThing).
        EXPECT_EQ(requestedSets(L"Second" + c.objectClass), firstSets);
        const std::size_t secondAsked = monitorAsked();
        if (c.namesAskedAgain) {
            EXPECT_GT(firstAsked, 0u);
            // An unresolved set is looked up in full again: the same number of calls, and at least
            // one.
            EXPECT_EQ(secondAsked, firstAsked);
        } else {
            // A fully resolved set is reused, so the second discovery makes no lookups.
            EXPECT_EQ(secondAsked, 0u);
        }
    }
}
