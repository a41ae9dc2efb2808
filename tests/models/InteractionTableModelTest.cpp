// The interaction table: texts per record kind, the newest-first trim at 1,000 rows, clears, the sort and
// its persistent indexes, under QAbstractItemModelTester.
#include "ModelTestSupport.h"

#include "WfdPayloads.h"
#include "interactions/InteractionData.h"
#include "interactions/InteractionNames.h"
#include "interactions/RadioSignalData.h"
#include "models/InteractionTableModel.h"

#include <QAbstractItemModelTester>
#include <QPersistentModelIndex>
#include <QSignalSpy>

#include <functional>

namespace modeltest {
namespace {

// The table shows this identifier in column 1 as count:issuer; 12 and "Tank 1" give "12:Tank 1".
std::shared_ptr<WeaponFireData> weaponFire(std::uint16_t count, const std::string& issuer)
{
    auto record = std::make_shared<WeaponFireData>();
    record->eventIdentifier = {count, issuer};
    return record;
}

// The request id is above the signed 32-bit range, and the table must still print it as "Req
// 4000000000". The datum's length field is set to the byte count.
std::shared_ptr<DataInteractionData> dataWithDatum(std::uint32_t id, std::vector<std::uint8_t> bytes)
{
    auto record = std::make_shared<DataInteractionData>();
    record->requestIdentifier = 4000000000u;
    record->variableDatums.push_back({id, static_cast<std::uint32_t>(bytes.size()), std::move(bytes)});
    return record;
}

class InteractionTableModelTest : public ::testing::Test
{
protected:
    void SetUp() override { ensureGuiApplication(); }

    QString text(int row, int column) const { return m_model.index(row, column).data().toString(); }

    InteractionTableModel m_model;
    // Declared after m_model, so the tester is built after the table and destroyed before it.
    QAbstractItemModelTester m_tester{&m_model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

// Each new record lands at row 0 (newest first), so each case reads back row 0 after adding.
TEST_F(InteractionTableModelTest, EventAndContentTextsPerKind)
{
    auto detonation = std::make_shared<MunitionDetonationData>();
    detonation->eventIdentifier = {7, "Gun 2"};
    auto audio = std::make_shared<EncodedAudioRadioSignalData>();
    auto raw = std::make_shared<RawBinaryRadioSignalData>();
    raw->hostRadioIndex = "Radio-9";
    raw->tacticalDataLinkType = 1;
    auto warfield = std::make_shared<ApplicationSpecificRadioSignalData>();
    warfield->hostRadioIndex = "3";
    warfield->userProtocolId = 11050;
    warfield->signalData = {1, 2, 3};
    auto decodedSignal = std::make_shared<ApplicationSpecificRadioSignalData>();
    decodedSignal->userProtocolId = 11050;
    WfdSignalPayload payload;
    payload.messageType = 1;
    payload.messageData = WfdTaskPayload().bytes();
    decodedSignal->signalData = payload.bytes();
    auto otherProtocol = std::make_shared<ApplicationSpecificRadioSignalData>();
    otherProtocol->userProtocolId = 4;
    WfdDeliverObjectPayload task;
    task.contentType = 1;
    task.messageData = WfdTaskPayload().bytes();
    auto fixedOnly = std::make_shared<DataInteractionData>();
    fixedOnly->fixedDatums.push_back({1, 2});
    auto impostor = std::make_shared<ZEX_SoundData>();
    // The expected "N/A" and "-" show that the texts follow the record's real type, not its class
    // name.
    impostor->interactionClassName = "WeaponFire";  // the name says WeaponFire, the record is not one

    struct Case {
        const char* name;
        std::shared_ptr<InteractionData> record;
        QString eventId;
        std::string content;
    };
    // Radio records show "Radio " plus the host index, and an empty index leaves just "Radio ".
    // Data records show "Req " plus the request id, and only variable datums give content text.
    // Signal data that fails to decode falls back to "Warfield Signal" or, inside a datum, to
    // "Unknown".
    const Case cases[] = {
        {"weapon fire", weaponFire(12, "Tank 1"), "12:Tank 1", "-"},
        {"detonation", detonation, "7:Gun 2", "-"},
        {"audio", audio, "AudioData", "Audio Data"},
        {"raw binary", raw, "Radio Radio-9", "Link 16"},
        {"warfield that does not decode", warfield, "Radio 3", "Warfield Signal"},
        {"warfield task", decodedSignal, "Radio ", "Task Message"},
        {"other protocol", otherProtocol, "Radio ", userProtocolName(4)},
        {"deliver object", dataWithDatum(260027, task.bytes()), "Req 4000000000",
         "WFD Deliver Object Message - Task Message"},
        {"deliver object undecodable", dataWithDatum(260027, {1}), "Req 4000000000",
         "WFD Deliver Object Message - Unknown"},
        {"other datum", dataWithDatum(260020, {}), "Req 4000000000", builtinDatumName(260020)},
        {"fixed datums only", fixedOnly, "Req 0", "-"},
        {"cast fails", impostor, "N/A", "-"},
    };
    for (const Case& c : cases) {
        m_model.addInteraction(c.record);
        // Column 0 is the record's class name as given, even for the impostor.
        EXPECT_EQ(text(0, 0), QString::fromStdString(c.record->interactionClassName)) << c.name;
        EXPECT_EQ(text(0, 1), c.eventId) << c.name;
        EXPECT_EQ(text(0, 2).toStdString(), c.content) << c.name;
        // The content tooltip repeats the cell's text, so long contents can be read whole.
        EXPECT_EQ(m_model.index(0, 2).data(Qt::ToolTipRole), m_model.index(0, 2).data()) << c.name;
        EXPECT_EQ(text(0, 3).toStdString(), c.record->formatTimestamp()) << c.name;
    }
}

TEST_F(InteractionTableModelTest, TheThousandAndFirstRecordPushesTheOldestOut)
{
    // This fills the table exactly to its limit. The spies are attached afterwards so that only
    // the 1,001st record is counted.
    for (int i = 0; i < 1000; ++i) m_model.addInteraction(weaponFire(static_cast<std::uint16_t>(i), "T"));
    QSignalSpy inserted(&m_model, &QAbstractItemModel::rowsAboutToBeInserted);
    QSignalSpy removed(&m_model, &QAbstractItemModel::rowsAboutToBeRemoved);
    m_model.addInteraction(weaponFire(1000, "T"));
    ASSERT_EQ(inserted.size(), 1);
    // The arguments are parent, first and last row: one row goes in at the top.
    EXPECT_EQ(inserted[0][1].toInt(), 0);
    EXPECT_EQ(inserted[0][2].toInt(), 0);
    ASSERT_EQ(removed.size(), 1);
    // The removal comes after the insertion, so the old row 999, now shifted to 1000, is the one
    // dropped.
    EXPECT_EQ(removed[0][1].toInt(), 1000);
    EXPECT_EQ(removed[0][2].toInt(), 1000);
    EXPECT_EQ(m_model.rowCount(), 1000);
    EXPECT_EQ(text(0, 1), "1000:T");
    // Record 0 is gone and record 1 is now the oldest, at the bottom.
    EXPECT_EQ(text(999, 1), "1:T");
}

TEST_F(InteractionTableModelTest, ClearAndOutOfRangeRows)
{
    QSignalSpy reset(&m_model, &QAbstractItemModel::modelReset);
    m_model.clear();
    // clear resets the model even when the table is already empty.
    EXPECT_EQ(reset.size(), 1);
    m_model.addInteraction(weaponFire(1, "A"));
    // Rows outside 0..rowCount-1 give nullptr, not an error.
    EXPECT_EQ(m_model.getInteraction(-1), nullptr);
    EXPECT_EQ(m_model.getInteraction(1), nullptr);
    EXPECT_NE(m_model.getInteraction(0), nullptr);
    // Only display-type roles are served, and EditRole gives an empty variant.
    EXPECT_FALSE(m_model.index(0, 0).data(Qt::EditRole).isValid());
    EXPECT_EQ(m_model.headerData(3, Qt::Horizontal).toString(), "Time");
    // Column 3 is the last header, so the table has four columns.
    EXPECT_FALSE(m_model.headerData(4, Qt::Horizontal).isValid());
}

// The set of classes follows the rows as they come and go, and is announced only when a class arrives or its
// last row leaves (through the trim at 1,000 rows or a clear), not for every row.
TEST_F(InteractionTableModelTest, ClassSetFollowsRowsInAndOut)
{
    QSignalSpy announced(&m_model, &InteractionTableModel::interactionTypesChanged);
    struct Step {
        const char* does;
        std::function<void()> act;
        QStringList types;
        int announcements;
    };
    // Trace: 1 Data row plus 999 WeaponFire rows fill the 1,000. The next WeaponFire trims the
    // oldest row, the only Data row, so Data leaves the set and is announced once. An unnamed
    // class joins no set and announces nothing.
    const Step steps[] = {
        {"first row of a class", [&] { m_model.addInteraction(dataWithDatum(1, {})); }, {"Data"}, 1},
        {"999 rows of a second class",
         [&] {
             for (int i = 0; i < 999; ++i) m_model.addInteraction(weaponFire(static_cast<std::uint16_t>(i), "T"));
         },
         {"Data", "WeaponFire"},
         1},
        {"the trim takes the last row of a class", [&] { m_model.addInteraction(weaponFire(999, "T")); },
         {"WeaponFire"}, 1},
        {"unnamed class",
         [&] {
             auto unnamed = weaponFire(1000, "T");
             unnamed->interactionClassName.clear();
             m_model.addInteraction(unnamed);
         },
         {"WeaponFire"},
         0},
        {"clear", [&] { m_model.clear(); }, {}, 1},
        {"clear of an empty table", [&] { m_model.clear(); }, {}, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.does);
        // The spy is emptied per step so each step's count stands alone.
        announced.clear();
        step.act();
        EXPECT_EQ(m_model.interactionTypes(), step.types);
        EXPECT_EQ(announced.size(), step.announcements);
    }
}

TEST_F(InteractionTableModelTest, SortingByEventPutsDataFirstAndMovesPersistentIndexes)
{
    m_model.addInteraction(weaponFire(2, "B"));
    m_model.addInteraction(dataWithDatum(260020, {}));
    m_model.addInteraction(weaponFire(1, "A"));
    // The rows are newest first (1:A, Data, 2:B), so row 1 is the Data record.
    const QPersistentModelIndex selectedData(m_model.index(1, 0));
    m_model.sort(1, Qt::AscendingOrder);
    // Ascending by column 1 puts the Data row ahead of the weapon events, and the persistent index
    // follows it to row 0.
    EXPECT_EQ(text(0, 0), "Data");
    EXPECT_EQ(text(1, 1), "1:A");
    EXPECT_EQ(text(2, 1), "2:B");
    EXPECT_EQ(selectedData.row(), 0);
    m_model.sort(1, Qt::DescendingOrder);
    EXPECT_EQ(text(0, 1), "2:B");
    // Descending reverses the whole order, so the Data row ends last.
    EXPECT_EQ(selectedData.row(), 2);
    m_model.sort(7, Qt::AscendingOrder);  // a column without key leaves every row in place
    EXPECT_EQ(m_model.rowCount(), 3);
}

TEST_F(InteractionTableModelTest, ColourRefreshRepaintsOnlyWhenThereAreRows)
{
    QSignalSpy changed(&m_model, &QAbstractItemModel::dataChanged);
    // With no rows there is nothing to repaint and no signal is sent.
    m_model.refreshColors();
    EXPECT_EQ(changed.size(), 0);
    m_model.addInteraction(weaponFire(1, "A"));
    m_model.refreshColors();
    ASSERT_EQ(changed.size(), 1);
    // Only the foreground role is named as changed, so views need not refetch the texts.
    EXPECT_EQ(changed[0][2].value<QVector<int>>(), QVector<int>{Qt::ForegroundRole});
    EXPECT_TRUE(m_model.index(0, 0).data(Qt::ForegroundRole).value<QColor>().isValid());
}

}  // namespace
}  // namespace modeltest
