/*
 * Writes a crash report when the process dies from a fault signal or abort, then lets the signal
 * end the process as it would have. installCrashHandler does up front all work that allocates or
 * locks: it creates the report directory and copies its encoded path into a fixed buffer, records
 * the UTC offset, loads the unwinder, sets an alternate signal stack, and registers the handler
 * for five signals plus a terminate handler. At crash time the handler builds the file name and
 * text in fixed-size Line buffers using only write calls, appends a backtrace and prints the
 * report path on standard error. An uncaught exception reaches the same report through std::abort
 * and SIGABRT, its reason stored beforehand.
 */
#include "platform/CrashHandler.h"

#include <QByteArray>
#include <QDir>
#include <QStandardPaths>

#include <csignal>
#include <cstring>
#include <ctime>
#include <exception>
#include <typeinfo>

#include <execinfo.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform {
namespace {

// Filled at install time; read by the handler, which may not allocate.
char g_directory[4096];
// False until installation has copied a usable directory; while false, writeReport writes nothing.
bool g_directoryReady = false;
long g_utcOffsetSeconds = 0;  // local time = UTC + offset, taken when the handler was installed
char g_terminateReason[512];  // set by the terminate handler before it aborts
// Handler stack, so a SIGSEGV from stack overflow can still run the handler.
alignas(16) char g_alternateStack[64 * 1024];
// abort raises SIGABRT, so the terminate path ends up here too.
const int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// Appends to a fixed buffer without overflowing it; everything here is async-signal-safe.
struct Line {
    char text[1024];
    size_t length = 0;

    // Text past the buffer is cut off silently; length stays below sizeof text so the terminating
    // zero always fits.
    void add(const char* s) {
        while (*s && length + 1 < sizeof text) text[length++] = *s++;
        text[length] = '\0';
    }
    // Digits are produced lowest first, padded with zeros to minDigits, then copied in reverse: 7
    // with minDigits 2 becomes "07".
    void addNumber(unsigned long long value, unsigned base = 10, int minDigits = 1) {
        char digits[32];
        int count = 0;
        do {
            digits[count++] = "0123456789abcdef"[value % base];
            value /= base;
        } while (value != 0 && count < 32);
        while (count < minDigits && count < 32) digits[count++] = '0';
        while (count > 0 && length + 1 < sizeof text) text[length++] = digits[--count];
        text[length] = '\0';
    }
};

void writeAll(int fd, const char* data, size_t size) {
    // write may take only part of the data; the loop resends the rest and gives up on an error or
    // a zero return.
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written <= 0) return;
        data += written;
        size -= static_cast<size_t>(written);
    }
}

const char* signalName(int signalNumber) {
    switch (signalNumber) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGFPE: return "SIGFPE";
    case SIGILL: return "SIGILL";
    case SIGABRT: return "SIGABRT";
    default: return "signal";
    }
}

// Civil date from days since 1970-01-01 (Howard Hinnant's algorithm): no library call, no lock.
void civilFromDays(long long days, int& year, unsigned& month, unsigned& day) {
    days += 719468;
    // Negative day counts round toward minus infinity here, so days before 1970 land in the right
    // era.
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const unsigned dayOfEra = static_cast<unsigned>(days - era * 146097);
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned monthIndex = (5 * dayOfYear + 2) / 153;
    // For days 0: era 4, dayOfEra 135080, yearOfEra 369, dayOfYear 306, monthIndex 10, giving day
    // 1, month 1 and year 369 + 1600 + 1 = 1970.
    day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    year = static_cast<int>(yearOfEra + era * 400 + (month <= 2));
}

void addReportPath(Line& path) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    // Local time from the offset captured at installation, so no time-zone library call runs here;
    // a later offset change is not seen.
    const long long local = static_cast<long long>(now.tv_sec) + g_utcOffsetSeconds;
    long long days = local / 86400;
    long long seconds = local % 86400;
    // % keeps the sign of a negative count: local -1 gives seconds -1 on day 0, corrected to 86399
    // on day -1.
    if (seconds < 0) {
        seconds += 86400;
        --days;
    }
    int year = 0;
    unsigned month = 0, day = 0;
    civilFromDays(days, year, month, day);
    path.add(g_directory);
    path.add("/zexTriadHlaVigil_crash_");
    // The name reads YYYYMMDD_HHMMSS, each part zero-padded.
    path.addNumber(static_cast<unsigned long long>(year), 10, 4);
    path.addNumber(month, 10, 2);
    path.addNumber(day, 10, 2);
    path.add("_");
    path.addNumber(static_cast<unsigned long long>(seconds / 3600), 10, 2);
    path.addNumber(static_cast<unsigned long long>(seconds / 60 % 60), 10, 2);
    path.addNumber(static_cast<unsigned long long>(seconds % 60), 10, 2);
    path.add(".dmp");
}

// One line on standard error, so whoever started the program learns where the report went.
void tellWhereTheReportWent(const Line& path, bool written) {
    Line line;
    line.add(written ? "Crash report written to " : "Crash report could not be written to ");
    line.add(path.text);
    line.add("\n");
    writeAll(STDERR_FILENO, line.text, line.length);
}

void writeReport(int signalNumber, const siginfo_t* info) {
    // Without a directory nothing is written and no line goes to standard error.
    if (!g_directoryReady) return;
    Line path;
    addReportPath(path);
    const int fd = ::open(path.text, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        tellWhereTheReportWent(path, false);
        return;
    }

    Line report;
    report.add("ZEX TRIAD HLA Vigil crash report\nSignal: ");
    report.addNumber(static_cast<unsigned>(signalNumber));
    report.add(" (");
    report.add(signalName(signalNumber));
    // A signal sent with kill or sigqueue carries the sender's process id where a fault carries its address.
    if (info && (info->si_code == SI_USER || info->si_code == SI_QUEUE)) {
        report.add(")\nSent by process ");
        report.addNumber(static_cast<unsigned long long>(info->si_pid));
    } else {
        report.add(")\nAddress: 0x");
        // Printed in hex without padding; without siginfo it reads 0.
        report.addNumber(reinterpret_cast<unsigned long long>(info ? info->si_addr : nullptr), 16);
    }
    report.add("\nProcess: ");
    report.addNumber(static_cast<unsigned long long>(::getpid()));
    report.add("\nThread: ");
    report.addNumber(static_cast<unsigned long long>(::syscall(SYS_gettid)));
    report.add("\n");
    // Set only when onTerminate ran before this abort.
    if (g_terminateReason[0] != '\0') {
        report.add("Reason: ");
        report.add(g_terminateReason);
        report.add("\n");
    }
    report.add("Backtrace:\n");
    // The header goes out first because backtrace_symbols_fd writes its lines straight to the
    // file.
    writeAll(fd, report.text, report.length);

    void* frames[64];
    const int count = ::backtrace(frames, 64);
    ::backtrace_symbols_fd(frames, count, fd);
    ::close(fd);
    tellWhereTheReportWent(path, true);
}

void onTerminate() {
    Line reason;
    reason.add("terminate called");
    // Naming the exception is best effort: it runs before the abort, outside any signal handler.
    if (std::exception_ptr current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const std::exception& e) {
            reason.add(" after an uncaught exception: ");
            reason.add(e.what());
        } catch (...) {
            reason.add(" after an uncaught exception of unknown type");
        }
    }
    // Copied with its terminating zero before abort, so the SIGABRT handler finds the reason set.
    std::memcpy(g_terminateReason, reason.text, reason.length + 1);
    std::abort();
}

void handleSignal(int signalNumber, siginfo_t* info, void* context) {
    // Adapter from the sa_sigaction signature to crashHandler's untyped siginfo parameter.
    crashHandler(signalNumber, info, context);
}

}  // namespace

QString crashLogDirectory() {
    // ZEX_LOG_DIR wins; otherwise XDG_STATE_HOME, or ~/.local/state when it is unset, followed by
    // /ZEX/logs.
    const QByteArray fromEnvironment = qgetenv("ZEX_LOG_DIR");
    if (!fromEnvironment.isEmpty()) return QString::fromUtf8(fromEnvironment);
    QString state = QString::fromLocal8Bit(qgetenv("XDG_STATE_HOME"));
    if (state.isEmpty()) state = QDir::homePath() + "/.local/state";
    return state + "/ZEX/logs";
}

QString crashReportPath(const QString& directory, const QString& localTimeStamp) {
    // Same name pattern the handler builds; the caller supplies the time stamp text.
    return QString("%1/zexTriadHlaVigil_crash_%2.dmp").arg(directory, localTimeStamp);
}

void crashHandler(int signalNumber, void* signalInfo, void* /*context*/) {
    writeReport(signalNumber, static_cast<const siginfo_t*>(signalInfo));
    // Let the signal do what it would have done: end the process with that signal (and a core where enabled).
    struct sigaction defaultAction {};
    defaultAction.sa_handler = SIG_DFL;
    sigemptyset(&defaultAction.sa_mask);
    // The handler was installed without SA_NODEFER, so this signal stays blocked while it runs;
    // the raised one stays pending and takes the default action once the handler returns.
    sigaction(signalNumber, &defaultAction, nullptr);
    raise(signalNumber);
}

QString installCrashHandler() {
    const QString directory = crashLogDirectory();
    // Cleared first so a failed reinstallation turns reports off instead of keeping an older
    // directory.
    g_directoryReady = false;
    const QByteArray encoded = QFile::encodeName(directory);
    // At least 64 bytes are left after the directory for the file name part; the memcpy copies the
    // QByteArray's terminating zero too.
    if (QDir().mkpath(directory) && static_cast<size_t>(encoded.size()) < sizeof g_directory - 64) {
        std::memcpy(g_directory, encoded.constData(), static_cast<size_t>(encoded.size()) + 1);
        g_directoryReady = true;
    }

    const time_t now = std::time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is seconds east of UTC, matching local = UTC + offset.
    g_utcOffsetSeconds = local.tm_gmtoff;
    g_terminateReason[0] = '\0';

    // The first backtrace call loads the unwinder, which allocates: do it now, not in the handler.
    void* frames[2];
    ::backtrace(frames, 2);

    stack_t alternate{};
    alternate.ss_sp = g_alternateStack;
    alternate.ss_size = sizeof g_alternateStack;
    sigaltstack(&alternate, nullptr);

    struct sigaction action {};
    action.sa_sigaction = handleSignal;
    // SA_ONSTACK runs the handler on the alternate stack set above.
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int signalNumber : kSignals) sigaction(signalNumber, &action, nullptr);
    std::set_terminate(onTerminate);
    // The directory is returned even when it could not be created.
    return directory;
}

// Always false here.
bool allocateConsole() { return false; }

}  // namespace platform
