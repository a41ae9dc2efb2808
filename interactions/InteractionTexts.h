// Pieces of the interaction records' details texts: the head every text starts with, and the formatters
// that several texts (and the interaction table) share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "interactions/InteractionData.h"
#include "interactions/RadioSignalData.h"

// A stream in the classic locale holding the title, `underline` "=" characters, a blank line and the
// "Timestamp: " line of `record`.
std::ostringstream detailsText(const InteractionData& record, const char* title, size_t underline);
// A name from a name table followed by its code: "Link 16 (1)".
std::string namedCode(const std::string& name, uint64_t code);

// "count:issuer".
std::string formatEventIdentifier(const EventIdentifier& id);
// "(x, y, z)" with three decimals each.
std::string formatVector3(const double v[3]);
// The "Audio Data Details:" block, one line per field of the decoded AudioData.
std::string formatAudioDataDetails(const EncodedAudio& audio);
