#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class QEventLoop;
class QTimer;

// What one probe of the RTI server found.
struct ServerProbeResult
{
    enum Kind
    {
        Answered, // the server took a connection and answered it
        Refused,  // the RTI said no server took the connection (ConnectionFailed)
        Failed,   // anything else went wrong
        NoAnswer, // the probe did not return within its time limit (waitForServerProbe only)
        Cancelled // the wait or the probe was ended from outside
    };
    Kind kind = Failed;
    QString text;
};

// Set from outside once a probe's result is no longer wanted (its time limit passed, the watch stopped, the
// connect was cancelled). A probe that can end early (one in a child process) does, and reports Cancelled.
using ProbeCancel = std::atomic<bool>;

// One connection attempt to the RTI server. It runs on a worker thread. One made inside this process may block as
// long as the RTI library lets it (OpenRTI waits about 70 s for a server that took the connection and says
// nothing) and holds whatever the library locks meanwhile; one made in a child process ends when cancelled.
using ServerProbe = std::function<ServerProbeResult(const ProbeCancel& cancelled)>;

// Runs the work on a thread of its own that nobody waits for: a call blocked inside the RTI library must hold
// neither the window nor a disconnect nor the exit.
void runOnRtiWorker(std::function<void()> work);
// How many such workers have not finished yet; the program ends without tearing down the RTI library's statics
// under a worker still inside it.
int rtiWorkersBusy();

// Runs the probe on a worker while the caller's event loop (`loop`) keeps turning, for at most limitMs. Quitting
// `loop` from elsewhere ends the wait early (Cancelled). A probe left behind is cancelled and finishes on its
// worker.
ServerProbeResult waitForServerProbe(const ServerProbe& probe, int limitMs, QEventLoop& loop);

// Watches the RTI server of a joined federate by probing it once a check interval, always on a worker and never
// two probes at once; the GUI thread only starts probes and reads their results.
//
// Silence is the time since the start of the oldest probe that has gone unanswered since the last answer. A probe
// without a reply after checkLimitMs is cancelled and the next one starts at once: a probe whose packets were
// dropped may wait many seconds for its next retransmission, while a new one is answered as soon as the path or
// the server is back. (A probe that cannot be cancelled is waited for: never two at once.) Silence for
// notAnsweringMs means the server takes connections but does not answer (a stopped or hung server, a path that
// drops packets): notAnswering, once. An answer after that: answeringAgain. Silence for lostMs: lost. Silence
// counts from the first probe of a run. A refused probe means the server is gone only when refusalsForLost probes
// in a row are refused: OpenRTI reports every failure as a refusal, a passing fault included. A refusal or failure
// before the server is known to answer a second connection (a probe of this run answered, or start() was told so)
// means the RTI cannot make one: unavailable, and the run ends.
class ServerWatch : public QObject
{
    Q_OBJECT

public:
    struct Timing
    {
        int checkIntervalMs = 1000; // from the start of one probe to the start of the next
        int notAnsweringMs = 5000;
        int lostMs = 30000;
        int refusalsForLost = 2;
        int pollMs = 100;         // how often the time limits are looked at
        int checkLimitMs = 2000;  // how long one probe may go without a reply before it is cancelled
    };

    explicit ServerWatch(QObject* parent = nullptr);
    ~ServerWatch() override;

    void setProbe(ServerProbe probe) { m_probe = std::move(probe); }
    void setTiming(const Timing& timing) { m_timing = timing; }
    const Timing& timing() const { return m_timing; }

    // A run: the first probe follows one check interval after start. serverAnswers: the server is known to
    // answer a second connection already (a probe just before the connection answered). stop() cancels a probe on
    // its way (its result is dropped when it comes).
    void start(bool serverAnswers = false);
    void stop();
    bool running() const { return m_running; }
    // A probe of this watch is on a worker (of this run or of an earlier one).
    bool probing() const { return m_inFlight; }
    // The server has been silent past notAnsweringMs and has not answered since.
    bool silent() const { return m_silenceReported; }
    // The last loss was the server's silence, not its refusals: whatever is left of the connection would wait
    // for it too.
    bool lostToSilence() const { return m_lostToSilence; }
    // How long this run's server has gone without a reply (ms): since the start of the oldest probe unanswered
    // since the last answer; 0 with none.
    qint64 unansweredMs() const;
    // When that silence began, on the wall clock (invalid with none): what the user matches with the server's logs.
    QDateTime silentSince() const { return m_unanswered ? m_silentSince : QDateTime(); }
    // Starts a probe now unless one is on its way.
    void checkNow();

signals:
    void answering();
    void unavailable(QString reason);
    void notAnswering();
    void answeringAgain();
    void lost(QString reason);
    void checkFailed(QString reason);

private:
    struct Mailbox;

    void poll();
    void launch();
    void finish(unsigned run, const ServerProbeResult& result);
    qint64 elapsedMs() const;
    void cancelInFlight();

    ServerProbe m_probe;
    Timing m_timing;
    QTimer* m_timer;
    std::shared_ptr<Mailbox> m_mailbox;
    bool m_running = false;
    unsigned m_run = 0;
    bool m_inFlight = false;
    unsigned m_inFlightRun = 0;
    std::shared_ptr<ProbeCancel> m_inFlightCancel;
    qint64 m_probeStartMs = 0;
    qint64 m_nextProbeMs = 0;
    bool m_unanswered = false;
    qint64 m_silenceStartMs = 0;
    QDateTime m_silentSince;
    bool m_confirmed = false;     // the server is known to answer a second connection
    bool m_answeredInRun = false; // a probe of this run answered
    bool m_silenceReported = false;
    bool m_lostToSilence = false;
    int m_refusals = 0;
};
