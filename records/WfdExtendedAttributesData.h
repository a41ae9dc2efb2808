#pragma once

#include "decoding/HlaReaders.h"
#include "records/RecordFrame.h"

#include "RTI/Handle.h"
#include "RTI/VariableLengthData.h"

#include <cstdint>
#include <string>
#include <vector>

class EnumerationMapping;

struct WfdKeyValuePair
{
    std::string key;
    std::string value;
};

struct WfdRangeItem
{
    float range = 0.0f;             // metres
    std::uint16_t propertyType = 0; // rangePropertyTypeName
    std::uint16_t rangeId = 0;      // range-ring type, named through the EnumerationMapping
    std::uint32_t color = 0;
    std::vector<std::uint32_t> wedges; // wire order
};

struct WfdExtendedAttribute
{
    std::string name;
    std::vector<std::uint8_t> data;
};

// Decoders of the WfdExtendedAttributes list and text attributes. Every value is big-endian. A decoder that
// returns false has touched nothing, except the list decoders, which empty their list first and keep the
// elements decoded before the fault.
class WfdExtendedAttributesDecoder
{
public:
    static constexpr std::uint32_t kMaxExtendedAttributes = 1000;
    static constexpr std::uint32_t kMaxAttributeNameBytes = 1024;
    static constexpr std::uint32_t kMaxAttributeDataBytes = 10240;

    // uint32 count (at most 1000), then per element, each field starting on a multiple of 4 from the start of
    // the value: uint32 name length (<= 1024), name, padding, uint32 data length (<= 10240), data.
    static bool decodeExtendedAttributes(const rti1516e::VariableLengthData& value,
                                         std::vector<WfdExtendedAttribute>& out);
    // The counted layout, or failing that the NUL-terminated one.
    static bool decodeKeyValuePairs(const rti1516e::VariableLengthData& value, std::vector<WfdKeyValuePair>& out);
    // uint32 count, then per text a uint32 length, the bytes, an optional NUL and padding to a multiple of 4
    // counted over length + 1.
    static bool decodeKeyValuePairsCounted(const rti1516e::VariableLengthData& value,
                                           std::vector<WfdKeyValuePair>& out);
    // uint32 count, then back-to-back NUL-terminated key and value texts.
    static bool decodeKeyValuePairsTerminated(const rti1516e::VariableLengthData& value,
                                              std::vector<WfdKeyValuePair>& out);
    static bool decodeMarkings(const rti1516e::VariableLengthData& value, std::vector<WfdKeyValuePair>& out);
    // uint32 count, 4 unused bytes, then per item: float32 range, uint16 property type, uint16 range id,
    // uint32 color, uint32 wedge count W, W uint32 wedges; no padding.
    static bool decodeRangeItems(const rti1516e::VariableLengthData& value, std::vector<WfdRangeItem>& out);
    // Three float32 as "1.000000, 2.000000, 3.000000 (32-bit)", noting any bytes beyond the twelve.
    static bool decodeVector3Text(const rti1516e::VariableLengthData& value, std::string& out);
    // Exactly 4 bytes: two uint16 as "1.2".
    static bool decodeUInt16PairText(const rti1516e::VariableLengthData& value, std::string& out);
    // Exactly 4 bytes.
    static bool decodeExactUInt32(const rti1516e::VariableLengthData& value, std::uint32_t& out);
};

// "V2 SensorRange" for 105: the name of code mod 100, after a version word from 100 on.
std::string rangePropertyTypeName(std::uint32_t code);
// "289 (WfdSimulated, ExecutingPlan, UnknownBits(0x100))" for 0x121.
std::string wfdFlagsText(std::uint32_t flags);

// The record of one HLAobjectRoot.WfdExtendedAttributes instance. Ten-second window update rates.
struct WfdExtendedAttributesData : public TenSecondWindowFrame, public EnumerationMappingSlot
{
    WfdExtendedAttributesData();
    ~WfdExtendedAttributesData() override;

    std::string attributeName(std::size_t index) const override;
    std::string objectTypeName() const override;

    rti1516e::ObjectInstanceHandle instanceHandle;
    std::string associatedObjectIdentifier; // instance name of the host object
    std::uint8_t objectDataVersion = 0;
    std::uint32_t propertyVersion = 0;
    EntityIdentifier associatedEntityIdentifier;
    std::string objectLabel;
    std::string echelonId;
    std::string overlayParent;
    std::uint32_t wfdFlags = 0; // bits named by wfdFlagsText
    std::uint32_t sessionId = 0;
    std::uint32_t messageVersionSupported = 0;
    std::string rulesOfEngagement;
    std::string boundingVolume;       // decodeVector3Text
    std::string boundingVolumeOffset; // decodeVector3Text
    std::string simEngineAddress;
    std::vector<WfdKeyValuePair> markings;
    std::vector<WfdKeyValuePair> extendedData;
    std::vector<WfdRangeItem> rangeItems;
    std::vector<WfdExtendedAttribute> extendedAttributes;
    bool active = true; // false once the instance is removed

    // Single values: "N/A" when empty or 0.
    std::string formatAssociatedObjectIdentifier() const;
    std::string formatObjectDataVersion() const;
    std::string formatPropertyVersion() const;
    std::string formatAssociatedEntityIdentifier() const;
    std::string formatObjectLabel() const;
    std::string formatEchelonId() const;
    std::string formatOverlayParent() const;
    std::string formatWfdFlags() const;
    std::string formatSessionId() const;
    std::string formatMessageVersionSupported() const;
    std::string formatRulesOfEngagement() const;
    std::string formatBoundingVolume() const;
    std::string formatBoundingVolumeOffset() const;
    std::string formatSimEngineAddress() const;
    // Lists: "N/A" when empty, else a count line and one numbered line per element.
    std::string formatMarkings() const;
    std::string formatExtendedData() const;
    std::string formatRangeItems() const;
    std::string formatExtendedAttributes() const;
    // The first 32 bytes in lowercase hex, "..." after them when there are more.
    static std::string formatBytesHex(const WfdExtendedAttribute& attribute);
};
