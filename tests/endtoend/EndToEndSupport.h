// The monitor federate and what the end-to-end tests around it need, written against the standard rti1516e API
// only, so that the same tests run on the embedded RTI and on an installed one.
#pragma once

#include "federate/FederateText.h"
#include "federate/HlaEvolvedFederate.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMetaObject>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The monitor, noting the interaction classes that reach its ambassador and every line it reports.
class MonitorFederate : public HlaEvolvedFederate
{
public:
    // The lines are shared with the connections, which the base class's destructor may still use (it reports
    // its cleanup) after this object's own members are gone.
    MonitorFederate()
    {
        // The test program is not beside the monitor's probe program.
        m_serverProbeProgram = QString(ZEX_BIN_DIR) + "/zexServerProbe";
        auto kept = m_lines;
        QObject::connect(this, &HlaFederate::debugMessage, this,
                         [kept](const QString& m) { kept->push_back(m.toStdString()); });
        QObject::connect(this, &HlaFederate::errorOccurred, this,
                         [kept](const QString& m) { kept->push_back("ERROR: " + m.toStdString()); });
    }

    std::vector<rti1516e::InteractionClassHandle> received;

    void receiveInteraction(rti1516e::InteractionClassHandle interactionClass,
                            const rti1516e::ParameterHandleValueMap& values, const rti1516e::VariableLengthData& tag,
                            rti1516e::OrderType order, rti1516e::TransportationType transport,
                            rti1516e::SupplementalReceiveInfo info) override
    {
        received.push_back(interactionClass);
        HlaEvolvedFederate::receiveInteraction(interactionClass, values, tag, order, transport, info);
    }

    // One pass of the pump, as the timer would run it.
    void pump() { QMetaObject::invokeMethod(this, "tick", Qt::DirectConnection); }
    bool connected() const { return m_connected; }
    rti1516e::RTIambassador& rti() { return *m_rtiAmbassador; }

    bool connectAndJoin()
    {
        return initialize() && createFederation() && joinFederation();
    }

    std::vector<std::string> linesStartingWith(const std::string& prefix) const
    {
        std::vector<std::string> found;
        for (const auto& line : *m_lines)
            if (line.compare(0, prefix.size(), prefix) == 0)
                found.push_back(line);
        return found;
    }

private:
    std::shared_ptr<std::vector<std::string>> m_lines = std::make_shared<std::vector<std::string>>();
};

template <typename Record>
std::shared_ptr<Record> recordNamed(const std::map<rti1516e::ObjectInstanceHandle, std::shared_ptr<Record>>& store,
                                    const std::string& name)
{
    for (const auto& entry : store)
        if (entry.second->instanceName == name)
            return entry.second;
    return nullptr;
}

// Pumps until done() holds or 20 s have passed (a guard against a hang, not a measure); between passes runs
// between() (the in-process publisher's own evoke, for example).
inline bool pumpUntil(MonitorFederate& monitor, const std::function<bool()>& done,
                      const std::function<void()>& between = [] {})
{
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > giveUp)
            return false;
        monitor.pump();
        between();
    }
    return true;
}

// A fresh working directory holding the program's run-time files (FOM modules, enumeration files).
class WorkingDirectoryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "test_endtoend";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
        ASSERT_TRUE(m_dir.isValid());
        m_previousDir = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
        copyFiles(QString(ZEX_SOURCE_DIR) + "/enumerations", "enumerations");
    }

    void TearDown() override { QDir::setCurrent(m_previousDir); }

    static void copyFiles(const QString& from, const QString& to)
    {
        QDir().mkpath(to);
        for (const QString& file : QDir(from).entryList({"*.xml"}, QDir::Files)) {
            QFile::remove(to + "/" + file);
            ASSERT_TRUE(QFile::copy(from + "/" + file, to + "/" + file)) << file.toStdString();
        }
    }
    static void copyOurModules() { copyFiles(QString(ZEX_SOURCE_DIR) + "/fom", "."); }

    // The published FOM modules, when the reference folder beside the project holds them.
    static QString publishedModules() { return QString(ZEX_REFERENCE_DIR) + "/fom"; }
    static bool havePublishedModules() { return QFile::exists(publishedModules() + "/NETN-BASE.xml"); }

    QTemporaryDir m_dir;
    QString m_previousDir;
};

// Names of the RTI designator for federates in this process: "thread://" for OpenRTI, anything for ours.
inline std::wstring inProcessDesignator()
{
    return QString::fromUtf8(ZEX_IN_PROCESS_DESIGNATOR).toStdWString();
}
