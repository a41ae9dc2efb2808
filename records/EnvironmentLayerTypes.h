// Value types, decoders, text forms and code names shared by the four METOC layer records (land surface,
// water surface, troposphere layer, subsurface layer).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "RTI/VariableLengthData.h"
#include "decoding/HlaReaders.h"

struct LayerStruct {
    float base = 0.0f;      // m
    float thickness = 0.0f; // m
};

struct CurrentStruct {
    float direction = 0.0f; // degrees
    float speed = 0.0f;     // m/s
};

// Carried in the same two-float layout as a current.
struct SnowStruct {
    float depth = 0.0f; // m
    float density = 0.0f;
};

struct PrecipitationStruct {
    std::uint32_t type = 0;
    float intensity = 0.0f;
};

// Carried in the same layout as precipitation.
struct HazeStruct {
    std::uint32_t type = 0;
    float density = 0.0f;
};

struct CloudStruct {
    std::uint32_t type = 0;
    float coverage = 0.0f;
    float density = 0.0f;
};

struct WindStruct {
    float direction = 0.0f;       // degrees
    float horizontalSpeed = 0.0f; // m/s
    float verticalSpeed = 0.0f;   // m/s
};

struct IceStruct {
    std::uint16_t type = 0;
    float thickness = 0.0f; // m
    float coverage = 0.0f;  // fraction
};

// The published WaveStruct, which wave and swell share: length, height, period, direction, in this order.
struct WaveStruct {
    float length = 0.0f;      // m
    float height = 0.0f;      // m
    std::uint32_t period = 0; // s
    float direction = 0.0f;   // degrees
};

struct RgbaColor {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;
};

struct GeoPoint {
    double latitude = 0.0;
    double longitude = 0.0;
};

struct GeoCircle {
    double latitude = 0.0;
    double longitude = 0.0;
    double radius = 0.0; // m
};

// Older peers send the bounds; the published GeodeticQuadrangle sends two corner points instead, and then
// `corners` is true and point1/point2 hold them.
struct GeoQuadrangle {
    double north = 0.0;
    double south = 0.0;
    double east = 0.0;
    double west = 0.0;
    bool corners = false;
    GeoPoint point1;
    GeoPoint point2;
};

// The NETN GeoReference variant record while it is decoded; the records keep only its text.
// Type codes: 1 Point, 2 Circle, 3 Polygon, 4 Quadrangle, 5 Path, 6 NETN_UUID, 7 RPR_Entity, 8 NameReference.
struct GeoReferenceVariant {
    std::uint32_t type = 1;
    GeoPoint point;
    GeoCircle circle;
    GeoQuadrangle quadrangle;
    std::uint8_t uuid[16] = {};
    EntityIdentifier entity;
    std::vector<GeoPoint> polygon;
    std::string nameReference;
};

// Decoders of the layer attributes. Numbers are big-endian, a float is a big-endian IEEE float32. Each
// returns false on a value too short for its layout and then leaves the output unchanged; bytes beyond the
// layout are ignored.
class EnvironmentLayerDecoder {
public:
    // The first 16 bytes.
    static bool decodeUniqueId(const rti1516e::VariableLengthData& value, std::uint8_t (&out)[16]);
    // NETN text: a big-endian uint32 count followed by 16-bit units when the value holds 2 x count bytes after
    // it, else by 8-bit characters; values below 4 bytes are the characters themselves. Units of 128 and above
    // become "?"; trailing NULs are dropped.
    static bool decodeText(const rti1516e::VariableLengthData& value, std::string& out);
    // Stores the type as soon as it is read, so a failed decode may leave the variant partly written.
    // Point, Circle and Quadrangle come in two layouts. The published GeoReferenceVariant aligns its
    // alternatives to 8 bytes: data from offset 8, a circle as latitude, longitude and a float32 radius, a
    // quadrangle as two corner points; it is recognised by its exact size (Point 24, Circle 28 with bytes 4..7
    // zero, Quadrangle 40). Every other value is read in the older layout: float64 fields from offset 4, a
    // float64 radius, a quadrangle as north, south, east, west.
    static bool decodeGeoReference(const rti1516e::VariableLengthData& value, GeoReferenceVariant& variant);
    // float base, float thickness.
    static bool decodeLayerStruct(const rti1516e::VariableLengthData& value, LayerStruct& out);
    // float, float.
    static bool decodeCurrentStruct(const rti1516e::VariableLengthData& value, CurrentStruct& out);
    static bool decodeCurrentStruct(const rti1516e::VariableLengthData& value, SnowStruct& out);
    // uint32 type, float.
    static bool decodePrecipitationStruct(const rti1516e::VariableLengthData& value, PrecipitationStruct& out);
    static bool decodePrecipitationStruct(const rti1516e::VariableLengthData& value, HazeStruct& out);
    // uint32 type, float coverage, float density.
    static bool decodeCloudStruct(const rti1516e::VariableLengthData& value, CloudStruct& out);
    // 12 bytes: uint16 type, 2 bytes of alignment padding, float, float.
    static bool decodeTwelveByteStruct(const rti1516e::VariableLengthData& value, IceStruct& out);
    // 16 bytes: float length, float height, uint32 period, float direction.
    static bool decodeWindVelocityStruct(const rti1516e::VariableLengthData& value, WaveStruct& out);
};

// 8-4-4-4-12 lower-case hexadecimal (36 characters).
std::string formatUniqueId(const std::uint8_t id[16]);
// "Point(52.1, 4.3)", "Circle(center: ..., radius: 100m)", "Polygon(3 points)" and the like; numbers with six
// significant digits. A corner-form quadrangle reads "Quadrangle(P1: lat, lon, P2: lat, lon)".
std::string formatGeoReferenceVariant(const GeoReferenceVariant& variant);

// Code names of the layer attributes; "Unknown" for codes outside a table.
std::string seaStateName(std::uint16_t code);
// "Unknown_<code>" for codes outside the table (9 itself is the named "Unknown").
std::string bottomTypeName(std::uint32_t code);
std::string hazeName(std::uint32_t code);
std::string precipitationName(std::uint32_t code);
std::string moistureName(std::uint16_t code);
std::string iceConditionName(std::uint16_t code);
std::string iceTypeName(std::uint16_t code);
