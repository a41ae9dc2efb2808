#include "records/TroposphereLayerData.h"

#include "records/Clock.h"

TroposphereLayerData::TroposphereLayerData()
{
    lastUpdateTime = creationTime = removalTime = Clock::nowTicks();
}

TroposphereLayerData::~TroposphereLayerData() = default;

std::string TroposphereLayerData::attributeName(std::size_t index) const
{
    return "TroposphereLayerAttribute_" + std::to_string(index);
}

std::string TroposphereLayerData::objectTypeName() const
{
    return typeName.empty() ? std::string("TroposphereLayer") : typeName;
}

void TroposphereLayerData::recordUpdate(std::uint64_t bytes)
{
    StoredRateRule::recordUpdate(updateHistory, lastUpdateTime, updatesPerSecondValue, bytesPerSecondValue, bytes);
}

void TroposphereLayerData::pruneUpdateHistory()
{
    StoredRateRule::pruneUpdateHistory(updateHistory);
}
