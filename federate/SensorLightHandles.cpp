/*
 * Looks up and subscribes the attributes of the sensor field-of-view class and, for the "2026" FOM
 * only, of the SearchLight and LaserLight classes. Most look-ups go through tables handed to the
 * declaration helpers. Two sensor attributes are instead tried first under their current name and
 * then under an older one. The subscribe step reads the same handle members the look-up fills, so
 * it is meant to follow it. Both methods compare m_fomVersion with one constant, so they agree on
 * which classes apply.
 */
#include "federate/HlaFederate.h"

#include "federate/DeclarationSteps.h"
#include "federate/FederateText.h"

#include <RTI/Exception.h>

using declaration::AttributeLookup;
using declaration::OnSuccess;

namespace {

// Compared by exact match with the std::string version: "2026" qualifies, while "2025" or "2026.0"
// do not.
const char* const kSearchAndLaserLightVersion = "2026";

// The sensor of the 2024 and 2025 modules (SensorFieldOfView.RectangularPyramid) knows two attributes under
// older names. The current name is tried first; only when both are refused is a failure logged.
void lookUpWithLegacyName(HlaFederate& federate, rti1516e::RTIambassador& rti,
                          rti1516e::ObjectClassHandle sensorClass, const char* name, const char* legacyName,
                          rti1516e::AttributeHandle& member)
{
    // Separate try blocks keep the two names independent: a refusal of the current name is
    // swallowed and falls through to the legacy attempt.
    try {
        // QString turns the narrow name into the wide string that the RTI call takes.
        member = rti.getAttributeHandle(sensorClass, QString(name).toStdWString());
        // The handle's toString text is logged after the name.
        emit federate.debugMessage(QString("Successfully got Sensor %1 attribute handle (2026+): %2")
                                       .arg(name, fromWide(member.toString())));
        // Returning here keeps the legacy name from being asked once the current name has
        // answered.
        return;
    } catch (const rti1516e::Exception&) {
    }
    try {
        // Writes the same member as the first try, so later code reads one field whichever name
        // the module uses.
        member = rti.getAttributeHandle(sensorClass, QString(legacyName).toStdWString());
        emit federate.debugMessage(QString("Successfully got Sensor %1 attribute handle (legacy): %2")
                                       .arg(legacyName, fromWide(member.toString())));
    } catch (const rti1516e::Exception& e) {
        // Only the legacy name and the second exception are logged; the first exception is
        // dropped. With neither HostObjectIdentifier nor Host known, the line reads "Failed to get
        // Sensor Host attribute handle", and the member is left unchanged.
        emit federate.debugMessage(
            QString("Failed to get Sensor %1 attribute handle: %2").arg(legacyName, exceptionText(e)));
    }
}

} // namespace

// Sensor attributes are asked only when the sensor class handle is valid. Each light needs both a
// valid class handle and the "2026" FOM. Every table row uses WithHandle, so success lines are
// requested with the handle text.
void HlaFederate::acquireSensorAndLightAttributeHandles()
{
    if (!m_rtiAmbassador)
        return;
    // Computed once for the sensor's extra rows and for both light blocks.
    const bool is2026 = m_fomVersion == kSearchAndLaserLightVersion;

    if (m_sensorFieldOfViewClassHandle.isValid()) {
        // The host identifier, Id and relative position are asked in this order before the common
        // table, so the log lines follow the same order.
        lookUpWithLegacyName(*this, *m_rtiAmbassador, m_sensorFieldOfViewClassHandle, "HostObjectIdentifier", "Host",
                             m_sensorFieldOfViewHostObjectIdentifierHandle);
        // Id is asked under one name only, so it goes through the single-row helper.
        declaration::lookUpAttribute(*this, *m_rtiAmbassador, m_sensorFieldOfViewClassHandle, "Sensor",
                                     {"Id", &m_sensorFieldOfViewIdHandle, OnSuccess::WithHandle});
        lookUpWithLegacyName(*this, *m_rtiAmbassador, m_sensorFieldOfViewClassHandle, "RelativePosition",
                             "RelativeLocation", m_sensorFieldOfViewRelativePositionHandle);
        // Asked in every FOM version, each under a single name.
        const AttributeLookup common[] = {
            {"Radius", &m_sensorFieldOfViewRadiusHandle, OnSuccess::WithHandle},
            {"TrackingMode", &m_sensorFieldOfViewTrackingModeHandle, OnSuccess::WithHandle},
            {"RelativeOrientation", &m_sensorFieldOfViewRelativeOrientationHandle, OnSuccess::WithHandle},
            {"TargetedEntity", &m_sensorFieldOfViewTargetedEntityHandle, OnSuccess::WithHandle},
            {"TargetedLocation", &m_sensorFieldOfViewTargetedLocationHandle, OnSuccess::WithHandle},
            {"MinimumAzimuthAngle", &m_sensorFieldOfViewMinimumAzimuthAngleHandle, OnSuccess::WithHandle},
            {"MaximumAzimuthAngle", &m_sensorFieldOfViewMaximumAzimuthAngleHandle, OnSuccess::WithHandle},
            {"MinimumElevationAngle", &m_sensorFieldOfViewMinimumElevationAngleHandle, OnSuccess::WithHandle},
            {"MaximumElevationAngle", &m_sensorFieldOfViewMaximumElevationAngleHandle, OnSuccess::WithHandle},
            {"MaximumZoomLevel", &m_sensorFieldOfViewMaximumZoomLevelHandle, OnSuccess::WithHandle},
            {"ZoomLevel", &m_sensorFieldOfViewZoomLevelHandle, OnSuccess::WithHandle},
            {"Color", &m_sensorFieldOfViewColorHandle, OnSuccess::WithHandle},
            {"XHalfAngle", &m_sensorFieldOfViewXHalfAngleHandle, OnSuccess::WithHandle},
            {"YHalfAngle", &m_sensorFieldOfViewYHalfAngleHandle, OnSuccess::WithHandle},
        };
        declaration::lookUpAttributes(*this, *m_rtiAmbassador, m_sensorFieldOfViewClassHandle, "Sensor", common);
        // Only the 2026 sensor gets these three rows. On older versions their members keep
        // whatever they held before.
        if (is2026) {
            const AttributeLookup current[] = {
                {"EntityIdentifier", &m_sensorFieldOfViewEntityIdentifierHandle, OnSuccess::WithHandle},
                {"TargetRelativePosition", &m_sensorFieldOfViewTargetRelativePositionHandle, OnSuccess::WithHandle},
                {"PowerOn", &m_sensorFieldOfViewPowerOnHandle, OnSuccess::WithHandle},
            };
            declaration::lookUpAttributes(*this, *m_rtiAmbassador, m_sensorFieldOfViewClassHandle, "Sensor",
                                          current);
        }
    }

    // Both conditions are needed: an older FOM skips this block even when the class handle is
    // valid.
    if (is2026 && m_searchLightClassHandle.isValid()) {
        const AttributeLookup rows[] = {
            {"HostObjectIdentifier", &m_searchLightHostObjectIdentifierHandle, OnSuccess::WithHandle},
            {"Id", &m_searchLightIdHandle, OnSuccess::WithHandle},
            {"TrackingMode", &m_searchLightTrackingModeHandle, OnSuccess::WithHandle},
            {"RelativeOrientation", &m_searchLightRelativeOrientationHandle, OnSuccess::WithHandle},
            {"TargetedEntity", &m_searchLightTargetedEntityHandle, OnSuccess::WithHandle},
            {"TargetedLocation", &m_searchLightTargetedLocationHandle, OnSuccess::WithHandle},
            {"TargetRelativePosition", &m_searchLightTargetRelativePositionHandle, OnSuccess::WithHandle},
            {"PowerOn", &m_searchLightPowerOnHandle, OnSuccess::WithHandle},
            {"EntityIdentifier", &m_searchLightEntityIdentifierHandle, OnSuccess::WithHandle},
            {"Intensity", &m_searchLightIntensityHandle, OnSuccess::WithHandle},
            {"Range", &m_searchLightRangeHandle, OnSuccess::WithHandle},
            {"LightType", &m_searchLightLightTypeHandle, OnSuccess::WithHandle},
            {"Color", &m_searchLightColorHandle, OnSuccess::WithHandle},
            {"ConeAngle", &m_searchLightConeAngleHandle, OnSuccess::WithHandle},
        };
        // "SearchLight" is the class word for the helper's log lines.
        declaration::lookUpAttributes(*this, *m_rtiAmbassador, m_searchLightClassHandle, "SearchLight", rows);
    }

    if (is2026 && m_laserLightClassHandle.isValid()) {
        const AttributeLookup rows[] = {
            {"HostObjectIdentifier", &m_laserLightHostObjectIdentifierHandle, OnSuccess::WithHandle},
            {"Id", &m_laserLightIdHandle, OnSuccess::WithHandle},
            {"TrackingMode", &m_laserLightTrackingModeHandle, OnSuccess::WithHandle},
            {"RelativeOrientation", &m_laserLightRelativeOrientationHandle, OnSuccess::WithHandle},
            {"TargetedEntity", &m_laserLightTargetedEntityHandle, OnSuccess::WithHandle},
            {"TargetedLocation", &m_laserLightTargetedLocationHandle, OnSuccess::WithHandle},
            {"TargetRelativePosition", &m_laserLightTargetRelativePositionHandle, OnSuccess::WithHandle},
            {"PowerOn", &m_laserLightPowerOnHandle, OnSuccess::WithHandle},
            {"EntityIdentifier", &m_laserLightEntityIdentifierHandle, OnSuccess::WithHandle},
            {"Spread", &m_laserLightSpreadHandle, OnSuccess::WithHandle},
            {"Signal_Maybe", &m_laserLightSignal_MaybeHandle, OnSuccess::WithHandle},
            {"Wavelength", &m_laserLightWavelengthHandle, OnSuccess::WithHandle},
        };
        // "LaserLight" is the class word for the helper's log lines.
        declaration::lookUpAttributes(*this, *m_rtiAmbassador, m_laserLightClassHandle, "LaserLight", rows);
    }
}

// Subscribes the sensor class with all twenty of its handle members. The two light classes are
// subscribed only for the "2026" FOM and only when their class handles are valid.
void HlaFederate::subscribeSensorsAndLights()
{
    if (!m_rtiAmbassador)
        return;
    const bool is2026 = m_fomVersion == kSearchAndLaserLightVersion;

    // No isValid test comes first. The sensor class handle and all twenty members go to
    // subscribeValid as they stand, including the three 2026-only members on older FOMs.
    declaration::subscribeValid(
        *this, *m_rtiAmbassador, m_sensorFieldOfViewClassHandle,
        {m_sensorFieldOfViewHostObjectIdentifierHandle, m_sensorFieldOfViewIdHandle,
         m_sensorFieldOfViewRelativePositionHandle, m_sensorFieldOfViewRadiusHandle,
         m_sensorFieldOfViewTrackingModeHandle, m_sensorFieldOfViewRelativeOrientationHandle,
         m_sensorFieldOfViewTargetedEntityHandle, m_sensorFieldOfViewTargetedLocationHandle,
         m_sensorFieldOfViewMinimumAzimuthAngleHandle, m_sensorFieldOfViewMaximumAzimuthAngleHandle,
         m_sensorFieldOfViewMinimumElevationAngleHandle, m_sensorFieldOfViewMaximumElevationAngleHandle,
         m_sensorFieldOfViewMaximumZoomLevelHandle, m_sensorFieldOfViewZoomLevelHandle,
         m_sensorFieldOfViewColorHandle, m_sensorFieldOfViewXHalfAngleHandle, m_sensorFieldOfViewYHalfAngleHandle,
         m_sensorFieldOfViewEntityIdentifierHandle, m_sensorFieldOfViewTargetRelativePositionHandle,
         m_sensorFieldOfViewPowerOnHandle},
        "Successfully subscribed to SensorFieldOfView with handle count: ",
        "Failed to subscribe to SensorFieldOfView: %1");

    // This list mirrors the SearchLight look-up table, so a row added there must also be added
    // here to be subscribed.
    if (is2026 && m_searchLightClassHandle.isValid())
        declaration::subscribeValid(
            *this, *m_rtiAmbassador, m_searchLightClassHandle,
            {m_searchLightHostObjectIdentifierHandle, m_searchLightIdHandle, m_searchLightTrackingModeHandle,
             m_searchLightRelativeOrientationHandle, m_searchLightTargetedEntityHandle,
             m_searchLightTargetedLocationHandle, m_searchLightTargetRelativePositionHandle,
             m_searchLightPowerOnHandle, m_searchLightEntityIdentifierHandle, m_searchLightIntensityHandle,
             m_searchLightRangeHandle, m_searchLightLightTypeHandle, m_searchLightColorHandle,
             m_searchLightConeAngleHandle},
            "Successfully subscribed to SearchLight with handle count: ", "Failed to subscribe to SearchLight: %1");

    // Twelve members, matching the twelve LaserLight look-up rows; the two lists must be kept in
    // step.
    if (is2026 && m_laserLightClassHandle.isValid())
        declaration::subscribeValid(
            *this, *m_rtiAmbassador, m_laserLightClassHandle,
            {m_laserLightHostObjectIdentifierHandle, m_laserLightIdHandle, m_laserLightTrackingModeHandle,
             m_laserLightRelativeOrientationHandle, m_laserLightTargetedEntityHandle,
             m_laserLightTargetedLocationHandle, m_laserLightTargetRelativePositionHandle,
             m_laserLightPowerOnHandle, m_laserLightEntityIdentifierHandle, m_laserLightSpreadHandle,
             m_laserLightSignal_MaybeHandle, m_laserLightWavelengthHandle},
            "Successfully subscribed to LaserLight with handle count: ", "Failed to subscribe to LaserLight: %1");
}
