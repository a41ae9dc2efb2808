/*
 * Gives LandSurface records their display names: numbered attribute names, and the received type
 * name or "LandSurface" when none was set.
 */
#include "records/LandSurfaceData.h"

LandSurfaceData::LandSurfaceData() = default;

LandSurfaceData::~LandSurfaceData() = default;

std::string LandSurfaceData::attributeName(std::size_t index) const
{
    return "LandSurfaceAttribute_" + std::to_string(index);
}

std::string LandSurfaceData::objectTypeName() const
{
    return typeName.empty() ? std::string("LandSurface") : typeName;
}
