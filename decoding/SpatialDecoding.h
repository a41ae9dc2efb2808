// The RPR Spatial variant record: position, orientation and (for some dead-reckoning algorithms) velocity.
//
// Wire layout, big-endian:
//   0   1  dead-reckoning algorithm number
//   1   7  padding
//   8  24  position x, y, z (float64)
//  32  12  orientation psi, theta, phi (float32)
//  44  12  velocity x, y, z (float32; velocity variants only)
//  44/56 12 three 32-bit fields passed over (rotating variants only)
// Body-axis variants (6..9) are read exactly like their world-axis twins (2..5); values are kept as received.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "RTI/VariableLengthData.h"

using SpatialLog = std::function<void(const std::string&)>;

// Decodes into position, velocity and orientation (three doubles each; velocity zero for the variants that
// carry none). Returns false, with exactly one message to `log` (when it holds a target) and all nine outputs
// left as they were, for a value under 16 bytes, an algorithm above 9 or a value too short for its variant.
bool decodeSpatial(const rti1516e::VariableLengthData& value, double position[3], double velocity[3],
                   double orientation[3], SpatialLog log);

// Variant decoders over a cursor standing after the 8-byte head. Each checks the remaining count against
// its need first and, when short, logs and returns false without reading or writing anything.
bool decodeSpatialFPW(const uint8_t*& cursor, size_t& remaining, double position[3], double velocity[3],
                      double orientation[3], SpatialLog log);
bool decodeSpatialRPW(const uint8_t*& cursor, size_t& remaining, double position[3], double velocity[3],
                      double orientation[3], SpatialLog log);
bool decodeSpatialRVW(const uint8_t*& cursor, size_t& remaining, double position[3], double velocity[3],
                      double orientation[3], SpatialLog log);
bool decodeSpatialFVW(const uint8_t*& cursor, size_t& remaining, double position[3], double velocity[3],
                      double orientation[3], SpatialLog log);
bool decodeSpatialFPB(const uint8_t*& cursor, size_t& remaining, double position[3], double velocity[3],
                      double orientation[3], SpatialLog log);
bool decodeSpatialRPB(const uint8_t*& cursor, size_t& remaining, double position[3], double velocity[3],
                      double orientation[3], SpatialLog log);
bool decodeSpatialRVB(const uint8_t*& cursor, size_t& remaining, double position[3], double velocity[3],
                      double orientation[3], SpatialLog log);
bool decodeSpatialFVB(const uint8_t*& cursor, size_t& remaining, double position[3], double velocity[3],
                      double orientation[3], SpatialLog log);
