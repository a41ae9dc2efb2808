// Feeds arbitrary bytes to the colour store as its settings file, through its public API only: a store built
// on the file loads it, and every colour it then gives must be one a table can paint (valid).
#include "models/ColorConfiguration.h"

#include <QDateTime>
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
    static const bool placed = [] {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
        return QDir().mkpath(folder.filePath("ZEX Technologies"));
    }();
    static qint64 run = 0;
    (void)application;
    check(placed);

    QFile file(folder.filePath("ZEX Technologies/zexTriadHlaVigil.conf"));
    check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    check(file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) == static_cast<qint64>(size));
    // The settings layer keeps a parsed file until its size or time changes: a new time for every input, set
    // after the bytes reached the file.
    check(file.flush());
    check(file.setFileTime(QDateTime::fromSecsSinceEpoch(++run), QFileDevice::FileModificationTime));
    file.close();
    {
        ColorConfiguration colors;
        for (auto type : kObjectTypes)
            check(colors.getObjectTypeColor(type).isValid());
        for (auto type : kInteractionTypes)
            check(colors.getInteractionTypeColor(type).isValid());
        colors.getInteractionColor(QStringLiteral("Data"));
    }
    return 0;
}
