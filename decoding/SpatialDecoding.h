// The RPR Spatial variant record: position, orientation and (for some dead-reckoning algorithms) velocity.
//
// Two layouts arrive, both big-endian after the algorithm octet and 7 padding octets:
//
// Published SpatialVariantStruct (told apart by its exact total size per algorithm):
//   8  24  position x, y, z (float64)
//  32   1  IsFrozen, then 3 padding octets
//  36  12  orientation psi, theta, phi (float32)
//  48  12  velocity x, y, z (float32; every moving variant, FP included)
//  60 ...  angular velocity (RP, RV) and acceleration (FV, RV), 12 bytes each, not kept
//   Sizes: Static (1) 48, FP (2, 6) 60, RP (3, 7) 72, FV (5, 9) 72, RV (4, 8) 84. Algorithm Other (0) has no
//   body: the value is the single algorithm octet and carries nothing to show.
//
// Older layout, read for every other size (peers built before the published one rely on it):
//   8  24  position x, y, z (float64)
//  32  12  orientation psi, theta, phi (float32)
//  44  12  velocity x, y, z (float32; velocity variants only)
//  44/56 12 three 32-bit fields passed over (rotating variants only)
//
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
// A value without state (spatialCarriesNoState) returns true with the outputs left as they were.
bool decodeSpatial(const rti1516e::VariableLengthData& value, double position[3], double velocity[3],
                   double orientation[3], SpatialLog log);

// True for the published variant of algorithm Other: the algorithm octet alone, nothing to update.
bool spatialCarriesNoState(const rti1516e::VariableLengthData& value);

// Variant decoders of the older layout, over a cursor standing after the 8-byte head. Each checks the remaining
// count against its need first and, when short, logs and returns false without reading or writing anything.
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
