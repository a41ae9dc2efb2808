// The modal dialog in which the operator picks the colour of each object and interaction type.
#pragma once

#include "models/ColorConfiguration.h"

#include <QDialog>

class QPushButton;

class ColorConfigDialog : public QDialog {
    Q_OBJECT

public:
    explicit ColorConfigDialog(QWidget* parent = nullptr);
    ~ColorConfigDialog() override;

private slots:
    void openColorDialog(ColorConfiguration::ObjectType type);
    void openColorDialog(ColorConfiguration::InteractionType type);
    void resetToDefaults();
    void applyColors();

private:
    void setupUi();
    QPushButton* createColorButton(const QColor& color);
    void updateButtonColors();

    ColorConfiguration* m_configuration;
    // One per object type, in ObjectType order.
    QPushButton* m_objectButtons[11] = {};
    QPushButton* m_interactionButtons[4] = {};
};
