// Feeds arbitrary bytes to the colour store as its settings file, through its public API only: a store built
// on the file loads it, and every colour it then gives must be one a table can paint (valid).
#include "models/ColorConfiguration.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

const ColorConfiguration::ObjectType kObjectTypes[] = {
    ColorConfiguration::Entity,           ColorConfiguration::EnvironmentProcess,
    ColorConfiguration::Aggregate,        ColorConfiguration::WfdExtendedAttributes,
    ColorConfiguration::MimicObject,      ColorConfiguration::RadioTransmitter,
    ColorConfiguration::RadioReceiver,    ColorConfiguration::METOC,
    ColorConfiguration::SensorFieldOfView, ColorConfiguration::SearchLight,
    ColorConfiguration::LaserLight,
};
const ColorConfiguration::InteractionType kInteractionTypes[] = {
    ColorConfiguration::WeaponFire, ColorConfiguration::MunitionDetonation, ColorConfiguration::RadioSignal,
    ColorConfiguration::Data};

} // namespace

// A stored value may claim billions of elements. Here an allocation of more than 1 GB fails as it does on a
// machine without that much memory (Qt then throws std::bad_alloc), rather than ending the run at once.
extern "C" const char* __asan_default_options()
{
    return "allocator_may_return_null=1:max_allocation_size_mb=1024";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* application = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return QGuiApplication::instance() ? nullptr : new QGuiApplication(argc, argv);
    }();
    static QTemporaryDir folder;
    static unsigned long long run = 0;
    (void)application;

    // A folder of its own for every input: the settings layer keeps parsed files by path and may not notice a
    // rewrite of the same size within the same second.
    const QString base = folder.filePath(QString::number(++run));
    check(QDir().mkpath(base + "/ZEX Technologies"));
    QFile file(base + "/ZEX Technologies/zexTriadHlaVigil.conf");
    check(file.open(QIODevice::WriteOnly));
    check(file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) == static_cast<qint64>(size));
    file.close();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, base);
    {
        ColorConfiguration colors;
        for (auto type : kObjectTypes)
            check(colors.getObjectTypeColor(type).isValid());
        for (auto type : kInteractionTypes)
            check(colors.getInteractionTypeColor(type).isValid());
        colors.getInteractionColor(QStringLiteral("Data"));
    }
    QDir(base).removeRecursively();
    return 0;
}
