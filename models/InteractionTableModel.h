#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct InteractionData;
class QTimer;

// The "Interactions" tab: received interaction records, newest first, at most maxRows of them.
class InteractionTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit InteractionTableModel(QObject* parent = nullptr);
    ~InteractionTableModel() override;

    void addInteraction(std::shared_ptr<InteractionData> interaction);
    void clear();
    // The record behind a row; null outside the table.
    std::shared_ptr<InteractionData> getInteraction(int row) const;
    // Repaints the text colour of every row (after a colour change).
    void refreshColors();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // The one-line summary of the "Content" column.
    static std::string getContentText(const InteractionData& interaction);

    // The distinct non-empty class names of the rows, sorted case-sensitively; kept as rows arrive and leave.
    QStringList interactionTypes() const;

signals:
    // The set of class names of the rows changed (a class arrived or its last row left).
    void interactionTypesChanged();

public slots:
    void cleanup();

private:
    void trimToMaxRows();
    // Counts a row's class in (+1) or out (-1); true when the class came or went.
    bool countType(const InteractionData& interaction, int change);

    std::vector<std::shared_ptr<InteractionData>> m_rows;  // row 0 is the newest
    std::map<std::string, int, std::less<>> m_rowsPerType;   // non-empty class names only
    QTimer* m_cleanupTimer = nullptr;
    int m_maxRows = 1000;
    bool m_limitEnabled = true;
};
