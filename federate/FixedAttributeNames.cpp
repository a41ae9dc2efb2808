/*
 * Fills m_attributeNames, keyed by object class and attribute handle, with a display name for each
 * attribute of the non-entity classes, and logs a count per class. Each class's rows are NameRow
 * lists handed to writeNames, which skips invalid handles and overwrites any name already stored
 * under the same key. Most classes go through the block lambda, which does nothing for an invalid
 * class handle and otherwise logs one count line. The aggregate, ZEX_ and subsurface classes are
 * written directly so that their counts can be summed. The counts gather in locals and are
 * reported together in one summary line at the end.
 */
#include "federate/HlaFederate.h"

#include <cstdint>
#include <initializer_list>

// The fixed half of the attribute-name map: the names of the non-entity attributes, block by block, with the
// summary lines up to the universal one. buildClassAttributeMappings calls it right after the entity half and
// then reports the map's total.

namespace {

// One row of a class's name table: the name to store and the attribute handle it is stored under.
// writeNames skips a row whose handle is invalid, so a class that lacks one attribute loses only
// that name.
struct NameRow
{
    // Every row here points at a string literal, and writeNames copies it into the map's
    // std::string, so a row need not outlive the call.
    const char* name;
    rti1516e::AttributeHandle handle;
};

using NameMap = std::map<std::pair<rti1516e::ObjectClassHandle, rti1516e::AttributeHandle>, std::string>;

// Names the valid handles under objectClass, replacing earlier names; returns how many rows were written.
std::uint32_t writeNames(NameMap& names, rti1516e::ObjectClassHandle objectClass, std::initializer_list<NameRow> rows)
{
    // Counts rows written, not new keys, so a row that overwrites an earlier name still adds one.
    // With 8 rows, 2 of them with invalid handles, the result is 6 whatever the map held before.
    std::uint32_t written = 0;
    for (const NameRow& row : rows) {
        // A class the FOM has, but with some attributes absent, still gets names for the rest;
        // skipped rows are not counted.
        if (!row.handle.isValid())
            continue;
        // The key pairs class with attribute, so one attribute handle can carry a name under a
        // parent class and again under a ZEX_ subclass. operator[] replaces any earlier name for
        // that pair, so within one call a later row with the same handle wins.
        names[{objectClass, row.handle}] = row.name;
        ++written;
    }
    return written;
}

} // namespace

// Must run after the entity half has filled the map and before anything else writes it, since its
// first step reads the map's size as the NETN count; it only adds or replaces names and never
// erases them.
void HlaFederate::buildFixedAttributeNames()
{
    // A set-up starts from an empty map and the entity half is its only writer before this point, so the map's
    // size here is what the entity half added.
    const auto netnCount = static_cast<std::uint32_t>(m_attributeNames.size());

    // One total for both aggregate classes. With 8 AggregateEntity rows and 2 NETN_Aggregate rows,
    // the first line prints 8, the NETN_Aggregate line prints the running 10, and both summaries
    // print 10.
    std::uint32_t aggregateCount = 0;
    // The two aggregate classes are checked separately, so NETN_Aggregate names are written even
    // when AggregateEntity is absent; the sum then holds only the NETN_Aggregate rows.
    if (m_aggregateEntityClassHandle.isValid()) {
        aggregateCount += writeNames(m_attributeNames, m_aggregateEntityClassHandle,
                                     {{"AggregateIdentifier", m_aggregateEntityEntityIdentifierHandle},
                                      {"AggregateType", m_aggregateEntityEntityTypeHandle},
                                      {"Spatial", m_aggregateEntitySpatialHandle},
                                      {"ForceIdentifier", m_aggregateEntityForceIdentifierHandle},
                                      {"Marking", m_aggregateEntityAggregateMarkingHandle},
                                      {"AggregateState", m_aggregateEntityAggregateStateHandle},
                                      {"SubAggregateIdentifiers", m_aggregateEntitySubAggregateIdentifiersHandle},
                                      {"SilentAggregates", m_aggregateEntitySilentAggregatesHandle}});
        emit debugMessage(QString("Mapped %1 AggregateEntity attributes").arg(aggregateCount));
    }
    if (m_netnAggregateClassHandle.isValid()) {
        aggregateCount += writeNames(m_attributeNames, m_netnAggregateClassHandle,
                                     {{"NetnUniqueId", m_netnAggregateUniqueIdHandle},
                                      {"NetnCallsign", m_netnAggregateCallsignHandle}});
        emit debugMessage(
            QString("Mapped NETN_Aggregate attributes, total aggregate attributes: %1").arg(aggregateCount));
    }
    // Logged after the aggregate classes and before the rest. Its NETN figure is the count read at
    // the start, unaffected by the names written since.
    emit debugMessage(QString("Class-aware attribute handle mapping complete. Total NETN attributes mapped: %1, "
                              "Total aggregate attributes mapped: %2")
                          .arg(netnCount)
                          .arg(aggregateCount));

    // A block runs only for a class the FOM has; its line reports the rows written, 0 included.
    const auto block = [this](rti1516e::ObjectClassHandle objectClass, const char* line,
                              std::initializer_list<NameRow> rows) -> std::uint32_t {
        // An invalid class handle writes no rows and logs no line, and its summary field gets 0.
        if (!objectClass.isValid())
            return 0;
        // Invalid attribute handles are already dropped, so the logged count is the number of rows
        // with valid handles.
        const std::uint32_t written = writeNames(m_attributeNames, objectClass, rows);
        // line must hold %1, which QString::arg fills with the count; without a placeholder, arg
        // returns the text with no count in it.
        emit debugMessage(QString(line).arg(written));
        return written;
    };

    const std::uint32_t wfdCount = block(
        m_wfdExtendedAttributesClassHandle, "Mapped %1 WFD Extended Attributes",
        {{"AssociatedObjectIdentifier", m_wfdExtendedAttributesAssociatedObjectIdentifierHandle},
         {"WfdObjectDataVersion", m_wfdExtendedAttributesWfdObjectDataVersionHandle},
         {"WfdPropertyVersion", m_wfdExtendedAttributesWfdPropertyVersionHandle},
         {"AssociatedEntityIdentifier", m_wfdExtendedAttributesAssociatedEntityIdentifierHandle},
         {"ObjectLabel", m_wfdExtendedAttributesObjectLabelHandle},
         {"EchelonId", m_wfdExtendedAttributesEchelonIdHandle},
         {"OverlayParent", m_wfdExtendedAttributesOverlayParentHandle},
         {"WfdFlags", m_wfdExtendedAttributesWfdFlagsHandle},
         {"WfdSessionId", m_wfdExtendedAttributesWfdSessionIdHandle},
         {"MessageVersionSupported", m_wfdExtendedAttributesWfdMessageVersionSupportedHandle},
         {"RulesOfEngagement", m_wfdExtendedAttributesRulesOfEngagementHandle},
         {"BoundingVolume", m_wfdExtendedAttributesBoundingVolumeHandle},
         {"BoundingVolumeOffset", m_wfdExtendedAttributesBoundingVolumeOffsetHandle},
         {"SimEngineAddress", m_wfdExtendedAttributesSimEngineAddressHandle},
         {"Markings", m_wfdExtendedAttributesMarkingsHandle},
         {"ExtendedData", m_wfdExtendedAttributesExtendedDataHandle}});

    const std::uint32_t mimicCount = block(m_mimicObjectClassHandle, "Mapped %1 Mimic Object attributes",
                                           {{"EntityIdentifier", m_mimicObjectEntityIdentifierHandle},
                                            {"ObjectIdentifier", m_mimicObjectObjectIdentifierHandle},
                                            {"Type", m_mimicObjectMimicTypeHandle},
                                            {"Appearance", m_mimicObjectMimicAppearanceHandle},
                                            {"Action", m_mimicObjectMimicActionHandle},
                                            {"Visible", m_mimicObjectMimicVisibleHandle},
                                            {"ShapeVariation", m_mimicObjectMimicShapeVariationHandle},
                                            {"CharacterScale", m_mimicObjectMimicCharacterScaleHandle},
                                            {"BodyWeight", m_mimicObjectMimicBodyWeightHandle},
                                            {"CharacterPatches", m_mimicObjectMimicCharacterPatchesHandle}});

    // The result is dropped: this count appears only in its own line, and the summary has no
    // RadioTransmitter field.
    block(m_radioTransmitterClassHandle, "Mapped %1 RadioTransmitter attributes",
          {{"EntityIdentifier", m_radioTransmitterEntityIdentifierHandle},
           {"HostObjectIdentifier", m_radioTransmitterHostObjectIdentifierHandle},
           {"RelativePosition", m_radioTransmitterRelativePositionHandle},
           {"AntennaPatternData", m_radioTransmitterAntennaPatternDataHandle},
           {"CryptographicMode", m_radioTransmitterCryptographicModeHandle},
           {"CryptoSystem", m_radioTransmitterCryptoSystemHandle},
           {"EncryptionKeyIdentifier", m_radioTransmitterEncryptionKeyIdentifierHandle},
           {"Frequency", m_radioTransmitterFrequencyHandle},
           {"FrequencyBandwidth", m_radioTransmitterFrequencyBandwidthHandle},
           {"RadioIndex", m_radioTransmitterRadioIndexHandle},
           {"RadioInputSource", m_radioTransmitterRadioInputSourceHandle},
           {"RadioSystemType", m_radioTransmitterRadioSystemTypeHandle},
           {"RFModulationSystemType", m_radioTransmitterRFModulationSystemTypeHandle},
           {"RFModulationType", m_radioTransmitterRFModulationTypeHandle},
           {"SpreadSpectrum", m_radioTransmitterSpreadSpectrumHandle},
           {"StreamTag", m_radioTransmitterStreamTagHandle},
           {"TimeHopInUse", m_radioTransmitterTimeHopInUseHandle},
           {"TransmitterOperationalStatus", m_radioTransmitterTransmitterOperationalStatusHandle},
           {"TransmittedPower", m_radioTransmitterTransmittedPowerHandle},
           {"WorldLocation", m_radioTransmitterWorldLocationHandle}});

    const std::uint32_t environmentCount =
        block(m_environmentProcessClassHandle, "Mapped %1 Environment Process attributes",
              {{"ProcessIdentifier", m_environmentProcessProcessIdentifierHandle},
               {"Type", m_environmentProcessTypeHandle},
               {"ModelType", m_environmentProcessModelTypeHandle},
               {"EnvironmentProcessActive", m_environmentProcessEnvironmentProcessActiveHandle},
               {"SequenceNumber", m_environmentProcessSequenceNumberHandle},
               {"EnvironmentRecData", m_environmentProcessEnvironmentRecDataHandle}});

    // Kept as a named list because it is written twice, under LandSurface and under
    // ZEX_LandSurface. The list's backing array lives as long as this local, so both uses read the
    // same rows and give the two classes the same names.
    const std::initializer_list<NameRow> landSurface = {
        {"UniqueId", m_landSurfaceUniqueIdHandle},
        {"Name", m_landSurfaceNameHandle},
        {"ServiceId", m_landSurfaceServiceIdHandle},
        {"GeoReference", m_landSurfaceGeoReferenceHandle},
        {"Temperature", m_landSurfaceTemperatureHandle},
        {"Wind", m_landSurfaceWindHandle},
        {"Precipitation", m_landSurfacePrecipitationHandle},
        {"Haze", m_landSurfaceHazeHandle},
        {"Humidity", m_landSurfaceHumidityHandle},
        {"BarometricPressure", m_landSurfaceBarometricPressureHandle},
        {"VisibilityRange", m_landSurfaceVisibilityRangeHandle},
        {"Snow", m_landSurfaceSnowHandle},
        {"Moisture", m_landSurfaceMoistureHandle},
        {"IceCondition", m_landSurfaceIceConditionHandle}};
    // Only the LandSurface count goes into the summary; the ZEX_LandSurface rows are reported by
    // their own line alone.
    const std::uint32_t landSurfaceCount =
        block(m_landSurfaceClassHandle, "Mapped %1 LandSurface attributes", landSurface);

    // Depends only on the ZEX_ class handle. If LandSurface is absent, the inherited rows with
    // invalid handles are skipped and the count covers the ZEX_ rows alone.
    if (m_zexLandSurfaceClassHandle.isValid()) {
        // The ZEX_-specific rows go first and the inherited rows second, so if a handle appeared
        // in both lists the inherited name would be the one kept.
        std::uint32_t written = writeNames(
            m_attributeNames, m_zexLandSurfaceClassHandle,
            {{"Priority", m_zexLandSurfacePriorityHandle},
             {"SnowMinimumAltitude", m_zexLandSurfaceSnowMinimumAltitudeHandle},
             {"SnowRoadAccumulation", m_zexLandSurfaceSnowRoadAccumulationHandle},
             {"RainAccumulation", m_zexLandSurfaceRainAccumulationHandle},
             {"ReferenceTemperatureAltitude", m_zexLandSurfaceReferenceTemperatureAltitudeHandle},
             {"ReferencePressureAltitude", m_zexLandSurfaceReferencePressureAltitudeHandle},
             {"IsLightningPresent", m_zexLandSurfaceIsLightningPresentHandle},
             {"VisualObscurantColor", m_zexLandSurfaceVisualObscurantColorHandle},
             {"VisualObscurantHeight", m_zexLandSurfaceVisualObscurantHeightHandle},
             {"WfdWeatherAreaIdentifier", m_zexLandSurfaceWfdWeatherAreaIdentifierHandle},
             {"BlowingParticulateMatter", m_zexLandSurfaceBlowingParticulateMatterHandle}});
        // written sums both calls: 11 ZEX_ rows and 14 inherited rows, all valid, give 25.
        written += writeNames(m_attributeNames, m_zexLandSurfaceClassHandle, landSurface);
        emit debugMessage(QString("Mapped %1 ZEX_LandSurface attributes (including inherited)").arg(written));
    }

    // Used under ZEX_WaterSurface before WaterSurface's own block runs. The two writes use
    // different class keys, so their order does not change the map.
    const std::initializer_list<NameRow> waterSurface = {
        {"UniqueId", m_waterSurfaceUniqueIdHandle},
        {"Name", m_waterSurfaceNameHandle},
        {"ServiceId", m_waterSurfaceServiceIdHandle},
        {"GeoReference", m_waterSurfaceGeoReferenceHandle},
        {"Temperature", m_waterSurfaceTemperatureHandle},
        {"Wind", m_waterSurfaceWindHandle},
        {"Precipitation", m_waterSurfacePrecipitationHandle},
        {"Haze", m_waterSurfaceHazeHandle},
        {"Humidity", m_waterSurfaceHumidityHandle},
        {"BarometricPressure", m_waterSurfaceBarometricPressureHandle},
        {"VisibilityRange", m_waterSurfaceVisibilityRangeHandle},
        {"SeaState", m_waterSurfaceSeaStateHandle},
        {"Salinity", m_waterSurfaceSalinityHandle},
        {"Tide", m_waterSurfaceTideHandle},
        {"Ice", m_waterSurfaceIceHandle},
        {"Current", m_waterSurfaceCurrentHandle},
        {"Wave", m_waterSurfaceWaveHandle},
        {"Swell", m_waterSurfaceSwellHandle}};
    if (m_zexWaterSurfaceClassHandle.isValid()) {
        std::uint32_t written =
            writeNames(m_attributeNames, m_zexWaterSurfaceClassHandle,
                       {{"Priority", m_zexWaterSurfacePriorityHandle},
                        {"Choppiness", m_zexWaterSurfaceChoppinessHandle},
                        {"SurgeDepth", m_zexWaterSurfaceSurgeDepthHandle},
                        {"SurfaceTransparency", m_zexWaterSurfaceSurfaceTransparencyHandle},
                        {"DriveSeaStateFromWind", m_zexWaterSurfaceDriveSeaStateFromWindHandle},
                        {"WfdWeatherAreaIdentifier", m_zexWaterSurfaceWfdWeatherAreaIdentifierHandle}});
        // 6 ZEX_ rows plus 18 inherited rows, all valid, give 24; as with the land case, this
        // total stays out of the summary.
        written += writeNames(m_attributeNames, m_zexWaterSurfaceClassHandle, waterSurface);
        emit debugMessage(QString("Mapped %1 ZEX_WaterSurface attributes (including inherited)").arg(written));
    }
    const std::uint32_t waterSurfaceCount =
        block(m_waterSurfaceClassHandle, "Mapped %1 WaterSurface attributes", waterSurface);

    // A ZEX_ layer's record carries the ZEX_ class handle, and no ancestor look-up leads from it to the parent
    // layer: its inherited attributes are named under the ZEX_ class as well, as for the ZEX_ surfaces.
    const std::initializer_list<NameRow> troposphereLayer = {
        {"UniqueId", m_troposphereLayerUniqueIdHandle},
        {"Name", m_troposphereLayerNameHandle},
        {"ServiceId", m_troposphereLayerServiceIdHandle},
        {"GeoReference", m_troposphereLayerGeoReferenceHandle},
        {"Layer", m_troposphereLayerLayerHandle},
        {"Cloud", m_troposphereLayerCloudHandle},
        {"Temperature", m_troposphereLayerTemperatureHandle},
        {"Wind", m_troposphereLayerWindHandle},
        {"Precipitation", m_troposphereLayerPrecipitationHandle},
        {"Haze", m_troposphereLayerHazeHandle},
        {"Humidity", m_troposphereLayerHumidityHandle},
        {"BarometricPressure", m_troposphereLayerBarometricPressureHandle},
        {"VisibilityRange", m_troposphereLayerVisibilityRangeHandle}};
    // Its count is the summary's TroposphereLayer field; the ZEX_ rows below do not add to it.
    const std::uint32_t troposphereLayerCount =
        block(m_troposphereLayerClassHandle, "Mapped %1 TroposphereLayer attributes", troposphereLayer);
    if (m_zexTroposphereLayerClassHandle.isValid()) {
        std::uint32_t written =
            writeNames(m_attributeNames, m_zexTroposphereLayerClassHandle,
                       {{"Priority", m_zexTroposphereLayerPriorityHandle},
                        {"WfdWeatherAreaIdentifier", m_zexTroposphereLayerWfdWeatherAreaIdentifierHandle}});
        // 2 ZEX_ rows and 13 inherited rows, all valid, log 15. The count includes the inherited
        // rows, as for the surfaces.
        written += writeNames(m_attributeNames, m_zexTroposphereLayerClassHandle, troposphereLayer);
        emit debugMessage(QString("Mapped %1 ZEX_TroposphereLayer attributes").arg(written));
    }

    // Stays 0 when SubsurfaceLayer is absent, and then no line is logged. Unlike the other layers,
    // ZEX_SubsurfaceLayer rows are written only inside this branch.
    std::uint32_t subsurfaceLayerCount = 0;
    if (m_subsurfaceLayerClassHandle.isValid()) {
        const std::initializer_list<NameRow> subsurfaceLayer = {
            {"UniqueId", m_subsurfaceLayerUniqueIdHandle},
            {"Name", m_subsurfaceLayerNameHandle},
            {"ServiceId", m_subsurfaceLayerServiceIdHandle},
            {"GeoReference", m_subsurfaceLayerGeoReferenceHandle},
            {"Layer", m_subsurfaceLayerLayerHandle},
            {"Current", m_subsurfaceLayerCurrentHandle},
            {"Temperature", m_subsurfaceLayerTemperatureHandle},
            {"Salinity", m_subsurfaceLayerSalinityHandle},
            {"BottomType", m_subsurfaceLayerBottomTypeHandle}};
        subsurfaceLayerCount = writeNames(m_attributeNames, m_subsurfaceLayerClassHandle, subsurfaceLayer);
        // The ZEX_ rows count with the parent's; none is written under a class the FOM lacks.
        if (m_zexSubsurfaceLayerClassHandle.isValid()) {
            subsurfaceLayerCount +=
                writeNames(m_attributeNames, m_zexSubsurfaceLayerClassHandle,
                           {{"VisibilityRange", m_zexSubsurfaceLayerVisibilityRangeHandle},
                            {"Permeability", m_zexSubsurfaceLayerPermeabilityHandle},
                            {"Priority", m_zexSubsurfaceLayerPriorityHandle},
                            {"WfdWeatherAreaIdentifier", m_zexSubsurfaceLayerWfdWeatherAreaIdentifierHandle}});
            // With every handle valid, 9 parent rows, 4 ZEX_ rows and the 9 inherited rows again
            // under ZEX_ give 22, which both this line and the summary report.
            subsurfaceLayerCount += writeNames(m_attributeNames, m_zexSubsurfaceLayerClassHandle, subsurfaceLayer);
        }
        emit debugMessage(QString("Mapped %1 SubsurfaceLayer attributes").arg(subsurfaceLayerCount));
    }

    const std::uint32_t sensorCount =
        block(m_sensorFieldOfViewClassHandle, "Mapped %1 SensorFieldOfView attributes",
              {{"HostObjectIdentifier", m_sensorFieldOfViewHostObjectIdentifierHandle},
               {"Id", m_sensorFieldOfViewIdHandle},
               {"RelativePosition", m_sensorFieldOfViewRelativePositionHandle},
               {"Radius", m_sensorFieldOfViewRadiusHandle},
               {"TrackingMode", m_sensorFieldOfViewTrackingModeHandle},
               {"RelativeOrientation", m_sensorFieldOfViewRelativeOrientationHandle},
               {"TargetedEntity", m_sensorFieldOfViewTargetedEntityHandle},
               {"TargetedLocation", m_sensorFieldOfViewTargetedLocationHandle},
               {"MinimumAzimuthAngle", m_sensorFieldOfViewMinimumAzimuthAngleHandle},
               {"MaximumAzimuthAngle", m_sensorFieldOfViewMaximumAzimuthAngleHandle},
               {"MinimumElevationAngle", m_sensorFieldOfViewMinimumElevationAngleHandle},
               {"MaximumElevationAngle", m_sensorFieldOfViewMaximumElevationAngleHandle},
               {"MaximumZoomLevel", m_sensorFieldOfViewMaximumZoomLevelHandle},
               {"ZoomLevel", m_sensorFieldOfViewZoomLevelHandle},
               {"Color", m_sensorFieldOfViewColorHandle},
               {"XHalfAngle", m_sensorFieldOfViewXHalfAngleHandle},
               {"YHalfAngle", m_sensorFieldOfViewYHalfAngleHandle},
               {"EntityIdentifier", m_sensorFieldOfViewEntityIdentifierHandle},
               {"TargetRelativePosition", m_sensorFieldOfViewTargetRelativePositionHandle},
               {"PowerOn", m_sensorFieldOfViewPowerOnHandle}});

    // SearchLight and LaserLight share the names of their first nine rows, but each stores them
    // under its own class key, so neither overwrites the other.
    const std::uint32_t searchLightCount =
        block(m_searchLightClassHandle, "Mapped %1 SearchLight attributes",
              {{"HostObjectIdentifier", m_searchLightHostObjectIdentifierHandle},
               {"Id", m_searchLightIdHandle},
               {"TrackingMode", m_searchLightTrackingModeHandle},
               {"RelativeOrientation", m_searchLightRelativeOrientationHandle},
               {"TargetedEntity", m_searchLightTargetedEntityHandle},
               {"TargetedLocation", m_searchLightTargetedLocationHandle},
               {"TargetRelativePosition", m_searchLightTargetRelativePositionHandle},
               {"PowerOn", m_searchLightPowerOnHandle},
               {"EntityIdentifier", m_searchLightEntityIdentifierHandle},
               {"Intensity", m_searchLightIntensityHandle},
               {"Range", m_searchLightRangeHandle},
               {"LightType", m_searchLightLightTypeHandle}});

    const std::uint32_t laserLightCount =
        block(m_laserLightClassHandle, "Mapped %1 LaserLight attributes",
              {{"HostObjectIdentifier", m_laserLightHostObjectIdentifierHandle},
               {"Id", m_laserLightIdHandle},
               {"TrackingMode", m_laserLightTrackingModeHandle},
               {"RelativeOrientation", m_laserLightRelativeOrientationHandle},
               {"TargetedEntity", m_laserLightTargetedEntityHandle},
               {"TargetedLocation", m_laserLightTargetedLocationHandle},
               {"TargetRelativePosition", m_laserLightTargetRelativePositionHandle},
               {"PowerOn", m_laserLightPowerOnHandle},
               {"EntityIdentifier", m_laserLightEntityIdentifierHandle},
               {"Spread", m_laserLightSpreadHandle},
               {"Signal_Maybe", m_laserLightSignal_MaybeHandle},
               {"Wavelength", m_laserLightWavelengthHandle}});

    // Each integer arg fills the lowest-numbered placeholder still left, so the twelve calls fill
    // %1 to %12 in call order. %10 to %12 are read as two-digit markers. A class the FOM lacks
    // shows 0.
    emit debugMessage(QString("Universal attribute handle mapping complete. NETN: %1, Aggregate: %2, WFD: %3, "
                              "Mimic: %4, Environment: %5, LandSurface: %6, WaterSurface: %7, TroposphereLayer: "
                              "%8, SubsurfaceLayer: %9, SensorFieldOfView: %10, SearchLight: %11, LaserLight: %12")
                          .arg(netnCount)
                          .arg(aggregateCount)
                          .arg(wfdCount)
                          .arg(mimicCount)
                          .arg(environmentCount)
                          .arg(landSurfaceCount)
                          .arg(waterSurfaceCount)
                          .arg(troposphereLayerCount)
                          .arg(subsurfaceLayerCount)
                          .arg(sensorCount)
                          .arg(searchLightCount)
                          .arg(laserLightCount));
}
