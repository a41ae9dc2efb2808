// The attribute history tab's refresh with 1,000,000 collected entries: 1,000 platforms discovered through the
// embedded RTI, each record holding 1,000 changes of four attributes at interleaved times.
//
//   Refresh/Visible          the tab shown: collect, keep the newest 10,000, rebuild the table.
//   Refresh/VisibleFiltered  the same with a value filter ("7") that about a quarter of the entries pass.
//   Refresh/Hidden           another tab shown: the auto-refresh tick, which does nothing.
//   Export                   every entry written to a CSV file.
#include "../BenchMonitor.h"
#include "../BenchRunTimeFiles.h"
#include "PublishingFederate.h"

#include "federate/HlaEvolvedFederate.h"
#include "records/Clock.h"
#include "records/EntityData.h"
#include "ui/AttributeHistoryViewer.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMetaObject>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

// 1,000 records × 1,000 changes gives the 1,000,000 entries each refresh and export counts as
// processed.
constexpr int kRecords = 1000;
constexpr int kEntriesPerRecord = 1000;
const char* const kAttributes[] = {"Spatial", "Marking", "DamageState", "PowerPlantOn"};

using bench::Monitor;

// The widgets need an application before the first of them is made.
bool makeApplication() {
    // Static because the application keeps using argc and argv for as long as it exists.
    static int argc = 1;
    static char name[] = "bench_ui";
    static char* argv[] = {name, nullptr};
    // A platform set in the environment is kept; otherwise the offscreen one lets the widgets run
    // without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!QCoreApplication::instance()) new QApplication(argc, argv);
    // Returns a value only so it can initialize the fixture's first member, ahead of the viewer.
    return true;
}

class Fixture {
public:
    Fixture() {
        // The run-time files are copied into the temporary directory, which becomes the working
        // directory.
        QDir::setCurrent(m_dir.path());
        bench::copyRunTimeFiles(ZEX_BIN_DIR);

        m_monitor.m_federationName = L"BenchHistory";
        // Stops at the first step that fails and throws, so no benchmark runs on a half-joined
        // monitor.
        if (!m_monitor.initialize() || !m_monitor.createFederation() || !m_monitor.joinFederation())
            throw std::runtime_error("the monitor could not join");
        m_publisher = std::make_unique<PublishingFederate>(m_monitor.m_federationName);
        for (int i = 0; i < kRecords; ++i)
            m_publisher->registerInstance(L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform",
                                          L"P" + std::to_wstring(i));
        // Three rounds of pumping the monitor and evoking the publisher give the discoveries time
        // to arrive before the count is checked.
        for (int round = 0; round < 3; ++round) {
            m_monitor.pumpOnce();
            m_publisher->evoke();
        }
        if (m_monitor.getEntities().size() != static_cast<std::size_t>(kRecords))
            throw std::runtime_error("not every platform was discovered");

        // The changes go straight into the histories: the refresh is measured, not the reflections.
        const std::string type = "HLAobjectRoot.BaseEntity.PhysicalEntity.Platform";
        // Time is frozen at a fixed start and moved 1,000 ticks per change, so all million entries
        // get distinct times; with entries outer and records inner, each record's changes are
        // 1,000 changes × 1,000 ticks apart and interleave with the other records'.
        const FrozenClock clock(17723664000000000);
        for (int entry = 0; entry < kEntriesPerRecord; ++entry) {
            for (const auto& [handle, record] : m_monitor.getEntities()) {
                Clock::advance(Ticks(1000));
                // Entry 0 changes Spatial, 1 Marking, 2 DamageState, 3 PowerPlantOn, 4 Spatial
                // again.
                const std::string attribute = kAttributes[entry % 4];
                record->recordAttributeChange(attribute, type, "value " + std::to_string(entry),
                                              "value " + std::to_string(entry + 1), 0, 8, false);
            }
        }

        // Both prompters answer at once: messages always return Ok and saves always go to
        // history.csv in the temporary directory, so no dialog blocks a run.
        m_viewer.m_messagePrompter = [](QMessageBox::Icon, const QString&, const QString&,
                                        QMessageBox::StandardButtons) { return QMessageBox::Ok; };
        m_viewer.m_saveFilePrompter = [this](const QString&, const QString&, const QString&) {
            return m_dir.filePath("history.csv");
        };
        // Set only after the histories are filled.
        m_viewer.setFederate(&m_monitor);
        m_viewer.resize(1200, 800);
    }

    AttributeHistoryViewer& viewer() { return m_viewer; }

private:
    // Members are built in declaration order, so the application exists before the viewer widget
    // is made.
    bool m_application = makeApplication();
    QTemporaryDir m_dir;
    Monitor m_monitor;
    std::unique_ptr<PublishingFederate> m_publisher;
    AttributeHistoryViewer m_viewer;
};

Fixture& fixture() {
    // Built by whichever benchmark runs first, before its timed loop, and never deleted, so every
    // later benchmark reuses the same federation, records and viewer.
    static Fixture* shared = new Fixture;
    return *shared;
}

void RefreshVisible(benchmark::State& state) {
    AttributeHistoryViewer& viewer = fixture().viewer();
    viewer.show();
    for (auto _ : state) viewer.refreshHistory();
    // Counts all collected entries, not just the 10,000 rows the table keeps.
    state.SetItemsProcessed(state.iterations() * kRecords * kEntriesPerRecord);
}

void RefreshVisibleFiltered(benchmark::State& state) {
    AttributeHistoryViewer& viewer = fixture().viewer();
    viewer.show();
    // With several matching edits the last one found is used.
    QLineEdit* value = nullptr;
    for (QLineEdit* edit : viewer.findChildren<QLineEdit*>())
        if (edit->placeholderText() == "Value contains...") value = edit;
    value->setText("7");
    for (auto _ : state) viewer.refreshHistory();
    // Cleared after the run so the other benchmarks refresh unfiltered.
    value->clear();
    state.SetItemsProcessed(state.iterations() * kRecords * kEntriesPerRecord);
}

void RefreshHidden(benchmark::State& state) {
    AttributeHistoryViewer& viewer = fixture().viewer();
    viewer.hide();
    // Calls the timer's slot by name, at once and on this thread, as a tick would; a renamed slot
    // makes the call find nothing.
    for (auto _ : state) QMetaObject::invokeMethod(&viewer, "autoRefreshTimer", Qt::DirectConnection);
}

void Export(benchmark::State& state) {
    AttributeHistoryViewer& viewer = fixture().viewer();
    for (auto _ : state) viewer.exportHistory();
    state.SetItemsProcessed(state.iterations() * kRecords * kEntriesPerRecord);
}

}  // namespace

BENCHMARK(RefreshVisible)->Name("Refresh/Visible")->Unit(benchmark::kMillisecond);
BENCHMARK(RefreshVisibleFiltered)->Name("Refresh/VisibleFiltered")->Unit(benchmark::kMillisecond);
BENCHMARK(RefreshHidden)->Name("Refresh/Hidden")->Unit(benchmark::kNanosecond);
// Two fixed iterations, since each export writes all million entries to the file.
BENCHMARK(Export)->Name("Export")->Iterations(2)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
