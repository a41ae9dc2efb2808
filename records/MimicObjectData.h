#pragma once

#include "records/RecordFrame.h"

#include "RTI/Handle.h"
#include "RTI/VariableLengthData.h"

#include <cstdint>
#include <string>
#include <vector>

class EnumerationMapping;

struct MimicAppearance
{
    std::string body;
    std::string head;
    std::string item;
    std::vector<std::string> accessories;
};

struct MimicAction
{
    std::string animation;
    std::string pause;
    double speed = 0.0;
    float offset[3] = {0.0f, 0.0f, 0.0f};
    double transitionSpeed = 0.0;
};

struct MimicShapeVariation
{
    std::uint16_t linkIndex = 0;
    std::uint16_t shapeIndex = 0;
    std::vector<std::uint8_t> pixelData;
};

struct MimicPatch
{
    std::uint16_t country = 0; // SISO country code
    std::uint8_t service = 0;
    std::uint16_t patch = 0;
};

struct MimicCharacterPatches
{
    MimicPatch rank;
    MimicPatch unit;
    MimicPatch personalUnit;
    std::string name;
};

// The record of one HLAobjectRoot.MimicObject instance, a simulated human character. The packed attributes
// are kept twice: the raw bytes last received (the *Data strings, which may hold NULs) and the decoded form.
// Sixty-second span update rates; the updates rate needs two samples.
struct MimicObjectData : public SixtySecondSpanFrame<2>, public EnumerationMappingSlot
{
    MimicObjectData();
    ~MimicObjectData() override;

    std::string attributeName(std::size_t index) const override;
    std::string objectTypeName() const override;

    std::string objectIdentifier;
    std::string entityIdentifier; // "site.application.entity"
    std::string characterType;
    std::string appearanceData;
    MimicAppearance appearance;
    std::string actionData;
    MimicAction action;
    bool visible = true;
    std::string shapeVariationData;
    std::vector<MimicShapeVariation> shapeVariations;
    std::string characterScaleData;
    float characterScale[3] = {1.0f, 1.0f, 1.0f};
    float bodyWeight = 0.0f;
    std::string characterPatchesData;
    MimicCharacterPatches characterPatches;

    // Length-prefixed body text; then every NUL-ended run of printable ASCII, in order, is body, head, item
    // and accessories. False, target untouched, for an empty value or a broken length prefix.
    static bool decodeAppearance(const rti1516e::VariableLengthData& value, MimicAppearance& target);
    // Reads what is there of: uint32 length + animation, uint32 length + pause, float64 speed, three float32
    // offsets, float64 transition speed. False, target untouched, only for an empty value.
    static bool decodeAction(const rti1516e::VariableLengthData& value, MimicAction& target);
    // uint32 count, then per element: uint16 link index, uint16 shape index, uint32 pixel length n, n bytes.
    // Keeps the elements before a truncated one.
    static bool decodeShapeVariations(const rti1516e::VariableLengthData& value,
                                      std::vector<MimicShapeVariation>& target);
    // Three float32.
    static bool decodeCharacterScale(const rti1516e::VariableLengthData& value, float target[3]);
    // Three patches of (uint16 country, uint8 service, padding, uint16 patch), padding to 20, uint32 name
    // length, name. Values under 22 bytes are ignored; the name is kept unless it is all there.
    static void decodeCharacterPatches(const rti1516e::VariableLengthData& value, MimicCharacterPatches& target);

    // "Not Available" for a value never received.
    std::string formatObjectIdentifier() const;
    std::string formatEntityIdentifier() const;
    std::string formatCharacterType() const;
    std::string formatAppearance() const;
    std::string formatAction() const;
    std::string formatVisible() const;
    std::string formatShapeVariation() const;
    std::string formatCharacterScale() const;
    std::string formatBodyWeight() const;
    std::string formatCharacterPatches() const;

    static std::string formatAppearanceDetail(const MimicAppearance& appearance);
    static std::string formatActionDetail(const MimicAction& action);
    static std::string formatScaleVector(const float vector[3]);
    static std::string formatShapeVariationList(const std::vector<MimicShapeVariation>& variations);
    static std::string formatShapeVariationEntry(const MimicShapeVariation& variation);
    // Country names come from the mapping when there is one, else the code is shown.
    static std::string formatPatchDetail(const MimicCharacterPatches& patches, const EnumerationMapping* mapping);
    static std::string formatServicePatch(const MimicPatch& patch, const EnumerationMapping* mapping);
};
