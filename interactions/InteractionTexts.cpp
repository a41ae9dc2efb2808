#include "interactions/InteractionTexts.h"

#include <cstdio>
#include <ctime>
#include <locale>

#include "decoding/NumberText.h"
#include "interactions/InteractionNames.h"
#include "records/Clock.h"

namespace {

constexpr int64_t TicksPerMillisecond = kTicksPerSecond / 1000;

// Division rounding towards minus infinity, so a time before 1970 still has milliseconds 0 to 999.
int64_t floorDivide(int64_t value, int64_t divisor)
{
    const int64_t quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

}  // namespace

std::string InteractionData::formatTimestamp() const
{
    const int64_t totalMilliseconds = floorDivide(timestamp, TicksPerMillisecond);
    const int64_t wholeSeconds = floorDivide(totalMilliseconds, 1000);
    const auto milliseconds = static_cast<int>(totalMilliseconds - wholeSeconds * 1000);
    const auto seconds = static_cast<std::time_t>(wholeSeconds);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &seconds);
#else
    localtime_r(&seconds, &local);
#endif
    char clock[16] = {};
    std::strftime(clock, sizeof clock, "%H:%M:%S", &local);
    char text[24];
    std::snprintf(text, sizeof text, "%s.%03d", clock, milliseconds);
    return text;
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
