#include "models/ColorConfiguration.h"

#include <QDataStream>
#include <QFile>
#include <QSaveFile>
#include <QSettings>
#include <QVariant>

#include <cctype>
#include <exception>

namespace {

// Settings key and default colour of each object type, in enum order.
struct ObjectTypeRow {
    ColorConfiguration::ObjectType type;
    const char* key;
    QRgb color;
};

const ObjectTypeRow kObjectTypes[] = {
    {ColorConfiguration::Entity, "Entity", qRgb(100, 200, 255)},
    {ColorConfiguration::EnvironmentProcess, "EnvironmentProcess", qRgb(100, 255, 150)},
    {ColorConfiguration::Aggregate, "Aggregate", qRgb(255, 200, 100)},
    {ColorConfiguration::WfdExtendedAttributes, "WfdExtendedAttributes", qRgb(255, 255, 255)},
    {ColorConfiguration::MimicObject, "MimicObject", qRgb(255, 255, 255)},
    {ColorConfiguration::RadioTransmitter, "RadioTransmitter", qRgb(200, 200, 255)},
    {ColorConfiguration::RadioReceiver, "RadioReceiver", qRgb(180, 220, 255)},
    {ColorConfiguration::METOC, "METOC", qRgb(0, 180, 180)},
    {ColorConfiguration::SensorFieldOfView, "SensorFieldOfView", qRgb(255, 255, 0)},
    {ColorConfiguration::SearchLight, "SearchLight", qRgb(255, 200, 0)},
    {ColorConfiguration::LaserLight, "LaserLight", qRgb(255, 0, 255)},
};

struct InteractionTypeRow {
    ColorConfiguration::InteractionType type;
    const char* key;
    QRgb color;
};

const InteractionTypeRow kInteractionTypes[] = {
    {ColorConfiguration::WeaponFire, "WeaponFire", qRgb(255, 100, 100)},
    {ColorConfiguration::MunitionDetonation, "MunitionDetonation", qRgb(255, 150, 50)},
    {ColorConfiguration::RadioSignal, "RadioSignal", qRgb(100, 200, 255)},
    {ColorConfiguration::Data, "Data", qRgb(200, 100, 255)},
};

const char* const kObjectGroup = "ObjectTypeColors";
const char* const kInteractionGroup = "InteractionTypeColors";

// A stored value as a colour; a value that is no colour, an invalid one or a transparent one (its text would
// not show) gives the fallback.
QColor storedColor(const QVariant& value, const QColor& fallback) {
    QColor color = value.canConvert<QColor>() ? value.value<QColor>() : QColor();
    return color.isValid() && color.alpha() > 0 ? color : fallback;
}

// The parts of a value as the settings file writes it: escapes undone, quotes dropped, split at unquoted commas.
// plain is cleared by an escape the settings' reader may take otherwise than it is read here ("\x" without a digit,
// which the reader drops; a letter it does not know; a line continuation), which the file's writer never makes.
QStringList unescapedParts(const QString& raw, bool& plain) {
    plain = true;
    QStringList parts;
    QString part;
    bool quoted = false;
    for (int i = 0; i < raw.size(); ++i) {
        const QChar c = raw.at(i);
        if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            parts << part.trimmed();
            part.clear();
        } else if (c == '\\' && i + 1 < raw.size()) {
            const QChar e = raw.at(++i);
            const int base = e == 'x' ? 16 : (e >= '0' && e <= '7') ? 8 : 0;
            if (base == 0) {
                static const QString from = QStringLiteral("abfnrtv");
                static const char to[] = "\a\b\f\n\r\t\v";
                const int k = from.indexOf(e);
                if (k < 0 && !QStringLiteral("\"'?\\").contains(e)) plain = false;
                part += k >= 0 ? QChar::fromLatin1(to[k]) : e;
                continue;
            }
            if (base == 16 && (i + 1 >= raw.size() || !isxdigit(raw.at(i + 1).toLatin1()))) plain = false;
            uint code = 0;
            int j = base == 16 ? i + 1 : i;
            for (; j < raw.size(); ++j) {
                bool ok = false;
                const uint digit = QString(raw.at(j)).toUInt(&ok, base);
                if (!ok) break;
                code = code * base + digit;
            }
            i = j - 1;
            part += QChar(static_cast<ushort>(code & 0xFFFF));
        } else {
            part += c;
        }
    }
    return parts << part.trimmed();
}

// Whether the settings' own reader may be given the value. It turns "@Variant(...)" into a value through a data
// stream that trusts the sizes inside (a list claiming 2^31-1 elements throws std::bad_alloc; other types crash
// outright), so the only such value let through is a whole colour: type 67, then a colour kind Qt knows, alpha, red,
// green, blue and padding.
bool isSafeStoredValue(const QString& raw) {
    bool plain = true;
    const QStringList parts = unescapedParts(raw, plain);
    // Read otherwise by the settings' reader, a value might hold a variant this check does not see.
    if (!plain) return false;
    const QString prefix = QStringLiteral("@Variant(");
    bool anyVariant = false;
    for (const QString& part : parts) anyVariant = anyVariant || part.startsWith(prefix);
    if (!anyVariant) return true;
    if (parts.size() != 1 || !parts.front().endsWith(')')) return false;
    const QByteArray bytes = parts.front().mid(prefix.size(), parts.front().size() - prefix.size() - 1).toLatin1();
    QDataStream stream(bytes);
    quint32 type = 0;
    quint8 kind = 0;
    stream >> type >> kind;
    // The colour's kind must be one Qt knows: the reader copies any byte into it.
    return bytes.size() == 15 && type == QMetaType::QColor && kind <= QColor::ExtendedRgb;
}

// Drops from the settings file every line whose value the settings' reader must not see (see isSafeStoredValue),
// in whatever group it stands: the reader is lenient about group headers ("[ObjectTypeColors" without its bracket
// still opens that group), and the file holds nothing but colours. True when the file needs nothing or was
// rewritten; false when it could not be.
bool dropUnsafeStoredColors(const QString& path) {
    QFile file(path);
    if (!file.exists()) return true;
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QList<QByteArray> lines = file.readAll().split('\n');
    file.close();
    QByteArray kept;
    bool dropped = false;
    for (int i = 0; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        // A value may go on over the next line after a final backslash.
        while (line.endsWith('\\') && i + 1 < lines.size()) line += '\n' + lines[++i];
        const QByteArray trimmed = line.trimmed();
        if (!trimmed.startsWith('[') && trimmed.contains('=') &&
            !isSafeStoredValue(QString::fromLatin1(trimmed.mid(trimmed.indexOf('=') + 1)))) {
            dropped = true;
            continue;
        }
        kept += line;
        if (i + 1 < lines.size()) kept += '\n';
    }
    if (!dropped) return true;
    QSaveFile repaired(path);
    return repaired.open(QIODevice::WriteOnly) && repaired.write(kept) == kept.size() && repaired.commit();
}

}  // namespace

ColorConfiguration* ColorConfiguration::instance() {
    static ColorConfiguration configuration;
    return &configuration;
}

ColorConfiguration::ColorConfiguration(QObject* parent)
    : QObject(parent),
      m_settings(
          new QSettings(QSettings::NativeFormat, QSettings::UserScope, "ZEX Technologies", "zexTriadHlaVigil", this)) {
    initializeDefaultColors();
    // A damaged value is removed before the settings' reader parses its group; should that fail, the colour
    // groups are not read at all and every colour keeps its default.
    const bool readable = dropUnsafeStoredColors(m_settings->fileName());
    m_settings->sync();
    if (!readable) return;
    try {
        loadColors();
    } catch (const std::exception&) {
        initializeDefaultColors();
    }
}

ColorConfiguration::~ColorConfiguration() = default;

QColor ColorConfiguration::getObjectTypeColor(ObjectType type) const {
    return m_objectColors.value(type, QColor());
}

QColor ColorConfiguration::getInteractionTypeColor(InteractionType type) const {
    return m_interactionColors.value(type, QColor());
}

QColor ColorConfiguration::getInteractionColor(const QString& interactionClassName) const {
    InteractionType type = WeaponFire;
    if (interactionClassName == "WeaponFire")
        type = WeaponFire;
    else if (interactionClassName == "MunitionDetonation")
        type = MunitionDetonation;
    else if (interactionClassName == "RadioSignal")
        type = RadioSignal;
    else if (interactionClassName == "Data")
        type = Data;
    else if (interactionClassName == "EncodedAudioRadioSignal" || interactionClassName == "RawBinaryRadioSignal" ||
             interactionClassName == "DatabaseIndexRadioSignal" ||
             interactionClassName == "ApplicationSpecificRadioSignal")
        type = RadioSignal;
    return getInteractionTypeColor(type);
}

void ColorConfiguration::setObjectTypeColor(ObjectType type, const QColor& color) {
    if (m_objectColors.value(type, QColor()) == color) return;
    m_objectColors.insert(type, color);
    saveColors();
    emit colorsChanged();
}

void ColorConfiguration::setInteractionTypeColor(InteractionType type, const QColor& color) {
    if (m_interactionColors.value(type, QColor()) == color) return;
    m_interactionColors.insert(type, color);
    saveColors();
    emit colorsChanged();
}

void ColorConfiguration::resetToDefaults() {
    initializeDefaultColors();
    saveColors();
    emit colorsChanged();
}

void ColorConfiguration::saveColors() {
    m_settings->beginGroup(kObjectGroup);
    for (auto it = m_objectColors.cbegin(); it != m_objectColors.cend(); ++it)
        m_settings->setValue(objectTypeToString(it.key()), QVariant::fromValue(it.value()));
    m_settings->endGroup();
    m_settings->beginGroup(kInteractionGroup);
    for (auto it = m_interactionColors.cbegin(); it != m_interactionColors.cend(); ++it)
        m_settings->setValue(interactionTypeToString(it.key()), QVariant::fromValue(it.value()));
    m_settings->endGroup();
    bool synced = true;
    try {
        m_settings->sync();
    } catch (const std::exception&) {
        synced = false;
    }
    if (!synced || m_settings->status() != QSettings::NoError) {
        const QString reason = QStringLiteral("The colours could not be saved to %1 (%2); they apply until the "
                                              "program ends.")
                                   .arg(m_settings->fileName(), m_settings->status() == QSettings::FormatError
                                                                    ? QStringLiteral("the file is damaged")
                                                                    : QStringLiteral("the file is not writable"));
        qWarning("%s", qPrintable(reason));
        emit saveFailed(reason);
    }
}

QColor ColorConfiguration::defaultObjectTypeColor(ObjectType type) {
    for (const auto& row : kObjectTypes)
        if (row.type == type) return QColor(row.color);
    return QColor();
}

QColor ColorConfiguration::defaultInteractionTypeColor(InteractionType type) {
    for (const auto& row : kInteractionTypes)
        if (row.type == type) return QColor(row.color);
    return QColor();
}

void ColorConfiguration::initializeDefaultColors() {
    for (const auto& row : kObjectTypes) m_objectColors.insert(row.type, QColor(row.color));
    for (const auto& row : kInteractionTypes) m_interactionColors.insert(row.type, QColor(row.color));
}

void ColorConfiguration::loadColors() {
    // A value that cannot be read as a colour keeps the default: an invalid colour would paint the table's
    // text in the view's own colour and lose the type's distinction.
    m_settings->beginGroup(kObjectGroup);
    for (auto it = m_objectColors.begin(); it != m_objectColors.end(); ++it) {
        const QString key = objectTypeToString(it.key());
        if (m_settings->contains(key))
            it.value() = storedColor(m_settings->value(key), defaultObjectTypeColor(it.key()));
    }
    m_settings->endGroup();
    m_settings->beginGroup(kInteractionGroup);
    for (auto it = m_interactionColors.begin(); it != m_interactionColors.end(); ++it) {
        const QString key = interactionTypeToString(it.key());
        if (m_settings->contains(key))
            it.value() = storedColor(m_settings->value(key), defaultInteractionTypeColor(it.key()));
    }
    m_settings->endGroup();
}

QString ColorConfiguration::objectTypeToString(ObjectType type) {
    for (const auto& row : kObjectTypes)
        if (row.type == type) return QString::fromLatin1(row.key);
    return QString();
}

QString ColorConfiguration::interactionTypeToString(InteractionType type) {
    for (const auto& row : kInteractionTypes)
        if (row.type == type) return QString::fromLatin1(row.key);
    return QString();
}
