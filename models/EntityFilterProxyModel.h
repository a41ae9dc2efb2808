#pragma once

#include <QSortFilterProxyModel>
#include <QString>

// Filters the object table by object type and instance name. A changed filter applies once control is back
// in the event loop, so a burst of edits costs one re-filter per change, not one per keystroke inside it.
class EntityFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit EntityFilterProxyModel(QObject* parent = nullptr);
    ~EntityFilterProxyModel() override;

    void setObjectTypeFilter(const QString& objectType);
    void setInstanceNameFilter(const QString& instanceName);
    void setExactMatch(bool exactMatch);

    QString objectTypeFilter() const { return m_objectTypeFilter; }
    QString instanceNameFilter() const { return m_instanceNameFilter; }
    bool exactMatch() const { return m_exactMatch; }

    // The object table sorts itself, keeping the rows attached to a host under it; the proxy keeps the
    // table's order instead of sorting rows one by one (which would tear attached rows from their host).
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    // Stored already; checks the source and queues the re-filter, reporting under the setter's name.
    void queueRefilter(const char* setterName);

    QString m_objectTypeFilter = "All Object Types";
    QString m_instanceNameFilter;
    bool m_exactMatch = false;
};

// Filters the interaction table by class name and lists the classes present.
class InteractionFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit InteractionFilterProxyModel(QObject* parent = nullptr);
    ~InteractionFilterProxyModel() override;

    void setInteractionTypeFilter(const QString& interactionType);
    // Distinct non-empty class names of the source rows, sorted case-sensitively (the interaction table's own
    // kept set when that is the source).
    QStringList availableInteractionTypes() const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QString m_interactionTypeFilter;
};
