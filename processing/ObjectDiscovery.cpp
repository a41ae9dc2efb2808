/*
 * Handles the RTI's discovery of an object instance. It resolves the class name and maps a
 * subclass subscribed for its ancestor onto that ancestor. It drops stale records of another
 * object left under a reused handle, then picks a kind from class handles first and name
 * substrings second. It then creates or refreshes the record for that kind, asks the RTI for the
 * kind's attribute values and emits the discovery signals. Entities of any other class are handled
 * by class levels: buildClassAttributeSet marks which of 19 levels a class belongs to and gathers
 * the configured handles of each level. classAttributeSet keeps that result per class handle and
 * name, and rebuilds it until a build runs without handle misses.
 */
#include "federate/HlaFederate.h"

#include "federate/FederateText.h"
#include "records/AggregateData.h"
#include "records/Clock.h"
#include "records/EntityData.h"
#include "records/EnvironmentProcessData.h"
#include "records/LandSurfaceData.h"
#include "records/LaserLightData.h"
#include "records/MimicObjectData.h"
#include "records/RadioReceiverData.h"
#include "records/RadioTransmitterData.h"
#include "records/SearchLightData.h"
#include "records/SensorFieldOfViewData.h"
#include "records/SubsurfaceLayerData.h"
#include "records/TroposphereLayerData.h"
#include "records/WaterSurfaceData.h"
#include "records/WfdExtendedAttributesData.h"

#include <initializer_list>

namespace {

// The outcome of the kind tests in handleDiscoverObjectInstance. Undecided lasts only until the
// fallback step, which turns any class the handle and name tests did not match into ClassEntity.
enum class DiscoveredKind {
    Undecided,
    BaseEntity,
    ClassEntity, // an entity whose attributes come from its class levels
    WfdExtendedAttributes,
    SensorFieldOfView,
    SearchLight,
    LaserLight,
    MimicObject,
    RadioTransmitter,
    RadioReceiver,
    EnvironmentProcess,
    LandSurface,
    WaterSurface,
    TroposphereLayer,
    SubsurfaceLayer,
    Aggregate,
};

// Drops the record under the handle when it belongs to another object: one that was removed (by the RTI, or
// when the monitor left an earlier federation execution), or one that carries another object's name. A record
// without a name (made by a reflection that came before its discovery) is this object's.
template <typename Record>
void forgetOtherObject(std::map<rti1516e::ObjectInstanceHandle, std::shared_ptr<Record>>& store,
                       rti1516e::ObjectInstanceHandle instance, const std::string& instanceName)
{
    // With no record under the handle there is nothing to drop; the discovery creates the record
    // afterwards.
    const auto found = store.find(instance);
    if (found == store.end())
        return;
    const Record& record = *found->second;
    // Example: a record named "A" under a handle is erased when "B" is discovered on that handle,
    // while a record with an empty name is kept and named by the discovery.
    if (record.removed || (!record.instanceName.empty() && record.instanceName != instanceName))
        store.erase(found);
}

// Only valid handles go into the set. A handle that stayed invalid is left out of the request, and
// if none are valid the set stays empty, so the request helper skips the RTI call altogether.
void addValid(rti1516e::AttributeHandleSet& set, std::initializer_list<rti1516e::AttributeHandle> handles)
{
    for (const auto& handle : handles)
        if (handle.isValid())
            set.insert(handle);
}

// The object's own handle when its class has one, else the one of the entity class that defines the name.
rti1516e::AttributeHandle eitherValid(const rti1516e::AttributeHandle& own, const rti1516e::AttributeHandle& inherited)
{
    // When both handles are invalid the inherited one is returned, and addValid then leaves it out
    // of the request.
    return own.isValid() ? own : inherited;
}

bool contains(const std::string& text, const char* part)
{
    // Case-sensitive substring test, so "NETN_Human" also passes a test for "Human".
    return text.find(part) != std::string::npos;
}

} // namespace

rti1516e::AttributeHandleSet HlaFederate::buildClassAttributeSet(rti1516e::ObjectClassHandle objectClass,
                                                                  const std::string& className)
{
    // An invalid stored handle never matches, so a class the set-up did not resolve is only found
    // through the name tests.
    const auto is = [&](const rti1516e::ObjectClassHandle& stored) {
        return stored.isValid() && stored == objectClass;
    };
    const auto named = [&](const char* part) { return contains(className, part); };

    // Level 0 is the base, 1 PhysicalEntity, 2 Platform, 3 Lifeform, 4 Human, 5 CulturalFeature, 6
    // Munition, and 7 to 18 are the NETN and ZEX classes. The specific levels are set first so
    // that the general levels can include them.
    bool level[19] = {};
    level[7] = is(m_netnAircraftClassHandle) || named("NETN_Aircraft");
    level[8] = is(m_netnAmphibiousVehicleClassHandle) || named("NETN_AmphibiousVehicle");
    level[9] = is(m_netnGroundVehicleClassHandle) || named("NETN_GroundVehicle");
    level[10] = is(m_netnMultiDomainPlatformClassHandle) || named("NETN_MultiDomainPlatform");
    level[11] = is(m_netnSpacecraftClassHandle) || named("NETN_Spacecraft");
    level[12] = is(m_netnSubmersibleVesselClassHandle) || named("NETN_Submersible");
    // Level 14 is worked out before level 13 because a ZEX surface vessel also takes the NETN
    // surface vessel level.
    level[14] = is(m_zexSurfaceVesselClassHandle) || named("ZEX_SurfaceVessel");
    level[13] = is(m_netnSurfaceVesselClassHandle) || named("NETN_SurfaceVessel") || level[14];
    level[15] = is(m_netnHumanClassHandle) || named("NETN_Human");
    level[16] = is(m_netnNonHumanClassHandle) || named("NETN_NonHuman");
    level[17] = is(m_netnCulturalFeatureClassHandle) || named("NETN_CulturalFeature");
    level[18] = is(m_netnMunitionClassHandle) || named("NETN_Munition");
    // Example: a class path ending in "Platform.NETN_Aircraft" sets level 7 by name. Level 7 then
    // sets level 2, and level 2 together with the "PhysicalEntity" substring sets level 1, giving
    // levels 0, 1, 2 and 7.
    level[2] = is(m_platformClassHandle) || level[7] || level[8] || level[9] || level[10] || level[11] ||
               level[12] || level[13] || level[14];
    // "Human" is a plain substring test, so a NonHuman class takes the Human level too.
    level[3] = is(m_lifeformClassHandle) || is(m_humanClassHandle) || is(m_nonHumanClassHandle) || level[15] ||
               level[16] || named("Lifeform") || named("Human");
    level[4] = is(m_humanClassHandle) || level[15] || named("Human");
    level[5] = is(m_culturalFeatureClassHandle) || level[17] || named("CulturalFeature");
    level[6] = is(m_munitionClassHandle) || level[18] || named("Munition");
    level[1] = is(m_physicalEntityClassHandle) || level[2] || level[3] || level[5] || level[6] ||
               named("PhysicalEntity");
    // Every class gets the attributes configured for the base level.
    level[0] = true;

    rti1516e::AttributeHandleSet attributes;
    // Levels are collected in ascending order into one set, so a handle configured at several
    // levels is requested only once.
    for (std::uint32_t n = 0; n < 19; ++n)
        if (level[n])
            collectConfiguredAttributeHandles(objectClass, n, attributes);
    return attributes;
}

const rti1516e::AttributeHandleSet& HlaFederate::classAttributeSet(rti1516e::ObjectClassHandle objectClass,
                                                                   const std::string& className)
{
    // The entry is keyed by both handle and name because the levels depend on the name. The first
    // lookup creates an empty, incomplete entry.
    ClassAttributeSet& kept = m_classAttributeSets[std::make_pair(objectClass, className)];
    if (!kept.complete) {
        // The miss counter is read before the build. If the build adds a miss (for example 3
        // before and 4 after), or there is no ambassador, the entry stays incomplete and is
        // rebuilt on the next discovery of the class.
        const std::uint64_t misses = m_attributeHandleMisses;
        kept.attributes = buildClassAttributeSet(objectClass, className);
        kept.complete = m_rtiAmbassador && misses == m_attributeHandleMisses;
    }
    return kept.attributes;
}

void HlaFederate::handleDiscoverObjectInstance(rti1516e::ObjectInstanceHandle instance,
                                               rti1516e::ObjectClassHandle discoveredClass, const std::wstring& name)
{
    const std::string instanceName = toUtf8(name);
    const QString qName = QString::fromStdString(instanceName);

    // Without an ambassador the class name is as unobtainable as when the RTI refuses it. Some RTIs name a class
    // by its own name only ("Platform"); the name tests below need the dotted path, known for every class the
    // set-up acquired or subscribed as a subclass.
    const auto askClassName = [this, discoveredClass]() -> std::string {
        // Throwing an RTI exception here lets both callers treat a missing ambassador exactly like
        // a refused name request.
        if (!m_rtiAmbassador)
            throw rti1516e::NotConnected(L"no RTI ambassador");
        // The RTI is asked first, so a refusal throws even when a dotted path is already known for
        // the class.
        std::string name = toUtf8(m_rtiAmbassador->getObjectClassName(discoveredClass));
        const auto known = m_objectClassPaths.find(discoveredClass);
        return known != m_objectClassPaths.end() ? known->second : name;
    };

    // "Unknown" matches none of the name tests, so an object whose class name could not be
    // obtained can only be classified by its class handle.
    std::string className = "Unknown";
    try {
        className = askClassName();
        emit debugMessage(QString("Discovered object '%1' of class: %2 (Handle: %3)")
                              .arg(qName, QString::fromStdString(className), fromWide(discoveredClass.toString())));
    } catch (const rti1516e::Exception& e) {
        emit debugMessage(QString("Failed to get object class name: %1").arg(exceptionText(e)));
    }
    // The displayed name is stored before classification, whatever kind the object turns out to
    // be.
    m_instanceClassNames[instance] = className;

    // An instance of a subclass subscribed only for its ancestor's sake is handled as the ancestor in everything
    // (kind, class levels, record, attribute names); only its own class name is shown.
    const auto ancestor = m_objectClassAncestors.find(discoveredClass);
    const bool subclass = ancestor != m_objectClassAncestors.end();
    const rti1516e::ObjectClassHandle objectClass = subclass ? ancestor->second : discoveredClass;
    // The ancestor must have an entry in m_objectClassPaths, since at() throws when it is missing.
    const std::string ancestorPath = subclass ? m_objectClassPaths.at(objectClass) : std::string();
    // The name the kind and level tests read.
    const std::string& kindClassName = subclass ? ancestorPath : className;

    // An RTI may hand out the handle of a deleted instance again, in this federation execution or the next: a
    // record of another object left under the handle would take the new object's reflections (in an earlier
    // store, its kind too), and the new record would stay empty.
    forgetOtherObject(m_wfdExtendedAttributes, instance, instanceName);
    forgetOtherObject(m_sensorFieldsOfView, instance, instanceName);
    forgetOtherObject(m_searchLights, instance, instanceName);
    forgetOtherObject(m_laserLights, instance, instanceName);
    forgetOtherObject(m_mimicObjects, instance, instanceName);
    forgetOtherObject(m_radioTransmitters, instance, instanceName);
    forgetOtherObject(m_radioReceivers, instance, instanceName);
    forgetOtherObject(m_environmentProcesses, instance, instanceName);
    forgetOtherObject(m_landSurfaces, instance, instanceName);
    forgetOtherObject(m_waterSurfaces, instance, instanceName);
    forgetOtherObject(m_troposphereLayers, instance, instanceName);
    forgetOtherObject(m_subsurfaceLayers, instance, instanceName);
    forgetOtherObject(m_aggregates, instance, instanceName);
    forgetOtherObject(m_entities, instance, instanceName);

    // Compares against objectClass, which is the ancestor for a subclass instance, so handle tests
    // classify the instance as its ancestor.
    const auto is = [&](const rti1516e::ObjectClassHandle& stored) {
        return stored.isValid() && stored == objectClass;
    };
    const auto named = [&](const char* part) { return contains(kindClassName, part); };

    // Entity subclasses skip the handle tests of the fixed kinds and go on with the name tests.
    const bool entitySubclass =
        is(m_humanClassHandle) || is(m_nonHumanClassHandle) || is(m_netnHumanClassHandle) ||
        is(m_netnNonHumanClassHandle) || is(m_netnCulturalFeatureClassHandle) || is(m_netnMunitionClassHandle) ||
        is(m_netnAircraftClassHandle) || is(m_netnAmphibiousVehicleClassHandle) ||
        is(m_netnGroundVehicleClassHandle) || is(m_netnMultiDomainPlatformClassHandle) ||
        is(m_netnSpacecraftClassHandle) || is(m_netnSubmersibleVesselClassHandle) ||
        is(m_netnSurfaceVesselClassHandle) || is(m_zexSurfaceVesselClassHandle) || is(m_lifeformClassHandle) ||
        is(m_platformClassHandle) || is(m_culturalFeatureClassHandle) || is(m_munitionClassHandle) ||
        is(m_physicalEntityClassHandle);

    using Kind = DiscoveredKind;
    Kind kind = Kind::Undecided;
    // The first matching handle wins; these kinds are decided by handle only, never by name.
    if (!entitySubclass) {
        if (is(m_baseEntityClassHandle))
            kind = Kind::BaseEntity;
        else if (is(m_wfdExtendedAttributesClassHandle))
            kind = Kind::WfdExtendedAttributes;
        else if (is(m_sensorFieldOfViewClassHandle))
            kind = Kind::SensorFieldOfView;
        else if (is(m_searchLightClassHandle))
            kind = Kind::SearchLight;
        else if (is(m_laserLightClassHandle))
            kind = Kind::LaserLight;
        else if (is(m_mimicObjectClassHandle))
            kind = Kind::MimicObject;
        else if (is(m_radioTransmitterClassHandle))
            kind = Kind::RadioTransmitter;
        else if (is(m_radioReceiverClassHandle))
            kind = Kind::RadioReceiver;
        else if (is(m_environmentProcessClassHandle))
            kind = Kind::EnvironmentProcess;
    }
    // These tests also run for entity subclasses and also read names. Their order settles
    // overlaps: a name holding both "LandSurface" and "Aggregate" becomes LandSurface.
    if (kind == Kind::Undecided) {
        if (is(m_landSurfaceClassHandle) || is(m_zexLandSurfaceClassHandle) || named("LandSurface"))
            kind = Kind::LandSurface;
        else if (is(m_waterSurfaceClassHandle) || is(m_zexWaterSurfaceClassHandle) || named("WaterSurface"))
            kind = Kind::WaterSurface;
        else if (is(m_troposphereLayerClassHandle) || is(m_zexTroposphereLayerClassHandle) ||
                 named("TroposphereLayer"))
            kind = Kind::TroposphereLayer;
        else if (is(m_subsurfaceLayerClassHandle) || is(m_zexSubsurfaceLayerClassHandle) ||
                 named("SubsurfaceLayer"))
            kind = Kind::SubsurfaceLayer;
        else if (is(m_wfdAggregateEntityClassHandle) || is(m_netnAggregateClassHandle) ||
                 is(m_aggregateEntityClassHandle) || named("Aggregate"))
            kind = Kind::Aggregate;
    }

    // Entities of other classes: the class name is asked again and decides the log line, the record's class name
    // (NETN classes) and the class levels.
    std::string entityClassName = className;
    // These defaults stay in force when the second name request below fails.
    std::string levelClassName = kindClassName;
    // The failure text is a format with one argument, the exception text, and is swapped for NETN
    // classes.
    const char* requestFailure = "Failed to request attribute value update: %1";
    if (kind == Kind::Undecided) {
        kind = Kind::ClassEntity;
        try {
            // If this request throws, the record keeps the first class name and the levels use
            // kindClassName.
            const std::string askedName = askClassName();
            levelClassName = subclass ? ancestorPath : askedName;
            // For a subclass the NETN test reads the ancestor's path, so the ancestor's class
            // decides whether the object is treated as NETN.
            if (contains(levelClassName, "NETN_")) {
                emit debugMessage(QString("NETN entity discovered by name: %1 (%2)")
                                      .arg(qName, QString::fromStdString(askedName)));
                // Only NETN entities take the freshly asked name as their record class name;
                // others keep the one from discovery.
                entityClassName = askedName;
                requestFailure = "Failed to request NETN attributes: %1";
            } else if (entitySubclass) {
                // A class the monitor subscribed by its handle is known, whatever its name.
                emit debugMessage(QString("Entity discovered by class: %1 (%2)")
                                      .arg(qName, QString::fromStdString(askedName)));
            } else {
                emit debugMessage(QString("Unknown object class name: %1").arg(QString::fromStdString(askedName)));
            }
        } catch (const rti1516e::Exception& e) {
            emit debugMessage(QString("Could not get object class name: %1").arg(exceptionText(e)));
        }
    }

    // A request is skipped when no handles were collected or there is no ambassador. RTI failures
    // are only logged, so discovery still goes on to the signals.
    const auto request = [&](const rti1516e::AttributeHandleSet& attributes, const char* failure) {
        if (attributes.empty() || !m_rtiAmbassador)
            return;
        try {
            // The request carries an empty user-supplied tag.
            m_rtiAmbassador->requestAttributeValueUpdate(instance, attributes, rti1516e::VariableLengthData());
        } catch (const rti1516e::Exception& e) {
            emit debugMessage(QString(failure).arg(exceptionText(e)));
        }
    };
    // Every announcement emits both signals, one with the name alone and one with the name and
    // class.
    const auto announce = [&](const std::string& announcedClass) {
        emit entityDiscovered(qName);
        emit entityDiscoveredWithClass(qName, QString::fromStdString(announcedClass));
    };

    // Shared by the lambdas below by reference; exactly one case fills it, so each discovery sends
    // one request.
    rti1516e::AttributeHandleSet attributes;
    // WFD extended attributes, the sensor and the lights are named, classed, touched and asked for alike.
    const auto discoverAttached = [&](auto record, std::initializer_list<rti1516e::AttributeHandle> handles,
                                      const char* failure) {
        // The record is taken by value as a generic parameter, so the same lambda serves all three
        // record types.
        record->instanceName = instanceName;
        record->className = className;
        // The record is touched at discovery, before any reflection arrives.
        record->touch();
        addValid(attributes, handles);
        request(attributes, failure);
        announce(className);
    };
    // A layer's name field starts as the instance name; an instance of the ZEX subclass is also asked for the
    // subclass's own attributes.
    const auto discoverLayer = [&](auto record, std::initializer_list<rti1516e::AttributeHandle> handles,
                                   const rti1516e::ObjectClassHandle& zexClass,
                                   std::initializer_list<rti1516e::AttributeHandle> zexHandles, const char* failure) {
        record->name = instanceName;
        record->instanceName = instanceName;
        // Layers stamp lastUpdateTime directly instead of calling touch.
        record->lastUpdateTime = Clock::nowTicks();
        addValid(attributes, handles);
        // The test uses objectClass, so a ZEX instance that was matched only by its name, with an
        // invalid ZEX handle, gets only the base layer attributes.
        if (is(zexClass))
            addValid(attributes, zexHandles);
        request(attributes, failure);
        announce(className);
    };
    switch (kind) {
    case Kind::Undecided:
        break;
    case Kind::BaseEntity: {
        emit debugMessage(QString("BaseEntity discovered: %1").arg(qName));
        // Any record left under the handle by a reflection before discovery was kept by
        // forgetOtherObject and is filled in here.
        const auto record = getOrCreateEntity(instance);
        record->instanceName = instanceName;
        // classHandle holds the ancestor for a subclass instance, while className keeps the
        // discovered name.
        record->classHandle = objectClass;
        record->className = className;
        record->touch();
        // Only identifier and type are asked for a BaseEntity.
        addValid(attributes, {m_baseEntityEntityIdentifierHandle, m_baseEntityEntityTypeHandle});
        request(attributes, "Failed to request BaseEntity attributes update: %1");
        announce(className);
        break;
    }
    case Kind::ClassEntity: {
        const auto record = getOrCreateEntity(instance);
        record->instanceName = instanceName;
        record->classHandle = objectClass;
        record->className = entityClassName;
        record->touch();
        // The level set comes from the cache, and its name is the ancestor path for a subclass or
        // the asked name for others.
        request(classAttributeSet(objectClass, levelClassName), requestFailure);
        // The announced class is the asked name for NETN entities and the discovery name for all
        // others.
        announce(entityClassName);
        break;
    }
    case Kind::WfdExtendedAttributes:
        discoverAttached(
            getOrCreateWfdExtendedAttributes(instance),
            {m_wfdExtendedAttributesAssociatedObjectIdentifierHandle, m_wfdExtendedAttributesWfdObjectDataVersionHandle,
             m_wfdExtendedAttributesWfdPropertyVersionHandle, m_wfdExtendedAttributesAssociatedEntityIdentifierHandle,
             m_wfdExtendedAttributesObjectLabelHandle, m_wfdExtendedAttributesEchelonIdHandle,
             m_wfdExtendedAttributesOverlayParentHandle, m_wfdExtendedAttributesWfdFlagsHandle,
             m_wfdExtendedAttributesWfdSessionIdHandle, m_wfdExtendedAttributesWfdMessageVersionSupportedHandle,
             m_wfdExtendedAttributesRulesOfEngagementHandle, m_wfdExtendedAttributesBoundingVolumeHandle,
             m_wfdExtendedAttributesBoundingVolumeOffsetHandle, m_wfdExtendedAttributesSimEngineAddressHandle,
             m_wfdExtendedAttributesMarkingsHandle, m_wfdExtendedAttributesExtendedDataHandle,
             m_wfdExtendedAttributesRangeItemsHandle, m_wfdExtendedAttributesExtendedAttributesHandle},
            "Failed to request WFD Extended Attributes update: %1");
        break;
    case Kind::SensorFieldOfView:
        // EntityIdentifier, TargetRelativePosition and PowerOn arrive with updates but are not asked for.
        discoverAttached(
            getOrCreateSensorFieldOfView(instance),
            {m_sensorFieldOfViewHostObjectIdentifierHandle, m_sensorFieldOfViewIdHandle,
             m_sensorFieldOfViewRelativePositionHandle, m_sensorFieldOfViewRadiusHandle,
             m_sensorFieldOfViewTrackingModeHandle, m_sensorFieldOfViewRelativeOrientationHandle,
             m_sensorFieldOfViewTargetedEntityHandle, m_sensorFieldOfViewTargetedLocationHandle,
             m_sensorFieldOfViewMinimumAzimuthAngleHandle, m_sensorFieldOfViewMaximumAzimuthAngleHandle,
             m_sensorFieldOfViewMinimumElevationAngleHandle, m_sensorFieldOfViewMaximumElevationAngleHandle,
             m_sensorFieldOfViewMaximumZoomLevelHandle, m_sensorFieldOfViewZoomLevelHandle,
             m_sensorFieldOfViewColorHandle, m_sensorFieldOfViewXHalfAngleHandle, m_sensorFieldOfViewYHalfAngleHandle},
            "Failed to request SensorFieldOfView attribute update: %1");
        break;
    case Kind::SearchLight:
        discoverAttached(
            getOrCreateSearchLight(instance),
            {m_searchLightHostObjectIdentifierHandle, m_searchLightIdHandle, m_searchLightTrackingModeHandle,
             m_searchLightRelativeOrientationHandle, m_searchLightTargetedEntityHandle,
             m_searchLightTargetedLocationHandle, m_searchLightTargetRelativePositionHandle, m_searchLightPowerOnHandle,
             m_searchLightEntityIdentifierHandle, m_searchLightIntensityHandle, m_searchLightRangeHandle,
             m_searchLightLightTypeHandle, m_searchLightColorHandle, m_searchLightConeAngleHandle},
            "Failed to request SearchLight attribute update: %1");
        break;
    case Kind::LaserLight:
        discoverAttached(getOrCreateLaserLight(instance),
                         {m_laserLightHostObjectIdentifierHandle, m_laserLightIdHandle, m_laserLightTrackingModeHandle,
                          m_laserLightRelativeOrientationHandle, m_laserLightTargetedEntityHandle,
                          m_laserLightTargetedLocationHandle, m_laserLightTargetRelativePositionHandle,
                          m_laserLightPowerOnHandle, m_laserLightEntityIdentifierHandle, m_laserLightSpreadHandle,
                          m_laserLightSignal_MaybeHandle, m_laserLightWavelengthHandle},
                         "Failed to request LaserLight attribute update: %1");
        break;
    case Kind::MimicObject: {
        // Only the instance name is set here; the record gets no class name and no touch at
        // discovery.
        const auto record = getOrCreateMimicObject(instance);
        record->instanceName = instanceName;
        addValid(attributes,
                 {m_mimicObjectEntityIdentifierHandle, m_mimicObjectObjectIdentifierHandle,
                  m_mimicObjectMimicTypeHandle, m_mimicObjectMimicAppearanceHandle, m_mimicObjectMimicActionHandle,
                  m_mimicObjectMimicVisibleHandle, m_mimicObjectMimicShapeVariationHandle,
                  m_mimicObjectMimicCharacterScaleHandle, m_mimicObjectMimicBodyWeightHandle,
                  m_mimicObjectMimicCharacterPatchesHandle});
        request(attributes, "Failed to request Mimic Object attributes update: %1");
        announce(className);
        break;
    }
    case Kind::RadioTransmitter: {
        emit debugMessage(QString("Discovered RadioTransmitter object: %1").arg(qName));
        const auto record = getOrCreateRadioTransmitter(instance);
        record->instanceName = instanceName;
        // A fixed class name is stored, so a subclass instance also shows as RadioTransmitter.
        record->className = "RadioTransmitter";
        record->touch();
        addValid(attributes,
                 {m_radioTransmitterEntityIdentifierHandle, m_radioTransmitterHostObjectIdentifierHandle,
                  m_radioTransmitterRelativePositionHandle, m_radioTransmitterAntennaPatternDataHandle,
                  m_radioTransmitterCryptographicModeHandle, m_radioTransmitterCryptoSystemHandle,
                  m_radioTransmitterEncryptionKeyIdentifierHandle, m_radioTransmitterFrequencyHandle,
                  m_radioTransmitterFrequencyBandwidthHandle, m_radioTransmitterRadioIndexHandle,
                  m_radioTransmitterRadioInputSourceHandle, m_radioTransmitterRadioSystemTypeHandle,
                  m_radioTransmitterRFModulationSystemTypeHandle, m_radioTransmitterRFModulationTypeHandle,
                  m_radioTransmitterSpreadSpectrumHandle, m_radioTransmitterStreamTagHandle,
                  m_radioTransmitterTimeHopInUseHandle, m_radioTransmitterTransmitterOperationalStatusHandle,
                  m_radioTransmitterTransmittedPowerHandle, m_radioTransmitterWorldLocationHandle});
        request(attributes, "Failed to request RadioTransmitter attributes update: %1");
        // Radios emit their own update signal in place of the two entity discovery signals.
        emit radioTransmitterUpdated(qName);
        break;
    }
    case Kind::RadioReceiver: {
        emit debugMessage(QString("Discovered RadioReceiver object: %1").arg(qName));
        const auto record = getOrCreateRadioReceiver(instance);
        record->instanceName = instanceName;
        record->className = "RadioReceiver";
        // Unlike the transmitter, the receiver record also keeps the class handle, which is the
        // ancestor's for a subclass.
        record->classHandle = objectClass;
        record->touch();
        addValid(attributes,
                 {m_radioReceiverEntityIdentifierHandle, m_radioReceiverHostObjectIdentifierHandle,
                  m_radioReceiverRelativePositionHandle, m_radioReceiverRadioIndexHandle,
                  m_radioReceiverReceivedPowerHandle, m_radioReceiverReceivedTransmitterIdentifierHandle,
                  m_radioReceiverReceiverOperationalStatusHandle});
        request(attributes, "Failed to request RadioReceiver attributes update: %1");
        emit radioReceiverUpdated(qName);
        break;
    }
    case Kind::EnvironmentProcess: {
        // Like the mimic object, only the instance name is set before the request.
        const auto record = getOrCreateEnvironmentProcess(instance);
        record->instanceName = instanceName;
        addValid(attributes,
                 {m_environmentProcessProcessIdentifierHandle, m_environmentProcessTypeHandle,
                  m_environmentProcessModelTypeHandle, m_environmentProcessEnvironmentProcessActiveHandle,
                  m_environmentProcessSequenceNumberHandle, m_environmentProcessEnvironmentRecDataHandle});
        request(attributes, "Failed to request EnvironmentProcess attributes update: %1");
        announce(className);
        break;
    }
    case Kind::LandSurface: {
        emit debugMessage(QString("LandSurface/ZEX_LandSurface discovered: %1 (class: %2)")
                              .arg(qName, QString::fromStdString(className)));
        const auto record = getOrCreateLandSurface(instance);
        // The land surface record gets its class handle set here, while the other layers pass
        // objectClass to their getOrCreate call.
        record->className = className;
        record->classHandle = objectClass;
        discoverLayer(record,
                      {m_landSurfaceUniqueIdHandle, m_landSurfaceNameHandle, m_landSurfaceServiceIdHandle,
                       m_landSurfaceGeoReferenceHandle, m_landSurfaceSnowHandle, m_landSurfaceMoistureHandle,
                       m_landSurfaceIceConditionHandle, m_landSurfaceTemperatureHandle, m_landSurfaceWindHandle,
                       m_landSurfacePrecipitationHandle, m_landSurfaceHazeHandle, m_landSurfaceHumidityHandle,
                       m_landSurfaceBarometricPressureHandle, m_landSurfaceVisibilityRangeHandle},
                      m_zexLandSurfaceClassHandle,
                      {m_zexLandSurfacePriorityHandle, m_zexLandSurfaceSnowMinimumAltitudeHandle,
                       m_zexLandSurfaceSnowRoadAccumulationHandle, m_zexLandSurfaceRainAccumulationHandle,
                       m_zexLandSurfaceReferenceTemperatureAltitudeHandle,
                       m_zexLandSurfaceReferencePressureAltitudeHandle, m_zexLandSurfaceIsLightningPresentHandle,
                       m_zexLandSurfaceVisualObscurantColorHandle, m_zexLandSurfaceVisualObscurantHeightHandle,
                       m_zexLandSurfaceWfdWeatherAreaIdentifierHandle, m_zexLandSurfaceBlowingParticulateMatterHandle},
                      "Failed to request LandSurface attributes update: %1");
        break;
    }
    case Kind::WaterSurface: {
        emit debugMessage(QString("WaterSurface/ZEX_WaterSurface discovered: %1 (class: %2)")
                              .arg(qName, QString::fromStdString(className)));
        // The class handle is passed when the record is fetched or created, not assigned
        // afterwards.
        const auto record = getOrCreateWaterSurface(instance, objectClass);
        record->className = className;
        discoverLayer(
            record,
            {m_waterSurfaceUniqueIdHandle, m_waterSurfaceNameHandle, m_waterSurfaceServiceIdHandle,
             m_waterSurfaceGeoReferenceHandle, m_waterSurfaceSeaStateHandle, m_waterSurfaceSalinityHandle,
             m_waterSurfaceTideHandle, m_waterSurfaceIceHandle, m_waterSurfaceCurrentHandle, m_waterSurfaceWaveHandle,
             m_waterSurfaceSwellHandle, m_waterSurfaceTemperatureHandle, m_waterSurfaceWindHandle,
             m_waterSurfacePrecipitationHandle, m_waterSurfaceHazeHandle, m_waterSurfaceHumidityHandle,
             m_waterSurfaceBarometricPressureHandle, m_waterSurfaceVisibilityRangeHandle},
            m_zexWaterSurfaceClassHandle,
            {m_zexWaterSurfacePriorityHandle, m_zexWaterSurfaceChoppinessHandle, m_zexWaterSurfaceSurgeDepthHandle,
             m_zexWaterSurfaceSurfaceTransparencyHandle, m_zexWaterSurfaceDriveSeaStateFromWindHandle,
             m_zexWaterSurfaceWfdWeatherAreaIdentifierHandle},
            "Failed to request WaterSurface attributes update: %1");
        break;
    }
    case Kind::TroposphereLayer:
        discoverLayer(
            getOrCreateTroposphereLayer(instance, objectClass),
            {m_troposphereLayerUniqueIdHandle, m_troposphereLayerNameHandle, m_troposphereLayerServiceIdHandle,
             m_troposphereLayerGeoReferenceHandle, m_troposphereLayerLayerHandle, m_troposphereLayerCloudHandle,
             m_troposphereLayerTemperatureHandle, m_troposphereLayerWindHandle, m_troposphereLayerPrecipitationHandle,
             m_troposphereLayerHazeHandle, m_troposphereLayerHumidityHandle, m_troposphereLayerBarometricPressureHandle,
             m_troposphereLayerVisibilityRangeHandle},
            m_zexTroposphereLayerClassHandle,
            {m_zexTroposphereLayerPriorityHandle, m_zexTroposphereLayerWfdWeatherAreaIdentifierHandle},
            "Failed to request TroposphereLayer attributes update: %1");
        break;
    case Kind::SubsurfaceLayer:
        discoverLayer(
            getOrCreateSubsurfaceLayer(instance, objectClass),
            {m_subsurfaceLayerUniqueIdHandle, m_subsurfaceLayerNameHandle, m_subsurfaceLayerServiceIdHandle,
             m_subsurfaceLayerGeoReferenceHandle, m_subsurfaceLayerLayerHandle, m_subsurfaceLayerCurrentHandle,
             m_subsurfaceLayerTemperatureHandle, m_subsurfaceLayerSalinityHandle, m_subsurfaceLayerBottomTypeHandle},
            m_zexSubsurfaceLayerClassHandle,
            {m_zexSubsurfaceLayerVisibilityRangeHandle, m_zexSubsurfaceLayerPermeabilityHandle,
             m_zexSubsurfaceLayerPriorityHandle, m_zexSubsurfaceLayerWfdWeatherAreaIdentifierHandle},
            "Failed to request SubsurfaceLayer attributes update: %1");
        break;
    case Kind::Aggregate: {
        const auto record = getOrCreateAggregate(instance, objectClass);
        record->instanceName = instanceName;
        record->className = className;
        // Each eitherValid pair asks for the aggregate class's own attribute when it has one, else
        // the entity class attribute of that name. Example: with an invalid aggregate Spatial
        // handle and a valid PhysicalEntity Spatial handle, the latter is requested.
        addValid(attributes,
                 {eitherValid(m_aggregateEntityEntityIdentifierHandle, m_baseEntityEntityIdentifierHandle),
                  eitherValid(m_aggregateEntityEntityTypeHandle, m_baseEntityEntityTypeHandle),
                  eitherValid(m_aggregateEntityForceIdentifierHandle, m_physicalEntityForceIdentifierHandle),
                  eitherValid(m_aggregateEntityAggregateMarkingHandle, m_physicalEntityMarkingHandle),
                  eitherValid(m_aggregateEntitySpatialHandle, m_physicalEntitySpatialHandle),
                  m_aggregateEntityAggregateStateHandle, m_aggregateEntityFormationHandle,
                  m_aggregateEntityDimensionsHandle, m_aggregateEntityEntityIdentifiersHandle,
                  m_aggregateEntitySubAggregateIdentifiersHandle, m_aggregateEntityNumberOfSilentEntitiesHandle,
                  m_aggregateEntityNumberOfVariableDatumsHandle, m_aggregateEntitySilentAggregatesHandle,
                  m_aggregateEntitySilentEntitiesHandle, m_aggregateEntityVariableDatumsHandle});
        // Only instances whose class, or whose ancestor for a subclass, is the NETN aggregate
        // handle get its two extra attributes; a match by name alone does not.
        if (is(m_netnAggregateClassHandle))
            addValid(attributes, {m_netnAggregateUniqueIdHandle, m_netnAggregateCallsignHandle});
        request(attributes, "Failed to request Aggregate attributes update: %1");
        // Aggregates emit their own signal before the common announcement.
        emit aggregateDiscovered(qName);
        announce(className);
        break;
    }
    }
}
