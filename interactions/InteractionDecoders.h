// Parameter decoders of the eight received interaction classes and the readers of their parameter values.
//
// Every decoder walks the values in handle order, looks each handle up in the name map (handles not in it are
// skipped), and hands the value to the reader of that name. A failing reader ends the walk with false; the
// caller then discards the record. Names the decoder does not read are skipped. Nothing here throws on bad
// data or reads outside a value.
#pragma once

#include "interactions/InteractionData.h"
#include "interactions/RadioSignalData.h"

#include <RTI/Handle.h>
#include <RTI/Typedefs.h>

#include <map>
#include <string>
#include <vector>

// Parameter handle -> FOM parameter name, for the class being decoded.
using ParameterNameMap = std::map<rti1516e::ParameterHandle, std::string>;

bool decodeWeaponFireParameters(const rti1516e::ParameterHandleValueMap& values, const ParameterNameMap& names,
                                WeaponFireData& record);
bool decodeMunitionDetonationParameters(const rti1516e::ParameterHandleValueMap& values,
                                        const ParameterNameMap& names, MunitionDetonationData& record);
// Writes its diagnostics ("Unknown parameter name: ", missing entities) to standard output.
bool decodeDataInteractionParameters(const rti1516e::ParameterHandleValueMap& values, const ParameterNameMap& names,
                                     DataInteractionData& record);
bool decodeZexSoundParameters(const rti1516e::ParameterHandleValueMap& values, const ParameterNameMap& names,
                              ZEX_SoundData& record);

bool decodeEncodedAudioRadioSignalParameters(const rti1516e::ParameterHandleValueMap& values,
                                             const ParameterNameMap& names, EncodedAudioRadioSignalData& record);
bool decodeRawBinaryRadioSignalParameters(const rti1516e::ParameterHandleValueMap& values,
                                          const ParameterNameMap& names, RawBinaryRadioSignalData& record);
bool decodeDatabaseIndexRadioSignalParameters(const rti1516e::ParameterHandleValueMap& values,
                                              const ParameterNameMap& names, DatabaseIndexRadioSignalData& record);
// Also builds the record's decodedSummary once every value has been read.
bool decodeApplicationSpecificRadioSignalParameters(const rti1516e::ParameterHandleValueMap& values,
                                                    const ParameterNameMap& names,
                                                    ApplicationSpecificRadioSignalData& record);

// ---- Parameter readers: each starts at the first byte of the value and ignores bytes after what it reads.

// uint16 event count (at least 2 bytes), then the issuer's name up to the first NUL or the end.
bool decodeEventIdentifierParameter(const rti1516e::VariableLengthData& value, EventIdentifier& out);
// Three uint16: site, application, entity (at least 6 bytes).
bool decodeEntityIdentifierParameter(const rti1516e::VariableLengthData& value, EntityIdentifier& out);
// Three float64 (at least 24 bytes).
bool decodeWorldLocationParameter(const rti1516e::VariableLengthData& value, double (&out)[3]);
// Three float32, widened (at least 12 bytes); `out` is written only when all three were read.
bool decodeVelocityVectorParameter(const rti1516e::VariableLengthData& value, double (&out)[3]);
// A location or velocity read by its size: exactly 12 bytes are three float32, exactly 24 bytes three float64;
// any other size fails.
bool decodeThreeComponentParameter(const rti1516e::VariableLengthData& value, double (&out)[3]);

// FixedDatums (RPR lengthless array): back-to-back 8-byte records of uint32 ID and uint32 value, as many as
// the value holds whole; a shorter tail is ignored. Appends; never fails.
void decodeFixedDatums(const rti1516e::VariableLengthData& value, std::vector<FixedDatum>& out);
// VariableDatumSet (HLAvariableArray of VariableDatumStruct): uint32 count and 4 padding bytes, then per datum
// its uint32 ID, uint32 length in bits, the value array's uint32 count of 64-bit words and 4 padding bytes, and
// the words (at least one, so a datum of 0 bits carries one word). Each datum spans its own words (the last may
// lack its padding); its value is the bit length's bytes of them. Appends the datums whose bytes lie wholly in
// the value and stops quietly at the first that does not, or whose bit length exceeds its words. False only when the head is short: under 4 bytes, or a nonzero count without its
// 4 padding bytes.
bool decodeVariableDatumSet(const rti1516e::VariableLengthData& value, std::vector<VariableDatum>& out);
// AudioData: uint64 stream tag, uint32 encoding type, uint32 sample rate, uint16 data length, 2 skipped bytes,
// uint32 sample count, then every remaining byte as samples. False under 24 bytes.
bool decodeEncodedAudioParameter(const rti1516e::VariableLengthData& value, EncodedAudio& out);

// The summary kept in decodedSummary: protocol name, received data size, then the Warfield details of
// protocol 11050 or else (also when the Warfield payload does not decode) a hex dump of up to 32 bytes.
std::string applicationSpecificSignalSummary(std::uint32_t userProtocolId, const std::vector<std::uint8_t>& signalData);
