#pragma once

#include <QIcon>
#include <QPalette>
#include <QString>
#include <QStringList>

#include <ostream>

class QApplication;

// The pieces of start-up that main() runs in order, kept apart so each can be checked on its own.
namespace shell {

// True when "--unreleasedVersions" or "-u" (exact, case-sensitive) is among the arguments after the program
// name; each such argument writes "Unreleased versions enabled" to out. Every other argument is ignored.
bool parseUnreleasedVersions(const QStringList& arguments, std::ostream& out);

// Gives the process a console where the platform needs one for its output, and says so on out only when one
// was allocated: on Linux the standard streams already are one, so nothing is done and nothing is said.
void prepareConsole(std::ostream& out);

// Application name, version and organization.
void setApplicationIdentity();

// "resources/app_icon.png" relative to the working directory, else "resources/app_icon.ico" when the PNG is
// missing or yields an icon without sizes; a null icon when neither gives one.
QIcon loadApplicationIcon();

// The fixed dark palette of the window, every colour group alike, on top of base (the palette before it).
QPalette darkPalette(const QPalette& base);

// Tool tips get dark text on their own pale palette: the dark palette paints tool-tip text white on white.
QPalette toolTipPalette(const QPalette& base);

// Icon, "Fusion" style, the dark palette and the tool-tip palette.
void applyApplicationLook(QApplication& application);

}  // namespace shell
