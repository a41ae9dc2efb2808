/*
 * Appends encoded values to one growing byte vector, and every writer returns *this so that calls
 * can chain. Multi-byte writers are built from octet, uint16BE and uint32BE, so all big-endian
 * output goes through one byte-order path. Strings, UUIDs and RPR records are compositions of
 * these primitives. data() and toData copy the finished bytes into a VariableLengthData. padTo
 * measures alignment from the start of the vector, which is why one writer should hold one value.
 */
#include "WireWriter.h"

#include <cstring>
#include <stdexcept>

WireWriter& WireWriter::octet(uint8_t v)
{
    m_bytes.push_back(v);
    return *this;
}

WireWriter& WireWriter::uint16BE(uint16_t v)
{
    // High byte first: 0x1234 is written as 12 34.
    return octet(uint8_t(v >> 8)).octet(uint8_t(v));
}

// Two 16-bit halves, high half first: 0x01020304 is written as 01 02 03 04.
WireWriter& WireWriter::uint32BE(uint32_t v)
{
    return uint16BE(uint16_t(v >> 16)).uint16BE(uint16_t(v));
}

WireWriter& WireWriter::uint32LE(uint32_t v)
{
    // Least significant byte first: 0x01020304 is written as 04 03 02 01.
    return octet(uint8_t(v)).octet(uint8_t(v >> 8)).octet(uint8_t(v >> 16)).octet(uint8_t(v >> 24));
}

WireWriter& WireWriter::uint64BE(uint64_t v)
{
    return uint32BE(uint32_t(v >> 32)).uint32BE(uint32_t(v));
}

WireWriter& WireWriter::float32BE(float v)
{
    // memcpy moves the float's bit pattern into an integer without reading the float through an
    // integer pointer. The bits are then written big-endian like any uint32.
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return uint32BE(bits);
}

WireWriter& WireWriter::float64BE(double v)
{
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return uint64BE(bits);
}

WireWriter& WireWriter::bytes(const void* data, size_t size)
{
    const auto* p = static_cast<const uint8_t*>(data);
    m_bytes.insert(m_bytes.end(), p, p + size);
    return *this;
}

WireWriter& WireWriter::bytes(std::initializer_list<uint8_t> list)
{
    m_bytes.insert(m_bytes.end(), list.begin(), list.end());
    return *this;
}

// A count of 0 appends nothing.
WireWriter& WireWriter::zeros(size_t count)
{
    m_bytes.insert(m_bytes.end(), count, 0);
    return *this;
}

// An alignment of 0 or 1 adds nothing. Otherwise zeros are added until the size is a multiple:
// size 5 with padTo(4) gains 3 bytes, and size 8 gains none.
WireWriter& WireWriter::padTo(size_t alignment)
{
    while (alignment > 1 && m_bytes.size() % alignment != 0)
        m_bytes.push_back(0);
    return *this;
}

WireWriter& WireWriter::rawText(const std::string& text)
{
    return bytes(text.data(), text.size());
}

WireWriter& WireWriter::cString(const std::string& text)
{
    // The NUL follows every byte of the string, including any NUL already inside it.
    return rawText(text).octet(0);
}

WireWriter& WireWriter::lengthPrefixedString(const std::string& text)
{
    return uint32BE(uint32_t(text.size())).rawText(text);
}

// The count is in UTF-16 units, so a surrogate pair counts as 2 and is written as two units.
WireWriter& WireWriter::unicodeString(const std::u16string& text)
{
    uint32BE(uint32_t(text.size()));
    for (char16_t unit : text)
        uint16BE(uint16_t(unit));
    return *this;
}

// Each char goes through uint8_t first, so bytes above 0x7F give units 0x0080 to 0x00FF instead of
// sign-extended ones. For example, byte 0xE9 is written as 00 E9.
WireWriter& WireWriter::unicodeString(const std::string& latin1)
{
    uint32BE(uint32_t(latin1.size()));
    for (char c : latin1)
        uint16BE(uint16_t(uint8_t(c)));
    return *this;
}

WireWriter& WireWriter::unicodeStringHeader(uint32_t unitCount)
{
    return uint32BE(unitCount);
}

// A text of up to 11 characters gives 12 bytes: "T-72" is written as 1 + 4 bytes plus 7 zeros.
WireWriter& WireWriter::marking(const std::string& text, uint8_t characterSet)
{
    octet(characterSet).rawText(text);
    if (text.size() < 11)
        zeros(11 - text.size());
    return *this;
}

// Pairs hex digits into octets in either letter case and skips every '-' wherever it stands. Any
// other character throws std::invalid_argument before anything is appended.
WireWriter& WireWriter::uuid(const std::string& text)
{
    std::vector<uint8_t> octets;
    int high = -1;
    for (char c : text) {
        if (c == '-')
            continue;
        int nibble;
        if (c >= '0' && c <= '9')
            nibble = c - '0';
        else if (c >= 'a' && c <= 'f')
            nibble = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            nibble = c - 'A' + 10;
        else
            throw std::invalid_argument("WireWriter::uuid: not a hex digit in " + text);
        // high holds the first nibble of a pair; -1 means no nibble is waiting.
        if (high < 0) {
            high = nibble;
        } else {
            octets.push_back(uint8_t(high << 4 | nibble));
            high = -1;
        }
    }
    // Exactly 32 hex digits are needed: 31 digits leave a nibble waiting, and 34 digits give 17
    // octets.
    if (octets.size() != 16 || high >= 0)
        throw std::invalid_argument("WireWriter::uuid: not 16 octets: " + text);
    return bytes(octets.data(), octets.size());
}

WireWriter& WireWriter::entityIdentifier(uint16_t site, uint16_t application, uint16_t entity)
{
    return uint16BE(site).uint16BE(application).uint16BE(entity);
}

WireWriter& WireWriter::entityType(uint8_t kind, uint8_t domain, uint16_t country, uint8_t category,
                                   uint8_t subcategory, uint8_t specific, uint8_t extra)
{
    return octet(kind).octet(domain).uint16BE(country).octet(category).octet(subcategory).octet(specific).octet(
        extra);
}

WireWriter& WireWriter::worldLocation(double x, double y, double z)
{
    return float64BE(x).float64BE(y).float64BE(z);
}

WireWriter& WireWriter::float32Vector3(float x, float y, float z)
{
    return float32BE(x).float32BE(y).float32BE(z);
}

WireWriter& WireWriter::uint32Triple(uint32_t a, uint32_t b, uint32_t c)
{
    return uint32BE(a).uint32BE(b).uint32BE(c);
}

WireWriter& WireWriter::articulatedParameter(uint8_t change, uint16_t attachedTo, uint32_t parameterType,
                                             uint32_t partClass, uint32_t typeMetric, float value)
{
    // The octet(0) is the padding byte. In total the record takes 1+1+2+4+4+4+4 = 20 bytes.
    return octet(change).octet(0).uint16BE(attachedTo).uint32BE(parameterType).uint32BE(partClass).uint32BE(
        typeMetric).float32BE(value);
}

WireWriter& WireWriter::flagHoists(const std::vector<FlagHoist>& hoists)
{
    uint32BE(uint32_t(hoists.size()));
    for (const FlagHoist& hoist : hoists) {
        // Padding is measured from the start of the buffer. After the 4-byte count, the first
        // position octet sits at offset 4, padTo(4) brings it to 8, the flag count fills 8 to 12,
        // and three flags end at 15, which pads to 16.
        octet(hoist.position).padTo(4).uint32BE(uint32_t(hoist.flags.size()));
        bytes(hoist.flags.data(), hoist.flags.size()).padTo(4);
    }
    return *this;
}

WireWriter& WireWriter::propulsionSystem(float power, float rpm)
{
    return float32BE(power).float32BE(rpm);
}

WireWriter& WireWriter::vectoringNozzle(float horizontalDeg, float verticalDeg)
{
    return float32BE(horizontalDeg).float32BE(verticalDeg);
}

WireWriter& WireWriter::spatial(const Spatial& s)
{
    // The two sets overlap: algorithms 4 and 8 write both velocity and rotation. The default
    // algorithm 2 writes only the head, position and orientation: 8 + 24 + 12 = 44 bytes.
    const uint8_t a = s.algorithm;
    const bool hasVelocity = a == 4 || a == 5 || a == 8 || a == 9;
    const bool rotating = a == 3 || a == 4 || a == 7 || a == 8;
    octet(a).zeros(7);
    worldLocation(s.position[0], s.position[1], s.position[2]);
    float32Vector3(s.orientation[0], s.orientation[1], s.orientation[2]);
    if (hasVelocity)
        float32Vector3(s.velocity[0], s.velocity[1], s.velocity[2]);
    if (rotating)
        uint32Triple(s.rotation[0], s.rotation[1], s.rotation[2]);
    return *this;
}

// Copies the bytes, so the writer keeps its own bytes and can keep writing afterwards.
rti1516e::VariableLengthData WireWriter::data() const
{
    return toData(m_bytes);
}

rti1516e::VariableLengthData WireWriter::toData(const std::vector<uint8_t>& bytes)
{
    return rti1516e::VariableLengthData(bytes.data(), bytes.size());
}
