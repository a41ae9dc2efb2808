// The attribute history tab over a federate fed by a publishing federate: filters, counts, the row limit,
// export of every row, the object a picked row names, and no work while the tab is hidden.
#include "ui/AttributeHistoryViewer.h"

#include "../processing/ProcessingTestSupport.h"

#include "models/AttributeHistoryModel.h"

#include "FileAccessLimits.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRegExp>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using processingtest::ProcessingTest;

// The viewer shows only the last segment of these names as the object type, for example "Platform"
// or "SearchLight" in the export.
constexpr const wchar_t* kPlatform = L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform";
constexpr const wchar_t* kAggregate = L"HLAobjectRoot.BaseEntity.AggregateEntity";
constexpr const wchar_t* kTransmitter = L"HLAobjectRoot.EmbeddedSystem.RadioTransmitter";
constexpr const wchar_t* kSensor = L"HLAobjectRoot.EmbeddedSystem.AimableSystem.SensorFieldOfView";
constexpr const wchar_t* kSearchLight = L"HLAobjectRoot.EmbeddedSystem.AimableSystem.SearchLight";

// 2026-03-01 12:00:00 UTC in ticks.
constexpr std::int64_t kStart = 17723664000000000;

// Attaches a history viewer to a federate that has joined, with both dialog prompts replaced so
// that no modal box stops a test.
class AttributeHistoryViewerTest : public ProcessingTest {
protected:
    struct Message {
        QMessageBox::Icon icon;
        QString title;
        QString text;
    };

    // Each step stops at a fatal failure, so the viewer is never built against a fixture that
    // failed to join.
    void SetUp() override {
        ProcessingTest::SetUp();
        if (HasFatalFailure()) return;
        join();
        if (HasFatalFailure()) return;
        m_viewer = std::make_unique<AttributeHistoryViewer>();
        // Records every box and answers with m_answer, so a test can decline or accept
        // clearHistory.
        m_viewer->m_messagePrompter = [this](QMessageBox::Icon icon, const QString& title, const QString& text,
                                             QMessageBox::StandardButtons) {
            m_messages.push_back({icon, title, text});
            return m_answer;
        };
        // Records the title and the proposed name, and returns m_savePath; an empty path acts as a
        // cancelled dialog.
        m_viewer->m_saveFilePrompter = [this](const QString& title, const QString& proposed, const QString&) {
            m_saveTitle = title;
            m_proposedName = proposed;
            return m_savePath;
        };
        m_viewer->setFederate(m_monitor.get());
    }

    void TearDown() override {
        m_viewer.reset();
        ProcessingTest::TearDown();
    }

    // One update of one attribute, reflected one second after the one before.
    void send(rti1516e::ObjectInstanceHandle instance, const wchar_t* attribute,
              const rti1516e::VariableLengthData& value) {
        // The clock moves before each update, so publishFleet's seven changes carry timestamps 1
        // to 7 seconds after kStart, as the export test expects.
        m_clock.advance(std::chrono::seconds(1));
        m_publisher->update(instance, {{attribute, value}});
        // Delivers at once, so the change is reflected before the next send moves the clock.
        deliver();
    }

    // Five objects of four kinds, one change each at second 1 to 6 after kStart.
    void publishFleet() {
        // Six instances, two of them platforms; the single deliver() afterwards lets every
        // discovery arrive before any attribute update.
        const auto tank = m_publisher->registerInstance(kPlatform, L"Tank 1");
        const auto jeep = m_publisher->registerInstance(kPlatform, L"jeep 2");
        const auto platoon = m_publisher->registerInstance(kAggregate, L"1st Platoon");
        const auto radio = m_publisher->registerInstance(kTransmitter, L"Radio A");
        const auto sensor = m_publisher->registerInstance(kSensor, L"Sensor 1");
        const auto light = m_publisher->registerInstance(kSearchLight, L"Light 1");
        deliver();
        send(tank, L"Marking", WireWriter().marking("T-72").data());
        // A marking with a comma and quotes, to check CSV quoting and substring filters.
        send(jeep, L"Marking", WireWriter().marking("a,\"b\"").data());
        send(platoon, L"AggregateMarking", WireWriter().marking("PLT").data());
        send(radio, L"HostObjectIdentifier", WireWriter().rawText("Tank 1").data());
        send(sensor, L"HostObjectIdentifier", WireWriter().rawText("jeep 2").data());
        send(light, L"HostObjectIdentifier", WireWriter().rawText("Tank 1").data());
        // Tank's second marking is the only change with an old value already known (T-72 to T-80),
        // and it is the newest row.
        send(tank, L"Marking", WireWriter().marking("T-80").data());
    }

    QTableView* table() const { return m_viewer->findChild<QTableView*>(); }
    // The object-type combo box (editable = false) or the attribute one (true).
    QComboBox* combo(bool editable) const {
        for (QComboBox* c : m_viewer->findChildren<QComboBox*>())
            if (c->isEditable() == editable) return c;
        return nullptr;
    }
    QLineEdit* edit(const char* placeholder) const {
        for (QLineEdit* e : m_viewer->findChildren<QLineEdit*>())
            if (e->placeholderText() == placeholder) return e;
        return nullptr;
    }
    QCheckBox* exactMatch() const {
        for (QCheckBox* box : m_viewer->findChildren<QCheckBox*>())
            if (box->text() == "Exact Match") return box;
        return nullptr;
    }
    // Column "Instance Name", top to bottom.
    std::vector<std::string> instances() const {
        std::vector<std::string> found;
        for (int row = 0; row < table()->model()->rowCount(); ++row)
            found.push_back(table()->model()->index(row, 2).data().toString().toStdString());
        return found;
    }
    QString label() const { return m_viewer->findChild<QLabel*>("historyStatusLabel")->text(); }

    // Every row as "instance|attribute|old|new", top to bottom.
    std::vector<std::string> rows() const {
        std::vector<std::string> found;
        const QAbstractItemModel* model = table()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList cells;
            for (int column = 1; column < 6; ++column) cells << model->index(row, column).data().toString();
            found.push_back(cells.join('|').toStdString());
        }
        return found;
    }

    // The clock stays at kStart unless a test advances it, which keeps timestamps and their order
    // reproducible.
    FrozenClock m_clock{kStart};
    std::unique_ptr<AttributeHistoryViewer> m_viewer;
    std::vector<Message> m_messages;
    // Yes by default, so a confirmation is accepted unless a test says otherwise.
    QMessageBox::StandardButton m_answer = QMessageBox::Yes;
    QString m_savePath;
    QString m_saveTitle;
    QString m_proposedName;
};

// The filter widgets of the tab, set as an operator would.
struct FilterCase {
    const char* shows;
    const char* type;
    const char* instance;
    bool exact;
    const char* attribute;
    const char* value;
    std::vector<std::string> instances;  // the rows left, top to bottom
};

TEST_F(AttributeHistoryViewerTest, FiltersLeaveTheMatchingRowsNewestFirst) {
    publishFleet();
    m_viewer->show();
    QComboBox* type = combo(false);
    QComboBox* attribute = combo(true);
    QLineEdit* instance = edit("Instance Name...");
    QLineEdit* value = edit("Value contains...");
    QCheckBox* exact = exactMatch();
    ASSERT_TRUE(type && attribute && instance && value && exact);

    // Newest first: Tank 1's second marking (second 7) on top and its first (second 1) at the
    // bottom.
    const std::vector<std::string> all{"Tank 1", "Light 1", "Sensor 1", "Radio A", "1st Platoon", "jeep 2", "Tank 1"};
    // "Entity" leaves only 1st Platoon, whose short class is AggregateEntity; the platforms do not
    // match even though their full class path contains BaseEntity. In the last case, "1" with
    // "host" keeps Light 1 and Sensor 1 but not Radio A.
    const FilterCase cases[] = {
        {"no filter shows every row", "All Object Types", "", false, "All Attributes", "", all},
        {"type matches the short class in any letter case", "Aggregate", "", false, "", "", {"1st Platoon"}},
        {"type Entity matches only short classes holding the word", "Entity", "", false, "", "", {"1st Platoon"}},
        {"type with no rows", "LandSurface", "", false, "", "", {}},
        {"instance without exact match, other letter case", "", "TANK", false, "", "", {"Tank 1", "Tank 1"}},
        {"exact match wants the same letter case", "", "tank 1", true, "", "", {}},
        {"exact match of the whole name", "", "Tank 1", true, "", "", {"Tank 1", "Tank 1"}},
        {"instance text is trimmed", "", "  jeep 2 ", true, "", "", {"jeep 2"}},
        {"attribute contained in any letter case",
         "",
         "",
         false,
         "marking",
         "",
         {"Tank 1", "1st Platoon", "jeep 2", "Tank 1"}},
        {"value matches the old or the new text", "", "", false, "", "t-72", {"Tank 1", "Tank 1"}},
        {"value with a comma and quotes", "", "", false, "", "a,\"b", {"jeep 2"}},
        {"all filters together", "All Object Types", "1", false, "host", "", {"Light 1", "Sensor 1"}},
    };
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(c.shows);
        // Resetting before each case keeps one case's settings from leaking into the next. An
        // empty type or attribute leaves that combo as cleared.
        m_viewer->clearFilters();
        if (*c.type) type->setCurrentText(c.type);
        instance->setText(c.instance);
        exact->setChecked(c.exact);
        if (*c.attribute) attribute->setEditText(c.attribute);
        value->setText(c.value);
        // The table is read straight after the widgets change, with no refresh call, so each
        // filter must apply as soon as it is edited.
        EXPECT_EQ(instances(), c.instances);
    }
}

TEST_F(AttributeHistoryViewerTest, LabelSaysHowManyRowsOfHowManyAreShown) {
    EXPECT_EQ(label(), "History entries: 0 (Federation connected - waiting for data)");
    publishFleet();
    // More entries than the table holds, straight into two records of the stores.
    std::shared_ptr<EntityData> tank, jeep;
    for (const auto& [handle, record] : m_monitor->getEntities())
        (record->instanceName == "Tank 1" ? tank : jeep) = record;
    ASSERT_TRUE(tank && jeep);
    // Writes directly into the two records without going through the RTI: 10000 changes a
    // millisecond apart, even i to Tank 1 and odd i to jeep 2. i = 9999 is odd, so the newest row
    // is jeep 2's v9999 to v10000.
    for (int i = 0; i < 10000; ++i) {
        m_clock.advance(std::chrono::milliseconds(1));
        (i % 2 ? jeep : tank)
            ->recordAttributeChange("FuelLevel", "HLAobjectRoot.BaseEntity.PhysicalEntity.Platform",
                                    "v" + std::to_string(i), "v" + std::to_string(i + 1), 0, 4, false);
    }
    m_viewer->show();
    QLineEdit* value = edit("Value contains...");
    QComboBox* attribute = combo(true);

    // 7 published changes plus 10000 written directly make 10007 entries, and the table stops at
    // its limit of 10000.
    EXPECT_EQ(label(), "History entries: 10007 (showing the newest 10000)");
    EXPECT_EQ(table()->model()->rowCount(), 10000);
    EXPECT_EQ(rows().front(), "Platform|jeep 2|FuelLevel|v9999|v10000");
    // "v" matches exactly the 10000 FuelLevel rows, which equals the limit, so the label has no
    // "newest ... of" part.
    value->setText("v");
    EXPECT_EQ(label(), "History entries: 10007 (showing 10000 after filters)");
    value->clear();
    // "e" matches 10000 FuelLevel rows plus 3 HostObjectIdentifier rows (10003), which is more
    // than the limit, so the newest 10000 are shown.
    attribute->setEditText("e");  // FuelLevel and HostObjectIdentifier
    EXPECT_EQ(label(), "History entries: 10007 (showing the newest 10000 of 10003 after filters)");
    attribute->setEditText("Marking");
    EXPECT_EQ(label(), "History entries: 10007 (showing 4 after filters)");
    m_viewer->clearFilters();

    // The declined confirmation leaves every row. The second box is the accepted one, and clearing
    // also empties the records the changes were written into.
    m_answer = QMessageBox::No;
    m_viewer->clearHistory();
    EXPECT_EQ(table()->model()->rowCount(), 10000);
    m_answer = QMessageBox::Yes;
    m_viewer->clearHistory();
    ASSERT_EQ(m_messages.size(), 2u);
    EXPECT_EQ(m_messages[1].title, "Clear History");
    EXPECT_EQ(m_messages[1].text, "Are you sure you want to clear all attribute history?\nThis cannot be undone.");
    EXPECT_EQ(label(), "History entries: 0");
    EXPECT_TRUE(tank->historyEmpty());

    // Detaching the federate empties the table and the label states that no federation is
    // connected.
    m_viewer->setFederate(nullptr);
    EXPECT_EQ(label(), "History entries: 0 (No federation connected)");
    EXPECT_EQ(table()->model()->rowCount(), 0);
}

TEST_F(AttributeHistoryViewerTest, ExportWritesEveryEntryWhateverTheFilterShows) {
    publishFleet();
    m_viewer->show();
    // The filter shows one row while the export below writes all seven.
    m_viewer->setInstanceFilter("Radio A");
    ASSERT_EQ(table()->model()->rowCount(), 1);
    QTemporaryDir dir;
    m_savePath = dir.filePath("history.csv");
    m_viewer->exportHistory();

    EXPECT_EQ(m_saveTitle, "Export Attribute History");
    // The name is checked only for its shape: eight digits, an underscore and six digits.
    EXPECT_TRUE(QRegExp("attribute_history_\\d{8}_\\d{6}\\.csv").exactMatch(m_proposedName))
        << m_proposedName.toStdString();
    const auto at = [](int second) {
        return QDateTime::fromMSecsSinceEpoch(kStart / 10000 + second * 1000).toString("hh:mm:ss.zzz");
    };
    // Newest first. The first change of an attribute has an empty old value, except a platform's
    // first Marking, which shows "[Unknown:Marking]". jeep's value is quoted and its quotes are
    // doubled.
    const QString expected = "Timestamp,Object Type,Instance Name,Attribute Name,Old Value,New Value\n" + at(7) +
                             ",Platform,Tank 1,Marking,T-72,T-80\n" + at(6) +
                             ",SearchLight,Light 1,HostObjectIdentifier,,Tank 1\n" + at(5) +
                             ",SensorFieldOfView,Sensor 1,HostObjectIdentifier,,jeep 2\n" + at(4) +
                             ",RadioTransmitter,Radio A,HostObjectIdentifier,,Tank 1\n" + at(3) +
                             ",AggregateEntity,1st Platoon,Marking,,PLT\n" + at(2) +
                             ",Platform,jeep 2,Marking,[Unknown:Marking],\"a,\"\"b\"\"\"\n" + at(1) +
                             ",Platform,Tank 1,Marking,[Unknown:Marking],T-72\n";
    QFile file(m_savePath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), expected);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].title, "Export Complete");
    EXPECT_EQ(m_messages[0].text,
              "Attribute history exported successfully to:\n" + m_savePath + "\n\nRows exported: 7");
}

// One row per outcome of an export: the place picked, the room left on the disk, the boxes shown and the files
// the place holds afterwards.
TEST_F(AttributeHistoryViewerTest, ExportSaysWhatBecameOfTheFileAndWhy) {
    publishFleet();
    QTemporaryDir dir;
    // The file starts as "earlier\n", and the checks after the loop expect the export to replace
    // it.
    const ReadOnlyFolderWithWritableFile readOnly(dir.path(), "history.csv", "earlier\n");
    struct Case {
        const char* shows;
        QString path;
        // RLIM_INFINITY means no limit. 100 bytes is less than the header plus seven rows, so that
        // write fails part-way.
        rlim_t room;  // bytes a file may grow to
        std::vector<std::string> messages;  // "title: text"
        QStringList files;  // in the folder of the path afterwards
    };
    const QString missingFolder = dir.filePath("missing folder/history.csv");
    const QString fresh = dir.filePath("history.csv");
    // An empty files list means nothing is left behind, not even a partly written file. The last
    // case must leave history.csv as the folder's only file.
    const Case cases[] = {
        {"cancelled dialog", QString(), RLIM_INFINITY, {}, {}},
        {"folder that does not exist",
         missingFolder,
         RLIM_INFINITY,
         {"Export Error: Could not open the file for writing: No such file or directory\nFile: " +
          missingFolder.toStdString()},
         {}},
        {"disk full part-way",
         fresh,
         100,
         {"Export Error: Could not write the file: File too large\nFile: " + fresh.toStdString()},
         {}},
        {"existing file in a folder the user cannot write",
         readOnly.file(),
         RLIM_INFINITY,
         {"Export Complete: Attribute history exported successfully to:\n" + readOnly.file().toStdString() +
          "\n\nRows exported: 7"},
         {"history.csv"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        m_messages.clear();
        m_savePath = c.path;
        {
            // The inner block ends the access change and the size limit before the files are
            // listed, so listing runs with the test's normal rights.
            std::optional<OrdinaryUserFileAccess> user;
            if (c.path == readOnly.file()) user.emplace();
            const FileSizeLimit limit(c.room);
            m_viewer->exportHistory();
        }
        std::vector<std::string> shown;
        for (const Message& m : m_messages) shown.push_back((m.title + ": " + m.text).toStdString());
        EXPECT_EQ(shown, c.messages);
        // A cancelled dialog has no path, so there is no folder to list.
        if (!c.path.isEmpty()) {
            EXPECT_EQ(QDir(QFileInfo(c.path).path()).entryList(QDir::Files), c.files);
        }
    }
    QFile replaced(readOnly.file());
    ASSERT_TRUE(replaced.open(QIODevice::ReadOnly));
    EXPECT_TRUE(replaced.readAll().startsWith("Timestamp,Object Type,"));
    m_messages.clear();
    // Without a federate, export gives exactly one box.
    m_viewer->setFederate(nullptr);
    m_viewer->exportHistory();
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].title + ": " + m_messages[0].text, "Export History: No federation connected.");
}

TEST_F(AttributeHistoryViewerTest, PickedRowNamesTheKindOfItsRecord) {
    publishFleet();
    m_viewer->show();
    std::vector<std::pair<QString, QString>> requested;
    QObject::connect(m_viewer.get(), &AttributeHistoryViewer::objectSelectionRequested,
                     [&](const QString& type, const QString& name) { requested.emplace_back(type, name); });
    // A platform reports the kind "Entity" and an aggregate reports "Aggregate"; the other classes
    // report their short class name.
    const std::pair<const char*, const char*> cases[] = {
        {"Tank 1", "Entity"},
        {"1st Platoon", "Aggregate"},
        {"Radio A", "RadioTransmitter"},
        {"Sensor 1", "SensorFieldOfView"},
        {"Light 1", "SearchLight"},
    };
    for (const auto& [name, kind] : cases) {
        SCOPED_TRACE(name);
        requested.clear();
        const QAbstractItemModel* model = table()->model();
        // Picks the first row with that name, which is its newest entry, and the pick emits the
        // signal exactly once.
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->index(row, 2).data().toString() == name) {
                table()->selectRow(row);
                break;
            }
        ASSERT_EQ(requested.size(), 1u);
        EXPECT_EQ(requested[0].first, kind);
        EXPECT_EQ(requested[0].second, name);
    }

    // A newer entry moves the picked row down; the refresh keeps it picked and requests nothing again.
    requested.clear();
    const auto radio = m_publisher->registerInstance(kTransmitter, L"Radio B");
    deliver();
    send(radio, L"HostObjectIdentifier", WireWriter().rawText("Tank 1").data());
    m_viewer->refreshHistory();
    const QModelIndexList picked = table()->selectionModel()->selectedRows(2);
    ASSERT_EQ(picked.size(), 1);
    EXPECT_EQ(picked[0].row(), 2);
    EXPECT_EQ(picked[0].data().toString(), "Light 1");
    EXPECT_TRUE(requested.empty());
}

TEST_F(AttributeHistoryViewerTest, HiddenTabIsRebuiltOnlyWhenShown) {
    publishFleet();
    // The timer runs as soon as a federate is set, even while the tab is hidden.
    auto* timer = m_viewer->findChild<QTimer*>();
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    // Calling the slot by name runs a refresh now instead of waiting for the interval. While the
    // tab is hidden, the refresh leaves the table and label untouched.
    QMetaObject::invokeMethod(m_viewer.get(), "autoRefreshTimer", Qt::DirectConnection);
    EXPECT_EQ(table()->model()->rowCount(), 0);
    EXPECT_EQ(label(), "History entries: 0 (Federation connected - waiting for data)");

    m_viewer->show();
    EXPECT_EQ(table()->model()->rowCount(), 7);
    const auto radio = m_publisher->registerInstance(kTransmitter, L"Radio B");
    deliver();
    send(radio, L"HostObjectIdentifier", WireWriter().rawText("Tank 1").data());
    QMetaObject::invokeMethod(m_viewer.get(), "autoRefreshTimer", Qt::DirectConnection);
    EXPECT_EQ(table()->model()->rowCount(), 8);

    m_viewer->hide();
    // This ninth change arrives while the tab is hidden; the refresh ignores it, and showing the
    // tab adds it.
    send(radio, L"HostObjectIdentifier", WireWriter().rawText("jeep 2").data());
    QMetaObject::invokeMethod(m_viewer.get(), "autoRefreshTimer", Qt::DirectConnection);
    EXPECT_EQ(table()->model()->rowCount(), 8);
    m_viewer->show();
    EXPECT_EQ(table()->model()->rowCount(), 9);

    // Detaching the federate stops the timer.
    m_viewer->setFederate(nullptr);
    EXPECT_FALSE(timer->isActive());
}

}  // namespace
