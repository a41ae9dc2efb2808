/*
 * Takes the federate from no RTI ambassador to a joined member of the federation execution, and
 * back down again. initialize creates the ambassador through a factory that lives only for that
 * call, may first probe the server, then connects in HLA_EVOKED mode, so callbacks arrive only
 * when tick evokes them. createFederation hands the RTI the primary FOM plus whichever optional
 * module files exist, and joinFederation joins, loads the enumeration tables and subscribes.
 * cleanup undoes these steps in reverse. m_connectWait points at the event loop of any wait in
 * progress, which blocks a second initialize and lets cancelConnect end that wait.
 */
#include "federate/HlaFederate.h"

#include "federate/ConnectionDesignator.h"
#include "federate/FederateText.h"

#include <RTI/RTI1516.h>

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <exception>
#include <vector>

namespace {

// m_fomVersion is compared with this exact text, and only this value skips every optional module,
// both in fomModuleFiles and in createFederation.
const char* const kRprOnlyVersion = "No ZEX TRIAD, RPR FOM only";

// One optional FOM module after the primary one. A module whose name varies by version uses the
// "(%1 bytes) for ZEX TRIAD %3" form of the added message and the file name in its missing message.
struct FomModule
{
    QString file;
    bool versioned;
    const char* addedMessage;   // fixed-name modules: %1 = size
    const char* missingMessage; // versioned modules: %1 = file name
};

// Modules are listed in the order they follow the primary FOM. Only "2026" adds the physical
// module, and only "2024" and "2026" get file names of their own; any other version text, such as
// "2025", gets the WFDExt -12, WFDAggregate -7 and METOC -3 files.
std::vector<FomModule> optionalModules(const std::string& version)
{
    const bool is2024 = version == "2024";
    const bool is2026 = version == "2026";
    std::vector<FomModule> modules;
    modules.push_back({"NETN-BASE.xml", false, "Added NETN-BASE.xml (%1 bytes)",
                       "Warning: NETN-BASE.xml not found - NETN entities may not be available"});
    modules.push_back({"NETN-Physical.xml", false, "Added NETN-Physical.xml (%1 bytes)",
                       "Warning: NETN-Physical.xml not found - NETN physical entities may not be available"});
    if (is2026)
        modules.push_back(
            {"ZEX-Physical-3_evolved.xml", false, "Added ZEX-Physical-3_evolved.xml (%1 bytes) for ZEX TRIAD 2026",
             "Warning: ZEX-Physical-3_evolved.xml not found - ZEX Physical entities may not be available"});
    modules.push_back({is2024   ? "ZEX-WFDExt-9_evolved.xml"
                       : is2026 ? "ZEX-WFDExt-13_evolved.xml"
                                : "ZEX-WFDExt-12_evolved.xml",
                       true, nullptr, "Warning: %1 not found - WFD extended attributes may not be available"});
    modules.push_back({"ZEX-Mimic-7_evolved.xml", false, "Added ZEX-Mimic-7_evolved.xml (%1 bytes)",
                       "Warning: ZEX-Mimic-7_evolved.xml not found - Mimic objects may not be available"});
    modules.push_back({"NETN-MRM.xml", false, "Added NETN-MRM.xml (%1 bytes)",
                       "Warning: NETN-MRM.xml not found - NETN aggregate objects may not be available"});
    modules.push_back(
        {"NETN-METOC.xml", false, "Added NETN-METOC.xml (%1 bytes)",
         "Warning: NETN-METOC.xml not found - METOC objects (LandSurface, etc.) may not be available"});
    modules.push_back({is2024 ? "ZEX-WFDAggregate-6_evolved.xml" : "ZEX-WFDAggregate-7_evolved.xml", true, nullptr,
                       "Warning: %1 not found - WFD aggregate objects may not be available"});
    modules.push_back({is2024 ? "ZEX-METOC-1_evolved.xml" : "ZEX-METOC-3_evolved.xml", true, nullptr,
                       "Warning: %1 not found - ZEX METOC objects may not be available"});
    return modules;
}

// A directory of the same name is no module file.
bool isFile(const QFileInfo& info)
{
    return info.exists() && info.isFile();
}

struct EnumerationFile
{
    const char* path;
    const char* fallback;
    bool (EnumerationMapping::*load)(const QString&);
};

// Each entry pairs a relative path with a fallback and a member-function pointer that
// joinFederation calls on m_enumerationMapping.
const EnumerationFile kEnumerationFiles[] = {
    {"enumerations/SISO-REF-010.xml", "external/conduit_enumerations/SISO-REF-010.xml",
     &EnumerationMapping::loadSisoEnumerations},
    {"enumerations/ZEX-Enums.xml", "external/conduit_enumerations/ZEX-Enums.xml",
     &EnumerationMapping::loadZexEnumerations},
    {"enumerations/WFD-Enums.xml", "external/warfield_enumerations/WFD-Enums.xml",
     &EnumerationMapping::loadWfdEnumerations},
};

// ConnectionFailed is the RTI's word for "no server took the connection", whatever its text says.
QString noServerText(const std::wstring& designator, const QString& reason)
{
    // An empty designator means the RTI's default address, so the message names that default
    // instead of quoting an empty string.
    if (designator.empty())
        return QString("No RTI server answered (%1). Start the RTI server before connecting: for OpenRTI, run "
                       "rtinode on this machine (it listens on localhost:14321).")
            .arg(reason);
    return QString("No RTI server answered at \"%1\" (%2). Start the RTI server for that address before "
                   "connecting (for OpenRTI, rtinode -i with that address).")
        .arg(fromWide(designator), reason);
}

QString noAnswerText(const std::wstring& designator, int limitMs)
{
    // Uses the same default-address rule as noServerText. limitMs is shown in whole seconds by
    // integer division, so a limit of 2500 ms reads as 2 s.
    const QString where = designator.empty() ? QString("localhost:14321") : QString("\"%1\"").arg(fromWide(designator));
    return QString("The RTI server at %1 does not answer: it took the connection but gave no reply within %2 s. It "
                   "may be stopped or hung, or the network drops its packets; check that server (a second server "
                   "at the same address cannot start).")
        .arg(where)
        .arg(limitMs / 1000);
}

} // namespace

// Lists the FOM files that exist now, in the order createFederation would pass them. Unlike
// createFederation, a missing primary is simply left out here rather than reported as an error.
std::vector<QString> HlaFederate::fomModuleFiles() const
{
    std::vector<QString> files;
    const QString primary = fromWide(m_fomFile);
    if (isFile(QFileInfo(primary)))
        files.push_back(primary);
    if (m_fomVersion == kRprOnlyVersion)
        return files;
    for (const FomModule& module : optionalModules(m_fomVersion))
        if (isFile(QFileInfo(module.file)))
            files.push_back(module.file);
    return files;
}

// Returns true only after connect succeeds and m_connected is set. Every failure is reported
// through errorOccurred and returns false, and connectionProgress receives values from 10 up to
// 100.
bool HlaFederate::initialize()
{
    // A connect waiting for the server turns the event loop; a second one meanwhile must not replace its ambassador.
    if (m_connectWait) {
        emit errorOccurred("A connect is already waiting for the RTI server");
        return false;
    }
    emit connectionProgress(10, "Initializing HLA Federate...");
    emit debugMessage("Initializing HLA Federate...");
    try {
        emit connectionProgress(20, "Creating RTI Ambassador...");
        emit debugMessage("Creating RTI Ambassador Factory...");

        // The factory lives only for this call.
        std::unique_ptr<rti1516e::RTIambassadorFactory> factory;
        try {
            factory.reset(new rti1516e::RTIambassadorFactory());
        } catch (const std::exception& e) {
            emit errorOccurred(QString("Failed to create RTI Ambassador Factory: %1").arg(e.what()));
            return false;
        }
        emit debugMessage("RTI Ambassador Factory created successfully");

        try {
            // release() takes the ambassador whether the factory returns std::auto_ptr or std::unique_ptr.
            auto created = factory->createRTIambassador();
            m_rtiAmbassador.reset(created.release());
        } catch (const rti1516e::Exception& e) {
            emit errorOccurred(QString("RTI Exception creating ambassador: %1").arg(exceptionText(e)));
            return false;
        } catch (const std::exception& e) {
            emit errorOccurred(QString("Standard exception creating ambassador: %1").arg(e.what()));
            return false;
        }
        emit debugMessage("RTI Ambassador creation attempt completed");

        if (!m_rtiAmbassador) {
            emit errorOccurred("Failed to create RTI Ambassador - returned null");
            return false;
        }
        emit connectionProgress(40, "RTI Ambassador created successfully");
        emit debugMessage("RTI Ambassador created successfully");

        emit connectionProgress(60, "Connecting to RTI...");
        emit debugMessage("Connecting to RTI...");
        if (!serverAnswersBeforeConnect()) {
            // Drops the new ambassador so that no unconnected one is kept.
            // serverAnswersBeforeConnect has already reported why.
            m_rtiAmbassador.reset();
            return false;
        }
        try {
            // Each attempt draws a fresh serial, so in an OpenRTI build two connects to the same
            // address never share designator text.
            m_rtiAmbassador->connect(*getFederateAmbassador(), rti1516e::HLA_EVOKED,
                                     connectionDesignator(m_localSettingsDesignator, nextConnectionSerial()));
        } catch (const rti1516e::ConnectionFailed& e) {
            emit errorOccurred(noServerText(m_localSettingsDesignator, exceptionText(e)));
            return false;
        } catch (const rti1516e::Exception& e) {
            emit errorOccurred(QString("RTI Exception during connect: %1").arg(exceptionText(e)));
            return false;
        }

        // m_joined stays false until joinFederation succeeds.
        m_connected = true;
        emit debugMessage("Successfully connected to RTI");
        emit connectionProgress(80, "Successfully connected to RTI");
        emit connectionStatusChanged(true);
        emit connectionProgress(100, "Initialization complete");
        return true;
    } catch (const rti1516e::Exception& e) {
        emit errorOccurred(QString("HLA RTI Exception during initialization: %1").arg(exceptionText(e)));
    } catch (const std::exception& e) {
        emit errorOccurred(QString("Standard Exception during HLA initialization: %1").arg(e.what()));
    } catch (...) {
        emit errorOccurred("Unknown exception during HLA initialization");
    }
    return false;
}

// OpenRTI's connect waits about 70 s for a server that took the connection and says nothing. A first probe on a
// worker finds that out within the connect limit while the window's event loop keeps turning; a refused probe
// lets the real connect say "no server" in its own words.
bool HlaFederate::serverAnswersBeforeConnect()
{
    // Reset first so that a probe that is skipped or fails leaves it false. startMessageProcessing
    // passes this flag on to the server watch.
    m_serverAnsweredBeforeConnect = false;
    // When the server cannot be watched or the limit is not positive, the probe is skipped and
    // connect runs straight away.
    if (!rtiServerCanBeWatched() || m_connectProbeLimit <= 0)
        return true;
    QEventLoop loop;
    // Published so that initialize refuses a second connect and cancelConnect can quit this loop.
    // It is cleared right after the wait, whatever the result.
    m_connectWait = &loop;
    const ServerProbeResult result = waitForServerProbe(serverProbe(), m_connectProbeLimit, loop);
    m_connectWait = nullptr;
    m_serverAnsweredBeforeConnect = result.kind == ServerProbeResult::Answered;
    switch (result.kind) {
    case ServerProbeResult::NoAnswer:
        emit errorOccurred(noAnswerText(m_localSettingsDesignator, m_connectProbeLimit));
        return false;
    case ServerProbeResult::Cancelled:
        emit debugMessage("Connect cancelled while waiting for the RTI server");
        return false;
    // Any kind other than NoAnswer or Cancelled lets the real connect go ahead.
    default:
        return true;
    }
}

void HlaFederate::cancelConnect()
{
    // Does nothing when no wait is in progress. In the name retry of joinFederationExecution,
    // quitting leaves inUse true and timedOut false, so that method throws with the text "connect
    // cancelled".
    if (m_connectWait)
        m_connectWait->quit();
}

bool HlaFederate::createFederation()
{
    try {
        emit connectionProgress(10, "Creating federation...");
        emit debugMessage("Creating federation execution...");
        emit debugMessage(QString("Using FOM file: %1").arg(fromWide(m_fomFile)));

        const bool rprOnly = m_fomVersion == kRprOnlyVersion;
        if (rprOnly)
            emit debugMessage("Using RPR FOM v2.0 1516-2010 only (no ZEX TRIAD or NETN modules)");
        else
            emit debugMessage("Using RPR FOM v2.0 1516-2010 + NETN & ZEX FOM modules");

        const QFileInfo primary(fromWide(m_fomFile));
        // The primary file is checked before anything is sent to the RTI. A missing primary
        // aborts, while a missing optional module only logs a warning below.
        if (!isFile(primary)) {
            emit errorOccurred(QString("Primary FOM file does not exist: %1 (searched in %2)")
                                   .arg(fromWide(m_fomFile), QDir::toNativeSeparators(primary.absolutePath())));
            emit debugMessage("Please verify the FOM file path and ensure the file exists");
            return false;
        }
        emit debugMessage(
            QString("Primary FOM file exists: %1 (%2 bytes)").arg(fromWide(m_fomFile)).arg(primary.size()));

        // The primary FOM always comes first, followed by the modules in optionalModules order.
        std::vector<std::wstring> modules{m_fomFile};
        if (rprOnly) {
            emit debugMessage("RPR FOM only mode selected - skipping ZEX TRIAD and NETN FOM modules");
        } else {
            const QString version = QString::fromStdString(m_fomVersion);
            for (const FomModule& module : optionalModules(m_fomVersion)) {
                const QFileInfo info(module.file);
                if (isFile(info)) {
                    modules.push_back(module.file.toStdWString());
                    // Versioned modules have no added message of their own, so their message is
                    // built here from the file name, the size and the version text.
                    if (module.versioned)
                        emit debugMessage(QString("Added %1 (%2 bytes) for ZEX TRIAD %3")
                                              .arg(module.file)
                                              .arg(info.size())
                                              .arg(version));
                    else
                        emit debugMessage(QString(module.addedMessage).arg(info.size()));
                } else if (module.versioned) {
                    emit debugMessage(QString(module.missingMessage).arg(module.file));
                } else {
                    emit debugMessage(module.missingMessage);
                }
            }
        }

        emit debugMessage(QString("Creating federation with %1 FOM modules").arg(modules.size()));
        emit debugMessage("Attempting federation creation...");
        if (!m_rtiAmbassador) {
            emit errorOccurred("Failed to create federation execution: not connected to the RTI");
            return false;
        }
        m_rtiAmbassador->createFederationExecution(m_federationName, modules, L"");

        emit connectionProgress(100, "Federation created");
        emit debugMessage("Federation execution created successfully");
        return true;
    } catch (const rti1516e::FederationExecutionAlreadyExists&) {
        emit connectionProgress(100, "Federation exists");
        emit debugMessage("Federation execution already exists - continuing");
        return true;
    } catch (const rti1516e::Exception& e) {
        emit errorOccurred(QString("Failed to create federation execution: %1").arg(exceptionText(e)));
        emit debugMessage("Suggestion: Verify RPR FOM file exists and is compatible with ZEX RTI 5.0");
    } catch (const std::exception& e) {
        emit errorOccurred(QString("Standard exception creating federation: %1").arg(e.what()));
    } catch (...) {
        emit errorOccurred("Unknown exception during federation creation");
    }
    return false;
}

bool HlaFederate::joinFederation()
{
    // Tells the catch blocks whether the join itself went through, so cleanup runs only for a
    // failure after it.
    bool joinedHere = false;
    QString failure;
    try {
        emit connectionProgress(20, "Joining federation...");
        emit debugMessage("Joining federation execution...");
        if (!m_rtiAmbassador) {
            emit errorOccurred("Failed to join federation execution: not connected to the RTI");
            return false;
        }
        // Any throw here, including a name still in use after the retry, reaches the catch blocks
        // with joinedHere still false.
        joinFederationExecution();
        joinedHere = true;
        // Both flags are set before the tables are loaded and subscriptions made, so a later throw
        // finds m_joined true and cleanup resigns.
        m_connected = true;
        m_joined = true;
        emit connectionProgress(60, "Joined federation");
        emit debugMessage("Successfully joined federation execution");
        emit connectionStatusChanged(true);

        // The loaders report their own failures; a missing or broken file leaves its tables as they were.
        for (const EnumerationFile& file : kEnumerationFiles) {
            // The relative path is tried first. The fallback is handed to the loader without an
            // existence check, which leaves it to the loader to report a missing file.
            const QString path = QFile::exists(file.path) ? QString(file.path) : QString(file.fallback);
            (m_enumerationMapping.*file.load)(path);
        }

        emit connectionProgress(80, "Setting up object subscriptions...");
        // Subscription's result becomes joinFederation's own result, and a false here does not run
        // cleanup.
        return subscribeToObjectClasses();
    } catch (const rti1516e::Exception& e) {
        failure = QString("Failed to join federation execution: %1").arg(exceptionText(e));
    } catch (const std::exception& e) {
        failure = QString("Failed to join federation execution: %1").arg(e.what());
    } catch (...) {
        failure = "Unknown exception during federation join";
    }
    emit errorOccurred(failure);
    // A join that fails after the join call must not stay a half-set-up member the window believes disconnected.
    if (joinedHere && (m_joined || m_connected)) {
        emit debugMessage("Federation join incomplete - leaving the federation execution");
        cleanup();
    }
    return false;
}

// A connection given up while its server was silent is left in the background, and its server may still count that
// federate a member under its name: after a path that dropped packets comes back, the resignation, or the closing
// of the old connection, arrives only with its next retransmission, seconds later. A join refused for the name
// meanwhile is tried again, the event loop turning, for at most m_nameInUseRetryMs.
void HlaFederate::joinFederationExecution()
{
    const auto join = [this] {
        m_rtiAmbassador->joinFederationExecution(m_federateName, L"ZEX TRIAD HLA Vigil", m_federationName,
                                                 std::vector<std::wstring>());
    };
    // The flag is read and cleared in one step, so only the first join after it was set may wait
    // out the name. Any later refusal throws at once.
    const bool earlierMayHoldName = m_leftConnectionBehind;
    m_leftConnectionBehind = false;
    try {
        join();
        return;
    } catch (const rti1516e::FederateNameAlreadyInUse&) {
        // With no connection left behind, a name in use belongs to some other federate, so the
        // exception goes straight to joinFederation.
        if (!earlierMayHoldName)
            throw;
    }
    emit debugMessage(QString("The federate name is still in use, by the connection given up while its server was "
                              "silent: trying again for up to %1 s")
                          .arg(m_nameInUseRetryMs / 1000.0));
    QEventLoop loop;
    m_connectWait = &loop;
    bool inUse = true;
    bool timedOut = false;
    std::exception_ptr failure; // anything else the RTI throws goes to the caller
    QTimer retry;
    // Each timer tick tries the join again. A name-in-use refusal keeps the loop running, while
    // success or any other exception ends it.
    connect(&retry, &QTimer::timeout, &loop, [&] {
        try {
            join();
            inUse = false;
        } catch (const rti1516e::FederateNameAlreadyInUse&) {
            return;
        } catch (...) {
            failure = std::current_exception();
        }
        loop.quit();
    });
    QTimer limit;
    limit.setSingleShot(true);
    connect(&limit, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    // The first retry comes 250 ms after the refused attempt. With m_nameInUseRetryMs at 5000,
    // that allows about 20 further tries before the limit fires.
    retry.start(250);
    limit.start(m_nameInUseRetryMs);
    loop.exec();
    m_connectWait = nullptr;
    // m_connectWait is cleared before the rethrow, so any RTI exception from a retry reaches
    // joinFederation with no wait still recorded.
    if (failure)
        std::rethrow_exception(failure);
    if (!inUse)
        return;
    // Reached on timeout or cancel. The seconds are printed as a double, so a limit of 2500 ms
    // reads as 2.5 s.
    throw rti1516e::FederateNameAlreadyInUse(
        QString("%1 (%2)")
            .arg(fromWide(m_federateName),
                 timedOut ? QString("still in use after %1 s").arg(m_nameInUseRetryMs / 1000.0)
                          : QString("connect cancelled"))
            .toStdWString());
}

void HlaFederate::cleanup()
{
    // Captured before stopping, so that a failed resignation can restart exactly what was running.
    const bool pumping = m_tickTimer->isActive();
    const bool checking = m_serverWatch->running();
    // A probe that has waited a second already is more than a round trip: the server is not answering now.
    const bool silent = m_serverWatch->silent() || m_serverWatch->unansweredMs() >= 1000;
    m_tickTimer->stop();
    m_serverWatch->stop();
    emit debugMessage("Stopped receiving HLA messages");

    // Leaving a server that does not answer waits for it (OpenRTI: about 70 s per call): a worker leaves instead.
    if (silent && m_rtiAmbassador && m_joined) {
        abandonConnection();
        emit debugMessage("The RTI server does not answer: leaving the federation execution in the background");
        markLiveRecordsRemoved();
        emit connectionStatusChanged(false);
        return;
    }

    if (m_rtiAmbassador && m_joined) {
        QString failure;
        try {
            m_rtiAmbassador->resignFederationExecution(rti1516e::CANCEL_THEN_DELETE_THEN_DIVEST);
            m_joined = false;
            emit debugMessage("Resigned from federation execution");
        } catch (const rti1516e::FederateNotExecutionMember& e) {
            // The RTI no longer counts us as a member: nothing left to resign from.
            m_joined = false;
            emit debugMessage(QString("Error during resignation: %1").arg(exceptionText(e)));
        } catch (const rti1516e::NotConnected& e) {
            m_joined = false;
            // NotConnected means the connection is gone as well, so the disconnect below is
            // skipped.
            m_connected = false;
            emit debugMessage(QString("Error during resignation: %1").arg(exceptionText(e)));
        } catch (const rti1516e::Exception& e) {
            failure = exceptionText(e);
        } catch (const std::exception& e) {
            failure = QString::fromUtf8(e.what());
        } catch (...) {
            failure = "unknown exception";
        }
        if (m_joined) {
            // Still a member: a disconnect would be refused, and reporting "disconnected" would be false. The
            // RTI keeps queueing callbacks for a member, so a pump that ran keeps running.
            emit debugMessage(QString("Error during resignation: %1").arg(failure));
            emit errorOccurred(
                QString("Could not resign from federation execution - still joined: %1").arg(failure));
            // Restarted at the normal 100 ms period, even if tick had set a zero interval to drain
            // a backlog.
            if (pumping)
                m_tickTimer->start(100);
            if (checking)
                m_serverWatch->start(m_serverAnsweredBeforeConnect);
            return;
        }
        // Reached only once m_joined is false, either because resignation succeeded or because the
        // RTI no longer counts this federate a member.
        markLiveRecordsRemoved();
    }

    // Skipped when there is no ambassador or resignation reported NotConnected. Disconnect errors
    // are only logged, because the connection is treated as over either way.
    if (m_rtiAmbassador && m_connected) {
        try {
            m_rtiAmbassador->disconnect();
            emit debugMessage("Disconnected from RTI");
        } catch (const rti1516e::Exception& e) {
            emit debugMessage(QString("Error during RTI disconnect: %1").arg(exceptionText(e)));
        } catch (const std::exception& e) {
            emit debugMessage(QString("Error during RTI disconnect: %1").arg(e.what()));
        } catch (...) {
            emit debugMessage("Error during RTI disconnect: unknown exception");
        }
    }

    // Cleared whatever disconnect did, so the next initialize starts from a disconnected state.
    m_connected = false;
    emit connectionStatusChanged(false);
}
