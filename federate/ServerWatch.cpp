#include "federate/ServerWatch.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

namespace {

std::atomic<int> g_busyWorkers{0};

// The time limits run on the monotonic clock: a wall clock set by hand or by NTP must not make a server look
// silent, nor hide one that is.
qint64 monotonicMs()
{
    static QElapsedTimer started = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return started.elapsed();
}

ServerProbeResult runProbe(const ServerProbe& probe)
{
    try {
        return probe();
    } catch (const std::exception& e) {
        return {ServerProbeResult::Failed, QString::fromUtf8(e.what())};
    } catch (...) {
        return {ServerProbeResult::Failed, "unknown exception"};
    }
}

} // namespace

void runOnRtiWorker(std::function<void()> work)
{
    ++g_busyWorkers;
    std::thread([work = std::move(work)]() mutable {
        try {
            work();
            // What the work holds (an RTI ambassador) goes while the worker still counts as busy.
            work = nullptr;
        } catch (...) {
        }
        --g_busyWorkers;
    }).detach();
}

int rtiWorkersBusy()
{
    return g_busyWorkers.load();
}

ServerProbeResult waitForServerProbe(const ServerProbe& probe, int limitMs, QEventLoop& loop)
{
    // Shared with the worker, which may outlive this call and the loop.
    struct Wait
    {
        std::mutex mutex;
        QEventLoop* loop = nullptr;
        bool done = false;
        ServerProbeResult result;
    };
    auto wait = std::make_shared<Wait>();
    wait->loop = &loop;
    runOnRtiWorker([wait, probe] {
        const ServerProbeResult result = runProbe(probe);
        std::lock_guard<std::mutex> lock(wait->mutex);
        wait->done = true;
        wait->result = result;
        if (wait->loop)
            QMetaObject::invokeMethod(wait->loop, "quit", Qt::QueuedConnection);
    });
    bool timedOut = false;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    limit.start(limitMs);
    {
        std::lock_guard<std::mutex> lock(wait->mutex);
        if (wait->done)
            return wait->result;
    }
    loop.exec();
    std::lock_guard<std::mutex> lock(wait->mutex);
    wait->loop = nullptr;
    if (wait->done)
        return wait->result;
    if (timedOut)
        return {ServerProbeResult::NoAnswer, QString("no reply within %1 s").arg(limitMs / 1000.0)};
    return {ServerProbeResult::Cancelled, "cancelled"};
}

// The worker posts its result to the watch through this box; the watch empties it when it goes, so a probe that
// returns later posts nothing.
struct ServerWatch::Mailbox
{
    std::mutex mutex;
    ServerWatch* watch = nullptr;
};

ServerWatch::ServerWatch(QObject* parent)
    : QObject(parent), m_timer(new QTimer(this)), m_mailbox(std::make_shared<Mailbox>())
{
    m_mailbox->watch = this;
    connect(m_timer, &QTimer::timeout, this, &ServerWatch::poll);
}

ServerWatch::~ServerWatch()
{
    std::lock_guard<std::mutex> lock(m_mailbox->mutex);
    m_mailbox->watch = nullptr;
}

qint64 ServerWatch::elapsedMs() const
{
    return monotonicMs() - m_probeStartMs;
}

qint64 ServerWatch::unansweredMs() const
{
    return m_running && m_inFlight && m_inFlightRun == m_run ? elapsedMs() : 0;
}

void ServerWatch::start()
{
    stop();
    m_running = true;
    m_confirmed = false;
    m_silenceReported = false;
    m_refusals = 0;
    m_nextProbeMs = monotonicMs() + m_timing.checkIntervalMs;
    m_timer->start(m_timing.pollMs);
}

void ServerWatch::stop()
{
    m_timer->stop();
    if (m_running)
        ++m_run;
    m_running = false;
    m_silenceReported = false;
}

void ServerWatch::checkNow()
{
    if (m_running && !m_inFlight)
        launch();
}

void ServerWatch::poll()
{
    if (!m_running)
        return;
    if (!m_inFlight) {
        if (monotonicMs() >= m_nextProbeMs)
            launch();
        return;
    }
    // A probe of an earlier run still blocked says nothing about this run's server; the next probe waits for it.
    if (m_inFlightRun != m_run || !m_confirmed)
        return;
    const qint64 silence = elapsedMs();
    if (silence >= m_timing.lostMs) {
        stop();
        m_lostToSilence = true;
        emit lost(QString("no reply for %1 s").arg(silence / 1000));
    } else if (silence >= m_timing.notAnsweringMs && !m_silenceReported) {
        m_silenceReported = true;
        emit notAnswering();
    }
}

void ServerWatch::launch()
{
    if (!m_probe)
        return;
    m_inFlight = true;
    m_inFlightRun = m_run;
    m_probeStartMs = monotonicMs();
    m_nextProbeMs = m_probeStartMs + m_timing.checkIntervalMs;
    const unsigned run = m_run;
    auto mailbox = m_mailbox;
    runOnRtiWorker([mailbox, run, probe = m_probe] {
        const ServerProbeResult result = runProbe(probe);
        std::lock_guard<std::mutex> lock(mailbox->mutex);
        if (ServerWatch* watch = mailbox->watch)
            QMetaObject::invokeMethod(
                watch, [watch, run, result] { watch->finish(run, result); }, Qt::QueuedConnection);
    });
}

void ServerWatch::finish(unsigned run, const ServerProbeResult& result)
{
    m_inFlight = false;
    if (run != m_run || !m_running)
        return;
    switch (result.kind) {
    case ServerProbeResult::Answered:
        m_refusals = 0;
        if (!m_confirmed) {
            m_confirmed = true;
            emit answering();
        }
        if (m_silenceReported) {
            m_silenceReported = false;
            emit answeringAgain();
        }
        break;
    case ServerProbeResult::Refused:
        if (!m_confirmed) {
            stop();
            emit unavailable(result.text);
        } else if (++m_refusals >= m_timing.refusalsForLost) {
            stop();
            m_lostToSilence = false;
            emit lost(result.text);
        }
        break;
    default:
        m_refusals = 0;
        if (!m_confirmed) {
            stop();
            emit unavailable(result.text);
        } else {
            emit checkFailed(result.text);
        }
        break;
    }
    // A probe that took longer than the interval is followed at once by the next.
    if (m_running && monotonicMs() >= m_nextProbeMs)
        launch();
}
