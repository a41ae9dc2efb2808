// The probe in a child process, with stand-in probe programs (shell scripts) in place of zexServerProbe: what each
// way of ending means, the arguments it is given, and that a cancelled probe leaves no child behind.
#include "federate/ServerProbeProcess.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <chrono>
#include <signal.h>
#include <thread>
#include <unistd.h>

namespace {

struct ProgramCase
{
    const char* name;
    const char* script; // the stand-in program's body; $1 designator, $2 parent's process id, $3 lifetime
    ServerProbeResult::Kind kind;
    std::string text;   // %PID%: this process's id; PROGRAM: the program's path
};
inline void PrintTo(const ProgramCase& value, std::ostream* os) { *os << ::testing::PrintToString(value.name); }

// A stand-in probe program with the given shell body, in the folder.
std::string writeStandIn(const QTemporaryDir& dir, const QByteArray& body)
{
    QFile file(dir.filePath("probe"));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n" + body + "\n");
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return QFile::encodeName(file.fileName()).toStdString();
}

class ServerProbeProcessTest : public ::testing::TestWithParam<ProgramCase>
{
protected:
    QTemporaryDir m_dir;
    std::string m_program;
};

TEST_P(ServerProbeProcessTest, TheProgramsEndTellsTheResult)
{
    const ProbeCancel cancelled{false};
    m_program = writeStandIn(m_dir, GetParam().script);
    const ServerProbeResult result =
        probeInChildProcess(m_program, L"rti://h\u00f6st:14321/?connection=7", cancelled);

    std::string expected = GetParam().text;
    for (const auto& [mark, value] : {std::pair<std::string, std::string>{"%PID%", std::to_string(::getpid())},
                                      {"PROGRAM", m_program}}) {
        const auto at = expected.find(mark);
        if (at != std::string::npos)
            expected.replace(at, mark.size(), value);
    }
    EXPECT_EQ(result.kind, GetParam().kind);
    EXPECT_EQ(result.text.toStdString(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ServerProbeProcessTest,
    ::testing::Values(
        ProgramCase{"Answered", "exit 0", ServerProbeResult::Answered, ""},
        ProgramCase{"Refused", "echo 'Connection refused'; exit 10", ServerProbeResult::Refused, "Connection refused"},
        ProgramCase{"FailedWithTheRtisText", "echo 'bad designator' >&2; exit 11", ServerProbeResult::Failed,
                    "bad designator"},
        ProgramCase{"TheArgumentsAsGiven", "echo \"$1 $2 $3\"; exit 11", ServerProbeResult::Failed,
                    "rti://h\xc3\xb6st:14321/?connection=7 %PID% 90"},
        ProgramCase{"AnyOtherCodeIsAFailure", "echo odd; exit 3", ServerProbeResult::Failed,
                    "PROGRAM ended with code 3: odd"},
        ProgramCase{"KilledIsAFailure", "kill -9 $$", ServerProbeResult::Failed, "PROGRAM ended by signal 9"}),
    [](const ::testing::TestParamInfo<ProgramCase>& info) { return std::string(info.param.name); });

// The probe's process holds nothing of the monitor's but its output: no socket of the monitor's connection.
TEST(ServerProbeProcess, TheProbesProcessGetsNoOtherDescriptorOfTheMonitor)
{
    const int inherited = ::open("/dev/null", O_RDONLY); // without close-on-exec, as a library may leave one
    ASSERT_GE(inherited, 0);
    QTemporaryDir dir;
    const std::string program = writeStandIn(
        dir, QString("if [ -e /proc/$$/fd/%1 ]; then echo held; exit 11; fi; exit 0").arg(inherited).toUtf8());
    const ProbeCancel cancelled{false};

    const ServerProbeResult result = probeInChildProcess(program, L"", cancelled);
    ::close(inherited);

    EXPECT_EQ(result.kind, ServerProbeResult::Answered) << result.text.toStdString();
}

TEST(ServerProbeProcess, AMissingProgramIsAFailureThatSaysSo)
{
    const ProbeCancel cancelled{false};
    const ServerProbeResult result = probeInChildProcess("/nonexistent/zexServerProbe", L"", cancelled);

    EXPECT_EQ(result.kind, ServerProbeResult::Failed);
    EXPECT_EQ(result.text.toStdString(), "could not start /nonexistent/zexServerProbe: No such file or directory");
}

// A probe that hangs (a server that took the connection and says nothing) ends when cancelled, and its process
// with it.
TEST(ServerProbeProcess, ACancelledProbeEndsAtOnceAndItsProcessIsGone)
{
    QTemporaryDir dir;
    const QString pidFile = dir.filePath("pid");
    const std::string program = writeStandIn(dir, QString("echo $$ > '%1'\nexec sleep 60").arg(pidFile).toUtf8());
    ProbeCancel cancelled{false};

    ServerProbeResult result;
    const auto started = std::chrono::steady_clock::now();
    std::thread worker([&] { result = probeInChildProcess(program, L"", cancelled); });
    while (!QFile::exists(pidFile) && std::chrono::steady_clock::now() - started < std::chrono::seconds(10))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    cancelled = true;
    worker.join();

    EXPECT_EQ(result.kind, ServerProbeResult::Cancelled);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    QFile pid(pidFile);
    ASSERT_TRUE(pid.open(QIODevice::ReadOnly));
    const pid_t child = static_cast<pid_t>(pid.readAll().trimmed().toLong());
    ASSERT_GT(child, 0);
    EXPECT_EQ(::kill(child, 0), -1) << "the probe's process is still there";
    EXPECT_EQ(errno, ESRCH);
}

} // namespace
