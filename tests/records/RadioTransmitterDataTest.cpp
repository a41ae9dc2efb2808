/*
 * Tests RadioTransmitterData in three parts: the free name-table functions at the edge of each
 * table, the static decoders on short and odd-sized values, and the formatters of a record with
 * one field set per case. The decoder test wraps each static decoder in a lambda of one signature.
 * One table can then pair a decoder, its input, the expected flag and the formatter that shows
 * what the decoder left. Each decode case starts from marker values, so a failed decode shows as
 * the marker's text.
 */
#include "records/RadioTransmitterData.h"

#include "WireWriter.h"

#include <gtest/gtest.h>

#include <functional>

TEST(RadioTextTest, NameTablesAtTheirEdges)
{
    struct Case
    {
        std::string actual;
        const char* expected;
    };
    // Each table is probed at its last known code and the next one. Unknown codes print their
    // number, with 4294967295 shown in full as unsigned, except in modulationMajorName, which
    // gives a bare "Unknown". A modulation detail of 0 is left out of the text.
    const Case cases[] = {
        {cryptoSystemName(0), "Other"},
        {cryptoSystemName(4), "Wide Spectrum Secure Voice (WSVE)"},
        {cryptoSystemName(5), "Unknown (5)"},
        {cryptoModeName(1), "DiphaseEncryption"},
        {cryptoModeName(2), "Unknown (2)"},
        {cryptoModeName(4294967295u), "Unknown (4294967295)"},
        {radioInputSourceName(12), "Radio Tuner"},
        {radioInputSourceName(13), "Unknown (13)"},
        {modulationSystemName(8), "JTIDS/MIDS"},
        {modulationSystemName(9), "Unknown (9)"},
        {modulationMajorName(7), "CPSM"},
        {modulationMajorName(9), "Unknown"},
        {transmitterOperationalStatusName(2), "On And Transmitting"},
        {transmitterOperationalStatusName(3), "Unknown (3)"},
        {receiverOperationalStatusName(2), "On And Receiving"},
        {receiverOperationalStatusName(65535), "Unknown (65535)"},
        {formatModulationTypeDetail({1, 0}), "Amplitude"},
        {formatModulationTypeDetail({1, 7}), "Amplitude (Detail: 7)"},
        {formatModulationTypeDetail({9, 0}), "Unknown"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected);
}

TEST(RadioTransmitterDecoderTest, ShortValuesLeaveTheField)
{
    using Check = std::function<bool(const rti1516e::VariableLengthData&, RadioTransmitterData&)>;
    // Each lambda hands the static decoder the one record field it fills, so all four share the
    // Check signature.
    const Check antenna = [](const auto& v, RadioTransmitterData& r) {
        return RadioTransmitterData::decodeAntennaPatterns(v, r.antennaPatterns);
    };
    const Check modulation = [](const auto& v, RadioTransmitterData& r) {
        return RadioTransmitterData::decodeModulationType(v, r.modulationType);
    };
    const Check spread = [](const auto& v, RadioTransmitterData& r) {
        return RadioTransmitterData::decodeSpreadSpectrum(v, r.spreadSpectrum);
    };
    const Check position = [](const auto& v, RadioTransmitterData& r) {
        return RadioTransmitterData::decodeRelativePosition(v, r.relativePosition);
    };
    using Format = std::string (RadioTransmitterData::*)() const;
    struct Case
    {
        const char* what;
        Check decode;
        WireWriter value;
        bool ok;
        Format format;
        const char* text;
    };
    // Antenna patterns need at least a four-byte count, a count alone empties the list, and any
    // bytes after the count become one pattern whatever the count says. Modulation needs two
    // uint16 values. Spread spectrum accepts any non-empty value and stores it whole. Relative
    // position needs 12 bytes. Every failing value leaves its marker in place.
    const Case cases[] = {
        {"antenna patterns of 3 bytes", antenna, WireWriter().zeros(3), false,
         &RadioTransmitterData::formatAntennaPatternData, "1 pattern(s)"},
        {"antenna patterns of a count only", antenna, WireWriter().uint32BE(2), true,
         &RadioTransmitterData::formatAntennaPatternData, "Not Available"},
        {"antenna patterns kept as one blob", antenna, WireWriter().uint32BE(2).zeros(9), true,
         &RadioTransmitterData::formatAntennaPatternData, "1 pattern(s)"},
        {"modulation of 3 bytes", modulation, WireWriter().zeros(3), false,
         &RadioTransmitterData::formatModulationType, "Angle (Detail: 2)"},
        {"modulation", modulation, WireWriter().uint16BE(1).uint16BE(7), true,
         &RadioTransmitterData::formatModulationType, "Amplitude (Detail: 7)"},
        {"spread spectrum of 0 bytes", spread, WireWriter(), false, &RadioTransmitterData::formatSpreadSpectrum,
         "Variant (5 bytes)"},
        {"spread spectrum of 3 bytes", spread, WireWriter().zeros(3), true,
         &RadioTransmitterData::formatSpreadSpectrum, "Variant (3 bytes)"},
        {"relative position of 11 bytes", position, WireWriter().zeros(11), false,
         &RadioTransmitterData::formatRelativePosition, "(9.000000, 9.000000, 9.000000)"},
        {"relative position", position, WireWriter().float32Vector3(1, -2, 0.5f), true,
         &RadioTransmitterData::formatRelativePosition, "(1.000000, -2.000000, 0.500000)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RadioTransmitterData record;
        // Markers: one pattern, modulation (3, 2), which formats as "Angle (Detail: 2)", five 0xEE
        // bytes and a position of 9s.
        record.antennaPatterns = {{1, 2}};
        record.modulationType = {3, 2};
        record.spreadSpectrum.assign(5, 0xEE);
        for (float& p : record.relativePosition)
            p = 9.0f;
        EXPECT_EQ(c.decode(c.value.data(), record), c.ok);
        EXPECT_EQ((record.*c.format)(), c.text);
    }

    // A count of 7 followed by three bytes still yields one three-byte pattern, so the count is
    // never matched against the bytes present.
    std::vector<std::vector<uint8_t>> patterns;
    ASSERT_TRUE(RadioTransmitterData::decodeAntennaPatterns(WireWriter().uint32BE(7).bytes({1, 2, 3}).data(),
                                                            patterns));
    EXPECT_EQ(patterns, (std::vector<std::vector<uint8_t>>{{1, 2, 3}}));
}

TEST(RadioTransmitterTextTest, FormattersOfTheFields)
{
    using Format = std::string (RadioTransmitterData::*)() const;
    struct Case
    {
        const char* what;
        std::function<void(RadioTransmitterData&)> set;
        Format format;
        const char* text;
    };
    // Zero reads as unset for most numeric fields, but radio index 0 prints as a value. Frequency
    // is divided by a million and bandwidth by a thousand, each to three decimals: 1500000 gives
    // "1.500 MHz" and 25000 gives "25.000 kHz". The stream tag prints as 16 uppercase hex digits,
    // so 26 gives "0x000000000000001A". A zero world location reads "Not Set", and a default
    // record's cryptographic mode reads "BasebandEncryption".
    const Case cases[] = {
        {"entity identifier of zeros", nullptr, &RadioTransmitterData::formatEntityIdentifier, "Not Available"},
        {"entity identifier", [](auto& r) { r.entityIdentifier = {1, 2, 3}; },
         &RadioTransmitterData::formatEntityIdentifier, "1.2.3"},
        {"no host", nullptr, &RadioTransmitterData::formatHostObjectIdentifier, "Not Attached"},
        {"relative position of zeros", nullptr, &RadioTransmitterData::formatRelativePosition, "Not Available"},
        {"frequency 0", nullptr, &RadioTransmitterData::formatFrequency, "Not Available"},
        {"frequency", [](auto& r) { r.frequency = 1500000; }, &RadioTransmitterData::formatFrequency, "1.500 MHz"},
        {"bandwidth 0", nullptr, &RadioTransmitterData::formatFrequencyBandwidth, "Not Available"},
        {"bandwidth", [](auto& r) { r.frequencyBandwidth = 25000.0f; }, &RadioTransmitterData::formatFrequencyBandwidth,
         "25.000 kHz"},
        {"power exactly 0", nullptr, &RadioTransmitterData::formatTransmittedPower, "Not Available"},
        {"power", [](auto& r) { r.transmittedPower = 12.5f; }, &RadioTransmitterData::formatTransmittedPower,
         "12.50 dBm"},
        {"stream tag 0", nullptr, &RadioTransmitterData::formatStreamTag, "Not Available"},
        {"stream tag", [](auto& r) { r.streamTag = 26; }, &RadioTransmitterData::formatStreamTag,
         "0x000000000000001A"},
        {"time hop", [](auto& r) { r.timeHopInUse = true; }, &RadioTransmitterData::formatTimeHopInUse, "Yes"},
        {"no time hop", nullptr, &RadioTransmitterData::formatTimeHopInUse, "No"},
        {"encryption key 0", nullptr, &RadioTransmitterData::formatEncryptionKeyIdentifier, "Not Available"},
        {"encryption key", [](auto& r) { r.encryptionKeyIdentifier = 65535; },
         &RadioTransmitterData::formatEncryptionKeyIdentifier, "65535"},
        {"radio index 0 is a value", nullptr, &RadioTransmitterData::formatRadioIndex, "0"},
        {"radio system type", [](auto& r) { r.radioSystemType = {7, 1, 225, 2, 3, 1029}; },
         &RadioTransmitterData::formatRadioSystemType, "7.1.225.2.3.1029"},
        {"world location of zeros", nullptr, &RadioTransmitterData::formatWorldLocation, "Not Set"},
        {"world location", [](auto& r) { r.worldLocation = {1, 2.5, -3}; }, &RadioTransmitterData::formatWorldLocation,
         "(1.000000, 2.500000, -3.000000)"},
        {"crypto system", [](auto& r) { r.cryptoSystem = 5; }, &RadioTransmitterData::formatCryptoSystem,
         "Unknown (5)"},
        {"operational status", [](auto& r) { r.transmitterOperationalStatus = 1; },
         &RadioTransmitterData::formatTransmitterOperationalStatus, "On But Not Transmitting"},
        {"input source", [](auto& r) { r.radioInputSource = 3; }, &RadioTransmitterData::formatRadioInputSource,
         "First Officer"},
        {"modulation system", [](auto& r) { r.modulationSystemType = 5; },
         &RadioTransmitterData::formatModulationSystemType, "SINCGARS"},
        {"cryptographic mode", nullptr, &RadioTransmitterData::formatCryptographicMode, "BasebandEncryption"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RadioTransmitterData record;
        if (c.set)
            c.set(record);
        // Each formatter runs on a fresh default record, so a case sees only the field its own
        // lambda set.
        EXPECT_EQ((record.*c.format)(), c.text);
    }
}
