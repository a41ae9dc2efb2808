// The two filter proxies over real tables: the object proxy over the object table fed through the embedded RTI,
// the interaction proxy over a plain table of class names.
#include "ModelTestSupport.h"

#include "models/EntityFilterProxyModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStandardItemModel>

namespace modeltest {
namespace {

using Names = std::vector<std::string>;

// The proxy sits over the fixture's object table, which is seeded with six instances; the
// transmitter is hosted by Tank_01, and its row only shows once that host is selected, as the
// later tests show.
class EntityFilterProxyModelTest : public ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        // The base set-up leaves m_model null when it fails, so stop here rather than hand the
        // proxy a null source.
        if (HasFatalFailure()) return;
        m_proxy.setSourceModel(m_model.get());
        publish(kPlatform, L"Tank_01");
        publish(kPlatform, L"TANK");
        publish(kPlatform, L"Jeep");
        publish(kTransmitter, L"TankRadio", host("Tank_01"));
        publish(kProcess, L"Weather");
        publish(kAggregate, L"Tank Platoon");
        // The registrations and the host update travel only now, and the queued rebuilds run, so
        // every test starts from a built table.
        settle();
    }

    // Column 0 of each proxy row, in proxy order; tests that ignore order sort the result.
    Names visible() const
    {
        Names names;
        for (int row = 0; row < m_proxy.rowCount(); ++row)
            names.push_back(m_proxy.index(row, 0).data().toString().toStdString());
        return names;
    }

    EntityFilterProxyModel m_proxy;
    // Declared after m_proxy, so the tester is built once the proxy exists and destroyed before
    // it; model-contract breaches are reported as fatal.
    QAbstractItemModelTester m_tester{&m_proxy, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(EntityFilterProxyModelTest, TypeAndNameFiltersApplyOnceBackInTheEventLoop)
{
    struct Case {
        const char* name;
        QString type;
        QString instance;
        bool exact;
        Names expected;
    };
    // Type names match in any case, and an empty type lets everything through like "All Object
    // Types". The name test is a substring match in any case unless exact, and both filters must
    // pass. With nothing selected the radio row is absent, so "unknown" lists nothing.
    const Case cases[] = {
        {"everything", "All Object Types", "", false, {"Tank_01", "TANK", "Jeep", "Weather", "Tank Platoon"}},
        {"empty type", "", "", false, {"Tank_01", "TANK", "Jeep", "Weather", "Tank Platoon"}},
        {"aggregates", "Aggregate", "", false, {"Tank Platoon"}},
        {"type in lower case", "entity", "", false, {"Tank_01", "TANK", "Jeep"}},
        {"no other kind is Unknown", "unknown", "", false, {}},
        {"name contained in any case", "All Object Types", "tank", false, {"Tank_01", "TANK", "Tank Platoon"}},
        {"exact name in any case", "All Object Types", "tank", true, {"TANK"}},
        {"both tests", "Aggregate", "platoon", false, {"Tank Platoon"}},
    };
    for (const Case& c : cases) {
        m_proxy.setObjectTypeFilter(c.type);
        m_proxy.setInstanceNameFilter(c.instance);
        m_proxy.setExactMatch(c.exact);
        // The setters only queue the refilter (see OnlyAChangedValueQueuesARefilter), so results
        // appear after the event loop runs.
        QCoreApplication::processEvents();
        Names shown = visible();
        Names expected = c.expected;
        // Row order follows the source and is not what this test checks, so both lists are
        // compared sorted.
        std::sort(shown.begin(), shown.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(shown, expected) << c.name;
    }
}

TEST_F(EntityFilterProxyModelTest, AnAttachedRadioHidesUnderAnyNameFilter)
{
    m_model->setSelectedInstanceName("Tank_01");
    QCoreApplication::processEvents();
    // Five top-level rows plus the transmitter row placed under Tank_01.
    EXPECT_EQ(visible().size(), 6u);  // the radio under its host
    m_proxy.setObjectTypeFilter("Unknown");
    QCoreApplication::processEvents();
    EXPECT_EQ(visible(), Names{"  └─ Radio: TankRadio"});
    m_proxy.setInstanceNameFilter("Radio");
    QCoreApplication::processEvents();
    // "Radio" occurs in the row's own text, yet any name filter hides the attached row.
    EXPECT_TRUE(visible().empty());
}

TEST_F(EntityFilterProxyModelTest, SortingThroughTheProxyKeepsAttachedRowsUnderTheirHost)
{
    m_model->setSelectedInstanceName("Tank_01");
    QCoreApplication::processEvents();
    // For each order the attached radio must stay directly under its host, not be sorted among the
    // other rows.
    for (Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        m_proxy.sort(0, order);
        const Names names = visible();
        const auto host = std::find(names.begin(), names.end(), "Tank_01");
        // These asserts stop the case before host + 1 could be dereferenced past the end.
        ASSERT_NE(host, names.end());
        ASSERT_NE(host + 1, names.end());
        EXPECT_EQ(*(host + 1), "  └─ Radio: TankRadio") << order;
    }
}

TEST_F(EntityFilterProxyModelTest, OnlyAChangedValueQueuesARefilter)
{
    QSignalSpy changed(&m_proxy, &QAbstractItemModel::layoutChanged);
    QSignalSpy removed(&m_proxy, &QAbstractItemModel::rowsRemoved);
    m_proxy.setObjectTypeFilter("Aggregate");
    m_proxy.setObjectTypeFilter("Aggregate");
    // Both calls have run, yet the count is still the unfiltered five: the setter only schedules
    // the work.
    EXPECT_EQ(m_proxy.rowCount(), 5);  // nothing re-filtered inside the setter
    QCoreApplication::processEvents();
    EXPECT_EQ(m_proxy.rowCount(), 1);
    // The signals of the one refilter that ran; setting the same value again must add none.
    const int signalsAfterOne = changed.size() + removed.size();
    m_proxy.setObjectTypeFilter("Aggregate");
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.size() + removed.size(), signalsAfterOne);
}

TEST(EntityFilterProxyModelSourceTest, AValueSetWithoutASourceIsKeptForLater)
{
    ensureGuiApplication();
    EntityFilterProxyModel proxy;
    proxy.setObjectTypeFilter("Aggregate");
    EXPECT_EQ(proxy.objectTypeFilter(), "Aggregate");
    QStandardItemModel other(3, 1);
    proxy.setSourceModel(&other);
    // With "Aggregate" still set, all three rows of the QStandardItemModel pass.
    EXPECT_EQ(proxy.rowCount(), 3);  // a table that is not the object table passes every row
}

// Before a source there are no types and no rows. Unlike the object proxy, this one is checked
// right after the setter with no event loop run.
TEST(InteractionFilterProxyModelTest, ExactClassNamesAndTheTypesPresent)
{
    ensureGuiApplication();
    QStandardItemModel source;
    for (const char* name : {"WeaponFire", "Data", "WeaponFire", "", "ApplicationSpecificRadioSignal"})
        source.appendRow(new QStandardItem(name));
    InteractionFilterProxyModel proxy;
    EXPECT_TRUE(proxy.availableInteractionTypes().isEmpty());
    EXPECT_EQ(proxy.rowCount(), 0);
    proxy.setSourceModel(&source);
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The duplicate WeaponFire and the empty name are left out, and the names come back sorted.
    EXPECT_EQ(proxy.availableInteractionTypes(),
              (QStringList{"ApplicationSpecificRadioSignal", "Data", "WeaponFire"}));
    const struct {
        const char* filter;
        int rows;
    } cases[] = {{"", 5}, {"All", 5}, {"Data", 1}, {"data", 0}, {"WeaponFire", 2}, {"Weapon", 0}};
    for (const auto& c : cases) {
        proxy.setInteractionTypeFilter(c.filter);
        EXPECT_EQ(proxy.rowCount(), c.rows) << c.filter;
    }
}

}  // namespace
}  // namespace modeltest
