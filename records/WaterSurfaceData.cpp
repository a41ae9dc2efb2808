/*
 * Gives the water surface record numbered attribute labels, a type name that falls back to
 * "WaterSurface" when typeName is empty, and sea-state text from seaStateName.
 */
#include "records/WaterSurfaceData.h"

WaterSurfaceData::WaterSurfaceData() = default;

WaterSurfaceData::~WaterSurfaceData() = default;

std::string WaterSurfaceData::attributeName(std::size_t index) const
{
    return "WaterSurfaceAttribute_" + std::to_string(index);
}

std::string WaterSurfaceData::objectTypeName() const
{
    return typeName.empty() ? std::string("WaterSurface") : typeName;
}

std::string WaterSurfaceData::formatSeaState(std::uint16_t code)
{
    return seaStateName(code);
}
