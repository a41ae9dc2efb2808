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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (errorText) *errorText = file.errorString();
        return false;
    }
    const QByteArray bytes = text.toUtf8();
    if (file.write(bytes) != bytes.size()) {
        if (errorText) *errorText = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (errorText) *errorText = file.errorString();
        return false;
    }
    return true;
}

}  // namespace csv
