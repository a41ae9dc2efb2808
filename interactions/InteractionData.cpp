/*
 * Gives every record its time of receipt at construction from Clock::nowTicks, and gives each
 * concrete record its interactionClassName, which the base leaves empty.
 */
#include "interactions/InteractionData.h"
#include "interactions/RadioSignalData.h"

#include "records/Clock.h"

// The stamp is taken when the record is built, before its decoder fills it.
InteractionData::InteractionData()
    : timestamp(Clock::nowTicks())
{
}

InteractionData::~InteractionData() = default;

WeaponFireData::WeaponFireData() { interactionClassName = "WeaponFire"; }
MunitionDetonationData::MunitionDetonationData() { interactionClassName = "MunitionDetonation"; }
DataInteractionData::DataInteractionData() { interactionClassName = "Data"; }
ZEX_SoundData::ZEX_SoundData() { interactionClassName = "ZEX_Sound"; }

EncodedAudioRadioSignalData::EncodedAudioRadioSignalData() { interactionClassName = "EncodedAudioRadioSignal"; }
RawBinaryRadioSignalData::RawBinaryRadioSignalData() { interactionClassName = "RawBinaryRadioSignal"; }
DatabaseIndexRadioSignalData::DatabaseIndexRadioSignalData() { interactionClassName = "DatabaseIndexRadioSignal"; }
ApplicationSpecificRadioSignalData::ApplicationSpecificRadioSignalData()
{
    interactionClassName = "ApplicationSpecificRadioSignal";
}
