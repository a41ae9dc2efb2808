#include "records/WaterSurfaceData.h"

#include "records/Clock.h"

WaterSurfaceData::WaterSurfaceData()
{
    lastUpdateTime = creationTime = removalTime = Clock::nowTicks();
}

WaterSurfaceData::~WaterSurfaceData() = default;

std::string WaterSurfaceData::attributeName(std::size_t index) const
{
    return "WaterSurfaceAttribute_" + std::to_string(index);
}

std::string WaterSurfaceData::objectTypeName() const
{
    return typeName.empty() ? std::string("WaterSurface") : typeName;
}

void WaterSurfaceData::recordUpdate(std::uint64_t bytes)
{
    StoredRateRule::recordUpdate(updateHistory, lastUpdateTime, updatesPerSecondValue, bytesPerSecondValue, bytes);
}

void WaterSurfaceData::pruneUpdateHistory()
{
    StoredRateRule::pruneUpdateHistory(updateHistory);
}

std::string WaterSurfaceData::formatSeaState(std::uint16_t code)
{
    return seaStateName(code);
}
