// The object table as an operator uses it, through the real window with a publishing federate: attached objects
// under their host, their details and history, the context menu, the layers' class names, the details pane
// across a filter change, and the header sort.
#include "WindowTrafficFixture.h"
#include "WireWriter.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

#include <algorithm>
#include <functional>

#include <string>
#include <vector>

namespace {

// Platform class path, used by several tests.
const std::wstring kPlatform = L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform";
// Ends with a dot, so that subclass paths can be appended to it.
const std::wstring kMetoc = L"HLAobjectRoot.METOC_Root.EnvironmentCondition.";

// Saves a picture of a widget for a person to look at, when ZEX_SCREENSHOT_DIR names a folder.
void saveShot(QWidget& widget, const QString& name)
{
    // Saves only when the variable is set, and does not show the widget itself.
    if (qEnvironmentVariableIsSet("ZEX_SCREENSHOT_DIR"))
        widget.grab().save(qEnvironmentVariable("ZEX_SCREENSHOT_DIR") + "/" + name + ".png");
}

// One object attached to the host "Tank 1" (entity identifier 1.2.3) through the attribute that names its host.
struct AttachedCase
{
    // Names the screenshot and the failure trace for this case.
    const char* shot;
    std::wstring className;
    std::string name;
    // The row kind that viewRowOf must find for this object.
    EntityRowKind kind;
    // The attribute through which this class names its host.
    std::wstring hostAttribute;
    rti1516e::VariableLengthData hostValue;
    // The expected first line of the details pane when this row is selected.
    const char* title;
};

std::vector<AttachedCase> attachedCases()
{
    // Six of the cases name the host by its instance name as raw text. The mimic case names it by
    // the entity identifier 1.2.3 instead, which a test must give the tank for the mimic to
    // attach.
    const auto host = WireWriter().rawText("Tank 1").data();
    return {
        {"radio", L"HLAobjectRoot.EmbeddedSystem.RadioTransmitter", "Radio A", EntityRowKind::RadioTransmitter,
         L"HostObjectIdentifier", host, "Radio Transmitter: Radio A\n"},
        {"receiver", L"HLAobjectRoot.EmbeddedSystem.RadioReceiver", "Receiver B", EntityRowKind::RadioReceiver,
         L"HostObjectIdentifier", host, "Radio Receiver: Receiver B\n"},
        {"sensor", L"HLAobjectRoot.EmbeddedSystem.AimableSystem.SensorFieldOfView", "Sensor C",
         EntityRowKind::SensorFieldOfView, L"HostObjectIdentifier", host, "Sensor Field of View: Sensor C\n"},
        {"searchlight", L"HLAobjectRoot.EmbeddedSystem.AimableSystem.SearchLight", "Search D",
         EntityRowKind::SearchLight, L"HostObjectIdentifier", host, "SearchLight: Search D\n"},
        {"laserlight", L"HLAobjectRoot.EmbeddedSystem.AimableSystem.LaserLight", "Laser E", EntityRowKind::LaserLight,
         L"HostObjectIdentifier", host, "LaserLight: Laser E\n"},
        {"wfd", L"HLAobjectRoot.WfdExtendedAttributes", "Wfd F", EntityRowKind::WfdExtendedAttributes,
         L"AssociatedObjectIdentifier", host, "WFD Extended Attributes: Wfd F\n"},
        {"mimic", L"HLAobjectRoot.MimicObject", "Mimic G", EntityRowKind::MimicObject, L"EntityIdentifier",
         WireWriter().entityIdentifier(1, 2, 3).data(), "Mimic Object: Mimic G\n"},
    };
}

// The 2026 modules hold every attached kind, search and laser lights among them.
class ObjectTableWindowTest : public WindowTrafficFixture
{
protected:
    // Set in the constructor, which gtest runs before SetUp, so the values are in place when the
    // fixture's SetUp runs.
    ObjectTableWindowTest()
    {
        m_fomVersion = "2026";
        m_federationName = L"Window-Objects-Test";
    }
};

// The tank gets the entity identifier 1.2.3, so all seven cases, mimic included, attach to it.
TEST_F(ObjectTableWindowTest, AttachedRowsShowTheirOwnDetailsAndHistoryUnderTheirExpandedHost)
{
    const auto tank = m_publisher->registerInstance(kPlatform, L"Tank 1");
    m_publisher->update(tank, {{L"Marking", WireWriter().marking("T-72").data()},
                               {L"EntityIdentifier", WireWriter().entityIdentifier(1, 2, 3).data()}});
    const std::vector<AttachedCase> cases = attachedCases();
    for (const AttachedCase& c : cases)
        m_publisher->update(m_publisher->registerInstance(c.className, QString::fromStdString(c.name).toStdWString()),
                            {{c.hostAttribute, c.hostValue}});
    deliver();
    m_window->show();

    QTableView* view = objectView();
    view->selectRow(viewRowOf(EntityRowKind::Entity, "Tank 1"));
    QCoreApplication::processEvents();
    const int rowsWithHostExpanded = view->model()->rowCount();
    // 8 rows = the tank plus its 7 attached objects, shown because the tank is selected.
    ASSERT_EQ(rowsWithHostExpanded, 1 + static_cast<int>(cases.size()));

    for (const AttachedCase& c : cases) {
        SCOPED_TRACE(c.shot);
        tabs()->setCurrentIndex(0);
        const int row = viewRowOf(c.kind, c.name);
        // Every attached row must lie below its host.
        ASSERT_GT(row, viewRowOf(EntityRowKind::Entity, "Tank 1"));
        view->selectRow(row);
        QCoreApplication::processEvents();
        // The once-a-second rebuild keeps the host expanded and the attached row selected.
        m_window->entityModel()->rebuildRows();
        EXPECT_EQ(view->model()->rowCount(), rowsWithHostExpanded);
        const RecordFrame* selected = selectedRecord();
        ASSERT_NE(selected, nullptr);
        EXPECT_EQ(selected->instanceName, c.name);
        EXPECT_TRUE(detailsText().startsWith(c.title)) << detailsText().toStdString();
        saveShot(*m_window, QString("details-%1").arg(c.shot));

        QMetaObject::invokeMethod(m_window.get(), "showAttributeHistoryForSelected", Qt::DirectConnection);
        EXPECT_EQ(tabs()->currentIndex(), 3);
        const QStringList names = historyInstanceNames();
        EXPECT_FALSE(names.isEmpty());
        // Every history row belongs to this object: the count of its name equals the number of
        // rows.
        EXPECT_EQ(names.count(QString::fromStdString(c.name)), names.size());
    }
}

TEST_F(ObjectTableWindowTest, MimicObjectsStandUnderTheirEntityOrAtTopLevel)
{
    const auto tank = m_publisher->registerInstance(kPlatform, L"Tank 1");
    m_publisher->update(tank, {{L"EntityIdentifier", WireWriter().entityIdentifier(1, 2, 3).data()}});
    // "Rider" carries the tank's identifier 1.2.3. "Walker" carries 9.9.9, which no listed entity
    // has.
    m_publisher->update(m_publisher->registerInstance(L"HLAobjectRoot.MimicObject", L"Rider"),
                        {{L"EntityIdentifier", WireWriter().entityIdentifier(1, 2, 3).data()}});
    m_publisher->update(m_publisher->registerInstance(L"HLAobjectRoot.MimicObject", L"Walker"),
                        {{L"EntityIdentifier", WireWriter().entityIdentifier(9, 9, 9).data()}});
    deliver();

    // The Mimic whose entity is listed waits under its collapsed host; the other one stands at top level.
    EXPECT_EQ(viewRowOf(EntityRowKind::MimicObject, "Rider"), -1);
    const int walker = viewRowOf(EntityRowKind::MimicObject, "Walker");
    ASSERT_GE(walker, 0);
    // 2 = "Tank 1" and "Walker".
    EXPECT_EQ(m_window->entityModel()->topLevelObjectCount(), 2);
    objectView()->selectRow(walker);
    QCoreApplication::processEvents();
    EXPECT_TRUE(detailsText().startsWith("Mimic Object: Walker\n")) << detailsText().toStdString();

    const int host = viewRowOf(EntityRowKind::Entity, "Tank 1");
    objectView()->selectRow(host);
    QCoreApplication::processEvents();
    // Selecting the host expands it, and Rider appears directly below it.
    EXPECT_EQ(viewRowOf(EntityRowKind::MimicObject, "Rider"), viewRowOf(EntityRowKind::Entity, "Tank 1") + 1);
    EXPECT_GE(viewRowOf(EntityRowKind::MimicObject, "Walker"), 0);
}

// The context menu's history must name the right-clicked object, even though the click's selection
// collapses the host and shifts row numbers before the menu action runs.
TEST_F(ObjectTableWindowTest, ContextMenuHistoryNamesTheObjectClickedAcrossARebuild)
{
    const auto tank = m_publisher->registerInstance(kPlatform, L"Tank 1");
    m_publisher->update(tank, {{L"Marking", WireWriter().marking("T-72").data()}});
    for (const AttachedCase& c : attachedCases())
        m_publisher->update(m_publisher->registerInstance(c.className, QString::fromStdString(c.name).toStdWString()),
                            {{c.hostAttribute, c.hostValue}});
    const auto process = m_publisher->registerInstance(L"HLAobjectRoot.EnvironmentProcess", L"Process H");
    m_publisher->update(process, {{L"SequenceNumber", WireWriter().uint16BE(5).data()}});
    for (const wchar_t* name : {L"Land L", L"Land M", L"Land N", L"Land O", L"Land P", L"Land Q", L"Land R"})
        m_publisher->update(m_publisher->registerInstance(kMetoc + L"Weather.LandSurface", name),
                            {{L"Temperature", WireWriter().float32BE(4).data()}});
    deliver();
    m_window->show();

    QTableView* view = objectView();
    view->selectRow(viewRowOf(EntityRowKind::Entity, "Tank 1"));
    QCoreApplication::processEvents();
    // The right click selects the process, which collapses the host and moves every row below it.
    const int processRow = viewRowOf(EntityRowKind::EnvironmentProcess, "Process H");
    // With the tank expanded, the process lies below the tank's attached rows, so collapsing the
    // host moves it.
    ASSERT_GT(processRow, viewRowOf(EntityRowKind::Entity, "Tank 1") + 1);
    const QPoint at = view->visualRect(view->model()->index(processRow, 0)).center();

    bool chosen = false;
    QTimer picker;
    // Every 5 ms the timer looks for an open popup menu. It picks "Show Attribute History" and
    // presses Return on the menu. "chosen" makes it act only once.
    QObject::connect(&picker, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || chosen) return;
        for (QAction* action : menu->actions())
            if (action->text() == "Show Attribute History") menu->setActiveAction(action);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(menu, &press);
        chosen = true;
    });
    picker.start(5);
    // Emitted directly, as a right click would emit it. If the menu runs its own event loop, the
    // timer fires inside it.
    emit view->customContextMenuRequested(at);
    QElapsedTimer waited;
    waited.start();
    while (tabs()->currentIndex() != 3 && waited.elapsed() < 3000) QCoreApplication::processEvents();
    picker.stop();
    ASSERT_TRUE(chosen);
    ASSERT_EQ(tabs()->currentIndex(), 3);
    const QStringList names = historyInstanceNames();
    EXPECT_FALSE(names.isEmpty());
    // Every history row must be the process's, not the row that took its place after the rebuild.
    EXPECT_EQ(names.count("Process H"), names.size()) << names.join(", ").toStdString();
}

TEST_F(ObjectTableWindowTest, LayersShowTheClassNameTheirStoreGaveThem)
{
    m_publisher->update(m_publisher->registerInstance(kMetoc + L"Weather.TroposphereLayer.ZEX_TroposphereLayer", L"Sky"),
                        {{L"Temperature", WireWriter().float32BE(-5).data()},
                         {L"Priority", WireWriter().uint16BE(3).data()}});
    m_publisher->update(m_publisher->registerInstance(kMetoc + L"SubsurfaceLayer.ZEX_SubsurfaceLayer", L"Deep"),
                        {{L"Temperature", WireWriter().float32BE(4).data()},
                         {L"Permeability", WireWriter().float32BE(0.25f).data()}});
    deliver();
    m_window->show();

    // The tropospheric layer must show its store's class name. The subsurface layer must show its
    // extension section.
    const struct
    {
        EntityRowKind kind;
        const char* name;
        const char* shown;
    } layers[] = {
        {EntityRowKind::TroposphereLayer, "Sky", "Object Class: ZEX_TroposphereLayer\n"},
        {EntityRowKind::SubsurfaceLayer, "Deep", "--- ZEX Extensions ---\n"},
    };
    for (const auto& layer : layers) {
        SCOPED_TRACE(layer.name);
        tabs()->setCurrentIndex(0);
        objectView()->selectRow(viewRowOf(layer.kind, layer.name));
        QCoreApplication::processEvents();
        EXPECT_TRUE(detailsText().contains(layer.shown)) << detailsText().toStdString();
        saveShot(*m_window, QString("details-%1").arg(layer.name));

        QMetaObject::invokeMethod(m_window.get(), "showAttributeHistoryForSelected", Qt::DirectConnection);
        const QStringList names = historyInstanceNames();
        EXPECT_FALSE(names.isEmpty());
        // Every history row belongs to the selected layer.
        EXPECT_EQ(names.count(layer.name), names.size()) << names.join(", ").toStdString();
    }
}

TEST_F(ObjectTableWindowTest, FilterChangeKeepsTheDetailsUnderContinuousRefresh)
{
    const auto tank = m_publisher->registerInstance(kPlatform, L"Tank 1");
    m_publisher->update(tank, {{L"Marking", WireWriter().marking("T-72").data()}});
    m_publisher->registerInstance(kPlatform, L"Jeep 2");
    deliver();

    // Turns on every check box whose text contains "Continuous".
    for (QCheckBox* box : m_window->findChildren<QCheckBox*>())
        if (box->text().contains("Continuous")) box->setChecked(true);
    objectView()->selectRow(viewRowOf(EntityRowKind::Entity, "Tank 1"));
    QCoreApplication::processEvents();
    ASSERT_TRUE(detailsText().startsWith("Entity: Tank 1\n"));

    QLineEdit* nameFilter = nullptr;
    // Takes the last line edit in the objects tab as the name filter.
    for (QLineEdit* edit : tabs()->widget(0)->findChildren<QLineEdit*>()) nameFilter = edit;
    ASSERT_NE(nameFilter, nullptr);
    // The filter "Jeep" hides the selected tank. Its update must still not change what the details
    // pane shows.
    nameFilter->setText("Jeep");
    QCoreApplication::processEvents();
    m_publisher->update(tank, {{L"Marking", WireWriter().marking("T-80").data()}});
    deliver();
    EXPECT_TRUE(detailsText().startsWith("Entity: Tank 1\n")) << detailsText().toStdString();
}

// Each top-level row as "name" and each attached row as "  name", in the order the view shows them.
QStringList shownOrder(QTableView& view, EntityTableModel& model)
{
    // Maps each view row through the filter proxy to the source model's row entry. Attached rows
    // (childRow) are indented by two spaces.
    QStringList order;
    auto* proxy = qobject_cast<EntityFilterProxyModel*>(view.model());
    for (int row = 0; row < view.model()->rowCount(); ++row) {
        const EntityTableRow entry = model.getRowEntry(proxy->mapToSource(view.model()->index(row, 0)).row());
        order << QString(entry.childRow ? "  " : "") + QString::fromStdString(entry.record()->instanceName);
    }
    return order;
}

// Besides the platforms and the tank's radio, the rows include "Radio Z", whose host "Nobody" is
// not listed, so it stands at top level.
TEST_F(ObjectTableWindowTest, HeaderSortOrdersEveryTopLevelRowAndKeepsAttachedRowsUnderTheirHost)
{
    const auto tank = m_publisher->registerInstance(kPlatform, L"Tank 1");
    m_publisher->update(tank, {{L"Marking", WireWriter().marking("T-72").data()}});
    m_publisher->update(m_publisher->registerInstance(kPlatform, L"A Jeep"),
                        {{L"Marking", WireWriter().marking("J").data()}});
    const std::wstring radio = L"HLAobjectRoot.EmbeddedSystem.RadioTransmitter";
    m_publisher->update(m_publisher->registerInstance(radio, L"Radio A"),
                        {{L"HostObjectIdentifier", WireWriter().rawText("Tank 1").data()}});
    m_publisher->update(m_publisher->registerInstance(radio, L"Radio Z"),
                        {{L"HostObjectIdentifier", WireWriter().rawText("Nobody").data()}});
    m_publisher->registerInstance(L"HLAobjectRoot.BaseEntity.AggregateEntity", L"1st Platoon");
    m_publisher->registerInstance(L"HLAobjectRoot.EnvironmentProcess", L"Process H");
    m_publisher->registerInstance(kMetoc + L"Weather.TroposphereLayer.ZEX_TroposphereLayer", L"Sky");
    m_publisher->registerInstance(kMetoc + L"SubsurfaceLayer.ZEX_SubsurfaceLayer", L"Deep");
    m_publisher->registerInstance(kMetoc + L"Weather.LandSurface", L"Land X");
    deliver();
    m_window->show();
    QTableView* view = objectView();
    EntityTableModel& model = *m_window->entityModel();
    // Selecting the tank expands it, so "Radio A" is shown and has to be sorted with it.
    view->selectRow(viewRowOf(EntityRowKind::Entity, "Tank 1"));
    QCoreApplication::processEvents();

    view->sortByColumn(0, Qt::AscendingOrder);
    // Top-level rows sort by name, with "1st" before the letters. Radio A follows its host as an
    // indented row. Total: 8 top-level rows + 1 attached = 9.
    EXPECT_EQ(shownOrder(*view, model).join(" | ").toStdString(),
              "1st Platoon | A Jeep | Deep | Land X | Process H | Radio Z | Sky | Tank 1 |   Radio A");
    saveShot(*m_window, "sorted-by-name");

    // The class column orders every top-level row by the class it shows; the radio stays under its host, and
    // the order holds through the once-a-second rebuild.
    view->sortByColumn(1, Qt::DescendingOrder);
    model.rebuildRows();
    const QStringList byClass = shownOrder(*view, model);
    QStringList classes;
    for (int row = 0; row < view->model()->rowCount(); ++row)
        if (!byClass[row].startsWith("  ")) classes << view->model()->index(row, 1).data().toString().toLower();
    QStringList descending = classes;
    std::sort(descending.begin(), descending.end(), std::greater<QString>());
    EXPECT_EQ(classes.join(" | ").toStdString(), descending.join(" | ").toStdString());
    EXPECT_EQ(byClass.indexOf("  Radio A"), byClass.indexOf("Tank 1") + 1);
    EXPECT_EQ(byClass.size(), 9);
    // The indicator must still be on the class column after the rebuild.
    EXPECT_EQ(view->horizontalHeader()->sortIndicatorSection(), 1);
    saveShot(*m_window, "sorted-by-class");
}

// An arrow shows only over rows sorted by its column: none at the start, and none on the network statistics,
// whose rows keep their class-name order.
TEST_F(ObjectTableWindowTest, SortArrowsOnlyWhereTheRowsFollowThem)
{
    // Two WeaponFire and one Data interaction, in that arrival order, which the type column must
    // keep while no sort is applied.
    m_publisher->send(L"HLAinteractionRoot.WeaponFire",
                      {{L"FiringObjectIdentifier", WireWriter().cString("Tank 1").data()}});
    m_publisher->send(L"HLAinteractionRoot.Data",
                      {{L"OriginatingEntity", WireWriter().entityIdentifier(1, 2, 3).data()},
                       {L"ReceivingEntity", WireWriter().entityIdentifier(1, 2, 4).data()},
                       {L"RequestIdentifier", WireWriter().uint32BE(5).data()}});
    m_publisher->send(L"HLAinteractionRoot.WeaponFire",
                      {{L"FiringObjectIdentifier", WireWriter().cString("Tank 2").data()}});
    deliver();
    QTableView* interactions = tabs()->widget(1)->findChild<QTableView*>();
    QTableView* statistics = tabs()->widget(2)->findChild<QTableView*>();
    for (QTableView* view : {objectView(), interactions, statistics}) {
        const QHeaderView* header = view->horizontalHeader();
        // Fails only when an indicator is both shown and placed on a real column. The message
        // names that column's header.
        EXPECT_FALSE(header->isSortIndicatorShown() && header->sortIndicatorSection() >= 0)
            << header->model()->headerData(header->sortIndicatorSection(), Qt::Horizontal).toString().toStdString();
    }
    const auto column = [](QTableView* view, int column) {
        QStringList texts;
        for (int row = 0; row < view->model()->rowCount(); ++row)
            texts << view->model()->index(row, column).data().toString();
        return texts;
    };
    EXPECT_EQ(column(interactions, 0).join(" | ").toStdString(), "WeaponFire | Data | WeaponFire");

    // A click on the interactions' "Type" header sorts by it for real.
    interactions->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    EXPECT_EQ(column(interactions, 0).join(" | ").toStdString(), "Data | WeaponFire | WeaponFire");
    EXPECT_TRUE(interactions->horizontalHeader()->isSortIndicatorShown());
}

}  // namespace
