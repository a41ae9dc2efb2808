// zexServerProbe: one connection to the RTI server a settings designator names, made in a process of its own
// for the monitor's server watch and connect (see federate/ServerProbeProcess.h).
//
//   zexServerProbe DESIGNATOR [PARENT-PID [SECONDS]]
//
// Exit code 0: the server took the connection and answered; 10: the RTI said no server took it (ConnectionFailed);
// 11: anything else went wrong. The RTI's text goes to the output. The program dies with its parent and after
// SECONDS (90 without), whatever the RTI library is waiting for.
#include "federate/ServerProbeProcess.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#ifdef __linux__
#include <signal.h>
#include <sys/prctl.h>
#endif

namespace {

// The RTI library's statics are left alone: a connection it still waits on must not hold the exit.
[[noreturn]] void leave(int code, const QString& text = QString())
{
    if (!text.isEmpty())
        std::fputs((text + "\n").toUtf8().constData(), stdout);
    std::fflush(stdout);
    ::_exit(code);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2)
        leave(64, "usage: zexServerProbe DESIGNATOR [PARENT-PID [SECONDS]]");
#ifdef __linux__
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The parent went before the line above could take effect.
    if (argc > 2 && ::getppid() != static_cast<pid_t>(std::atol(argv[2])))
        leave(kServerProbeFailed, "the monitor is gone");
#endif
    ::alarm(argc > 3 ? static_cast<unsigned>(std::atoi(argv[3])) : kServerProbeLifetimeSeconds);

    const ServerProbeResult result = probeInThisProcess(QString::fromUtf8(argv[1]).toStdWString());
    switch (result.kind) {
    case ServerProbeResult::Answered:
        leave(kServerProbeAnswered);
    case ServerProbeResult::Refused:
        leave(kServerProbeRefused, result.text);
    default:
        leave(kServerProbeFailed, result.text);
    }
}
