#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class QCheckBox;
class QCloseEvent;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMessageBox;
class QProgressBar;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTableView;
class QTextEdit;
class QTimer;
class HlaEvolvedFederate;

// The one top-level window: federation control, the object, interaction, network and history tabs, the
// details pane and the event log. It owns the federate and the monitoring models.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    MainWindow(QWidget* parent, bool unreleasedVersions);
    ~MainWindow() override;

    // Default federation name offered for a version choice.
    static QString defaultFederationName(const QString& zexVersion);

    // Event-log lines are gathered and written every 150 ms; this writes what is pending now.
    void flushEventLog();

    HlaEvolvedFederate* federate() const { return m_federate; }

public slots:
    void logMessage(const QString& message);

private slots:
    void connectToFederation();
    void disconnectFromFederation();
    void showConnectionDialog();
    void showColorConfigDialog();
    void showAboutDialog();
    void showUserGuide();
    void showChangeLog();
    QStringList getFomModulesForVersion(const QString& zexVersion);
    void onConnectionStatusChanged(bool connected);
    void onConnectionProgress(int percentage, QString message);
    void onErrorOccurred(QString error);
    void updateStatusBar();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void setupUi();
    void setupStatusBar();
    void setupConnections();
    QWidget* createSimulationObjectsTab();
    QWidget* createInteractionsTab();
    QWidget* createNetworkStatsTab();

    // Connection dialog routines: the dialog's widgets live only while it runs.
    void updateFederationNameForVersion(const QString& zexVersion);
    void markFederationNameEdited(const QString& text);
    void updateFomModuleList(QListWidget* list, const QString& zexVersion);

    void finishConnectStage1();
    void finishConnectStage2();
    void showPendingErrors();
    void openDocument(const QString& relativePath, const QString& title, const QString& missingText);

    HlaEvolvedFederate* m_federate = nullptr;

    QWidget* m_centralWidget = nullptr;
    QSplitter* m_mainSplitter = nullptr;
    QSplitter* m_contentSplitter = nullptr;
    QTabWidget* m_tabWidget = nullptr;
    QPushButton* m_connectButton = nullptr;
    QPushButton* m_disconnectButton = nullptr;
    QLabel* m_connectionStatusLabel = nullptr;

    QString m_federationName;
    QString m_federateName;
    QString m_zexVersion = "2025";
    bool m_federationNameEdited = false;
    int m_savedSelectedRow = -1;
    int m_savedSelectedColumn = -1;

    QWidget* m_objectsTab = nullptr;
    QTableView* m_entityTableView = nullptr;
    QPushButton* m_clearAllButton = nullptr;
    QPushButton* m_clearRemovedButton = nullptr;
    QPushButton* m_showHistoryButton = nullptr;
    QLabel* m_objectCountLabel = nullptr;
    QGroupBox* m_entityFilterGroup = nullptr;
    QComboBox* m_objectTypeFilter = nullptr;
    QLineEdit* m_instanceNameFilter = nullptr;
    QCheckBox* m_exactMatchCheckBox = nullptr;
    QPushButton* m_clearEntityFiltersButton = nullptr;

    QWidget* m_interactionsTab = nullptr;
    QTableView* m_interactionTableView = nullptr;
    QPushButton* m_clearInteractionsButton = nullptr;
    QLabel* m_interactionCountLabel = nullptr;
    QGroupBox* m_interactionFilterGroup = nullptr;
    QComboBox* m_interactionTypeFilter = nullptr;
    QPushButton* m_clearInteractionFilterButton = nullptr;

    QWidget* m_networkTab = nullptr;
    QTableView* m_networkStatsTableView = nullptr;
    QPushButton* m_clearStatsButton = nullptr;
    QPushButton* m_exportStatsButton = nullptr;
    QLabel* m_networkStatsLabel = nullptr;

    QWidget* m_historyViewer = nullptr;

    QGroupBox* m_detailsGroup = nullptr;
    QTextEdit* m_detailsText = nullptr;
    QPushButton* m_refreshButton = nullptr;
    QCheckBox* m_continuousRefreshCheckBox = nullptr;

    QGroupBox* m_eventLogGroup = nullptr;
    QTextEdit* m_eventLog = nullptr;
    QPushButton* m_exportLogButton = nullptr;

    QLabel* m_statusLabel = nullptr;
    QLabel* m_statusObjectCountLabel = nullptr;
    QProgressBar* m_progressBar = nullptr;
    QTimer* m_statusTimer = nullptr;
    QTimer* m_networkStatsTimer = nullptr;

    bool m_isConnected = false;
    bool m_continuousRefresh = false;
    bool m_filterUpdateInProgress = false;
    bool m_unreleasedVersions = false;

    // The connect dialog's federation edit while the dialog runs.
    QLineEdit* m_dialogFederationEdit = nullptr;
    QComboBox* m_dialogVersionCombo = nullptr;
    QListWidget* m_dialogFomList = nullptr;

    // Lines waiting for the next write of the event log.
    QStringList m_pendingLogLines;
    QTimer* m_logFlushTimer = nullptr;

    // One error box at a time: errors arriving while it is open are gathered into it.
    QPointer<QMessageBox> m_errorBox;
    QStringList m_pendingErrors;
    int m_shownErrorCount = 0;
    bool m_errorBoxQueued = false;

    // Counts connections, so that a delayed connect stage of an earlier connection never runs.
    quint64 m_connectionGeneration = 0;
};
