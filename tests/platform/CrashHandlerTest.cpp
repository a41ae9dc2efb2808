/*
 * Checks where crash reports go, what they are named and what they contain. Each crash case forks
 * a child through a gtest death test; the child installs the handler and dies of a signal, and the
 * parent then reads the single report left behind. The folder is chosen through an environment
 * variable, which ScopedEnvironment sets for the test and puts back afterwards.
 */
#include "platform/CrashHandler.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <stdexcept>

#include <signal.h>
#include <unistd.h>

namespace {

// Sets or unsets an environment variable for one test and puts it back afterwards.
class ScopedEnvironment {
public:
    // The old value and whether the variable existed are captured before changing it; a null value
    // unsets it.
    ScopedEnvironment(const char* name, const char* value) : m_name(name), m_had(qEnvironmentVariableIsSet(name)) {
        m_old = qgetenv(name);
        if (value) qputenv(name, value); else qunsetenv(name);
    }
    ~ScopedEnvironment() {
        // A variable that existed is set back even when its value was empty, so empty and unset
        // stay distinct.
        if (m_had) qputenv(m_name, m_old); else qunsetenv(m_name);
    }

private:
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

TEST(CrashLogDirectoryTest, TakesTheVariableOrThePerUserStateFolder) {
    struct Case {
        const char* name;
        const char* logDir;
        const char* stateHome;
        QString expected;
    };
    // A non-empty variable is used as is. Empty or unset falls back to XDG_STATE_HOME plus the
    // program's logs subfolder, and without XDG_STATE_HOME to ~/.local/state, the XDG default.
    const Case cases[] = {
        {"variable set", "/tmp/zex crash", "/state", "/tmp/zex crash"},
        {"variable empty", "", "/state", "/state/ZEX/logs"},
        {"variable unset", nullptr, "/state", "/state/ZEX/logs"},
        {"no state home", nullptr, nullptr, QDir::homePath() + "/.local/state/ZEX/logs"},
    };
    for (const Case& c : cases) {
        // Both scoped objects die at the end of each iteration, so no case leaks its settings into
        // the next.
        ScopedEnvironment logDir("ZEX_LOG_DIR", c.logDir);
        ScopedEnvironment stateHome("XDG_STATE_HOME", c.stateHome);
        EXPECT_EQ(platform::crashLogDirectory(), c.expected) << c.name;
    }
}

TEST(CrashReportPathTest, NamesTheReportAfterTheLocalTime) {
    // The path is the folder, a fixed program prefix with "_crash_", the given time stamp and
    // ".dmp".
    EXPECT_EQ(platform::crashReportPath("/var/log/zex", "20261212_191502"),
              "/var/log/zex/zexTriadHlaVigil_crash_20261212_191502.dmp");
}

// Each case crashes a child process with the handler installed and reads the report it left.
class CrashReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The child is forked after this set-up, so it writes into the parent's temporary folder.
        ::testing::FLAGS_gtest_death_test_style = "fast";
        ASSERT_TRUE(m_temporary.isValid());
        // Missing parents are created at install time.
        m_directory = m_temporary.path() + "/nested/logs";
        // Kept as a member so the variable stays set through the test and goes back at tear-down.
        m_environment = std::make_unique<ScopedEnvironment>("ZEX_LOG_DIR", m_directory.toUtf8().constData());
    }

    // Expects exactly one file whose name carries eight digits, an underscore and six digits, and
    // returns its text, or an empty string when the count is wrong.
    QString onlyReport() const {
        const QStringList files = QDir(m_directory).entryList(QDir::Files);
        EXPECT_EQ(files.size(), 1) << files.join(", ").toStdString();
        if (files.size() != 1) return {};
        EXPECT_TRUE(QRegularExpression("^zexTriadHlaVigil_crash_\\d{8}_\\d{6}\\.dmp$").match(files[0]).hasMatch())
            << files[0].toStdString();
        QFile file(m_directory + "/" + files[0]);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromUtf8(file.readAll());
    }

    QTemporaryDir m_temporary;
    QString m_directory;
    std::unique_ptr<ScopedEnvironment> m_environment;
};

TEST_F(CrashReportTest, ASegmentationFaultLeavesAReportAndEndsWithItsSignal) {
    // The child must die of the same signal, and stderr must be exactly the one line naming the
    // report.
    EXPECT_EXIT(
        {
            platform::installCrashHandler();
            raise(SIGSEGV);
        },
        ::testing::KilledBySignal(SIGSEGV),
        ("^Crash report written to " + m_directory + "/zexTriadHlaVigil_crash_[0-9]{8}_[0-9]{6}\\.dmp\n$")
            .toStdString());
    const QString report = onlyReport();
    // A fault raised this way carries an address, which follows the heading and the signal number
    // and name.
    EXPECT_TRUE(report.startsWith("ZEX TRIAD HLA Vigil crash report\nSignal: 11 (SIGSEGV)\nAddress: 0x"))
        << report.toStdString();
    EXPECT_TRUE(QRegularExpression("\nProcess: \\d+\nThread: \\d+\nBacktrace:\n.+").match(report).hasMatch())
        << report.toStdString();
}

// kill and sigqueue leave no faulting address: the report names the sender instead (here the process itself).
TEST_F(CrashReportTest, ASignalSentByAProcessNamesTheSender) {
    const std::function<void()> senders[] = {
        [] { ::kill(::getpid(), SIGSEGV); },
        [] { ::sigqueue(::getpid(), SIGSEGV, sigval{}); },
    };
    // Each sender gets a fresh folder, so onlyReport sees just this sender's report.
    for (const auto& send : senders) {
        QDir(m_directory).removeRecursively();
        EXPECT_EXIT(
            {
                platform::installCrashHandler();
                send();
                ::pause();
            },
            ::testing::KilledBySignal(SIGSEGV), "Crash report written to ");
        const QString report = onlyReport();
        const auto process = QRegularExpression("\nProcess: (\\d+)\n").match(report);
        ASSERT_TRUE(process.hasMatch()) << report.toStdString();
        // The child signalled itself, so the named sender is the report's own process id.
        EXPECT_TRUE(report.contains("Signal: 11 (SIGSEGV)\nSent by process " + process.captured(1) + "\nProcess: "))
            << report.toStdString();
        EXPECT_FALSE(report.contains("Address:")) << report.toStdString();
    }
}

TEST_F(CrashReportTest, AnUncaughtExceptionIsNamedInTheReport) {
    EXPECT_EXIT(
        {
            platform::installCrashHandler();
            // What an exception escaping the event loop comes to: terminate with the exception in flight.
            try {
                throw std::runtime_error("tick failed");
            } catch (...) {
                std::terminate();
            }
        },
        ::testing::KilledBySignal(SIGABRT), "");
    const QString report = onlyReport();
    EXPECT_TRUE(report.contains("Signal: 6 (SIGABRT)")) << report.toStdString();
    // The reason line carries what() of the exception in flight.
    EXPECT_TRUE(report.contains("Reason: terminate called after an uncaught exception: tick failed\n"))
        << report.toStdString();
}

// Even when the report cannot be written, the child must still die of the original signal.
TEST_F(CrashReportTest, AnUnwritableFolderStillEndsTheProcessWithItsSignal) {
    m_environment = std::make_unique<ScopedEnvironment>("ZEX_LOG_DIR", "/proc/zex-no-such-folder");
    EXPECT_EXIT(
        {
            platform::installCrashHandler();
            raise(SIGFPE);
        },
        ::testing::KilledBySignal(SIGFPE), "");
}

}  // namespace
