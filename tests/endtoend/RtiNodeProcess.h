// An RTI server program (OpenRTI's rtinode) on 127.0.0.1 at a free port, started for one test and stopped by its
// process id.
#pragma once

#include <QProcess>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

class RtiNodeProcess
{
public:
    // Port 0 takes a free one; a port given again starts a server where an earlier one was.
    explicit RtiNodeProcess(const QString& program, int port = 0) : m_port(port != 0 ? port : freePort())
    {
        m_process.start(program, {"-i", QString("rti://127.0.0.1:%1").arg(m_port)});
        if (!m_process.waitForStarted())
            return;
        // Wait until it accepts connections, at most 10 s.
        for (int attempt = 0; attempt < 200 && !m_listening; ++attempt) {
            m_listening = accepts();
            if (!m_listening)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    ~RtiNodeProcess()
    {
        const qint64 pid = m_process.processId();
        if (pid > 0) {
            ::kill(static_cast<pid_t>(pid), SIGCONT); // a paused server would not end on SIGTERM
            ::kill(static_cast<pid_t>(pid), SIGTERM);
            if (!m_process.waitForFinished(5000)) {
                ::kill(static_cast<pid_t>(pid), SIGKILL);
                m_process.waitForFinished(5000);
            }
        }
    }
    RtiNodeProcess(const RtiNodeProcess&) = delete;
    RtiNodeProcess& operator=(const RtiNodeProcess&) = delete;

    bool listening() const { return m_listening; }
    int port() const { return m_port; }
    // Stops the server's process as a hung host would leave it (SIGSTOP), or lets it go on (SIGCONT).
    void pause() { signal(SIGSTOP); }
    void resume() { signal(SIGCONT); }
    std::wstring designator() const { return L"rti://127.0.0.1:" + std::to_wstring(m_port); }

private:
    void signal(int number)
    {
        const qint64 pid = m_process.processId();
        if (pid > 0)
            ::kill(static_cast<pid_t>(pid), number);
    }
    static sockaddr_in loopback(int port)
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return address;
    }
    // A port the system hands out for an ephemeral bind, free once that socket closes.
    static int freePort()
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = loopback(0);
        socklen_t size = sizeof address;
        int port = 0;
        if (::bind(fd, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0)
            port = ntohs(address.sin_port);
        ::close(fd);
        return port;
    }
    bool accepts() const
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = loopback(m_port);
        const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        return ok;
    }

    int m_port;
    QProcess m_process;
    bool m_listening = false;
};
