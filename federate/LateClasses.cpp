// Classes defined after the monitor joined. A federate may join with a module the federation was not created
// from (a simulator made it from the published modules, a ZEX federate brings ours later); the classes that
// module adds were unknown to the set-up, and an RTI tells no one of them. The pump asks for the names the
// set-up missed now and then and, when one answers, runs the set-up again, as the join would have run it.
#include "federate/HlaFederate.h"

#include "federate/FederateText.h"
#include "records/Clock.h"

#include <QSignalBlocker>

namespace {

// A name look-up is answered from the FOM the RTI holds in this process, but there is no use in asking at every
// pass of the pump.
constexpr std::int64_t kMissingClassPeriodTicks = 5 * kTicksPerSecond;

QString leafName(const std::wstring& path)
{
    const QString text = fromWide(path);
    return text.mid(text.lastIndexOf('.') + 1);
}

// Whether the RTI knows any of the names now.
template <typename LookUp>
bool anyKnown(const std::set<std::wstring>& names, LookUp lookUp)
{
    for (const std::wstring& name : names) {
        try {
            lookUp(name);
            return true;
        } catch (const rti1516e::NotConnected&) {
            throw; // the pump's own handling of a dropped connection
        } catch (const rti1516e::Exception&) {
        }
    }
    return false;
}

} // namespace

void HlaFederate::subscribeClassesDefinedLater()
{
    if (!m_connected || !m_joined || !m_rtiAmbassador)
        return;
    if (m_missingObjectClasses.empty() && m_missingInteractionClasses.empty())
        return;
    const std::int64_t now = Clock::nowTicks();
    if (m_lastMissingClassCheck == 0 || now < m_lastMissingClassCheck) {
        m_lastMissingClassCheck = now;
        return;
    }
    if (now - m_lastMissingClassCheck < kMissingClassPeriodTicks)
        return;
    m_lastMissingClassCheck = now;

    rti1516e::RTIambassador& rti = *m_rtiAmbassador;
    if (!anyKnown(m_missingObjectClasses, [&rti](const std::wstring& name) { rti.getObjectClassHandle(name); }) &&
        !anyKnown(m_missingInteractionClasses,
                  [&rti](const std::wstring& name) { rti.getInteractionClassHandle(name); }))
        return;

    const std::set<std::wstring> objectClassesBefore = m_missingObjectClasses;
    const std::set<std::wstring> interactionClassesBefore = m_missingInteractionClasses;
    QString failure;
    {
        // The set-up's lines and progress were reported at the join; only what is new is reported below. No
        // callback runs inside (the rerun leaves them to the pump), so no record's signal is held back.
        const QSignalBlocker quiet(this);
        m_declarationRerun = true;
        resetDeclarationState();
        try {
            runDeclarationSteps();
        } catch (const rti1516e::Exception& e) {
            failure = exceptionText(e);
        } catch (const std::exception& e) {
            failure = QString::fromUtf8(e.what());
        } catch (...) {
            failure = "unknown exception";
        }
        m_declarationRerun = false;
    }
    if (!failure.isEmpty())
        emit debugMessage(QString("Failed to subscribe to classes defined after joining: %1").arg(failure));

    const auto report = [this](const std::wstring& name, bool subscribed) {
        const char* line = subscribed ? "Subscribed to %1: defined after joining" : "Found %1: defined after joining";
        emit debugMessage(QString(line).arg(leafName(name)));
    };
    for (const std::wstring& name : objectClassesBefore) {
        if (m_missingObjectClasses.count(name))
            continue;
        rti1516e::ObjectClassHandle objectClass;
        try {
            objectClass = rti.getObjectClassHandle(name);
        } catch (const rti1516e::Exception&) {
            continue; // a set-up that failed part-way did not ask for it
        }
        const bool subscribed =
            m_subscribedObjectClasses.count(objectClass) != 0 || m_objectClassAncestors.count(objectClass) != 0;
        report(name, subscribed);
    }
    for (const std::wstring& name : interactionClassesBefore) {
        if (m_missingInteractionClasses.count(name))
            continue;
        rti1516e::InteractionClassHandle interactionClass;
        try {
            interactionClass = rti.getInteractionClassHandle(name);
        } catch (const rti1516e::Exception&) {
            continue;
        }
        const bool subscribed = m_subscribedInteractionClasses.count(interactionClass) != 0 ||
                                m_interactionClassAncestors.count(interactionClass) != 0;
        report(name, subscribed);
    }
}
