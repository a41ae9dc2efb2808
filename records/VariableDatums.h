// Decoders of the variable datum records that AggregateDecoder::decodeVariableDatums recognises. Each takes
// the datum's payload (the bytes its bit length covers, without the padding to 8 bytes), reads only inside
// it, and writes a text whose lines start with a line break and 8 spaces so that they nest under the datum's
// line. On false the text says what was wrong.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Datum 513: uint32 count, then that many entity identifiers (three uint16).
bool decodeWfdSubordinateOrder(const std::uint8_t* payload, std::size_t length, std::string& out);
// Datum 514: entity identifier, then optional uint32 flags and uint32 session ID.
bool decodeWfdObjectData(const std::uint8_t* payload, std::size_t length, std::string& out);
// Datum 515: a formation name up to its first NUL.
bool decodeFormationNameRecord(const std::uint8_t* payload, std::size_t length, std::string& out);
// Datum 516: uint32 length a, uint32 length b, then a bytes and b bytes of text.
bool decodeWfdExtendedDataRecord(const std::uint8_t* payload, std::size_t length, std::string& out);
// Datum 33000: a uint32 appearance.
bool decodeAppearanceRecord(const std::uint8_t* payload, std::size_t length, std::string& out);
