/*
 * Checks EnumerationTexts' free functions against fixed codes, both on their own and with an
 * EnumerationMapping consulted first. Functions that take an octet or a mapping pointer are
 * wrapped by octet and withoutMapping, so all of them fit one pointer type and one table of cases.
 * Each function is tried at the edges of its named range and just outside, which pins where its
 * name table ends and what fallback it gives. The second test loads a small SISO file and a small
 * WFD file and checks that mapped names win where present, with the built-in text or fallback used
 * elsewhere.
 */
#include "EnumerationFileFixture.h"
#include "decoding/EnumerationMapping.h"
#include "decoding/EnumerationTexts.h"

#include <gtest/gtest.h>

namespace {

using TextFunction = std::string (*)(std::uint32_t);

// Adapts a one-octet function to the table's uint32 signature by truncating. Every code these
// wrappers receive is 255 or less, so the truncation never changes one.
template <std::string (*F)(std::uint8_t)>
std::string octet(std::uint32_t code)
{
    return F(static_cast<std::uint8_t>(code));
}

// Adapts a function that also takes a mapping by passing nullptr, so the case shows the text
// produced with no mapping at all.
template <std::string (*F)(std::uint32_t, const EnumerationMapping*)>
std::string withoutMapping(std::uint32_t code)
{
    return F(code, nullptr);
}

// One expected text. function is only printed on failure, text is the adapted function and code is
// its argument.
struct TextCase
{
    const char* function;
    TextFunction text;
    std::uint32_t code;
    const char* expected;
};

// Per function: first and last named code, a code without a name inside or next to the range, the fallback.
const TextCase kTextCases[] = {
    {"activityName", activityName, 0, "Other activity"},
    {"activityName", activityName, 15, "Training"},
    {"activityName", activityName, 16, "Unknown (16)"},
    {"activityName", activityName, 4294967295u, "Unknown (4294967295)"},
    {"articulatedParameterTypeMetricName", articulatedParameterTypeMetricName, 1, "Position"},
    {"articulatedParameterTypeMetricName", articulatedParameterTypeMetricName, 16, "Rotation Rate"},
    {"articulatedParameterTypeMetricName", articulatedParameterTypeMetricName, 0, "Unknown Type (0)"},
    {"articulatedParameterTypeMetricName", articulatedParameterTypeMetricName, 17, "Unknown Type (17)"},
    {"camouflageTypeName", camouflageTypeName, 0, "None"},
    {"camouflageTypeName", camouflageTypeName, 4, "Generic"},
    {"camouflageTypeName", camouflageTypeName, 5, "Unknown (5)"},
    {"complianceStateName", complianceStateName, 0, "Other"},
    {"complianceStateName", complianceStateName, 15, "Non-Lethal Weapon Level 6"},
    {"complianceStateName", complianceStateName, 16, "Unknown (16)"},
    {"damageStateName", octet<damageStateName>, 0, "No Damage"},
    {"damageStateName", octet<damageStateName>, 3, "Destroyed"},
    {"damageStateName", octet<damageStateName>, 255, "Unknown (255)"},
    {"hatchStateName", hatchStateName, 0, "Not applicable"},
    {"hatchStateName", hatchStateName, 5, "Primary hatch is open and person is visible"},
    {"hatchStateName", hatchStateName, 6, "Unknown (6)"},
    {"lifeformStateName", lifeformStateName, 0, "Unknown (0)"},
    {"lifeformStateName", lifeformStateName, 1, "Upright, standing still"},
    {"lifeformStateName", lifeformStateName, 15, "Detained"},
    {"lifeformStateName", lifeformStateName, 16, "Unknown (16)"},
    {"sizeCategoryName", sizeCategoryName, 0, "None"},
    {"sizeCategoryName", sizeCategoryName, 3, "Large"},
    {"sizeCategoryName", sizeCategoryName, 4, "Unknown (4)"},
    {"weaponStateName", weaponStateName, 0, "No primary weapon present"},
    {"weaponStateName", weaponStateName, 3, "Primary weapon is in firing position"},
    {"weaponStateName", weaponStateName, 4, "Unknown (4)"},
    {"articulatedPartTypeNameDefault", articulatedPartTypeNameDefault, 0, "Not Specified"},
    {"articulatedPartTypeNameDefault", articulatedPartTypeNameDefault, 32, "Unknown Parts Type (32)"},
    {"articulatedPartTypeNameDefault", articulatedPartTypeNameDefault, 1024, "rudder"},
    {"articulatedPartTypeNameDefault", articulatedPartTypeNameDefault, 1344, "right elevator"},
    {"articulatedPartTypeNameDefault", articulatedPartTypeNameDefault, 1376, "Unknown Parts Type (1376)"},
    {"articulatedPartTypeNameDefault", articulatedPartTypeNameDefault, 2144, "other extendable part"},
    {"articulatedPartTypeNameDefault", articulatedPartTypeNameDefault, 3200, "right weapon bay door"},
    {"articulatedPartTypeNameDefault", articulatedPartTypeNameDefault, 4096, "tank or APC turret"},
    {"articulatedPartTypeNameDefault", articulatedPartTypeNameDefault, 4097, "Unknown Parts Type (4097)"},
    {"articulatedPartTypeNameDefault", articulatedPartTypeNameDefault, 4416, "other tank or APC part"},
    {"articulatedPartTypeNameDefault", articulatedPartTypeNameDefault, 4672, "other artillery part"},
    {"articulatedPartTypeNameDefault", articulatedPartTypeNameDefault, 5120, "primary launcher 1"},
    {"articulatedPartTypeNameDefault", articulatedPartTypeNameDefault, 5600, "primary launcher 16"},
    {"articulatedPartTypeNameDefault", articulatedPartTypeNameDefault, 5632, "secondary launcher 1"},
    {"articulatedPartTypeNameDefault", articulatedPartTypeNameDefault, 5920, "secondary launcher 10"},
    {"articulatedPartTypeNameDefault", articulatedPartTypeNameDefault, 5952, "other launcher"},
    {"articulatedPartTypeNameDefault", articulatedPartTypeNameDefault, 5984, "Unknown Parts Type (5984)"},
    {"articulatedPartTypeName", withoutMapping<articulatedPartTypeName>, 4128, "tank or APC gun"},
    {"deadReckoningAlgorithmName", octet<deadReckoningAlgorithmName>, 0, "Other"},
    {"deadReckoningAlgorithmName", octet<deadReckoningAlgorithmName>, 9, "DRM(F, V, B)"},
    {"deadReckoningAlgorithmName", octet<deadReckoningAlgorithmName>, 10, "Unknown (10)"},
    {"domainName", octet<domainName>, 0, "Other"},
    {"domainName", octet<domainName>, 5, "Space"},
    {"domainName", octet<domainName>, 6, "Unknown"},
    {"objectKindName", octet<objectKindName>, 0, "Other"},
    {"objectKindName", octet<objectKindName>, 9, "Sensor/Emitter"},
    {"objectKindName", octet<objectKindName>, 12, "Unknown"},
    {"objectKindName", octet<objectKindName>, 16, "Point Object"},
    {"objectKindName", octet<objectKindName>, 25, "Cloud Layer Object"},
    {"objectKindName", octet<objectKindName>, 26, "Unknown"},
    {"environmentRecordTypeName", environmentRecordTypeName, 4, "Object State Record V1"},
    {"environmentRecordTypeName", environmentRecordTypeName, 4608, "WFD Simulation DateTime State Record"},
    {"environmentRecordTypeName", environmentRecordTypeName, 2684354560u, "Fixed Cylinder Geometry Record"},
    {"environmentRecordTypeName", environmentRecordTypeName, 2952790016u, "Articulating Cylinder Geometry Record"},
    {"environmentRecordTypeName", environmentRecordTypeName, 10, "Unknown (0x0000000a)"},
    {"environmentRecordTypeName", environmentRecordTypeName, 4096, "Unknown (0x00001000)"},
    {"environmentRecordTypeName", environmentRecordTypeName, 4294967295u, "Unknown (0xffffffff)"},
    {"formatEnvironmentRecordType", withoutMapping<formatEnvironmentRecordType>, 8201, "Cloud Layer Record"},
    {"formatEnvironmentRecordType", withoutMapping<formatEnvironmentRecordType>, 3, "Unknown (0x00000003)"},
    {"environmentCategoryName", octet<environmentCategoryName>, 0, "Other"},
    {"environmentCategoryName", octet<environmentCategoryName>, 5, "Electromagnetic"},
    {"environmentCategoryName", octet<environmentCategoryName>, 6, "Unknown"},
    {"formatSubcategory", octet<formatSubcategory>, 0, "Subcategory 0"},
    {"formatSubcategory", octet<formatSubcategory>, 255, "Subcategory 255"},
    {"forceIdentifierName", octet<forceIdentifierName>, 0, "Other"},
    {"forceIdentifierName", octet<forceIdentifierName>, 3, "Neutral"},
    {"forceIdentifierName", octet<forceIdentifierName>, 4, "Friendly 2"},
    {"forceIdentifierName", octet<forceIdentifierName>, 5, "Opposing 2"},
    {"forceIdentifierName", octet<forceIdentifierName>, 6, "Neutral 2"},
    {"forceIdentifierName", octet<forceIdentifierName>, 28, "Friendly 10"},
    {"forceIdentifierName", octet<forceIdentifierName>, 30, "Neutral 10"},
    {"forceIdentifierName", octet<forceIdentifierName>, 31, "Unknown (31)"},
    {"datumIdName", withoutMapping<datumIdName>, 513, "Unknown DatumID 513"},
    {"rangeTypeName", withoutMapping<rangeTypeName>, 1, "Unknown Range Type (1)"},
};

} // namespace

// A failure prints the function name and code, because the table holds many cases of each
// function.
TEST(EnumerationTextsTest, NamedCodesAndFallbacksWithoutAMapping)
{
    for (const TextCase& c : kTextCases)
        EXPECT_EQ(c.text(c.code), c.expected) << c.function << "(" << c.code << ")";
}

// A text function asks the mapping first. Codes the files name give the file's text, and other
// codes fall back to the built-in table or the function's own fallback.
TEST(EnumerationTextsTest, MappingIsAskedFirstAndItsGapsFallBackToTheBuiltIns)
{
    EnumerationFileFixture files;
    EnumerationMapping mapping;
    // The name for part type 4096 is non-ASCII UTF-8 in the file, and the first case below expects
    // it back byte for byte.
    ASSERT_TRUE(mapping.loadSisoEnumerations(files.write(
        "siso.xml",
        enumFile(enumElement("59", "Articulated Parts-Type Class", row("4096", "Tourelle \xc3\xa0 canon")) +
                 enumElement("66", "Variable Record Types", row("7", "Datum Seven")) +
                 enumElement("250", "Environmental Process-Record Type", row("300", "Mapped Record"))))));
    // The WFD load fills the range table on the same mapping, and the cases below expect the SISO
    // names to survive it.
    ASSERT_TRUE(mapping.loadWfdEnumerations(
        files.write("wfd.xml", enumFile(enumElement("2000000", "Warfield Range Rings", row("1", "Inner Ring"))))));

    struct Case
    {
        std::string actual;
        const char* expected;
    };
    // 4128 is absent from the file, so the built-in part name appears, while 4097 is in neither
    // table and gets the fallback. Record type 4 and Datum 513 are the built-ins the SISO load
    // adds. Code 10's lower-case hex text comes from the function itself.
    const Case cases[] = {
        {articulatedPartTypeName(4096, &mapping), "Tourelle \xc3\xa0 canon"}, // UTF-8 out of the mapping
        {articulatedPartTypeName(4128, &mapping), "tank or APC gun"},
        {articulatedPartTypeName(4097, &mapping), "Unknown Parts Type (4097)"},
        {formatEnvironmentRecordType(300, &mapping), "Mapped Record"},
        {formatEnvironmentRecordType(4, &mapping), "Object State Record V1"},
        // The mapping's own upper-case fallback is never reached through the text function.
        {formatEnvironmentRecordType(10, &mapping), "Unknown (0x0000000a)"},
        {datumIdName(513, &mapping), "WFD Subordinate Order"},
        {datumIdName(7, &mapping), "Datum Seven"},
        {datumIdName(8, &mapping), "Unknown DatumID 8"},
        {rangeTypeName(1, &mapping), "Inner Ring"},
        {rangeTypeName(2, &mapping), "Unknown Range Type (2)"},
    };
    // The results were already computed when the array was built, after both loads.
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected);
}
