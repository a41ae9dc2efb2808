// Records of received interactions: the two abstract bases, the value types they share, and the records of the
// WeaponFire, MunitionDetonation, Data and ZEX_Sound interactions. The radio-signal records are in
// RadioSignalData.h. A record is filled once by its decoder (InteractionDecoders.h) and then only read, by
// whoever holds its shared pointer.
#pragma once

#include "decoding/HlaReaders.h"

#include <cstdint>
#include <string>
#include <vector>

// Wire: uint16 event count, then the issuing object's name up to its NUL (no length prefix).
struct EventIdentifier
{
    std::uint16_t eventCount = 0;
    std::string issuingObjectIdentifier;
};

// One 8-byte record of a FixedDatums parameter.
struct FixedDatum
{
    std::uint32_t datumId = 0;
    std::uint32_t datumValue = 0;
};

// One datum of a VariableDatumSet parameter. The wire carries the length in bits; datumLength is the byte
// count of datumValue (bits rounded up to whole bytes), without the padding to 8 bytes.
struct VariableDatum
{
    std::uint32_t datumId = 0;
    std::uint32_t datumLength = 0;
    std::vector<std::uint8_t> datumValue;
};

struct InteractionData
{
    InteractionData();
    virtual ~InteractionData();

    // Multi-line text for the details pane; every concrete record writes its own.
    virtual std::string toDetailedString() const = 0;
    // The time of receipt as local "hh:mm:ss.zzz".
    std::string formatTimestamp() const;

    // The short class name ("WeaponFire"), set by the concrete record.
    std::string interactionClassName;
    // Time of receipt in 100 ns ticks since 1970-01-01 00:00 UTC, taken from the clock at construction.
    std::int64_t timestamp = 0;
};

struct RadioSignalData : InteractionData
{
    std::string hostRadioIndex;
};

struct WeaponFireData : InteractionData
{
    WeaponFireData();
    std::string toDetailedString() const override;

    EventIdentifier eventIdentifier;
    std::string firingObjectIdentifier;
    std::string munitionObjectIdentifier;
    std::string targetObjectIdentifier;
    double firingLocation[3] = {0.0, 0.0, 0.0};        // x, y, z
    double initialVelocityVector[3] = {0.0, 0.0, 0.0}; // x, y, z in m/s
    // 16-bit wire values.
    std::uint32_t warheadType = 0;
    std::uint32_t fuseType = 0;
    std::uint32_t quantityFired = 0;
    std::uint32_t rateOfFire = 0;
};

struct MunitionDetonationData : InteractionData
{
    MunitionDetonationData();
    std::string toDetailedString() const override;

    EventIdentifier eventIdentifier;
    std::string firingObjectIdentifier;
    std::string munitionObjectIdentifier;
    std::string targetObjectIdentifier;
    double detonationLocation[3] = {0.0, 0.0, 0.0};
    double finalVelocityVector[3] = {0.0, 0.0, 0.0}; // m/s
    double relativeDetonationLocation[3] = {0.0, 0.0, 0.0};
    // 16-bit wire values.
    std::uint32_t warheadType = 0;
    std::uint32_t fuseType = 0;
    std::uint8_t detonationResultCode = 0;
    // The munition's entity type as text; "Unknown" until a MunitionType parameter is decoded.
    std::string munitionType = "Unknown";
    std::uint32_t quantityFired = 0;
    std::uint32_t rateOfFire = 0;
};

struct DataInteractionData : InteractionData
{
    DataInteractionData();
    std::string toDetailedString() const override;

    EntityIdentifier originatingEntity;
    EntityIdentifier receivingEntity;
    std::uint32_t requestIdentifier = 0;
    std::vector<FixedDatum> fixedDatums;       // wire order
    std::vector<VariableDatum> variableDatums; // wire order
};

struct ZEX_SoundData : InteractionData
{
    ZEX_SoundData();
    std::string toDetailedString() const override;

    std::string sourceObjectIdentifier;
    EntityType soundType;
    float relativePosition[3] = {0.0f, 0.0f, 0.0f};
    WorldLocation location;
    float decibelLevel = 0.0f;
};
