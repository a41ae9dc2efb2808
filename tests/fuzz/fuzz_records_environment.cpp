// Feeds arbitrary bytes to every decoder and raw-value formatter of the aggregate, environment process and
// METOC layer records, and checks what a sanitizer cannot see: a layer decoder that fails keeps its output,
// and every text form answers with a text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "records/AggregateData.h"
#include "records/EnvironmentLayerTypes.h"
#include "records/EnvironmentProcessData.h"
#include "records/VariableDatums.h"

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

template <class T>
bool sameBytes(const T& a, const T& b)
{
    // Compares the whole object representation, padding included, which the 0x5A fill in
    // fixedLayout also covers.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// A failed decode must leave the output as it was; a marker value shows any stray write.
template <class T>
void fixedLayout(bool (*decode)(const rti1516e::VariableLengthData&, T&), const rti1516e::VariableLengthData& value)
{
    // Filling every byte with 0x5A and keeping a byte copy means any write to a byte that changes
    // it, whether a member or padding, makes the failure check abort.
    T out;
    std::memset(&out, 0x5A, sizeof out);
    T marker;
    std::memcpy(&marker, &out, sizeof out);
    if (!decode(value, out))
        check(sameBytes(out, marker));
}

void layerDecoders(const rti1516e::VariableLengthData& value)
{
    // T is given explicitly, so each decoder named must accept that struct by reference; the same
    // marker check runs for every layout.
    fixedLayout<LayerStruct>(EnvironmentLayerDecoder::decodeLayerStruct, value);
    fixedLayout<CurrentStruct>(EnvironmentLayerDecoder::decodeCurrentStruct, value);
    fixedLayout<SnowStruct>(EnvironmentLayerDecoder::decodeCurrentStruct, value);
    fixedLayout<PrecipitationStruct>(EnvironmentLayerDecoder::decodePrecipitationStruct, value);
    fixedLayout<HazeStruct>(EnvironmentLayerDecoder::decodePrecipitationStruct, value);
    fixedLayout<CloudStruct>(EnvironmentLayerDecoder::decodeCloudStruct, value);
    fixedLayout<IceStruct>(EnvironmentLayerDecoder::decodeTwelveByteStruct, value);
    fixedLayout<WaveStruct>(EnvironmentLayerDecoder::decodeWindVelocityStruct, value);

    std::uint8_t id[16];
    std::memset(id, 0x5A, sizeof id);
    const bool gotId = EnvironmentLayerDecoder::decodeUniqueId(value, id);
    // The id decodes exactly when at least 16 bytes are present: 15 bytes fail, while 16 or 100
    // bytes succeed.
    check(gotId == (value.size() >= 16));
    // The text is 36 characters whatever the id holds, including the 0x5A fill that a failed
    // decode leaves.
    check(formatUniqueId(id).size() == 36);

    std::string text = "sentinel";
    if (EnvironmentLayerDecoder::decodeText(value, text))
        check(text.size() <= value.size());
    else
        check(text == "sentinel" || text.empty());

    GeoReferenceVariant variant;
    if (EnvironmentLayerDecoder::decodeGeoReference(value, variant))
        check(!formatGeoReferenceVariant(variant).empty());
}

void aggregateDecoders(const rti1516e::VariableLengthData& value)
{
    std::string text;
    std::vector<std::string> list;
    std::uint8_t u8 = 0;
    std::uint16_t u16 = 0;
    std::uint32_t u32 = 0;
    AggregateDecoder::decodeEntityIdentifier(value, text);
    AggregateDecoder::decodeEntityType(value, text);
    // decodeSpatial either succeeds, or leaves one of two error texts; every line it reports to
    // the callback must be non-empty.
    check(AggregateDecoder::decodeSpatial(value, text, [](const std::string& line) { check(!line.empty()); }) ||
          text == "Data too small" || text == "Invalid spatial data");
    AggregateDecoder::decodeForceIdentifier(value, text);
    AggregateDecoder::decodeMarking(value, text);
    AggregateDecoder::decodeEnum32LowByte(value, u8);
    AggregateDecoder::decodeUInt8(value, u8);
    AggregateDecoder::decodeUInt16(value, u16);
    AggregateDecoder::decodeUInt32(value, u32);
    AggregateDecoder::decodeString(value, text);
    AggregateDecoder::decodeStringAttribute(value, text);
    AggregateDecoder::decodeUuid(value, text);
    // Read as UTF-16 units only when the size is exactly the count's, so the text never outgrows the value.
    check(AggregateDecoder::decodeCallsign(value, text) && text.size() <= value.size());
    AggregateDecoder::decodeStringArray(value, list);
    // A decoded string array holds no more strings than the input has bytes.
    check(list.size() <= value.size());
    AggregateDecoder::decodeArticulatedParameters(value, list);
    AggregateDecoder::decodeSilentAggregates(value, text);
    AggregateDecoder::decodeSilentEntities(value, text);
    AggregateDecoder::decodeAvailableTypes(value, list);
    AggregateDecoder::decodeAggregateTypes(value, list);
    // With a null second argument, the variable datum decoder must succeed and produce text for
    // any input.
    check(AggregateDecoder::decodeVariableDatums(value, text, nullptr) && !text.empty());
}

void datumRecords(const std::uint8_t* data, std::size_t size)
{
    // Each on an exactly sized copy, so a read past the payload is a heap overflow.
    const std::vector<std::uint8_t> payload(data, data + size);
    bool (*const decoders[])(const std::uint8_t*, std::size_t, std::string&) = {
        decodeWfdSubordinateOrder, decodeWfdObjectData, decodeFormationNameRecord, decodeWfdExtendedDataRecord,
        decodeAppearanceRecord,
    };
    for (auto decode : decoders) {
        std::string text;
        decode(payload.data(), payload.size(), text);
        // Every datum decoder must write some text, even for input it cannot parse.
        check(!text.empty());
    }
}

void environmentProcess(const rti1516e::VariableLengthData& value)
{
    check(!EnvironmentProcessData::formatProcessIdentifier(value).empty());
    check(!EnvironmentProcessData::formatModelType(value).empty());
    check(!EnvironmentProcessData::formatEnvironmentRecords(value, nullptr).empty());
    const std::string summary = EnvironmentProcessData::summarizeEnvironmentRecords(value);
    // The summary is at most twice the input length, so a 10-byte value gives no more than 20
    // characters.
    check(summary.size() <= value.size() * 2);

    EnvironmentProcessData record;
    // The record's member formatter reads the stored value, so that path is tested alongside the
    // static one.
    record.environmentRecords = value;
    check(!record.formatEnvironmentRecordsText(nullptr).empty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const rti1516e::VariableLengthData value(data, size);
    layerDecoders(value);
    aggregateDecoders(value);
    datumRecords(data, size);
    environmentProcess(value);
    return 0;
}
