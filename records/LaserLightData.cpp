/*
 * Turns a LaserLight record's fields into display text, mostly by passing them to the shared
 * aimable helpers and the tracking mode name lookup. Spread and wavelength are formatted here:
 * exactly zero reads "N/A", any other value gets fixed decimals and its unit.
 */
#include "records/LaserLightData.h"

#include "decoding/NumberText.h"

LaserLightData::LaserLightData() = default;

LaserLightData::~LaserLightData() = default;

std::string LaserLightData::attributeName(std::size_t index) const
{
    return "LaserLightAttribute_" + std::to_string(index);
}

std::string LaserLightData::objectTypeName() const
{
    // The class name received for the instance wins; an empty one falls back to "LaserLight".
    return className.empty() ? std::string("LaserLight") : className;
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
    // Zero stands for a value never received, so a real spread of exactly 0 also shows as "N/A";
    // other values get two decimals and a degree sign.
    return spread == 0.0f ? std::string("N/A") : fixedText(spread, 2) + "°";
}

std::string LaserLightData::formatWavelength() const
{
    // The same zero rule as the spread, with one decimal and " nm".
    return wavelength == 0.0f ? std::string("N/A") : fixedText(wavelength, 1) + " nm";
}
