/*
 * Checks the debug lines that buildFixedAttributeNames logs and the fixed names it records. The
 * parameterised test joins a SetupFederate at one FOM family version with any module edits. It may
 * acquire the family handles, and it can pre-fill up to three BaseEntity entries in
 * m_attributeNames to stand for what the entity half wrote. It then clears the log and compares
 * every line the build reports, in order, with the case's expected lines. The second test runs the
 * full 2026 build and asks attributeName for the fixed name of each row, by the class handle a
 * record carries.
 */
#include "FamilySetupSupport.h"

namespace {

// One build scenario: the family version and edits given to join, whether the handles are
// acquired, how many entity entries exist beforehand, and the exact debug lines expected.
struct FixedNamesCase
{
    const char* name;
    std::string version;
    std::vector<FomEdit> edits;
    bool acquire;            // whether the attribute handles were acquired before
    // Indexes entityAttributes, which holds three names, so any value above 3 reads past that
    // array.
    int entityEntries;       // entries the entity half wrote before (at most 3)
    // Written without the "debug: " prefix; the test adds it before comparing.
    std::vector<std::string> lines; // every line, in order
};

// Lets gtest print a failing case by its name rather than by its bytes.
std::ostream& operator<<(std::ostream& stream, const FixedNamesCase& c)
{
    return stream << c.name;
}

class FixedAttributeNamesTest : public FamilySetupTest, public ::testing::WithParamInterface<FixedNamesCase>
{
};

TEST_P(FixedAttributeNamesTest, BlockLinesReportTheRowsWritten)
{
    const FixedNamesCase& c = GetParam();
    SetupFederate federate;
    FederateLog log(federate);
    join(federate, c.version, c.edits);
    // Skipping this leaves the classes known but with no attribute handles, which is the
    // NoAttributeHandles scenario.
    if (c.acquire)
        federate.acquireFamilyHandles();
    const auto baseEntity = federate.rti().getObjectClassHandle(L"HLAobjectRoot.BaseEntity");
    const wchar_t* const entityAttributes[] = {L"EntityIdentifier", L"EntityType", L"Spatial"};
    // Maps the first entityEntries of EntityIdentifier, EntityType and Spatial under BaseEntity.
    // In RprFomOnly, 3 entries show up as "Total NETN attributes mapped: 3" and "NETN: 3" in the
    // summary.
    for (int i = 0; i < c.entityEntries; ++i)
        federate.m_attributeNames[{baseEntity, federate.rti().getAttributeHandle(baseEntity, entityAttributes[i])}] =
            "entity";
    // Taken after the pre-fill, so the later size check only sees what the build itself writes.
    const auto before = federate.m_attributeNames.size();
    // Drops the lines from join and acquireFamilyHandles, so that only the build's own lines are
    // compared.
    log.clear();

    federate.buildFixedAttributeNames();

    std::vector<std::string> expected;
    for (const std::string& line : c.lines)
        expected.push_back("debug: " + line);
    EXPECT_EQ(log.lines(), expected);
    // Without acquired handles the build must write no entries, even though it still logs a line
    // for every block.
    if (!c.acquire) {
        EXPECT_EQ(federate.m_attributeNames.size(), before);
    }
}

// Worked totals: AggregateEntity's 8 plus NETN_Aggregate gives 10, while RprFomOnly has no
// NETN_Aggregate line and stays at 8. The summary's LandSurface 14 and WaterSurface 18 leave out
// the ZEX_ surface lines. SubsurfaceLayer's 22 already holds the ZEX_SubsurfaceLayer rows, and it
// falls to 9 once the ZEX-METOC module is edited out. Against 2026, the 2024 family logs
// SensorFieldOfView 17 instead of 20 and WFD 14 instead of 16, and it has no light lines, though
// the summary still reports 0 for them.
const FixedNamesCase kCases[] = {
    // ZEX_ classes carry their inherited names too, the layers as well as the surfaces; the subsurface count
    // holds the ZEX_SubsurfaceLayer rows.
    {"Fom2026", "2026", {}, true, 0,
     {"Mapped 8 AggregateEntity attributes", "Mapped NETN_Aggregate attributes, total aggregate attributes: 10",
      "Class-aware attribute handle mapping complete. Total NETN attributes mapped: 0, Total aggregate attributes "
      "mapped: 10",
      "Mapped 16 WFD Extended Attributes", "Mapped 10 Mimic Object attributes",
      "Mapped 20 RadioTransmitter attributes", "Mapped 6 Environment Process attributes",
      "Mapped 14 LandSurface attributes", "Mapped 25 ZEX_LandSurface attributes (including inherited)",
      "Mapped 24 ZEX_WaterSurface attributes (including inherited)", "Mapped 18 WaterSurface attributes",
      "Mapped 13 TroposphereLayer attributes", "Mapped 15 ZEX_TroposphereLayer attributes",
      "Mapped 22 SubsurfaceLayer attributes", "Mapped 20 SensorFieldOfView attributes",
      "Mapped 12 SearchLight attributes", "Mapped 12 LaserLight attributes",
      "Universal attribute handle mapping complete. NETN: 0, Aggregate: 10, WFD: 16, Mimic: 10, Environment: 6, "
      "LandSurface: 14, WaterSurface: 18, TroposphereLayer: 13, SubsurfaceLayer: 22, SensorFieldOfView: 20, "
      "SearchLight: 12, LaserLight: 12"}},
    // The older sensor lacks three attributes, the older WFD module two, and there are no lights.
    {"Fom2024", "2024", {}, true, 0,
     {"Mapped 8 AggregateEntity attributes", "Mapped NETN_Aggregate attributes, total aggregate attributes: 10",
      "Class-aware attribute handle mapping complete. Total NETN attributes mapped: 0, Total aggregate attributes "
      "mapped: 10",
      "Mapped 14 WFD Extended Attributes", "Mapped 10 Mimic Object attributes",
      "Mapped 20 RadioTransmitter attributes", "Mapped 6 Environment Process attributes",
      "Mapped 14 LandSurface attributes", "Mapped 24 ZEX_LandSurface attributes (including inherited)",
      "Mapped 24 ZEX_WaterSurface attributes (including inherited)", "Mapped 18 WaterSurface attributes",
      "Mapped 13 TroposphereLayer attributes", "Mapped 15 ZEX_TroposphereLayer attributes",
      "Mapped 22 SubsurfaceLayer attributes", "Mapped 17 SensorFieldOfView attributes",
      "Universal attribute handle mapping complete. NETN: 0, Aggregate: 10, WFD: 14, Mimic: 10, Environment: 6, "
      "LandSurface: 14, WaterSurface: 18, TroposphereLayer: 13, SubsurfaceLayer: 22, SensorFieldOfView: 17, "
      "SearchLight: 0, LaserLight: 0"}},
    // Missing classes write nothing and log nothing; the summaries still come, with what the entity half added.
    {"RprFomOnly", "No ZEX TRIAD, RPR FOM only", {}, true, 3,
     {"Mapped 8 AggregateEntity attributes",
      "Class-aware attribute handle mapping complete. Total NETN attributes mapped: 3, Total aggregate attributes "
      "mapped: 8",
      "Mapped 20 RadioTransmitter attributes", "Mapped 6 Environment Process attributes",
      "Universal attribute handle mapping complete. NETN: 3, Aggregate: 8, WFD: 0, Mimic: 0, Environment: 6, "
      "LandSurface: 0, WaterSurface: 0, TroposphereLayer: 0, SubsurfaceLayer: 0, SensorFieldOfView: 0, "
      "SearchLight: 0, LaserLight: 0"}},
    {"ZexMetocModuleMissing", "2025", {{"ZEX-METOC-3_evolved.xml", "", ""}}, true, 0,
     {"Mapped 8 AggregateEntity attributes", "Mapped NETN_Aggregate attributes, total aggregate attributes: 10",
      "Class-aware attribute handle mapping complete. Total NETN attributes mapped: 0, Total aggregate attributes "
      "mapped: 10",
      "Mapped 16 WFD Extended Attributes", "Mapped 10 Mimic Object attributes",
      "Mapped 20 RadioTransmitter attributes", "Mapped 6 Environment Process attributes",
      "Mapped 14 LandSurface attributes", "Mapped 18 WaterSurface attributes",
      "Mapped 13 TroposphereLayer attributes", "Mapped 9 SubsurfaceLayer attributes",
      "Mapped 17 SensorFieldOfView attributes",
      "Universal attribute handle mapping complete. NETN: 0, Aggregate: 10, WFD: 16, Mimic: 10, Environment: 6, "
      "LandSurface: 14, WaterSurface: 18, TroposphereLayer: 13, SubsurfaceLayer: 9, SensorFieldOfView: 17, "
      "SearchLight: 0, LaserLight: 0"}},
    // Known classes without a single attribute handle: every block line reports 0 and nothing is written.
    {"NoAttributeHandles", "2025", {}, false, 0,
     {"Mapped 0 AggregateEntity attributes", "Mapped NETN_Aggregate attributes, total aggregate attributes: 0",
      "Class-aware attribute handle mapping complete. Total NETN attributes mapped: 0, Total aggregate attributes "
      "mapped: 0",
      "Mapped 0 WFD Extended Attributes", "Mapped 0 Mimic Object attributes", "Mapped 0 RadioTransmitter attributes",
      "Mapped 0 Environment Process attributes", "Mapped 0 LandSurface attributes",
      "Mapped 0 ZEX_LandSurface attributes (including inherited)",
      "Mapped 0 ZEX_WaterSurface attributes (including inherited)", "Mapped 0 WaterSurface attributes",
      "Mapped 0 TroposphereLayer attributes", "Mapped 0 ZEX_TroposphereLayer attributes",
      "Mapped 0 SubsurfaceLayer attributes", "Mapped 0 SensorFieldOfView attributes",
      "Universal attribute handle mapping complete. NETN: 0, Aggregate: 0, WFD: 0, Mimic: 0, Environment: 0, "
      "LandSurface: 0, WaterSurface: 0, TroposphereLayer: 0, SubsurfaceLayer: 0, SensorFieldOfView: 0, "
      "SearchLight: 0, LaserLight: 0"}},
};

// Names each instance after its case, so that a failure reads as, for example,
// Cases/FixedAttributeNamesTest.BlockLinesReportTheRowsWritten/Fom2026.
INSTANTIATE_TEST_SUITE_P(Cases, FixedAttributeNamesTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// What a reflected attribute is called, by the class handle its record carries.
TEST_F(FamilySetupTest, FixedNamesByClassAndAttribute)
{
    SetupFederate federate;
    join(federate, "2026");
    // Handles must be acquired before the build, or no names are written and every lookup below
    // comes back empty.
    federate.acquireFamilyHandles();
    federate.buildFixedAttributeNames();

    // The shared METOC prefix of the four ZEX_ classes in the rows.
    const std::wstring metoc = L"HLAobjectRoot.METOC_Root.EnvironmentCondition.";
    // Lookup goes by the exact class handle: NETN_Aggregate's UniqueId is named, yet the same
    // attribute under its subclass WfdAggregateEntity has no fixed name. Inherited attributes, by
    // contrast, are named under each ZEX_ class.
    const struct
    {
        std::wstring className;
        std::wstring attribute;
        std::string name; // empty: no fixed name
    } rows[] = {
        // Names of their own.
        {L"HLAobjectRoot.BaseEntity.AggregateEntity", L"EntityIdentifier", "AggregateIdentifier"},
        {L"HLAobjectRoot.BaseEntity.AggregateEntity", L"AggregateMarking", "Marking"},
        {L"HLAobjectRoot.BaseEntity.AggregateEntity.NETN_Aggregate", L"UniqueId", "NetnUniqueId"},
        {L"HLAobjectRoot.WfdExtendedAttributes", L"WfdMessageVersionSupported", "MessageVersionSupported"},
        {L"HLAobjectRoot.MimicObject", L"MimicType", "Type"},
        {L"HLAobjectRoot.EmbeddedSystem.RadioTransmitter", L"TransmitterOperationalStatus",
         "TransmitterOperationalStatus"},
        {L"HLAobjectRoot.EmbeddedSystem.AimableSystem.LaserLight", L"Signal_Maybe", "Signal_Maybe"},
        // Inherited attributes under the ZEX_ class a record carries.
        {metoc + L"Weather.LandSurface.ZEX_LandSurface", L"Snow", "Snow"},
        {metoc + L"Weather.WaterSurface.ZEX_WaterSurface", L"SeaState", "SeaState"},
        {metoc + L"Weather.TroposphereLayer.ZEX_TroposphereLayer", L"Cloud", "Cloud"},
        {metoc + L"SubsurfaceLayer.ZEX_SubsurfaceLayer", L"BottomType", "BottomType"},
        {metoc + L"SubsurfaceLayer.ZEX_SubsurfaceLayer", L"Permeability", "Permeability"},
        // No fixed name.
        {L"HLAobjectRoot.EmbeddedSystem.RadioReceiver", L"ReceivedPower", ""},
        {L"HLAobjectRoot.WfdExtendedAttributes", L"RangeItems", ""},
        {L"HLAobjectRoot.EmbeddedSystem.AimableSystem.SearchLight", L"ConeAngle", ""},
        {L"HLAobjectRoot.BaseEntity.AggregateEntity", L"Formation", ""},
        {L"HLAobjectRoot.BaseEntity.AggregateEntity.NETN_Aggregate.WfdAggregateEntity", L"UniqueId", ""},
    };
    // A failing row prints its class and attribute, converted from wide text through QString.
    for (const auto& row : rows)
        EXPECT_EQ(federate.attributeName(row.className, row.attribute), row.name)
            << QString::fromStdWString(row.className + L" " + row.attribute).toStdString();
}

} // namespace
