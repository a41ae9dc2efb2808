// Feeds arbitrary bytes to every decoder of the WFD extended attribute, sensor, light, Mimic and radio records,
// and formats what they produced. Beyond what the sanitizers see it checks that a failing scalar decoder keeps
// its field, and that no decoded list holds more bytes than the value carried.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "records/LaserLightData.h"
#include "records/MimicObjectData.h"
#include "records/RadioReceiverData.h"
#include "records/RadioTransmitterData.h"
#include "records/SearchLightData.h"
#include "records/SensorFieldOfViewData.h"
#include "records/WfdExtendedAttributesData.h"

namespace {

// Aborts rather than asserting, so the check stays active in builds where assert is compiled out,
// and libFuzzer records the abort as a crash together with the input that caused it.
void check(bool condition)
{
    if (!condition)
        std::abort();
}

// Decodes into a field that starts at `sentinel` and checks it is still there after a failure.
template <typename T, typename Decode>
T keepsFieldOnFailure(const rti1516e::VariableLengthData& value, Decode decode, T sentinel)
{
    // The field starts at the sentinel, so after a failed decode any change to it shows up as a
    // mismatch.
    T field = sentinel;
    if (!decode(value, field))
        check(field == sentinel);
    // Returns the decoded value on success and the sentinel on failure, so callers can store it in
    // a record and format it later.
    return field;
}

// Checks decoders that fill a three-element array; the type of the sentinel picks the element
// type, so 1.25 gives a double[3] and 1.25f gives a float[3].
template <typename T, typename Decode>
void keepsTripleOnFailure(const rti1516e::VariableLengthData& value, Decode decode, T sentinel)
{
    T field[3] = {sentinel, sentinel, sentinel};
    if (!decode(value, field))
        check(field[0] == sentinel && field[1] == sentinel && field[2] == sentinel);
}

// `size` is the byte count of `value`, and it bounds how many bytes any decoded list may hold in
// total, since every decoded byte came from the input.
void wfd(const rti1516e::VariableLengthData& value, std::size_t size)
{
    using D = WfdExtendedAttributesDecoder;
    WfdExtendedAttributesData record;
    D::decodeExtendedAttributes(value, record.extendedAttributes);
    check(record.extendedAttributes.size() <= D::kMaxExtendedAttributes);
    std::size_t carried = 0;
    for (const WfdExtendedAttribute& a : record.extendedAttributes) {
        // Each attribute's name and data must stay within the decoder's own per-attribute caps.
        check(a.name.size() <= D::kMaxAttributeNameBytes && a.data.size() <= D::kMaxAttributeDataBytes);
        carried += a.name.size() + a.data.size();
    }
    // With a 10-byte input, two attributes carrying 3+4 and 2+1 bytes add up to 10 and pass; a
    // total of 11 would abort.
    check(carried <= size);

    D::decodeKeyValuePairs(value, record.extendedData);
    D::decodeMarkings(value, record.markings);
    // Both lists hold WfdKeyValuePair, so one loop over pointers to them checks each against the
    // input size on its own.
    for (const auto* list : {&record.extendedData, &record.markings}) {
        // Reset for each list, so the bound applies to every list separately and not to the sum of
        // both.
        carried = 0;
        for (const WfdKeyValuePair& p : *list)
            carried += p.key.size() + p.value.size();
        check(carried <= size);
    }

    D::decodeRangeItems(value, record.rangeItems);
    carried = 0;
    for (const WfdRangeItem& item : record.rangeItems)
        carried += 16 + 4 * item.wedges.size();
    check(carried <= size);

    const std::string sentinel = "sentinel";
    // These results are discarded: the calls only test that a failure keeps the text sentinel. The
    // record's own text fields are decoded at the end of this group.
    keepsFieldOnFailure(value, D::decodeVector3Text, sentinel);
    keepsFieldOnFailure(value, D::decodeUInt16PairText, sentinel);
    record.sessionId = keepsFieldOnFailure(value, D::decodeExactUInt32, std::uint32_t(0xA5A5A5A5));
    // wfdFlags copies the decoded value, or the sentinel, so formatWfdFlags has a value that
    // depends on the input.
    record.wfdFlags = record.sessionId;
    D::decodeVector3Text(value, record.boundingVolume);
    D::decodeUInt16PairText(value, record.simEngineAddress);

    // Every formatter runs on whatever the decoders left behind, including values that no
    // well-formed input would produce.
    record.formatWfdFlags();
    record.formatSessionId();
    record.formatBoundingVolume();
    record.formatSimEngineAddress();
    record.formatMarkings();
    record.formatExtendedData();
    record.formatRangeItems();
    record.formatExtendedAttributes();
    // The name lookup is made for each decoded colour value, which can be any value the input
    // carried.
    for (const WfdRangeItem& item : record.rangeItems)
        rangePropertyTypeName(item.color);
}

// Every decoder is handed the whole input, so a single input exercises all of the scalar, vector
// and text decoders.
void aimableSystems(const rti1516e::VariableLengthData& value)
{
    using S = SensorFieldOfViewDecoder;
    SensorFieldOfViewData sensor;
    SearchLightData searchLight;
    LaserLightData laser;
    // The sentinels are non-zero values unlikely to be decoded by chance, so a decoder that zeroes
    // or partly writes the field on failure is caught.
    sensor.radius = keepsFieldOnFailure(value, S::decodeFloat64, 1.25);
    sensor.trackingMode = keepsFieldOnFailure(value, S::decodeOctet, std::uint8_t(0xA5));
    sensor.powerOn = keepsFieldOnFailure(value, S::decodeBoolean, true);
    sensor.color = keepsFieldOnFailure(value, S::decodeUInt32, std::uint32_t(0xA5A5A5A5));
    keepsFieldOnFailure(value, S::decodeEntityIdentifier, EntityIdentifier{1, 2, 3});
    keepsTripleOnFailure(value, S::decodeVector3Float32, 1.25);
    keepsTripleOnFailure(value, S::decodeVector3Raw32, 1.25f);
    keepsTripleOnFailure(value, S::decodeWorldLocation, 1.25);
    S::decodeString(value, sensor.hostObjectIdentifier);
    S::decodeEntityIdentifier(value, sensor.entityIdentifier);
    S::decodeVector3Float32(value, sensor.relativeOrientation);
    S::decodeWorldLocation(value, sensor.targetedLocation);
    S::decodeVector3Raw32(value, sensor.targetRelativePosition);
    S::decodeFloat64(value, sensor.minimumAzimuthAngle);
    S::decodeFloat64(value, sensor.zoomLevel);

    searchLight.intensity = keepsFieldOnFailure(value, SearchLightDecoder::decodeFloat32, 1.25f);
    searchLight.lightType = keepsFieldOnFailure(value, SearchLightDecoder::decodeUInt32, std::uint32_t(7));
    SearchLightDecoder::decodeString(value, searchLight.id);
    SearchLightDecoder::decodeFloat32(value, searchLight.coneAngle);
    SearchLightDecoder::decodeFloat32(value, searchLight.range);
    // The search light's colour and orientation, and the laser's orientation, are filled by the
    // sensor decoder S.
    S::decodeUInt32(value, searchLight.color);
    S::decodeVector3Float32(value, searchLight.relativeOrientation);
    SearchLightDecoder::decodeFloat32(value, laser.spread);
    SearchLightDecoder::decodeFloat32(value, laser.wavelength);
    S::decodeVector3Float32(value, laser.relativeOrientation);

    // The formatters run after all decoding, on the record fields that the decoders filled.
    sensor.formatRelativeOrientation();
    sensor.formatTargetedLocation();
    sensor.formatTargetRelativePosition();
    sensor.formatRadius();
    sensor.formatTrackingMode();
    sensor.formatMinimumAzimuthAngle();
    sensor.formatZoomLevel();
    sensor.formatColor();
    sensor.formatEntityIdentifier();
    searchLight.formatIntensity();
    searchLight.formatConeAngle();
    searchLight.formatRange();
    searchLight.formatColor();
    searchLight.formatRelativeOrientation();
    laser.formatSpread();
    laser.formatWavelength();
    laser.formatRelativeOrientation();
}

void mimic(const rti1516e::VariableLengthData& value, std::size_t size)
{
    MimicObjectData record;
    // The raw data texts are set non-empty before any format method runs.
    record.appearanceData = record.actionData = record.shapeVariationData = record.characterScaleData =
        record.characterPatchesData = "x";

    // The sentinel has distinctive single-character texts and exactly one accessory, so the
    // failure branch can tell whether the decoder touched it.
    const MimicAppearance before{"b", "h", "i", {"a"}};
    MimicAppearance appearance = before;
    if (MimicObjectData::decodeAppearance(value, appearance)) {
        record.appearance = appearance;
        // Only head, item and accessories are summed against the input size; the body is not
        // counted.
        std::size_t carried = appearance.head.size() + appearance.item.size();
        for (const std::string& accessory : appearance.accessories)
            carried += accessory.size();
        check(carried <= size);
    } else {
        // On failure record.appearance keeps its default value, and the copy must still hold the
        // sentinel's body and its one accessory.
        check(appearance.body == "b" && appearance.accessories.size() == 1);
    }

    MimicObjectData::decodeAction(value, record.action);
    check(record.action.animation.size() + record.action.pause.size() <= size);

    MimicObjectData::decodeShapeVariations(value, record.shapeVariations);
    std::size_t carried = 0;
    // Each shape variation counts 8 bytes plus its pixel data, so the variations together cannot
    // claim more bytes than the input carried.
    for (const MimicShapeVariation& v : record.shapeVariations)
        carried += 8 + v.pixelData.size();
    check(carried <= size);

    // 1.25f makes the triple a float[3]; the record's own scale is decoded on the next line.
    keepsTripleOnFailure(value, MimicObjectData::decodeCharacterScale, 1.25f);
    MimicObjectData::decodeCharacterScale(value, record.characterScale);
    MimicObjectData::decodeCharacterPatches(value, record.characterPatches);
    check(record.characterPatches.name.size() <= size);

    record.formatAppearance();
    record.formatAction();
    record.formatShapeVariation();
    record.formatCharacterScale();
    record.formatCharacterPatches();
}

// Each field is preset to a known value before it is decoded, so a failed decode can be compared
// with that value.
void radios(const rti1516e::VariableLengthData& value)
{
    RadioTransmitterData transmitter;
    RadioReceiverData receiver;
    const std::vector<std::vector<std::uint8_t>> patterns = {{1}};
    transmitter.antennaPatterns = patterns;
    if (!RadioTransmitterData::decodeAntennaPatterns(value, transmitter.antennaPatterns))
        check(transmitter.antennaPatterns == patterns);
    // The bound holds in both branches: a failure keeps the single preset pattern, and a success
    // must also yield at most one.
    check(transmitter.antennaPatterns.size() <= 1);

    transmitter.modulationType = {3, 4};
    if (!RadioTransmitterData::decodeModulationType(value, transmitter.modulationType))
        check(transmitter.modulationType.major == 3 && transmitter.modulationType.detail == 4);
    transmitter.radioSystemType = {1, 2, 3, 4, 5, 6};
    // The preset six values format as "1.2.3.4.5.6", so the formatted text shows whether a failed
    // decode changed any of them.
    if (!RadioTransmitterData::decodeRadioType(value, transmitter.radioSystemType))
        check(transmitter.formatRadioSystemType() == "1.2.3.4.5.6");
    transmitter.spreadSpectrum = {9};
    if (!RadioTransmitterData::decodeSpreadSpectrum(value, transmitter.spreadSpectrum))
        check(transmitter.spreadSpectrum == std::vector<std::uint8_t>{9});
    keepsTripleOnFailure(value, RadioTransmitterData::decodeRelativePosition, 1.25f);
    RadioTransmitterData::decodeRelativePosition(value, transmitter.relativePosition);
    // The receiver's position goes through the transmitter's decoder too.
    RadioTransmitterData::decodeRelativePosition(value, receiver.relativePosition);

    transmitter.formatAntennaPatternData();
    transmitter.formatModulationType();
    transmitter.formatRadioSystemType();
    transmitter.formatSpreadSpectrum();
    transmitter.formatRelativePosition();
    receiver.formatRelativePosition();
}

} // namespace

// libFuzzer entry point, called once per input; it returns 0 because libFuzzer expects 0.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The bytes are wrapped once, and all four groups read that same value.
    const rti1516e::VariableLengthData value(data, size);
    wfd(value, size);
    aimableSystems(value);
    mimic(value, size);
    radios(value);
    return 0;
}
