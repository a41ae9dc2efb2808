#pragma once

#include <array>
#include <cstdint>
#include <string>

class EnumerationMapping;

// Enumeration code to display text. None of these fails: a code without a name gives the function's fallback,
// which mostly carries the code ("Unknown (<code>)"). The functions taking a mapping ask it first; a null
// mapping, or one that lacks the code, falls back to the built-in names.

std::string activityName(std::uint32_t code);
std::string articulatedParameterTypeMetricName(std::uint32_t code);
std::string camouflageTypeName(std::uint32_t code);
std::string complianceStateName(std::uint32_t code);
std::string damageStateName(std::uint8_t code);
std::string hatchStateName(std::uint32_t code);
std::string lifeformStateName(std::uint32_t code);
std::string sizeCategoryName(std::uint32_t code);
// Primary and secondary weapon states share these texts.
std::string weaponStateName(std::uint32_t code);

// code is the part's type class, a multiple of 32; the metric is named by articulatedParameterTypeMetricName.
std::string articulatedPartTypeName(std::uint32_t code, const EnumerationMapping* mapping);
std::string articulatedPartTypeNameDefault(std::uint32_t code);

std::string deadReckoningAlgorithmName(std::uint8_t code);
std::string domainName(std::uint8_t code);
// Entity kinds 0-9 and environmental object kinds 16-25.
std::string objectKindName(std::uint8_t code);
// "Unknown (0x0000000a)" for a code without a name.
std::string environmentRecordTypeName(std::uint32_t code);
std::string formatEnvironmentRecordType(std::uint32_t code, const EnumerationMapping* mapping);
std::string environmentCategoryName(std::uint8_t code);
std::string formatSubcategory(std::uint8_t code);
std::string forceIdentifierName(std::uint8_t code);
// Datum and range-ring names come only from the mapping.
std::string datumIdName(std::uint32_t code, const EnumerationMapping* mapping);
std::string rangeTypeName(std::uint32_t code, const EnumerationMapping* mapping);

struct CodeName
{
    std::uint32_t code;
    const char* name;
};

// The 27 environmental record-type names known without any enumeration file, in code order. The mapping
// assigns them after a clean SISO load and environmentRecordTypeName falls back to them.
const std::array<CodeName, 27>& builtInRecordTypeNames();
