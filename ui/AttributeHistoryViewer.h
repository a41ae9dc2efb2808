#pragma once

#include <QMessageBox>
#include <QString>
#include <QWidget>

#include <cstddef>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;
class QTableView;
class QTimer;
class QVBoxLayout;
class HlaFederate;
class AttributeHistoryModel;
struct HistoryCounts;
struct HistoryFilter;

// The "Attribute History" tab: the change entries of every object record, newest first, with filters by
// object type, instance name, attribute and value. It refreshes every second while its tab is shown, clears the
// stored histories, exports them as CSV and asks the window to show the object behind a picked row.
class AttributeHistoryViewer : public QWidget {
    Q_OBJECT

public:
    // The table holds the newest rows up to this many; the export writes all of them.
    static constexpr std::size_t kMaxShownRows = 10000;

    explicit AttributeHistoryViewer(QWidget* parent = nullptr);
    ~AttributeHistoryViewer() override;

    // The window's federate while connected, null otherwise; not owned.
    void setFederate(HlaFederate* federate);
    void setInstanceFilter(const QString& instanceName);
    void setExactMatch(bool exact);
    void clearFilters();

    // Replace the save dialog and the message boxes (tests). The save prompter gets title, proposed name and
    // filter and returns the path, empty when cancelled; the message prompter gets icon, title, text and
    // buttons and returns the button pressed.
    std::function<QString(const QString&, const QString&, const QString&)> m_saveFilePrompter;
    std::function<QMessageBox::StandardButton(QMessageBox::Icon, const QString&, const QString&,
                                              QMessageBox::StandardButtons)>
        m_messagePrompter;

signals:
    void objectSelectionRequested(QString objectType, QString instanceName);

public slots:
    void refreshHistory();
    void clearHistory();
    void onFilterChanged();
    void onHistoryItemSelected();
    void exportHistory();
    void toggleAutoRefresh(bool enabled);

private slots:
    void autoRefreshTimer();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setupUi();
    // Rebuilds the table from the stores; while the tab is hidden nothing happens (showing it rebuilds).
    void updateHistoryTable();
    HistoryFilter currentFilter() const;
    void showCounts(const HistoryCounts& counts, std::size_t shown);
    QMessageBox::StandardButton ask(QMessageBox::Icon icon, const QString& title, const QString& text,
                                    QMessageBox::StandardButtons buttons = QMessageBox::Ok);

    QVBoxLayout* m_mainLayout = nullptr;
    QHBoxLayout* m_topLayout = nullptr;
    QHBoxLayout* m_filterLayout = nullptr;
    QPushButton* m_refreshButton = nullptr;
    QPushButton* m_clearButton = nullptr;
    QPushButton* m_exportButton = nullptr;
    QCheckBox* m_autoRefreshCheckBox = nullptr;
    QLabel* m_statusLabel = nullptr;
    QGroupBox* m_filterGroup = nullptr;
    QComboBox* m_objectTypeFilter = nullptr;
    QLineEdit* m_instanceFilter = nullptr;
    QCheckBox* m_exactMatchCheckBox = nullptr;
    QComboBox* m_attributeFilter = nullptr;
    QLineEdit* m_valueFilter = nullptr;
    QPushButton* m_clearFiltersButton = nullptr;
    QTableView* m_historyTable = nullptr;
    AttributeHistoryModel* m_model = nullptr;

    HlaFederate* m_federate = nullptr;
    QTimer* m_refreshTimer = nullptr;
    // Set while a rebuild puts the previous selection back, so that no object is requested again.
    bool m_restoringSelection = false;
    // Set once the columns were sized to the first rows shown.
    bool m_columnsSized = false;
};
