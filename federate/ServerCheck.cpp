#include "federate/ConnectionDesignator.h"
#include "federate/FederateText.h"
#include "federate/HlaFederate.h"

#include <RTI/NullFederateAmbassador.h>
#include <RTI/RTIambassadorFactory.h>

#include <QTimer>

#include <atomic>
#include <stdexcept>

namespace {

bool startsWith(const std::wstring& text, const std::wstring& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

} // namespace

std::wstring connectionDesignator(const std::wstring& designator, unsigned serial)
{
    const std::wstring mark = L"connection=" + std::to_wstring(serial);
    if (designator.empty())
        return L"rti://localhost:14321/?" + mark;
    if (!startsWith(designator, L"rti://") && !startsWith(designator, L"rtic://"))
        return designator;
    // A reference part (#...) would follow the query; such a designator is left alone rather than rewritten.
    if (designator.find(L'#') != std::wstring::npos)
        return designator;
    if (designator.find(L'?') != std::wstring::npos)
        return designator + L"&" + mark;
    const std::size_t address = designator.find(L"://") + 3;
    return designator + (designator.find(L'/', address) == std::wstring::npos ? L"/?" : L"?") + mark;
}

unsigned nextConnectionSerial()
{
    static std::atomic<unsigned> serial{0};
    return ++serial;
}

// An RTI need not tell its federates that its server went away (OpenRTI does not: no connectionLost, and every
// call keeps succeeding against the process's own in-process server). A second, short-lived connection to the same
// server does notice: it is refused within milliseconds of the server's end. The check counts only once it has
// succeeded in this connection, so an RTI that cannot make such a second connection is never reported lost.
void HlaFederate::checkServer()
{
    if (!m_connected || !m_joined || !m_rtiAmbassador) {
        m_serverCheckTimer->stop();
        return;
    }
    QString failure;
    bool refused = false;
    try {
        rti1516e::NullFederateAmbassador callbacks;
        rti1516e::RTIambassadorFactory factory;
        auto created = factory.createRTIambassador();
        std::unique_ptr<rti1516e::RTIambassador> probe(created.release());
        if (!probe)
            throw std::runtime_error("the RTI ambassador factory returned none");
        probe->connect(callbacks, rti1516e::HLA_EVOKED,
                       connectionDesignator(m_localSettingsDesignator, nextConnectionSerial()));
        probe->disconnect();
        if (!m_serverCheckConfirmed)
            emit debugMessage(
                QString("RTI server answers a second connection: checking it every %1 ms").arg(m_serverCheckInterval));
        m_serverCheckConfirmed = true;
        return;
    } catch (const rti1516e::ConnectionFailed& e) {
        refused = true;
        failure = exceptionText(e);
    } catch (const rti1516e::Exception& e) {
        failure = exceptionText(e);
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    } catch (...) {
        failure = "unknown exception";
    }
    if (refused && m_serverCheckConfirmed) {
        handleServerGone(failure);
    } else if (!m_serverCheckConfirmed) {
        m_serverCheckTimer->stop();
        emit debugMessage(QString("RTI server check not available with this RTI (%1): a lost server is noticed only "
                                  "when the RTI reports it")
                              .arg(failure));
    } else {
        emit debugMessage(QString("RTI server check failed: %1").arg(failure));
    }
}

void HlaFederate::handleServerGone(const QString& reason)
{
    handleConnectionLost(
        QString("the RTI server no longer answers (%1)").arg(reason).toStdWString());
    // What is left of the connection is the RTI library's own: leave it, so nothing of it lingers in this federate.
    try {
        m_rtiAmbassador->resignFederationExecution(rti1516e::CANCEL_THEN_DELETE_THEN_DIVEST);
    } catch (...) {
    }
    try {
        m_rtiAmbassador->disconnect();
    } catch (...) {
    }
}
