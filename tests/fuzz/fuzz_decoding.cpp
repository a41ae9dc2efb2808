// Feeds arbitrary bytes to every value reader and record decoder of decoding/, and checks the contracts a
// sanitizer cannot see: a failing reader moves nothing, a failing decodeSpatial keeps its outputs, and so does a
// Spatial value without state.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "decoding/HlaReaders.h"
#include "decoding/SpatialDecoding.h"

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// Walks the input as a program: each step's first octet chooses a reader for what follows.
void walkWithCursorReaders(const uint8_t* data, size_t size)
{
    const uint8_t* cursor = data;
    size_t remaining = size;
    uint8_t op = 0;
    while (readOctet(cursor, remaining, op)) {
        const uint8_t* before = cursor;
        const size_t left = remaining;
        bool ok = false;
        size_t width = 0;
        switch (op % 8) {
        case 0: { uint8_t v; ok = readOctet(cursor, remaining, v); width = 1; break; }
        case 1: { bool v; ok = readBoolean(cursor, remaining, v); width = 1; break; }
        case 2: { uint16_t v; ok = readUInt16BE(cursor, remaining, v); width = 2; break; }
        case 3: { uint32_t v; ok = readUInt32BE(cursor, remaining, v); width = 4; break; }
        case 4: { uint32_t v; ok = readUInt32LE(cursor, remaining, v); width = 4; break; }
        case 5: { uint64_t v; ok = readUInt64BE(cursor, remaining, v); width = 8; break; }
        case 6: { double v; ok = readFloat64BE(cursor, remaining, v); width = 8; break; }
        default: {
            std::string v = "sentinel";
            ok = readCString(cursor, remaining, v);
            width = ok ? v.size() + 1 : 0;
            check(ok || v == "sentinel");
            break;
        }
        }
        if (ok) {
            check(cursor == before + width && remaining == left - width);
        } else {
            check(cursor == before && remaining == left);
            return;
        }
    }
}

void decodeSpatialKeepsOutputsOnFailure(const rti1516e::VariableLengthData& value)
{
    double position[3] = {1, 2, 3}, velocity[3] = {4, 5, 6}, orientation[3] = {7, 8, 9};
    int messages = 0;
    const bool ok = decodeSpatial(value, position, velocity, orientation,
                                  [&messages](const std::string&) { ++messages; });
    if (spatialCarriesNoState(value)) {
        // Algorithm Other as one octet: valid, and nothing of the outputs moves.
        const double expected[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
        check(ok && messages == 0);
        check(std::memcmp(position, expected, sizeof position) == 0);
        check(std::memcmp(velocity, expected + 3, sizeof velocity) == 0);
        check(std::memcmp(orientation, expected + 6, sizeof orientation) == 0);
    } else if (ok) {
        check(messages == 0);
    } else {
        check(messages == 1);
        const double expected[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
        check(std::memcmp(position, expected, sizeof position) == 0);
        check(std::memcmp(velocity, expected + 3, sizeof velocity) == 0);
        check(std::memcmp(orientation, expected + 6, sizeof orientation) == 0);
    }
}

void runRecordDecoders(const rti1516e::VariableLengthData& value)
{
    bool b;
    uint8_t u8;
    uint16_t u16;
    uint32_t u32, triple[3];
    double vec[3] = {0, 0, 0}; // read by the formatters below whether or not the decode succeeded
    EntityIdentifier id;
    EntityType type;
    WorldLocation location;
    std::string text;
    std::vector<ArticulatedParameter> parameters;

    decodeBoolean8(value, b);
    decodeEnum32LowByte(value, u8);
    decodeUInt16(value, u16);
    decodeUInt32(value, u32);
    decodeEntityIdentifier(value, id);
    decodeEntityType(value, type);
    decodeEntityTypeStruct(value, type);
    decodeWorldLocation(value, location);
    decodeFloat32Vector3(value, vec);
    decodeUInt32Triple(value, triple);
    decodeEntityIdentifierText(value, text);
    decodeEntityTypeText(value, u32, text);
    decodeForceIdentifier(value, text);
    decodeHlaUnicodeString(value, text);
    decodeMarking(value, text);
    decodeUuid(value, text);
    if (decodeArticulatedParameters(value, parameters)) {
        check(parameters.size() == value.size() / 20);
        // Only attached parts (type 1) carry a store type.
        for (const ArticulatedParameter& p : parameters)
            check(p.parameterType == 1 || p.storeType == EntityType{});
    } else {
        check(parameters.empty());
    }
    decodeRawString(value, text);
    decodeLengthPrefixedString(value, text);
    decodeNulTerminatedString(value, text);
    decodeFlagHoists(value);
    decodePropulsionSystems(value);
    decodeVectoringNozzleSystems(value);

    formatEntityIdentifier(id);
    formatEntityType(type);
    formatDoubleVector3(vec);
    const float f[3] = {float(vec[0]), float(vec[1]), float(vec[2])};
    formatFloatVector3(f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // An exact-size heap copy, so reading one byte past the value is a sanitizer report.
    const rti1516e::VariableLengthData value(data, size);
    runRecordDecoders(value);
    decodeSpatialKeepsOutputsOnFailure(value);
    walkWithCursorReaders(static_cast<const uint8_t*>(value.data()), value.size());

    uint8_t first = 0;
    readFirstOctet(value.data(), value.size(), first);
    return 0;
}
