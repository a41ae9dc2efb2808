// Display texts of the fixed records, the name tables of flag hoists and signal flags, and the text-only
// decoders built on them.
#include <cstdio>
#include <string>

#include "decoding/ByteOrder.h"
#include "decoding/HlaReaders.h"
#include "decoding/NumberText.h"

using namespace zexbytes;

// Codes 0-8 are named positions; any other code gives "Halyard" and the number, e.g. 12 gives
// "Halyard12".
std::string flagHoistPositionName(uint8_t code)
{
    static const char* const names[] = {"JackStaff", "Gaff",      "FlagStaff", "PortYard1", "StbdYard1",
                                        "PortYard2", "StbdYard2", "PortYard3", "StbdYard3"};
    if (code < sizeof names / sizeof names[0])
        return names[code];
    return "Halyard" + std::to_string(code);
}

std::string signalFlagName(uint8_t code)
{
    // Codes 20..41: the substitute and meaning flags, by name.
    static const char* const named[] = {"1stSub", "2ndSub", "3rdSub", "4thSub",  "ANS",    "PREP",
                                        "INT",    "NEGAT",  "DESIG",  "CORPEN",  "TURN",   "BLACK",
                                        "SPEED",  "STATION", "PORT",  "STDB",    "FORM",   "DIV",
                                        "SQUAD",  "FLOT",   "SUBDIV", "EMERG"};
    // Codes 65-90 are tested first and give the single ASCII letter, e.g. 65 gives "A".
    if (code >= 65 && code <= 90)
        return std::string(1, static_cast<char>(code));
    // Codes 0-9 give "ICS0" to "ICS9".
    if (code <= 9)
        return "ICS" + std::to_string(code);
    // Codes 10-19 drop the base of 10: 13 gives "NATO3".
    if (code <= 19)
        return "NATO" + std::to_string(code - 10);
    // Codes 20-41 index the named table by code - 20, e.g. 24 gives "ANS".
    if (code <= 41)
        return named[code - 20];
    // 255 gives an empty name, which decodeFlagHoists skips.
    if (code == 255)
        return std::string();
    // Codes 42-64 and 91-254 give "?" and the number, e.g. "?50".
    return "?" + std::to_string(code);
}

std::string entityTypeText(uint8_t kind, uint8_t domain, uint16_t country, uint8_t category, uint8_t subcategory,
                           uint8_t specific, uint8_t extra)
{
    static const char* const kindWords[] = {"Unknown ",  "Platform ", "Munition ",      "LifeForm ",
                                            "Environmental ", "CulturalFeature ", "Supply ", "Radio ",
                                            "Expendable ", "SensorEmitter "};
    // Kinds above 9 take the "Unknown " word, but the tuple still prints the raw kind, e.g. kind
    // 12 gives "Unknown (12,...)".
    std::string text = kind <= 9 ? kindWords[kind] : kindWords[0];
    text += '(';
    // All seven fields are widened to unsigned so the 16-bit country and the octets print as
    // decimals, not characters.
    const unsigned fields[] = {kind, domain, country, category, subcategory, specific, extra};
    for (size_t i = 0; i < 7; ++i) {
        if (i)
            text += ',';
        text += std::to_string(fields[i]);
    }
    text += ')';
    return text;
}

std::string formatEntityIdentifier(const EntityIdentifier& id)
{
    return std::to_string(id.site) + '.' + std::to_string(id.application) + '.' + std::to_string(id.entity);
}

// The same seven fields as entityTypeText, dot-separated and without the kind word, e.g.
// "1.2.225.1.3.0.0".
std::string formatEntityType(const EntityType& type)
{
    const unsigned fields[] = {type.kind,        type.domain,   type.country, type.category,
                               type.subcategory, type.specific, type.extra};
    std::string text;
    for (size_t i = 0; i < 7; ++i) {
        if (i)
            text += '.';
        text += std::to_string(fields[i]);
    }
    return text;
}

namespace {

std::string vector3Text(double x, double y, double z)
{
    // An all-zero vector, even a real one at the origin, reads "Not Set"; otherwise each component
    // is printed with 6 decimals.
    if (x == 0.0 && y == 0.0 && z == 0.0)
        return "Not Set";
    std::string text = "(";
    appendFixed(text, x, 6);
    text += ", ";
    appendFixed(text, y, 6);
    text += ", ";
    appendFixed(text, z, 6);
    text += ')';
    return text;
}

}  // namespace

std::string formatFloatVector3(const float v[3])
{
    return vector3Text(v[0], v[1], v[2]);
}

std::string formatDoubleVector3(const double v[3])
{
    return vector3Text(v[0], v[1], v[2]);
}

// Wire: uint32 hoist count at 0, then per hoist a position octet, padding to the next multiple of 4 (counted
// from the start of the value), a uint32 flag count and the flag octets, then padding to a multiple of 4.
// Every count is only a bound: each loop also stops when the bytes run out.
std::string decodeFlagHoists(const rti1516e::VariableLengthData& value)
{
    const ByteView v = bytesOf(value);
    // Too short for the hoist count: empty text.
    if (v.size < 4)
        return std::string();
    const uint32_t hoistCount = loadBE32(v.data);
    size_t offset = 4;
    std::string text;
    for (uint32_t h = 0; h < hoistCount; ++h) {
        if (offset >= v.size)
            break;
        const uint8_t position = v.data[offset++];
        // Position octets leave odd offsets; e.g. the first at 4 leaves offset 5, so padding (4 -
        // 1) % 4 = 3 puts the flag count at 8.
        size_t padding = (4 - offset % 4) % 4;
        // offset is at most v.size here, so the subtraction cannot wrap; the padding and the
        // 4-byte count must both fit.
        if (v.size - offset < padding + 4)
            break;
        offset += padding;
        const uint32_t flagCount = loadBE32(v.data + offset);
        offset += 4;

        std::string flags;
        for (uint32_t f = 0; f < flagCount && offset < v.size; ++f) {
            const std::string name = signalFlagName(v.data[offset++]);
            // Empty names (code 255) add neither text nor separator.
            if (name.empty())
                continue;
            if (!flags.empty())
                flags += ' ';
            flags += name;
        }
        // Hoists are joined by " | ", e.g. "JackStaff: A B | Gaff: ICS1".
        if (h > 0)
            text += " | ";
        text += flagHoistPositionName(position);
        text += ": ";
        text += flags;

        // This hoist's text is already appended, so a short trailing pad ends the loop without
        // losing it.
        padding = (4 - offset % 4) % 4;
        if (v.size - offset < padding)
            break;
        offset += padding;
    }
    return text;
}

namespace {

// Back-to-back records of two big-endian float32, no count prefix; a partial last record is ignored.
std::string pairRecordsText(const rti1516e::VariableLengthData& value, const char* noun, const char* first,
                            const char* second, const char* unit, int decimals)
{
    const ByteView v = bytesOf(value);
    if (v.size < 8)
        return "-";
    // Whole records only: 20 bytes give 2 records and 4 ignored bytes.
    const size_t count = v.size / 8;
    // E.g. one propulsion record gives "1 system(s): pwr=100.0 rpm=2400.0"; nozzle records add
    // "deg" after each value.
    std::string text = std::to_string(count) + noun;
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* p = v.data + 8 * i;
        if (i)
            text += "; ";
        text += first;
        appendFixed(text, loadFloat32BE(p), decimals);
        text += unit;
        text += second;
        appendFixed(text, loadFloat32BE(p + 4), decimals);
        text += unit;
    }
    return text;
}

}  // namespace

std::string decodePropulsionSystems(const rti1516e::VariableLengthData& value)
{
    return pairRecordsText(value, " system(s): ", "pwr=", " rpm=", "", 1);
}

std::string decodeVectoringNozzleSystems(const rti1516e::VariableLengthData& value)
{
    return pairRecordsText(value, " nozzle(s): ", "H=", " V=", "deg", 2);
}
