// Line builders shared by the details texts of the object kinds.
#pragma once

#include <QChar>
#include <QString>

#include <string>

namespace DetailsPane {

// Put in through a placeholder of its own, so no literal carries a non-ASCII byte.
inline const QChar kDegreeSign(0x00B0);

// A label literal whose one %1 takes a text from a record (UTF-8).
inline void addLine(QString& out, const char* literal, const std::string& value) {
    out += QString::fromLatin1(literal).arg(QString::fromStdString(value));
}

// Fixed-point with the given decimals, always with '.'; floats are widened first.
inline QString fixed(double value, int decimals) {
    return QString::number(value, 'f', decimals);
}

}  // namespace DetailsPane
