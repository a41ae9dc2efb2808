/*
 * Looks up RTI attribute handles for the EnvironmentProcess, surface and layer object classes,
 * then subscribes to those classes with them. The acquire methods write the per-attribute handle
 * members, and the subscribe methods read those same members, so the lookups must run first. Each
 * lookup needs its class handle already set. Each lookup is a table of rows, pairing an attribute
 * name with the member that receives its handle, passed to declaration::lookUpAttributes. Each
 * subscription passes a class handle, a handle list and two log texts to
 * declaration::subscribeValid.
 */
#include "federate/HlaFederate.h"

#include "federate/DeclarationSteps.h"

using declaration::AttributeLookup;
using declaration::OnSuccess;

// A ZEX_ subclass is asked only for its own attributes; for the inherited ones the parent's handles serve,
// so its subscription set is its own handles plus the parent's.

void HlaFederate::acquireEnvironmentProcessAttributeHandles()
{
    // Every later step dereferences the ambassador, so without one the method returns at once and
    // every handle member keeps whatever value it held before.
    if (!m_rtiAmbassador)
        return;
    // Asked whatever the class handle holds: without the class, each attribute reports its own refusal.
    const AttributeLookup rows[] = {
        {"ProcessIdentifier", &m_environmentProcessProcessIdentifierHandle, OnSuccess::Plain},
        {"Type", &m_environmentProcessTypeHandle, OnSuccess::Plain},
        {"ModelType", &m_environmentProcessModelTypeHandle, OnSuccess::Plain},
        {"EnvironmentProcessActive", &m_environmentProcessEnvironmentProcessActiveHandle, OnSuccess::Plain},
        {"SequenceNumber", &m_environmentProcessSequenceNumberHandle, OnSuccess::Plain},
        {"EnvironmentRecData", &m_environmentProcessEnvironmentRecDataHandle, OnSuccess::Plain},
    };
    // The class name travels with the class handle and the whole rows array. To add an attribute,
    // add a row here and also add its handle member to the list in subscribeEnvironmentProcesses;
    // otherwise the handle is looked up but never subscribed.
    declaration::lookUpAttributes(*this, *m_rtiAmbassador, m_environmentProcessClassHandle, "EnvironmentProcess",
                                  rows);
}

// Each surface block runs only when its own class is known, whatever its parent's state.
void HlaFederate::acquireSurfaceAttributeHandles()
{
    // Same guard as above: with no ambassador, none of the four class blocks runs and no surface
    // handle member is touched.
    if (!m_rtiAmbassador)
        return;
    // LandSurface has 14 attributes. This same set of 14 handles is reused in the ZEX_LandSurface
    // subscription, so a row added here should also be added to both land subscription lists.
    if (m_landSurfaceClassHandle.isValid()) {
        const AttributeLookup rows[] = {
            {"UniqueId", &m_landSurfaceUniqueIdHandle, OnSuccess::Plain},
            {"Name", &m_landSurfaceNameHandle, OnSuccess::Plain},
            {"ServiceId", &m_landSurfaceServiceIdHandle, OnSuccess::Plain},
            {"GeoReference", &m_landSurfaceGeoReferenceHandle, OnSuccess::Plain},
            {"Snow", &m_landSurfaceSnowHandle, OnSuccess::Plain},
            {"Moisture", &m_landSurfaceMoistureHandle, OnSuccess::Plain},
            {"IceCondition", &m_landSurfaceIceConditionHandle, OnSuccess::Plain},
            {"Temperature", &m_landSurfaceTemperatureHandle, OnSuccess::Plain},
            {"Wind", &m_landSurfaceWindHandle, OnSuccess::Plain},
            {"Precipitation", &m_landSurfacePrecipitationHandle, OnSuccess::Plain},
            {"Haze", &m_landSurfaceHazeHandle, OnSuccess::Plain},
            {"Humidity", &m_landSurfaceHumidityHandle, OnSuccess::Plain},
            {"BarometricPressure", &m_landSurfaceBarometricPressureHandle, OnSuccess::Plain},
            {"VisibilityRange", &m_landSurfaceVisibilityRangeHandle, OnSuccess::Plain},
        };
        // The rows array is a local built fresh on each call and passed whole, so its size gives
        // the number of attributes looked up for LandSurface.
        declaration::lookUpAttributes(*this, *m_rtiAmbassador, m_landSurfaceClassHandle, "LandSurface", rows);
    }
    // ZEX_LandSurface lists only its 11 own attributes. This block still runs when LandSurface is
    // unknown, but the LandSurface block above is then skipped, so the 14 inherited handles are
    // never set by this method.
    if (m_zexLandSurfaceClassHandle.isValid()) {
        // BlowingParticulateMatter came with the 2025 module.
        const AttributeLookup rows[] = {
            {"Priority", &m_zexLandSurfacePriorityHandle, OnSuccess::Plain},
            {"SnowMinimumAltitude", &m_zexLandSurfaceSnowMinimumAltitudeHandle, OnSuccess::Plain},
            {"SnowRoadAccumulation", &m_zexLandSurfaceSnowRoadAccumulationHandle, OnSuccess::Plain},
            {"RainAccumulation", &m_zexLandSurfaceRainAccumulationHandle, OnSuccess::Plain},
            {"ReferenceTemperatureAltitude", &m_zexLandSurfaceReferenceTemperatureAltitudeHandle, OnSuccess::Plain},
            {"ReferencePressureAltitude", &m_zexLandSurfaceReferencePressureAltitudeHandle, OnSuccess::Plain},
            {"IsLightningPresent", &m_zexLandSurfaceIsLightningPresentHandle, OnSuccess::Plain},
            {"VisualObscurantColor", &m_zexLandSurfaceVisualObscurantColorHandle, OnSuccess::Plain},
            {"VisualObscurantHeight", &m_zexLandSurfaceVisualObscurantHeightHandle, OnSuccess::Plain},
            {"WfdWeatherAreaIdentifier", &m_zexLandSurfaceWfdWeatherAreaIdentifierHandle, OnSuccess::Plain},
            {"BlowingParticulateMatter", &m_zexLandSurfaceBlowingParticulateMatterHandle, OnSuccess::Plain,
             "ZEX_LandSurface BlowingParticulateMatter attribute not available (optional 2025 FOM attribute): %1"},
        };
        // Only the BlowingParticulateMatter row has a fourth entry: a message text with a %1 slot
        // that calls the attribute optional. The other rows in this file give none.
        declaration::lookUpAttributes(*this, *m_rtiAmbassador, m_zexLandSurfaceClassHandle, "ZEX_LandSurface", rows);
    }
    // ZEX_WaterSurface is looked up before its parent WaterSurface. The order of the four blocks
    // carries no dependency, because each block reads only its own class handle and writes only
    // its own handle members.
    if (m_zexWaterSurfaceClassHandle.isValid()) {
        const AttributeLookup rows[] = {
            {"Priority", &m_zexWaterSurfacePriorityHandle, OnSuccess::Plain},
            {"Choppiness", &m_zexWaterSurfaceChoppinessHandle, OnSuccess::Plain},
            {"SurgeDepth", &m_zexWaterSurfaceSurgeDepthHandle, OnSuccess::Plain},
            {"SurfaceTransparency", &m_zexWaterSurfaceSurfaceTransparencyHandle, OnSuccess::Plain},
            {"DriveSeaStateFromWind", &m_zexWaterSurfaceDriveSeaStateFromWindHandle, OnSuccess::Plain},
            {"WfdWeatherAreaIdentifier", &m_zexWaterSurfaceWfdWeatherAreaIdentifierHandle, OnSuccess::Plain},
        };
        // Six own attributes are looked up here; the 18 inherited ones come only from the
        // WaterSurface block below.
        declaration::lookUpAttributes(*this, *m_rtiAmbassador, m_zexWaterSurfaceClassHandle, "ZEX_WaterSurface",
                                      rows);
    }
    // WaterSurface is the largest table here, with 18 rows. All 18 handles are reused in the
    // ZEX_WaterSurface subscription, so a change to this table affects two subscription lists.
    if (m_waterSurfaceClassHandle.isValid()) {
        const AttributeLookup rows[] = {
            {"UniqueId", &m_waterSurfaceUniqueIdHandle, OnSuccess::Plain},
            {"Name", &m_waterSurfaceNameHandle, OnSuccess::Plain},
            {"ServiceId", &m_waterSurfaceServiceIdHandle, OnSuccess::Plain},
            {"GeoReference", &m_waterSurfaceGeoReferenceHandle, OnSuccess::Plain},
            {"SeaState", &m_waterSurfaceSeaStateHandle, OnSuccess::Plain},
            {"Salinity", &m_waterSurfaceSalinityHandle, OnSuccess::Plain},
            {"Tide", &m_waterSurfaceTideHandle, OnSuccess::Plain},
            {"Ice", &m_waterSurfaceIceHandle, OnSuccess::Plain},
            {"Current", &m_waterSurfaceCurrentHandle, OnSuccess::Plain},
            {"Wave", &m_waterSurfaceWaveHandle, OnSuccess::Plain},
            {"Swell", &m_waterSurfaceSwellHandle, OnSuccess::Plain},
            {"Temperature", &m_waterSurfaceTemperatureHandle, OnSuccess::Plain},
            {"Wind", &m_waterSurfaceWindHandle, OnSuccess::Plain},
            {"Precipitation", &m_waterSurfacePrecipitationHandle, OnSuccess::Plain},
            {"Haze", &m_waterSurfaceHazeHandle, OnSuccess::Plain},
            {"Humidity", &m_waterSurfaceHumidityHandle, OnSuccess::Plain},
            {"BarometricPressure", &m_waterSurfaceBarometricPressureHandle, OnSuccess::Plain},
            {"VisibilityRange", &m_waterSurfaceVisibilityRangeHandle, OnSuccess::Plain},
        };
        // If WaterSurface is unknown, this call is skipped and the 18 water handles keep their
        // prior values, even though they are still passed when subscribing to ZEX_WaterSurface.
        declaration::lookUpAttributes(*this, *m_rtiAmbassador, m_waterSurfaceClassHandle, "WaterSurface", rows);
    }
}

// Each layer block runs only when its own class is known, whatever its parent's state.
void HlaFederate::acquireLayerAttributeHandles()
{
    // With no ambassador, none of the four layer blocks runs and no layer handle member changes.
    if (!m_rtiAmbassador)
        return;
    // TroposphereLayer has 13 attributes. These are inherited by ZEX_TroposphereLayer and appear
    // again in its subscription list.
    if (m_troposphereLayerClassHandle.isValid()) {
        const AttributeLookup rows[] = {
            {"UniqueId", &m_troposphereLayerUniqueIdHandle, OnSuccess::Plain},
            {"Name", &m_troposphereLayerNameHandle, OnSuccess::Plain},
            {"ServiceId", &m_troposphereLayerServiceIdHandle, OnSuccess::Plain},
            {"GeoReference", &m_troposphereLayerGeoReferenceHandle, OnSuccess::Plain},
            {"Layer", &m_troposphereLayerLayerHandle, OnSuccess::Plain},
            {"Cloud", &m_troposphereLayerCloudHandle, OnSuccess::Plain},
            {"Temperature", &m_troposphereLayerTemperatureHandle, OnSuccess::Plain},
            {"Wind", &m_troposphereLayerWindHandle, OnSuccess::Plain},
            {"Precipitation", &m_troposphereLayerPrecipitationHandle, OnSuccess::Plain},
            {"Haze", &m_troposphereLayerHazeHandle, OnSuccess::Plain},
            {"Humidity", &m_troposphereLayerHumidityHandle, OnSuccess::Plain},
            {"BarometricPressure", &m_troposphereLayerBarometricPressureHandle, OnSuccess::Plain},
            {"VisibilityRange", &m_troposphereLayerVisibilityRangeHandle, OnSuccess::Plain},
        };
        // The class name passed here must match the class handle set above; the two are given
        // together so each row can be resolved on that class.
        declaration::lookUpAttributes(*this, *m_rtiAmbassador, m_troposphereLayerClassHandle, "TroposphereLayer",
                                      rows);
    }
    // ZEX_TroposphereLayer adds only two attributes of its own. Its other 13 handles depend on the
    // TroposphereLayer block above having run with a known class.
    if (m_zexTroposphereLayerClassHandle.isValid()) {
        const AttributeLookup rows[] = {
            {"Priority", &m_zexTroposphereLayerPriorityHandle, OnSuccess::Plain},
            {"WfdWeatherAreaIdentifier", &m_zexTroposphereLayerWfdWeatherAreaIdentifierHandle, OnSuccess::Plain},
        };
        // Only the two own attributes are looked up on the subclass; the parent handles are not
        // looked up again here.
        declaration::lookUpAttributes(*this, *m_rtiAmbassador, m_zexTroposphereLayerClassHandle,
                                      "ZEX_TroposphereLayer", rows);
    }
    // SubsurfaceLayer has 9 attributes, and all 9 are reused in the ZEX_SubsurfaceLayer
    // subscription.
    if (m_subsurfaceLayerClassHandle.isValid()) {
        const AttributeLookup rows[] = {
            {"UniqueId", &m_subsurfaceLayerUniqueIdHandle, OnSuccess::Plain},
            {"Name", &m_subsurfaceLayerNameHandle, OnSuccess::Plain},
            {"ServiceId", &m_subsurfaceLayerServiceIdHandle, OnSuccess::Plain},
            {"GeoReference", &m_subsurfaceLayerGeoReferenceHandle, OnSuccess::Plain},
            {"Layer", &m_subsurfaceLayerLayerHandle, OnSuccess::Plain},
            {"Current", &m_subsurfaceLayerCurrentHandle, OnSuccess::Plain},
            {"Temperature", &m_subsurfaceLayerTemperatureHandle, OnSuccess::Plain},
            {"Salinity", &m_subsurfaceLayerSalinityHandle, OnSuccess::Plain},
            {"BottomType", &m_subsurfaceLayerBottomTypeHandle, OnSuccess::Plain},
        };
        declaration::lookUpAttributes(*this, *m_rtiAmbassador, m_subsurfaceLayerClassHandle, "SubsurfaceLayer",
                                      rows);
    }
    // ZEX_SubsurfaceLayer has its own VisibilityRange row. It is stored in a separate member from
    // the TroposphereLayer VisibilityRange handle, since each handle belongs to the class it was
    // looked up on.
    if (m_zexSubsurfaceLayerClassHandle.isValid()) {
        const AttributeLookup rows[] = {
            {"VisibilityRange", &m_zexSubsurfaceLayerVisibilityRangeHandle, OnSuccess::Plain},
            {"Permeability", &m_zexSubsurfaceLayerPermeabilityHandle, OnSuccess::Plain},
            {"Priority", &m_zexSubsurfaceLayerPriorityHandle, OnSuccess::Plain},
            {"WfdWeatherAreaIdentifier", &m_zexSubsurfaceLayerWfdWeatherAreaIdentifierHandle, OnSuccess::Plain},
        };
        // Four own handles are written here. Nothing in this file makes this block depend on the
        // SubsurfaceLayer block succeeding.
        declaration::lookUpAttributes(*this, *m_rtiAmbassador, m_zexSubsurfaceLayerClassHandle,
                                      "ZEX_SubsurfaceLayer", rows);
    }
}

// EnvironmentProcess has no subclass here, so its subscription holds only its own six handles and
// no parent set.
void HlaFederate::subscribeEnvironmentProcesses()
{
    // Every subscribe method needs the ambassador, so each one returns without subscribing or
    // logging when it is absent.
    if (!m_rtiAmbassador)
        return;
    // All six handles written by acquireEnvironmentProcessAttributeHandles are passed, so that
    // method must run first. The success text ends with "handle count: " and the failure text
    // carries a %1 slot.
    declaration::subscribeValid(
        *this, *m_rtiAmbassador, m_environmentProcessClassHandle,
        {m_environmentProcessProcessIdentifierHandle, m_environmentProcessTypeHandle,
         m_environmentProcessModelTypeHandle, m_environmentProcessEnvironmentProcessActiveHandle,
         m_environmentProcessSequenceNumberHandle, m_environmentProcessEnvironmentRecDataHandle},
        "Successfully subscribed to EnvironmentProcess with handle count: ",
        "Failed to subscribe to EnvironmentProcess: %1");
}

// Each subclass before its parent. A subclass missing from the FOM while its parent is known still gets the
// parent's handles, so the RTI is asked and its refusal is logged under the subclass.
void HlaFederate::subscribeSurfaces()
{
    // Both surface subscriptions depend on the handles left by acquireSurfaceAttributeHandles;
    // calling this first would pass handles that were never looked up.
    if (!m_rtiAmbassador)
        return;
    // This list has 25 handles: the 11 own ZEX_LandSurface handles followed by the 14 LandSurface
    // handles. The parent handles must stay in this list, because the subclass lookup never asks
    // for them.
    declaration::subscribeValid(
        *this, *m_rtiAmbassador, m_zexLandSurfaceClassHandle,
        {m_zexLandSurfacePriorityHandle, m_zexLandSurfaceSnowMinimumAltitudeHandle,
         m_zexLandSurfaceSnowRoadAccumulationHandle, m_zexLandSurfaceRainAccumulationHandle,
         m_zexLandSurfaceReferenceTemperatureAltitudeHandle, m_zexLandSurfaceReferencePressureAltitudeHandle,
         m_zexLandSurfaceIsLightningPresentHandle, m_zexLandSurfaceVisualObscurantColorHandle,
         m_zexLandSurfaceVisualObscurantHeightHandle, m_zexLandSurfaceWfdWeatherAreaIdentifierHandle,
         m_zexLandSurfaceBlowingParticulateMatterHandle, m_landSurfaceUniqueIdHandle, m_landSurfaceNameHandle,
         m_landSurfaceServiceIdHandle, m_landSurfaceGeoReferenceHandle, m_landSurfaceSnowHandle,
         m_landSurfaceMoistureHandle, m_landSurfaceIceConditionHandle, m_landSurfaceTemperatureHandle,
         m_landSurfaceWindHandle, m_landSurfacePrecipitationHandle, m_landSurfaceHazeHandle,
         m_landSurfaceHumidityHandle, m_landSurfaceBarometricPressureHandle, m_landSurfaceVisibilityRangeHandle},
        "Successfully subscribed to ZEX_LandSurface with handle count: ",
        "Failed to subscribe to ZEX_LandSurface: %1");
    // LandSurface gets only its own 14 handles. The same members also appear in the list above, so
    // removing one here leaves it in the subclass subscription.
    declaration::subscribeValid(
        *this, *m_rtiAmbassador, m_landSurfaceClassHandle,
        {m_landSurfaceUniqueIdHandle, m_landSurfaceNameHandle, m_landSurfaceServiceIdHandle,
         m_landSurfaceGeoReferenceHandle, m_landSurfaceSnowHandle, m_landSurfaceMoistureHandle,
         m_landSurfaceIceConditionHandle, m_landSurfaceTemperatureHandle, m_landSurfaceWindHandle,
         m_landSurfacePrecipitationHandle, m_landSurfaceHazeHandle, m_landSurfaceHumidityHandle,
         m_landSurfaceBarometricPressureHandle, m_landSurfaceVisibilityRangeHandle},
        "Successfully subscribed to LandSurface with handle count: ", "Failed to subscribe to LandSurface: %1");
    // This list has 24 handles: the 6 own ZEX_WaterSurface handles followed by all 18 WaterSurface
    // handles.
    declaration::subscribeValid(
        *this, *m_rtiAmbassador, m_zexWaterSurfaceClassHandle,
        {m_zexWaterSurfacePriorityHandle, m_zexWaterSurfaceChoppinessHandle, m_zexWaterSurfaceSurgeDepthHandle,
         m_zexWaterSurfaceSurfaceTransparencyHandle, m_zexWaterSurfaceDriveSeaStateFromWindHandle,
         m_zexWaterSurfaceWfdWeatherAreaIdentifierHandle, m_waterSurfaceUniqueIdHandle, m_waterSurfaceNameHandle,
         m_waterSurfaceServiceIdHandle, m_waterSurfaceGeoReferenceHandle, m_waterSurfaceSeaStateHandle,
         m_waterSurfaceSalinityHandle, m_waterSurfaceTideHandle, m_waterSurfaceIceHandle,
         m_waterSurfaceCurrentHandle, m_waterSurfaceWaveHandle, m_waterSurfaceSwellHandle,
         m_waterSurfaceTemperatureHandle, m_waterSurfaceWindHandle, m_waterSurfacePrecipitationHandle,
         m_waterSurfaceHazeHandle, m_waterSurfaceHumidityHandle, m_waterSurfaceBarometricPressureHandle,
         m_waterSurfaceVisibilityRangeHandle},
        "Successfully subscribed to ZEX_WaterSurface with handle count: ",
        "Failed to subscribe to ZEX_WaterSurface: %1");
    // WaterSurface is subscribed after its subclass, with the same 18 handles that end the
    // ZEX_WaterSurface list.
    declaration::subscribeValid(
        *this, *m_rtiAmbassador, m_waterSurfaceClassHandle,
        {m_waterSurfaceUniqueIdHandle, m_waterSurfaceNameHandle, m_waterSurfaceServiceIdHandle,
         m_waterSurfaceGeoReferenceHandle, m_waterSurfaceSeaStateHandle, m_waterSurfaceSalinityHandle,
         m_waterSurfaceTideHandle, m_waterSurfaceIceHandle, m_waterSurfaceCurrentHandle, m_waterSurfaceWaveHandle,
         m_waterSurfaceSwellHandle, m_waterSurfaceTemperatureHandle, m_waterSurfaceWindHandle,
         m_waterSurfacePrecipitationHandle, m_waterSurfaceHazeHandle, m_waterSurfaceHumidityHandle,
         m_waterSurfaceBarometricPressureHandle, m_waterSurfaceVisibilityRangeHandle},
        "Successfully subscribed to WaterSurface with handle count: ", "Failed to subscribe to WaterSurface: %1");
}

// As for the surfaces: each subclass first, with its own handles plus the parent's.
void HlaFederate::subscribeLayers()
{
    // Like the surfaces, these subscriptions read handles that only acquireLayerAttributeHandles
    // writes.
    if (!m_rtiAmbassador)
        return;
    // This list has 15 handles. Here the 13 TroposphereLayer handles come first and the 2 own ZEX
    // handles last, the opposite order from the surface lists.
    declaration::subscribeValid(
        *this, *m_rtiAmbassador, m_zexTroposphereLayerClassHandle,
        {m_troposphereLayerUniqueIdHandle, m_troposphereLayerNameHandle, m_troposphereLayerServiceIdHandle,
         m_troposphereLayerGeoReferenceHandle, m_troposphereLayerLayerHandle, m_troposphereLayerCloudHandle,
         m_troposphereLayerTemperatureHandle, m_troposphereLayerWindHandle, m_troposphereLayerPrecipitationHandle,
         m_troposphereLayerHazeHandle, m_troposphereLayerHumidityHandle, m_troposphereLayerBarometricPressureHandle,
         m_troposphereLayerVisibilityRangeHandle, m_zexTroposphereLayerPriorityHandle,
         m_zexTroposphereLayerWfdWeatherAreaIdentifierHandle},
        "Successfully subscribed to ZEX_TroposphereLayer with handle count: ",
        "Failed to subscribe to ZEX_TroposphereLayer: %1");
    // TroposphereLayer gets its own 13 handles. These are the first 13 entries of the
    // ZEX_TroposphereLayer list above.
    declaration::subscribeValid(
        *this, *m_rtiAmbassador, m_troposphereLayerClassHandle,
        {m_troposphereLayerUniqueIdHandle, m_troposphereLayerNameHandle, m_troposphereLayerServiceIdHandle,
         m_troposphereLayerGeoReferenceHandle, m_troposphereLayerLayerHandle, m_troposphereLayerCloudHandle,
         m_troposphereLayerTemperatureHandle, m_troposphereLayerWindHandle, m_troposphereLayerPrecipitationHandle,
         m_troposphereLayerHazeHandle, m_troposphereLayerHumidityHandle, m_troposphereLayerBarometricPressureHandle,
         m_troposphereLayerVisibilityRangeHandle},
        "Successfully subscribed to TroposphereLayer with handle count: ",
        "Failed to subscribe to TroposphereLayer: %1");
    // This list has 13 handles: the 9 SubsurfaceLayer handles followed by the 4 own
    // ZEX_SubsurfaceLayer handles, again parent first.
    declaration::subscribeValid(
        *this, *m_rtiAmbassador, m_zexSubsurfaceLayerClassHandle,
        {m_subsurfaceLayerUniqueIdHandle, m_subsurfaceLayerNameHandle, m_subsurfaceLayerServiceIdHandle,
         m_subsurfaceLayerGeoReferenceHandle, m_subsurfaceLayerLayerHandle, m_subsurfaceLayerCurrentHandle,
         m_subsurfaceLayerTemperatureHandle, m_subsurfaceLayerSalinityHandle, m_subsurfaceLayerBottomTypeHandle,
         m_zexSubsurfaceLayerVisibilityRangeHandle, m_zexSubsurfaceLayerPermeabilityHandle,
         m_zexSubsurfaceLayerPriorityHandle, m_zexSubsurfaceLayerWfdWeatherAreaIdentifierHandle},
        "Successfully subscribed to ZEX_SubsurfaceLayer with handle count: ",
        "Failed to subscribe to ZEX_SubsurfaceLayer: %1");
    // SubsurfaceLayer is subscribed last, with only its own 9 handles, after its subclass has been
    // subscribed with the same 9 plus 4.
    declaration::subscribeValid(
        *this, *m_rtiAmbassador, m_subsurfaceLayerClassHandle,
        {m_subsurfaceLayerUniqueIdHandle, m_subsurfaceLayerNameHandle, m_subsurfaceLayerServiceIdHandle,
         m_subsurfaceLayerGeoReferenceHandle, m_subsurfaceLayerLayerHandle, m_subsurfaceLayerCurrentHandle,
         m_subsurfaceLayerTemperatureHandle, m_subsurfaceLayerSalinityHandle, m_subsurfaceLayerBottomTypeHandle},
        "Successfully subscribed to SubsurfaceLayer with handle count: ",
        "Failed to subscribe to SubsurfaceLayer: %1");
}
