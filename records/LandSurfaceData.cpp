#include "records/LandSurfaceData.h"

#include "records/Clock.h"

LandSurfaceData::LandSurfaceData()
{
    lastUpdateTime = creationTime = removalTime = Clock::nowTicks();
}

LandSurfaceData::~LandSurfaceData() = default;

std::string LandSurfaceData::attributeName(std::size_t index) const
{
    return "LandSurfaceAttribute_" + std::to_string(index);
}

std::string LandSurfaceData::objectTypeName() const
{
    return typeName.empty() ? std::string("LandSurface") : typeName;
}

void LandSurfaceData::recordUpdate(std::uint64_t bytes)
{
    StoredRateRule::recordUpdate(updateHistory, lastUpdateTime, updatesPerSecondValue, bytesPerSecondValue, bytes);
}

void LandSurfaceData::pruneUpdateHistory()
{
    StoredRateRule::pruneUpdateHistory(updateHistory);
}
