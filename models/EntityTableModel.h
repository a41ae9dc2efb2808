// The object table: every top-level object of the federate's fourteen stores as one flat row list, with the
// objects attached to the selected host as indented child rows under it (a Mimic object under the entity of its
// entity identifier; at top level when that entity is not listed). Rebuilt from the stores once a second
// and after discoveries and removals; an attribute update repaints only its row.
#pragma once

#include "models/EntityTableRow.h"

#include <QAbstractTableModel>
#include <QString>

#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

class HlaFederate;
class QTimer;
struct AttributeConfig;

class EntityTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // Columns before the attribute columns (Instance Name, Object Class) and after them (Bytes/sec,
    // Updates/sec, Last Update).
    static constexpr int kLeadingColumns = 2;
    static constexpr int kFixedColumns = 5;

    explicit EntityTableModel(HlaFederate* federate, QObject* parent = nullptr);
    ~EntityTableModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Orders every top-level row by the column's value, each with the rows attached under it. Remembered and
    // applied again at every rebuild.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    void rebuildRows();
    void setEssentialColumnsOnly(bool essential);
    void setSelectedInstanceName(const std::string& name);
    void clearSelectedInstance();
    // Hide objects until their next update; receivers, environment processes and layers have no update slot
    // and stay hidden.
    void clearAllObjects();
    void clearRemovedObjects();

    // A copy of the row; the empty row (kind Entity, no record) outside the list.
    EntityTableRow getRowEntry(int row) const;
    int topLevelObjectCount() const;
    QString columnHeaderText(int section) const;

signals:
    // Around every rebuild, so that the window can keep its selection. Views and proxies see the standard
    // modelAboutToBeReset and modelReset.
    void rowsAboutToBeRebuilt();
    void rowsRebuilt();

public slots:
    void updateColumnConfiguration();
    void onEntityDiscovered(QString instanceName);
    void onEntityUpdated(QString instanceName);
    void onEntityRemoved(QString instanceName);
    void onWfdExtendedAttributesUpdated(QString instanceName);
    void onWfdExtendedAttributesRemoved(QString instanceName);
    void onMimicObjectUpdated(QString instanceName);
    void onMimicObjectRemoved(QString instanceName);
    void onRadioTransmitterUpdated(QString instanceName);
    void onRadioTransmitterRemoved(QString instanceName);
    void onAggregateDiscovered(QString instanceName);
    void onAggregateUpdated(QString instanceName);
    void onAggregateRemoved(QString instanceName);
    void onSensorFieldOfViewUpdated(QString instanceName);
    void onSensorFieldOfViewRemoved(QString instanceName);
    void onSearchLightUpdated(QString instanceName);
    void onSearchLightRemoved(QString instanceName);
    void onLaserLightUpdated(QString instanceName);
    void onLaserLightRemoved(QString instanceName);

private slots:
    void refreshData();

private:
    enum class SpecialColumn { None, BytesPerSecond, UpdatesPerSecond, LastUpdate };

    void applyColumnConfiguration();
    void resetColumns();
    // Discoveries and removals that arrive together (one pass of the callback pump) cause one rebuild.
    void scheduleRebuild();
    void scheduleRemovalRebuild();
    void runScheduledRebuild();
    void updateRow(EntityRowKind kind, const QString& instanceName);
    void indexRows();
    int findRow(EntityRowKind kind, const std::string& name) const;
    // Reorders m_rows by the remembered sort; returns the new row of every old row.
    std::vector<int> sortRows();
    QString sortValue(const EntityTableRow& row, int column) const;
    SpecialColumn specialColumn(int column) const;

    // Cells (EntityTableCells.cpp).
    QVariant displayData(const EntityTableRow& row, int column) const;
    QString instanceNameText(const EntityTableRow& row) const;
    QString objectClassText(const EntityTableRow& row) const;
    QString entityAttributeText(const EntityData& entity, int attributeIndex) const;
    QString attachedAttributeText(const EntityTableRow& row, int attributeIndex) const;
    QVariant foregroundData(const EntityTableRow& row) const;
    QVariant backgroundData(const EntityTableRow& row) const;

    HlaFederate* m_federate;
    std::vector<EntityTableRow> m_rows;
    QTimer* m_refreshTimer;
    std::vector<const AttributeConfig*> m_displayedAttributes;
    bool m_essentialColumnsOnly = true;
    std::string m_selectedInstanceName;
    std::array<std::set<std::string>, kEntityRowKindCount> m_clearedNames;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;

    QTimer* m_rebuildTimer;
    bool m_repaintAfterRebuild = false;
    // Per kind, (hash of the instance name, row) in ascending order, rebuilt with the rows: an update finds its
    // row without a scan.
    std::array<std::vector<std::pair<std::size_t, int>>, kEntityRowKindCount> m_rowIndex;
    std::vector<EntityTableRow> m_sortBuffer;
};
