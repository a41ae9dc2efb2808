// What the object table shows in each cell: header texts, cell texts by row kind and column, font and colours.
#include "models/ColorConfiguration.h"
#include "models/ReadableColor.h"
#include "models/EntityTableModel.h"

#include "records/AggregateData.h"
#include "records/Clock.h"
#include "records/EntityData.h"
#include "records/EnvironmentProcessData.h"
#include "records/LandSurfaceData.h"
#include "records/LaserLightData.h"
#include "records/MimicObjectData.h"
#include "records/RadioReceiverData.h"
#include "records/RadioTransmitterData.h"
#include "records/SearchLightData.h"
#include "records/SensorFieldOfViewData.h"
#include "records/SubsurfaceLayerData.h"
#include "records/TroposphereLayerData.h"
#include "records/WaterSurfaceData.h"
#include "records/WfdExtendedAttributesData.h"
#include "registry/AttributeConfig.h"
#include "registry/AttributeConfigRegistry.h"

#include <QColor>
#include <QDateTime>
#include <QDebug>
#include <QFont>

#include <exception>

namespace {

// The placeholder shown wherever a kind has no value for a column or its text is empty.
const QString kNoValue = QStringLiteral("--");

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}
QString textOrDashes(const std::string& utf8) {
    return utf8.empty() ? kNoValue : text(utf8);
}
QString fixed(double value, int decimals) {
    return QString::number(value, 'f', decimals);
}

// Rates of the kinds other than entities: "0.0" for nothing, negative or not.
QString rateText(double value) {
    // Example: 2.34 shows as "2.3", while 0 and -1 both show as "0.0".
    return value > 0.0 ? fixed(value, 1) : QStringLiteral("0.0");
}

// Units step by 1000, not 1024: 1500 gives "1.5 KB/s" and 2500000 gives "2.5 MB/s". The limits are
// tested before rounding, so 999.96 shows as "1000.0 B/s".
QString entityBytesText(double bytesPerSecond) {
    if (bytesPerSecond < 1000.0) return QStringLiteral("%1 B/s").arg(fixed(bytesPerSecond, 1));
    if (bytesPerSecond < 1000000.0) return QStringLiteral("%1 KB/s").arg(fixed(bytesPerSecond / 1000.0, 1));
    return QStringLiteral("%1 MB/s").arg(fixed(bytesPerSecond / 1000000.0, 1));
}

// Only child rows get a prefix (see instanceNameText): an indent and marker, plus a label for
// every kind except the WFD rows. Any other kind gets an empty prefix.
const char* childPrefix(EntityRowKind kind) {
    switch (kind) {
        case EntityRowKind::WfdExtendedAttributes:
            return "  \u2514\u2500 ";
        case EntityRowKind::MimicObject:
            return "  \u2514\u2500 Mimic: ";
        case EntityRowKind::RadioTransmitter:
            return "  \u2514\u2500 Radio: ";
        case EntityRowKind::RadioReceiver:
            return "  \u2514\u2500 Receiver: ";
        case EntityRowKind::SensorFieldOfView:
            return "  \u2514\u2500 Sensor: ";
        case EntityRowKind::SearchLight:
            return "  \u2514\u2500 SearchLight: ";
        case EntityRowKind::LaserLight:
            return "  \u2514\u2500 LaserLight: ";
        default:
            return "";
    }
}

// Kind names for the class column; the first group shows the record's class name when it has one.
const char* kindName(EntityRowKind kind, bool& classNameWins) {
    classNameWins = true;
    switch (kind) {
        case EntityRowKind::Entity:
            return "Entity";
        case EntityRowKind::WfdExtendedAttributes:
            return "WfdExtended";
        case EntityRowKind::Aggregate:
            return "Aggregate";
        case EntityRowKind::LandSurface:
            return "LandSurface";
        case EntityRowKind::WaterSurface:
            return "WaterSurface";
        case EntityRowKind::TroposphereLayer:
            return "TroposphereLayer";
        case EntityRowKind::SubsurfaceLayer:
            return "SubsurfaceLayer";
        default:
            break;
    }
    classNameWins = false;
    switch (kind) {
        case EntityRowKind::MimicObject:
            return "MimicObject";
        case EntityRowKind::RadioTransmitter:
            return "RadioTransmitter";
        case EntityRowKind::RadioReceiver:
            return "RadioReceiver";
        case EntityRowKind::EnvironmentProcess:
            return "EnvironmentProcess";
        case EntityRowKind::SensorFieldOfView:
            return "SensorFieldOfView";
        case EntityRowKind::SearchLight:
            return "SearchLight";
        case EntityRowKind::LaserLight:
            return "LaserLight";
        default:
            return "Unknown";
    }
}

// The four environment layer kinds share layerText for their identifying columns and keep their
// kind colour when removed.
bool isEnvironmentLayer(EntityRowKind kind) {
    return kind == EntityRowKind::LandSurface || kind == EntityRowKind::WaterSurface ||
           kind == EntityRowKind::TroposphereLayer || kind == EntityRowKind::SubsurfaceLayer;
}

// Every kind not listed, including all four environment layers, is coloured as METOC.
ColorConfiguration::ObjectType colorType(EntityRowKind kind) {
    switch (kind) {
        case EntityRowKind::Entity:
            return ColorConfiguration::Entity;
        case EntityRowKind::EnvironmentProcess:
            return ColorConfiguration::EnvironmentProcess;
        case EntityRowKind::Aggregate:
            return ColorConfiguration::Aggregate;
        case EntityRowKind::WfdExtendedAttributes:
            return ColorConfiguration::WfdExtendedAttributes;
        case EntityRowKind::MimicObject:
            return ColorConfiguration::MimicObject;
        case EntityRowKind::RadioTransmitter:
            return ColorConfiguration::RadioTransmitter;
        case EntityRowKind::RadioReceiver:
            return ColorConfiguration::RadioReceiver;
        case EntityRowKind::SensorFieldOfView:
            return ColorConfiguration::SensorFieldOfView;
        case EntityRowKind::SearchLight:
            return ColorConfiguration::SearchLight;
        case EntityRowKind::LaserLight:
            return ColorConfiguration::LaserLight;
        default:
            return ColorConfiguration::METOC;
    }
}

// The identification texts every environment layer has; true when the name is one of them.
bool layerText(const EnvironmentLayerFrame& layer, const std::string& name, QString& out) {
    if (name == "Marking" || name == "Name")
        out = textOrDashes(layer.name);
    else if (name == "ServiceId")
        out = textOrDashes(layer.serviceIdText);
    else if (name == "GeoReference")
        out = textOrDashes(layer.geoReference);
    else
        return false;
    return true;
}

// A table of member-function pointers replaces a chain of ifs. It is scanned in order, and the
// first entry whose name matches is called. The formatter's text is shown as it comes, even when
// empty. Any other name shows "--".
QString wfdText(const WfdExtendedAttributesData& r, const std::string& name) {
    using Formatter = std::string (WfdExtendedAttributesData::*)() const;
    static const std::pair<const char*, Formatter> kFormatters[] = {
        {"AssociatedObjectIdentifier", &WfdExtendedAttributesData::formatAssociatedObjectIdentifier},
        {"WfdObjectDataVersion", &WfdExtendedAttributesData::formatObjectDataVersion},
        {"WfdPropertyVersion", &WfdExtendedAttributesData::formatPropertyVersion},
        {"AssociatedEntityIdentifier", &WfdExtendedAttributesData::formatAssociatedEntityIdentifier},
        {"ObjectLabel", &WfdExtendedAttributesData::formatObjectLabel},
        {"EchelonId", &WfdExtendedAttributesData::formatEchelonId},
        {"OverlayParent", &WfdExtendedAttributesData::formatOverlayParent},
        {"WfdFlags", &WfdExtendedAttributesData::formatWfdFlags},
        {"WfdSessionId", &WfdExtendedAttributesData::formatSessionId},
        {"WfdMessageVersionSupported", &WfdExtendedAttributesData::formatMessageVersionSupported},
        {"RulesOfEngagement", &WfdExtendedAttributesData::formatRulesOfEngagement},
        {"BoundingVolume", &WfdExtendedAttributesData::formatBoundingVolume},
        {"BoundingVolumeOffset", &WfdExtendedAttributesData::formatBoundingVolumeOffset},
        {"SimEngineAddress", &WfdExtendedAttributesData::formatSimEngineAddress},
    };
    for (const auto& formatter : kFormatters)
        if (name == formatter.first) return text((r.*formatter.second)());
    return kNoValue;
}

QString aggregateText(const AggregateData& r, const std::string& name) {
    // Each pair of names gives the same value, so the entity columns "EntityIdentifier" and
    // "EntityType" show the aggregate's identifier and type.
    if (name == "EntityIdentifier" || name == "AggregateIdentifier") return textOrDashes(r.aggregateIdentifier);
    if (name == "EntityType" || name == "AggregateType") return textOrDashes(r.aggregateType);
    if (name == "Spatial") return textOrDashes(r.spatial);
    if (name == "ForceIdentifier") return textOrDashes(r.forceIdentifier);
    if (name == "Marking") return textOrDashes(r.marking);
    if (name == "UniqueId") return textOrDashes(r.uniqueId);
    if (name == "Callsign") return textOrDashes(r.callsign);
    // State and formation always go through the record's formatter and never fall back to "--".
    if (name == "AggregateState") return text(r.formatAggregateState());
    if (name == "Formation") return text(r.formatFormation());
    return kNoValue;
}

}  // namespace

// Column layout: instance name and class come first, the last three columns are fixed, and the
// attribute columns lie in between, offset by kLeadingColumns. The fixed columns are tested before
// the attribute lookup, so they win even when the table is very narrow.
QString EntityTableModel::columnHeaderText(int section) const {
    const int count = columnCount();
    if (section == 0) return QStringLiteral("Instance Name");
    if (section == 1) return QStringLiteral("Object Class");
    if (section == count - 1) return QStringLiteral("Last Update");
    if (section == count - 2) return QStringLiteral("Updates/sec");
    if (section == count - 3) return QStringLiteral("Bytes/sec");
    const int index = section - kLeadingColumns;
    // Out-of-range sections and bad configurations return a visible marker text as the header, and
    // log an error rather than throwing out of headerData.
    if (index < 0 || index >= static_cast<int>(m_displayedAttributes.size())) return QStringLiteral("Unknown");
    try {
        const AttributeConfig* config = m_displayedAttributes[static_cast<std::size_t>(index)];
        if (!config) {
            qDebug() << "ERROR: m_displayedAttributes[" << index << "] is null!";
            return QStringLiteral("NULL_CONFIG");
        }
        if (config->displayName.empty()) {
            qDebug() << "ERROR: Empty attribute name at index" << index;
            return QStringLiteral("EMPTY_NAME_%1").arg(index);
        }
        return text(config->displayName);
    } catch (const std::exception& e) {
        qDebug() << "ERROR: Exception accessing attribute name at index" << index << ":" << e.what();
        return QStringLiteral("EXCEPTION_%1").arg(index);
    } catch (...) {
        qDebug() << "ERROR: Unknown exception accessing attribute name at index" << index;
        return QStringLiteral("UNKNOWN_ERROR_%1").arg(index);
    }
}

QVariant EntityTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Only horizontal display text is given; vertical headers and other roles fall back to the
    // view's defaults.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return QVariant();
    return columnHeaderText(section);
}

QVariant EntityTableModel::data(const QModelIndex& index, int role) const {
    // A valid index rules out negative rows and columns, so only the upper bounds need checking
    // before m_rows is read.
    if (!index.isValid() || index.row() >= static_cast<int>(m_rows.size()) || index.column() >= columnCount())
        return QVariant();
    const EntityTableRow& row = m_rows[static_cast<std::size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
            return displayData(row, index.column());
        case Qt::FontRole: {
            const RecordFrame* record = row.record();
            // Removed records are shown in italics; rows without a record, and live rows, use the
            // view's font.
            if (!record || !record->removed) return QVariant();
            QFont font;
            font.setItalic(true);
            return font;
        }
        case Qt::BackgroundRole:
            return backgroundData(row);
        case Qt::ForegroundRole:
            return foregroundData(row);
        default:
            return QVariant();
    }
}

// Display text for one cell. The name and class columns are filled even without a record. Every
// other column is blank when the record is missing.
QVariant EntityTableModel::displayData(const EntityTableRow& row, int column) const {
    const RecordFrame* record = row.record();
    if (column == 0) return instanceNameText(row);
    if (column == 1) return objectClassText(row);
    if (!record) return QString();

    switch (specialColumn(column)) {
        case SpecialColumn::LastUpdate: {
            // A removed record shows its removal time, not its last update. Ticks are divided by
            // kTicksPerSecond into epoch seconds and shown as local time, for example "14:05:09
            // (Removed)".
            const std::int64_t ticks = record->removed ? record->removalTime : record->lastUpdateTime;
            QString time = QDateTime::fromSecsSinceEpoch(ticks / kTicksPerSecond, Qt::LocalTime).toString("HH:mm:ss");
            if (record->removed) time += QStringLiteral(" (Removed)");
            return time;
        }
        case SpecialColumn::UpdatesPerSecond:
        case SpecialColumn::BytesPerSecond: {
            const bool updates = specialColumn(column) == SpecialColumn::UpdatesPerSecond;
            // Entities prune their update history before the rates are read, so each paint shows
            // current rates. A removed entity shows "--" instead of a rate.
            if (row.kind == EntityRowKind::Entity) {
                if (record->removed) return kNoValue;
                row.entity->pruneUpdateHistory();
                return updates ? QStringLiteral("%1/s").arg(fixed(row.entity->updatesPerSecond(), 1))
                               : entityBytesText(row.entity->bytesPerSecond());
            }
            double value = 0.0;
            // One generic lambda reads either rate from each attached record type; all of these
            // types expose both rate methods.
            const auto rates = [&](auto& r) { value = updates ? r.updatesPerSecond() : r.bytesPerSecond(); };
            switch (row.kind) {
                case EntityRowKind::WfdExtendedAttributes:
                    rates(*row.wfdExtendedAttributes);
                    break;
                case EntityRowKind::MimicObject:
                    rates(*row.mimicObject);
                    break;
                case EntityRowKind::RadioTransmitter:
                    rates(*row.radioTransmitter);
                    break;
                case EntityRowKind::RadioReceiver:
                    rates(*row.radioReceiver);
                    break;
                case EntityRowKind::SensorFieldOfView:
                    rates(*row.sensorFieldOfView);
                    break;
                case EntityRowKind::SearchLight:
                    rates(*row.searchLight);
                    break;
                case EntityRowKind::LaserLight:
                    rates(*row.laserLight);
                    break;
                default: {
                    // Aggregates, environment processes and layers have no rate methods of their
                    // own. Their rates come from lastSecondRates at the current clock tick.
                    const LastSecondRates last = lastSecondRates(row, Clock::nowTicks());
                    value = updates ? last.updates : last.bytes;
                }
            }
            return rateText(value);
        }
        case SpecialColumn::None:
            break;
    }

    // Both attribute helpers index m_displayedAttributes without a bounds check. The column must
    // therefore lie between the leading and the three fixed columns.
    const int attributeIndex = column - kLeadingColumns;
    if (row.kind == EntityRowKind::Entity) return entityAttributeText(*row.entity, attributeIndex);
    return attachedAttributeText(row, attributeIndex);
}

QString EntityTableModel::instanceNameText(const EntityTableRow& row) const {
    const RecordFrame* record = row.record();
    if (!record) return QString();
    QString name = text(record->instanceName);
    // Child rows get their kind prefix, for example "Radio: " after the indent.
    if (row.childRow) name.prepend(QString::fromUtf8(childPrefix(row.kind)));
    // The removed suffix follows the name, so a removed child row keeps its prefix and ends in "
    // [REMOVED]".
    if (record->removed) name += QStringLiteral(" [REMOVED]");
    return name;
}

QString EntityTableModel::objectClassText(const EntityTableRow& row) const {
    const RecordFrame* record = row.record();
    bool classNameWins = false;
    // The fixed kind names are plain ASCII, so Latin-1 conversion is enough; record class names go
    // through UTF-8 instead.
    QString name = QString::fromLatin1(kindName(row.kind, classNameWins));
    if (classNameWins && record && !record->className.empty()) name = text(record->className);
    // "HLAobjectRoot.BaseEntity.PhysicalEntity.Platform" shows "Platform"; a trailing dot shows nothing.
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.mid(dot + 1);
}

QString EntityTableModel::entityAttributeText(const EntityData& entity, int attributeIndex) const {
    const AttributeConfig* config = m_displayedAttributes[static_cast<std::size_t>(attributeIndex)];
    // A missing configuration or an empty attribute name shows "INVALID" in the cell and skips the
    // registry lookup.
    if (!config || config->hlaAttributeName.empty()) {
        qDebug() << "WARNING: Invalid config or empty hlaAttributeName in EntityTableModel::data()";
        return QStringLiteral("INVALID");
    }
    // Names of 1000 characters or more are refused before the lookup and show "INVALID_ATTR_NAME".
    if (config->hlaAttributeName.size() >= 1000) {
        qDebug() << "WARNING: Invalid hlaAttributeName in config - empty or too large:"
                 << config->hlaAttributeName.size();
        return QStringLiteral("INVALID_ATTR_NAME");
    }
    try {
        // The registry turns the entity's value for the HLA attribute name into text. Any
        // exception it throws is logged, and the cell shows "ERROR".
        return text(AttributeConfigRegistry::getInstance().getEntityAttributeValue(entity, config->hlaAttributeName));
    } catch (const std::exception& e) {
        qDebug() << "EXCEPTION in EntityTableModel::data() getting attribute value:" << e.what();
    } catch (...) {
        qDebug() << "UNKNOWN EXCEPTION in EntityTableModel::data()";
    }
    return QStringLiteral("ERROR");
}

QString EntityTableModel::attachedAttributeText(const EntityTableRow& row, int attributeIndex) const {
    const AttributeConfig* config = m_displayedAttributes[static_cast<std::size_t>(attributeIndex)];
    // For non-entity rows, a missing configuration or record shows "--". Matching is by HLA
    // attribute name unless a case below says otherwise.
    if (!config || !row.record()) return kNoValue;
    const std::string& name = config->hlaAttributeName;
    QString out;
    switch (row.kind) {
        case EntityRowKind::WfdExtendedAttributes:
            return wfdText(*row.wfdExtendedAttributes, name);
        case EntityRowKind::MimicObject:
            // A mimic object fills only its ObjectIdentifier column.
            return name == "ObjectIdentifier" ? text(row.mimicObject->formatObjectIdentifier()) : kNoValue;
        // The registry's Marking configuration carries "Marking" as both names; these kinds match the label.
        case EntityRowKind::RadioTransmitter:
            return config->displayName == "Marking" ? QStringLiteral("Index: %1").arg(row.radioTransmitter->radioIndex)
                                                    : kNoValue;
        case EntityRowKind::RadioReceiver:
            return config->displayName == "Marking" ? QStringLiteral("Index: %1").arg(row.radioReceiver->radioIndex)
                                                    : kNoValue;
        case EntityRowKind::EnvironmentProcess:
            // An environment process shows its records summary in the Marking column; an empty
            // summary shows "--".
            return config->displayName == "Marking" ? textOrDashes(row.environmentProcess->recordsSummary) : kNoValue;
        case EntityRowKind::Aggregate:
            return aggregateText(*row.aggregate, name);
        case EntityRowKind::LandSurface: {
            const LandSurfaceData& r = *row.landSurface;
            // The shared layer fields are tried first, so a layer's own field can never shadow
            // Marking, Name, ServiceId or GeoReference.
            if (layerText(r, name, out)) return out;
            if (name == "Snow") return textOrDashes(r.snowText);
            if (name == "Moisture") return textOrDashes(r.moistureText);
            if (name == "IceCondition") return textOrDashes(r.iceConditionText);
            return kNoValue;
        }
        case EntityRowKind::WaterSurface: {
            const WaterSurfaceData& r = *row.waterSurface;
            if (layerText(r, name, out)) return out;
            if (name == "SeaState") return textOrDashes(r.seaStateText);
            // Numeric layer values always show with two decimals: 35 gives "35.00", and 0 gives
            // "0.00" rather than "--".
            if (name == "Salinity") return fixed(r.salinity, 2);
            if (name == "Tide") return fixed(r.tide, 2);
            return kNoValue;
        }
        case EntityRowKind::TroposphereLayer: {
            const TroposphereLayerData& r = *row.troposphereLayer;
            if (layerText(r, name, out)) return out;
            if (name == "Layer") return textOrDashes(r.layerText);
            if (name == "Cloud") return textOrDashes(r.cloudText);
            return kNoValue;
        }
        case EntityRowKind::SubsurfaceLayer: {
            const SubsurfaceLayerData& r = *row.subsurfaceLayer;
            if (layerText(r, name, out)) return out;
            // Only whether layer or current data exists is shown, as a fixed marker text; the
            // content itself is not shown.
            if (name == "Layer") return r.layerText.empty() ? kNoValue : QStringLiteral("[Layer data]");
            if (name == "Current") return r.currentText.empty() ? kNoValue : QStringLiteral("[Current data]");
            if (name == "Temperature") return fixed(r.temperature, 2);
            // The bottom type always goes through the shared formatter and never shows "--".
            if (name == "BottomType") return text(SubsurfaceLayerData::formatBottomType(r.bottomType));
            return kNoValue;
        }
        default:
            return kNoValue;
    }
}

QVariant EntityTableModel::backgroundData(const EntityTableRow& row) const {
    const RecordFrame* record = row.record();
    const EntityRowKind kind = row.kind;
    // Only entities, WFD rows, mimic objects and layers get the pale removed background. Radios,
    // sensors, lights, aggregates and environment processes keep their usual background when
    // removed.
    const bool fadesWhenRemoved = kind == EntityRowKind::Entity || kind == EntityRowKind::WfdExtendedAttributes ||
                                  kind == EntityRowKind::MimicObject || isEnvironmentLayer(kind);
    // This is tested first, so a removed WFD or mimic row is pale instead of dark grey.
    if (fadesWhenRemoved && record && record->removed) return QColor(245, 245, 245);
    // WFD and mimic rows are always dark grey, whether or not they are child rows.
    if (kind == EntityRowKind::WfdExtendedAttributes || kind == EntityRowKind::MimicObject)
        return QColor(110, 110, 110);
    const bool attachedKind = kind == EntityRowKind::RadioTransmitter || kind == EntityRowKind::RadioReceiver ||
                              kind == EntityRowKind::SensorFieldOfView || kind == EntityRowKind::SearchLight ||
                              kind == EntityRowKind::LaserLight;
    // Radios, sensors and lights are dark grey only as child rows. An invalid QVariant leaves the
    // view's own background in place.
    if (attachedKind && row.childRow) return QColor(110, 110, 110);
    return QVariant();
}

QVariant EntityTableModel::foregroundData(const EntityTableRow& row) const {
    const RecordFrame* record = row.record();
    // The grey of removed rows reads on the dark table itself; on a row of its own background the kind's colour
    // (or that grey) is moved in lightness until it reads there too.
    const QColor color = !isEnvironmentLayer(row.kind) && record && record->removed
                             ? QColor(140, 140, 140)
                             : ColorConfiguration::instance()->getObjectTypeColor(colorType(row.kind));
    const QVariant background = backgroundData(row);
    // With no background of its own, the row's colour is used unchanged on the table's background.
    return background.isValid() ? readableOn(color, background.value<QColor>()) : color;
}
