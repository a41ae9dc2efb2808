// Display words of the enumerated codes in received interactions: datum IDs of the Data interaction (RPR/SISO
// datum IDs and the Warfield interface message IDs), detonation results, audio encodings, fuse types, tactical
// data links, radio user protocols and warhead types. Each is an exact-match table with a fallback text for
// any other code; none fails.
#pragma once

#include <cstdint>
#include <string>

// "Datum <id>" below 260000, "WFD Interface Message <id - 260000> (ID: <id>)" from 260000 up.
std::string builtinDatumName(std::uint32_t datumId);
// "Result <code>"
std::string detonationResultName(std::uint8_t code);
// "Unknown Encoding Type <code>"
std::string encodingTypeName(std::uint32_t code);
// "Type <code>"
std::string fuseTypeName(std::uint32_t code);
// "TDL Type <code>"
std::string tacticalDataLinkTypeName(std::uint16_t code);
// "Protocol <code>"
std::string userProtocolName(std::uint32_t code);
// "Type <code>"
std::string warheadTypeName(std::uint32_t code);
