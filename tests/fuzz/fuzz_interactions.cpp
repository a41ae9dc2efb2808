// Feeds arbitrary bytes to the interaction parameter readers and decoders. The first octet chooses a class and
// one of its parameter names; the rest is that parameter's value, decoded through the class's decoder (under
// a default parameter handle) and by the datum, audio and summary readers directly. Beyond the sanitizers it
// checks that no decoded datum or sample holds more bytes than the value carried.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "interactions/InteractionDecoders.h"
#include "interactions/InteractionNames.h"

namespace {

// Aborts so that a broken contract becomes a crash the fuzzer reports, just as a sanitizer finding
// would.
void check(bool condition)
{
    if (!condition)
        std::abort();
}

// Parameter names drawn from every decoded class; the first octet modulo the 37 entries picks one,
// so octet 40 gives index 3, FiringObjectIdentifier.
const char* const kNames[] = {
    "EventIdentifier", "FiringLocation", "InitialVelocityVector", "FiringObjectIdentifier",
    "TargetObjectIdentifier", "MunitionObjectIdentifier", "FuseType", "QuantityFired", "RateOfFire", "WarheadType",
    "DetonationLocation", "FinalVelocityVector", "DetonationResultCode", "MunitionType",
    "RelativeDetonationLocation", "AudioData", "HostRadioIndex", "DataRate", "SignalDataLength", "SignalData",
    "TacticalDataLinkType", "TDLMessageCount", "DatabaseIndex", "Duration", "StartOffset", "UserProtocolID",
    "OriginatingEntity", "ReceivingEntity", "RequestIdentifier", "FixedDatums", "VariableDatumSet",
    "SourceObjectIdentifier", "SoundType", "RelativePosition", "Location", "DecibelLevel", "Unlisted",
};
constexpr std::size_t kNameCount = sizeof kNames / sizeof kNames[0];

// Sums the octets held by all variable datums, and on the way checks that each datum's declared
// length matches the bytes it actually holds.
std::size_t datumBytes(const std::vector<VariableDatum>& datums)
{
    std::size_t total = 0;
    for (const VariableDatum& datum : datums) {
        check(datum.datumLength == datum.datumValue.size());
        total += datum.datumValue.size();
    }
    return total;
}

// Every decoder receives the same one-parameter map, whichever class the chosen name belongs to.
void decodeAsEveryClass(const rti1516e::ParameterHandleValueMap& values, const ParameterNameMap& names,
                        std::size_t size)
{
    WeaponFireData weaponFire;
    decodeWeaponFireParameters(values, names, weaponFire);
    MunitionDetonationData detonation;
    decodeMunitionDetonationParameters(values, names, detonation);
    DataInteractionData data;
    decodeDataInteractionParameters(values, names, data);
    // A fixed datum takes eight octets, so there can be at most size / 8 of them, and the variable
    // datums together cannot hold more octets than the value carried.
    check(data.fixedDatums.size() <= size / 8 && datumBytes(data.variableDatums) <= size);
    ZEX_SoundData sound;
    decodeZexSoundParameters(values, names, sound);
    EncodedAudioRadioSignalData audio;
    decodeEncodedAudioRadioSignalParameters(values, names, audio);
    check(audio.audioData.sampleData.size() <= size);
    RawBinaryRadioSignalData rawBinary;
    decodeRawBinaryRadioSignalParameters(values, names, rawBinary);
    DatabaseIndexRadioSignalData databaseIndex;
    decodeDatabaseIndexRadioSignalParameters(values, names, databaseIndex);
    ApplicationSpecificRadioSignalData applicationSpecific;
    // A decode that reports success must also produce a summary text.
    if (decodeApplicationSpecificRadioSignalParameters(values, names, applicationSpecific))
        check(!applicationSpecific.decodedSummary.empty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // An empty input has no selector octet to read.
    if (size == 0)
        return 0;
    const std::string name = kNames[data[0] % kNameCount];
    // The value is everything after the selector octet, copied to its exact size.
    const std::vector<std::uint8_t> bytes(data + 1, data + size);
    const rti1516e::VariableLengthData value(bytes.data(), bytes.size());

    // Both maps are keyed by the same default handle, so the name map ties the value to the chosen
    // parameter name.
    const rti1516e::ParameterHandleValueMap values = {{rti1516e::ParameterHandle(), value}};
    const ParameterNameMap names = {{rti1516e::ParameterHandle(), name}};
    decodeAsEveryClass(values, names, bytes.size());

    std::vector<VariableDatum> datums;
    decodeVariableDatumSet(value, datums);
    check(datumBytes(datums) <= bytes.size());
    std::vector<FixedDatum> fixed;
    decodeFixedDatums(value, fixed);
    // Trailing octets that fall short of eight are dropped; for example, 17 octets give two
    // datums.
    check(fixed.size() == bytes.size() / 8);
    EncodedAudio audio;
    if (decodeEncodedAudioParameter(value, audio))
        check(audio.sampleData.size() + 24 == bytes.size());

    // Reads the first four octets big-endian, so 00 00 2A F8 gives 11000; a shorter value falls
    // back to the selector octet.
    const std::uint32_t code = bytes.size() >= 4 ? (std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 |
                                                    std::uint32_t(bytes[2]) << 8 | bytes[3])
                                                 : data[0];
    // An odd selector octet makes the summary use the Warfield protocol for these bytes.
    applicationSpecificSignalSummary(data[0] & 1 ? kWarfieldUserProtocol : code, bytes);
    builtinDatumName(code);
    userProtocolName(code);
    return 0;
}
