#include "models/CsvWriter.h"

#include <QSaveFile>

namespace csv {
namespace {

bool isNumber(const QString& text) {
    bool ok = false;
    text.toDouble(&ok);  // QString::toDouble ignores the locale: "." is the decimal point
    return ok && !text.startsWith(' ') && !text.endsWith(' ');
}

bool looksLikeFormula(const QString& text) {
    if (text.size() < 2) return false;
    const QChar first = text.front();
    const bool risky = first == '=' || first == '+' || first == '-' || first == '@' || first == '\t' || first == '\r';
    return risky && !isNumber(text);
}

QString quoted(QString value) {
    value.replace('"', "\"\"");
    return '"' + value + '"';
}

}  // namespace

QString cell(const QString& text) {
    const QString value = looksLikeFormula(text) ? "'" + text : text;
    const bool needsQuotes =
        value.contains(',') || value.contains('"') || value.contains('\r') || value.contains('\n');
    return needsQuotes ? quoted(value) : value;
}

QString quotedCell(const QString& text) {
    return quoted(looksLikeFormula(text) ? "'" + text : text);
}

QString line(const QStringList& cells) {
    QStringList escaped;
    escaped.reserve(cells.size());
    for (const QString& c : cells) escaped << cell(c);
    return escaped.join(',') + '\n';
}

bool writeFile(const QString& path, const QString& text, QString* errorText) {
    const auto fail = [errorText](const QString& what, const QString& reason) {
        if (errorText) *errorText = what + ": " + reason;
        return false;
    };
    QSaveFile file(path);
    // An existing file the user may write, in a folder where no temporary file can be made, is written in place.
    file.setDirectWriteFallback(true);
    // Unbuffered, so that a write that runs out of room fails here with the system's reason (a buffered write
    // fails only in commit, and without one).
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail("Could not open the file for writing", file.errorString());
    const QByteArray bytes = text.toUtf8();
    // A short write is tried again for the rest: the next attempt fails with the reason.
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 count = file.write(bytes.constData() + written, bytes.size() - written);
        if (count <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return fail("Could not write the file", reason);
        }
        written += count;
    }
    if (!file.commit()) return fail("Could not save the file", file.errorString());
    return true;
}

}  // namespace csv
