// The object table's rows: which objects are listed where, the removal window, clears, selection, the sort,
// and the model's behaviour under QAbstractItemModelTester through all of them.
#include "ModelTestSupport.h"

#include "records/Clock.h"
#include "registry/AttributeConfigRegistry.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QSortFilterProxyModel>

namespace modeltest {
namespace {

using Names = std::vector<std::string>;

class EntityTableModelTest : public ModelTest {
protected:
    // Tank1 carries two radios, a sensor and a WFD record; Jeep carries a radio; one radio names no entity;
    // an environment process and an aggregate each carry a WFD record.
    rti1516e::ObjectInstanceHandle publishScene() {
        // Tank1's handle is returned for tests that later update or delete it. RadioB is published
        // before RadioA so that the order of the child rows can be checked against discovery
        // order.
        const auto tank = publish(kPlatform, L"Tank1", {{L"Marking", WireWriter().marking("T1").data()}});
        publish(kPlatform, L"Jeep", {{L"Marking", WireWriter().marking("J").data()}});
        publish(kTransmitter, L"RadioB", host("Tank1"));
        publish(kTransmitter, L"RadioA", host("Tank1"));
        publish(kTransmitter, L"JeepRadio", host("Jeep"));
        publish(kTransmitter, L"LostRadio", host("Nobody"));
        publish(kSensor, L"Eye", host("Tank1"));
        publish(kWfd, L"TankWfd", {{L"AssociatedObjectIdentifier", WireWriter().rawText("Tank1").data()}});
        publish(kProcess, L"Weather");
        publish(kAggregate, L"Platoon");
        publish(kWfd, L"PlatoonWfd", {{L"AssociatedObjectIdentifier", WireWriter().rawText("Platoon").data()}});
        publish(kLand, L"Ground");
        settle();
        return tank;
    }

    void select(const std::string& name) { m_model->setSelectedInstanceName(name); }
};

TEST_F(EntityTableModelTest, TopLevelRowsComeInKindOrderAndAttachedObjectsOnlyUnderTheSelectedHost) {
    publishScene();
    // Entities come first (Jeep before Tank1, although it was published after it), then the
    // environment process, the aggregate, the radio with no host and the layer.
    EXPECT_EQ(rowNames(), (Names{"Jeep", "Tank1", "Weather", "Platoon", "LostRadio", "Ground"}));
    EXPECT_EQ(m_model->topLevelObjectCount(), 6);

    select("Tank1");
    // Under the selected host, the WFD row comes first, then the radios in discovery order (B
    // before A), then the sensor.
    EXPECT_EQ(rowNames(), (Names{"Jeep", "Tank1", "  └─ TankWfd", "  └─ Radio: RadioB", "  └─ Radio: RadioA",
                                 "  └─ Sensor: Eye", "Weather", "Platoon", "LostRadio", "Ground"}));
    // Child rows do not count toward topLevelObjectCount.
    EXPECT_EQ(m_model->topLevelObjectCount(), 6);
    // Row 3 is RadioB, the first radio under Tank1.
    const EntityTableRow child = m_model->getRowEntry(3);
    EXPECT_EQ(child.kind, EntityRowKind::RadioTransmitter);
    EXPECT_TRUE(child.childRow);
    EXPECT_TRUE(child.radioTransmitter);
    EXPECT_FALSE(child.entity);

    select("Platoon");
    // Selecting the aggregate collapses Tank1's children and expands Platoon's WFD only.
    EXPECT_EQ(rowNames(), (Names{"Jeep", "Tank1", "Weather", "Platoon", "  └─ PlatoonWfd", "LostRadio", "Ground"}));

    m_model->clearSelectedInstance();
    EXPECT_EQ(rowNames().size(), 6u);
}

TEST_F(EntityTableModelTest, OutOfRangeRowEntryIsTheEmptyEntityRow) {
    publishScene();
    // Both -1 and rowCount lie just outside the valid rows. Each gives a default row: entity kind,
    // null record, not a child.
    for (int row : {-1, m_model->rowCount()}) {
        const EntityTableRow entry = m_model->getRowEntry(row);
        EXPECT_EQ(entry.kind, EntityRowKind::Entity);
        EXPECT_EQ(entry.record(), nullptr);
        EXPECT_FALSE(entry.childRow);
    }
}

// A removed entity stays listed for five minutes after its removal, not a tick longer.
TEST_F(EntityTableModelTest, RemovedEntityIsListedUntilFiveMinutesHavePassed) {
    const std::int64_t start = 1700000000LL * kTicksPerSecond;
    FrozenClock clock(start);
    const auto tank = publish(kPlatform, L"Tank1");
    settle();
    m_publisher->deleteInstance(tank);
    settle();
    struct Case {
        const char* shows;
        std::int64_t afterRemoval;
        Names expected;
    };
    const Case cases[] = {
        {"just removed", 0, {"Tank1 [REMOVED]"}},
        {"4 min 59 s later", (4 * 60 + 59) * kTicksPerSecond, {"Tank1 [REMOVED]"}},
        {"exactly 5 min later", 5 * 60 * kTicksPerSecond, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        // Moving the clock alone does not drop the row; rebuildRows applies the window. The limit
        // is exclusive: at exactly 5 min the row is gone.
        clock.set(start + c.afterRemoval);
        m_model->rebuildRows();
        EXPECT_EQ(rowNames(), c.expected);
    }
}

TEST_F(EntityTableModelTest, ClearedObjectsReturnOnlyThroughAnUpdate) {
    const auto tank = publish(kPlatform, L"Tank1");
    publish(kReceiver, L"Ear");
    publish(kProcess, L"Weather");
    settle();
    ASSERT_EQ(rowNames(), (Names{"Tank1", "Weather", "Ear"}));

    // Clearing empties the rows at once, and a rebuild does not bring them back.
    m_model->clearAllObjects();
    EXPECT_EQ(m_model->rowCount(), 0);
    m_model->rebuildRows();
    EXPECT_EQ(rowNames(), Names{});

    // Only a new update of a cleared object lists it again.
    m_publisher->update(tank, {{L"Marking", WireWriter().marking("T1").data()}});
    settle();
    m_model->rebuildRows();
    // Receivers and environment processes have no update slot: they stay hidden.
    EXPECT_EQ(rowNames(), Names{"Tank1"});
}

TEST_F(EntityTableModelTest, ClearedWfdStaysHiddenUnderAnEntityButNotUnderAnAggregate) {
    publish(kPlatform, L"Tank1");
    publish(kAggregate, L"Platoon");
    publish(kWfd, L"TankWfd", {{L"AssociatedObjectIdentifier", WireWriter().rawText("Tank1").data()}});
    publish(kWfd, L"PlatoonWfd", {{L"AssociatedObjectIdentifier", WireWriter().rawText("Platoon").data()}});
    settle();
    // Each host is selected before its clear so that its WFD child row is among the rows cleared.
    select("Tank1");
    m_model->clearAllObjects();
    select("Platoon");
    m_model->clearAllObjects();
    m_model->clearSelectedInstance();
    // Bring both hosts back, then look under each.
    m_model->onEntityUpdated("Tank1");
    m_model->onAggregateUpdated("Platoon");

    select("Tank1");
    EXPECT_EQ(rowNames(), (Names{"Tank1", "Platoon"}));
    select("Platoon");
    EXPECT_EQ(rowNames(), (Names{"Tank1", "Platoon", "  └─ PlatoonWfd"}));
}

TEST_F(EntityTableModelTest, ClearRemovedObjectsHidesOnlyRemovedRows) {
    const auto tank = publish(kPlatform, L"Tank1");
    publish(kPlatform, L"Jeep");
    settle();
    m_publisher->deleteInstance(tank);
    settle();
    ASSERT_EQ(rowNames(), (Names{"Jeep", "Tank1 [REMOVED]"}));

    m_model->clearRemovedObjects();
    EXPECT_EQ(rowNames(), Names{"Jeep"});
    m_model->rebuildRows();
    EXPECT_EQ(rowNames(), Names{"Jeep"});
}

TEST_F(EntityTableModelTest, UnchangedSelectionAndEmptyClearCauseNoRebuild) {
    publishScene();
    select("Tank1");
    // The spies are attached after the first selection, so its rebuild is not counted. Repeating
    // the same name causes no rebuild. The first clear rebuilds once, and the second finds nothing
    // to clear.
    QSignalSpy rebuilds(m_model.get(), &EntityTableModel::rowsAboutToBeRebuilt);
    QSignalSpy resets(m_model.get(), &QAbstractItemModel::modelReset);
    select("Tank1");
    m_model->clearSelectedInstance();
    m_model->clearSelectedInstance();
    EXPECT_EQ(rebuilds.count(), 1);
    EXPECT_EQ(resets.count(), 1);
}

// One pass of the callback pump that brings many discoveries rebuilds the rows once.
TEST_F(EntityTableModelTest, DiscoveriesArrivingTogetherCauseOneRebuild) {
    for (int i = 0; i < 5; ++i) publish(kPlatform, L"P" + std::to_wstring(i));
    QSignalSpy rebuilds(m_model.get(), &EntityTableModel::rowsRebuilt);
    // tickOnce delivers the five discoveries, but the rebuild is queued. It runs only when the
    // event loop is processed, and then runs once.
    m_monitor->tickOnce();
    EXPECT_EQ(rebuilds.count(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(rebuilds.count(), 1);
    EXPECT_EQ(m_model->rowCount(), 5);
}

TEST_F(EntityTableModelTest, UpdateRepaintsOnlyItsOwnRow) {
    const auto jeep = publish(kPlatform, L"Jeep");
    publish(kPlatform, L"Tank1");
    settle();
    QSignalSpy changes(m_model.get(), &QAbstractItemModel::dataChanged);
    m_publisher->update(jeep, {{L"Marking", WireWriter().marking("J2").data()}});
    m_monitor->tickOnce();
    ASSERT_GE(changes.count(), 1);
    for (const auto& change : changes) {
        // Jeep sorts to row 0. Every change must span exactly that row from the first to the last
        // column, leaving Tank1's row untouched.
        EXPECT_EQ(change.at(0).toModelIndex(), m_model->index(0, 0));
        EXPECT_EQ(change.at(1).toModelIndex(), m_model->index(0, m_model->columnCount() - 1));
    }
    EXPECT_EQ(cell("Jeep", 2).toString(), "J2");
}

TEST_F(EntityTableModelTest, CompactModeShowsFiveFixedColumnsAndMarking) {
    const QStringList compact{"Instance Name", "Object Class", "Marking", "Bytes/sec", "Updates/sec", "Last Update"};
    QStringList headers;
    for (int c = 0; c < m_model->columnCount(); ++c) headers << m_model->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(headers, compact);
    // Vertical headers return no data. A column index past the end gives the text "Unknown".
    EXPECT_FALSE(m_model->headerData(0, Qt::Vertical).isValid());
    EXPECT_EQ(m_model->columnHeaderText(m_model->columnCount()), "Unknown");

    m_model->setEssentialColumnsOnly(false);
    const auto enabled = AttributeConfigRegistry::getInstance().getEnabledConfigurations();
    // In full mode, the enabled attribute columns start at column 2 and the five fixed columns
    // frame them.
    ASSERT_EQ(m_model->columnCount(), static_cast<int>(enabled.size()) + 5);
    EXPECT_EQ(m_model->headerData(2, Qt::Horizontal).toString().toStdString(), enabled.front()->displayName);
    EXPECT_EQ(m_model->headerData(m_model->columnCount() - 1, Qt::Horizontal).toString(), "Last Update");
}

TEST_F(EntityTableModelTest, SortOrdersHostsWithTheirChildrenAndKeepsEveryRow) {
    publishScene();
    select("Tank1");
    const int rows = m_model->rowCount();

    struct Case {
        const char* shows;
        int column;
        Qt::SortOrder order;
        Names expected;
    };
    const Names tankBlock{"Tank1", "  └─ TankWfd", "  └─ Radio: RadioB", "  └─ Radio: RadioA", "  └─ Sensor: Eye"};
    auto join = [](std::initializer_list<Names> parts) {
        Names all;
        for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    // byClass relies on the case before it. The two Platform rows keep the Jeep-then-Tank1 order
    // that the marking sort left, which shows the sort is stable.
    const Names byClass = join({{"Platoon", "Weather", "Ground", "Jeep"}, tankBlock, {"LostRadio"}});
    const Case cases[] = {
        {"names descending, every top-level kind among the entities", 0, Qt::DescendingOrder,
         join({{"Weather"}, tankBlock, {"Platoon", "LostRadio", "Jeep", "Ground"}})},
        {"markings ascending as the cells show them, no value (--) first", 2, Qt::AscendingOrder,
         join({{"Weather", "Platoon", "Ground", "LostRadio", "Jeep"}, tankBlock})},
        {"classes ascending, equal classes in their previous order", 1, Qt::AscendingOrder, byClass},
        {"a column out of range changes nothing", -1, Qt::AscendingOrder, byClass},
        {"the column count changes nothing", m_model->columnCount(), Qt::DescendingOrder, byClass},
    };
    // Every sort moves Tank1's attached rows together with it, and compares the texts as the cells
    // display them.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        m_model->sort(c.column, c.order);
        EXPECT_EQ(rowNames(), c.expected);
        EXPECT_EQ(m_model->rowCount(), rows);
    }
    // The remembered sort is applied again by every rebuild.
    m_model->rebuildRows();
    EXPECT_EQ(rowNames(), byClass);
}

TEST_F(EntityTableModelTest, InvalidSortColumnIsNotRemembered) {
    publishScene();
    m_model->sort(-1, Qt::DescendingOrder);
    m_model->sort(m_model->columnCount(), Qt::DescendingOrder);
    m_model->rebuildRows();
    // After only invalid sorts, the rebuild keeps the default kind order.
    EXPECT_EQ(rowNames(), (Names{"Jeep", "Tank1", "Weather", "Platoon", "LostRadio", "Ground"}));
}

// The model and a sorting proxy over it stay consistent through everything that changes the rows, from the
// empty model on.
TEST_F(EntityTableModelTest, ModelAndProxyPassTheItemModelTester) {
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(m_model.get());
    proxy.sort(0);
    // Fatal reporting stops the test at the first inconsistency between the rows, the signals and
    // the indexes, in either the model or the proxy.
    QAbstractItemModelTester modelTester(m_model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester proxyTester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);

    // Each call that changes rows is run first on the empty model. This includes removing a name
    // that is not present.
    m_model->rebuildRows();
    m_model->clearAllObjects();
    m_model->clearRemovedObjects();
    m_model->sort(0, Qt::DescendingOrder);
    m_model->onEntityRemoved("nobody");
    QCoreApplication::processEvents();
    EXPECT_EQ(proxy.rowCount(), 0);

    // The same calls are then repeated with rows present, a child block expanded, all columns
    // shown and a removed row, so the column count and row count change under the testers.
    const auto tank = publishScene();
    select("Tank1");
    m_model->setEssentialColumnsOnly(false);
    m_model->sort(3, Qt::DescendingOrder);
    EXPECT_EQ(proxy.rowCount(), m_model->rowCount());
    m_model->onEntityUpdated("Tank1");
    m_publisher->deleteInstance(tank);
    settle();
    m_model->setEssentialColumnsOnly(true);
    m_model->updateColumnConfiguration();
    m_model->clearRemovedObjects();
    m_model->clearAllObjects();
    m_model->rebuildRows();
    EXPECT_EQ(proxy.rowCount(), m_model->rowCount());
}

}  // namespace
}  // namespace modeltest
