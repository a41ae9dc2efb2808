#include "federate/ConnectionDesignator.h"
#include "federate/FederateText.h"
#include "federate/HlaFederate.h"
#include "federate/ServerProbeProcess.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

// An RTI need not tell its federates that its server went away (OpenRTI often does not: no connectionLost, and
// every call keeps succeeding against the process's own in-process server). A second, short-lived connection to the
// same server does notice: it is refused within milliseconds of the server's end, and it hangs while the server is
// stopped or the path drops packets. The watch makes these connections from a worker (against OpenRTI, in a child
// process the worker waits for) and turns what they find into the reports below.
void HlaFederate::setUpServerWatch()
{
    connect(m_serverWatch, &ServerWatch::answering, this, [this] {
        emit debugMessage(
            QString("RTI server answers a second connection: checking it every %1 ms").arg(m_serverCheckInterval));
    });
    connect(m_serverWatch, &ServerWatch::unavailable, this, [this](const QString& reason) {
        emit debugMessage(QString("RTI server check not available with this RTI (%1): a lost server is noticed only "
                                  "when the RTI reports it")
                              .arg(reason));
    });
    connect(m_serverWatch, &ServerWatch::checkFailed, this,
            [this](const QString& reason) { emit debugMessage(QString("RTI server check failed: %1").arg(reason)); });
    connect(m_serverWatch, &ServerWatch::notAnswering, this, [this] {
        emit debugMessage(QString("RTI server not answering for %1 s - objects kept; the connection counts as lost "
                                  "after %2 s without an answer")
                              .arg(m_serverWatch->timing().notAnsweringMs / 1000)
                              .arg(m_serverWatch->timing().lostMs / 1000));
        emit serverNotAnswering(m_serverWatch->silentSince());
    });
    connect(m_serverWatch, &ServerWatch::answeringAgain, this, [this] {
        emit debugMessage("RTI server answering again");
        emit serverAnsweringAgain();
    });
    connect(m_serverWatch, &ServerWatch::lost, this, [this](const QString& reason) {
        if (m_connected && m_joined && m_rtiAmbassador)
            handleServerGone(reason, m_serverWatch->lostToSilence());
    });
}

ServerProbe HlaFederate::serverProbe() const
{
    const std::wstring designator = m_localSettingsDesignator;
    // OpenRTI makes one connection of a process at a time and waits up to 70 s for a server that took it: a
    // probe inside this process could hold the monitor's own connect that long. An in-process server ("thread://")
    // is reached from this process only, and never hangs on the network.
    if (rtiServerCanBeWatched() && !namesInProcessServer(designator)) {
        const QString program = m_serverProbeProgram.isEmpty()
                                    ? QCoreApplication::applicationDirPath() + "/zexServerProbe"
                                    : m_serverProbeProgram;
        return [program = QFile::encodeName(program).toStdString(), designator](const ProbeCancel& cancelled) {
            return probeInChildProcess(program, connectionDesignator(designator, nextConnectionSerial()), cancelled);
        };
    }
    return [designator](const ProbeCancel&) {
        return probeInThisProcess(connectionDesignator(designator, nextConnectionSerial()));
    };
}

void HlaFederate::handleServerGone(const QString& reason, bool silent)
{
    handleConnectionLost(QString("the RTI server no longer answers (%1)").arg(reason).toStdWString());
    // What is left of the connection is the RTI library's own: leave it, so nothing of it lingers in this federate.
    if (silent) {
        abandonConnection();
        return;
    }
    try {
        m_rtiAmbassador->resignFederationExecution(rti1516e::CANCEL_THEN_DELETE_THEN_DIVEST);
    } catch (...) {
    }
    try {
        m_rtiAmbassador->disconnect();
    } catch (...) {
    }
}

void HlaFederate::abandonConnection()
{
    std::shared_ptr<rti1516e::RTIambassador> rti(m_rtiAmbassador.release());
    m_connected = false;
    m_joined = false;
    if (!rti)
        return;
    m_leftConnectionBehind = true;
    runOnRtiWorker([rti] {
        try {
            rti->resignFederationExecution(rti1516e::CANCEL_THEN_DELETE_THEN_DIVEST);
        } catch (...) {
        }
        try {
            rti->disconnect();
        } catch (...) {
        }
    });
}
