// The monitor's federate joined to a federation of the embedded RTI, as the window joins it (all FOM modules of
// the newest version and the shipped enumeration files, read from the build's bin folder), for the fuzz targets
// that drive its callback handlers. The handlers are called directly rather than through the ambassador's
// callbacks, so that an exception no RTI exception explains reaches the fuzzer instead of the callback's log line.
#pragma once

#include "federate/HlaEvolvedFederate.h"

#include "EmbeddedRtiTesting.h"

#include <QCoreApplication>
#include <QDir>
#include <QMetaObject>

#include <cstdio>
#include <cstdlib>
#include <string>

class FuzzFederate : public HlaEvolvedFederate
{
public:
    // Joined once per process; a failed join ends the process, since no input could reach a handler.
    static FuzzFederate& joined()
    {
        static FuzzFederate* federate = [] {
            static int argc = 1;
            static char name[] = "fuzz";
            static char* argv[] = {name, nullptr};
            if (!QCoreApplication::instance())
                new QCoreApplication(argc, argv);
            // The federate reads the modules and enumeration files relative to the working folder while it joins;
            // the fuzzer's own paths (corpus, artifacts) may be relative too, so the folder is changed back.
            const QString previous = QDir::currentPath();
            if (!QDir::setCurrent(QStringLiteral(ZEX_BIN_DIR))) {
                std::fprintf(stderr, "no folder %s\n", ZEX_BIN_DIR);
                std::abort();
            }
            auto* made = new FuzzFederate;
            made->m_federationName = L"ZEX-FUZZ";
            made->m_fomVersion = "2026";
            if (!made->initialize() || !made->createFederation() || !made->joinFederation()) {
                std::fprintf(stderr, "the fuzz federate could not join\n");
                std::abort();
            }
            QDir::setCurrent(previous);
            return made;
        }();
        return *federate;
    }

    rti1516e::RTIambassador& rti() { return *m_rtiAmbassador; }

    // One pass of the callback pump, as its timer would run it.
    void tickOnce() { QMetaObject::invokeMethod(this, "tick", Qt::DirectConnection); }

    // Every record and every class name of an instance dropped, so that each input starts from empty stores.
    void forgetAll()
    {
        m_entities.clear();
        m_wfdExtendedAttributes.clear();
        m_mimicObjects.clear();
        m_radioTransmitters.clear();
        m_radioReceivers.clear();
        m_environmentProcesses.clear();
        m_aggregates.clear();
        m_landSurfaces.clear();
        m_waterSurfaces.clear();
        m_troposphereLayers.clear();
        m_subsurfaceLayers.clear();
        m_sensorFieldsOfView.clear();
        m_searchLights.clear();
        m_laserLights.clear();
        m_instanceClassNames.clear();
    }

    using HlaFederate::m_objectClassPaths;

    // Interaction classes and their parameter handles, as the set-up acquired them.
    using HlaFederate::m_applicationSpecificRadioSignalInteractionHandle;
    using HlaFederate::m_dataInteractionHandle;
    using HlaFederate::m_databaseIndexRadioSignalInteractionHandle;
    using HlaFederate::m_encodedAudioRadioSignalInteractionHandle;
    using HlaFederate::m_munitionDetonationInteractionHandle;
    using HlaFederate::m_rawBinaryRadioSignalInteractionHandle;
    using HlaFederate::m_weaponFireInteractionHandle;
    using HlaFederate::m_zexSoundInteractionHandle;

private:
    FuzzFederate() = default;
};
