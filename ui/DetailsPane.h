// The plain-text reports that the main window's details pane shows for a selected object: a title with the
// instance name, an underline, one label line per attribute and, for every kind but entities, a tail with the
// update rate, data rate, last update time and removal time. Widget-free, so a QTextEdit shows the text with
// setPlainText and tests read it as it is.
#pragma once

#include <QString>

#include <cstdint>
#include <string>

struct EntityData;
struct WfdExtendedAttributesData;
struct MimicObjectData;
struct RadioTransmitterData;
struct RadioReceiverData;
struct EnvironmentProcessData;
struct AggregateData;
struct LandSurfaceData;
struct WaterSurfaceData;
struct TroposphereLayerData;
struct SubsurfaceLayerData;
struct SensorFieldOfViewData;
struct SearchLightData;
struct LaserLightData;
struct RecordFrame;
struct EntityTableRow;
class EnumerationMapping;

namespace DetailsPane {

// Record ticks as local time, "%Y-%m-%d %H:%M:%S" (whole seconds, truncated).
QString detailsTime(std::int64_t ticks);

// The title literal with the name, then "=" for the name's byte length plus extra, then an empty line.
QString titleBlock(const char* titleLiteral, const std::string& instanceName, int extra);
// An empty line, the two rates with one decimal, the last update and, for a removed record, the removal time.
QString commonTail(double updatesPerSecond, double bytesPerSecond, const RecordFrame& record);

// The kinds whose rate functions prune the record's update history take the record by non-const reference.
QString objectDetails(const EntityData& entity);
QString objectDetails(const WfdExtendedAttributesData& record);
QString objectDetails(MimicObjectData& record);
QString objectDetails(RadioTransmitterData& record);
QString objectDetails(RadioReceiverData& record);
QString objectDetails(const SensorFieldOfViewData& record);
QString objectDetails(const SearchLightData& record);
QString objectDetails(const LaserLightData& record);

// The environment, aggregate and METOC layer kinds. The mapping (the federate's, may be null) names the
// environment records.
QString objectDetails(const EnvironmentProcessData& record, const EnumerationMapping* mapping);
QString objectDetails(const AggregateData& record);
QString objectDetails(const LandSurfaceData& record);
QString objectDetails(const WaterSurfaceData& record);
QString objectDetails(const TroposphereLayerData& record);
QString objectDetails(const SubsurfaceLayerData& record);

// The text of an object table row of any kind, as the pane shows the selected object; a null QString when the
// row's kind is unknown or its record of that kind is missing. The mapping is the federate's (may be null).
QString rowDetails(const EntityTableRow& row, const EnumerationMapping* mapping);
// The text of a row of kind 0 to 3 or 5 to 10, the kinds the history viewer's "show object" reaches; for any
// other kind, or a row without its record, "Error: Could not retrieve object data.".
QString formatObjectDetails(const EntityTableRow& row, const EnumerationMapping* mapping);
// Whether the row shows the object of this instance name (case-sensitive); false for a row without its record.
bool rowShowsObject(const EntityTableRow& row, const QString& instanceName);

}  // namespace DetailsPane
