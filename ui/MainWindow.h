#pragma once

#include <QDateTime>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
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
class EntityTableModel;
class EntityFilterProxyModel;
class InteractionTableModel;
class InteractionFilterProxyModel;
class NetworkStatsModel;
class EntityMonitor;
class AttributeHistoryViewer;
class QItemSelection;
struct EntityTableRow;
struct InteractionData;
struct WeaponFireData;
struct MunitionDetonationData;
struct EncodedAudioRadioSignalData;
struct RawBinaryRadioSignalData;
struct DatabaseIndexRadioSignalData;
struct ApplicationSpecificRadioSignalData;
struct DataInteractionData;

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
    EntityTableModel* entityModel() const { return m_entityModel.get(); }
    InteractionTableModel* interactionModel() const { return m_interactionModel.get(); }
    NetworkStatsModel* networkStatsModel() const { return m_networkStatsModel.get(); }

    // Estimated bytes of one reflected object update of a class, from its name.
    static std::uint32_t estimatedObjectUpdateSize(const QString& className);
    // Estimated bytes of a received Data interaction.
    static std::uint32_t estimatedDataInteractionSize(const DataInteractionData& data);

public slots:
    void logMessage(const QString& message);

private slots:
    // Repaints both tables after a colour change.
    void refreshTablesForColors();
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
    void onServerNotAnswering(const QDateTime& since);
    void onServerAnsweringAgain();
    void onEntityDiscovered(QString instanceName);
    void onEntityDiscoveredWithClass(QString instanceName, QString className);
    void onEntityUpdatedWithClass(QString instanceName, QString className);
    void onEntityRemoved(QString instanceName);
    void onAggregateDiscovered(QString instanceName);
    void onAggregateUpdated(QString instanceName);
    void onAggregateRemoved(QString instanceName);
    void onSensorFieldOfViewUpdated(QString instanceName);
    void onSearchLightUpdated(QString instanceName);
    void onLaserLightUpdated(QString instanceName);
    void onRadioTransmitterUpdated(QString instanceName);
    void onErrorOccurred(QString error);
    void clearEntityList();
    void clearRemovedEntities();
    void updateStatusBar();
    void onEntitySelectionChanged();
    void updateEntityDetails();
    void onInteractionSelectionChanged();
    void updateInteractionDetails();
    void showObjectDetailsFromHistory(QString objectType, QString instanceName);
    void onWeaponFireReceived(std::shared_ptr<WeaponFireData> weaponFire);
    void onMunitionDetonationReceived(std::shared_ptr<MunitionDetonationData> munitionDetonation);
    void onEncodedAudioRadioSignalReceived(std::shared_ptr<EncodedAudioRadioSignalData> radioSignal);
    void onRawBinaryRadioSignalReceived(std::shared_ptr<RawBinaryRadioSignalData> radioSignal);
    void onDatabaseIndexRadioSignalReceived(std::shared_ptr<DatabaseIndexRadioSignalData> radioSignal);
    void onApplicationSpecificRadioSignalReceived(std::shared_ptr<ApplicationSpecificRadioSignalData> radioSignal);
    void onDataInteractionReceived(std::shared_ptr<DataInteractionData> dataInteraction);
    void exportLogToFile();
    void refreshDetails();
    void toggleContinuousRefresh();
    void showAttributeHistoryForSelected();
    void updateNetworkStatsDisplay();
    void exportNetworkStatsToCsv();
    void exportAttributeHistoryToCsv();
    void onEntityFilterChanged();
    void onInteractionFilterChanged();
    void updateInteractionTypeFilter();
    void saveTableSelection();
    void restoreTableSelection();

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

    QString formatObjectDetails(const EntityTableRow& row) const;
    bool isObjectSelected(const QString& instanceName) const;
    void continuousRefresh(const QString& instanceName);
    void addInteractionRow(const std::shared_ptr<InteractionData>& interaction, const QString& logLine,
                           const QString& className, std::uint32_t bytes);
    void showEntityContextMenu(const QPoint& position);
    void execEntityContextMenu(const QString& instanceName, const QPoint& globalPosition);
    void clearInteractions();
    void clearNetworkStats();
    void resetEntityFilters();
    void resetInteractionFilter();
    // The count labels: "shown / total" while a filter is set. The object count is taken once the filter and
    // the rows it filters have settled, in the event loop, so that a burst of row changes counts once.
    void queueObjectCount();
    void updateObjectCount();
    void updateInteractionCount();
    void openHistoryFor(const QString& instanceName);
    // The file the operator picked in a save dialog; empty when cancelled. Tests answer it themselves.
    QString askSaveFileName(const QString& title, const QString& proposedName, const QString& filter);

    void finishConnectStage1();
    void finishConnectStage2();
    void showPendingErrors();
    // Opens a document of the Help menu with the desktop's program for it; says where it is when none can.
    void openDocument(const QString& relativePath, const QString& title, const QString& missingText,
                      const QString& documentName);

    HlaEvolvedFederate* m_federate = nullptr;
    std::unique_ptr<EntityTableModel> m_entityModel;
    std::unique_ptr<InteractionTableModel> m_interactionModel;
    std::unique_ptr<NetworkStatsModel> m_networkStatsModel;
    std::unique_ptr<EntityMonitor> m_entityMonitor;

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
    EntityFilterProxyModel* m_entityProxyModel = nullptr;

    QWidget* m_interactionsTab = nullptr;
    QTableView* m_interactionTableView = nullptr;
    QPushButton* m_clearInteractionsButton = nullptr;
    QLabel* m_interactionCountLabel = nullptr;
    QGroupBox* m_interactionFilterGroup = nullptr;
    QComboBox* m_interactionTypeFilter = nullptr;
    QPushButton* m_clearInteractionFilterButton = nullptr;
    InteractionFilterProxyModel* m_interactionProxyModel = nullptr;

    QWidget* m_networkTab = nullptr;
    QTableView* m_networkStatsTableView = nullptr;
    QPushButton* m_clearStatsButton = nullptr;
    QPushButton* m_exportStatsButton = nullptr;
    QLabel* m_networkStatsLabel = nullptr;

    AttributeHistoryViewer* m_historyViewer = nullptr;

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
    // The status bar shows why the last connection attempt failed; the periodic refresh leaves it until the next
    // attempt.
    bool m_statusShowsFailure = false;
    // A connect is under way: it may wait for the RTI server with the event loop turning.
    bool m_connecting = false;
    // What the server watch said last, and since when; the periodic refresh shows it instead of its own time
    // while the server is silent, and beside it for a while after the server answers again.
    enum class ServerState { Answering, NotAnswering, AnsweringAgain };
    ServerState m_serverState = ServerState::Answering;
    QDateTime m_serverStateSince;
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

    // The instance name of the object the details pane shows, kept so updates find it without a model look-up.
    QString m_shownInstanceName;
    bool m_objectCountQueued = false;
    // The object selected before a rebuild of the object table: kind (-1 none), instance name, attached row.
    struct SavedSelection
    {
        int kind = -1;
        QString instanceName;
        bool childRow = false;
    } m_savedSelection;
    // The entries of the interaction-type combo box, rebuilt only when the set of classes changes.
    QStringList m_offeredInteractionTypes{"All"};
    bool m_colorConnectionMade = false;

public:
    // Replaces the save dialogs of the exports (tests); the argument list is title, proposed name, filter.
    std::function<QString(const QString&, const QString&, const QString&)> m_saveFilePrompter;

private:
    // Counts connections, so that a delayed connect stage of an earlier connection never runs.
    quint64 m_connectionGeneration = 0;
};
