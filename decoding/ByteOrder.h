// Loads of big- and little-endian fields from a byte pointer the caller has already bounds-checked, and the
// bytes of a VariableLengthData as one (pointer, size) view. Internal to the decoders.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "RTI/VariableLengthData.h"

namespace zexbytes {

inline uint16_t loadBE16(const uint8_t* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }

inline uint32_t loadBE32(const uint8_t* p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

inline uint32_t loadLE32(const uint8_t* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

inline uint64_t loadBE64(const uint8_t* p) { return (uint64_t(loadBE32(p)) << 32) | loadBE32(p + 4); }

inline double bitsToDouble(uint64_t bits)
{
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

inline float bitsToFloat(uint32_t bits)
{
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

inline double loadFloat32BE(const uint8_t* p) { return static_cast<double>(bitsToFloat(loadBE32(p))); }
inline double loadFloat64BE(const uint8_t* p) { return bitsToDouble(loadBE64(p)); }

struct ByteView {
    const uint8_t* data;
    size_t size;
};

// A value without storage counts as empty, so no caller ever dereferences a null pointer.
inline ByteView bytesOf(const rti1516e::VariableLengthData& value)
{
    const auto* data = static_cast<const uint8_t*>(value.data());
    return data ? ByteView{data, value.size()} : ByteView{nullptr, 0};
}

}  // namespace zexbytes
