/*
 * Implements the start-up steps that main() runs: scanning the arguments for the
 * unreleased-versions switch, getting a console from the platform layer, setting the application
 * identity, finding the icon and applying the dark "Fusion" look. darkPalette and toolTipPalette
 * change and return a copy of the palette they are given, so they hold no state of their own.
 * applyApplicationLook must set the application palette before it builds the tool-tip palette from
 * it, because that tool-tip palette starts from the dark one.
 */
#include "ui/ApplicationShell.h"

#include "platform/CrashHandler.h"

#include <QApplication>
#include <QFileInfo>
#include <QStyleFactory>
#include <QToolTip>

namespace shell {

bool parseUnreleasedVersions(const QStringList& arguments, std::ostream& out) {
    bool unreleasedVersions = false;
    // Starts at 1 to skip the program name, and never breaks out early, so a switch given twice
    // prints the message twice.
    for (int i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == "--unreleasedVersions" || arguments[i] == "-u") {
            unreleasedVersions = true;
            out << "Unreleased versions enabled" << std::endl;
        }
    }
    return unreleasedVersions;
}

void prepareConsole(std::ostream& out) {
    if (platform::allocateConsole()) out << "Debug console allocated" << std::endl;
}

void setApplicationIdentity() {
    QApplication::setApplicationName("ZEX TRIAD HLA Vigil");
    QApplication::setApplicationVersion("ZT2025.7");
    QApplication::setOrganizationName("Tarn Analytics");
}

QIcon loadApplicationIcon() {
    QIcon icon;
    if (QFileInfo::exists("resources/app_icon.png")) icon = QIcon("resources/app_icon.png");
    // A PNG that exists but loads with no normal/off sizes counts as failed too, so the ICO is
    // tried.
    if ((icon.isNull() || icon.availableSizes(QIcon::Normal, QIcon::Off).isEmpty())
        && QFileInfo::exists("resources/app_icon.ico")) {
        icon = QIcon("resources/app_icon.ico");
    }
    return icon;
}

QPalette darkPalette(const QPalette& base) {
    QPalette palette = base;
    const QColor dark(53, 53, 53);
    const QColor blue(42, 130, 218);
    const std::pair<QPalette::ColorRole, QColor> roles[] = {
        {QPalette::Window, dark},           {QPalette::WindowText, Qt::white},
        {QPalette::Base, QColor(25, 25, 25)}, {QPalette::AlternateBase, dark},
        {QPalette::ToolTipBase, Qt::white}, {QPalette::ToolTipText, Qt::white},
        {QPalette::Text, Qt::white},        {QPalette::Button, dark},
        {QPalette::ButtonText, Qt::white},  {QPalette::BrightText, Qt::red},
        {QPalette::Link, blue},             {QPalette::Highlight, blue},
        {QPalette::HighlightedText, Qt::black},
    };
    // Writing with QPalette::All gives the Active, Inactive and Disabled groups the same colour
    // for each role.
    for (const auto& [role, colour] : roles) palette.setBrush(QPalette::All, role, QBrush(colour));
    return palette;
}

QPalette toolTipPalette(const QPalette& base) {
    QPalette palette = base;
    palette.setBrush(QPalette::All, QPalette::ToolTipBase, QBrush(QColor(255, 255, 220)));
    palette.setBrush(QPalette::All, QPalette::ToolTipText, QBrush(Qt::black));
    return palette;
}

void applyApplicationLook(QApplication& application) {
    const QIcon icon = loadApplicationIcon();
    if (!icon.isNull()) application.setWindowIcon(icon);
    application.setStyle(QStyleFactory::create("Fusion"));
    application.setPalette(darkPalette(QPalette()));
    // Reads the palette the line before just installed, so only the two tool-tip roles differ from
    // the dark palette.
    QToolTip::setPalette(toolTipPalette(application.palette()));
}

}  // namespace shell
