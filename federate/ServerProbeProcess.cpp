/*
 * Starts the probe program with posix_spawn, sending its output and error to one pipe. It then
 * checks every 10 ms or so until the child ends or the probe is cancelled, collecting at most
 * kMaxText bytes of the child's text. drain empties the non-blocking pipe, and outcome maps the
 * exit status onto a ServerProbeResult. The three probe codes become Answered, Refused or Failed;
 * any other code, or an end by signal, becomes Failed naming the program.
 */
#include "federate/ServerProbeProcess.h"

#include <QString>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

extern char** environ;

namespace {

// Upper bound on the child's text that is kept; bytes past it are still read and dropped, so the
// pipe never fills.
constexpr std::size_t kMaxText = 4096;

// Reads what the child wrote so far (the pipe is non-blocking); a child that writes more than a line or two is
// cut short rather than left blocked on a full pipe.
void drain(int fd, std::string& text)
{
    char buffer[512];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got > 0) {
            if (text.size() < kMaxText)
                text.append(buffer, std::min<std::size_t>(static_cast<std::size_t>(got), kMaxText - text.size()));
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        // A result of 0 is end of file, once every write end is closed; a negative result other
        // than EINTR (EAGAIN on the non-blocking pipe) means nothing more to read for now.
        return;
    }
}

QString trimmed(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size())).trimmed();
}

ServerProbeResult outcome(int status, const std::string& text, const std::string& program)
{
    if (WIFEXITED(status)) {
        switch (WEXITSTATUS(status)) {
        case kServerProbeAnswered:
            return {ServerProbeResult::Answered, QString()};
        case kServerProbeRefused:
            return {ServerProbeResult::Refused, trimmed(text)};
        case kServerProbeFailed:
            return {ServerProbeResult::Failed, trimmed(text)};
        default:
            break;
        }
        // Any other exit code keeps the code and the child's text in the message.
        return {ServerProbeResult::Failed, QString("%1 ended with code %2: %3")
                                               .arg(QString::fromStdString(program))
                                               .arg(WEXITSTATUS(status))
                                               .arg(trimmed(text))};
    }
    // The child did not exit normally: the signal number is given if a signal ended it, else 0.
    return {ServerProbeResult::Failed, QString("%1 ended by signal %2")
                                           .arg(QString::fromStdString(program))
                                           .arg(WIFSIGNALED(status) ? WTERMSIG(status) : 0)};
}

} // namespace

ServerProbeResult probeInChildProcess(const std::string& program, const std::wstring& designator,
                                      const ProbeCancel& cancelled)
{
    int pipeFds[2];
    // O_CLOEXEC keeps both pipe ends out of other programs this process starts; dup2 onto stdout
    // and stderr clears the flag on the child's copies.
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        return {ServerProbeResult::Failed, QString("no pipe for %1: %2")
                                               .arg(QString::fromStdString(program), QString::fromUtf8(std::strerror(errno)))};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
    // Nothing else of this process goes along: a socket of the monitor's own connection held by the child would
    // stay open as long as the child lives.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
#endif
    // The child starts with no signal blocked and the usual dispositions, whatever this thread has.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    sigset_t reset;
    sigemptyset(&reset);
    sigaddset(&reset, SIGPIPE);
    sigaddset(&reset, SIGALRM);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &reset);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    const std::string designatorText = QString::fromStdWString(designator).toStdString();
    const std::string parent = std::to_string(::getpid());
    const std::string lifetime = std::to_string(kServerProbeLifetimeSeconds);
    std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>(designatorText.c_str()),
                            const_cast<char*>(parent.c_str()), const_cast<char*>(lifetime.c_str()), nullptr};
    pid_t child = 0;
    const int spawned = ::posix_spawn(&child, program.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(pipeFds[1]);
    // posix_spawn returns the error number rather than setting errno, hence strerror(spawned).
    if (spawned != 0) {
        ::close(pipeFds[0]);
        return {ServerProbeResult::Failed, QString("could not start %1: %2")
                                               .arg(QString::fromStdString(program), QString::fromUtf8(std::strerror(spawned)))};
    }
    ::fcntl(pipeFds[0], F_SETFL, ::fcntl(pipeFds[0], F_GETFL) | O_NONBLOCK);

    std::string text;
    int status = 0;
    for (;;) {
        // WNOHANG only looks for the child's end without blocking, so the cancel flag and the pipe
        // are checked between looks.
        const pid_t done = ::waitpid(child, &status, WNOHANG);
        if (done == child)
            break;
        if (done < 0 && errno != EINTR) {
            ::close(pipeFds[0]);
            return {ServerProbeResult::Failed, QString("lost track of %1: %2")
                                                   .arg(QString::fromStdString(program), QString::fromUtf8(std::strerror(errno)))};
        }
        // A cancelled probe kills the child and reaps it, retrying on EINTR, so no zombie is left;
        // its text is discarded.
        if (cancelled) {
            ::kill(child, SIGKILL);
            while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
            }
            ::close(pipeFds[0]);
            return {ServerProbeResult::Cancelled, "cancelled"};
        }
        pollfd readable{pipeFds[0], POLLIN, 0};
        ::poll(&readable, 1, 10);
        drain(pipeFds[0], text);
    }
    // Picks up what the child wrote between the last drain and its end.
    drain(pipeFds[0], text);
    ::close(pipeFds[0]);
    return outcome(status, text, program);
}
