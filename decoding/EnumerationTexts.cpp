// Texts of the entity state enumerations: activity, articulated parameter metrics, appearance states.
#include "decoding/EnumerationTexts.h"

#include <cstddef>

namespace {

// Looks up a code in a fixed table whose length N is deduced from the array, so a table can grow
// without touching any bound. A code past the end or on a nullptr slot gives prefix, the decimal
// code and ")": activityName(16), with 16 names at 0-15, gives "Unknown (16)".
template <std::size_t N>
std::string nameAt(const char* const (&names)[N], std::uint32_t code, const char* prefix = "Unknown (")
{
    // The bound test comes first so names[code] is never read past the table's end.
    if (code < N && names[code] != nullptr)
        return names[code];
    return prefix + std::to_string(code) + ")";
}

} // namespace

std::string activityName(std::uint32_t code)
{
    // The index is the code: 0 is "Other activity", 15 is "Training".
    static const char* const names[] = {
        "Other activity", "Attack", "Defend", "Move", "Support", "Reconnaissance", "Withdrawal", "Delay",
        "Advance", "Patrol", "Guard", "Escort", "Resupply", "Repair", "Evacuation", "Training",
    };
    return nameAt(names, code);
}

std::string articulatedParameterTypeMetricName(std::uint32_t code)
{
    // Slot 0 is nullptr, so metric 0 falls back to "Unknown Type (0)"; names start at 1.
    static const char* const names[] = {
        nullptr, "Position", "Position Rate", "Extension", "Extension Rate", "X", "X Rate", "Y", "Y Rate", "Z",
        "Z Rate", "Azimuth", "Azimuth Rate", "Elevation", "Elevation Rate", "Rotation", "Rotation Rate",
    };
    return nameAt(names, code, "Unknown Type (");
}

std::string camouflageTypeName(std::uint32_t code)
{
    static const char* const names[] = {"None", "Desert", "Winter", "Forest", "Generic"};
    return nameAt(names, code);
}

std::string complianceStateName(std::uint32_t code)
{
    static const char* const names[] = {
        "Other",
        "Detained",
        "Surrender",
        "Using Fists",
        "Verbal Abuse Level 1",
        "Verbal Abuse Level 2",
        "Verbal Abuse Level 3",
        "Passive Resistance Level 1",
        "Passive Resistance Level 2",
        "Passive Resistance Level 3",
        "Non-Lethal Weapon Level 1",
        "Non-Lethal Weapon Level 2",
        "Non-Lethal Weapon Level 3",
        "Non-Lethal Weapon Level 4",
        "Non-Lethal Weapon Level 5",
        "Non-Lethal Weapon Level 6",
    };
    return nameAt(names, code);
}

// The octet is widened for nameAt; codes 4-255 give "Unknown (<code>)".
std::string damageStateName(std::uint8_t code)
{
    static const char* const names[] = {"No Damage", "Slight Damage", "Moderate Damage", "Destroyed"};
    return nameAt(names, code);
}

std::string hatchStateName(std::uint32_t code)
{
    // Code 0 is "Not applicable"; codes 6 and above fall back to "Unknown (<code>)".
    static const char* const names[] = {
        "Not applicable",
        "Primary hatch is closed",
        "Primary hatch is popped",
        "Primary hatch is popped and person is visible under hatch",
        "Primary hatch is open",
        "Primary hatch is open and person is visible",
    };
    return nameAt(names, code);
}

std::string lifeformStateName(std::uint32_t code)
{
    // Slot 0 is nullptr, so code 0 gives "Unknown (0)" and "Upright, standing still" is code 1.
    static const char* const names[] = {
        nullptr,     "Upright, standing still", "Upright, walking", "Upright, running", "Kneeling",
        "Prone",     "Crawling",                "Swimming",         "Parachuting",      "Jumping",
        "Sitting",   "Squatting",               "Crouching",        "Wading",           "Surrender",
        "Detained",
    };
    return nameAt(names, code);
}

std::string sizeCategoryName(std::uint32_t code)
{
    static const char* const names[] = {"None", "Small", "Medium", "Large"};
    return nameAt(names, code);
}

std::string weaponStateName(std::uint32_t code)
{
    // The index is the state code; 4 and above fall back to "Unknown (<code>)".
    static const char* const names[] = {
        "No primary weapon present",
        "Primary weapon is stowed",
        "Primary weapon is deployed",
        "Primary weapon is in firing position",
    };
    return nameAt(names, code);
}
