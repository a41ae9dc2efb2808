/*
 * Builds a fixed-size modal dialog with one swatch button per object type and per interaction
 * type, each painted from the shared ColorConfiguration instance. Clicking a swatch opens a colour
 * picker, and the choice goes straight into the configuration. Every change repaints all swatches
 * from the configuration rather than from the button. Apply and OK ask the configuration to save,
 * and a failed save comes back through its saveFailed signal as a warning box.
 */
#include "ui/ColorConfigDialog.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Label i sits beside the swatch for enumerator value i, so both arrays must follow the enum
// order, and the loop bounds in setupUi must match their entry counts.
const char* const kObjectLabels[] = {
    "Entity:",       "Environment Process:", "Aggregate:",      "WFD Extended Attributes:",
    "Mimic Object:", "Radio Transmitter:",   "Radio Receiver:", "METOC:"};
const char* const kInteractionLabels[] = {"Weapon Fire:", "Munition Detonation:", "Radio Signal:", "Data:"};

// QColor::name gives the "#rrggbb" form, so any alpha in the colour does not show on the swatch.
QString buttonStyle(const QColor& color) {
    return QStringLiteral("background-color: %1; border: 1px solid black;").arg(color.name());
}

}  // namespace

ColorConfigDialog::ColorConfigDialog(QWidget* parent)
    : QDialog(parent), m_configuration(ColorConfiguration::instance()) {
    setWindowTitle(QStringLiteral("Color Configuration"));
    setModal(true);
    setFixedSize(650, 550);
    // setupUi must run first, because updateButtonColors dereferences every swatch pointer that
    // setupUi fills.
    setupUi();
    updateButtonColors();
    // With this as the context object, the connection ends when the dialog is destroyed while the
    // configuration lives on. Plain text keeps the reason from being read as rich text.
    connect(m_configuration, &ColorConfiguration::saveFailed, this, [this](const QString& reason) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Colors Not Saved"), reason, QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    });
}

ColorConfigDialog::~ColorConfigDialog() = default;

void ColorConfigDialog::setupUi() {
    auto* layout = new QVBoxLayout(this);

    auto* objectBox = new QGroupBox(QStringLiteral("Simulation Object Types"), this);
    auto* objectGrid = new QGridLayout(objectBox);
    // Each index is cast to an ObjectType, which relies on enumerators 0 to 7 lining up with
    // kObjectLabels.
    for (int i = 0; i < 8; ++i) {
        const auto type = static_cast<ColorConfiguration::ObjectType>(i);
        objectGrid->addWidget(new QLabel(QString::fromLatin1(kObjectLabels[i]), objectBox), i, 0);
        m_objectButtons[i] = createColorButton(m_configuration->getObjectTypeColor(type));
        objectGrid->addWidget(m_objectButtons[i], i, 1);
        // type is captured by value, so each swatch opens the picker for its own type, and that
        // type also picks the openColorDialog overload.
        connect(m_objectButtons[i], &QPushButton::clicked, this, [this, type] { openColorDialog(type); });
    }
    layout->addWidget(objectBox);

    auto* interactionBox = new QGroupBox(QStringLiteral("Interaction Types"), this);
    auto* interactionGrid = new QGridLayout(interactionBox);
    for (int i = 0; i < 4; ++i) {
        const auto type = static_cast<ColorConfiguration::InteractionType>(i);
        interactionGrid->addWidget(new QLabel(QString::fromLatin1(kInteractionLabels[i]), interactionBox), i, 0);
        m_interactionButtons[i] = createColorButton(m_configuration->getInteractionTypeColor(type));
        interactionGrid->addWidget(m_interactionButtons[i], i, 1);
        connect(m_interactionButtons[i], &QPushButton::clicked, this, [this, type] { openColorDialog(type); });
    }
    layout->addWidget(interactionBox);

    auto* buttons = new QHBoxLayout();
    auto* reset = new QPushButton(QStringLiteral("Reset to Defaults"), this);
    auto* apply = new QPushButton(QStringLiteral("Apply"), this);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    ok->setDefault(true);
    buttons->addWidget(reset);
    buttons->addStretch();
    buttons->addWidget(apply);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    connect(reset, &QPushButton::clicked, this, &ColorConfigDialog::resetToDefaults);
    connect(apply, &QPushButton::clicked, this, &ColorConfigDialog::applyColors);
    // OK saves first and then always closes. A save failure is shown by the saveFailed handler and
    // does not keep the dialog open.
    connect(ok, &QPushButton::clicked, this, [this] {
        applyColors();
        accept();
    });
    // Picks are saved as they are made: Cancel only closes.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QPushButton* ColorConfigDialog::createColorButton(const QColor& color) {
    auto* button = new QPushButton(this);
    button->setFixedSize(50, 25);
    button->setStyleSheet(buttonStyle(color));
    return button;
}

// The loops cover 8 object swatches and 4 interaction swatches, the same counts that setupUi
// fills.
void ColorConfigDialog::updateButtonColors() {
    for (int i = 0; i < 8; ++i)
        m_objectButtons[i]->setStyleSheet(
            buttonStyle(m_configuration->getObjectTypeColor(static_cast<ColorConfiguration::ObjectType>(i))));
    for (int i = 0; i < 4; ++i)
        m_interactionButtons[i]->setStyleSheet(
            buttonStyle(m_configuration->getInteractionTypeColor(static_cast<ColorConfiguration::InteractionType>(i))));
}

void ColorConfigDialog::openColorDialog(ColorConfiguration::ObjectType type) {
    const QColor current = m_configuration->getObjectTypeColor(type);
    const QColor chosen = QColorDialog::getColor(current, this, QStringLiteral("Choose Color"));
    // getColor returns an invalid colour when the picker is cancelled. An unchanged colour is
    // dropped as well, so neither one reaches the configuration.
    if (!chosen.isValid() || chosen == current) return;
    m_configuration->setObjectTypeColor(type, chosen);
    // All swatches are read back from the configuration, so each button shows what was stored
    // rather than what was picked.
    updateButtonColors();
}

void ColorConfigDialog::openColorDialog(ColorConfiguration::InteractionType type) {
    const QColor current = m_configuration->getInteractionTypeColor(type);
    const QColor chosen = QColorDialog::getColor(current, this, QStringLiteral("Choose Color"));
    if (!chosen.isValid() || chosen == current) return;
    m_configuration->setInteractionTypeColor(type, chosen);
    updateButtonColors();
}

void ColorConfigDialog::resetToDefaults() {
    // A reset may change every colour, so all swatches are repainted.
    m_configuration->resetToDefaults();
    updateButtonColors();
}

void ColorConfigDialog::applyColors() {
    // Errors are not returned here; they arrive through saveFailed, which the constructor
    // connects.
    m_configuration->saveColors();
}
