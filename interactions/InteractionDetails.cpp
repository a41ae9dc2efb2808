// The details texts of the eight interaction records: a title, its underline, a blank line, the time stamp,
// then one "Label: value" line per field. Underline widths are fixed per title; the four radio-signal titles
// are underlined one "=" longer than themselves.
#include "interactions/InteractionData.h"
#include "interactions/InteractionNames.h"
#include "interactions/InteractionTexts.h"
#include "interactions/RadioSignalData.h"
#include "interactions/WfdMessages.h"

namespace {

// Datums listed one by one in a Data interaction's text; the rest are counted.
constexpr size_t ListedDatums = 10;
// The fixed datum whose value is a packed version number.
constexpr uint32_t MessageVersionDatumId = 261002;

// Writes the four lines that the Weapon Fire and Munition Detonation texts share, in the same
// order in both. The event becomes "count:issuer", so count 7 from issuer "A1" prints "Event ID:
// 7:A1". The object identifiers are printed as stored, and an empty one leaves nothing after its
// colon.
void writeObjectLines(std::ostream& text, const EventIdentifier& event, const std::string& firing,
                      const std::string& munition, const std::string& target)
{
    text << "Event ID: " << formatEventIdentifier(event) << '\n';
    text << "Firing Object: " << firing << '\n';
    text << "Munition Object: " << munition << '\n';
    text << "Target Object: " << target << '\n';
}

// Used by the binary signal lines and the Database Index text. The type goes through the name
// table with its code appended, so an unlisted type 7 prints "TDL Type: TDL Type 7 (7)".
void writeTdlLines(std::ostream& text, uint16_t type, uint16_t messageCount)
{
    text << "TDL Type: " << namedCode(tacticalDataLinkTypeName(type), type) << '\n';
    text << "TDL Message Count: " << messageCount << '\n';
}

// The lines RawBinaryRadioSignal and ApplicationSpecificRadioSignal share.
template <class Signal>
void writeBinarySignalLines(std::ostream& text, const Signal& signal)
{
    // Any record with these six members fits. The length line shows the bit count as sent and the
    // size line the bytes actually held; the two are printed side by side without being checked
    // against each other.
    text << "Host Radio: " << signal.hostRadioIndex << '\n';
    text << "Data Rate: " << signal.dataRate << " bps\n";
    text << "Signal Data Length: " << signal.signalDataLength << " bits\n";
    text << "Signal Data Size: " << signal.signalData.size() << " bytes\n";
    writeTdlLines(text, signal.tacticalDataLinkType, signal.tdlMessageCount);
}

// Follows a listing capped at ListedDatums. For 13 datums the loop shows 10 and this adds "  ...
// and 3 more"; for 10 or fewer it writes nothing.
void writeMoreLine(std::ostream& text, size_t count)
{
    if (count > ListedDatums)
        text << "  ... and " << (count - ListedDatums) << " more\n";
}

}  // namespace

std::string WeaponFireData::toDetailedString() const
{
    // The underline width is passed apart from the title, so renaming a title means changing its
    // number too. Here 23 is the title's own length.
    auto text = detailsText(*this, "Weapon Fire Interaction", 23);
    writeObjectLines(text, eventIdentifier, firingObjectIdentifier, munitionObjectIdentifier, targetObjectIdentifier);
    text << "Firing Location: " << formatVector3(firingLocation) << '\n';
    text << "Initial Velocity: " << formatVector3(initialVelocityVector) << " m/s\n";
    text << "Warhead: " << namedCode(warheadTypeName(warheadType), warheadType) << '\n';
    text << "Fuse: " << namedCode(fuseTypeName(fuseType), fuseType) << '\n';
    text << "Quantity: " << quantityFired << '\n';
    text << "Rate: " << rateOfFire << " rounds/min\n";
    return text.str();
}

std::string MunitionDetonationData::toDetailedString() const
{
    auto text = detailsText(*this, "Munition Detonation Interaction", 31);
    writeObjectLines(text, eventIdentifier, firingObjectIdentifier, munitionObjectIdentifier, targetObjectIdentifier);
    text << "Location: " << formatVector3(detonationLocation) << '\n';
    text << "Velocity: " << formatVector3(finalVelocityVector) << " m/s\n";
    text << "Relative Location: " << formatVector3(relativeDetonationLocation) << '\n';
    text << "Warhead: " << namedCode(warheadTypeName(warheadType), warheadType) << '\n';
    text << "Fuse: " << namedCode(fuseTypeName(fuseType), fuseType) << '\n';
    text << "Detonation Result: " << namedCode(detonationResultName(detonationResultCode), detonationResultCode)
         << '\n';
    text << "Munition Type: " << munitionType << '\n';
    text << "Quantity: " << quantityFired << '\n';
    text << "Rate: " << rateOfFire << '\n';
    return text.str();
}

std::string DataInteractionData::toDetailedString() const
{
    auto text = detailsText(*this, "Data Interaction", 16);
    text << "Originating Entity: " << formatEntityIdentifier(originatingEntity) << '\n';
    text << "Receiving Entity: " << formatEntityIdentifier(receivingEntity) << '\n';
    text << "Request ID: " << requestIdentifier << '\n';
    text << "Fixed Datums: " << fixedDatums.size() << " items\n";
    // The two counts come first and a blank line ends them, so each listing below starts after an
    // empty line.
    text << "Variable Datums: " << variableDatums.size() << " items\n\n";

    if (!fixedDatums.empty()) {
        text << "Fixed Datums:\n";
        // Both conditions bound the loop, so at most ListedDatums lines are written however many
        // datums were decoded.
        for (size_t i = 0; i < fixedDatums.size() && i < ListedDatums; ++i) {
            const FixedDatum& datum = fixedDatums[i];
            text << "  " << builtinDatumName(datum.datumId) << " (" << datum.datumId << "): " << datum.datumValue;
            // The value splits into its upper 16 bits, the next byte and the low byte: 66051
            // (0x00010203) prints "66051 (Version 1.2.3)".
            if (datum.datumId == MessageVersionDatumId)
                text << " (Version " << (datum.datumValue >> 16) << '.' << ((datum.datumValue >> 8) & 0xFF) << '.'
                     << (datum.datumValue & 0xFF) << ')';
            text << '\n';
        }
        writeMoreLine(text, fixedDatums.size());
        text << '\n';
    }
    if (!variableDatums.empty()) {
        text << "Variable Datums:\n";
        for (size_t i = 0; i < variableDatums.size() && i < ListedDatums; ++i) {
            const VariableDatum& datum = variableDatums[i];
            text << "  " << builtinDatumName(datum.datumId) << " (" << datum.datumId << "): " << datum.datumLength
                 << " bytes\n";
            // The block that formatWfdVariableDatumBlock returns for the datum's ID, length and
            // bytes follows the datum's line directly.
            text << formatWfdVariableDatumBlock(datum.datumId, datum.datumLength, datum.datumValue);
        }
        // Unlike the fixed listing, no blank line follows, so the text ends with the last datum
        // block or the "more" line.
        writeMoreLine(text, variableDatums.size());
    }
    return text.str();
}

std::string ZEX_SoundData::toDetailedString() const
{
    auto text = detailsText(*this, "ZEX_Sound Interaction", 21);
    // An empty identifier is shown as a sound without a source object.
    if (sourceObjectIdentifier.empty())
        text << "Source Object: Not Set (environmental sound)\n";
    else
        text << "Source Object: " << sourceObjectIdentifier << '\n';
    text << "Sound Type: " << formatEntityType(soundType) << '\n';
    // The location's x, y and z are copied into an array because the formatter takes three doubles
    // in a row.
    const double where[3] = {location.x, location.y, location.z};
    text << "Location: " << formatDoubleVector3(where) << '\n';
    // Three zero components count as unset, so a genuine zero offset also prints "Not Set".
    if (relativePosition[0] == 0.0f && relativePosition[1] == 0.0f && relativePosition[2] == 0.0f)
        text << "Relative Position: Not Set\n";
    else
        text << "Relative Position: " << formatFloatVector3(relativePosition) << '\n';
    text << "Decibel Level: " << decibelLevel << " dB\n";
    return text.str();
}

std::string EncodedAudioRadioSignalData::toDetailedString() const
{
    auto text = detailsText(*this, "Encoded Audio Radio Signal Interaction", 39);
    // The decoder reads only AudioData for this class, so this line shows an empty index unless
    // something else sets it.
    text << "Host Radio: " << hostRadioIndex << '\n';
    text << formatAudioDataDetails(audioData);
    return text.str();
}

std::string RawBinaryRadioSignalData::toDetailedString() const
{
    auto text = detailsText(*this, "Raw Binary Radio Signal Interaction", 36);
    writeBinarySignalLines(text, *this);
    return text.str();
}

std::string DatabaseIndexRadioSignalData::toDetailedString() const
{
    auto text = detailsText(*this, "Database Index Radio Signal Interaction", 40);
    text << "Host Radio: " << hostRadioIndex << '\n';
    text << "Database Index: " << databaseIndex << '\n';
    text << "Duration: " << duration << " ms\n";
    text << "Start Offset: " << startOffset << " ms\n";
    writeTdlLines(text, tacticalDataLinkType, tdlMessageCount);
    return text.str();
}

std::string ApplicationSpecificRadioSignalData::toDetailedString() const
{
    auto text = detailsText(*this, "Application Specific Radio Signal Interaction", 46);
    writeBinarySignalLines(text, *this);
    text << "User Protocol: " << namedCode(userProtocolName(userProtocolId), userProtocolId) << '\n';
    // The decoder fills the summary only after a successful walk, so it is empty when the walk
    // failed or the record was never decoded. Otherwise a blank line separates it from the fields
    // above.
    if (!decodedSummary.empty())
        text << '\n' << decodedSummary;
    return text.str();
}
