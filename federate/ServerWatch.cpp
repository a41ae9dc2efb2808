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

ServerProbeResult runProbe(const ServerProbe& probe, const ProbeCancel& cancelled)
{
    try {
        return probe(cancelled);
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
    auto cancelled = std::make_shared<ProbeCancel>(false);
    runOnRtiWorker([wait, probe, cancelled] {
        const ServerProbeResult result = runProbe(probe, *cancelled);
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
    *cancelled = true;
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
    cancelInFlight();
    std::lock_guard<std::mutex> lock(m_mailbox->mutex);
    m_mailbox->watch = nullptr;
}

void ServerWatch::cancelInFlight()
{
    if (m_inFlightCancel)
        *m_inFlightCancel = true;
}

qint64 ServerWatch::elapsedMs() const
{
    return monotonicMs() - m_probeStartMs;
}

qint64 ServerWatch::unansweredMs() const
{
    return m_running && m_unanswered ? monotonicMs() - m_silenceStartMs : 0;
}

void ServerWatch::start(bool serverAnswers)
{
    stop();
    m_running = true;
    m_confirmed = serverAnswers;
    m_answeredInRun = false;
    m_silenceReported = false;
    m_unanswered = false;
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
    m_unanswered = false;
    cancelInFlight();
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
    } else if (m_inFlightRun == m_run && elapsedMs() >= m_timing.checkLimitMs) {
        // No reply within a round trip's worth: a fresh probe finds out sooner that the server is back.
        cancelInFlight();
    }
    // A probe of an earlier run still blocked says nothing about this run's server; the next probe waits for it,
    // and silence counts from that one.
    if (!m_unanswered)
        return;
    const qint64 silence = monotonicMs() - m_silenceStartMs;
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
    if (!m_unanswered) {
        m_unanswered = true;
        m_silenceStartMs = m_probeStartMs;
        m_silentSince = QDateTime::currentDateTime();
    }
    m_inFlightCancel = std::make_shared<ProbeCancel>(false);
    const unsigned run = m_run;
    auto mailbox = m_mailbox;
    runOnRtiWorker([mailbox, run, probe = m_probe, cancelled = m_inFlightCancel] {
        const ServerProbeResult result = runProbe(probe, *cancelled);
        std::lock_guard<std::mutex> lock(mailbox->mutex);
        if (ServerWatch* watch = mailbox->watch)
            QMetaObject::invokeMethod(
                watch, [watch, run, result] { watch->finish(run, result); }, Qt::QueuedConnection);
    });
}

void ServerWatch::finish(unsigned run, const ServerProbeResult& result)
{
    m_inFlight = false;
    m_inFlightCancel.reset();
    if (run != m_run || !m_running)
        return;
    switch (result.kind) {
    case ServerProbeResult::Answered:
        m_refusals = 0;
        m_unanswered = false;
        m_confirmed = true;
        if (!m_answeredInRun) {
            m_answeredInRun = true;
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
    case ServerProbeResult::NoAnswer:
    case ServerProbeResult::Cancelled:
        // Cancelled at its limit: the silence goes on, and the next probe follows.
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
