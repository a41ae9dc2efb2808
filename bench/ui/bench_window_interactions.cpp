// The window's work for one received interaction with the table full (1,000 rows of seven classes): the row
// added and the oldest trimmed, the type list and the count kept, the log line queued.
//
//   Window/InteractionReceived          no filter chosen.
//   Window/InteractionReceivedFiltered  the type list set to one class.
#include "../BenchRunTimeFiles.h"

#include "federate/HlaEvolvedFederate.h"
#include "interactions/InteractionData.h"
#include "interactions/RadioSignalData.h"
#include "models/InteractionTableModel.h"
#include "ui/MainWindow.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int kRows = 1000;

class WindowFixture {
public:
    WindowFixture() {
        static int argc = 1;
        static char name[] = "bench_ui";
        static char* argv[] = {name, nullptr};
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        if (!QCoreApplication::instance()) new QApplication(argc, argv);
        QDir::setCurrent(m_dir.path());
        bench::copyRunTimeFiles(ZEX_BIN_DIR);
        m_window = std::make_unique<MainWindow>(nullptr, false);
        for (int i = 0; i < kRows; ++i) receive(i);
        m_window->flushEventLog();
    }

    // One interaction of the seven classes in turn.
    void receive(int i) {
        HlaEvolvedFederate* federate = m_window->federate();
        switch (i % 7) {
        case 0: emit federate->weaponFireReceived(std::make_shared<WeaponFireData>()); break;
        case 1: emit federate->munitionDetonationReceived(std::make_shared<MunitionDetonationData>()); break;
        case 2: emit federate->dataInteractionReceived(std::make_shared<DataInteractionData>()); break;
        case 3: emit federate->encodedAudioRadioSignalReceived(std::make_shared<EncodedAudioRadioSignalData>()); break;
        case 4: emit federate->rawBinaryRadioSignalReceived(std::make_shared<RawBinaryRadioSignalData>()); break;
        case 5:
            emit federate->databaseIndexRadioSignalReceived(std::make_shared<DatabaseIndexRadioSignalData>());
            break;
        default:
            emit federate->applicationSpecificRadioSignalReceived(
                std::make_shared<ApplicationSpecificRadioSignalData>());
            break;
        }
    }

    QComboBox* typeList() const {
        for (QComboBox* combo : m_window->findChildren<QComboBox*>())
            if (combo->findText("All") == 0) return combo;
        return nullptr;
    }

    MainWindow& window() { return *m_window; }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<MainWindow> m_window;
};

WindowFixture& fixture() {
    static WindowFixture* shared = new WindowFixture;
    return *shared;
}

void run(benchmark::State& state, const QString& type) {
    WindowFixture& window = fixture();
    window.typeList()->setCurrentText(type);
    int i = 0;
    for (auto _ : state) {
        window.receive(i++);
        // The log lines are written every 150 ms in the program; here every 100 interactions.
        if (i % 100 == 0) window.window().flushEventLog();
    }
    window.typeList()->setCurrentText("All");
    state.SetItemsProcessed(state.iterations());
}

void InteractionReceived(benchmark::State& state) { run(state, "All"); }
void InteractionReceivedFiltered(benchmark::State& state) { run(state, "WeaponFire"); }

}  // namespace

BENCHMARK(InteractionReceived)->Name("Window/InteractionReceived")->Unit(benchmark::kMicrosecond);
BENCHMARK(InteractionReceivedFiltered)->Name("Window/InteractionReceivedFiltered")->Unit(benchmark::kMicrosecond);
