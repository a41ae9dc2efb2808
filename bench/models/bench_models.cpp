// The object table over an exercise of 10,000 platforms, each carrying a radio transmitter, discovered and
// reflected through the embedded RTI. The window's filter proxy sits on the model; sorting through it sorts the
// table itself, so attached rows stay under their host.
//
//   Rebuild/<column>    one full rebuild (the 1 s refresh) including the proxy's re-sort on the given column;
//                       one host is selected, so its radio is listed under it. Target: under 50 ms.
//   Rebuild/ModelOnly   the same without the proxy.
//   UpdateTick          the model's work for one 100 ms tick at 1,000 updates/s: 100 entities whose marking
//                       has just changed are announced to the model, the proxy sorted by marking moves them.
//                       Only the model's slots and the proxy's handling are timed. Target: under 5 ms.
#include "../BenchMonitor.h"
#include "../BenchRunTimeFiles.h"
#include "PublishingFederate.h"
#include "WireWriter.h"

#include "federate/HlaEvolvedFederate.h"
#include "models/EntityFilterProxyModel.h"
#include "models/EntityTableModel.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMetaObject>
#include <QSettings>
#include <QTemporaryDir>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kEntities = 10000;
constexpr int kUpdatesPerTick = 100;
constexpr int kMarkingColumn = 2;

using bench::Monitor;

std::wstring entityName(int i) {
    return L"P" + std::to_wstring(100000 + i);
}

class Exercise {
public:
    Exercise() {
        static int argc = 1;
        static char name[] = "bench_models";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance()) {
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
            new QGuiApplication(argc, argv);
        }
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());

        m_previousDir = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
        bench::copyRunTimeFiles(ZEX_BIN_DIR);

        static int federations = 0;
        m_monitor.m_federationName = L"ModelBench" + std::to_wstring(++federations);
        if (!m_monitor.initialize() || !m_monitor.createFederation() || !m_monitor.joinFederation())
            throw std::runtime_error("the monitor could not join");
        m_publisher = std::make_unique<PublishingFederate>(m_monitor.m_federationName);

        m_model = std::make_unique<EntityTableModel>(&m_monitor);
        QObject::connect(&m_monitor, &HlaFederate::entityDiscovered, m_model.get(),
                         &EntityTableModel::onEntityDiscovered);
        m_proxy.setSourceModel(m_model.get());

        const std::wstring platform = L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform";
        const std::wstring radio = L"HLAobjectRoot.EmbeddedSystem.RadioTransmitter";
        for (int i = 0; i < kEntities; ++i) {
            const std::wstring name = entityName(i);
            m_entities.push_back(m_publisher->registerInstance(platform, name));
            m_publisher->update(m_entities.back(), {{L"Marking", WireWriter().marking(marking(i, 0)).data()}});
            const auto r = m_publisher->registerInstance(radio, L"R" + name);
            m_publisher->update(r, {{L"HostObjectIdentifier",
                                     WireWriter().rawText(QString::fromStdWString(name).toStdString()).data()}});
        }
        for (int i = 0; i < 6; ++i) {
            pumpUntilQuiet();
            m_publisher->evoke();
        }
        QCoreApplication::processEvents();
        if (static_cast<int>(m_monitor.getEntities().size()) != kEntities ||
            static_cast<int>(m_monitor.getRadioTransmitters().size()) != kEntities)
            throw std::runtime_error("not every object was discovered");
        m_model->setSelectedInstanceName(QString::fromStdWString(entityName(kEntities / 2)).toStdString());
        if (m_model->rowCount() != kEntities + 1)
            throw std::runtime_error("unexpected row count " + std::to_string(m_model->rowCount()));
    }

    ~Exercise() {
        m_model.reset();
        m_publisher.reset();
        m_monitor.cleanup();
        QDir::setCurrent(m_previousDir);
    }

    EntityTableModel& model() { return *m_model; }
    EntityFilterProxyModel& proxy() { return m_proxy; }

    // Changes the marking of the next 100 entities and lets the records take it; the model is not told.
    std::vector<QString> changeNextMarkings() {
        std::vector<QString> names;
        for (int k = 0; k < kUpdatesPerTick; ++k) {
            const int i = m_next++ % kEntities;
            m_publisher->update(m_entities[static_cast<std::size_t>(i)],
                                {{L"Marking", WireWriter().marking(marking(i, m_next / kEntities + 1)).data()}});
            names.push_back(QString::fromStdWString(entityName(i)));
        }
        pumpUntilQuiet();
        return names;
    }

private:
    // Markings that reorder the entities from round to round.
    static std::string marking(int i, int round) { return std::to_string((i * 7919 + round * 104729) % 99991); }

    void pumpUntilQuiet() {
        for (int i = 0; i < 20; ++i) m_monitor.pumpOnce();
    }

    QTemporaryDir m_dir;
    QString m_previousDir;
    Monitor m_monitor;
    std::unique_ptr<PublishingFederate> m_publisher;
    std::unique_ptr<EntityTableModel> m_model;
    EntityFilterProxyModel m_proxy;
    std::vector<rti1516e::ObjectInstanceHandle> m_entities;
    int m_next = 0;
};

Exercise& exercise() {
    static Exercise instance;
    return instance;
}

void Rebuild(benchmark::State& state) {
    auto& e = exercise();
    e.proxy().sort(static_cast<int>(state.range(0)));
    for (auto _ : state) e.model().rebuildRows();
    state.counters["rows"] = e.proxy().rowCount();
}

// The model's own part of a rebuild, without a proxy.
void RebuildModelOnly(benchmark::State& state) {
    auto& e = exercise();
    e.proxy().setSourceModel(nullptr);
    for (auto _ : state) e.model().rebuildRows();
    state.counters["rows"] = e.model().rowCount();
    e.proxy().setSourceModel(&e.model());
}

void UpdateTick(benchmark::State& state) {
    auto& e = exercise();
    e.proxy().sort(kMarkingColumn);
    for (auto _ : state) {
        const auto names = e.changeNextMarkings();
        const auto start = std::chrono::steady_clock::now();
        for (const QString& name : names) e.model().onEntityUpdated(name);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.SetItemsProcessed(state.iterations() * kUpdatesPerTick);
}

BENCHMARK(RebuildModelOnly)->Name("Rebuild/ModelOnly")->Unit(benchmark::kMillisecond);
BENCHMARK(Rebuild)->Name("Rebuild/InstanceName")->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(Rebuild)->Name("Rebuild/Marking")->Arg(kMarkingColumn)->Unit(benchmark::kMillisecond);
BENCHMARK(UpdateTick)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
