// Feeds arbitrary bytes to the enumeration-file loader as each of its three files. Beyond the sanitizers it checks
// the loader's promise that a file with an XML error changes no name (rows read before the error are taken back):
// a refused file leaves the names as they were, or, when the XML was sound but held none of the enums looked
// for, adds only the built-in names.
#include "decoding/EnumerationMapping.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

using Loader = bool (EnumerationMapping::*)(const QString&);
const Loader kLoaders[] = {&EnumerationMapping::loadSisoEnumerations, &EnumerationMapping::loadZexEnumerations,
                           &EnumerationMapping::loadWfdEnumerations};

// Names of low codes (countries, articulated-part numbers, record types) and of the codes the shipped files and
// the built-ins name.
std::vector<QString> names(const EnumerationMapping& mapping)
{
    std::vector<QString> all;
    for (uint code = 0; code < 64; ++code) {
        all.push_back(mapping.getArticulatedPartTypeName(code));
        all.push_back(mapping.getCountryName(code));
        all.push_back(mapping.getDatumName(code));
        all.push_back(mapping.getRecordTypeName(code));
        all.push_back(mapping.getRangeTypeName(code));
    }
    for (uint code : {4096u, 4416u, 11000u, 11100u, 12000u, 31600u, 240000u, 1000000u})
        all.push_back(mapping.getArticulatedPartTypeName(code)), all.push_back(mapping.getDatumName(code)),
            all.push_back(mapping.getRecordTypeName(code));
    return all;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* application = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    static QTemporaryDir folder;
    static const QString path = folder.filePath("enumerations.xml");
    (void)application;

    QFile file(path);
    check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    check(file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) == static_cast<qint64>(size));
    file.close();

    static const std::vector<QString> unloaded = names(EnumerationMapping());
    static const std::vector<QString> builtIns = [] {
        QFile empty(folder.filePath("empty.xml"));
        check(empty.open(QIODevice::WriteOnly) && empty.write("<ebv/>") == 6);
        empty.close();
        EnumerationMapping mapping;
        check(!mapping.loadSisoEnumerations(empty.fileName()));
        return names(mapping);
    }();
    for (Loader load : kLoaders) {
        EnumerationMapping mapping;
        const bool loaded = (mapping.*load)(path);
        const std::vector<QString> after = names(mapping);
        if (!loaded)
            check(after == unloaded || after == builtIns);
    }
    return 0;
}
