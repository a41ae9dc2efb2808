// Code-to-text tables of the radio transmitter and receiver attributes.
#include "records/RadioTransmitterData.h"

#include <iterator>

namespace {

// Looks a code up by its position in the array, so a table's order is its code numbering. A code
// at or past the array length falls through to the fallback: with the two-entry kCryptoModes, code
// 1 gives "DiphaseEncryption" and code 2 gives "Unknown (2)".
template <std::size_t N>
std::string nameOr(const char* const (&names)[N], std::uint32_t code, const char* fallback = nullptr)
{
    if (code < N)
        return names[code];
    // Only a caller that passes a fallback gets it in place of the numbered text.
    if (fallback)
        return fallback;
    return "Unknown (" + std::to_string(code) + ")";
}

const char* const kCryptoSystems[] = {
    "Other",
    "KY-28",
    "VINSON (KY-57, KY-58, SINCGARS ICOM)",
    "Narrow Spectrum Secure Voice (NSVE)",
    "Wide Spectrum Secure Voice (WSVE)",
};

// Codes 0 and 1 are the only ones shown by name; a 32-bit code above them takes the numbered
// fallback.
const char* const kCryptoModes[] = {"BasebandEncryption", "DiphaseEncryption"};

const char* const kRadioInputSources[] = {
    "Other",     "Pilot",               "Copilot",  "First Officer",  "Driver",       "Loader",      "Gunner",
    "Commander", "Digital Data Device", "Intercom", "Audio Cassette", "Compact Disc", "Radio Tuner",
};

const char* const kModulationSystems[] = {
    "Other", "Generic", "HQ", "HQII", "HQIIA", "SINCGARS", "CCTT SINCGARS", "EPLRS", "JTIDS/MIDS",
};

const char* const kModulationMajors[] = {
    "Other", "Amplitude", "AmplitudeAndAngle", "Angle", "Combination", "Pulse", "Unmodulated", "CPSM",
};

const char* const kTransmitterStatuses[] = {"Off", "On But Not Transmitting", "On And Transmitting"};

const char* const kReceiverStatuses[] = {"Off", "On But Not Receiving", "On And Receiving"};

}  // namespace

std::string cryptoSystemName(std::uint16_t code) { return nameOr(kCryptoSystems, code); }
std::string cryptoModeName(std::uint32_t code) { return nameOr(kCryptoModes, code); }
std::string radioInputSourceName(std::uint8_t code) { return nameOr(kRadioInputSources, code); }
std::string modulationSystemName(std::uint16_t code) { return nameOr(kModulationSystems, code); }
// The only lookup with a fallback, so any major of 8 or more reads plain "Unknown", without the
// code.
std::string modulationMajorName(std::uint16_t code) { return nameOr(kModulationMajors, code, "Unknown"); }
std::string transmitterOperationalStatusName(std::uint8_t code) { return nameOr(kTransmitterStatuses, code); }
std::string receiverOperationalStatusName(std::uint16_t code) { return nameOr(kReceiverStatuses, code); }

std::string formatModulationTypeDetail(const ModulationType& modulationType)
{
    std::string text = modulationMajorName(modulationType.major);
    // A detail of 0 adds nothing, so major 1 with detail 0 reads "Amplitude", and with detail 3
    // reads "Amplitude (Detail: 3)".
    if (modulationType.detail != 0)
        text += " (Detail: " + std::to_string(modulationType.detail) + ")";
    return text;
}
