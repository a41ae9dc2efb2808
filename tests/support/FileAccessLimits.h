// Scoped limits on the test process's own file access, to show how a writer behaves where a user meets it: a
// folder the user may not write (also when the tests run as root) and a disk that fills up part-way.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include <csignal>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <unistd.h>

// While alive, the calling thread's file access is checked as an ordinary user's: the kernel sets root's right
// to write anywhere aside with the file-system user id. For an ordinary user nothing changes.
class OrdinaryUserFileAccess
{
public:
    OrdinaryUserFileAccess()
    {
        if (geteuid() == 0) {
            setfsuid(kNobody);
            m_switched = true;
        }
    }
    ~OrdinaryUserFileAccess()
    {
        if (m_switched) setfsuid(0);
    }
    OrdinaryUserFileAccess(const OrdinaryUserFileAccess&) = delete;
    OrdinaryUserFileAccess& operator=(const OrdinaryUserFileAccess&) = delete;

private:
    static constexpr uid_t kNobody = 65534;
    bool m_switched = false;
};

// While alive, no file of the process grows past the given size: a write beyond it fails as on a full disk
// ("File too large") instead of raising the signal that would end the process.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_previous);
        rlimit limit = m_previous;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = SIG_DFL;
};

// Inside a parent folder (a temporary one), a folder an ordinary user may enter and read but not write (no new
// file can be made in it), holding one file that everyone may write. The folder is made writable again when this
// goes, so that the parent can be removed.
class ReadOnlyFolderWithWritableFile
{
public:
    ReadOnlyFolderWithWritableFile(const QString& parent, const QString& fileName, const QByteArray& contents)
        : m_folder(parent + "/read-only"), m_file(m_folder + "/" + fileName)
    {
        QDir().mkpath(m_folder);
        QFile file(m_file);
        if (file.open(QIODevice::WriteOnly)) file.write(contents);
        file.close();
        const auto everyoneReads = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        const auto everyoneEnters = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
        const auto everyoneWrites = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
        QFile::setPermissions(parent, everyoneReads | everyoneEnters | QFile::WriteOwner);
        QFile::setPermissions(m_file, everyoneReads | everyoneWrites);
        QFile::setPermissions(m_folder, everyoneReads | everyoneEnters);
    }
    ~ReadOnlyFolderWithWritableFile()
    {
        QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ReadOnlyFolderWithWritableFile(const ReadOnlyFolderWithWritableFile&) = delete;
    ReadOnlyFolderWithWritableFile& operator=(const ReadOnlyFolderWithWritableFile&) = delete;

    QString folder() const { return m_folder; }
    QString file() const { return m_file; }

private:
    QString m_folder;
    QString m_file;
};
