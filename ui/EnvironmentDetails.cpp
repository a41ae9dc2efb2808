// Details texts of the environment process, aggregate and METOC layer kinds. Unlike the attached kinds, many
// lines appear only when their value is set, and numbers are formatted here rather than by the records.
#include "ui/DetailsPane.h"

#include "ui/DetailsLines.h"

#include "models/EntityTableRow.h"
#include "records/AggregateData.h"
#include "records/Clock.h"
#include "records/EnvironmentLayerTypes.h"
#include "records/EnvironmentProcessData.h"
#include "records/LandSurfaceData.h"
#include "records/SubsurfaceLayerData.h"
#include "records/TroposphereLayerData.h"
#include "records/WaterSurfaceData.h"

#include <QStringList>

#include <vector>

namespace DetailsPane {

namespace {

// Environment processes and aggregates show the updates and bytes of the last second, undivided.
template <typename Record>
QString lastSecondTail(const Record& record) {
    // The rates come from the update history at the moment the text is built, so a refresh of the
    // pane gives new figures even when the record itself has not changed.
    const LastSecondRates rates = lastSecondRates(record.updateHistory, Clock::nowTicks());
    return commonTail(rates.updates, rates.bytes, record);
}

// An empty string drops the whole line, label included; there is no "[No data]" placeholder like
// the one the geographic reference gets.
void addLineIfSet(QString& out, const char* literal, const std::string& value) {
    if (!value.empty()) addLine(out, literal, value);
}

// Items are joined with a comma and a space, so {"a", "b"} gives "a, b"; an empty list gives an
// empty string, which the caller in this file avoids by testing for emptiness first.
QString joined(const std::vector<std::string>& list) {
    QStringList parts;
    for (const std::string& item : list) parts << QString::fromStdString(item);
    return parts.join(QLatin1String(", "));
}

// Degrees as "12.5" followed by the degree sign, for literals that end their value with "%n".
QString degrees(float value) {
    // For example, 270.0f gives "270.0" followed by the degree sign.
    return fixed(value, 1) + kDegreeSign;
}

// Unique ID, name, service ID and geographic reference, in that order, after every layer's title.
void addLayerHeader(QString& out, const EnvironmentLayerFrame& layer) {
    addLine(out, "Unique ID: %1\n", formatUniqueId(layer.uniqueId));
    addLineIfSet(out, "Name: %1\n", layer.name);
    addLineIfSet(out, "Service ID: %1\n", layer.serviceIdText);
    // Unlike the name and service ID, a missing geographic reference keeps its line and shows "[No
    // data]", so every layer shows that label.
    if (layer.geoReference.empty())
        out += QLatin1String("Geographic Reference: [No data]\n");
    else
        addLine(out, "Geographic Reference: %1\n", layer.geoReference);
}

// The weather lines that land and water surfaces share: temperature to haze.
template <typename Surface>
void addSurfaceWeather(QString& out, const Surface& surface) {
    // Each value is tested against exactly zero as "not set", so a real reading of 0.0 is hidden
    // just like a missing one; this holds for every weather line here except haze.
    if (surface.temperature != 0.0f)
        out += QStringLiteral("Temperature: %1%2C\n").arg(fixed(surface.temperature, 1)).arg(kDegreeSign);
    // Humidity is held as a fraction: 0.55 prints as "55.0%".
    if (surface.humidity != 0.0f) out += QStringLiteral("Humidity: %1%\n").arg(fixed(surface.humidity * 100.0, 1));
    if (surface.barometricPressure != 0.0f)
        out += QStringLiteral("Barometric Pressure: %1 Pa\n").arg(fixed(surface.barometricPressure, 1));
    if (surface.visibilityRange != 0.0f)
        out += QStringLiteral("Visibility Range: %1 m\n").arg(fixed(surface.visibilityRange, 1));
    const WindStruct& wind = surface.wind;
    // The line appears when any of the three wind values is non-zero, so a direction alone prints
    // "Wind: 0.0 m/s at 270.0" with the degree sign; the vertical part is added only when it is
    // non-zero.
    if (wind.horizontalSpeed != 0.0f || wind.direction != 0.0f || wind.verticalSpeed != 0.0f) {
        out += QStringLiteral("Wind: %1 m/s at %2").arg(fixed(wind.horizontalSpeed, 1), degrees(wind.direction));
        if (wind.verticalSpeed != 0.0f) out += QStringLiteral(" (vertical: %1 m/s)").arg(fixed(wind.verticalSpeed, 1));
        out += QLatin1Char('\n');
    }
    // Either a type or an intensity is enough for the line; the type is shown by its name from
    // precipitationName and the intensity with two decimals.
    if (surface.precipitation.type != 0 || surface.precipitation.intensity != 0.0f)
        out += QStringLiteral("Precipitation: %1 (intensity: %2)\n")
                   .arg(QString::fromStdString(precipitationName(surface.precipitation.type)),
                        fixed(surface.precipitation.intensity, 2));
    // Haze has no zero test: every land and water surface shows a haze line, even with type 0 and
    // density 0.00.
    out += QStringLiteral("Haze: %1 (density: %2)\n")
               .arg(QString::fromStdString(hazeName(surface.haze.type)), fixed(surface.haze.density, 2));
}

// "Waves: height 1.50 m, length 20.0 m, period 6 s, direction 90.0°": period and direction only when set.
void addWaveLine(QString& out, const char* label, const WaveStruct& wave) {
    // With both height and length zero the line is skipped whatever the period and direction hold;
    // height 1.5 and length 20 with the rest zero reads "Waves: height 1.50 m, length 20.0 m".
    if (wave.height == 0.0f && wave.length == 0.0f) return;
    out += QString::fromLatin1(label) +
           QStringLiteral(": height %1 m, length %2 m").arg(fixed(wave.height, 2), fixed(wave.length, 1));
    // The period goes to arg as it is, without fixed-decimal formatting.
    if (wave.period != 0) out += QStringLiteral(", period %1 s").arg(wave.period);
    if (wave.direction != 0.0f) out += QStringLiteral(", direction %1").arg(degrees(wave.direction));
    out += QLatin1Char('\n');
}

// Real RTIs name a class by its leaf or by its dotted path.
bool isClass(const std::string& className, const std::string& leaf) {
    // An exact match is the leaf form.
    if (className == leaf) return true;
    // The length test keeps the index of the character before the suffix in range.
    // "HLAobjectRoot.ZEX_SubsurfaceLayer" matches the leaf because a '.' comes before the suffix;
    // "MyZEX_SubsurfaceLayer" does not, because a 'y' does.
    return className.size() > leaf.size() && className[className.size() - leaf.size() - 1] == '.' &&
           className.compare(className.size() - leaf.size(), leaf.size(), leaf) == 0;
}

}  // namespace

// The identity and state lines always appear, each formatted by the record itself; the mapping
// goes only to the environment records line, and the tail uses last-second rates rather than
// stored per-second values.
QString objectDetails(const EnvironmentProcessData& record, const EnumerationMapping* mapping) {
    QString text = titleBlock("Environment Process: %1\n", record.instanceName, 21);
    addLine(text, "Process Identifier: %1\n", record.formatProcessIdentifierText());
    addLine(text, "Type: %1\n", record.formatTypeText());
    addLine(text, "Model Type: %1\n", record.formatModelTypeText());
    addLine(text, "Active: %1\n", record.formatActive());
    addLine(text, "Sequence Number: %1\n", record.formatSequenceNumber());
    addLine(text, "Environment Records: %1\n", record.formatEnvironmentRecordsText(mapping));
    return text + lastSecondTail(record);
}

// The scalar fields always appear, the two counts even at zero; the silent and variable datum
// strings, the four lists and the NETN fields appear only when non-empty.
QString objectDetails(const AggregateData& record) {
    QString text = titleBlock("Aggregate: %1\n", record.instanceName, 12);
    addLine(text, "Object Class: %1\n", record.className);
    addLine(text, "Aggregate ID: %1\n", record.aggregateIdentifier);
    addLine(text, "Aggregate Type: %1\n", record.aggregateType);
    addLine(text, "Spatial: %1\n", record.spatial);
    addLine(text, "Force ID: %1\n", record.forceIdentifier);
    addLine(text, "Marking: %1\n", record.marking);
    addLine(text, "Aggregate State: %1\n", record.formatAggregateState());
    addLine(text, "Formation: %1\n", record.formatFormation());
    text += QStringLiteral("Number of Silent Entities: %1\n").arg(record.numberOfSilentEntities);
    text += QStringLiteral("Number of Variable Datums: %1\n").arg(record.numberOfVariableDatums);
    addLineIfSet(text, "Silent Aggregates: %1\n", record.silentAggregates);
    addLineIfSet(text, "Silent Entities: %1\n", record.silentEntities);
    addLineIfSet(text, "Variable Datums: %1\n", record.variableDatums);
    // Emptiness is tested on the raw list, but the text comes from the record's
    // formatAggregateTypes.
    if (!record.availableAggregateTypes.empty())
        addLine(text, "Available Aggregate Types: %1\n", record.formatAggregateTypes());
    // This list is joined here, not formatted by the record.
    if (!record.aggregateTypesList.empty())
        text += QStringLiteral("Aggregate Types List: %1\n").arg(joined(record.aggregateTypesList));
    if (!record.subAggregateIdentifiers.empty())
        addLine(text, "Subordinate Aggregates: %1\n", record.formatSubordinateAggregates());
    if (!record.entityIdentifiers.empty())
        addLine(text, "Subordinate Entities: %1\n", record.formatSubordinateEntities());
    addLineIfSet(text, "Unique ID (NETN): %1\n", record.uniqueId);
    addLineIfSet(text, "Callsign (NETN): %1\n", record.callsign);
    return text + lastSecondTail(record);
}

// Land surfaces add their own lines after the shared header and weather; unlike the weather lines,
// these show even at zero.
QString objectDetails(const LandSurfaceData& record) {
    QString text = titleBlock("LandSurface: %1\n", record.instanceName, 14);
    addLayerHeader(text, record);
    addSurfaceWeather(text, record);
    text += QStringLiteral("Priority: %1\n").arg(record.priority);
    text += QStringLiteral("Snow Minimum Altitude: %1 m\n").arg(fixed(record.snowMinimumAltitude, 1));
    // Road snow gets three decimals, such as 0.005 m, where the other lengths get one.
    text += QStringLiteral("Snow Road Accumulation: %1 m\n").arg(fixed(record.snowRoadAccumulation, 3));
    text += QStringLiteral("Rain Accumulation: %1 mm\n").arg(fixed(record.rainAccumulation, 1));
    text += QStringLiteral("Reference Temperature Altitude: %1 m\n").arg(fixed(record.referenceTemperatureAltitude, 1));
    text += QStringLiteral("Reference Pressure Altitude: %1 m\n").arg(fixed(record.referencePressureAltitude, 1));
    text += QStringLiteral("Lightning Present: %1\n").arg(QLatin1String(record.isLightningPresent ? "Yes" : "No"));
    const RgbaColor& colour = record.visualObscurantColor;
    // Each channel goes through int, so arg prints it as a whole number, for example
    // "RGBA(128,128,128,255)".
    text += QStringLiteral("Visual Obscurant Color: RGBA(%1,%2,%3,%4)\n")
                .arg(static_cast<int>(colour.red))
                .arg(static_cast<int>(colour.green))
                .arg(static_cast<int>(colour.blue))
                .arg(static_cast<int>(colour.alpha));
    text += QStringLiteral("Visual Obscurant Height: %1 m\n").arg(fixed(record.visualObscurantHeight, 1));
    addLine(text, "Object Class: %1\n", record.className);
    addLine(text, "WFD Weather Area ID: %1\n", formatUniqueId(record.weatherAreaIdentifier));
    // Shown only when non-zero, like the three condition texts below it.
    if (record.blowingParticulateMatter != 0)
        text += QStringLiteral("Blowing Particulate Matter: %1\n").arg(record.blowingParticulateMatter);
    addLineIfSet(text, "Snow Conditions: %1\n", record.snowText);
    addLineIfSet(text, "Moisture: %1\n", record.moistureText);
    addLineIfSet(text, "Ice Condition: %1\n", record.iceConditionText);
    // The layer kinds use the rates stored in the record, not the last-second history.
    return text + commonTail(record.updatesPerSecondValue, record.bytesPerSecondValue, record);
}

// Water surfaces share the header and weather with land ones, then add sea lines; choppiness,
// transparency, salinity and ice coverage are fractions multiplied by 100, so 0.35 prints as
// "35.0%".
QString objectDetails(const WaterSurfaceData& record) {
    QString text = titleBlock("WaterSurface: %1\n", record.instanceName, 15);
    addLayerHeader(text, record);
    addSurfaceWeather(text, record);
    text += QStringLiteral("Priority: %1\n").arg(record.priority);
    text += QStringLiteral("Choppiness: %1%\n").arg(fixed(record.choppiness * 100.0, 1));
    text += QStringLiteral("Surge Depth: %1 m\n").arg(fixed(record.surgeDepth, 2));
    text += QStringLiteral("Surface Transparency: %1%\n").arg(fixed(record.surfaceTransparency * 100.0, 1));
    text += QStringLiteral("Drive Sea State From Wind: %1\n")
                .arg(QLatin1String(record.driveSeaStateFromWind ? "Yes" : "No"));
    addLine(text, "Object Class: %1\n", record.className);
    addLine(text, "WFD Weather Area ID: %1\n", formatUniqueId(record.weatherAreaIdentifier));
    addLineIfSet(text, "Sea State: %1\n", record.seaStateText);
    // Salinity here is a fraction shown as a percentage, unlike the subsurface layer's PSU figure.
    if (record.salinity != 0.0f) text += QStringLiteral("Salinity: %1%\n").arg(fixed(record.salinity * 100.0, 1));
    if (record.tide != 0.0f) text += QStringLiteral("Tide Level: %1 m\n").arg(fixed(record.tide, 2));
    const IceStruct& ice = record.ice;
    // A non-zero ice type, thickness or coverage is enough for the line, which names the type
    // through iceTypeName.
    if (ice.type != 0 || ice.thickness != 0.0f || ice.coverage != 0.0f)
        text += QStringLiteral("Ice: %1 (thickness: %2 m, coverage: %3%)\n")
                    .arg(QString::fromStdString(iceTypeName(ice.type)), fixed(ice.thickness, 2),
                         fixed(ice.coverage * 100.0, 1));
    const CurrentStruct& current = record.current;
    // A current with speed 0 but a direction still gets a line.
    if (current.speed != 0.0f || current.direction != 0.0f)
        text += QStringLiteral("Current: %1 m/s at %2\n").arg(fixed(current.speed, 2), degrees(current.direction));
    // Waves and swell share one format; each is skipped when its height and length are both zero.
    addWaveLine(text, "Waves", record.wave);
    addWaveLine(text, "Swell", record.swell);
    return text + commonTail(record.updatesPerSecondValue, record.bytesPerSecondValue, record);
}

// The troposphere layer does not use addSurfaceWeather: its weather sits under its own heading,
// with other zero tests and punctuation, and with numeric codes for precipitation and haze type.
QString objectDetails(const TroposphereLayerData& record) {
    QString text = titleBlock("TroposphereLayer: %1\n", record.instanceName, 19);
    addLayerHeader(text, record);
    addLineIfSet(text, "Layer: %1\n", record.layerText);
    addLineIfSet(text, "Cloud: %1\n", record.cloudText);
    text += QStringLiteral("Priority: %1\n").arg(record.priority);
    addLine(text, "Object Class: %1\n", record.className);
    addLine(text, "WFD Weather Area ID: %1\n", formatUniqueId(record.weatherAreaIdentifier));
    text += QLatin1String("\n--- Weather Conditions ---\n");
    if (record.temperature != 0.0f)
        text += QStringLiteral("Temperature: %1%2C\n").arg(fixed(record.temperature, 1)).arg(kDegreeSign);
    const WindStruct& wind = record.wind;
    // A direction alone makes no wind line here, unlike the surfaces.
    if (wind.horizontalSpeed != 0.0f || wind.verticalSpeed != 0.0f) {
        text += QStringLiteral("Wind: %1 m/s @ %2").arg(fixed(wind.horizontalSpeed, 1), degrees(wind.direction));
        if (wind.verticalSpeed != 0.0f) text += QStringLiteral(", vertical %1 m/s").arg(fixed(wind.verticalSpeed, 1));
        text += QLatin1Char('\n');
    }
    // The line needs a non-zero intensity; the type is added as a number, and a type without an
    // intensity shows nothing.
    if (record.precipitation.intensity != 0.0f) {
        text += QStringLiteral("Precipitation: intensity %1").arg(fixed(record.precipitation.intensity, 1));
        if (record.precipitation.type != 0) text += QStringLiteral(", type %1").arg(record.precipitation.type);
        text += QLatin1Char('\n');
    }
    // Haze appears only with a non-zero density, unlike on the surfaces.
    if (record.haze.density != 0.0f)
        text += QStringLiteral("Haze: density %1, type %2\n")
                    .arg(fixed(record.haze.density, 2), QString::number(record.haze.type));
    // Stored as received, not a fraction as on the surfaces.
    if (record.humidity != 0.0f) text += QStringLiteral("Humidity: %1%\n").arg(fixed(record.humidity, 1));
    if (record.barometricPressure != 0.0f)
        text += QStringLiteral("Barometric Pressure: %1 Pa\n").arg(fixed(record.barometricPressure, 1));
    if (record.visibilityRange != 0.0f)
        text += QStringLiteral("Visibility Range: %1 m\n").arg(fixed(record.visibilityRange, 1));
    return text + commonTail(record.updatesPerSecondValue, record.bytesPerSecondValue, record);
}

// Layer and current text show "[No data]" when empty; temperature and salinity always show, even
// at zero.
QString objectDetails(const SubsurfaceLayerData& record) {
    QString text = titleBlock("SubsurfaceLayer: %1\n", record.instanceName, 17);
    addLayerHeader(text, record);
    text += QLatin1String("\n--- SubsurfaceLayer Conditions ---\n");
    if (record.layerText.empty())
        text += QLatin1String("Layer: [No data]\n");
    else
        addLine(text, "Layer: %1\n", record.layerText);
    if (record.currentText.empty())
        text += QLatin1String("Current: [No data]\n");
    else
        addLine(text, "Current: %1\n", record.currentText);
    text += QStringLiteral("Temperature: %1%2C\n").arg(fixed(record.temperature, 1)).arg(kDegreeSign);
    text += QStringLiteral("Salinity: %1 PSU\n").arg(fixed(record.salinity, 1));
    // Bottom type 0 has a fixed text; any other code shows the name from formatBottomType followed
    // by the code, such as "Bottom Type: <name> (3)".
    if (record.bottomType == 0)
        text += QLatin1String("Bottom Type: No sediment (0)\n");
    else
        text += QStringLiteral("Bottom Type: %1 (%2)\n")
                    .arg(QString::fromStdString(SubsurfaceLayerData::formatBottomType(record.bottomType)),
                         QString::number(record.bottomType));
    // The extension block appears only for this class, named by its leaf or by a dotted path; for
    // any other class the heading and its lines are left out.
    if (isClass(record.className, "ZEX_SubsurfaceLayer")) {
        text += QLatin1String("\n--- ZEX Extensions ---\n");
        // Only a positive visibility is shown; zero or a negative value hides the line.
        if (record.visibilityRange > 0.0f)
            text += QStringLiteral("Visibility Range: %1 m\n").arg(fixed(record.visibilityRange, 1));
        text += QStringLiteral("Permeability: %1\n").arg(fixed(record.permeability, 3));
        text += QStringLiteral("Priority: %1\n").arg(record.priority);
        addLine(text, "WFD Weather Area ID: %1\n", formatUniqueId(record.weatherAreaIdentifier));
    }
    return text + commonTail(record.updatesPerSecondValue, record.bytesPerSecondValue, record);
}

}  // namespace DetailsPane
