// Feeds arbitrary bytes to the embedded RTI's FOM module reader as a module file, and merges what it reads into
// an empty object model and into one holding the shipped RPR module. Beyond the sanitizers it checks that a
// merge is all or nothing: a module the merger refuses leaves the model as it was.
#include "rti/src/Fom.h"

#include "RTI/Exception.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

using rti1516e::embedded::Fom;
using rti1516e::embedded::FomModule;

struct Shape
{
    std::size_t objectClasses;
    std::size_t interactionClasses;
    std::size_t updateRates;
    bool operator==(const Shape& other) const
    {
        return objectClasses == other.objectClasses && interactionClasses == other.interactionClasses &&
               updateRates == other.updateRates;
    }
};

Shape shapeOf(const Fom& fom)
{
    return {fom.objects.classCount(), fom.interactions.classCount(), fom.updateRates.size()};
}

// `again`: once merged, the same module merged again must add nothing.
void mergeInto(Fom fom, const FomModule& module, bool again)
{
    const Shape before = shapeOf(fom);
    try {
        fom.merge(module);
    } catch (const rti1516e::InconsistentFDD&) {
        check(shapeOf(fom) == before);
        return;
    }
    if (!again)
        return;
    const Shape merged = shapeOf(fom);
    try {
        fom.merge(module);
        check(shapeOf(fom) == merged);
    } catch (const rti1516e::InconsistentFDD&) {
        check(shapeOf(fom) == merged);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* application = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    static QTemporaryDir folder;
    static const std::wstring path = folder.filePath("module.xml").toStdWString();
    static const Fom rpr = [] {
        Fom fom;
        fom.merge(rti1516e::embedded::readFomModule(QStringLiteral(ZEX_BIN_DIR "/RPR_FOM_v2.0_1516-2010.xml")
                                                        .toStdWString()));
        return fom;
    }();
    (void)application;

    QFile file(QString::fromStdWString(path));
    check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    check(file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) == static_cast<qint64>(size));
    file.close();

    FomModule module;
    try {
        module = rti1516e::embedded::readFomModule(path);
    } catch (const rti1516e::ErrorReadingFDD&) {
        return 0;
    }
    mergeInto(Fom(), module, true);
    mergeInto(rpr, module, false);
    return 0;
}
