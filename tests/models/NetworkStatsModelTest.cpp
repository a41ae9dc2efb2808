/*
 * Tests the per-class traffic table. Rows are keyed by full class name and kept in key order, and
 * each row's kind is fixed by its first record. Rates cover a ten-second window measured on a
 * frozen program clock that the tests move by hand. The rate and byte texts, the reset and refresh
 * signals and the CSV export are checked as well. A last test drives the entity monitor's slots by
 * name with no federate behind it.
 */
#include "models/NetworkStatsModel.h"

#include "models/EntityMonitor.h"
#include "records/Clock.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// A fixed start in clock ticks for the frozen clock, so all record times are repeatable.
constexpr std::int64_t kStart = 1'700'000'000LL * kTicksPerSecond;

class NetworkStatsModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "test_models";
        static char* argv[] = {name, nullptr};
        // A core application only, created once for the run and never deleted; argc and argv are
        // static because Qt keeps referring to them.
        if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
    }

    QString text(int row, int column, int role = Qt::DisplayRole) const
    {
        return m_model.data(m_model.index(row, column), role).toString();
    }

    // Advancing this clock changes what the model counts, as the rate test shows.
    FrozenClock m_clock{kStart};
    NetworkStatsModel m_model;
    QAbstractItemModelTester m_tester{&m_model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(NetworkStatsModelTest, ClassesTakeTheirRowInKeyOrderAndKeepTheirKind)
{
    QSignalSpy inserted(&m_model, &QAbstractItemModel::rowsInserted);
    m_model.recordObjectUpdate("HLAobjectRoot.BaseEntity.PhysicalEntity.Platform", 600);
    m_model.recordInteraction("HLAinteractionRoot.WeaponFire", 100);
    // The class already has the interaction kind, so this update adds to its totals (2 in column
    // 3) but column 5 stays "-".
    m_model.recordObjectUpdate("HLAinteractionRoot.WeaponFire", 100);  // the first kind stays
    m_model.recordInstanceDiscovered("HLAobjectRoot.BaseEntity.AggregateEntity");

    ASSERT_EQ(inserted.size(), 3);
    EXPECT_EQ(inserted[1][1].toInt(), 0);  // "HLAinteractionRoot..." sorts before "HLAobjectRoot.BaseEntity.P..."
    // "HLAobjectRoot.BaseEntity.A..." sorts before "...PhysicalEntity...", so the aggregate goes
    // in between, at row 1.
    EXPECT_EQ(inserted[2][1].toInt(), 1);
    ASSERT_EQ(m_model.rowCount(), 3);
    // The displayed name is the last dotted segment; the full name is the tooltip of column 0
    // only.
    EXPECT_EQ(text(0, 0), "WeaponFire");
    EXPECT_EQ(text(0, 5), "-");
    EXPECT_EQ(text(0, 3), QLocale::system().toString(2));
    EXPECT_EQ(text(1, 0), "AggregateEntity");
    EXPECT_EQ(text(1, 5), QLocale::system().toString(1));
    EXPECT_EQ(text(2, 0), "Platform");
    EXPECT_EQ(text(2, 0, Qt::ToolTipRole), "HLAobjectRoot.BaseEntity.PhysicalEntity.Platform");
    EXPECT_EQ(text(2, 1, Qt::ToolTipRole), "");
    // The name is left-aligned and the numbers right-aligned.
    EXPECT_EQ(m_model.data(m_model.index(2, 0), Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));
    EXPECT_EQ(m_model.data(m_model.index(2, 4), Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
    // A row past the end gives an empty variant.
    EXPECT_FALSE(m_model.data(m_model.index(3, 0)).isValid());
    EXPECT_EQ(m_model.headerData(5, Qt::Horizontal).toString(), "Instances");
    EXPECT_FALSE(m_model.headerData(6, Qt::Horizontal).isValid());
}

TEST_F(NetworkStatsModelTest, RatesCoverTheLastTenSecondsOnTheProgramClock)
{
    m_model.recordObjectUpdate("Platform", 100);
    m_model.recordObjectUpdate("Platform", 100);
    // Two updates over the 10 s window: 2/10 = 0.2 per second, and 200 bytes/10 = 20 B per second.
    // Column 4 keeps the 200 B total.
    EXPECT_EQ(text(0, 1), "0.2");
    EXPECT_EQ(text(0, 2), "20 B");
    EXPECT_EQ(text(0, 4), "200 B");

    m_clock.advance(std::chrono::seconds(10));  // exactly 10 s old: still counted
    m_model.updateRates();
    EXPECT_EQ(text(0, 1), "0.2");
    m_clock.advance(std::chrono::seconds(1));
    QSignalSpy changed(&m_model, &QAbstractItemModel::dataChanged);
    m_model.updateRates();
    // At 11 s both records have left the window, so the rates drop to zero while the total stays.
    EXPECT_EQ(text(0, 1), "0.0");
    EXPECT_EQ(text(0, 2), "0 B");
    EXPECT_EQ(text(0, 4), "200 B");
    ASSERT_EQ(changed.size(), 1);
    // One signal covers the row, ending at the last column, 5.
    EXPECT_EQ(changed[0][1].toModelIndex(), m_model.index(0, 5));
}

TEST_F(NetworkStatsModelTest, UpdateRateTexts)
{
    const struct {
        int updates;
        const char* expected;
    } cases[] = {{150, "15"}, {95, "9.5"}, {5, "0.5"}, {1, "0.1"}, {0, "0.0"}, {105, "11"}};
    for (const auto& c : cases) {
        m_model.reset();
        // Creates the row first, so the zero-update case still has a row 0 to read.
        m_model.getOrCreateClassStats("Platform", true);
        for (int i = 0; i < c.updates; ++i) m_model.recordObjectUpdate("Platform", 1);
        m_model.updateRates();
        EXPECT_EQ(text(0, 1), c.expected) << c.updates;
    }
}

TEST_F(NetworkStatsModelTest, ByteTexts)
{
    const struct {
        std::uint64_t bytes;
        const char* expected;
    } cases[] = {{0, "0 B"},          {512, "512 B"},     {1023, "1023 B"},           {1024, "1.0 KB"},
                 {1536, "1.5 KB"},    {1048576, "1.0 MB"}, {1ULL << 40, "1.0 TB"}, {1ULL << 50, "1024.0 TB"}};
    for (const auto& c : cases) EXPECT_EQ(NetworkStatsModel::formatBytes(c.bytes), c.expected) << c.bytes;
}

TEST_F(NetworkStatsModelTest, ResetAndRefreshSignalsOnAnEmptyModel)
{
    QSignalSpy aboutToReset(&m_model, &QAbstractItemModel::modelAboutToBeReset);
    QSignalSpy changed(&m_model, &QAbstractItemModel::dataChanged);
    m_model.reset();
    m_model.updateRates();
    // A reset is announced even with no rows, but a refresh of no rows emits no dataChanged.
    EXPECT_EQ(aboutToReset.size(), 1);
    EXPECT_EQ(changed.size(), 0);
}

TEST_F(NetworkStatsModelTest, CsvCarriesTheFullQuotedNamesAndTotals)
{
    m_model.recordObjectUpdate("HLAobjectRoot.BaseEntity.PhysicalEntity.Platform", 600);
    m_model.recordInstanceDiscovered("HLAobjectRoot.BaseEntity.PhysicalEntity.Platform");
    m_model.recordInteraction("=HYPERLINK(\"x\")", 100);
    QTemporaryDir folder;
    const QString path = folder.path() + "/network_stats.csv";
    ASSERT_TRUE(m_model.exportToCsv(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The rows follow key order ('=' sorts before 'H'). Each name is quoted with inner quotes
    // doubled, a name starting with '=' gains a leading apostrophe, and an interaction's instance
    // count prints as "-".
    EXPECT_EQ(QString::fromUtf8(file.readAll()),
              "Class Name,Total Updates,Total Bytes,Instances\n"
              "\"'=HYPERLINK(\"\"x\"\")\",1,100,-\n"
              "\"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform\",1,600,1\n");

    QString error;
    // A path in a missing folder fails, and the error text is filled in.
    EXPECT_FALSE(m_model.exportToCsv(folder.path() + "/no-such-folder/stats.csv", &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(EntityMonitorTest, StaysQuietWithoutAFederate)
{
    EntityMonitor monitor(nullptr);
    QSignalSpy counted(&monitor, &EntityMonitor::entityCountChanged);
    QSignalSpy updated(&monitor, &EntityMonitor::statisticsUpdated);
    // The slots are called by name, directly, with no federate behind the monitor.
    QMetaObject::invokeMethod(&monitor, "updateStatistics", Qt::DirectConnection);
    QMetaObject::invokeMethod(&monitor, "onEntityDiscovered", Qt::DirectConnection, Q_ARG(QString, "Tank 1"));
    EXPECT_EQ(counted.size(), 0);
    EXPECT_EQ(updated.size(), 1);
    // The discovery is counted even though no entityCountChanged is emitted.
    EXPECT_EQ(monitor.discoveredCount(), 1);
    EXPECT_EQ(monitor.removedCount(), 0);
}

}  // namespace
