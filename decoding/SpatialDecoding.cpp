/*
 * Decodes the RPR Spatial variant into position, velocity and orientation, choosing between two
 * byte layouts. decodeSpatial reads the algorithm octet and skips the 7 padding octets. When the
 * total size equals kPublishedSize for that algorithm it uses the published layout; for any other
 * size, a switch sends it to one of the older-layout variant decoders. Each variant decoder calls
 * haveEnough first and then reads with cursor readers whose results go unchecked, because that
 * size check already covers them. Results land in local arrays and are copied out only on success.
 */
#include "decoding/SpatialDecoding.h"

#include <cstring>

#include "decoding/ByteOrder.h"
#include "decoding/HlaReaders.h"

namespace {

// Bytes each variant needs after the 8-byte head.
constexpr size_t kNeedPositionOrientation = 36;      // position 24 + orientation 12
// RPW and FVW both need 36 bytes plus one more 12-byte triple: the rotation fields for RPW, the
// velocity for FVW.
constexpr size_t kNeedWithTwelveMore = 48;           // plus velocity, or plus the rotation fields
// The RVW case: 36 bytes plus velocity plus the rotation fields.
constexpr size_t kNeedVelocityAndRotation = 60;

// An empty std::function is skipped, because calling one throws std::bad_function_call.
void logIfSet(const SpatialLog& log, const std::string& message)
{
    if (log)
        log(message);
}

// Returns true without logging when enough bytes remain; otherwise logs one message naming the
// variant, e.g. "Not enough data for DRM_RVW: 40 bytes (need 60)".
bool haveEnough(size_t remaining, size_t need, const char* name, const SpatialLog& log)
{
    if (remaining >= need)
        return true;
    if (log)
        log(std::string("Not enough data for ") + name + ": " + std::to_string(remaining) + " bytes (need " +
            std::to_string(need) + ")");
    return false;
}

// Only ever called once haveEnough has vouched for every byte read here.
void readPosition(const uint8_t*& cursor, size_t& remaining, double position[3])
{
    // Each component is a big-endian float64 whose bit pattern becomes a double; the three
    // together consume 24 bytes.
    for (int i = 0; i < 3; ++i) {
        uint64_t bits = 0;
        readUInt64BE(cursor, remaining, bits);
        position[i] = zexbytes::bitsToDouble(bits);
    }
}

void readFloat32Triple(const uint8_t*& cursor, size_t& remaining, double out[3])
{
    for (int i = 0; i < 3; ++i) {
        uint32_t bits = 0;
        readUInt32BE(cursor, remaining, bits);
        // The float32 bits are reinterpreted as a float and then widened, so the double holds
        // exactly the float's value.
        out[i] = static_cast<double>(zexbytes::bitsToFloat(bits));
    }
}

// Exact total size of the published variant of each algorithm 1..9 (0: no published size with a body).
constexpr size_t kPublishedSize[10] = {0, 48, 60, 72, 84, 72, 60, 72, 84, 72};
constexpr size_t kPublishedOrientation = 36;  // after position (8..31), IsFrozen (32) and 3 padding octets;
                                              // the velocity follows at 48

bool isPublishedLayout(uint8_t algorithm, size_t size)
{
    // The range test runs before kPublishedSize is indexed, so algorithm values above 9 never
    // reach the table. Example: algorithm 4 with 84 bytes is published; with 68 bytes it goes to
    // the older RVW decoder.
    return algorithm >= 1 && algorithm <= 9 && size == kPublishedSize[algorithm];
}

// Only called once isPublishedLayout has vouched for the size.
void readPublished(const uint8_t* data, uint8_t algorithm, double position[3], double velocity[3],
                   double orientation[3])
{
    // remaining is taken from the published size rather than the value's size, which
    // isPublishedLayout has already made equal.
    const size_t size = kPublishedSize[algorithm];
    const uint8_t* cursor = data + 8;
    size_t remaining = size - 8;
    readPosition(cursor, remaining, position);
    // Skips IsFrozen and its 3 padding octets (32..35) by setting the cursor to offset 36 rather
    // than reading them.
    cursor = data + kPublishedOrientation;
    remaining = size - kPublishedOrientation;
    // Reading the orientation at 36..47 leaves the cursor at 48, where the velocity starts.
    readFloat32Triple(cursor, remaining, orientation);
    if (algorithm != 1)  // Static carries no velocity
        readFloat32Triple(cursor, remaining, velocity);
}

// Steps over the 12 rotation bytes without decoding them; this is only reached after haveEnough
// has counted them.
void skipRotationFields(const uint8_t*& cursor, size_t& remaining)
{
    cursor += 12;
    remaining -= 12;
}

}  // namespace

// The velocity parameter is unnamed because FPW carries none, so the caller's array stays
// untouched; in decodeSpatial that array is a zeroed local.
bool decodeSpatialFPW(const uint8_t*& cursor, size_t& remaining, double position[3], double[3],
                      double orientation[3], SpatialLog log)
{
    if (!haveEnough(remaining, kNeedPositionOrientation, "DRM_FPW", log))
        return false;
    readPosition(cursor, remaining, position);
    readFloat32Triple(cursor, remaining, orientation);
    return true;
}

bool decodeSpatialRPW(const uint8_t*& cursor, size_t& remaining, double position[3], double[3],
                      double orientation[3], SpatialLog log)
{
    if (!haveEnough(remaining, kNeedWithTwelveMore, "DRM_RPW", log))
        return false;
    readPosition(cursor, remaining, position);
    readFloat32Triple(cursor, remaining, orientation);
    // Skipped so that the cursor ends after the variant's full 48 bytes.
    skipRotationFields(cursor, remaining);
    return true;
}

bool decodeSpatialRVW(const uint8_t*& cursor, size_t& remaining, double position[3], double velocity[3],
                      double orientation[3], SpatialLog log)
{
    if (!haveEnough(remaining, kNeedVelocityAndRotation, "DRM_RVW", log))
        return false;
    readPosition(cursor, remaining, position);
    readFloat32Triple(cursor, remaining, orientation);
    readFloat32Triple(cursor, remaining, velocity);
    skipRotationFields(cursor, remaining);
    return true;
}

bool decodeSpatialFVW(const uint8_t*& cursor, size_t& remaining, double position[3], double velocity[3],
                      double orientation[3], SpatialLog log)
{
    if (!haveEnough(remaining, kNeedWithTwelveMore, "DRM_FVW", log))
        return false;
    readPosition(cursor, remaining, position);
    readFloat32Triple(cursor, remaining, orientation);
    readFloat32Triple(cursor, remaining, velocity);
    return true;
}

// Body-axis twin of FPW: it checks the same need, then decodes exactly as FPW, which runs its own
// check again.
bool decodeSpatialFPB(const uint8_t*& cursor, size_t& remaining, double position[3], double velocity[3],
                      double orientation[3], SpatialLog log)
{
    if (!haveEnough(remaining, kNeedPositionOrientation, "DRM_FPB", log))
        return false;
    return decodeSpatialFPW(cursor, remaining, position, velocity, orientation, log);
}

bool decodeSpatialRPB(const uint8_t*& cursor, size_t& remaining, double position[3], double velocity[3],
                      double orientation[3], SpatialLog log)
{
    if (!haveEnough(remaining, kNeedWithTwelveMore, "DRM_RPB", log))
        return false;
    return decodeSpatialRPW(cursor, remaining, position, velocity, orientation, log);
}

bool decodeSpatialRVB(const uint8_t*& cursor, size_t& remaining, double position[3], double velocity[3],
                      double orientation[3], SpatialLog log)
{
    if (!haveEnough(remaining, kNeedVelocityAndRotation, "DRM_RVB", log))
        return false;
    return decodeSpatialRVW(cursor, remaining, position, velocity, orientation, log);
}

bool decodeSpatialFVB(const uint8_t*& cursor, size_t& remaining, double position[3], double velocity[3],
                      double orientation[3], SpatialLog log)
{
    if (!haveEnough(remaining, kNeedWithTwelveMore, "DRM_FVB", log))
        return false;
    readPosition(cursor, remaining, position);
    readFloat32Triple(cursor, remaining, orientation);
    readFloat32Triple(cursor, remaining, velocity);
    return true;
}

// Only a single zero octet counts; a one-octet value holding any other algorithm fails the 16-byte
// minimum in decodeSpatial.
bool spatialCarriesNoState(const rti1516e::VariableLengthData& value)
{
    const zexbytes::ByteView v = zexbytes::bytesOf(value);
    return v.size == 1 && v.data[0] == 0;
}

bool decodeSpatial(const rti1516e::VariableLengthData& value, double position[3], double velocity[3],
                   double orientation[3], SpatialLog log)
{
    const zexbytes::ByteView v = zexbytes::bytesOf(value);
    // This must be checked before the size minimum, or the bare Other octet would be logged as too
    // small.
    if (spatialCarriesNoState(value))
        return true;
    if (v.size < 16) {
        logIfSet(log, "Spatial data too small: " + std::to_string(v.size) + " bytes (minimum 16)");
        return false;
    }
    const uint8_t* cursor = v.data;
    size_t remaining = v.size;
    uint8_t algorithm = 0;
    readOctet(cursor, remaining, algorithm);
    // The padding octets can be stepped over directly, because at least 15 bytes remain after the
    // algorithm octet.
    cursor += 7;
    remaining -= 7;

    // Decoded into locals and copied out only on success, so a bad value never moves an entity.
    double p[3] = {0.0, 0.0, 0.0};
    double vel[3] = {0.0, 0.0, 0.0};
    double o[3] = {0.0, 0.0, 0.0};
    // The published check uses the total size v.size, not remaining, because kPublishedSize
    // includes the 8-byte head.
    if (isPublishedLayout(algorithm, v.size)) {
        readPublished(v.data, algorithm, p, vel, o);
        std::memcpy(position, p, sizeof p);
        std::memcpy(velocity, vel, sizeof vel);
        std::memcpy(orientation, o, sizeof o);
        return true;
    }
    bool ok = false;
    switch (algorithm) {
    // Algorithms 0, 1 and 2 are all read as FPW in the older layout: position and orientation,
    // with velocity left at zero.
    case 0:
    case 1:
    case 2: ok = decodeSpatialFPW(cursor, remaining, p, vel, o, std::move(log)); break;
    case 3: ok = decodeSpatialRPW(cursor, remaining, p, vel, o, std::move(log)); break;
    case 4: ok = decodeSpatialRVW(cursor, remaining, p, vel, o, std::move(log)); break;
    case 5: ok = decodeSpatialFVW(cursor, remaining, p, vel, o, std::move(log)); break;
    case 6: ok = decodeSpatialFPB(cursor, remaining, p, vel, o, std::move(log)); break;
    case 7: ok = decodeSpatialRPB(cursor, remaining, p, vel, o, std::move(log)); break;
    case 8: ok = decodeSpatialRVB(cursor, remaining, p, vel, o, std::move(log)); break;
    case 9: ok = decodeSpatialFVB(cursor, remaining, p, vel, o, std::move(log)); break;
    // Reached only for algorithm values 10..255, which isPublishedLayout also rejects.
    default:
        logIfSet(log, "Unknown dead reckoning algorithm: " + std::to_string(algorithm));
        return false;
    }
    // A variant that was too short has already logged its message, and the caller's outputs stay
    // as they were.
    if (!ok)
        return false;
    std::memcpy(position, p, sizeof p);
    std::memcpy(velocity, vel, sizeof vel);
    std::memcpy(orientation, o, sizeof o);
    return true;
}
