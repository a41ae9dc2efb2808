#include "models/ColorConfiguration.h"

#include <QSettings>
#include <QVariant>

namespace {

// Settings key and default colour of each object type, in enum order.
struct ObjectTypeRow
{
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

struct InteractionTypeRow
{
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

// A stored value as a colour; a value that is no colour (or an invalid one) gives the fallback.
QColor storedColor(const QVariant& value, const QColor& fallback)
{
    QColor color = value.canConvert<QColor>() ? value.value<QColor>() : QColor();
    return color.isValid() ? color : fallback;
}

} // namespace

ColorConfiguration* ColorConfiguration::instance()
{
    static ColorConfiguration configuration;
    return &configuration;
}

ColorConfiguration::ColorConfiguration(QObject* parent)
    : QObject(parent)
    , m_settings(new QSettings(QSettings::NativeFormat, QSettings::UserScope, "ZEX Technologies", "zexTriadHlaVigil",
                               this))
{
    initializeDefaultColors();
    loadColors();
}

ColorConfiguration::~ColorConfiguration() = default;

QColor ColorConfiguration::getObjectTypeColor(ObjectType type) const
{
    return m_objectColors.value(type, QColor());
}

QColor ColorConfiguration::getInteractionTypeColor(InteractionType type) const
{
    return m_interactionColors.value(type, QColor());
}

QColor ColorConfiguration::getInteractionColor(const QString& interactionClassName) const
{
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

void ColorConfiguration::setObjectTypeColor(ObjectType type, const QColor& color)
{
    if (m_objectColors.value(type, QColor()) == color)
        return;
    m_objectColors.insert(type, color);
    saveColors();
    emit colorsChanged();
}

void ColorConfiguration::setInteractionTypeColor(InteractionType type, const QColor& color)
{
    if (m_interactionColors.value(type, QColor()) == color)
        return;
    m_interactionColors.insert(type, color);
    saveColors();
    emit colorsChanged();
}

void ColorConfiguration::resetToDefaults()
{
    initializeDefaultColors();
    saveColors();
    emit colorsChanged();
}

void ColorConfiguration::saveColors()
{
    m_settings->beginGroup(kObjectGroup);
    for (auto it = m_objectColors.cbegin(); it != m_objectColors.cend(); ++it)
        m_settings->setValue(objectTypeToString(it.key()), QVariant::fromValue(it.value()));
    m_settings->endGroup();
    m_settings->beginGroup(kInteractionGroup);
    for (auto it = m_interactionColors.cbegin(); it != m_interactionColors.cend(); ++it)
        m_settings->setValue(interactionTypeToString(it.key()), QVariant::fromValue(it.value()));
    m_settings->endGroup();
    m_settings->sync();
}

QColor ColorConfiguration::defaultObjectTypeColor(ObjectType type)
{
    for (const auto& row : kObjectTypes)
        if (row.type == type)
            return QColor(row.color);
    return QColor();
}

QColor ColorConfiguration::defaultInteractionTypeColor(InteractionType type)
{
    for (const auto& row : kInteractionTypes)
        if (row.type == type)
            return QColor(row.color);
    return QColor();
}

void ColorConfiguration::initializeDefaultColors()
{
    for (const auto& row : kObjectTypes)
        m_objectColors.insert(row.type, QColor(row.color));
    for (const auto& row : kInteractionTypes)
        m_interactionColors.insert(row.type, QColor(row.color));
}

void ColorConfiguration::loadColors()
{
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

QString ColorConfiguration::objectTypeToString(ObjectType type)
{
    for (const auto& row : kObjectTypes)
        if (row.type == type)
            return QString::fromLatin1(row.key);
    return QString();
}

QString ColorConfiguration::interactionTypeToString(InteractionType type)
{
    for (const auto& row : kInteractionTypes)
        if (row.type == type)
            return QString::fromLatin1(row.key);
    return QString();
}
