/*
 * Gives a subsurface layer record its attribute and type names and maps bottom type codes to text.
 */
#include "records/SubsurfaceLayerData.h"

// weatherAreaIdentifier is declared before this text, so it is initialised first. The text is not
// refreshed when the identifier changes later.
SubsurfaceLayerData::SubsurfaceLayerData()
    : weatherAreaIdentifierText(formatUniqueId(weatherAreaIdentifier))
{
}

SubsurfaceLayerData::~SubsurfaceLayerData() = default;

std::string SubsurfaceLayerData::attributeName(std::size_t index) const
{
    return "SubsurfaceLayerAttribute_" + std::to_string(index);
}

std::string SubsurfaceLayerData::objectTypeName() const
{
    return typeName.empty() ? std::string("SubsurfaceLayer") : typeName;
}

std::string SubsurfaceLayerData::formatBottomType(std::uint32_t code)
{
    return bottomTypeName(code);
}
