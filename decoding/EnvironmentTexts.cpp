// Texts of articulated part classes, dead reckoning, entity and environment kinds, record types, forces,
// datum IDs and range rings.
#include "decoding/EnumerationMapping.h"
#include "decoding/EnumerationTexts.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>

namespace {

// Unlike nameAt, gives nullptr for an out-of-range index and builds no text, so each caller picks
// its own fallback ("Unknown", "Unknown (n)" or a further table).
template <std::size_t N>
const char* nameIn(const char* const (&names)[N], std::uint32_t index)
{
    return index < N ? names[index] : nullptr;
}

// Shared decimal fallback, e.g. 12 gives "Unknown (12)".
std::string unknownCode(std::uint32_t code)
{
    return "Unknown (" + std::to_string(code) + ")";
}

// Articulated part classes come in groups of consecutive multiples of 32.
const char* builtInPartTypeName(std::uint32_t code)
{
    // Each group's table is indexed by (code - group base) / 32: 4128 lies in 4096-4607, and (4128
    // - 4096) / 32 = 1, so it names "tank or APC gun".
    static const char* const aircraft[] = {
        "rudder", "left flap", "right flap", "left aileron", "right aileron", "helicopter main rotor",
        "helicopter tail rotor", "other aircraft control surface", "propeller", "left elevator", "right elevator",
    };
    static const char* const extendable[] = {"periscope", "generic antenna", "snorkel", "other extendable part"};
    static const char* const airframe[] = {
        "landing gear", "tail hook", "speed brake", "left weapon bay door", "right weapon bay door",
    };
    static const char* const armour[] = {
        "tank or APC turret", "tank or APC gun", "tank or APC commander hatch", "tank or APC driver hatch",
        "tank or APC loader hatch", "tank or APC gunner hatch", "tank or APC hull", "tank or APC track",
        "tank or APC road wheel", "tank or APC drive sprocket", "other tank or APC part",
    };
    static const char* const artillery[] = {"artillery elevation", "artillery traversal", "other artillery part"};
    static const char* const primaryLaunchers[] = {
        "primary launcher 1",  "primary launcher 2",  "primary launcher 3",  "primary launcher 4",
        "primary launcher 5",  "primary launcher 6",  "primary launcher 7",  "primary launcher 8",
        "primary launcher 9",  "primary launcher 10", "primary launcher 11", "primary launcher 12",
        "primary launcher 13", "primary launcher 14", "primary launcher 15", "primary launcher 16",
    };
    static const char* const secondaryLaunchers[] = {
        "secondary launcher 1", "secondary launcher 2", "secondary launcher 3", "secondary launcher 4",
        "secondary launcher 5", "secondary launcher 6", "secondary launcher 7", "secondary launcher 8",
        "secondary launcher 9", "secondary launcher 10",
    };

    // 0 is a multiple of 32 but lies below every group, so it needs its own test to get a name.
    if (code == 0)
        return "Not Specified";
    // Any code with a nonzero remainder modulo 32 gets no built-in name, whatever its group.
    if (code % 32 != 0)
        return nullptr;
    // A group's range can hold more slots than its table has names; nameIn returns nullptr for the
    // rest, e.g. 1376 gives index 11, just past the 11 aircraft names.
    if (code >= 1024 && code < 2048)
        return nameIn(aircraft, (code - 1024) / 32);
    if (code >= 2048 && code < 3072)
        return nameIn(extendable, (code - 2048) / 32);
    if (code >= 3072 && code < 4096)
        return nameIn(airframe, (code - 3072) / 32);
    if (code >= 4096 && code < 4608)
        return nameIn(armour, (code - 4096) / 32);
    if (code >= 4608 && code < 5120)
        return nameIn(artillery, (code - 4608) / 32);
    if (code >= 5120 && code < 5632)
        return nameIn(primaryLaunchers, (code - 5120) / 32);
    // This range ends at 5952, giving (5952 - 5632) / 32 = 10 slots for the 10 names; 5952 itself
    // is tested next.
    if (code >= 5632 && code < 5952)
        return nameIn(secondaryLaunchers, (code - 5632) / 32);
    if (code == 5952)
        return "other launcher";
    return nullptr;
}

} // namespace

// Built once on first call. Entries must stay in ascending code order, since
// environmentRecordTypeName binary-searches them, and the count 27 is part of the return type, so
// adding an entry changes the declaration too.
const std::array<CodeName, 27>& builtInRecordTypeNames()
{
    static const std::array<CodeName, 27> names = {{
        {4, "Object State Record V1"},
        {5, "Object State Record V2"},
        {6, "Object State Record V3"},
        {7, "Object State Record V4"},
        {8, "Object State Record V5"},
        {9, "Object State Record"},
        {208, "WFD Object Data State Record"},
        {4357, "Smoke State Record"},
        {4358, "WFD 3.12 Weather State Record"},
        {4359, "WFD Weather State Record V1 (4.0-4.1.1)"},
        {4360, "WFD Weather State Record V3 (4.2)"},
        {4361, "WFD Weather State Record (Old 4.3)"},
        {4362, "WFD Weather State Record"},
        {4363, "WFD Wind Level State Record"},
        {4364, "WFD Elevational Configuration State Record"},
        {4608, "WFD Simulation DateTime State Record"},
        {8193, "2D Graphical Object State Record"},
        {8194, "3D Graphical Object State Record"},
        {8195, "3D Graphical Object Line State Record"},
        {8196, "3D Attribute Template State Record"},
        {8197, "3D Attribute State Record"},
        {8198, "2D Graphical Object Text State Record"},
        {8199, "Extended Data Record"},
        {8200, "Bulk Data Record"},
        {8201, "Cloud Layer Record"},
        {0xA0000000u, "Fixed Cylinder Geometry Record"},
        {0xB0000000u, "Articulating Cylinder Geometry Record"},
    }};
    return names;
}

// Order of lookup: a mapping that has the code wins, so file-loaded names override the built-in
// ones; then the built-in class names; then "Unknown Parts Type (<code>)".
std::string articulatedPartTypeName(std::uint32_t code, const EnumerationMapping* mapping)
{
    if (mapping != nullptr && mapping->hasArticulatedPartType(code))
        return mapping->getArticulatedPartTypeName(code).toStdString();
    if (const char* name = builtInPartTypeName(code))
        return name;
    return "Unknown Parts Type (" + std::to_string(code) + ")";
}

// Built-in names only, as with a null mapping.
std::string articulatedPartTypeNameDefault(std::uint32_t code)
{
    return articulatedPartTypeName(code, nullptr);
}

std::string deadReckoningAlgorithmName(std::uint8_t code)
{
    static const char* const names[] = {
        "Other",        "Static (non-moving)", "DRM(F, P, W)", "DRM(R, P, W)", "DRM(R, V, W)",
        "DRM(F, V, W)", "DRM(F, P, B)",        "DRM(R, P, B)", "DRM(R, V, B)", "DRM(F, V, B)",
    };
    // Codes 0-9 are named by index; 10-255 give "Unknown (<code>)".
    const char* name = nameIn(names, code);
    return name != nullptr ? std::string(name) : unknownCode(code);
}

std::string domainName(std::uint8_t code)
{
    // Codes above 5 give plain "Unknown", without the code.
    static const char* const names[] = {"Other", "Land", "Air", "Surface", "Subsurface", "Space"};
    const char* name = nameIn(names, code);
    return name != nullptr ? name : "Unknown";
}

std::string objectKindName(std::uint8_t code)
{
    // The index is the kind code. Slots 10-15 are nullptr, so those codes and any above 25 give
    // "Unknown"; environmental object kinds begin at 16.
    static const char* const names[] = {
        "Other",          "Platform",           "Munition",            "Life form",
        "Environmental",  "Cultural feature",   "Supply",              "Radio",
        "Expendable",     "Sensor/Emitter",     nullptr,               nullptr,
        nullptr,          nullptr,              nullptr,               nullptr,
        "Point Object",   "Linear Object",      "Areal Object",        "Circle Object",
        "Text Object",    "Weather Object",     "2D Graphical Object", "3D Graphical Object",
        "Bulk Graphical Object", "Cloud Layer Object",
    };
    const char* name = nameIn(names, code);
    return name != nullptr ? name : "Unknown";
}

std::string environmentRecordTypeName(std::uint32_t code)
{
    const auto& names = builtInRecordTypeNames();
    // The comparator makes lower_bound stop at the first entry whose code is not less than the one
    // sought, and only an exact match below counts as a hit.
    const auto it = std::lower_bound(names.begin(), names.end(), code,
                                     [](const CodeName& entry, std::uint32_t c) { return entry.code < c; });
    if (it != names.end() && it->code == code)
        return it->name;
    // Eight hex digits plus the NUL fill the buffer, and a 32-bit code never needs more; code 10
    // gives "Unknown (0x0000000a)".
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(code));
    return std::string("Unknown (0x") + hex + ")";
}

std::string formatEnvironmentRecordType(std::uint32_t code, const EnumerationMapping* mapping)
{
    // A mapping that has the code wins; otherwise the built-in table and its hex fallback answer.
    if (mapping != nullptr && mapping->hasRecordType(code))
        return mapping->getRecordTypeName(code).toStdString();
    return environmentRecordTypeName(code);
}

std::string environmentCategoryName(std::uint8_t code)
{
    static const char* const names[] = {"Other", "Weather", "Atmospheric", "Oceanic", "Geographic", "Electromagnetic"};
    const char* name = nameIn(names, code);
    return name != nullptr ? name : "Unknown";
}

std::string formatSubcategory(std::uint8_t code)
{
    // No table: any code prints as its number, e.g. "Subcategory 7".
    return "Subcategory " + std::to_string(code);
}

std::string forceIdentifierName(std::uint8_t code)
{
    // 1-3 name the first force of each side; from 4 on the sides repeat as numbered forces 2 to 10.
    static const char* const sides[] = {"Friendly", "Opposing", "Neutral"};
    if (code == 0)
        return "Other";
    if (code <= 3)
        return sides[code - 1];
    // Worked: 4 gives sides[3 % 3] = "Friendly" and (4 + 2) / 3 = 2, so "Friendly 2"; 30 gives
    // sides[29 % 3] = "Neutral" and 32 / 3 = 10, so "Neutral 10".
    if (code <= 30)
        return std::string(sides[(code - 1) % 3]) + " " + std::to_string((code + 2) / 3);
    // Codes 31 and above fall back to "Unknown (<code>)".
    return unknownCode(code);
}

std::string datumIdName(std::uint32_t code, const EnumerationMapping* mapping)
{
    if (mapping != nullptr && mapping->hasDatum(code))
        return mapping->getDatumName(code).toStdString();
    // No built-in names here, and this fallback has no parentheses, e.g. "Unknown DatumID 5".
    return "Unknown DatumID " + std::to_string(code);
}

std::string rangeTypeName(std::uint32_t code, const EnumerationMapping* mapping)
{
    if (mapping != nullptr && mapping->hasRangeType(code))
        return mapping->getRangeTypeName(code).toStdString();
    // Without a mapping entry the text is "Unknown Range Type (<code>)".
    return "Unknown Range Type (" + std::to_string(code) + ")";
}
