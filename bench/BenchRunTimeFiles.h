// The benchmarks run the monitor as the program runs: in a folder holding the FOM modules and enumeration
// files that the build puts beside the executable.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>

namespace bench {

// Copies the FOM modules and, with enumerations, the enumeration files from bin into the current folder.
inline void copyRunTimeFiles(const QString& bin, bool enumerations = true)
{
    for (const QString& file : QDir(bin).entryList({"*.xml"}, QDir::Files))
        QFile::copy(bin + "/" + file, file);
    if (!enumerations)
        return;
    QDir().mkpath("enumerations");
    for (const QString& file : QDir(bin + "/enumerations").entryList({"*.xml"}, QDir::Files))
        QFile::copy(bin + "/enumerations/" + file, "enumerations/" + file);
}

}  // namespace bench
