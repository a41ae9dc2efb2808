#pragma once

#include <QString>

// Crash reports on Linux. Everything that is not async-signal-safe (reading the environment, creating the
// folder, preparing texts, loading the unwinder) happens in installCrashHandler; at crash time only open,
// write and backtrace_symbols_fd run, then the default action of the signal is restored and it is raised
// again, so the process ends as it would have without the handler.
namespace platform {

// Folder of crash reports: ZEX_LOG_DIR when set and not empty, else the per-user state folder
// ($XDG_STATE_HOME, or ~/.local/state, then "ZEX/logs").
QString crashLogDirectory();

// "<directory>/zexTriadHlaVigil_crash_<yyyyMMdd_hhmmss>.dmp", the time in local time.
QString crashReportPath(const QString& directory, const QString& localTimeStamp);

// Installs the handler for SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT on an alternate signal stack, and a
// terminate handler that records the uncaught exception before aborting. Creates the report folder (a failure
// is ignored: the report is then simply not written). Returns the folder used.
QString installCrashHandler();

// Gives the process a console where the platform does not: true when one was allocated. On Linux the standard
// streams already are one, so nothing is done.
bool allocateConsole();

// The signal handler itself (installed by installCrashHandler; exposed so tests can name it).
void crashHandler(int signalNumber, void* signalInfo, void* context);

}  // namespace platform
