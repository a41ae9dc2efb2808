// The colour store: defaults, what the settings hold, saving on change only, and the interaction name mapping.
// Each test has its own settings folder and its own store, so every load starts from what the test wrote.
#include "ModelTestSupport.h"

#include "models/ColorConfiguration.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

namespace {

class ColorConfigurationTest : public ::testing::Test {
protected:
    void SetUp() override {
        modeltest::ensureGuiApplication();
        ASSERT_TRUE(m_dir.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
    }

    static std::unique_ptr<QSettings> settings() {
        return std::make_unique<QSettings>("ZEX Technologies", "zexTriadHlaVigil");
    }

    QTemporaryDir m_dir;
};

TEST_F(ColorConfigurationTest, FirstStartGivesTheDefaultsAndWritesNothing) {
    ColorConfiguration colors;
    const std::pair<ColorConfiguration::ObjectType, QColor> objects[] = {
        {ColorConfiguration::Entity, QColor(100, 200, 255)},
        {ColorConfiguration::EnvironmentProcess, QColor(100, 255, 150)},
        {ColorConfiguration::Aggregate, QColor(255, 200, 100)},
        {ColorConfiguration::WfdExtendedAttributes, QColor(255, 255, 255)},
        {ColorConfiguration::MimicObject, QColor(255, 255, 255)},
        {ColorConfiguration::RadioTransmitter, QColor(200, 200, 255)},
        {ColorConfiguration::RadioReceiver, QColor(180, 220, 255)},
        {ColorConfiguration::METOC, QColor(0, 180, 180)},
        {ColorConfiguration::SensorFieldOfView, QColor(255, 255, 0)},
        {ColorConfiguration::SearchLight, QColor(255, 200, 0)},
        {ColorConfiguration::LaserLight, QColor(255, 0, 255)},
    };
    for (const auto& o : objects) EXPECT_EQ(colors.getObjectTypeColor(o.first), o.second) << o.first;
    const std::pair<ColorConfiguration::InteractionType, QColor> interactions[] = {
        {ColorConfiguration::WeaponFire, QColor(255, 100, 100)},
        {ColorConfiguration::MunitionDetonation, QColor(255, 150, 50)},
        {ColorConfiguration::RadioSignal, QColor(100, 200, 255)},
        {ColorConfiguration::Data, QColor(200, 100, 255)},
    };
    for (const auto& i : interactions) EXPECT_EQ(colors.getInteractionTypeColor(i.first), i.second) << i.first;
    EXPECT_TRUE(settings()->allKeys().isEmpty());
}

// Every type is stored, loaded and reset, the sensor among them.
TEST_F(ColorConfigurationTest, ChangedColoursRoundTripThroughTheSettings) {
    {
        ColorConfiguration colors;
        QSignalSpy changed(&colors, &ColorConfiguration::colorsChanged);
        colors.setObjectTypeColor(ColorConfiguration::SensorFieldOfView, QColor(1, 2, 3));
        colors.setInteractionTypeColor(ColorConfiguration::Data, QColor(4, 5, 6));
        EXPECT_EQ(changed.count(), 2);
    }
    EXPECT_EQ(settings()->value("ObjectTypeColors/SensorFieldOfView").value<QColor>(), QColor(1, 2, 3));

    ColorConfiguration reloaded;
    EXPECT_EQ(reloaded.getObjectTypeColor(ColorConfiguration::SensorFieldOfView), QColor(1, 2, 3));
    EXPECT_EQ(reloaded.getInteractionTypeColor(ColorConfiguration::Data), QColor(4, 5, 6));
    EXPECT_EQ(reloaded.getObjectTypeColor(ColorConfiguration::Entity), QColor(100, 200, 255));

    QSignalSpy changed(&reloaded, &ColorConfiguration::colorsChanged);
    reloaded.resetToDefaults();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(ColorConfiguration().getObjectTypeColor(ColorConfiguration::SensorFieldOfView), QColor(255, 255, 0));
}

TEST_F(ColorConfigurationTest, TheSameColourAgainNeitherSavesNorAnnounces) {
    ColorConfiguration colors;
    QSignalSpy changed(&colors, &ColorConfiguration::colorsChanged);
    colors.setObjectTypeColor(ColorConfiguration::Entity, QColor(100, 200, 255));
    colors.setInteractionTypeColor(ColorConfiguration::WeaponFire, QColor(255, 100, 100));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(settings()->allKeys().isEmpty());

    colors.resetToDefaults();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(settings()->allKeys().size(), 15);
}

// A stored value that is no colour keeps the type's default rather than painting with an invalid colour.
TEST_F(ColorConfigurationTest, UnreadableStoredColourFallsBackToTheDefault) {
    {
        auto stored = settings();
        stored->setValue("ObjectTypeColors/Entity", "not a colour");
        stored->setValue("ObjectTypeColors/Aggregate", 42);
        stored->setValue("ObjectTypeColors/METOC", "#102030");
        stored->setValue("InteractionTypeColors/Data", QVariantList{1, 2});
    }
    ColorConfiguration colors;
    EXPECT_EQ(colors.getObjectTypeColor(ColorConfiguration::Entity), QColor(100, 200, 255));
    EXPECT_EQ(colors.getObjectTypeColor(ColorConfiguration::Aggregate), QColor(255, 200, 100));
    EXPECT_EQ(colors.getObjectTypeColor(ColorConfiguration::METOC), QColor(0x10, 0x20, 0x30));
    EXPECT_EQ(colors.getInteractionTypeColor(ColorConfiguration::Data), QColor(200, 100, 255));
}

// A settings file as damage leaves it: variants whose element counts are absurd (the settings' reader would throw
// std::bad_alloc or crash on them), transparent colours in each form, and readable colours beside them.
TEST_F(ColorConfigurationTest, DamagedOrTransparentStoredColoursKeepTheirDefaultsAndTheFileStaysUsable) {
    const QString path = settings()->fileName();
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[General]\nkept=1\n\n"
                   "[ObjectTypeColors]\n"
                   "Entity=@Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)\n"
                   "RadioTransmitter=@Variant(\\0\\0\\0\\v\\x7f\\xff\\xff\\xff)\n"
                   "MimicObject=@Variant(\\0\\0\\0\\x47\\x7f\\xff\\xff\\xff)\n"
                   "Aggregate=transparent\n"
                   "LaserLight=#00ff0000\n"
                   "SensorFieldOfView=@Variant(\\0\\0\\0\\x43\\x1\\0\\0\\xff\\xff\\0\\0\\0\\0\\0\\0)\n"
                   "SearchLight=@Variant(\\0\\0\\0\\x43\\x1\\xff\\xff\\0\\0\\xff\\xff\\0\\0\\0\\0)\n"
                   "METOC=#102030\n\n"
                   "[InteractionTypeColors]\n"
                   "Data=red, @Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)\n"
                   "RadioSignal=#0000ff\n");
    }
    {
        ColorConfiguration colors;
        for (const auto type : {ColorConfiguration::Entity, ColorConfiguration::RadioTransmitter,
                                ColorConfiguration::MimicObject, ColorConfiguration::Aggregate,
                                ColorConfiguration::LaserLight, ColorConfiguration::SensorFieldOfView})
            EXPECT_EQ(colors.getObjectTypeColor(type), ColorConfiguration::defaultObjectTypeColor(type)) << type;
        EXPECT_EQ(colors.getObjectTypeColor(ColorConfiguration::SearchLight), QColor(0, 255, 0));
        EXPECT_EQ(colors.getObjectTypeColor(ColorConfiguration::METOC), QColor(0x10, 0x20, 0x30));
        EXPECT_EQ(colors.getInteractionTypeColor(ColorConfiguration::Data), QColor(200, 100, 255));
        EXPECT_EQ(colors.getInteractionTypeColor(ColorConfiguration::RadioSignal), QColor(0, 0, 255));

        QSignalSpy failed(&colors, &ColorConfiguration::saveFailed);
        colors.setObjectTypeColor(ColorConfiguration::Entity, QColor(1, 2, 3));
        EXPECT_EQ(failed.count(), 0);
    }
    ColorConfiguration reloaded;
    EXPECT_EQ(reloaded.getObjectTypeColor(ColorConfiguration::Entity), QColor(1, 2, 3));
    EXPECT_EQ(reloaded.getObjectTypeColor(ColorConfiguration::METOC), QColor(0x10, 0x20, 0x30));
    EXPECT_EQ(settings()->value("kept").toInt(), 1);
}

// Values the settings' reader would make a colour of an unknown kind of are dropped: cut short after the type
// (under a header without its closing bracket, which the reader still opens as the group), of the right length
// with a kind byte Qt does not know, or with an escape the reader takes otherwise ("\x" with no digit, which it
// drops, leaving "\x1ff" as the kind; an unknown letter before the variant).
TEST_F(ColorConfigurationTest, ColoursOfNoKnownKindAreDroppedWhereverTheyStand) {
    const char* const files[] = {
        "\n[InteractionTypeColors\nData=@Variant(\\0\\0\\0\\x43)\n",
        "[InteractionTypeColors]\nData=@Variant(\\0\\0\\0\\x43)riant(\\0\\0\\0\\x43)\n",
        "[InteractionTypeColors]\nData=@Variant(\\0\\0\\0\\x43\\x\\x1ff\\xff\\0\\0\\xff\\xff\\0\\0\\0\\0)\n",
        "[InteractionTypeColors]\nData=\\q@Variant(\\0\\0\\0\\x43\\x3f\\xff\\xff\\0\\0\\xff\\xff\\0\\0\\0\\0)\n",
    };
    const QString path = settings()->fileName();
    for (const char* contents : files) {
        {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(contents);
        }
        ColorConfiguration colors;
        EXPECT_EQ(colors.getInteractionTypeColor(ColorConfiguration::Data), QColor(200, 100, 255)) << contents;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.readAll().contains("@Variant")) << contents;
    }
}

// A folder that cannot be made (a file stands in its place): the colour applies, and the store says it was not
// saved, naming the file.
TEST_F(ColorConfigurationTest, AColourThatCannotBeSavedSaysSo) {
    const QString blocker = m_dir.filePath("not-a-folder");
    {
        QFile file(blocker);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, blocker);
    ColorConfiguration colors;
    QSignalSpy failed(&colors, &ColorConfiguration::saveFailed);
    colors.setObjectTypeColor(ColorConfiguration::LaserLight, QColor(1, 2, 3));
    EXPECT_EQ(colors.getObjectTypeColor(ColorConfiguration::LaserLight), QColor(1, 2, 3));
    ASSERT_EQ(failed.count(), 1);
    const QString reason = failed.front().front().toString();
    EXPECT_TRUE(reason.startsWith("The colours could not be saved to " + blocker + "/")) << reason.toStdString();
    EXPECT_TRUE(reason.contains("not writable")) << reason.toStdString();
}

TEST_F(ColorConfigurationTest, InteractionClassNamesMapToTheirType) {
    ColorConfiguration colors;
    const QColor weaponFire(255, 100, 100);
    const QColor radio(100, 200, 255);
    const std::pair<const char*, QColor> cases[] = {
        {"WeaponFire", weaponFire},
        {"MunitionDetonation", QColor(255, 150, 50)},
        {"RadioSignal", radio},
        {"Data", QColor(200, 100, 255)},
        {"EncodedAudioRadioSignal", radio},
        {"RawBinaryRadioSignal", radio},
        {"DatabaseIndexRadioSignal", radio},
        {"ApplicationSpecificRadioSignal", radio},
        {"ZEX_Sound", weaponFire},
        {"", weaponFire},
        {"HLAinteractionRoot.WeaponFire", weaponFire},
    };
    for (const auto& c : cases) EXPECT_EQ(colors.getInteractionColor(c.first), c.second) << c.first;
}

}  // namespace
