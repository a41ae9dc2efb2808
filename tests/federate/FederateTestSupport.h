#pragma once

#include "federate/FederateText.h"
#include "federate/HlaEvolvedFederate.h"

#include "EmbeddedRtiTesting.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMetaObject>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// The federate with its state opened up for tests.
class TestFederate : public HlaEvolvedFederate
{
public:
    using HlaEvolvedFederate::HlaEvolvedFederate;

    using HlaFederate::m_landSurfaceClassHandle;
    using HlaFederate::m_mimicObjectClassHandle;
    using HlaFederate::m_radioTransmitterClassHandle;
    using HlaFederate::m_zexSubsurfaceLayerClassHandle;
    using HlaFederate::m_zexTroposphereLayerClassHandle;

    bool connected() const { return m_connected; }
    bool joined() const { return m_joined; }
    bool pumpRunning() const { return m_tickTimer->isActive(); }
    int pumpInterval() const { return m_tickTimer->interval(); }
    rti1516e::RTIambassador& rti() { return *m_rtiAmbassador; }
    bool hasAmbassador() const { return m_rtiAmbassador != nullptr; }

    // One pass of the pump, as the timer would run it.
    void tickOnce() { QMetaObject::invokeMethod(this, "tick", Qt::DirectConnection); }
    // A stand-in for the server the watch probes, when set; and the watch's time limits.
    ServerProbe probeOverride;
    ServerProbe serverProbe() const override { return probeOverride ? probeOverride : HlaEvolvedFederate::serverProbe(); }
    void setServerWatchTiming(const ServerWatch::Timing& timing) { m_serverWatch->setTiming(timing); }

    // One check that the RTI server still answers, as the running watch makes it (on its worker), once its
    // result is in. The watch runs only while the check is on (m_serverCheckInterval) and the pump runs.
    void checkServerOnce()
    {
        m_serverWatch->checkNow();
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (m_serverWatch->probing() && std::chrono::steady_clock::now() < giveUp) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        QCoreApplication::processEvents();
    }

    rti1516e::ObjectClassHandle classHandle(const std::wstring& name) { return rti().getObjectClassHandle(name); }

    // An instance of the class registered by this federate itself: a handle the RTI knows, with a name.
    rti1516e::ObjectInstanceHandle registerInstance(const std::wstring& className)
    {
        try {
            const auto objectClass = classHandle(className);
            rti().publishObjectClassAttributes(
                objectClass, {rti().getAttributeHandle(objectClass, L"HLAprivilegeToDeleteObject")});
            return rti().registerObjectInstance(objectClass);
        } catch (const rti1516e::Exception& e) {
            ADD_FAILURE() << "registering an instance of " << toUtf8(className) << ": " << toUtf8(e.what());
            throw;
        }
    }

    // The declaration set-up subscribes nothing yet; tests subscribe what they need.
    void subscribe(const std::wstring& className, const std::vector<std::wstring>& attributes)
    {
        const auto objectClass = m_rtiAmbassador->getObjectClassHandle(className);
        rti1516e::AttributeHandleSet set;
        for (const auto& attribute : attributes)
            set.insert(m_rtiAmbassador->getAttributeHandle(objectClass, attribute));
        m_rtiAmbassador->subscribeObjectClassAttributes(objectClass, set, true, L"");
    }

    void subscribeInteraction(const std::wstring& className)
    {
        m_rtiAmbassador->subscribeInteractionClass(m_rtiAmbassador->getInteractionClassHandle(className));
    }
};

// Every line the federate reports, in order: "debug: ...", "error: ...", "progress 10: ...", "status: true".
// The lines outlive the federate, so its destructor's reports can be read.
class FederateLog
{
public:
    explicit FederateLog(HlaFederate& federate)
    {
        auto lines = m_lines;
        QObject::connect(&federate, &HlaFederate::debugMessage, &federate,
                         [lines](const QString& m) { lines->push_back("debug: " + m.toStdString()); });
        QObject::connect(&federate, &HlaFederate::errorOccurred, &federate,
                         [lines](const QString& m) { lines->push_back("error: " + m.toStdString()); });
        QObject::connect(&federate, &HlaFederate::connectionProgress, &federate, [lines](int p, const QString& m) {
            lines->push_back("progress " + std::to_string(p) + ": " + m.toStdString());
        });
        QObject::connect(&federate, &HlaFederate::connectionStatusChanged, &federate,
                         [lines](bool c) { lines->push_back(c ? "status: true" : "status: false"); });
    }

    const std::vector<std::string>& lines() const { return *m_lines; }
    void clear() { m_lines->clear(); }

    // The lines that start with the prefix, in order.
    std::vector<std::string> withPrefix(const std::string& prefix) const
    {
        std::vector<std::string> found;
        for (const auto& line : *m_lines)
            if (line.compare(0, prefix.size(), prefix) == 0)
                found.push_back(line);
        return found;
    }

    bool contains(const std::string& line) const
    {
        return std::find(m_lines->begin(), m_lines->end(), line) != m_lines->end();
    }

private:
    std::shared_ptr<std::vector<std::string>> m_lines = std::make_shared<std::vector<std::string>>();
};

// A fresh working directory holding only the files a test copies into it; the embedded RTI is reset.
class FederateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "test_federate";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);

        EmbeddedRtiTesting::reset();
        ASSERT_TRUE(m_dir.isValid());
        m_previousDir = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
    }

    void TearDown() override
    {
        QDir::setCurrent(m_previousDir);
        EmbeddedRtiTesting::reset();
    }

    static QString sourcePath(const QString& relative) { return QString(ZEX_SOURCE_DIR) + "/" + relative; }

    // Copies one shipped FOM module into the working directory.
    void copyFom(const QString& file) { ASSERT_TRUE(QFile::copy(sourcePath("fom/" + file), file)) << file.toStdString(); }

    void copyAllFoms()
    {
        for (const QString& file : QDir(sourcePath("fom")).entryList({"*.xml"}, QDir::Files))
            copyFom(file);
    }

    void copyEnumerations()
    {
        QDir().mkpath("enumerations");
        for (const QString& file : QDir(sourcePath("enumerations")).entryList({"*.xml"}, QDir::Files))
            ASSERT_TRUE(QFile::copy(sourcePath("enumerations/" + file), "enumerations/" + file));
    }

    // initialize, createFederation and joinFederation, each expected to succeed.
    static void connectAndJoin(HlaFederate& federate)
    {
        ASSERT_TRUE(federate.initialize());
        ASSERT_TRUE(federate.createFederation());
        ASSERT_TRUE(federate.joinFederation());
    }

    QTemporaryDir m_dir;
    QString m_previousDir;
};
