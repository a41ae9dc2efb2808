/*
 * Builds the monitor's main window and runs it: a connect bar, tabs for objects, interactions,
 * network statistics and attribute history, a details pane and an event log. The constructor
 * creates the federate, builds the widgets, then the models and their filter proxies, and sends
 * the federate's signals both to the object table model and to the window's own slots. A connect
 * goes from the dialog through initialize, create and join, then two timed stages that a
 * generation counter cancels on disconnect. Log lines and errors are queued and shown later from
 * the event loop in batches, and a one-second timer refreshes counts and status.
 */
#include "ui/MainWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDesktopServices>
#include <QDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "federate/HlaEvolvedFederate.h"
#include "models/EntityFilterProxyModel.h"
#include "models/EntityMonitor.h"
#include "models/EntityTableModel.h"
#include "models/InteractionTableModel.h"
#include "models/NetworkStatsModel.h"
#include "registry/AttributeConfigRegistry.h"
#include "models/ColorConfiguration.h"
#include "ui/ApplicationShell.h"
#include "ui/AttributeHistoryViewer.h"
#include "ui/ColorConfigDialog.h"

namespace {

// The version entry for a plain RPR FOM connection; defaultFederationName and
// getFomModulesForVersion compare the combo's text with this same constant, so the shown entry and
// both lookups stay in step.
const char* const kRpsOnly = "No ZEX TRIAD, RPR FOM only";
const char* const kConnectedStyle = "QLabel { color: white; font-weight: bold; margin-left: 20px; padding: 5px; }";
const char* const kDisconnectedStyle = "QLabel { color: red; font-weight: bold; margin-left: 20px; padding: 5px; }";
// Log lines gather for at most this long after the first one, then they are written in one batch.
constexpr int kLogFlushMilliseconds = 150;
// Once the log holds more than 1000 lines, the oldest 100 go at once, so trimming happens once per
// hundred new lines rather than on every line.
constexpr int kLogMaximumBlocks = 1000;
constexpr int kLogTrimLines = 100;
// The error box keeps only the newest 20 messages; older ones are counted, not shown.
constexpr int kErrorBoxMaximumLines = 20;

// Same family as the widget's current font, at the given point size.
template <typename Widget>
Widget* sized(Widget* widget, int pointSize) {
    // Bold and italic are cleared so that a style inherited from the widget's font does not carry
    // over; only the family is kept and the size changes.
    QFont font = widget->font();
    font.setPointSize(pointSize);
    font.setBold(false);
    font.setItalic(false);
    widget->setFont(font);
    return widget;
}

// A sortable view sorts at a header click; it shows no arrow before one, as its rows start in the model's order.
QTableView* makeTableView(QWidget* parent, bool stretchLastColumn, bool sortable = true) {
    auto* view = new QTableView(parent);
    view->setAlternatingRowColors(false);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSortingEnabled(sortable);
    // Column -1 puts no arrow on any section.
    if (sortable) view->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    view->horizontalHeader()->setStretchLastSection(stretchLastColumn);
    return view;
}

}  // namespace

// The order matters: the log timer exists before anything can log, setupUi makes the widgets that
// setupConnections and the models attach to, and each view's selection model is connected only
// after the view has its model.
MainWindow::MainWindow(QWidget* parent, bool unreleasedVersions) : QMainWindow(parent)
{
    // Parented to the window, but the destructor deletes it explicitly ahead of the window's
    // children.
    m_federate = new HlaEvolvedFederate(this);
    m_statusTimer = new QTimer(this);
    m_unreleasedVersions = unreleasedVersions;
    m_logFlushTimer = new QTimer(this);
    // Single-shot: logMessage starts it only when it is idle, so a burst of lines within 150 ms
    // ends in a single flushEventLog call.
    m_logFlushTimer->setSingleShot(true);
    m_logFlushTimer->setInterval(kLogFlushMilliseconds);
    connect(m_logFlushTimer, &QTimer::timeout, this, &MainWindow::flushEventLog);

    setupUi();
    setupConnections();
    setupStatusBar();

    AttributeConfigRegistry::getInstance().initialize();

    m_entityModel = std::make_unique<EntityTableModel>(m_federate, this);
    // The model announces a rebuild before and after it, so the window saves the selected row and
    // selects it again once the rows are back, for example after a colour change rebuilds them.
    connect(m_entityModel.get(), &EntityTableModel::rowsAboutToBeRebuilt, this, &MainWindow::saveTableSelection);
    connect(m_entityModel.get(), &EntityTableModel::rowsRebuilt, this, &MainWindow::restoreTableSelection);

    m_interactionModel = std::make_unique<InteractionTableModel>(this);
    m_interactionProxyModel = new InteractionFilterProxyModel(this);
    // The interaction view shows the proxy, so type filtering happens there while the model keeps
    // every row.
    m_interactionProxyModel->setSourceModel(m_interactionModel.get());
    m_interactionTableView->setModel(m_interactionProxyModel);

    m_networkStatsModel = std::make_unique<NetworkStatsModel>(this);
    m_networkStatsTableView->setModel(m_networkStatsModel.get());
    // Pixel widths of the statistics table's six columns, from the left.
    const int statsWidths[] = {300, 100, 100, 120, 120, 100};
    for (int column = 0; column < 6; ++column) m_networkStatsTableView->setColumnWidth(column, statsWidths[column]);

    // Set before the proxy and view attach, so the column count read below is that of the
    // essential set.
    m_entityModel->setEssentialColumnsOnly(true);
    m_entityProxyModel = new EntityFilterProxyModel(this);
    m_entityProxyModel->setSourceModel(m_entityModel.get());
    m_entityTableView->setModel(m_entityProxyModel);
    // The counts follow the rows the views show: every rebuild, clear, re-filter and arrival changes those.
    connect(m_entityProxyModel, &QAbstractItemModel::modelReset, this, &MainWindow::queueObjectCount);
    connect(m_entityProxyModel, &QAbstractItemModel::rowsInserted, this, &MainWindow::queueObjectCount);
    connect(m_entityProxyModel, &QAbstractItemModel::rowsRemoved, this, &MainWindow::queueObjectCount);
    connect(m_entityProxyModel, &QAbstractItemModel::layoutChanged, this, &MainWindow::queueObjectCount);
    // The table's own signals, since a row the filter hides changes the total; the proxy, connected first, has
    // filtered the row when they reach the window.
    InteractionTableModel* interactions = m_interactionModel.get();
    connect(interactions, &QAbstractItemModel::modelReset, this, &MainWindow::updateInteractionCount);
    connect(interactions, &QAbstractItemModel::rowsInserted, this, &MainWindow::updateInteractionCount);
    connect(interactions, &QAbstractItemModel::rowsRemoved, this, &MainWindow::updateInteractionCount);
    connect(interactions, &QAbstractItemModel::layoutChanged, this, &MainWindow::updateInteractionCount);
    // New interaction types refill the type filter combo.
    connect(interactions, &InteractionTableModel::interactionTypesChanged, this,
            &MainWindow::updateInteractionTypeFilter);

    // Column 0 gets 300 pixels and column 1 gets 200; a "Marking" header is searched in columns 2
    // to count-4 only when there are more than five columns, and column count-3 gets 120. With 8
    // columns the search covers columns 2 to 4 and column 5 gets 120.
    const int columns = m_entityModel->columnCount();
    m_entityTableView->setColumnWidth(0, 300);
    if (columns >= 2) {
        m_entityTableView->setColumnWidth(1, 200);
        if (columns > 5) {
            for (int column = 2; column <= columns - 4; ++column) {
                if (m_entityModel->headerData(column, Qt::Horizontal).toString() == "Marking") {
                    m_entityTableView->setColumnWidth(column, 150);
                    break;
                }
            }
        }
        m_entityTableView->setColumnWidth(columns - 3, 120);
    }
    m_interactionTableView->setColumnWidth(0, 250);
    m_interactionTableView->setColumnWidth(1, 200);
    m_interactionTableView->setColumnWidth(2, 250);

    // setModel replaces a view's selection model, so these connections have to follow the setModel
    // calls above.
    connect(m_entityTableView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MainWindow::onEntitySelectionChanged);
    connect(m_interactionTableView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MainWindow::onInteractionSelectionChanged);

    m_entityMonitor = std::make_unique<EntityMonitor>(m_federate, this);

    // The object table follows the federate; for the four "updated" signals the model repaints before the
    // window refreshes the details pane.
    EntityTableModel* model = m_entityModel.get();
    // setupConnections ran earlier, so for entityDiscovered, entityRemoved and the three aggregate
    // signals the window's own slots were connected before these model slots.
    connect(m_federate, &HlaFederate::entityDiscovered, model, &EntityTableModel::onEntityDiscovered);
    connect(m_federate, &HlaFederate::entityRemoved, model, &EntityTableModel::onEntityRemoved);
    connect(m_federate, &HlaFederate::entityUpdated, model, &EntityTableModel::onEntityUpdated);
    connect(m_federate, &HlaFederate::wfdExtendedAttributesUpdated, model,
            &EntityTableModel::onWfdExtendedAttributesUpdated);
    connect(m_federate, &HlaFederate::wfdExtendedAttributesRemoved, model,
            &EntityTableModel::onWfdExtendedAttributesRemoved);
    connect(m_federate, &HlaFederate::mimicObjectUpdated, model, &EntityTableModel::onMimicObjectUpdated);
    connect(m_federate, &HlaFederate::mimicObjectRemoved, model, &EntityTableModel::onMimicObjectRemoved);
    connect(m_federate, &HlaFederate::radioTransmitterUpdated, model, &EntityTableModel::onRadioTransmitterUpdated);
    connect(m_federate, &HlaFederate::radioTransmitterUpdated, this, &MainWindow::onRadioTransmitterUpdated);
    connect(m_federate, &HlaFederate::radioTransmitterRemoved, model, &EntityTableModel::onRadioTransmitterRemoved);
    connect(m_federate, &HlaFederate::sensorFieldOfViewUpdated, model,
            &EntityTableModel::onSensorFieldOfViewUpdated);
    connect(m_federate, &HlaFederate::sensorFieldOfViewUpdated, this, &MainWindow::onSensorFieldOfViewUpdated);
    connect(m_federate, &HlaFederate::sensorFieldOfViewRemoved, model,
            &EntityTableModel::onSensorFieldOfViewRemoved);
    connect(m_federate, &HlaFederate::searchLightUpdated, model, &EntityTableModel::onSearchLightUpdated);
    connect(m_federate, &HlaFederate::searchLightUpdated, this, &MainWindow::onSearchLightUpdated);
    connect(m_federate, &HlaFederate::searchLightRemoved, model, &EntityTableModel::onSearchLightRemoved);
    connect(m_federate, &HlaFederate::laserLightUpdated, model, &EntityTableModel::onLaserLightUpdated);
    connect(m_federate, &HlaFederate::laserLightUpdated, this, &MainWindow::onLaserLightUpdated);
    connect(m_federate, &HlaFederate::laserLightRemoved, model, &EntityTableModel::onLaserLightRemoved);
    connect(m_federate, &HlaFederate::aggregateDiscovered, model, &EntityTableModel::onAggregateDiscovered);
    connect(m_federate, &HlaFederate::aggregateUpdated, model, &EntityTableModel::onAggregateUpdated);
    connect(m_federate, &HlaFederate::aggregateRemoved, model, &EntityTableModel::onAggregateRemoved);
    // When the federate reports its subscriptions complete, the model recomputes its columns.
    connect(m_federate, &HlaFederate::subscriptionComplete, model, &EntityTableModel::updateColumnConfiguration);

    // Drives updateStatusBar, connected in setupConnections, once a second.
    m_statusTimer->start(1000);
    logMessage("ZEX TRIAD HLA Vigil initialized");
}

MainWindow::~MainWindow()
{
    // Views and proxies let go of the models before the models go.
    m_entityTableView->setModel(nullptr);
    m_interactionTableView->setModel(nullptr);
    m_networkStatsTableView->setModel(nullptr);
    // The federate resigns and disconnects in its destructor and reports that through its signals: cut it
    // off from the window (and everything else) and destroy it while the window's members still exist.
    if (m_federate) {
        QObject::disconnect(m_federate, nullptr, nullptr, nullptr);
        delete m_federate;
        m_federate = nullptr;
    }
}

// Maps the version text to a default federation name: "2025" and "2026" have fixed names, while
// "2024" or any other unlisted text takes the last form, the prefix with the version appended,
// whose letter case differs from the listed names.
QString MainWindow::defaultFederationName(const QString& zexVersion)
{
    if (zexVersion == kRpsOnly) return "ZEX-RPR-2.0";
    if (zexVersion == "2025") return "ZEX-TRIAD-2025";
    if (zexVersion == "2026") return "ZEX-TRIAD-2026";
    return QString("ZEX-Triad-%1").arg(zexVersion);
}

void MainWindow::setupUi()
{
    setWindowTitle("ZEX TRIAD HLA Vigil vZT2025.7");
    const QIcon icon = shell::loadApplicationIcon();
    if (!icon.isNull()) setWindowIcon(icon);
    setMinimumSize(1200, 800);
    resize(1600, 1000);

    // Some menu actions share slots with buttons: the statistics CSV export is reached both from
    // this menu and from the network tab.
    QMenu* fileMenu = menuBar()->addMenu("File");
    connect(fileMenu->addAction("Export Network Stats to CSV..."), &QAction::triggered, this,
            &MainWindow::exportNetworkStatsToCsv);
    connect(fileMenu->addAction("Export Attribute History to CSV..."), &QAction::triggered, this,
            &MainWindow::exportAttributeHistoryToCsv);
    connect(fileMenu->addAction("Export Log to File..."), &QAction::triggered, this, &MainWindow::exportLogToFile);
    fileMenu->addSeparator();
    connect(fileMenu->addAction("Exit"), &QAction::triggered, this, &QWidget::close);
    QMenu* toolsMenu = menuBar()->addMenu("Tools");
    connect(toolsMenu->addAction("Color Configuration..."), &QAction::triggered, this,
            &MainWindow::showColorConfigDialog);
    QMenu* helpMenu = menuBar()->addMenu("Help");
    connect(helpMenu->addAction("User Guide..."), &QAction::triggered, this, &MainWindow::showUserGuide);
    connect(helpMenu->addAction("Change Log..."), &QAction::triggered, this, &MainWindow::showChangeLog);
    helpMenu->addSeparator();
    connect(helpMenu->addAction("About..."), &QAction::triggered, this, &MainWindow::showAboutDialog);

    m_centralWidget = new QWidget(this);
    setCentralWidget(m_centralWidget);
    m_mainSplitter = new QSplitter(Qt::Vertical, m_centralWidget);

    auto* topBar = new QWidget(m_mainSplitter);
    // Capped at 50 pixels and given no stretch below, so the splitter gives all extra height to
    // the content.
    topBar->setMaximumHeight(50);
    auto* topLayout = new QHBoxLayout(topBar);
    topLayout->setContentsMargins(10, 5, 10, 5);
    m_connectButton = sized(new QPushButton("Connect to HLA Federation", topBar), 10);
    m_disconnectButton = sized(new QPushButton("Disconnect", topBar), 10);
    // The disconnect button stays hidden and disabled until onConnectionStatusChanged reports a
    // connection.
    m_disconnectButton->setEnabled(false);
    m_disconnectButton->setVisible(false);
    m_connectionStatusLabel = sized(new QLabel("Disconnected", topBar), 11);
    // Plain text, since the label later shows federation and federate names typed by the user.
    m_connectionStatusLabel->setTextFormat(Qt::PlainText);
    m_connectionStatusLabel->setStyleSheet(kDisconnectedStyle);
    m_connectionStatusLabel->setMinimumWidth(400);
    m_connectionStatusLabel->setObjectName("connectionStatusLabel");
    m_connectButton->setObjectName("connectButton");
    m_disconnectButton->setObjectName("disconnectButton");
    topLayout->addWidget(m_connectButton);
    topLayout->addWidget(m_disconnectButton);
    topLayout->addWidget(m_connectionStatusLabel);
    topLayout->addStretch();

    m_contentSplitter = new QSplitter(Qt::Vertical, m_mainSplitter);
    // Created without a parent; the splitter takes it over when it is added below.
    m_tabWidget = new QTabWidget;
    m_objectsTab = createSimulationObjectsTab();
    m_interactionsTab = createInteractionsTab();
    m_networkTab = createNetworkStatsTab();
    m_historyViewer = new AttributeHistoryViewer;
    // The history viewer can ask for an object to be shown, which the window handles in
    // showObjectDetailsFromHistory.
    connect(m_historyViewer, &AttributeHistoryViewer::objectSelectionRequested, this,
            &MainWindow::showObjectDetailsFromHistory);
    m_tabWidget->addTab(m_objectsTab, "Simulation Objects");
    m_tabWidget->addTab(m_interactionsTab, "Interactions");
    m_tabWidget->addTab(m_networkTab, "Network");
    m_tabWidget->addTab(m_historyViewer, "Attribute History");

    m_detailsGroup = sized(new QGroupBox("Details"), 10);
    auto* detailsLayout = new QVBoxLayout(m_detailsGroup);
    auto* refreshRow = new QHBoxLayout;
    m_refreshButton = new QPushButton("Refresh", m_detailsGroup);
    m_refreshButton->setMaximumWidth(80);
    m_refreshButton->setToolTip("Refresh the details for the currently selected item");
    m_continuousRefreshCheckBox = new QCheckBox("Continuous Refresh", m_detailsGroup);
    m_continuousRefreshCheckBox->setToolTip(
        "Toggle continuous automatic refresh of details when selected entity updates");
    refreshRow->addWidget(m_refreshButton);
    refreshRow->addWidget(m_continuousRefreshCheckBox);
    refreshRow->addStretch();
    detailsLayout->addLayout(refreshRow);
    // Read-only plain text: the details functions produce plain text for setPlainText.
    m_detailsText = new QTextEdit(m_detailsGroup);
    m_detailsText->setReadOnly(true);
    m_detailsText->setAcceptRichText(false);
    // A fixed-width font keeps each title's underline of "=" signs as wide as the title itself.
    m_detailsText->setFont(QFont("Consolas", 9));
    m_detailsText->setPlaceholderText("Select a simulation object or interaction to view detailed information...");
    detailsLayout->addWidget(m_detailsText);

    auto* horizontalSplitter = new QSplitter(Qt::Horizontal, m_contentSplitter);
    horizontalSplitter->addWidget(m_tabWidget);
    horizontalSplitter->addWidget(m_detailsGroup);
    // The details pane starts at a third of the window, wide enough for its titles and their underlines.
    horizontalSplitter->setStretchFactor(0, 2);
    horizontalSplitter->setStretchFactor(1, 1);
    // width() is 1600 here after the resize above, so the panes start at 1066 and 533 pixels.
    horizontalSplitter->setSizes({2 * width() / 3, width() / 3});

    m_eventLogGroup = sized(new QGroupBox("Event Log"), 10);
    auto* logLayout = new QVBoxLayout(m_eventLogGroup);
    m_exportLogButton = sized(new QPushButton("Export Log to File", m_eventLogGroup), 9);
    m_exportLogButton->setMaximumWidth(150);
    m_eventLog = new QTextEdit(m_eventLogGroup);
    m_eventLog->setReadOnly(true);
    m_eventLog->setAcceptRichText(false);
    m_eventLog->setObjectName("eventLog");
    logLayout->addWidget(m_exportLogButton);
    logLayout->addWidget(m_eventLog);

    m_contentSplitter->addWidget(horizontalSplitter);
    m_contentSplitter->addWidget(m_eventLogGroup);
    // Tables and details get three parts of any extra height for each part the log gets.
    m_contentSplitter->setStretchFactor(0, 3);
    m_contentSplitter->setStretchFactor(1, 1);
    m_mainSplitter->addWidget(topBar);
    m_mainSplitter->addWidget(m_contentSplitter);
    m_mainSplitter->setStretchFactor(0, 0);
    m_mainSplitter->setStretchFactor(1, 1);

    auto* centralLayout = new QVBoxLayout(m_centralWidget);
    centralLayout->addWidget(m_mainSplitter);
}

QWidget* MainWindow::createSimulationObjectsTab()
{
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);

    auto* row = new QHBoxLayout;
    m_objectCountLabel = sized(new QLabel("Simulation Objects: 0", tab), 10);
    m_showHistoryButton = sized(new QPushButton("Show Attribute History", tab), 9);
    m_showHistoryButton->setToolTip("Show attribute history for the selected object");
    m_clearRemovedButton = sized(new QPushButton("Clear Removed", tab), 9);
    m_clearAllButton = sized(new QPushButton("Clear All", tab), 9);
    row->addWidget(m_objectCountLabel);
    row->addStretch();
    row->addWidget(m_showHistoryButton);
    row->addWidget(m_clearRemovedButton);
    row->addWidget(m_clearAllButton);
    layout->addLayout(row);

    m_entityFilterGroup = new QGroupBox("Filters", tab);
    auto* filters = new QHBoxLayout(m_entityFilterGroup);
    filters->addWidget(new QLabel("Object Type:", m_entityFilterGroup));
    m_objectTypeFilter = new QComboBox(m_entityFilterGroup);
    m_objectTypeFilter->addItems({"All Object Types", "Entity", "EnvironmentProcess", "Aggregate", "LandSurface",
                                  "WaterSurface", "TroposphereLayer", "SubsurfaceLayer"});
    m_objectTypeFilter->setToolTip("Filter by HLA object type");
    filters->addWidget(m_objectTypeFilter);
    filters->addWidget(new QLabel("Instance:", m_entityFilterGroup));
    m_instanceNameFilter = new QLineEdit(m_entityFilterGroup);
    m_instanceNameFilter->setPlaceholderText("Instance Name...");
    m_instanceNameFilter->setToolTip("Filter by instance name");
    filters->addWidget(m_instanceNameFilter);
    m_exactMatchCheckBox = new QCheckBox("Exact Match", m_entityFilterGroup);
    m_exactMatchCheckBox->setToolTip("When checked, instance name must match exactly");
    filters->addWidget(m_exactMatchCheckBox);
    m_clearEntityFiltersButton = new QPushButton("Clear Filters", m_entityFilterGroup);
    m_clearEntityFiltersButton->setToolTip("Reset all filters to show all objects");
    filters->addWidget(m_clearEntityFiltersButton);
    filters->addStretch();
    layout->addWidget(m_entityFilterGroup);

    // Sortable, with a stretched last column; sections start at 100 pixels unless the constructor
    // sets them.
    m_entityTableView = makeTableView(tab, true);
    m_entityTableView->horizontalHeader()->setDefaultSectionSize(100);
    layout->addWidget(m_entityTableView);
    return tab;
}

QWidget* MainWindow::createInteractionsTab()
{
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);

    auto* row = new QHBoxLayout;
    m_interactionCountLabel = sized(new QLabel("Interactions: 0", tab), 10);
    m_clearInteractionsButton = sized(new QPushButton("Clear All", tab), 9);
    row->addWidget(m_interactionCountLabel);
    row->addStretch();
    row->addWidget(m_clearInteractionsButton);
    layout->addLayout(row);

    m_interactionFilterGroup = new QGroupBox("Filters", tab);
    auto* filters = new QHBoxLayout(m_interactionFilterGroup);
    filters->addWidget(new QLabel("Interaction Type:", m_interactionFilterGroup));
    // Starts with "All" only; updateInteractionTypeFilter adds the types as the model reports
    // them.
    m_interactionTypeFilter = new QComboBox(m_interactionFilterGroup);
    m_interactionTypeFilter->addItem("All");
    m_interactionTypeFilter->setMinimumWidth(150);
    filters->addWidget(m_interactionTypeFilter);
    filters->addStretch();
    m_clearInteractionFilterButton = new QPushButton("Clear Filters", m_interactionFilterGroup);
    m_clearInteractionFilterButton->setMaximumWidth(100);
    filters->addWidget(m_clearInteractionFilterButton);
    layout->addWidget(m_interactionFilterGroup);

    m_interactionTableView = makeTableView(tab, true);
    layout->addWidget(m_interactionTableView);
    return tab;
}

QWidget* MainWindow::createNetworkStatsTab()
{
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);

    auto* row = new QHBoxLayout;
    m_networkStatsLabel = sized(new QLabel("Network Stats: 0 classes", tab), 10);
    m_exportStatsButton = sized(new QPushButton("Export CSV", tab), 10);
    m_clearStatsButton = sized(new QPushButton("Clear Stats", tab), 10);
    row->addWidget(m_networkStatsLabel);
    row->addStretch();
    row->addWidget(m_exportStatsButton);
    row->addWidget(m_clearStatsButton);
    layout->addLayout(row);

    // Connected here rather than in setupConnections, right where the buttons are made.
    connect(m_clearStatsButton, &QPushButton::clicked, this, &MainWindow::clearNetworkStats);
    connect(m_exportStatsButton, &QPushButton::clicked, this, &MainWindow::exportNetworkStatsToCsv);

    // The statistics stay in class-name order: their header does not sort.
    m_networkStatsTableView = makeTableView(tab, false, false);
    layout->addWidget(m_networkStatsTableView);

    // The statistics model is created after setupUi; the timer's first tick comes from the event
    // loop, after the constructor has set that model on the view.
    m_networkStatsTimer = new QTimer(this);
    connect(m_networkStatsTimer, &QTimer::timeout, this, &MainWindow::updateNetworkStatsDisplay);
    m_networkStatsTimer->start(1000);
    return tab;
}

void MainWindow::setupStatusBar()
{
    // The progress bar stays hidden except during a connect; the object count sits at the
    // permanent right end.
    m_statusLabel = sized(new QLabel("Ready"), 10);
    m_statusLabel->setMinimumWidth(200);
    m_statusLabel->setTextFormat(Qt::PlainText);
    m_statusLabel->setObjectName("statusLabel");
    statusBar()->addWidget(m_statusLabel);
    m_progressBar = new QProgressBar;
    m_progressBar->setMaximumWidth(80);
    m_progressBar->setVisible(false);
    statusBar()->addWidget(m_progressBar);
    m_statusObjectCountLabel = sized(new QLabel("Simulation Objects: 0"), 10);
    statusBar()->addPermanentWidget(m_statusObjectCountLabel);
}

// Button, federate, timer and filter signals are wired here; setupUi must have run first, since
// every sender except the federate and the status timer is a widget it made.
void MainWindow::setupConnections()
{
    connect(m_connectButton, &QPushButton::clicked, this, &MainWindow::showConnectionDialog);
    // Logs the click before the disconnect, so the log shows that the button's signal arrived even
    // when the disconnect finds nothing to do.
    connect(m_disconnectButton, &QPushButton::clicked, this, [this] {
        logMessage("Disconnect button clicked - signal received!");
        disconnectFromFederation();
    });

    connect(m_clearAllButton, &QPushButton::clicked, this, &MainWindow::clearEntityList);
    connect(m_clearRemovedButton, &QPushButton::clicked, this, &MainWindow::clearRemovedEntities);
    connect(m_showHistoryButton, &QPushButton::clicked, this, &MainWindow::showAttributeHistoryForSelected);
    connect(m_clearInteractionsButton, &QPushButton::clicked, this, &MainWindow::clearInteractions);
    connect(m_exportLogButton, &QPushButton::clicked, this, &MainWindow::exportLogToFile);
    connect(m_refreshButton, &QPushButton::clicked, this, &MainWindow::refreshDetails);
    connect(m_continuousRefreshCheckBox, &QCheckBox::toggled, this, &MainWindow::toggleContinuousRefresh);

    connect(m_federate, &HlaFederate::connectionStatusChanged, this, &MainWindow::onConnectionStatusChanged);
    connect(m_federate, &HlaFederate::connectionProgress, this, &MainWindow::onConnectionProgress);
    connect(m_federate, &HlaFederate::serverNotAnswering, this, &MainWindow::onServerNotAnswering);
    connect(m_federate, &HlaFederate::serverAnsweringAgain, this, &MainWindow::onServerAnsweringAgain);
    connect(m_federate, &HlaFederate::entityDiscovered, this, &MainWindow::onEntityDiscovered);
    connect(m_federate, &HlaFederate::entityDiscoveredWithClass, this, &MainWindow::onEntityDiscoveredWithClass);
    connect(m_federate, &HlaFederate::entityUpdatedWithClass, this, &MainWindow::onEntityUpdatedWithClass);
    connect(m_federate, &HlaFederate::entityRemoved, this, &MainWindow::onEntityRemoved);
    connect(m_federate, &HlaFederate::errorOccurred, this, &MainWindow::onErrorOccurred);
    connect(m_federate, &HlaFederate::debugMessage, this, &MainWindow::logMessage);
    connect(m_federate, &HlaFederate::weaponFireReceived, this, &MainWindow::onWeaponFireReceived);
    connect(m_federate, &HlaFederate::munitionDetonationReceived, this, &MainWindow::onMunitionDetonationReceived);
    connect(m_federate, &HlaFederate::encodedAudioRadioSignalReceived, this,
            &MainWindow::onEncodedAudioRadioSignalReceived);
    connect(m_federate, &HlaFederate::rawBinaryRadioSignalReceived, this, &MainWindow::onRawBinaryRadioSignalReceived);
    connect(m_federate, &HlaFederate::databaseIndexRadioSignalReceived, this,
            &MainWindow::onDatabaseIndexRadioSignalReceived);
    connect(m_federate, &HlaFederate::applicationSpecificRadioSignalReceived, this,
            &MainWindow::onApplicationSpecificRadioSignalReceived);
    connect(m_federate, &HlaFederate::dataInteractionReceived, this, &MainWindow::onDataInteractionReceived);
    connect(m_federate, &HlaFederate::aggregateDiscovered, this, &MainWindow::onAggregateDiscovered);
    connect(m_federate, &HlaFederate::aggregateUpdated, this, &MainWindow::onAggregateUpdated);
    connect(m_federate, &HlaFederate::aggregateRemoved, this, &MainWindow::onAggregateRemoved);

    connect(m_statusTimer, &QTimer::timeout, this, &MainWindow::updateStatusBar);
    // QOverload picks the int form of currentIndexChanged.
    connect(m_objectTypeFilter, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MainWindow::onEntityFilterChanged);
    connect(m_instanceNameFilter, &QLineEdit::textChanged, this, &MainWindow::onEntityFilterChanged);
    connect(m_exactMatchCheckBox, &QCheckBox::toggled, this, &MainWindow::onEntityFilterChanged);
    connect(m_clearEntityFiltersButton, &QPushButton::clicked, this, &MainWindow::resetEntityFilters);
    connect(m_interactionTypeFilter, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MainWindow::onInteractionFilterChanged);
    connect(m_clearInteractionFilterButton, &QPushButton::clicked, this, &MainWindow::resetInteractionFilter);
    // With a custom policy the view emits customContextMenuRequested and shows no default menu.
    m_entityTableView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_entityTableView, &QWidget::customContextMenuRequested, this, &MainWindow::showEntityContextMenu);
}

// ---- Connection dialog ----

QStringList MainWindow::getFomModulesForVersion(const QString& zexVersion)
{
    // "2025" gives nine modules: RPR, NETN-BASE, NETN-Physical, WFDExt-12, Mimic-7, MRM, METOC,
    // WFDAggregate-7 and METOC-3. "2026" adds the Physical-3 module and takes WFDExt-13, ten in
    // all. "2024" takes WFDExt-9, WFDAggregate-6 and METOC-1. Any other text except the RPR-only
    // entry gets the 2025 choices.
    if (zexVersion == kRpsOnly) return {"RPR_FOM_v2.0_1516-2010.xml"};
    const bool v2024 = zexVersion == "2024";
    const bool v2026 = zexVersion == "2026";
    QStringList modules{"RPR_FOM_v2.0_1516-2010.xml", "NETN-BASE.xml", "NETN-Physical.xml"};
    if (v2026) modules << "ZEX-Physical-3_evolved.xml";
    modules << (v2024 ? "ZEX-WFDExt-9_evolved.xml" : v2026 ? "ZEX-WFDExt-13_evolved.xml" : "ZEX-WFDExt-12_evolved.xml");
    modules << "ZEX-Mimic-7_evolved.xml" << "NETN-MRM.xml" << "NETN-METOC.xml";
    modules << (v2024 ? "ZEX-WFDAggregate-6_evolved.xml" : "ZEX-WFDAggregate-7_evolved.xml");
    modules << (v2024 ? "ZEX-METOC-1_evolved.xml" : "ZEX-METOC-3_evolved.xml");
    return modules;
}

void MainWindow::updateFomModuleList(QListWidget* list, const QString& zexVersion)
{
    // Cleared first, so a version change replaces the list rather than adding to it. The minimum
    // height is the row height times the count plus both frames: 9 rows of 18 pixels with a
    // 1-pixel frame ask for 164 pixels.
    list->clear();
    for (const QString& module : getFomModulesForVersion(zexVersion)) list->addItem(module);
    // Tall enough for every module without scrolling; the dialog grows with it.
    if (list->count() > 0)
        list->setMinimumHeight(list->sizeHintForRow(0) * list->count() + 2 * list->frameWidth());
}

// The name counts as edited when it differs from the default of the version now in the combo. A
// setText from updateFederationNameForVersion also lands here after the combo has changed, so
// writing the new default clears the flag.
void MainWindow::markFederationNameEdited(const QString& text)
{
    // Outside the dialog there is no combo to compare with.
    if (!m_dialogVersionCombo) return;
    m_federationNameEdited = text != defaultFederationName(m_dialogVersionCombo->currentText());
}

// An unedited name follows the version: switching the combo from 2025 to 2026 writes the 2026
// default. An edited one is replaced only if it equals the default of m_zexVersion, the version
// last connected with; any other typed text is kept. The FOM list follows the version either way.
void MainWindow::updateFederationNameForVersion(const QString& zexVersion)
{
    if (!m_dialogFederationEdit) return;
    const QString newDefault = defaultFederationName(zexVersion);
    if (m_federationNameEdited) {
        if (m_dialogFederationEdit->text() == defaultFederationName(m_zexVersion)) {
            m_dialogFederationEdit->setText(newDefault);
            m_federationNameEdited = false;
        }
    } else {
        m_dialogFederationEdit->setText(newDefault);
    }
    if (m_dialogFomList) updateFomModuleList(m_dialogFomList, zexVersion);
}

namespace {

// The message under a name field of the connection dialog, hidden until the name is refused.
QLabel* addFieldMessage(QDialog& dialog, QVBoxLayout* layout, QLineEdit* field, const QString& objectName)
{
    auto* message = sized(new QLabel(&dialog), 9);
    message->setObjectName(objectName);
    message->setTextFormat(Qt::PlainText);
    // Light red: above 4.5:1 against the dark window.
    message->setStyleSheet("QLabel { color: #ff8080; }");
    message->setVisible(false);
    layout->addWidget(message);
    QObject::connect(field, &QLineEdit::textEdited, message, &QWidget::hide);
    return message;
}

// A name made only of blanks names nothing: refused with a message at its field.
bool acceptName(QLineEdit* field, QLabel* message, const QString& what)
{
    if (!field->text().trimmed().isEmpty()) return true;
    message->setText(QString("Enter a %1: it cannot be empty.").arg(what));
    message->setVisible(true);
    return false;
}

}  // namespace

void MainWindow::showConnectionDialog()
{
    // A second dialog while a connect runs is refused, so no values are asked for that
    // connectToFederation would then drop.
    if (m_connecting) {
        logMessage("A connect is already under way");
        return;
    }
    // On the stack: every widget below is its child, so all of them go when the method returns.
    QDialog dialog(this);
    dialog.setWindowTitle("Connect to HLA Federation");
    dialog.resize(450, 400);
    auto* layout = new QVBoxLayout(&dialog);

    layout->addWidget(sized(new QLabel("Federate Name:", &dialog), 10));
    auto* federateEdit = sized(new QLineEdit("ZEX TRIAD HLA Vigil", &dialog), 10);
    federateEdit->setObjectName("federateEdit");
    layout->addWidget(federateEdit);
    QLabel* federateMessage = addFieldMessage(dialog, layout, federateEdit, "federateNameMessage");
    layout->addWidget(sized(new QLabel("ZEX TRIAD Version:", &dialog), 10));
    auto* versionCombo = sized(new QComboBox(&dialog), 10);
    versionCombo->setObjectName("versionCombo");
    versionCombo->addItems({"2024", "2025"});
    if (m_unreleasedVersions) versionCombo->addItem("2026");
    versionCombo->addItem(kRpsOnly);
    // findText gives -1 for a version not in the list, such as "2026" without the unreleased
    // versions or an empty version before the first connect; qMax then picks the first entry. This
    // runs before currentTextChanged is connected, so it does not rewrite the name.
    versionCombo->setCurrentIndex(qMax(0, versionCombo->findText(m_zexVersion)));
    layout->addWidget(versionCombo);
    layout->addWidget(sized(new QLabel("Federation Name:", &dialog), 10));
    // A name the user edited before is offered again; otherwise the default of the last version.
    auto* federationEdit = sized(
        new QLineEdit(m_federationNameEdited ? m_federationName : defaultFederationName(m_zexVersion), &dialog), 10);
    federationEdit->setObjectName("federationEdit");
    layout->addWidget(federationEdit);
    QLabel* federationMessage = addFieldMessage(dialog, layout, federationEdit, "federationNameMessage");
    layout->addWidget(sized(new QLabel("FOM modules to be loaded:", &dialog), 10));
    auto* fomList = sized(new QListWidget(&dialog), 9);
    fomList->setObjectName("fomList");
    fomList->setSelectionMode(QAbstractItemView::NoSelection);
    // The list takes the room the dialog gains.
    layout->addWidget(fomList, 1);
    auto* buttons = new QHBoxLayout;
    auto* connectButton = sized(new QPushButton("Connect", &dialog), 10);
    connectButton->setObjectName("dialogConnectButton");
    connectButton->setDefault(true);
    auto* cancelButton = sized(new QPushButton("Cancel", &dialog), 10);
    buttons->addStretch();
    buttons->addWidget(connectButton);
    buttons->addWidget(cancelButton);
    layout->addLayout(buttons);

    // The slots reach the dialog's widgets through these members; they are cleared right after
    // exec so that nothing points into a closed dialog.
    m_dialogFederationEdit = federationEdit;
    m_dialogVersionCombo = versionCombo;
    m_dialogFomList = fomList;
    // Filled for m_zexVersion, the version last chosen.
    updateFomModuleList(fomList, m_zexVersion);
    connect(versionCombo, &QComboBox::currentTextChanged, this, &MainWindow::updateFederationNameForVersion);
    connect(federationEdit, &QLineEdit::textChanged, this, &MainWindow::markFederationNameEdited);
    // Capturing by reference holds because the lambda only runs during exec, while the locals
    // exist.
    connect(connectButton, &QPushButton::clicked, &dialog, [&] {
        // Both fields are checked, so that both messages show at once.
        const bool federateNamed = acceptName(federateEdit, federateMessage, "federate name");
        const bool federationNamed = acceptName(federationEdit, federationMessage, "federation name");
        if (!federateNamed)
            federateEdit->setFocus();
        else if (!federationNamed)
            federationEdit->setFocus();
        else
            dialog.accept();
    });
    connect(cancelButton, &QPushButton::clicked, &dialog, &QDialog::reject);

    // exec runs a local event loop until Connect accepts or Cancel or the close button rejects.
    const int result = dialog.exec();
    m_dialogFederationEdit = nullptr;
    m_dialogVersionCombo = nullptr;
    m_dialogFomList = nullptr;
    if (result != QDialog::Accepted) return;
    // The widgets are still alive after exec, as the dialog lives until the method returns; the
    // values are kept only on accept.
    m_zexVersion = versionCombo->currentText();
    m_federationName = federationEdit->text();
    m_federateName = federateEdit->text();
    connectToFederation();
}

// ---- About box and documents ----

void MainWindow::showAboutDialog()
{
    QMessageBox box(this);
    box.setWindowTitle("About ZEX TRIAD HLA Vigil");
    box.setTextFormat(Qt::RichText);
    box.setText(QString("<h3>ZEX TRIAD HLA Vigil</h3>"
                        "<p><b>Version ZT2025.7 (r286631)</b></p>"
                        "<p><b>HLA Standard:</b> %1</p>"
                        "<p><b>HLA Federation Monitoring Tool</b></p>"
                        "<p>Monitor and analyze HLA objects and interactions in real-time for ZEX TRIAD based "
                        "federations.</p>"
                        "<p><b>Features:</b></p>"
                        "<ul><li>Real-time monitoring of Entities, Environment Processes, and Aggregates</li>"
                        "<li>Interaction tracking (Weapon Fire, Munition Detonation, Radio Signals)</li>"
                        "<li>WFD Extended Attributes and Mimic object support</li>"
                        "<li>Customizable color schemes for object types</li>"
                        "<li>Network statistics and performance monitoring</li>"
                        "<li>Export capabilities for logs and statistics</li></ul>"
                        "<p><b>Supported FOM Modules:</b></p>"
                        "<ul><li>RPR FOM v2.0</li><li>NETN FOM modules (BASE, Physical, MRM, METOC)</li>"
                        "<li>ZEX WFD Extensions</li><li>ZEX WFD Aggregates</li><li>ZEX Mimic FOM</li>"
                        "<li>ZEX METOC FOM</li></ul>"
                        "<p><b>Compatible with:</b> ZEX TRIAD 2024 & 2025</p>"
                        "<p>Built with Qt and ZEX RTI 5.0</p>")
                    .arg("HLA Evolved (IEEE 1516-2010)"));
    box.setStandardButtons(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
}

void MainWindow::openDocument(const QString& relativePath, const QString& title, const QString& missingText,
                              const QString& documentName)
{
    // relativePath starts with "/", so it is appended straight to the application directory, for
    // example "<dir>/docs/user_guide.html".
    const QString path = QCoreApplication::applicationDirPath() + relativePath;
    if (!QFileInfo::exists(path)) {
        // missingText holds one %1, which is filled with the full path.
        QMessageBox::warning(this, title, missingText.arg(path), QMessageBox::Ok);
        return;
    }
    // openUrl returns false when no program could be started for the file.
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(path))) return;
    // No program of the desktop took the file (none installed, or no desktop at all): say where it is.
    QMessageBox box(QMessageBox::Warning, QString("Cannot Open %1").arg(documentName),
                    QString("No program could be started to show the %1.\n\nIt is at:\n%2")
                        .arg(documentName.toLower(), path),
                    QMessageBox::Ok, this);
    // Plain text, so the path shows exactly as it is.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void MainWindow::showUserGuide()
{
    openDocument("/docs/user_guide.html", "User Guide Not Found",
                 "User guide not found at:\n%1\n\nPlease ensure the documentation files are installed with the "
                 "application.",
                 "User Guide");
}

void MainWindow::showChangeLog()
{
    openDocument("/docs/changelog.html", "Change Log Not Found",
                 "Change log not found at:\n%1\n\nPlease ensure the documentation files are installed with the "
                 "application.",
                 "Change Log");
}

void MainWindow::showColorConfigDialog()
{
    // One connection for the window's lifetime, however often the dialog opens.
    if (!m_colorConnectionMade) {
        connect(ColorConfiguration::instance(), &ColorConfiguration::colorsChanged, this,
                &MainWindow::refreshTablesForColors);
        m_colorConnectionMade = true;
    }
    // The dialog's result is ignored here; the tables refresh whenever ColorConfiguration emits
    // colorsChanged, through the connection made above.
    ColorConfigDialog dialog(this);
    dialog.exec();
}

void MainWindow::refreshTablesForColors()
{
    // rebuildRows emits the rebuild signals that save and restore the table selection around it.
    m_entityModel->rebuildRows();
    m_interactionModel->refreshColors();
}

// ---- Federation control ----

void MainWindow::connectToFederation()
{
    // Refuses while connected and while a connect already runs.
    if (m_isConnected || m_connecting) return;
    // The connect may turn the event loop while it waits for the server: a second click or the window's close
    // meanwhile must find it marked.
    m_connecting = true;
    // Done resets m_connecting when the method returns by any path, including each early return
    // through fail.
    struct Done
    {
        bool& flag;
        ~Done() { flag = false; }
    } done{m_connecting};
    logMessage("Attempting to connect to HLA federation...");
    m_progressBar->setValue(0);
    m_progressBar->setVisible(true);
    // Clears the failure flag so that updateStatusBar writes its status again.
    m_statusShowsFailure = false;
    m_statusLabel->setText("Starting connection...");

    // The federate's names go in as wide strings and the version as a narrow one, before
    // initialize, createFederation and joinFederation run.
    m_federate->m_federationName = m_federationName.toStdWString();
    m_federate->m_federateName = m_federateName.toStdWString();
    m_federate->m_fomVersion = m_zexVersion.toStdString();

    // A step that failed after the RTI took the connection leaves it: the window then shows what is true, a
    // disconnected monitor, and the status bar keeps the failure.
    const auto fail = [this](const char* message) {
        logMessage(message);
        // m_isConnected is set by onConnectionStatusChanged, so it is true here only if the
        // federate reported a connection before the step that failed.
        if (m_isConnected) m_federate->cleanup();
        m_progressBar->setVisible(false);
        m_statusLabel->setText("Connection failed");
        m_statusShowsFailure = true;
    };
    // Each step stops the sequence on failure; fail returns void, so "return fail(...)" ends the
    // method after the failure is shown.
    if (!m_federate->initialize()) return fail("Failed to initialize HLA federate");
    if (!m_federate->createFederation()) return fail("Failed to create federation execution");
    if (!m_federate->joinFederation()) return fail("Failed to join federation execution");

    // The two delayed stages belong to this connection only: a disconnect in between cancels them.
    const quint64 generation = ++m_connectionGeneration;
    // Stage 1 runs 500 ms after the join and stage 2 a second after that. Each stage checks that
    // the generation is unchanged and the window still connected, so a disconnect, which bumps the
    // generation, or a reconnect in between drops the stage.
    QTimer::singleShot(500, this, [this, generation] {
        if (generation == m_connectionGeneration && m_isConnected) finishConnectStage1();
    });
    // Logged before the timed stages have run.
    logMessage("HLA federation connection process completed");
}

// Reached only if the connection and its generation survived the 500 ms wait.
void MainWindow::finishConnectStage1()
{
    m_progressBar->setVisible(true);
    // The bar shows 95% while message processing starts; stage 2 hides it.
    m_progressBar->setValue(95);
    m_statusLabel->setText("Processing messages...");
    m_federate->startMessageProcessing();
    const quint64 generation = m_connectionGeneration;
    QTimer::singleShot(1000, this, [this, generation] {
        if (generation == m_connectionGeneration && m_isConnected) finishConnectStage2();
    });
}

void MainWindow::finishConnectStage2()
{
    m_progressBar->setVisible(false);
    m_statusLabel->setText("Ready - receiving messages");
    logMessage("Successfully connected to HLA federation - now receiving messages");
}

void MainWindow::onServerNotAnswering(const QDateTime& since)
{
    m_serverState = ServerState::NotAnswering;
    // An invalid time from the federate is replaced by the current time.
    m_serverStateSince = since.isValid() ? since : QDateTime::currentDateTime();
    // Refreshes at once instead of waiting up to a second for the timer.
    updateStatusBar();
}

void MainWindow::onServerAnsweringAgain()
{
    // The not-answering state gives way to a note that updateStatusBar shows for ten seconds from
    // now.
    m_serverState = ServerState::AnsweringAgain;
    m_serverStateSince = QDateTime::currentDateTime();
    updateStatusBar();
}

void MainWindow::onConnectionStatusChanged(bool connected)
{
    m_isConnected = connected;
    // Any change of connection resets the server state, so an old not-answering note does not
    // outlive the connection.
    m_serverState = ServerState::Answering;
    if (connected) {
        m_statusLabel->setText(
            QString("Connected - Federation: %1, Federate: %2").arg(m_federationName, m_federateName));
        m_progressBar->setVisible(false);
        m_connectionStatusLabel->setText(
            QString("Federation Name: %1    Federate Name: %2").arg(m_federationName, m_federateName));
        m_connectionStatusLabel->setStyleSheet(kConnectedStyle);
        m_connectButton->setVisible(false);
        m_disconnectButton->setVisible(true);
        m_disconnectButton->setEnabled(true);
        // The history viewer holds the federate only while connected; it is given null on
        // disconnect.
        m_historyViewer->setFederate(m_federate);
        logMessage("Attribute History Viewer connected to HLA federate");
        logMessage("HLA connection established");
    } else {
        // Bumps the generation so that pending connect stages find it changed and do nothing.
        ++m_connectionGeneration;
        m_statusLabel->setText("Disconnected");
        m_progressBar->setVisible(false);
        m_connectionStatusLabel->setText("Disconnected");
        m_connectionStatusLabel->setStyleSheet(kDisconnectedStyle);
        m_connectButton->setVisible(true);
        m_disconnectButton->setVisible(false);
        m_historyViewer->setFederate(nullptr);
        logMessage("Attribute History Viewer disconnected");
        logMessage("HLA connection lost");
    }
}

void MainWindow::onConnectionProgress(int percentage, QString message)
{
    // Values outside 0 to 100 are ignored entirely, text included. Only values strictly inside the
    // range show the bar; 0 and 100 set the value and text but leave the bar's visibility as it
    // is.
    if (percentage < 0 || percentage > 100) return;
    m_progressBar->setValue(percentage);
    m_statusLabel->setText(message);
    if (percentage > 0 && percentage < 100) m_progressBar->setVisible(true);
}

void MainWindow::disconnectFromFederation()
{
    logMessage("=== DISCONNECT FUNCTION CALLED ===");
    logMessage(QString("Current connection state: m_isConnected = %1").arg(m_isConnected ? 1 : 0));
    // The two log lines above are written whether or not there is a connection.
    if (!m_isConnected) {
        logMessage("Already disconnected - no action needed");
        return;
    }
    logMessage("Disconnecting from HLA federation...");
    logMessage("Calling federate cleanup...");
    // Asks the federate to clean up and changes no widget itself; the labels and buttons change in
    // onConnectionStatusChanged.
    m_federate->cleanup();
    logMessage("Federate cleanup called");
    logMessage("Disconnect function completed");
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // A connect still under way is cancelled first, then an established connection is closed, and
    // the queued log lines are written out before the window closes.
    if (m_connecting) m_federate->cancelConnect();
    if (m_isConnected) disconnectFromFederation();
    flushEventLog();
    event->accept();
}

// ---- Event log, errors, status bar ----

void MainWindow::logMessage(const QString& message)
{
    // One substitution pass: a "%1" inside the message stays as it is.
    m_pendingLogLines << QString("[%1] %2").arg(QDateTime::currentDateTime().toString("hh:mm:ss.zzz"), message);
    // The timer starts only when idle: the first line of a burst starts the 150 ms wait and later
    // lines join the same batch.
    if (!m_logFlushTimer->isActive()) m_logFlushTimer->start();
}

void MainWindow::flushEventLog()
{
    if (m_pendingLogLines.isEmpty()) return;
    // The queue is swapped out empty first, so any line logged while writing waits for the next
    // flush.
    const QStringList lines = std::exchange(m_pendingLogLines, {});
    QTextDocument* document = m_eventLog->document();
    QTextCursor cursor(document);
    // One edit block holds the whole batch, its inserts and trims together.
    cursor.beginEditBlock();
    for (const QString& line : lines) {
        cursor.movePosition(QTextCursor::End);
        // Lines are network text: inserted as plain text, never guessed as rich text.
        if (!document->isEmpty()) cursor.insertBlock();
        cursor.insertText(line);
        // When a line makes 1001 lines, the cursor selects from the start across 100 block
        // boundaries and removes them, leaving 901; the next trim comes 100 lines later.
        if (document->blockCount() > kLogMaximumBlocks) {
            QTextCursor oldest(document);
            oldest.movePosition(QTextCursor::Start);
            oldest.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor, kLogTrimLines);
            oldest.removeSelectedText();
        }
    }
    cursor.endEditBlock();
    // The view's cursor moves to the end so the newest line stays in sight.
    cursor.movePosition(QTextCursor::End);
    m_eventLog->setTextCursor(cursor);
}

void MainWindow::onErrorOccurred(QString error)
{
    logMessage(QString("ERROR: %1").arg(error));
    // Errors are queued, and m_errorBoxQueued lets many errors from one pass share a single queued
    // call.
    m_pendingErrors << error;
    // The box opens from the event loop, never inside the callback pump that reported the error.
    if (!m_errorBoxQueued) {
        m_errorBoxQueued = true;
        QMetaObject::invokeMethod(this, [this] { showPendingErrors(); }, Qt::QueuedConnection);
    }
}

void MainWindow::showPendingErrors()
{
    // Cleared first, so an error reported while the box is being filled queues a new call.
    m_errorBoxQueued = false;
    if (m_pendingErrors.isEmpty()) return;
    if (!m_errorBox) {
        // The box is made once and reused while it exists; it is not modal, so monitoring goes on,
        // and it deletes itself when closed. A new box starts its count at 0.
        m_errorBox = new QMessageBox(QMessageBox::Warning, "HLA Error", QString(), QMessageBox::Ok, this);
        m_errorBox->setTextFormat(Qt::PlainText);
        m_errorBox->setModal(false);
        m_errorBox->setAttribute(Qt::WA_DeleteOnClose);
        m_shownErrorCount = 0;
    }
    // The box lists the errors it gathered, the newest last, and counts the rest.
    QStringList shown = m_errorBox->property("errors").toStringList();
    shown << m_pendingErrors;
    m_shownErrorCount += m_pendingErrors.size();
    m_pendingErrors.clear();
    while (shown.size() > kErrorBoxMaximumLines) shown.removeFirst();
    m_errorBox->setProperty("errors", shown);
    QString text = shown.join("\n");
    // With 25 errors in one box the oldest 5 are dropped above, and the text starts "25 errors;
    // the last 20:".
    if (m_shownErrorCount > shown.size()) {
        text = QString("%1 errors; the last %2:\n").arg(m_shownErrorCount).arg(shown.size()) + text;
    }
    m_errorBox->setText(text);
    m_errorBox->show();
}

// Runs on the one-second timer and directly from the two server-state slots.
void MainWindow::updateStatusBar()
{
    // The counts refresh on every call, even while a failure message holds the status label.
    updateObjectCount();
    updateInteractionCount();
    // A connect failure stays in the label until the next connect clears the flag.
    if (m_statusShowsFailure) return;
    const QDateTime now = QDateTime::currentDateTime();
    if (m_serverState == ServerState::NotAnswering) {
        m_statusLabel->setText(QString("RTI server not answering since %1 - objects kept")
                                   .arg(m_serverStateSince.toString("hh:mm:ss")));
        return;
    }
    // With the server answering again at 12:00:00, the note shows on ticks up to 12:00:09 and is
    // gone from 12:00:10.
    QString text = QString("Updated: %1").arg(now.toString("hh:mm:ss"));
    // The note stays a little while, so that it is seen.
    if (m_serverState == ServerState::AnsweringAgain && m_serverStateSince.secsTo(now) < 10)
        text += QString(" - RTI server answering again since %1").arg(m_serverStateSince.toString("hh:mm:ss"));
    m_statusLabel->setText(text);
}
