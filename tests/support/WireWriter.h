// The HLA encoder for tests and benchmarks: builds attribute and parameter values byte by byte in the
// encodings the decoders read (big-endian unless a name says LE), including the RPR records.
//
//   auto value = WireWriter().entityIdentifier(1, 2, 3).data();
//
// Offsets used for alignment (padTo) count from the first byte written, so one writer should hold one value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "RTI/VariableLengthData.h"

class WireWriter {
public:
    // ---- Basic types
    WireWriter& octet(uint8_t v);
    WireWriter& uint16BE(uint16_t v);
    WireWriter& uint32BE(uint32_t v);
    WireWriter& uint32LE(uint32_t v);
    WireWriter& uint64BE(uint64_t v);
    WireWriter& float32BE(float v);
    WireWriter& float64BE(double v);
    WireWriter& bytes(const void* data, size_t size);
    WireWriter& bytes(std::initializer_list<uint8_t> list);
    WireWriter& zeros(size_t count);
    // Zero bytes up to the next offset that is a multiple of `alignment`.
    WireWriter& padTo(size_t alignment);

    // ---- Strings
    // The bytes of `text` with no terminator.
    WireWriter& rawText(const std::string& text);
    // The bytes of `text` and a NUL.
    WireWriter& cString(const std::string& text);
    // Big-endian uint32 byte length, then the bytes.
    WireWriter& lengthPrefixedString(const std::string& text);
    // HLAunicodeString: big-endian uint32 count of UTF-16 units, then the units big-endian.
    WireWriter& unicodeString(const std::u16string& text);
    // The same for an 8-bit text, one unit per byte.
    WireWriter& unicodeString(const std::string& latin1);
    // A bare count, to write strings that announce more units than they carry.
    WireWriter& unicodeStringHeader(uint32_t unitCount);
    // RPR marking: the character-set octet, then the text padded with NULs to 11 characters (a longer
    // text is written whole, unpadded).
    WireWriter& marking(const std::string& text, uint8_t characterSet = 1);
    // 16 octets from a "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx" text (the dashes are optional).
    WireWriter& uuid(const std::string& text);

    // ---- RPR records
    WireWriter& entityIdentifier(uint16_t site, uint16_t application, uint16_t entity);
    WireWriter& entityType(uint8_t kind, uint8_t domain, uint16_t country, uint8_t category, uint8_t subcategory,
                           uint8_t specific, uint8_t extra);
    WireWriter& worldLocation(double x, double y, double z);
    WireWriter& float32Vector3(float x, float y, float z);
    WireWriter& uint32Triple(uint32_t a, uint32_t b, uint32_t c);
    // One 20-byte record: change, padding, attachedTo, 32-bit parameter type, partClass, typeMetric, float32.
    WireWriter& articulatedParameter(uint8_t change, uint16_t attachedTo, uint32_t parameterType, uint32_t partClass,
                                     uint32_t typeMetric, float value);

    struct FlagHoist {
        uint8_t position;
        std::vector<uint8_t> flags;
    };
    // The whole array: uint32 count, then each hoist (position, padding to 4, uint32 flag count, flags,
    // padding to 4).
    WireWriter& flagHoists(const std::vector<FlagHoist>& hoists);
    // One 8-byte propulsion record (power, rpm) or vectoring-nozzle record (horizontal, vertical degrees).
    WireWriter& propulsionSystem(float power, float rpm);
    WireWriter& vectoringNozzle(float horizontalDeg, float verticalDeg);

    struct Spatial {
        uint8_t algorithm = 2;
        double position[3] = {0.0, 0.0, 0.0};
        float orientation[3] = {0.0f, 0.0f, 0.0f};
        float velocity[3] = {0.0f, 0.0f, 0.0f};
        uint32_t rotation[3] = {0, 0, 0};
    };
    // The Spatial variant of `s.algorithm`: head (algorithm, 7 padding octets), position, orientation, then
    // the velocity (algorithms 4, 5, 8, 9) and the three rotation fields (3, 4, 7, 8). Algorithms above 9
    // get position and orientation only.
    WireWriter& spatial(const Spatial& s);

    // ---- Result
    size_t size() const { return m_bytes.size(); }
    const std::vector<uint8_t>& raw() const { return m_bytes; }
    // An owning copy of the bytes written so far.
    rti1516e::VariableLengthData data() const;

    static rti1516e::VariableLengthData toData(const std::vector<uint8_t>& bytes);

private:
    std::vector<uint8_t> m_bytes;
};
