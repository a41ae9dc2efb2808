/*
 * Builds the plain-text details shown for a table row. rowDetails switches on the row's kind and
 * hands the matching record to an objectDetails overload. Each overload starts with titleBlock and
 * adds one "Label: value" line per attribute through addLine. The shown overloads other than the
 * entity one end with commonTail, which adds rates and times. formatObjectDetails wraps rowDetails
 * and puts in an error line where no text comes back, while rowShowsObject tells whether a row
 * holds the named instance. detailsTime turns record ticks into local wall-clock text.
 */
#include "ui/DetailsPane.h"

#include "ui/DetailsLines.h"

#include "models/EntityTableRow.h"
#include "records/Clock.h"
#include "records/EntityData.h"
#include "records/LaserLightData.h"
#include "records/MimicObjectData.h"
#include "records/RadioReceiverData.h"
#include "records/RadioTransmitterData.h"
#include "records/SearchLightData.h"
#include "records/SensorFieldOfViewData.h"
#include "records/WfdExtendedAttributesData.h"
#include "registry/AttributeConfigRegistry.h"

#include <ctime>
#include <exception>

namespace DetailsPane {

namespace {

// Mimic values shown below their label: the decoded forms end with a line end, the short forms do not, and
// without one the next label would run on in the same line.
void addBlockLine(QString& out, const char* label, const std::string& value) {
    out += QString::fromLatin1(label);
    out += QString::fromStdString(value);
    // out is checked after the value is appended. An empty value leaves the label's own line end
    // last, so nothing is added. A value "Moving" gives "Action:\nMoving\n", and a value that
    // already ends in '\n' is left as is.
    if (!out.endsWith(QLatin1Char('\n'))) out += QLatin1Char('\n');
}

}  // namespace

QString detailsTime(std::int64_t ticks) {
    // Integer division drops any part of a second: ticks worth 12.7 s give 12 s, and a negative
    // count rounds toward zero.
    const std::time_t seconds = static_cast<std::time_t>(ticks / kTicksPerSecond);
    std::tm local{};
    char text[32];
    // If localtime_r cannot convert the seconds, or the text does not fit the 32-byte buffer and
    // strftime returns 0, the raw count of seconds is shown instead.
    if (localtime_r(&seconds, &local) == nullptr || std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local) == 0)
        return QString::number(static_cast<qlonglong>(seconds));
    return QString::fromLatin1(text);
}

QString titleBlock(const char* titleLiteral, const std::string& instanceName, int extra) {
    // The title literal ends in its own line end, so the row of '=' starts on the next line. Its
    // length is instanceName.size() in UTF-8 bytes plus extra: "Entity: %1\n" with "Tank1" gives 5
    // + 9 = 14 signs.
    QString text = QString::fromLatin1(titleLiteral).arg(QString::fromStdString(instanceName));
    text += QString(static_cast<int>(instanceName.size()) + extra, QLatin1Char('='));
    // The two line ends close the underline and leave one blank line before the first attribute.
    text += QLatin1String("\n\n");
    return text;
}

QString commonTail(double updatesPerSecond, double bytesPerSecond, const RecordFrame& record) {
    // The leading line end leaves a blank line after the last attribute line. Rates get one
    // decimal, so 2.456 shows as 2.5.
    QString text = QStringLiteral("\nUpdate Rate: %1 updates/sec\n").arg(fixed(updatesPerSecond, 1));
    text += QStringLiteral("Data Rate: %1 bytes/sec\n").arg(fixed(bytesPerSecond, 1));
    // lastUpdateTime goes through detailsTime, so the time is local and shown to the second.
    text += QStringLiteral("Last Update: %1\n").arg(detailsTime(record.lastUpdateTime));
    // The removal line appears only for removed records, so a live object's text ends with Last
    // Update.
    if (record.removed) text += QStringLiteral("Removed: %1\n").arg(detailsTime(record.removalTime));
    return text;
}

// The entity text has no commonTail. Its lines come only from the registry's enabled
// configurations, in the order the registry returns them.
QString objectDetails(const EntityData& entity) {
    QString text = titleBlock("Entity: %1\n", entity.instanceName, 9);
    for (const AttributeConfig* config : AttributeConfigRegistry::getInstance().getEnabledConfigurations()) {
        // A configuration without a getter has nothing to read and is skipped.
        if (!config->getter) continue;
        std::string value;
        try {
            // A getter that throws a std::exception shows ERROR in place of its value; nothing
            // else thrown is caught here.
            value = config->getter(entity);
        } catch (const std::exception&) {
            value = "ERROR";  // as the registry shows a failing getter
        }
        // An empty value drops the whole line, label included, so an attribute without data leaves
        // no trace.
        if (!value.empty())
            text += QStringLiteral("%1: %2\n")
                        .arg(QString::fromStdString(config->displayName), QString::fromStdString(value));
    }
    return text;
}

QString objectDetails(const WfdExtendedAttributesData& record) {
    QString text = titleBlock("WFD Extended Attributes: %1\n", record.instanceName, 26);
    // Each value is whatever the record's own format call returns, so the text for missing data is
    // decided by the record, not here.
    addLine(text, "Associated Object: %1\n", record.formatAssociatedObjectIdentifier());
    addLine(text, "WFD Object Data Version: %1\n", record.formatObjectDataVersion());
    addLine(text, "WFD Property Version: %1\n", record.formatPropertyVersion());
    addLine(text, "Associated Entity Identifier: %1\n", record.formatAssociatedEntityIdentifier());
    addLine(text, "Object Label: %1\n", record.formatObjectLabel());
    addLine(text, "Echelon ID: %1\n", record.formatEchelonId());
    addLine(text, "Overlay Parent: %1\n", record.formatOverlayParent());
    addLine(text, "WFD Flags: %1\n", record.formatWfdFlags());
    addLine(text, "WFD Session ID: %1\n", record.formatSessionId());
    addLine(text, "WFD Message Version Supported: %1\n", record.formatMessageVersionSupported());
    addLine(text, "Rules of Engagement: %1\n", record.formatRulesOfEngagement());
    addLine(text, "Bounding Volume: %1\n", record.formatBoundingVolume());
    addLine(text, "Bounding Volume Offset: %1\n", record.formatBoundingVolumeOffset());
    addLine(text, "Sim Engine Address: %1\n", record.formatSimEngineAddress());
    addLine(text, "Markings: %1\n", record.formatMarkings());
    addLine(text, "Extended Data: %1\n", record.formatExtendedData());
    addLine(text, "Range Items: %1\n", record.formatRangeItems());
    addLine(text, "Extended Attributes: %1\n", record.formatExtendedAttributes());
    return text + commonTail(record.updatesPerSecond(), record.bytesPerSecond(), record);
}

QString objectDetails(MimicObjectData& record) {
    QString text = titleBlock("Mimic Object: %1\n", record.instanceName, 15);
    addLine(text, "Object Identifier: %1\n", record.formatObjectIdentifier());
    addLine(text, "Entity Identifier: %1\n", record.formatEntityIdentifier());
    addLine(text, "Mimic Type: %1\n", record.formatCharacterType());
    // Appearance and Action go through addBlockLine because their values start on a new line below
    // the label.
    addBlockLine(text, "Appearance:\n", record.formatAppearance());
    addBlockLine(text, "Action:\n", record.formatAction());
    addLine(text, "Visible: %1\n", record.formatVisible());
    addLine(text, "Shape Variation: %1\n", record.formatShapeVariation());
    addLine(text, "Character Scale: %1\n", record.formatCharacterScale());
    addLine(text, "Body Weight: %1\n", record.formatBodyWeight());
    addLine(text, "Character Patches: %1\n", record.formatCharacterPatches());
    // Both rates prune the history to its 60 s span first.
    const double updates = record.updatesPerSecond();
    const double bytes = record.bytesPerSecond();
    return text + commonTail(updates, bytes, record);
}

QString objectDetails(RadioTransmitterData& record) {
    QString text = titleBlock("Radio Transmitter: %1\n", record.instanceName, 19);
    // The transmitter text has two sections, each under a "===" header: the embedded-system
    // attributes, then the transmitter's own.
    text += QLatin1String("=== EmbeddedSystem Attributes ===\n");
    addLine(text, "Host Object Identifier: %1\n", record.formatHostObjectIdentifier());
    addLine(text, "Entity Identifier: %1\n", record.formatEntityIdentifier());
    // The doubled line end leaves a blank line before the next section header.
    addLine(text, "Relative Position: %1\n\n", record.formatRelativePosition());
    text += QLatin1String("=== RadioTransmitter Attributes ===\n");
    addLine(text, "Antenna Pattern Data: %1\n", record.formatAntennaPatternData());
    addLine(text, "Cryptographic Mode: %1\n", record.formatCryptographicMode());
    addLine(text, "Crypto System: %1\n", record.formatCryptoSystem());
    addLine(text, "Encryption Key Identifier: %1\n", record.formatEncryptionKeyIdentifier());
    addLine(text, "Frequency: %1\n", record.formatFrequency());
    addLine(text, "Frequency Bandwidth: %1\n", record.formatFrequencyBandwidth());
    addLine(text, "Radio Index: %1\n", record.formatRadioIndex());
    addLine(text, "Radio Input Source: %1\n", record.formatRadioInputSource());
    addLine(text, "Radio System Type: %1\n", record.formatRadioSystemType());
    addLine(text, "RF Modulation System Type: %1\n", record.formatModulationSystemType());
    addLine(text, "RF Modulation Type: %1\n", record.formatModulationType());
    addLine(text, "Spread Spectrum: %1\n", record.formatSpreadSpectrum());
    addLine(text, "Stream Tag: %1\n", record.formatStreamTag());
    addLine(text, "Time Hop In Use: %1\n", record.formatTimeHopInUse());
    addLine(text, "Transmitter Operational Status: %1\n", record.formatTransmitterOperationalStatus());
    addLine(text, "Transmitted Power: %1\n", record.formatTransmittedPower());
    addLine(text, "World Location: %1\n", record.formatWorldLocation());
    // Separate statements make updatesPerSecond run before bytesPerSecond. As arguments of one
    // call, the order in which they run would be unspecified.
    const double updates = record.updatesPerSecond();
    const double bytes = record.bytesPerSecond();
    return text + commonTail(updates, bytes, record);
}

QString objectDetails(RadioReceiverData& record) {
    QString text = titleBlock("Radio Receiver: %1\n", record.instanceName, 17);
    text += QLatin1String("=== EmbeddedSystem Attributes ===\n");
    addLine(text, "Entity Identifier: %1\n", record.formatEntityIdentifier());
    addLine(text, "Host Object Identifier: %1\n", record.formatHostObjectIdentifier());
    addLine(text, "Relative Position: %1\n\n", record.formatRelativePosition());
    text += QLatin1String("=== RadioReceiver Attributes ===\n");
    addLine(text, "Radio Index: %1\n", record.formatRadioIndex());
    addLine(text, "Received Power: %1\n", record.formatReceivedPower());
    // An empty received transmitter identifier is shown as "Not Available" rather than as a blank
    // value.
    addLine(text, "Received Transmitter Identifier: %1\n",
            record.receivedTransmitterIdentifier.empty() ? std::string("Not Available")
                                                         : record.receivedTransmitterIdentifier);
    addLine(text, "Receiver Operational Status: %1\n", record.formatReceiverOperationalStatus());
    const double updates = record.updatesPerSecond();
    const double bytes = record.bytesPerSecond();
    return text + commonTail(updates, bytes, record);
}

QString objectDetails(const SensorFieldOfViewData& record) {
    QString text = titleBlock("Sensor Field of View: %1\n", record.instanceName, 23);
    text += QLatin1String("=== SensorFieldOfView Attributes ===\n");
    addLine(text, "Host Object Identifier: %1\n", record.formatHostObjectIdentifier());
    addLine(text, "Entity Identifier: %1\n", record.formatEntityIdentifier());
    addLine(text, "Id: %1\n", record.formatId());
    addLine(text, "Relative Location: %1\n", record.formatRelativeLocation());
    addLine(text, "Relative Orientation: %1\n", record.formatRelativeOrientation());
    addLine(text, "Radius: %1\n", record.formatRadius());
    addLine(text, "Tracking Mode: %1\n", record.formatTrackingMode());
    addLine(text, "Power On: %1\n", record.formatPowerOn());
    addLine(text, "Targeted Entity: %1\n", record.formatTargetedEntity());
    addLine(text, "Targeted Location: %1\n", record.formatTargetedLocation());
    addLine(text, "Target Relative Position: %1\n", record.formatTargetRelativePosition());
    addLine(text, "Minimum Azimuth Angle: %1\n", record.formatMinimumAzimuthAngle());
    addLine(text, "Maximum Azimuth Angle: %1\n", record.formatMaximumAzimuthAngle());
    addLine(text, "Minimum Elevation Angle: %1\n", record.formatMinimumElevationAngle());
    addLine(text, "Maximum Elevation Angle: %1\n", record.formatMaximumElevationAngle());
    addLine(text, "Maximum Zoom Level: %1\n", record.formatMaximumZoomLevel());
    addLine(text, "Zoom Level: %1\n", record.formatZoomLevel());
    addLine(text, "Color: %1\n\n", record.formatColor());
    // The half angles form their own section, set apart by the blank line that the Color line
    // leaves.
    text += QLatin1String("=== RectangularPyramid Attributes ===\n");
    addLine(text, "X Half Angle: %1\n", record.formatXHalfAngle());
    addLine(text, "Y Half Angle: %1\n", record.formatYHalfAngle());
    return text + commonTail(record.updatesPerSecond(), record.bytesPerSecond(), record);
}

QString objectDetails(const SearchLightData& record) {
    QString text = titleBlock("SearchLight: %1\n", record.instanceName, 14);
    // The search light and the laser light share this layout: the aimable-system attributes first,
    // then the light's own attributes after a blank line.
    text += QLatin1String("=== AimableSystem Attributes ===\n");
    addLine(text, "Host Object Identifier: %1\n", record.formatHostObjectIdentifier());
    addLine(text, "Entity Identifier: %1\n", record.formatEntityIdentifier());
    addLine(text, "Id: %1\n", record.formatId());
    addLine(text, "Tracking Mode: %1\n", record.formatTrackingMode());
    addLine(text, "Relative Orientation: %1\n", record.formatRelativeOrientation());
    addLine(text, "Power On: %1\n", record.formatPowerOn());
    addLine(text, "Targeted Entity: %1\n", record.formatTargetedEntity());
    addLine(text, "Targeted Location: %1\n", record.formatTargetedLocation());
    addLine(text, "Target Relative Position: %1\n\n", record.formatTargetRelativePosition());
    text += QLatin1String("=== SearchLight Attributes ===\n");
    addLine(text, "Intensity: %1\n", record.formatIntensity());
    addLine(text, "Range: %1\n", record.formatRange());
    addLine(text, "Light Type: %1\n", record.formatLightType());
    addLine(text, "Color: %1\n", record.formatColor());
    addLine(text, "Cone Angle: %1\n", record.formatConeAngle());
    return text + commonTail(record.updatesPerSecond(), record.bytesPerSecond(), record);
}

QString objectDetails(const LaserLightData& record) {
    QString text = titleBlock("LaserLight: %1\n", record.instanceName, 13);
    text += QLatin1String("=== AimableSystem Attributes ===\n");
    // The host, Id and targeted entity are shown as stored: an empty one leaves its line without a value.
    addLine(text, "Host Object Identifier: %1\n", record.hostObjectIdentifier);
    addLine(text, "Entity Identifier: %1\n", record.formatEntityIdentifier());
    addLine(text, "Id: %1\n", record.id);
    addLine(text, "Tracking Mode: %1\n", record.formatTrackingMode());
    addLine(text, "Relative Orientation: %1\n", record.formatRelativeOrientation());
    addLine(text, "Power On: %1\n", record.formatPowerOn());
    addLine(text, "Targeted Entity: %1\n", record.targetedEntity);
    addLine(text, "Targeted Location: %1\n", record.formatTargetedLocation());
    addLine(text, "Target Relative Position: %1\n\n", record.formatTargetRelativePosition());
    text += QLatin1String("=== LaserLight Attributes ===\n");
    addLine(text, "Spread: %1\n", record.formatSpread());
    // The attribute is an opaque 32-bit code that publishers fill as a signed integer.
    text += QStringLiteral("Signal (Maybe): %1\n").arg(static_cast<std::int32_t>(record.signalMaybe));
    addLine(text, "Wavelength: %1\n", record.formatWavelength());
    return text + commonTail(record.updatesPerSecond(), record.bytesPerSecond(), record);
}

}  // namespace DetailsPane

namespace DetailsPane {

QString rowDetails(const EntityTableRow& row, const EnumerationMapping* mapping) {
    // A row without a record yields a null QString, which formatObjectDetails tells apart from an
    // empty text. Each case dereferences the pointer member that matches the kind, so a row's kind
    // and its filled member must agree.
    if (row.record() == nullptr) return QString();
    switch (row.kind) {
        case EntityRowKind::Entity:
            return objectDetails(*row.entity);
        case EntityRowKind::WfdExtendedAttributes:
            return objectDetails(*row.wfdExtendedAttributes);
        case EntityRowKind::MimicObject:
            return objectDetails(*row.mimicObject);
        case EntityRowKind::RadioTransmitter:
            return objectDetails(*row.radioTransmitter);
        case EntityRowKind::RadioReceiver:
            return objectDetails(*row.radioReceiver);
        case EntityRowKind::EnvironmentProcess:
            // Only the environment process overload receives the enumeration mapping.
            return objectDetails(*row.environmentProcess, mapping);
        case EntityRowKind::Aggregate:
            return objectDetails(*row.aggregate);
        case EntityRowKind::LandSurface:
            return objectDetails(*row.landSurface);
        case EntityRowKind::WaterSurface:
            return objectDetails(*row.waterSurface);
        case EntityRowKind::TroposphereLayer:
            return objectDetails(*row.troposphereLayer);
        case EntityRowKind::SubsurfaceLayer:
            return objectDetails(*row.subsurfaceLayer);
        case EntityRowKind::SensorFieldOfView:
            return objectDetails(*row.sensorFieldOfView);
        case EntityRowKind::SearchLight:
            return objectDetails(*row.searchLight);
        case EntityRowKind::LaserLight:
            return objectDetails(*row.laserLight);
    }
    // Reached only for a kind value outside the listed enumerators, and it also yields a null
    // string.
    return QString();
}

QString formatObjectDetails(const EntityTableRow& row, const EnumerationMapping* mapping) {
    switch (row.kind) {
        case EntityRowKind::RadioReceiver:
        case EntityRowKind::SensorFieldOfView:
        case EntityRowKind::SearchLight:
        case EntityRowKind::LaserLight:
            break;
        default: {
            const QString text = rowDetails(row, mapping);
            // The check is isNull rather than isEmpty, so only a missing record leads to the error
            // text; an empty but non-null text is returned as is.
            if (!text.isNull()) return text;
        }
    }
    return QStringLiteral("Error: Could not retrieve object data.");
}

bool rowShowsObject(const EntityTableRow& row, const QString& instanceName) {
    const RecordFrame* record = row.record();
    // The UTF-8 instance name is converted and compared exactly and case-sensitively, and a row
    // without a record never matches.
    return record != nullptr && QString::fromStdString(record->instanceName) == instanceName;
}

}  // namespace DetailsPane
