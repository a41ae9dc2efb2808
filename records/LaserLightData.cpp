#include "records/LaserLightData.h"

#include "decoding/NumberText.h"
#include "records/Clock.h"

LaserLightData::LaserLightData()
    : lastUpdateTime(Clock::nowTicks())
{
}

LaserLightData::~LaserLightData() = default;

std::string LaserLightData::attributeName(std::size_t index) const
{
    return "LaserLightAttribute_" + std::to_string(index);
}

std::string LaserLightData::objectTypeName() const
{
    return className.empty() ? std::string("LaserLight") : className;
}

void LaserLightData::touch()
{
    lastUpdateTime = Clock::nowTicks();
}

void LaserLightData::markRemoved()
{
    removed = true;
    removalTime = Clock::nowTicks();
}

void LaserLightData::setEnumerationMapping(const EnumerationMapping* mapping)
{
    enumerationMapping = mapping;
}

void LaserLightData::recordUpdate(std::uint64_t bytes)
{
    TenSecondWindowRule::recordUpdate(updateHistory, bytes);
}

void LaserLightData::pruneUpdateHistory()
{
    TenSecondWindowRule::pruneUpdateHistory(updateHistory);
}

double LaserLightData::bytesPerSecond() const
{
    return TenSecondWindowRule::bytesPerSecond(updateHistory);
}

double LaserLightData::updatesPerSecond() const
{
    return TenSecondWindowRule::updatesPerSecond(updateHistory);
}

std::string LaserLightData::formatHostObjectIdentifier() const
{
    return aimable::hostText(hostObjectIdentifier);
}

std::string LaserLightData::formatEntityIdentifier() const
{
    return aimable::entityIdentifierText(entityIdentifier);
}

std::string LaserLightData::formatRelativeOrientation() const
{
    return aimable::orientationOrNA(relativeOrientation);
}

std::string LaserLightData::formatTargetedLocation() const
{
    return aimable::locationText(targetedLocation);
}

std::string LaserLightData::formatTargetRelativePosition() const
{
    return aimable::targetRelativePositionText(targetRelativePosition);
}

std::string LaserLightData::formatTrackingMode() const
{
    return trackingModeName(trackingMode);
}

std::string LaserLightData::formatPowerOn() const
{
    return aimable::powerOnText(powerOn);
}

std::string LaserLightData::formatSpread() const
{
    return spread == 0.0f ? std::string("N/A") : fixedText(spread, 2) + "°";
}

std::string LaserLightData::formatWavelength() const
{
    return wavelength == 0.0f ? std::string("N/A") : fixedText(wavelength, 1) + " nm";
}
