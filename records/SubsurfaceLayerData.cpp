#include "records/SubsurfaceLayerData.h"

#include "records/Clock.h"

SubsurfaceLayerData::SubsurfaceLayerData()
    : weatherAreaIdentifierText(formatUniqueId(weatherAreaIdentifier))
{
    lastUpdateTime = creationTime = removalTime = Clock::nowTicks();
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

void SubsurfaceLayerData::recordUpdate(std::uint64_t bytes)
{
    StoredRateRule::recordUpdate(updateHistory, lastUpdateTime, updatesPerSecondValue, bytesPerSecondValue, bytes);
}

void SubsurfaceLayerData::pruneUpdateHistory()
{
    StoredRateRule::pruneUpdateHistory(updateHistory);
}

std::string SubsurfaceLayerData::formatBottomType(std::uint32_t code)
{
    return bottomTypeName(code);
}
