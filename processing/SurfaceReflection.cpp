// Reflection blocks of the land surface and water surface kinds, with the rows of their ZEX subclasses.
#include "federate/HlaFederate.h"

#include "processing/LayerReflectionRows.h"
#include "records/LandSurfaceData.h"
#include "records/RadioTransmitterData.h"
#include "records/WaterSurfaceData.h"

using reflection::floatRow;
using reflection::metresRow;
using reflection::numberText;
using reflection::Row;
using reflection::streamText;
using reflection::Value;

namespace {

// Wind, precipitation and haze of the two surfaces: a failed decode leaves the fields, and the texts are
// always those of the fields.
template <typename Surface>
Row<Surface> windRow(rti1516e::AttributeHandle HlaFederate::*handle)
{
    // The decoder reads three floats into a local array first. It copies them into r.wind, in the
    // order of the wind type's members, only when decodeRelativePosition reports success, so a
    // partial read never reaches the record.
    return {handle,
            [](Surface& r, const Value& v) {
                float wind[3];
                if (RadioTransmitterData::decodeRelativePosition(v, wind))
                    r.wind = {wind[0], wind[1], wind[2]};
            },
            [](const Surface& r) {
                // Each part uses streamText, so a wind with direction 270, horizontal speed 5.5
                // and vertical speed 0 shows as "dir: 270°, h_spd: 5.5 m/s, v_spd: 0 m/s".
                return "dir: " + streamText(r.wind.direction) + "°, h_spd: " + streamText(r.wind.horizontalSpeed) +
                       " m/s, v_spd: " + streamText(r.wind.verticalSpeed) + " m/s";
            }};
}

template <typename Surface>
Row<Surface> precipitationRow(rti1516e::AttributeHandle HlaFederate::*handle)
{
    // The decoder's result is not checked. The text shows the type code as a plain integer and the
    // intensity in stream form, so type 2 with intensity 0.75 reads "type: 2, intensity: 0.75".
    return {handle,
            [](Surface& r, const Value& v) { EnvironmentLayerDecoder::decodePrecipitationStruct(v, r.precipitation); },
            [](const Surface& r) {
                return "type: " + std::to_string(r.precipitation.type) +
                       ", intensity: " + streamText(r.precipitation.intensity);
            }};
}

template <typename Surface>
Row<Surface> hazeRow(rti1516e::AttributeHandle HlaFederate::*handle)
{
    // Haze goes through the same precipitation struct decoder as precipitation, but into the haze
    // field; its text names the second value density.
    return {handle, [](Surface& r, const Value& v) { EnvironmentLayerDecoder::decodePrecipitationStruct(v, r.haze); },
            [](const Surface& r) {
                return "type: " + std::to_string(r.haze.type) + ", density: " + streamText(r.haze.density);
            }};
}

// Reads an unsigned 16-bit code, most significant byte first. The result is readUInt16BE's; the
// moisture, ice condition and sea state rows refresh their name text only when it is true.
bool readCode(const Value& value, std::uint16_t& code)
{
    auto bytes = reflection::bytesOf(value);
    return readUInt16BE(bytes.data, bytes.size, code);
}

// Any nonzero first octet reads as true, so 0x01 and 0xFF both give true. When no first octet can
// be read, the function returns before the flag is assigned.
bool firstByteFlag(const Value& value, bool& flag)
{
    std::uint8_t first = 0;
    if (!readFirstOctet(value.data(), value.size(), first))
        return false;
    flag = first != 0;
    return true;
}

// Reads a 64-bit float, most significant byte first. The snow minimum altitude and snow road
// accumulation rows ignore the result, and their texts use numberText, so 1500 shows as
// "1500.000000 m".
bool readDouble(const Value& value, double& out)
{
    auto bytes = reflection::bytesOf(value);
    return readFloat64BE(bytes.data, bytes.size, out);
}

// A fraction shown as a percentage.
std::string percentText(float fraction)
{
    // numberText keeps six decimals, so a fraction of 0.5 shows as "50.000000 %".
    return numberText(fraction * 100) + " %";
}

} // namespace

// The row table is a static built on the first land surface reflection and reused for every land
// surface after that. Its rows hold pointers to the federate's handle members rather than copies
// of their values.
void HlaFederate::reflectLandSurface(rti1516e::ObjectInstanceHandle instance, std::shared_ptr<LandSurfaceData> record,
                                     const AttributeValues& values)
{
    using R = LandSurfaceData;
    // The unique id, name, service id and geo reference handles go to withSharedLayerRows apart
    // from the kind's own rows, which follow in the second list.
    static const std::vector<Row<R>> rows = reflection::withSharedLayerRows<R>(
        {&HlaFederate::m_landSurfaceUniqueIdHandle, &HlaFederate::m_landSurfaceNameHandle,
         &HlaFederate::m_landSurfaceServiceIdHandle, &HlaFederate::m_landSurfaceGeoReferenceHandle},
        {
            {&HlaFederate::m_landSurfaceSnowHandle,
             [](R& r, const Value& v) {
                 // snowText is rebuilt only after a successful decode, and the row's text returns
                 // it as stored. A failed decode therefore gives equal before and after texts.
                 // Depth 0.3 and density 100 give "depth: 0.3m, density: 100".
                 if (EnvironmentLayerDecoder::decodeCurrentStruct(v, r.snow))
                     r.snowText = "depth: " + streamText(r.snow.depth) + "m, density: " + streamText(r.snow.density);
             },
             [](const R& r) { return r.snowText; }},
            {&HlaFederate::m_landSurfaceMoistureHandle,
             [](R& r, const Value& v) {
                 // The name text changes only when readCode succeeds, and the history shows
                 // moistureText rather than the raw code.
                 if (readCode(v, r.moisture))
                     r.moistureText = moistureName(r.moisture);
             },
             [](const R& r) { return r.moistureText; }},
            {&HlaFederate::m_landSurfaceIceConditionHandle,
             [](R& r, const Value& v) {
                 // This uses the same pattern as moisture, with iceConditionName supplying the
                 // stored text.
                 if (readCode(v, r.iceCondition))
                     r.iceConditionText = iceConditionName(r.iceCondition);
             },
             [](const R& r) { return r.iceConditionText; }},
            floatRow<R, &R::temperature>(&HlaFederate::m_landSurfaceTemperatureHandle),
            windRow<R>(&HlaFederate::m_landSurfaceWindHandle),
            precipitationRow<R>(&HlaFederate::m_landSurfacePrecipitationHandle),
            hazeRow<R>(&HlaFederate::m_landSurfaceHazeHandle),
            floatRow<R, &R::humidity>(&HlaFederate::m_landSurfaceHumidityHandle),
            floatRow<R, &R::barometricPressure>(&HlaFederate::m_landSurfaceBarometricPressureHandle),
            floatRow<R, &R::visibilityRange>(&HlaFederate::m_landSurfaceVisibilityRangeHandle),
            reflection::priorityRow<R>(&HlaFederate::m_zexLandSurfacePriorityHandle),
            {&HlaFederate::m_zexLandSurfaceSnowMinimumAltitudeHandle,
             [](R& r, const Value& v) { readDouble(v, r.snowMinimumAltitude); },
             [](const R& r) { return numberText(r.snowMinimumAltitude) + " m"; }},
            {&HlaFederate::m_zexLandSurfaceSnowRoadAccumulationHandle,
             [](R& r, const Value& v) { readDouble(v, r.snowRoadAccumulation); },
             [](const R& r) { return numberText(r.snowRoadAccumulation) + " m"; }},
            metresRow<R, &R::rainAccumulation>(&HlaFederate::m_zexLandSurfaceRainAccumulationHandle),
            metresRow<R, &R::referenceTemperatureAltitude>(
                &HlaFederate::m_zexLandSurfaceReferenceTemperatureAltitudeHandle),
            metresRow<R, &R::referencePressureAltitude>(&HlaFederate::m_zexLandSurfaceReferencePressureAltitudeHandle),
            {&HlaFederate::m_zexLandSurfaceIsLightningPresentHandle,
             [](R& r, const Value& v) { firstByteFlag(v, r.isLightningPresent); },
             [](const R& r) { return std::string(reflection::boolText(r.isLightningPresent)); }},
            // Red, green, blue and alpha in wire order.
            {&HlaFederate::m_zexLandSurfaceVisualObscurantColorHandle,
             [](R& r, const Value& v) {
                 const auto bytes = reflection::bytesOf(v);
                 // A value under 4 bytes leaves the previous colour, and bytes after the fourth
                 // are ignored.
                 if (bytes.size >= 4)
                     r.visualObscurantColor = {bytes.data[0], bytes.data[1], bytes.data[2], bytes.data[3]};
             },
             [](const R& r) {
                 const RgbaColor& c = r.visualObscurantColor;
                 // Each channel prints as a decimal number, so wire bytes 255, 0, 0, 128 give
                 // "RGBA(255,0,0,128)".
                 return "RGBA(" + std::to_string(c.red) + "," + std::to_string(c.green) + "," +
                        std::to_string(c.blue) + "," + std::to_string(c.alpha) + ")";
             }},
            metresRow<R, &R::visualObscurantHeight>(&HlaFederate::m_zexLandSurfaceVisualObscurantHeightHandle),
            reflection::weatherAreaRow<R>(&HlaFederate::m_zexLandSurfaceWfdWeatherAreaIdentifierHandle),
            {&HlaFederate::m_zexLandSurfaceBlowingParticulateMatterHandle,
             [](R& r, const Value& v) { readCode(v, r.blowingParticulateMatter); },
             [](const R& r) { return numberText(r.blowingParticulateMatter); }},
        });

    // This callback receives the entries that carry no history name of their own. It forwards them
    // to recordAttributeUpdate after the shared record and its class handle.
    const auto named = [&](auto&&... entry) { recordAttributeUpdate(record, record->classHandle, entry...); };
    reflection::reflectLayer(*this, rows, *record, values, "LandSurface", named, m_instanceClassNames, instance);
}

// Follows the same plan as the land surface: a static table built once, with the four shared-layer
// handles given first.
void HlaFederate::reflectWaterSurface(rti1516e::ObjectInstanceHandle instance, std::shared_ptr<WaterSurfaceData> record,
                                      const AttributeValues& values)
{
    using R = WaterSurfaceData;
    // Choppiness and surface transparency are big-endian 32-bit words taken bit for bit as floats,
    // so a value under 4 bytes leaves them unchanged; both show as percentages.
    static const std::vector<Row<R>> rows = reflection::withSharedLayerRows<R>(
        {&HlaFederate::m_waterSurfaceUniqueIdHandle, &HlaFederate::m_waterSurfaceNameHandle,
         &HlaFederate::m_waterSurfaceServiceIdHandle, &HlaFederate::m_waterSurfaceGeoReferenceHandle},
        {
            {&HlaFederate::m_waterSurfaceSeaStateHandle,
             [](R& r, const Value& v) {
                 // seaStateText changes only when the code decodes; the record type's
                 // formatSeaState turns the code into that text.
                 if (readCode(v, r.seaState))
                     r.seaStateText = R::formatSeaState(r.seaState);
             },
             [](const R& r) { return r.seaStateText; }},
            floatRow<R, &R::salinity>(&HlaFederate::m_waterSurfaceSalinityHandle),
            floatRow<R, &R::tide>(&HlaFederate::m_waterSurfaceTideHandle),
            // Ice, current, wave and swell are stored only.
            {&HlaFederate::m_waterSurfaceIceHandle,
             [](R& r, const Value& v) { EnvironmentLayerDecoder::decodeTwelveByteStruct(v, r.ice); }},
            {&HlaFederate::m_waterSurfaceCurrentHandle,
             [](R& r, const Value& v) { EnvironmentLayerDecoder::decodeCurrentStruct(v, r.current); }},
            {&HlaFederate::m_waterSurfaceWaveHandle,
             [](R& r, const Value& v) { EnvironmentLayerDecoder::decodeWindVelocityStruct(v, r.wave); }},
            {&HlaFederate::m_waterSurfaceSwellHandle,
             [](R& r, const Value& v) { EnvironmentLayerDecoder::decodeWindVelocityStruct(v, r.swell); }},
            floatRow<R, &R::temperature>(&HlaFederate::m_waterSurfaceTemperatureHandle),
            windRow<R>(&HlaFederate::m_waterSurfaceWindHandle),
            precipitationRow<R>(&HlaFederate::m_waterSurfacePrecipitationHandle),
            hazeRow<R>(&HlaFederate::m_waterSurfaceHazeHandle),
            floatRow<R, &R::humidity>(&HlaFederate::m_waterSurfaceHumidityHandle),
            floatRow<R, &R::barometricPressure>(&HlaFederate::m_waterSurfaceBarometricPressureHandle),
            floatRow<R, &R::visibilityRange>(&HlaFederate::m_waterSurfaceVisibilityRangeHandle),
            reflection::priorityRow<R>(&HlaFederate::m_zexWaterSurfacePriorityHandle),
            {&HlaFederate::m_zexWaterSurfaceChoppinessHandle,
             [](R& r, const Value& v) { reflection::readFloat32Bits(v, r.choppiness); },
             [](const R& r) { return percentText(r.choppiness); }},
            metresRow<R, &R::surgeDepth>(&HlaFederate::m_zexWaterSurfaceSurgeDepthHandle),
            {&HlaFederate::m_zexWaterSurfaceSurfaceTransparencyHandle,
             [](R& r, const Value& v) { reflection::readFloat32Bits(v, r.surfaceTransparency); },
             [](const R& r) { return percentText(r.surfaceTransparency); }},
            {&HlaFederate::m_zexWaterSurfaceDriveSeaStateFromWindHandle,
             [](R& r, const Value& v) { firstByteFlag(v, r.driveSeaStateFromWind); },
             [](const R& r) { return std::string(reflection::boolText(r.driveSeaStateFromWind)); }},
            reflection::weatherAreaRow<R>(&HlaFederate::m_zexWaterSurfaceWfdWeatherAreaIdentifierHandle),
        });

    // This works as in the land surface: entries without their own history name go to
    // recordAttributeUpdate with the record's class handle.
    const auto named = [&](auto&&... entry) { recordAttributeUpdate(record, record->classHandle, entry...); };
    reflection::reflectLayer(*this, rows, *record, values, "WaterSurface", named, m_instanceClassNames, instance);
}
