#pragma once

#include <QObject>
#include <QString>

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
        Cancelled // the wait was ended from outside (waitForServerProbe only)
    };
    Kind kind = Failed;
    QString text;
};

// One connection attempt to the RTI server. It runs on a worker thread and may block as long as the RTI library
// lets it (OpenRTI waits about 70 s for a server that took the connection and says nothing).
using ServerProbe = std::function<ServerProbeResult()>;

// Runs the work on a thread of its own that nobody waits for: a call blocked inside the RTI library must hold
// neither the window nor a disconnect nor the exit.
void runOnRtiWorker(std::function<void()> work);
// How many such workers have not finished yet; the program ends without tearing down the RTI library's statics
// under a worker still inside it.
int rtiWorkersBusy();

// Runs the probe on a worker while the caller's event loop (`loop`) keeps turning, for at most limitMs. Quitting
// `loop` from elsewhere ends the wait early (Cancelled). A probe left behind finishes on its worker.
ServerProbeResult waitForServerProbe(const ServerProbe& probe, int limitMs, QEventLoop& loop);

// Watches the RTI server of a joined federate by probing it once a check interval, always on a worker and never
// two probes at once; the GUI thread only starts probes and reads their results.
//
// A probe that has not returned after notAnsweringMs means the server took the connection but does not answer (a
// stopped or hung server, a path that drops packets): notAnswering, once. An answer after that: answeringAgain.
// Silence for lostMs: lost. A refused probe means the server is gone only when refusalsForLost probes in a row are
// refused: OpenRTI reports every failure as a refusal, a passing fault included. Nothing counts until one probe of
// this run has answered: an RTI that cannot make a second connection is never taken for lost (unavailable).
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
        int pollMs = 100; // how often the time limits are looked at
    };

    explicit ServerWatch(QObject* parent = nullptr);
    ~ServerWatch() override;

    void setProbe(ServerProbe probe) { m_probe = std::move(probe); }
    void setTiming(const Timing& timing) { m_timing = timing; }
    const Timing& timing() const { return m_timing; }

    // A run: the first probe follows one check interval after start. stop() forgets a probe on its way (its
    // result is dropped when it comes).
    void start();
    void stop();
    bool running() const { return m_running; }
    // A probe of this watch is on a worker (of this run or of an earlier one).
    bool probing() const { return m_inFlight; }
    // The server has been silent past notAnsweringMs and has not answered since.
    bool silent() const { return m_silenceReported; }
    // The last loss was the server's silence, not its refusals: whatever is left of the connection would wait
    // for it too.
    bool lostToSilence() const { return m_lostToSilence; }
    // How long this run's probe on its way has gone without a reply (ms); 0 with none on its way.
    qint64 unansweredMs() const;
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

    ServerProbe m_probe;
    Timing m_timing;
    QTimer* m_timer;
    std::shared_ptr<Mailbox> m_mailbox;
    bool m_running = false;
    unsigned m_run = 0;
    bool m_inFlight = false;
    unsigned m_inFlightRun = 0;
    qint64 m_probeStartMs = 0;
    qint64 m_nextProbeMs = 0;
    bool m_confirmed = false;
    bool m_silenceReported = false;
    bool m_lostToSilence = false;
    int m_refusals = 0;
};
