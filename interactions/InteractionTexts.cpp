/*
 * Builds the shared pieces of the interaction details texts. detailsText starts every text with
 * the title, its underline and the time stamp, then returns the stream so each record's
 * toDetailedString can keep appending to it. The small formatters turn codes, event identifiers,
 * vectors and audio headers into text. Both streams here use the classic locale, so numbers are
 * formatted the same way whatever the global locale is.
 */
#include "interactions/InteractionTexts.h"

#include <cstdio>
#include <locale>

#include "decoding/NumberText.h"
#include "interactions/InteractionNames.h"
#include "records/Clock.h"

std::string InteractionData::formatTimestamp() const
{
    return timeOfDayText(timestamp);
}

std::ostringstream detailsText(const InteractionData& record, const char* title, size_t underline)
{
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << title << '\n' << std::string(underline, '=') << "\n\n";
    text << "Timestamp: " << record.formatTimestamp() << '\n';
    return text;
}

std::string namedCode(const std::string& name, uint64_t code)
{
    return name + " (" + std::to_string(code) + ")";
}

std::string formatEventIdentifier(const EventIdentifier& id)
{
    return std::to_string(id.eventCount) + ":" + id.issuingObjectIdentifier;
}

std::string formatVector3(const double v[3])
{
    return "(" + fixedText(v[0], 3) + ", " + fixedText(v[1], 3) + ", " + fixedText(v[2], 3) + ")";
}

std::string formatAudioDataDetails(const EncodedAudio& audio)
{
    char streamTag[17];
    // Sixteen uppercase hex digits, zero-padded, plus the NUL fill the 17-byte buffer exactly, so
    // a tag of 255 shows as 0x00000000000000FF.
    std::snprintf(streamTag, sizeof streamTag, "%016llX", static_cast<unsigned long long>(audio.streamTag));
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << "Audio Data Details:\n";
    text << "  Stream Tag: 0x" << streamTag << '\n';
    text << "  Encoding Type: " << namedCode(encodingTypeName(audio.encodingType), audio.encodingType) << '\n';
    text << "  Sample Rate: " << audio.sampleRate << " Hz\n";
    text << "  Data Length: " << audio.dataLength << " bits\n";
    text << "  Sample Count: " << audio.sampleCount << '\n';
    text << "  Data Size: " << audio.sampleData.size() << " bytes\n";
    return text.str();
}
