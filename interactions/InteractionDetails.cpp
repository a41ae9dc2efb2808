// The details texts of the eight interaction records. For now each names its class only; the full texts
// (title, underline, time stamp and one line per field) replace these bodies.
#include "interactions/InteractionData.h"
#include "interactions/RadioSignalData.h"

std::string WeaponFireData::toDetailedString() const { return interactionClassName; }
std::string MunitionDetonationData::toDetailedString() const { return interactionClassName; }
std::string DataInteractionData::toDetailedString() const { return interactionClassName; }
std::string ZEX_SoundData::toDetailedString() const { return interactionClassName; }
std::string EncodedAudioRadioSignalData::toDetailedString() const { return interactionClassName; }
std::string RawBinaryRadioSignalData::toDetailedString() const { return interactionClassName; }
std::string DatabaseIndexRadioSignalData::toDetailedString() const { return interactionClassName; }
std::string ApplicationSpecificRadioSignalData::toDetailedString() const { return interactionClassName; }
