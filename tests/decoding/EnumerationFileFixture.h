// Enumeration files written into a temporary folder, and Qt warnings caught while a loader runs.
#pragma once

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtGlobal>

#include <string>

class EnumerationFileFixture
{
public:
    // Full path of a new file of that name holding the given bytes.
    QString write(const QString& name, const std::string& content)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(content.data(), static_cast<qint64>(content.size()));
        return path;
    }

    QString missingPath(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

// "<ebv>" document holding the given enum elements.
inline std::string enumFile(const std::string& enums)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ebv>\n" + enums + "</ebv>\n";
}

inline std::string enumElement(const std::string& uid, const std::string& name, const std::string& rows)
{
    return "  <enum uid=\"" + uid + "\" name=\"" + name + "\">\n" + rows + "  </enum>\n";
}

inline std::string row(const std::string& value, const std::string& description)
{
    return "    <enumrow value=\"" + value + "\" description=\"" + description + "\"/>\n";
}

// Collects every Qt warning for the lifetime of the object.
class WarningCatcher
{
public:
    WarningCatcher() { s_active = this; m_previous = qInstallMessageHandler(&WarningCatcher::handle); }
    ~WarningCatcher()
    {
        qInstallMessageHandler(m_previous);
        s_active = nullptr;
    }
    WarningCatcher(const WarningCatcher&) = delete;
    WarningCatcher& operator=(const WarningCatcher&) = delete;

    QStringList warnings;

private:
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (s_active != nullptr && type == QtWarningMsg)
            s_active->warnings << message;
    }

    static inline WarningCatcher* s_active = nullptr;
    QtMessageHandler m_previous = nullptr;
};
