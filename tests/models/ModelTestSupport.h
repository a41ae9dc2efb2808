// The object table model over the monitor's federate, fed by a publishing federate through the embedded RTI,
// with the window's signal wiring, a GUI application on the offscreen platform and the colour settings kept
// in a temporary folder.
#pragma once

#include "../processing/ProcessingTestSupport.h"

#include "models/EntityTableModel.h"

#include <QGuiApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

// Cells print as their type and text in failure messages.
inline void PrintTo(const QVariant& value, std::ostream* os)
{
    *os << value.typeName() << "(" << value.toString().toStdString() << ")";
}

namespace modeltest {

// A GUI application (fonts and colours need one) before the federate fixture would make a core one, and
// the user settings redirected to a folder of the test run.
inline void ensureGuiApplication()
{
    // An existing application is kept whatever its kind, and the settings paths are then left as
    // they are.
    if (QCoreApplication::instance())
        return;
    // A platform chosen in the environment wins; offscreen is only the fallback.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static because Qt requires argc and argv to stay valid for the application's lifetime.
    static int argc = 1;
    static char name[] = "test_models";
    static char* argv[] = {name, nullptr};
    // Deliberately never deleted: the application lives until the process ends and serves all
    // later tests.
    new QGuiApplication(argc, argv);
    // The folder stays for the whole run and is removed at exit. Both formats point there so no
    // user-scope QSettings lands in the real profile.
    static QTemporaryDir settingsDir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
}

// Set-up runs in order: the GUI application first, then the base fixture's federates, the join,
// and last the model over the monitor federate with the window's wiring.
class ModelTest : public processingtest::ProcessingTest
{
protected:
    // Full object class names for publish().
    static constexpr const wchar_t* kPlatform = L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform";
    static constexpr const wchar_t* kWfd = L"HLAobjectRoot.WfdExtendedAttributes";
    static constexpr const wchar_t* kTransmitter = L"HLAobjectRoot.EmbeddedSystem.RadioTransmitter";
    static constexpr const wchar_t* kReceiver = L"HLAobjectRoot.EmbeddedSystem.RadioReceiver";
    static constexpr const wchar_t* kSensor = L"HLAobjectRoot.EmbeddedSystem.AimableSystem.SensorFieldOfView";
    static constexpr const wchar_t* kSearchLight = L"HLAobjectRoot.EmbeddedSystem.AimableSystem.SearchLight";
    static constexpr const wchar_t* kLaserLight = L"HLAobjectRoot.EmbeddedSystem.AimableSystem.LaserLight";
    static constexpr const wchar_t* kMimic = L"HLAobjectRoot.MimicObject";
    static constexpr const wchar_t* kProcess = L"HLAobjectRoot.EnvironmentProcess";
    static constexpr const wchar_t* kAggregate = L"HLAobjectRoot.BaseEntity.AggregateEntity";
    static constexpr const wchar_t* kLand = L"HLAobjectRoot.METOC_Root.EnvironmentCondition.Weather.LandSurface";
    static constexpr const wchar_t* kWater = L"HLAobjectRoot.METOC_Root.EnvironmentCondition.Weather.WaterSurface";
    static constexpr const wchar_t* kTroposphere =
        L"HLAobjectRoot.METOC_Root.EnvironmentCondition.Weather.TroposphereLayer";
    static constexpr const wchar_t* kSubsurface = L"HLAobjectRoot.METOC_Root.EnvironmentCondition.SubsurfaceLayer";

    void SetUp() override
    {
        ensureGuiApplication();
        ProcessingTest::SetUp();
        // On a fatal failure the later steps are skipped and m_model stays null, which derived
        // fixtures check for.
        if (HasFatalFailure())
            return;
        join();
        if (HasFatalFailure())
            return;
        // The model is built over the monitor federate created by the base fixture.
        m_model = std::make_unique<EntityTableModel>(m_monitor.get());
        wire(*m_monitor, *m_model);
    }

    void TearDown() override
    {
        // The model was built over m_monitor, so it is released before the base tear-down handles
        // the federates.
        m_model.reset();
        ProcessingTest::TearDown();
    }

    // The window's connections from the federate to the model.
    static void wire(HlaFederate& f, EntityTableModel& m)
    {
        // One connection per signal the model handles; a signal left unconnected here would never
        // reach the model in any test.
        QObject::connect(&f, &HlaFederate::entityDiscovered, &m, &EntityTableModel::onEntityDiscovered);
        QObject::connect(&f, &HlaFederate::entityUpdated, &m, &EntityTableModel::onEntityUpdated);
        QObject::connect(&f, &HlaFederate::entityRemoved, &m, &EntityTableModel::onEntityRemoved);
        QObject::connect(&f, &HlaFederate::wfdExtendedAttributesUpdated, &m,
                         &EntityTableModel::onWfdExtendedAttributesUpdated);
        QObject::connect(&f, &HlaFederate::wfdExtendedAttributesRemoved, &m,
                         &EntityTableModel::onWfdExtendedAttributesRemoved);
        QObject::connect(&f, &HlaFederate::mimicObjectUpdated, &m, &EntityTableModel::onMimicObjectUpdated);
        QObject::connect(&f, &HlaFederate::mimicObjectRemoved, &m, &EntityTableModel::onMimicObjectRemoved);
        QObject::connect(&f, &HlaFederate::radioTransmitterUpdated, &m, &EntityTableModel::onRadioTransmitterUpdated);
        QObject::connect(&f, &HlaFederate::radioTransmitterRemoved, &m, &EntityTableModel::onRadioTransmitterRemoved);
        QObject::connect(&f, &HlaFederate::aggregateDiscovered, &m, &EntityTableModel::onAggregateDiscovered);
        QObject::connect(&f, &HlaFederate::aggregateUpdated, &m, &EntityTableModel::onAggregateUpdated);
        QObject::connect(&f, &HlaFederate::aggregateRemoved, &m, &EntityTableModel::onAggregateRemoved);
        QObject::connect(&f, &HlaFederate::sensorFieldOfViewUpdated, &m,
                         &EntityTableModel::onSensorFieldOfViewUpdated);
        QObject::connect(&f, &HlaFederate::sensorFieldOfViewRemoved, &m,
                         &EntityTableModel::onSensorFieldOfViewRemoved);
        QObject::connect(&f, &HlaFederate::searchLightUpdated, &m, &EntityTableModel::onSearchLightUpdated);
        QObject::connect(&f, &HlaFederate::searchLightRemoved, &m, &EntityTableModel::onSearchLightRemoved);
        QObject::connect(&f, &HlaFederate::laserLightUpdated, &m, &EntityTableModel::onLaserLightUpdated);
        QObject::connect(&f, &HlaFederate::laserLightRemoved, &m, &EntityTableModel::onLaserLightRemoved);
    }

    // Registers an instance at the publisher with the values; nothing travels until deliver().
    rti1516e::ObjectInstanceHandle publish(const std::wstring& className, const std::wstring& name,
                                           const PublishingFederate::Values& values = {})
    {
        const auto instance = m_publisher->registerInstance(className, name);
        // An instance without values is only registered; no update is sent.
        if (!values.empty())
            m_publisher->update(instance, values);
        return instance;
    }

    static PublishingFederate::Values host(const std::string& hostName)
    {
        // The host's name is written as raw text into HostObjectIdentifier, which attaches the
        // published instance to that host, as with Tank_01's radio.
        return {{L"HostObjectIdentifier", WireWriter().rawText(hostName).data()}};
    }

    // Delivers the traffic both ways, then runs the rebuilds it scheduled.
    void settle()
    {
        deliver();
        // The delivered callbacks queue the rebuilds, so the event loop must run after deliver,
        // not before.
        QCoreApplication::processEvents();
    }

    // Column 0 of every row.
    std::vector<std::string> rowNames() const
    {
        std::vector<std::string> names;
        for (int row = 0; row < m_model->rowCount(); ++row)
            names.push_back(m_model->index(row, 0).data().toString().toStdString());
        return names;
    }

    // Returns the requested cell from the first row whose column 0 equals rowName, so duplicate
    // names give the first.
    QVariant cell(const std::string& rowName, int column, int role = Qt::DisplayRole) const
    {
        for (int row = 0; row < m_model->rowCount(); ++row)
            if (m_model->index(row, 0).data().toString().toStdString() == rowName)
                return m_model->index(row, column).data(role);
        // A missing row is a non-fatal failure, and the invalid QVariant lets the test go on to
        // its other checks.
        ADD_FAILURE() << "no row " << rowName;
        return QVariant();
    }

    std::unique_ptr<EntityTableModel> m_model;
};

} // namespace modeltest
