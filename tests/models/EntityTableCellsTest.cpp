// What the object table shows: texts, fonts and colours by row kind, column and role, the removed look and the
// rate texts at their unit edges.
#include "ModelTestSupport.h"

#include "models/ColorConfiguration.h"
#include "records/Clock.h"

#include <QColor>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QSettings>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace modeltest {
namespace {

// The expected clock texts are derived from this instant through QDateTime, so they match the time
// zone of the machine running the tests.
constexpr std::int64_t kStart = 1700000000LL * kTicksPerSecond;

// Relative luminance of a colour as the web accessibility guidelines define it.
double luminance(const QColor& color) {
    // This is the sRGB channel linearisation. For example, the dark base 25/255 ≈ 0.098 maps to ≈
    // 0.0097, while white maps to 1.0.
    const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

// Adds a frozen clock to the model fixture so that update times and rates are the same on every
// run. The clock is made after the base set-up and released before the base tear-down, so it
// covers exactly the test body.
class EntityTableCellsTest : public ModelTest {
protected:
    // Compact columns: 0 name, 1 class, 2 Marking, 3 Bytes/sec, 4 Updates/sec, 5 Last Update.
    static constexpr int kMarking = 2;
    static constexpr int kBytes = 3;
    static constexpr int kUpdates = 4;
    static constexpr int kLastUpdate = 5;

    void SetUp() override {
        ModelTest::SetUp();
        m_clock = std::make_unique<FrozenClock>(kStart);
    }

    void TearDown() override {
        m_clock.reset();
        ModelTest::TearDown();
    }

    std::unique_ptr<FrozenClock> m_clock;
};

TEST_F(EntityTableCellsTest, CellsByKindColumnAndRole) {
    publish(kPlatform, L"Tank1", {{L"Marking", WireWriter().marking("T1").data()}});
    auto lost = host("Nobody");
    lost[L"RadioIndex"] = WireWriter().uint16BE(3).data();
    publish(kTransmitter, L"LostRadio", lost);
    auto attached = host("Tank1");
    attached[L"RadioIndex"] = WireWriter().uint16BE(7).data();
    publish(kTransmitter, L"RadioA", attached);
    publish(kSensor, L"Eye", host("Tank1"));
    publish(kWfd, L"TankWfd", {{L"AssociatedObjectIdentifier", WireWriter().rawText("Tank1").data()}});
    publish(kProcess, L"Weather");
    publish(kAggregate, L"Platoon", {{L"AggregateMarking", WireWriter().marking("PLT").data()}});
    publish(kLand, L"Ground");
    settle();
    // Renames the layer's record inside the monitor. This shows that the Marking column reads the
    // record's current name ("Moor") and not the published one.
    m_monitor->getLandSurfaces().begin()->second->name = "Moor";
    // Selecting Tank1 expands its attached radio, sensor and WFD into child rows. LostRadio, whose
    // host is "Nobody", stays at the top level.
    m_model->setSelectedInstanceName("Tank1");

    // An invalid QVariant is the expected value wherever the model returns nothing for a role.
    const QVariant none;
    const QColor childBackground(110, 110, 110);
    struct Case {
        const char* shows;
        std::string row;
        int column;
        int role;
        QVariant expected;
    };
    // Child rows are found by their displayed text, including the tree prefix, because cell looks
    // each row up by its column-0 text.
    const Case cases[] = {
        {"entity name", "Tank1", 0, Qt::DisplayRole, "Tank1"},
        {"class name, last segment", "Tank1", 1, Qt::DisplayRole, "Platform"},
        {"entity marking through the registry", "Tank1", kMarking, Qt::DisplayRole, "T1"},
        {"entity colour", "Tank1", 0, Qt::ForegroundRole, QColor(100, 200, 255)},
        {"entity has no background", "Tank1", 0, Qt::BackgroundRole, none},
        {"present record has no font", "Tank1", 0, Qt::FontRole, none},
        {"roles outside the four are empty", "Tank1", 0, Qt::ToolTipRole, none},
        {"top-level radio has no prefix", "LostRadio", 1, Qt::DisplayRole, "RadioTransmitter"},
        {"radio index in the Marking column", "LostRadio", kMarking, Qt::DisplayRole, "Index: 3"},
        {"radio colour", "LostRadio", 0, Qt::ForegroundRole, QColor(200, 200, 255)},
        {"top-level radio has no background", "LostRadio", 0, Qt::BackgroundRole, none},
        {"attached radio index", "  └─ Radio: RadioA", kMarking, Qt::DisplayRole, "Index: 7"},
        {"attached radio background", "  └─ Radio: RadioA", 3, Qt::BackgroundRole, childBackground},
        {"sensor shows no attribute", "  └─ Sensor: Eye", kMarking, Qt::DisplayRole, "--"},
        {"sensor kind name", "  └─ Sensor: Eye", 1, Qt::DisplayRole, "SensorFieldOfView"},
        {"sensor colour", "  └─ Sensor: Eye", 0, Qt::ForegroundRole, QColor(255, 255, 0)},
        {"sensor rate: 16 bytes reflected within 10 s", "  └─ Sensor: Eye", kBytes, Qt::DisplayRole, "1.6"},
        {"WFD class", "  └─ TankWfd", 1, Qt::DisplayRole, "WfdExtendedAttributes"},
        {"WFD has no Marking", "  └─ TankWfd", kMarking, Qt::DisplayRole, "--"},
        {"WFD background", "  └─ TankWfd", 0, Qt::BackgroundRole, childBackground},
        {"WFD colour", "  └─ TankWfd", 0, Qt::ForegroundRole, QColor(255, 255, 255)},
        {"process kind name", "Weather", 1, Qt::DisplayRole, "EnvironmentProcess"},
        {"process without records summary", "Weather", kMarking, Qt::DisplayRole, "--"},
        {"process without history: updates", "Weather", kUpdates, Qt::DisplayRole, "0.0"},
        {"process without history: bytes", "Weather", kBytes, Qt::DisplayRole, "0.0"},
        {"process colour", "Weather", 0, Qt::ForegroundRole, QColor(100, 255, 150)},
        {"aggregate class", "Platoon", 1, Qt::DisplayRole, "AggregateEntity"},
        {"aggregate marking", "Platoon", kMarking, Qt::DisplayRole, "PLT"},
        {"aggregate colour", "Platoon", 0, Qt::ForegroundRole, QColor(255, 200, 100)},
        {"layer name in the Marking column", "Ground", kMarking, Qt::DisplayRole, "Moor"},
        {"layer colour", "Ground", 0, Qt::ForegroundRole, QColor(0, 180, 180)},
        {"last update as local time", "Tank1", kLastUpdate, Qt::DisplayRole,
         QDateTime::fromSecsSinceEpoch(kStart / kTicksPerSecond).toString("HH:mm:ss")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        EXPECT_EQ(cell(c.row, c.column, c.role), c.expected);
    }
}

// Every row as painted on the dark table (its own background, or the table's base where it has none): the text
// reaches a contrast of 4.5:1 and keeps the hue of its kind's colour (grey for removed rows).
TEST_F(EntityTableCellsTest, EveryRowReadsOnItsBackgroundInItsKindsHue) {
    // This base is taken as the painted background for any row whose BackgroundRole is empty.
    const QColor darkBase(25, 25, 25);
    const auto gone = publish(kPlatform, L"Gone");
    const auto lost = publish(kTransmitter, L"LostRadio", host("Nobody"));
    const auto ground = publish(kLand, L"Ground");
    publish(kPlatform, L"Tank1");
    publish(kTransmitter, L"RadioA", host("Tank1"));
    publish(kReceiver, L"Ear", host("Tank1"));
    publish(kSensor, L"Eye", host("Tank1"));
    publish(kSearchLight, L"Beam", host("Tank1"));
    publish(kLaserLight, L"Dot", host("Tank1"));
    publish(kWfd, L"TankWfd", {{L"AssociatedObjectIdentifier", WireWriter().rawText("Tank1").data()}});
    settle();
    // Deleting an entity, a radio and a layer gives three removed rows, one of each removed look.
    for (const auto instance : {gone, lost, ground}) m_publisher->deleteInstance(instance);
    settle();
    m_model->setSelectedInstanceName("Tank1");

    const auto hue = [](const QColor& c) { return c.toHsl().hslHue(); };
    const std::pair<const char*, ColorConfiguration::ObjectType> kinds[] = {
        {"Platform", ColorConfiguration::Entity},
        {"RadioTransmitter", ColorConfiguration::RadioTransmitter},
        {"RadioReceiver", ColorConfiguration::RadioReceiver},
        {"SensorFieldOfView", ColorConfiguration::SensorFieldOfView},
        {"SearchLight", ColorConfiguration::SearchLight},
        {"LaserLight", ColorConfiguration::LaserLight},
        {"WfdExtendedAttributes", ColorConfiguration::WfdExtendedAttributes},
    };
    // Ten rows: Tank1 with its six attached rows, plus the three removed top-level rows.
    ASSERT_EQ(m_model->rowCount(), 10) << ::testing::PrintToString(rowNames());
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QString name = m_model->index(row, 0).data().toString();
        const QString kindText = m_model->index(row, 1).data().toString();
        SCOPED_TRACE(name.toStdString() + " / " + kindText.toStdString());
        const QColor text = m_model->index(row, 0).data(Qt::ForegroundRole).value<QColor>();
        const QVariant background = m_model->index(row, 0).data(Qt::BackgroundRole);
        const QColor paintedOn = background.isValid() ? background.value<QColor>() : darkBase;
        // This is the contrast ratio (L1 + 0.05) / (L2 + 0.05) with the lighter colour on top. For
        // example, white on the dark base gives 1.05 / 0.0597 ≈ 17.6.
        const double ratio = (std::max(luminance(text), luminance(paintedOn)) + 0.05) /
                             (std::min(luminance(text), luminance(paintedOn)) + 0.05);
        EXPECT_GE(ratio, 4.5) << text.name().toStdString() << " on " << paintedOn.name().toStdString();

        // This default covers the rows whose kind text is not in the table above, which here is
        // the LandSurface layer.
        QColor kindColor(0, 180, 180);  // the layers' METOC colour
        for (const auto& kind : kinds)
            if (kindText == kind.first) kindColor = ColorConfiguration::instance()->getObjectTypeColor(kind.second);
        // Removed layers keep their hue (see the removed-records test), so only removed rows of
        // other kinds must turn grey.
        const bool grey = name.endsWith("[REMOVED]") && kindText != "LandSurface";
        // hslHue returns -1 for an achromatic colour. Grey rows, and kinds whose configured colour
        // is itself grey or white, must give achromatic text. Any other row may move its hue by at
        // most 3 degrees when its colour is lightened or darkened for contrast.
        if (grey || hue(kindColor) < 0)
            EXPECT_EQ(hue(text), -1) << text.name().toStdString();
        else
            EXPECT_NEAR(hue(text), hue(kindColor), 3) << text.name().toStdString();
    }
}

// The program's colour store meets a damaged settings file the first time a row is painted: a list variant
// claiming 2^31-1 elements and a transparent colour. Run in a fresh process (the store is made once per
// process); the rows paint in their default colours instead of the store aborting the program.
TEST_F(EntityTableCellsTest, DamagedColourSettingsPaintTheFirstRowsInDefaultColours) {
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    // The threadsafe death-test style runs the test binary again in a child process, so the colour
    // store is created fresh there and its first read meets the settings file written at the path
    // QSettings reports. The child exits with 0 only if both rows paint their default colours. An
    // abort or a wrong colour gives another exit and fails the test.
    EXPECT_EXIT(
        {
            const QString path = QSettings("ZEX Technologies", "zexTriadHlaVigil").fileName();
            QDir().mkpath(QFileInfo(path).path());
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write("[ObjectTypeColors]\nEntity=@Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)\n"
                       "RadioTransmitter=transparent\n");
            file.close();
            publish(kPlatform, L"Tank1");
            publish(kTransmitter, L"LostRadio", host("Nobody"));
            settle();
            const bool defaults = cell("Tank1", 0, Qt::ForegroundRole) == QVariant(QColor(100, 200, 255)) &&
                                  cell("LostRadio", 0, Qt::ForegroundRole) == QVariant(QColor(200, 200, 255));
            std::exit(defaults ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(EntityTableCellsTest, RemovedRecordsLookRemovedByKind) {
    const auto tank = publish(kPlatform, L"Tank1");
    const auto radio = publish(kTransmitter, L"LostRadio", host("Nobody"));
    const auto ground = publish(kLand, L"Ground");
    settle();
    // Moving the clock 30 s before the deletion makes the removal time differ from the publish
    // time, so the Last Update cell must show the removal moment.
    m_clock->advance(std::chrono::seconds(30));
    for (const auto instance : {tank, radio, ground}) m_publisher->deleteInstance(instance);
    settle();
    const QString removedAt =
        QDateTime::fromSecsSinceEpoch(kStart / kTicksPerSecond + 30).toString("HH:mm:ss") + " (Removed)";

    const QColor grey(140, 140, 140);
    const QColor greyOnFaded(112, 112, 112);  // the same grey, dark enough to read on the faded bar
    const QColor faded(245, 245, 245);
    struct Case {
        const char* shows;
        std::string row;
        int column;
        int role;
        QVariant expected;
    };
    const Case cases[] = {
        {"entity rates", "Tank1 [REMOVED]", kBytes, Qt::DisplayRole, "--"},
        {"entity updates", "Tank1 [REMOVED]", kUpdates, Qt::DisplayRole, "--"},
        {"entity removal time", "Tank1 [REMOVED]", kLastUpdate, Qt::DisplayRole, removedAt},
        {"entity text grey", "Tank1 [REMOVED]", 0, Qt::ForegroundRole, greyOnFaded},
        {"entity background faded", "Tank1 [REMOVED]", 0, Qt::BackgroundRole, faded},
        {"radio text grey", "LostRadio [REMOVED]", 0, Qt::ForegroundRole, grey},
        {"radio keeps the default background", "LostRadio [REMOVED]", 0, Qt::BackgroundRole, QVariant()},
        {"a removed radio still shows its rate", "LostRadio [REMOVED]", kUpdates, Qt::DisplayRole, "0.1"},
        {"layer keeps its METOC hue, darkened for the faded bar", "Ground [REMOVED]", 0, Qt::ForegroundRole,
         QColor(0, 125, 125)},
        {"layer background faded", "Ground [REMOVED]", 0, Qt::BackgroundRole, faded},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        EXPECT_EQ(cell(c.row, c.column, c.role), c.expected);
    }
    // Every removed kind is italic, whatever its colour or background rules.
    for (const char* row : {"Tank1 [REMOVED]", "LostRadio [REMOVED]", "Ground [REMOVED]"}) {
        SCOPED_TRACE(row);
        EXPECT_TRUE(cell(row, 0, Qt::FontRole).value<QFont>().italic());
    }
}

// The unit is chosen from the unformatted rate: 999,999.9 B/s reads "1000.0 KB/s".
TEST_F(EntityTableCellsTest, EntityRateTextsAtTheirUnitEdges) {
    publish(kPlatform, L"Tank1");
    settle();
    // Samples are written straight into the monitor's entity record. The history is cleared for
    // each case so that samples do not carry over.
    auto& entity = *m_monitor->getEntities().begin()->second;
    struct Case {
        const char* shows;
        std::vector<std::uint64_t> samples;  // bytes of updates within the 10 s window
        const char* bytes;
        const char* updates;
    };
    // Over the 10 s window, bytes/s is the sum divided by 10, and a kilobyte is 1000 bytes. For
    // example, 9999 gives 999.9 B/s and 10000 gives 1.0 KB/s. 9999999 gives 999999.9 B/s, which is
    // still under a megabyte, so it stays in KB and rounds to "1000.0 KB/s". One sample in the
    // window gives 0.1 updates/s.
    const Case cases[] = {
        {"no update", {}, "0.0 B/s", "0.0/s"},
        {"just under a kilobyte", {9999}, "999.9 B/s", "0.1/s"},
        {"exactly a kilobyte", {10000}, "1.0 KB/s", "0.1/s"},
        {"one and a half kilobytes", {10000, 5000}, "1.5 KB/s", "0.2/s"},
        {"rounds up within kilobytes", {9999999}, "1000.0 KB/s", "0.1/s"},
        {"a megabyte", {10000000}, "1.0 MB/s", "0.1/s"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        entity.updateHistory.clear();
        for (const auto bytes : c.samples) entity.recordUpdate(bytes);
        EXPECT_EQ(cell("Tank1", kBytes).toString().toStdString(), c.bytes);
        EXPECT_EQ(cell("Tank1", kUpdates).toString().toStdString(), c.updates);
    }
}

// Kinds without a rate window count and sum the samples of the last second, undivided.
TEST_F(EntityTableCellsTest, ProcessRatesCountTheLastSecond) {
    publish(kProcess, L"Weather");
    settle();
    auto& process = *m_monitor->getEnvironmentProcesses().begin()->second;
    process.updateHistory.clear();
    process.recordUpdate(1000);  // 1.5 s before now: outside the last second
    m_clock->advance(std::chrono::milliseconds(500));
    process.recordUpdate(100);
    m_clock->advance(std::chrono::seconds(1));  // this sample is exactly 1 s old: inside
    process.recordUpdate(50);
    // The samples counted are the 100 at exactly 1 s old and the 50 just recorded, so 2 updates
    // and 150 bytes. The 1000 at 1.5 s old falls outside. Neither figure is divided by a window
    // length.
    EXPECT_EQ(cell("Weather", kUpdates).toString(), "2.0");
    EXPECT_EQ(cell("Weather", kBytes).toString(), "150.0");
}

TEST_F(EntityTableCellsTest, ClassColumnShowsTheLastDottedSegment) {
    publish(kPlatform, L"Tank1");
    settle();
    auto& entity = *m_monitor->getEntities().begin()->second;
    const std::pair<const char*, const char*> cases[] = {
        {"Platform", "Platform"}, {"HLAobjectRoot.BaseEntity.", ""}, {"", "Entity"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        // The record's class name is changed in place with no rebuild, so the cell is computed
        // again from the record on each query.
        entity.className = c.first;
        EXPECT_EQ(cell("Tank1", 1).toString().toStdString(), c.second);
    }
}

TEST_F(EntityTableCellsTest, ForegroundFollowsTheConfiguredColour) {
    publish(kPlatform, L"Tank1");
    settle();
    // A changed colour shows on the next data query with no rebuild. Resetting restores the
    // default and keeps the changed colour away from later tests in this process.
    ColorConfiguration::instance()->setObjectTypeColor(ColorConfiguration::Entity, QColor(1, 2, 3));
    EXPECT_EQ(cell("Tank1", 0, Qt::ForegroundRole), QVariant(QColor(1, 2, 3)));
    ColorConfiguration::instance()->resetToDefaults();
    EXPECT_EQ(cell("Tank1", 0, Qt::ForegroundRole), QVariant(QColor(100, 200, 255)));
}

}  // namespace
}  // namespace modeltest
