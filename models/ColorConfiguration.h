// The display colour of every object type and interaction type, shared by the object and interaction tables.
// Built-in defaults, overlaid by the user's settings; every change is saved at once and announced. A stored
// colour that cannot be read, or is transparent, keeps its default.
#pragma once

#include <QColor>
#include <QHash>
#include <QObject>
#include <QString>

class QSettings;

class ColorConfiguration : public QObject {
    Q_OBJECT

public:
    enum ObjectType {
        Entity = 0,
        EnvironmentProcess = 1,
        Aggregate = 2,
        WfdExtendedAttributes = 3,
        MimicObject = 4,
        RadioTransmitter = 5,
        RadioReceiver = 6,
        METOC = 7,
        SensorFieldOfView = 8,
        SearchLight = 9,
        LaserLight = 10,
    };
    Q_ENUM(ObjectType)

    enum InteractionType {
        WeaponFire = 0,
        MunitionDetonation = 1,
        RadioSignal = 2,
        Data = 3,
    };
    Q_ENUM(InteractionType)

    // The program's one holder, built on first use. Tests build their own to read settings afresh.
    static ColorConfiguration* instance();
    explicit ColorConfiguration(QObject* parent = nullptr);
    ~ColorConfiguration() override;

    // An invalid colour for a type missing from its table.
    QColor getObjectTypeColor(ObjectType type) const;
    QColor getInteractionTypeColor(InteractionType type) const;
    // The colour of the interaction type an interaction class name stands for; unknown names take WeaponFire's.
    QColor getInteractionColor(const QString& interactionClassName) const;

    // Saves and emits colorsChanged only when the colour differs from the stored one.
    void setObjectTypeColor(ObjectType type, const QColor& color);
    void setInteractionTypeColor(InteractionType type, const QColor& color);

    // Defaults back in place, saved and announced (always).
    void resetToDefaults();
    void saveColors();

    static QColor defaultObjectTypeColor(ObjectType type);
    static QColor defaultInteractionTypeColor(InteractionType type);

signals:
    void colorsChanged();
    // A save that did not reach the settings file (it cannot be written), with a sentence for the operator.
    void saveFailed(const QString& reason);

private:
    void initializeDefaultColors();
    void loadColors();
    static QString objectTypeToString(ObjectType type);
    static QString interactionTypeToString(InteractionType type);

    QHash<ObjectType, QColor> m_objectColors;
    QHash<InteractionType, QColor> m_interactionColors;
    QSettings* m_settings;
};
