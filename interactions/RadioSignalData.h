// Records of the four RPR radio-signal interactions; their decoders are in InteractionDecoders.h.
#pragma once

#include "interactions/InteractionData.h"

#include <cstdint>
#include <string>
#include <vector>

// The decoded AudioData parameter.
struct EncodedAudio
{
    std::uint64_t streamTag = 0;
    std::uint32_t encodingType = 0;
    std::uint32_t sampleRate = 0; // Hz
    std::uint16_t dataLength = 0; // bits, as sent
    std::uint32_t sampleCount = 0;
    std::vector<std::uint8_t> sampleData;
};

// Only AudioData is read for this class, so hostRadioIndex stays empty.
struct EncodedAudioRadioSignalData : RadioSignalData
{
    EncodedAudioRadioSignalData();
    std::string toDetailedString() const override;

    EncodedAudio audioData;
};

struct RawBinaryRadioSignalData : RadioSignalData
{
    RawBinaryRadioSignalData();
    std::string toDetailedString() const override;

    std::uint32_t dataRate = 0;         // bits per second
    std::uint16_t signalDataLength = 0; // bits, as sent; never compared with signalData
    std::vector<std::uint8_t> signalData;
    std::uint16_t tacticalDataLinkType = 0;
    std::uint16_t tdlMessageCount = 0;
};

struct DatabaseIndexRadioSignalData : RadioSignalData
{
    DatabaseIndexRadioSignalData();
    std::string toDetailedString() const override;

    std::uint32_t databaseIndex = 0;
    std::uint32_t duration = 0;    // ms
    std::uint32_t startOffset = 0; // ms
    std::uint16_t tacticalDataLinkType = 0;
    std::uint16_t tdlMessageCount = 0;
};

struct ApplicationSpecificRadioSignalData : RadioSignalData
{
    ApplicationSpecificRadioSignalData();
    std::string toDetailedString() const override;

    std::uint32_t dataRate = 0;
    std::uint16_t signalDataLength = 0;
    std::vector<std::uint8_t> signalData;
    std::uint16_t tacticalDataLinkType = 0;
    std::uint16_t tdlMessageCount = 0;
    // 11050 marks a Warfield signal.
    std::uint32_t userProtocolId = 0;
    // Built by the decoder: the protocol, the data size, then the Warfield details or a hex dump.
    std::string decodedSummary;
};

// The user protocol whose signal data carries a Warfield payload.
constexpr std::uint32_t kWarfieldUserProtocol = 11050;
