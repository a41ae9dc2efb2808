// One entity attribute as the registry knows it: where it is shown, on which entity class levels it exists,
// and how its value travels from the wire to text, into the EntityData and back to text.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "RTI/VariableLengthData.h"

struct EntityData;

// Receives one problem report of a decoder or of the apply step; may be empty.
using AttributeErrorCallback = std::function<void(const std::string&)>;

using AttributeDecoder = std::function<std::string(const rti1516e::VariableLengthData&, const AttributeErrorCallback&)>;
using AttributeSetter = std::function<void(EntityData&, const std::string&)>;
using AttributeGetter = std::function<std::string(const EntityData&)>;

struct AttributeConfig {
    std::string displayName;       // column header, details label and change-log name
    std::string hlaAttributeName;  // name under which the RTI is asked for the handle
    bool enabled = false;
    bool trackChanges = false;
    bool allowEmpty = false;  // an empty decoded text is stored rather than rejected
    std::int32_t displayOrder = 0;
    std::string description;
    std::vector<std::uint32_t> classLevels;  // EntityClassLevel numbers, ascending
    std::uint32_t definingLevel = 0;
    bool extendedAttribute = false;
    AttributeDecoder decoder;
    AttributeSetter setter;
    AttributeGetter getter;
};
