#pragma once

#include <QString>
#include <QStringList>

// The one CSV writer of every export: RFC 4180 quoting, UTF-8 whatever the locale, lines ending in a line feed,
// and cells that a spreadsheet would run as a formula defused.
namespace csv {

// A cell holding a comma, a double quote, CR or LF is quoted with inner quotes doubled. A cell that starts with
// "=", "+", "-", "@", a tab or CR gets a leading "'" so a spreadsheet shows it as text, unless the whole cell is
// a number ("-12.5" stays as it is) or that one character is all it holds.
QString cell(const QString& text);

// As cell(), but always enclosed in double quotes.
QString quotedCell(const QString& text);

// The cells made into one line, each through cell(), ending in "\n".
QString line(const QStringList& cells);

// Writes the text as UTF-8 through a temporary file that replaces path only once everything was written: a
// failure leaves any earlier file untouched. Where no temporary file can be made beside an existing file that can
// be written (a folder the user may not write), the file is written in place. Returns false when it failed, with
// errorText saying which step failed and the system's reason ("Could not write the file: No space left on
// device").
bool writeFile(const QString& path, const QString& text, QString* errorText = nullptr);

}  // namespace csv
