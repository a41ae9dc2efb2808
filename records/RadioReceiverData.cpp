/*
 * Gives the radio receiver record its type name and display texts. Each field's text comes from
 * the shared radio helpers or the code tables, so a receiver and a transmitter show the same
 * attribute the same way.
 */
#include "records/RadioReceiverData.h"

RadioReceiverData::RadioReceiverData() = default;

RadioReceiverData::~RadioReceiverData() = default;

// The index is ignored, so every attribute reads the same text.
std::string RadioReceiverData::attributeName(std::size_t) const
{
    return "Unknown";
}

std::string RadioReceiverData::objectTypeName() const
{
    // No default name is put in its place here, unlike the transmitter, so an empty className
    // gives an empty type text.
    return className;
}

std::string RadioReceiverData::formatEntityIdentifier() const
{
    return radio::entityIdentifierText(entityIdentifier);
}

std::string RadioReceiverData::formatHostObjectIdentifier() const
{
    return radio::hostText(hostObjectIdentifier);
}

std::string RadioReceiverData::formatRelativePosition() const
{
    return radio::relativePositionText(relativePosition);
}

std::string RadioReceiverData::formatRadioIndex() const
{
    return std::to_string(radioIndex);
}

std::string RadioReceiverData::formatReceivedPower() const
{
    return radio::powerText(receivedPower);
}

std::string RadioReceiverData::formatReceiverOperationalStatus() const
{
    // A status of 3 or more is past the table and reads "Unknown (3)" and so on.
    return receiverOperationalStatusName(receiverOperationalStatus);
}
