/*
 * Gives a troposphere layer record per-index attribute names and a type name that falls back to
 * "TroposphereLayer" when typeName is empty.
 */
#include "records/TroposphereLayerData.h"

TroposphereLayerData::TroposphereLayerData() = default;

TroposphereLayerData::~TroposphereLayerData() = default;

std::string TroposphereLayerData::attributeName(std::size_t index) const
{
    return "TroposphereLayerAttribute_" + std::to_string(index);
}

std::string TroposphereLayerData::objectTypeName() const
{
    return typeName.empty() ? std::string("TroposphereLayer") : typeName;
}
