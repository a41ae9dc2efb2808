/*
 * Drives the declaration phase that follows joining. subscribeObjectClasses guards the whole run.
 * runDeclarationSteps fixes the order of the steps (class handles, attribute handles, registry
 * mappings, subscriptions) and reports progress from 85 to 100. acquireClassHandles resolves class
 * names from two static tables into HlaFederate members through pointers to members. Each resolved
 * class records its full dotted path, keyed by handle, in m_objectClassPaths or
 * m_interactionClassPaths, and each refused one is named in m_missingObjectClasses or
 * m_missingInteractionClasses. Rows flagged for 2026 are skipped under any other FOM version, and
 * their members are left untouched.
 */
#include "federate/HlaFederate.h"

#include "federate/FederateText.h"
#include "registry/AttributeConfigRegistry.h"

namespace {

// An exact string match: a version such as "2026.1" or "2027" counts as not 2026, so the 2026-only
// rows of both tables are skipped for it.
bool isFomVersion2026(const std::string& version)
{
    return version == "2026";
}

// The object classes, in look-up order. Rows with a retry label are asked again without the root prefix; the
// sensor row falls back to the class of the 2024 and 2025 modules. Success lines holding %1 show the handle.
struct ObjectClassRow
{
    const wchar_t* fomName;
    // Pointer to the HlaFederate member that receives the handle. acquireClassHandles writes
    // through it with this->*, and it tells the sensor row apart by comparing this pointer.
    rti1516e::ObjectClassHandle HlaFederate::*member;
    // When set, the row is skipped unless the FOM version is 2026; its member is then neither
    // written nor listed as missing.
    bool only2026;
    // Logged as is, or with %1 replaced by the handle's text when the line contains %1, as the
    // METOC surface and layer rows do.
    const char* successLine;
    // %1 takes the exception's text. For retry rows this line is logged after the first refusal
    // and before the retry is made.
    const char* failureLine;
    // Null for rows with no retry. Otherwise it is the class name inserted into the two
    // alternative-name log lines.
    const char* retryLabel;
};

// Same shape as ObjectClassRow without a retry label: its success line is logged verbatim and
// never has a handle substituted.
struct InteractionClassRow
{
    const wchar_t* fomName;
    rti1516e::InteractionClassHandle HlaFederate::*member;
    bool only2026;
    const char* successLine;
    const char* failureLine;
};

// Every retry row's name starts with this prefix, and only its length is used: stripping it turns
// "HLAobjectRoot.BaseEntity.PhysicalEntity.Platform" into "BaseEntity.PhysicalEntity.Platform" for
// the second attempt.
const wchar_t kObjectRootPrefix[] = L"HLAobjectRoot.";
// Tried only for the SensorFieldOfView row, after its current name is refused. It is named in the
// missing list together with that name when it fails too.
const wchar_t kLegacySensorClassName[] = L"HLAobjectRoot.SensorFieldOfView.RectangularPyramid";

} // namespace

// The declaration set-up: every class, attribute and parameter handle, the attribute bookkeeping, and the
// subscriptions, in one fixed order. Each step catches its own RTI failure, logs it and goes on; only a failure
// outside those steps ends the set-up, and the federate then leaves the federation it could not monitor.
bool HlaFederate::subscribeToObjectClasses()
{
    // Without an ambassador nothing is reset or asked, and the set-up fails at once without
    // calling cleanup.
    if (!m_rtiAmbassador) {
        emit errorOccurred("Failed to subscribe to objects: not connected to the RTI");
        return false;
    }
    // Runs before any RTI call, so a repeated set-up starts from whatever state this leaves rather
    // than from a previous attempt's results.
    resetDeclarationState();
    QString failure;
    try {
        // runDeclarationSteps returns false only when the entity subscriptions' callbacks have
        // ended the join. That path has already left the federation, so cleanup is not called
        // here.
        if (runDeclarationSteps())
            return true;
        emit errorOccurred("Failed to subscribe to objects: connection to the RTI lost");
        return false;
    } catch (const rti1516e::Exception& e) {
        // Reached, for example, when one of the five PhysicalEntity attribute look-ups is refused,
        // since acquireEntityAttributeHandles does not catch those.
        failure = exceptionText(e);
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    } catch (...) {
        failure = "unknown exception";
    }

    emit errorOccurred(QString("Failed to subscribe to objects: %1").arg(failure));
    emit debugMessage(QString("Exception during subscription: %1").arg(failure));
    // Half a set-up monitors only part of the federation while the window reports the connection failed:
    // leave it, so that the window's state and the federation's agree.
    emit debugMessage("Object subscriptions incomplete - leaving the federation execution");
    cleanup();
    return false;
}

bool HlaFederate::runDeclarationSteps()
{
    // Class handles must come first: every later step asks for attributes of, or subscribes to,
    // the handles acquired here.
    emit connectionProgress(85, "Getting object class handles...");
    emit debugMessage("Subscribing to object classes...");
    acquireClassHandles();

    emit connectionProgress(90, "Getting attribute handles...");
    emit debugMessage("Got object class handles for complete hierarchy");
    // Each acquire step catches its own refusals, except the five PhysicalEntity attributes inside
    // acquireEntityAttributeHandles, whose exception ends the whole run.
    acquireEntityAttributeHandles();
    acquireWfdExtendedAttributeHandles();
    acquireSensorAndLightAttributeHandles();
    acquireMimicAttributeHandles();
    acquireRadioAttributeHandles();
    acquireEnvironmentProcessAttributeHandles();
    acquireSurfaceAttributeHandles();
    acquireLayerAttributeHandles();
    acquireAggregateAttributeHandles();
    acquireInteractionParameterHandles();
    emit debugMessage("Successfully got all available attribute handles");

    // Twelve handles, the ZEX surface vessel included. Outside 2026 that handle is never looked
    // up, so it counts only if it already holds a valid value.
    const rti1516e::ObjectClassHandle netnClasses[] = {
        m_netnAircraftClassHandle,          m_netnAmphibiousVehicleClassHandle,
        m_netnGroundVehicleClassHandle,     m_netnMultiDomainPlatformClassHandle,
        m_netnSpacecraftClassHandle,        m_netnSubmersibleVesselClassHandle,
        m_netnSurfaceVesselClassHandle,     m_zexSurfaceVesselClassHandle,
        m_netnHumanClassHandle,             m_netnNonHumanClassHandle,
        m_netnCulturalFeatureClassHandle,   m_netnMunitionClassHandle,
    };
    // Only a log line depends on this count; nothing below reads it.
    int configuredNetnClasses = 0;
    for (const auto& objectClass : netnClasses)
        if (objectClass.isValid())
            ++configuredNetnClasses;
    if (configuredNetnClasses > 0)
        emit debugMessage(QString("Configured %1 NETN object classes with class-specific attributes")
                              .arg(configuredNetnClasses));
    // Must precede buildClassAttributeMappings, which reads the registry's configurations to
    // decide which attributes each class level asks for.
    AttributeConfigRegistry::getInstance().initialize();
    // Fills the attribute handle cache and the name map that subscribeEntityClasses then draws its
    // sets from.
    buildClassAttributeMappings();
    emit debugMessage("Initialized configuration-driven attribute system");

    emit connectionProgress(95, "Subscribing to object classes...");
    // The BaseEntity set is built here but subscribed only at subscribeBaseEntity, after the
    // aggregate classes.
    const rti1516e::AttributeHandleSet baseEntityAttributes = subscribeEntityClasses();
    // The entity subscriptions evoke callbacks; a connectionLost among them has already left the federation.
    if (!m_joined)
        return false;
    // Each remaining subscribe step catches and logs its own refusals, so one refused family does
    // not stop the families after it.
    subscribeAggregateClasses();
    subscribeBaseEntity(baseEntityAttributes);
    subscribeWfdExtendedAttributes();
    subscribeSensorsAndLights();
    subscribeMimicObjects();
    subscribeRadios();
    subscribeEnvironmentProcesses();
    subscribeSurfaces();
    subscribeLayers();
    subscribeInteractionClasses();
    subscribeSubclasses();

    emit connectionProgress(100, "Successfully subscribed to object classes");
    emit debugMessage("Successfully subscribed to object classes");
    // Emitted only on the path that reached every subscription step, even if some classes or
    // attributes were refused along the way.
    emit subscriptionComplete();
    return true;
}

void HlaFederate::acquireClassHandles()
{
    using F = HlaFederate;
    // Static, so the table is built once. Its order is the look-up order and so also the order of
    // the log lines.
    static const ObjectClassRow objectClasses[] = {
        {L"HLAobjectRoot.BaseEntity.PhysicalEntity.Lifeform.Human", &F::m_humanClassHandle, false,
         "Successfully got Human class handle", "Failed to get Human class handle: %1", "Human"},
        {L"HLAobjectRoot.BaseEntity.PhysicalEntity.Lifeform.NonHuman", &F::m_nonHumanClassHandle, false,
         "Successfully got NonHuman class handle", "Failed to get NonHuman class handle: %1", "NonHuman"},
        {L"HLAobjectRoot.BaseEntity.PhysicalEntity.Lifeform", &F::m_lifeformClassHandle, false,
         "Successfully got Lifeform class handle", "Failed to get Lifeform class handle: %1", "Lifeform"},
        {L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform", &F::m_platformClassHandle, false,
         "Successfully got Platform class handle", "Failed to get Platform class handle: %1", "Platform"},
        {L"HLAobjectRoot.BaseEntity.PhysicalEntity.CulturalFeature", &F::m_culturalFeatureClassHandle, false,
         "Successfully got CulturalFeature class handle", "Failed to get CulturalFeature class handle: %1",
         "CulturalFeature"},
        {L"HLAobjectRoot.BaseEntity.PhysicalEntity.Munition", &F::m_munitionClassHandle, false,
         "Successfully got Munition class handle", "Failed to get Munition class handle: %1", "Munition"},
        {L"HLAobjectRoot.BaseEntity.PhysicalEntity", &F::m_physicalEntityClassHandle, false,
         "Successfully got PhysicalEntity class handle", "Failed to get PhysicalEntity class handle: %1",
         "PhysicalEntity"},
        {L"HLAobjectRoot.BaseEntity", &F::m_baseEntityClassHandle, false, "Successfully got BaseEntity class handle",
         "Failed to get BaseEntity class handle: %1", nullptr},
        {L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform.Aircraft.NETN_Aircraft", &F::m_netnAircraftClassHandle,
         false, "Successfully got NETN_Aircraft class handle", "Failed to get NETN_Aircraft class handle: %1",
         nullptr},
        {L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform.AmphibiousVehicle.NETN_AmphibiousVehicle",
         &F::m_netnAmphibiousVehicleClassHandle, false, "Successfully got NETN_AmphibiousVehicle class handle",
         "Failed to get NETN_AmphibiousVehicle class handle: %1", nullptr},
        {L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform.GroundVehicle.NETN_GroundVehicle",
         &F::m_netnGroundVehicleClassHandle, false, "Successfully got NETN_GroundVehicle class handle",
         "Failed to get NETN_GroundVehicle class handle: %1", nullptr},
        {L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform.MultiDomainPlatform.NETN_MultiDomainPlatform",
         &F::m_netnMultiDomainPlatformClassHandle, false, "Successfully got NETN_MultiDomainPlatform class handle",
         "Failed to get NETN_MultiDomainPlatform class handle: %1", nullptr},
        {L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform.Spacecraft.NETN_Spacecraft",
         &F::m_netnSpacecraftClassHandle, false, "Successfully got NETN_Spacecraft class handle",
         "Failed to get NETN_Spacecraft class handle: %1", nullptr},
        {L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform.SubmersibleVessel.NETN_SubmersibleVessel",
         &F::m_netnSubmersibleVesselClassHandle, false, "Successfully got NETN_SubmersibleVessel class handle",
         "Failed to get NETN_SubmersibleVessel class handle: %1", nullptr},
        {L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform.SurfaceVessel.NETN_SurfaceVessel",
         &F::m_netnSurfaceVesselClassHandle, false, "Successfully got NETN_SurfaceVessel class handle",
         "Failed to get NETN_SurfaceVessel class handle: %1", nullptr},
        {L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform.SurfaceVessel.NETN_SurfaceVessel.ZEX_SurfaceVessel",
         &F::m_zexSurfaceVesselClassHandle, true, "Successfully got ZEX_SurfaceVessel class handle (2026 only)",
         "Failed to get ZEX_SurfaceVessel class handle: %1", nullptr},
        {L"HLAobjectRoot.BaseEntity.PhysicalEntity.Lifeform.Human.NETN_Human", &F::m_netnHumanClassHandle, false,
         "Successfully got NETN_Human class handle", "Failed to get NETN_Human class handle: %1", nullptr},
        {L"HLAobjectRoot.BaseEntity.PhysicalEntity.Lifeform.NonHuman.NETN_NonHuman", &F::m_netnNonHumanClassHandle,
         false, "Successfully got NETN_NonHuman class handle", "Failed to get NETN_NonHuman class handle: %1",
         nullptr},
        {L"HLAobjectRoot.BaseEntity.PhysicalEntity.CulturalFeature.NETN_CulturalFeature",
         &F::m_netnCulturalFeatureClassHandle, false, "Successfully got NETN_CulturalFeature class handle",
         "Failed to get NETN_CulturalFeature class handle: %1", nullptr},
        {L"HLAobjectRoot.BaseEntity.PhysicalEntity.Munition.NETN_Munition", &F::m_netnMunitionClassHandle, false,
         "Successfully got NETN_Munition class handle", "Failed to get NETN_Munition class handle: %1", nullptr},
        {L"HLAobjectRoot.WfdExtendedAttributes", &F::m_wfdExtendedAttributesClassHandle, false,
         "Successfully got WfdExtendedAttributes class handle", "Failed to get WfdExtendedAttributes class handle: %1",
         nullptr},
        {L"HLAobjectRoot.MimicObject", &F::m_mimicObjectClassHandle, false, "Successfully got MimicObject class handle",
         "Failed to get MimicObject class handle: %1", nullptr},
        {L"HLAobjectRoot.EmbeddedSystem.AimableSystem.SensorFieldOfView", &F::m_sensorFieldOfViewClassHandle, false,
         "Successfully got SensorFieldOfView class handle (ZEX TRIAD 2026+)",
         "Failed to get SensorFieldOfView class handle: %1", nullptr},
        {L"HLAobjectRoot.EmbeddedSystem.AimableSystem.SearchLight", &F::m_searchLightClassHandle, true,
         "Successfully got SearchLight class handle (2026+ only: EmbeddedSystem.AimableSystem.SearchLight)",
         "Failed to get SearchLight class handle: %1", nullptr},
        {L"HLAobjectRoot.EmbeddedSystem.AimableSystem.LaserLight", &F::m_laserLightClassHandle, true,
         "Successfully got LaserLight class handle (2026+ only: EmbeddedSystem.AimableSystem.LaserLight)",
         "Failed to get LaserLight class handle: %1", nullptr},
        {L"HLAobjectRoot.EmbeddedSystem.RadioTransmitter", &F::m_radioTransmitterClassHandle, false,
         "Successfully got RadioTransmitter class handle", "Failed to get RadioTransmitter class handle: %1",
         nullptr},
        {L"HLAobjectRoot.EmbeddedSystem.RadioReceiver", &F::m_radioReceiverClassHandle, false,
         "Successfully got RadioReceiver class handle", "Failed to get RadioReceiver class handle: %1", nullptr},
        {L"HLAobjectRoot.EnvironmentProcess", &F::m_environmentProcessClassHandle, false,
         "Successfully got EnvironmentProcess class handle", "Failed to get EnvironmentProcess class handle: %1",
         nullptr},
        {L"HLAobjectRoot.METOC_Root.EnvironmentCondition.Weather.LandSurface", &F::m_landSurfaceClassHandle, false,
         "Successfully got LandSurface class handle: %1", "Failed to get LandSurface class handle: %1", nullptr},
        {L"HLAobjectRoot.METOC_Root.EnvironmentCondition.Weather.LandSurface.ZEX_LandSurface",
         &F::m_zexLandSurfaceClassHandle, false, "Successfully got ZEX_LandSurface class handle: %1",
         "Failed to get ZEX_LandSurface class handle: %1", nullptr},
        {L"HLAobjectRoot.METOC_Root.EnvironmentCondition.Weather.WaterSurface.ZEX_WaterSurface",
         &F::m_zexWaterSurfaceClassHandle, false, "Successfully got ZEX_WaterSurface class handle: %1",
         "Failed to get ZEX_WaterSurface class handle: %1", nullptr},
        {L"HLAobjectRoot.METOC_Root.EnvironmentCondition.Weather.WaterSurface", &F::m_waterSurfaceClassHandle, false,
         "Successfully got WaterSurface class handle: %1", "Failed to get WaterSurface class handle: %1", nullptr},
        {L"HLAobjectRoot.METOC_Root.EnvironmentCondition.Weather.TroposphereLayer", &F::m_troposphereLayerClassHandle,
         false, "Successfully got TroposphereLayer class handle: %1", "Failed to get TroposphereLayer class handle: %1",
         nullptr},
        {L"HLAobjectRoot.METOC_Root.EnvironmentCondition.Weather.TroposphereLayer.ZEX_TroposphereLayer",
         &F::m_zexTroposphereLayerClassHandle, false, "Successfully got ZEX_TroposphereLayer class handle: %1",
         "Failed to get ZEX_TroposphereLayer class handle: %1", nullptr},
        {L"HLAobjectRoot.METOC_Root.EnvironmentCondition.SubsurfaceLayer", &F::m_subsurfaceLayerClassHandle, false,
         "Successfully got SubsurfaceLayer class handle: %1", "Failed to get SubsurfaceLayer class handle: %1",
         nullptr},
        {L"HLAobjectRoot.METOC_Root.EnvironmentCondition.SubsurfaceLayer.ZEX_SubsurfaceLayer",
         &F::m_zexSubsurfaceLayerClassHandle, false, "Successfully got ZEX_SubsurfaceLayer class handle: %1",
         "Failed to get ZEX_SubsurfaceLayer class handle: %1", nullptr},
        {L"HLAobjectRoot.BaseEntity.AggregateEntity", &F::m_aggregateEntityClassHandle, false,
         "Successfully got AggregateEntity class handle", "Failed to get AggregateEntity class handle: %1", nullptr},
        {L"HLAobjectRoot.BaseEntity.AggregateEntity.NETN_Aggregate", &F::m_netnAggregateClassHandle, false,
         "Successfully got NETN_Aggregate class handle", "Failed to get NETN_Aggregate class handle: %1", nullptr},
        {L"HLAobjectRoot.BaseEntity.AggregateEntity.NETN_Aggregate.WfdAggregateEntity",
         &F::m_wfdAggregateEntityClassHandle, false, "Successfully got WfdAggregateEntity class handle",
         "Failed to get WfdAggregateEntity class handle: %1", nullptr},
    };
    // Interaction classes have no retry or fallback; a refused one is only logged and listed as
    // missing.
    static const InteractionClassRow interactionClasses[] = {
        {L"HLAinteractionRoot.WeaponFire", &F::m_weaponFireInteractionHandle, false,
         "Successfully got WeaponFire interaction class handle",
         "Failed to get WeaponFire interaction class handle: %1"},
        {L"HLAinteractionRoot.MunitionDetonation", &F::m_munitionDetonationInteractionHandle, false,
         "Successfully got MunitionDetonation interaction class handle",
         "Failed to get MunitionDetonation interaction class handle: %1"},
        {L"HLAinteractionRoot.RadioSignal.EncodedAudioRadioSignal", &F::m_encodedAudioRadioSignalInteractionHandle,
         false, "Successfully got EncodedAudioRadioSignal interaction class handle",
         "Failed to get EncodedAudioRadioSignal interaction class handle: %1"},
        {L"HLAinteractionRoot.RadioSignal.RawBinaryRadioSignal", &F::m_rawBinaryRadioSignalInteractionHandle, false,
         "Successfully got RawBinaryRadioSignal interaction class handle",
         "Failed to get RawBinaryRadioSignal interaction class handle: %1"},
        {L"HLAinteractionRoot.RadioSignal.DatabaseIndexRadioSignal", &F::m_databaseIndexRadioSignalInteractionHandle,
         false, "Successfully got DatabaseIndexRadioSignal interaction class handle",
         "Failed to get DatabaseIndexRadioSignal interaction class handle: %1"},
        {L"HLAinteractionRoot.RadioSignal.ApplicationSpecificRadioSignal",
         &F::m_applicationSpecificRadioSignalInteractionHandle, false,
         "Successfully got ApplicationSpecificRadioSignal interaction class handle",
         "Failed to get ApplicationSpecificRadioSignal interaction class handle: %1"},
        {L"HLAinteractionRoot.Data", &F::m_dataInteractionHandle, false,
         "Successfully got Data interaction class handle", "Failed to get Data interaction class handle: %1"},
        {L"HLAinteractionRoot.ZEX_Sound", &F::m_zexSoundInteractionHandle, true,
         "Successfully got ZEX_Sound interaction class handle (2026 only)",
         "Failed to get ZEX_Sound interaction class handle: %1"},
    };

    // Computed once for both tables; m_fomVersion is not re-read during the loops.
    const bool is2026 = isFomVersion2026(m_fomVersion);
    // Copied into a std::wstring only for its size, which gives the number of characters stripped
    // from a retry row's name.
    const std::wstring rootPrefix = kObjectRootPrefix;

    // Class names as the RTI gives them back may be the class's own name only ("Platform"): discovery reads the
    // dotted path of each class it knows from here.
    m_objectClassPaths.clear();
    // Both path maps are rebuilt from scratch on each call, so a class resolved in an earlier
    // set-up but refused now has no path.
    m_interactionClassPaths.clear();
    for (const ObjectClassRow& row : objectClasses) {
        // A skipped row keeps whatever handle the member already held and is not listed as
        // missing.
        if (row.only2026 && !is2026)
            continue;
        // A reference, so the assignments below, the path record and the success line all use the
        // same member.
        rti1516e::ObjectClassHandle& member = this->*row.member;
        // Keyed by the handle just stored, so it must run after the assignment; it records the
        // full dotted path even when the short name is what succeeded.
        const auto remember = [&](const wchar_t* path) { m_objectClassPaths[member] = toUtf8(path); };
        const QString successLine(row.successLine);
        // The line is tested for %1 at log time. For example, "Successfully got LandSurface class
        // handle: %1" shows the handle's text, and the others are logged unchanged.
        auto succeeded = [&] {
            emit debugMessage(successLine.contains("%1") ? successLine.arg(fromWide(member.toString()))
                                                         : successLine);
        };
        try {
            // If this throws, the member keeps its earlier value, and the branches below decide
            // whether to try again.
            member = m_rtiAmbassador->getObjectClassHandle(row.fomName);
            remember(row.fomName);
            succeeded();
        } catch (const rti1516e::Exception& e) {
            if (row.retryLabel) {
                emit debugMessage(QString(row.failureLine).arg(exceptionText(e)));
                try {
                    // Asks for the name without the root prefix, e.g.
                    // "BaseEntity.PhysicalEntity.Lifeform.Human" for the Human row.
                    member = m_rtiAmbassador->getObjectClassHandle(std::wstring(row.fomName).substr(rootPrefix.size()));
                    // Records the full name from the table, not the shortened one that was
                    // accepted, so every path stored has the same form.
                    remember(row.fomName);
                    emit debugMessage(
                        QString("Successfully got %1 class handle with alternative name").arg(row.retryLabel));
                } catch (const rti1516e::Exception& second) {
                    emit debugMessage(QString("Failed to get %1 class handle with alternative name: %2")
                                          .arg(row.retryLabel, exceptionText(second)));
                    // The full table name is listed, not the shortened one, and the second
                    // failure's text is the one logged.
                    m_missingObjectClasses.insert(row.fomName);
                }
            } else if (row.member == &F::m_sensorFieldOfViewClassHandle) {
                // A FOM of the 2024 and 2025 versions knows the sensor only under its older class; the first
                // failure is expected there and not logged.
                try {
                    member = m_rtiAmbassador->getObjectClassHandle(kLegacySensorClassName);
                    remember(kLegacySensorClassName);
                    emit debugMessage("Successfully got SensorFieldOfView.RectangularPyramid class handle "
                                      "(ZEX TRIAD 2024-2025)");
                } catch (const rti1516e::Exception& second) {
                    // The row's failure line carries the second exception's text; the first
                    // exception is never logged for this row.
                    emit debugMessage(QString(row.failureLine).arg(exceptionText(second)));
                    m_missingObjectClasses.insert(row.fomName);
                    // Both names are listed, since the class was tried under each.
                    m_missingObjectClasses.insert(kLegacySensorClassName);
                }
            } else {
                // Rows with neither a retry nor the sensor fallback: one attempt, then logged and
                // listed.
                emit debugMessage(QString(row.failureLine).arg(exceptionText(e)));
                m_missingObjectClasses.insert(row.fomName);
            }
        }
    }

    for (const InteractionClassRow& row : interactionClasses) {
        if (row.only2026 && !is2026)
            continue;
        try {
            // On an exception the member keeps its earlier value, and no path is recorded for it.
            this->*row.member = m_rtiAmbassador->getInteractionClassHandle(row.fomName);
            // Keyed by the handle just stored, matching the object-class path map.
            m_interactionClassPaths[this->*row.member] = toUtf8(row.fomName);
            emit debugMessage(row.successLine);
        } catch (const rti1516e::Exception& e) {
            emit debugMessage(QString(row.failureLine).arg(exceptionText(e)));
            // Only the table's full name is listed; no alternative name is tried.
            m_missingInteractionClasses.insert(row.fomName);
        }
    }
}
