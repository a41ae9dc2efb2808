/*
 * Resolves the entity attributes and subscribes the entity class tree. Each class is paired with
 * the list of levels of itself and its ancestors. collectConfiguredAttributeHandles asks the
 * registry which attributes belong to each level and resolves them on that class's own handle,
 * caching each (class, name) pair. buildClassAttributeMappings must run first: it fills that cache
 * and m_attributeNames, and subscribeEntityClasses then rebuilds the same sets from the cache. It
 * subscribes the most specific NETN and ZEX classes before their RPR ancestors and returns the
 * BaseEntity set for the caller to subscribe later. The four NETN munition attributes are looked
 * up separately and added only when their availability flags are set.
 */
#include "federate/HlaFederate.h"

#include "federate/EntityClassLevel.h"
#include "federate/FederateText.h"
#include "registry/AttributeConfigRegistry.h"

#include <algorithm>
#include <vector>

namespace {

using LevelList = std::vector<EntityClassLevel>;

// Each entity class's level and its ancestors', ascending. NonHuman has no level of its own.
const LevelList kBaseEntityLevels{BaseEntityLevel};
// Every list runs from BaseEntityLevel to the class's own level, so a subclass asks for its
// ancestors' attributes on its own handle as well.
const LevelList kPhysicalEntityLevels{BaseEntityLevel, PhysicalEntityLevel};
const LevelList kPlatformLevels{BaseEntityLevel, PhysicalEntityLevel, PlatformLevel};
const LevelList kLifeformLevels{BaseEntityLevel, PhysicalEntityLevel, LifeformLevel};
const LevelList kHumanLevels{BaseEntityLevel, PhysicalEntityLevel, LifeformLevel, HumanLevel};
const LevelList kCulturalFeatureLevels{BaseEntityLevel, PhysicalEntityLevel, CulturalFeatureLevel};
const LevelList kMunitionLevels{BaseEntityLevel, PhysicalEntityLevel, MunitionLevel};
const LevelList kNetnAircraftLevels{BaseEntityLevel, PhysicalEntityLevel, PlatformLevel, NetnAircraftLevel};
const LevelList kNetnAmphibiousVehicleLevels{BaseEntityLevel, PhysicalEntityLevel, PlatformLevel,
                                             NetnAmphibiousVehicleLevel};
const LevelList kNetnGroundVehicleLevels{BaseEntityLevel, PhysicalEntityLevel, PlatformLevel, NetnGroundVehicleLevel};
const LevelList kNetnMultiDomainPlatformLevels{BaseEntityLevel, PhysicalEntityLevel, PlatformLevel,
                                               NetnMultiDomainPlatformLevel};
const LevelList kNetnSpacecraftLevels{BaseEntityLevel, PhysicalEntityLevel, PlatformLevel, NetnSpacecraftLevel};
const LevelList kNetnSubmersibleVesselLevels{BaseEntityLevel, PhysicalEntityLevel, PlatformLevel,
                                             NetnSubmersibleVesselLevel};
const LevelList kNetnSurfaceVesselLevels{BaseEntityLevel, PhysicalEntityLevel, PlatformLevel, NetnSurfaceVesselLevel};
// The only five-level list: ZEX_SurfaceVessel sits below NETN_SurfaceVessel, whose level it also
// includes.
const LevelList kZexSurfaceVesselLevels{BaseEntityLevel, PhysicalEntityLevel, PlatformLevel, NetnSurfaceVesselLevel,
                                        ZexSurfaceVesselLevel};
const LevelList kNetnHumanLevels{BaseEntityLevel, PhysicalEntityLevel, LifeformLevel, HumanLevel, NetnHumanLevel};
const LevelList kNetnNonHumanLevels{BaseEntityLevel, PhysicalEntityLevel, LifeformLevel, NetnNonHumanLevel};
const LevelList kNetnCulturalFeatureLevels{BaseEntityLevel, PhysicalEntityLevel, CulturalFeatureLevel,
                                           NetnCulturalFeatureLevel};
const LevelList kNetnMunitionLevels{BaseEntityLevel, PhysicalEntityLevel, MunitionLevel, NetnMunitionLevel};

// Levels above this are rejected by collectConfiguredAttributeHandles, which treats it as the
// largest entity level.
constexpr std::uint32_t kHighestEntityClassLevel = NetnMunitionLevel;

// The three Spatial entries of the registry are views of the one FOM attribute "Spatial".
bool isSpatialKey(const std::string& key)
{
    // These three keys all resolve to the FOM name "Spatial", so they share one cache entry per
    // class.
    return key == "Spatial_Position" || key == "Spatial_Velocity" || key == "Spatial_Orientation";
}

} // namespace

void HlaFederate::acquireEntityAttributeHandles()
{
    try {
        // A refusal is logged and the set-up continues; the member keeps its earlier value.
        m_baseEntityEntityIdentifierHandle = m_rtiAmbassador->getAttributeHandle(m_baseEntityClassHandle,
                                                                                 L"EntityIdentifier");
    } catch (const rti1516e::Exception& e) {
        emit debugMessage(QString("Failed to get EntityIdentifier attribute handle: %1").arg(exceptionText(e)));
    }
    try {
        m_baseEntityEntityTypeHandle = m_rtiAmbassador->getAttributeHandle(m_baseEntityClassHandle, L"EntityType");
    } catch (const rti1516e::Exception& e) {
        emit debugMessage(QString("Failed to get EntityType attribute handle: %1").arg(exceptionText(e)));
    }

    // No entity can be shown without these five: a failure here ends the whole set-up.
    m_physicalEntitySpatialHandle = m_rtiAmbassador->getAttributeHandle(m_physicalEntityClassHandle, L"Spatial");
    // Like the Spatial look-up above, these calls are unguarded, so a refusal propagates to
    // subscribeObjectClasses, which logs it and calls cleanup.
    m_physicalEntityForceIdentifierHandle =
        m_rtiAmbassador->getAttributeHandle(m_physicalEntityClassHandle, L"ForceIdentifier");
    m_physicalEntityMarkingHandle = m_rtiAmbassador->getAttributeHandle(m_physicalEntityClassHandle, L"Marking");
    m_physicalEntityDamageStateHandle =
        m_rtiAmbassador->getAttributeHandle(m_physicalEntityClassHandle, L"DamageState");
    m_physicalEntityArticulatedParametersArrayHandle =
        m_rtiAmbassador->getAttributeHandle(m_physicalEntityClassHandle, L"ArticulatedParametersArray");

    // Pairs each FOM name with the member that receives its handle and the flag that
    // subscribeEntityClasses tests before adding it.
    struct MunitionAttribute
    {
        const wchar_t* name;
        rti1516e::AttributeHandle HlaFederate::*member;
        bool HlaFederate::*available;
        const char* failureLine;
    };
    static const MunitionAttribute munitionAttributes[] = {
        {L"WarheadType", &HlaFederate::m_netnMunitionWarheadTypeHandle,
         &HlaFederate::m_netnMunitionWarheadTypeAvailable, "NETN Munition WarheadType attribute not available: %1"},
        {L"FuzeType", &HlaFederate::m_netnMunitionFuzeTypeHandle, &HlaFederate::m_netnMunitionFuzeTypeAvailable,
         "NETN Munition FuzeType attribute not available: %1"},
        {L"Quantity", &HlaFederate::m_netnMunitionQuantityHandle, &HlaFederate::m_netnMunitionQuantityAvailable,
         "NETN Munition Quantity attribute not available: %1"},
        {L"RateOfFire", &HlaFederate::m_netnMunitionRateOfFireHandle,
         &HlaFederate::m_netnMunitionRateOfFireAvailable, "NETN Munition RateOfFire attribute not available: %1"},
    };
    // Each attribute is tried on its own, so one refusal leaves the other three unaffected.
    for (const MunitionAttribute& attribute : munitionAttributes) {
        try {
            this->*attribute.member = m_rtiAmbassador->getAttributeHandle(m_netnMunitionClassHandle, attribute.name);
            // Set only after the handle was stored. A refusal leaves the flag unchanged, so a flag
            // set by an earlier run stays set.
            this->*attribute.available = true;
        } catch (const rti1516e::Exception& e) {
            emit debugMessage(QString(attribute.failureLine).arg(exceptionText(e)));
        }
    }
}

// Adds to `attributes` the handle, on `objectClass`, of every registry attribute configured for `level`. Each
// (class, name) pair is asked of the RTI once and cached; a name the RTI does not know is asked again next time.
void HlaFederate::collectConfiguredAttributeHandles(rti1516e::ObjectClassHandle objectClass, std::uint32_t level,
                                                    rti1516e::AttributeHandleSet& attributes)
{
    // Any of these three conditions returns with the set unchanged and no RTI call, e.g. for a ZEX
    // handle that was never resolved outside 2026.
    if (!objectClass.isValid() || level > kHighestEntityClassLevel || !m_rtiAmbassador)
        return;

    for (const auto& entry : AttributeConfigRegistry::getInstance().getAllConfigurations()) {
        const std::string& key = entry.first;
        const AttributeConfig& config = entry.second;
        // Only registry entries whose classLevels list this exact level are taken; listing the
        // same attribute under several levels of one class still yields one set entry.
        if (std::find(config.classLevels.begin(), config.classLevels.end(), level) == config.classLevels.end())
            continue;
        const std::string name = isSpatialKey(key) ? std::string("Spatial") : config.hlaAttributeName;
        // Entries with no FOM name are skipped without a look-up or a count.
        if (name.empty())
            continue;

        // Keyed by class as well as name, because the same FOM name gives a different handle on
        // each class.
        const auto cacheKey = std::make_pair(objectClass, name);
        const auto cached = m_attributeHandleCache.find(cacheKey);
        // A cache hit adds the handle but writes no name map entry. For the three Spatial keys,
        // the map therefore keeps whichever Spatial key the registry yielded first.
        if (cached != m_attributeHandleCache.end()) {
            attributes.insert(cached->second);
            continue;
        }
        try {
            const rti1516e::AttributeHandle handle =
                m_rtiAmbassador->getAttributeHandle(objectClass, QString::fromStdString(name).toStdWString());
            // Cached only on success; a refused name is not cached and is asked again by the next
            // call that needs it.
            m_attributeHandleCache[cacheKey] = handle;
            attributes.insert(handle);
            // Named by the registry key, so the reflection finds the entry that decodes it.
            m_attributeNames[std::make_pair(objectClass, handle)] = key;
        } catch (const rti1516e::Exception& e) {
            // Every refused look-up is counted, including repeats of the same pair across levels
            // and classes.
            ++m_attributeHandleMisses;
            // Extended attributes may be absent without a log line; only the others are reported.
            if (!config.extendedAttribute)
                emit debugMessage(QString("Required entity attribute handle not found: %1 on class - %2")
                                      .arg(QString::fromStdString(name), exceptionText(e)));
        }
    }
}

// Resolves and caches every configured attribute of each entity class, so that
// subscribeEntityClasses can build its sets from the cache. NonHuman is not listed, and its
// subscription uses the set built on the Lifeform class.
void HlaFederate::buildClassAttributeMappings()
{
    // Resolves every configured attribute of a class into the cache and the name map; the set is not needed.
    auto prefetchClassAttributeHandles = [this](rti1516e::ObjectClassHandle objectClass, const LevelList& levels) {
        // The lambda calls collect only for its side effects on the cache, m_attributeNames and
        // the miss count.
        rti1516e::AttributeHandleSet unused;
        for (const EntityClassLevel level : levels)
            collectConfiguredAttributeHandles(objectClass, level, unused);
    };
    prefetchClassAttributeHandles(m_baseEntityClassHandle, kBaseEntityLevels);
    prefetchClassAttributeHandles(m_physicalEntityClassHandle, kPhysicalEntityLevels);
    prefetchClassAttributeHandles(m_platformClassHandle, kPlatformLevels);
    prefetchClassAttributeHandles(m_lifeformClassHandle, kLifeformLevels);
    prefetchClassAttributeHandles(m_humanClassHandle, kHumanLevels);
    prefetchClassAttributeHandles(m_culturalFeatureClassHandle, kCulturalFeatureLevels);
    prefetchClassAttributeHandles(m_munitionClassHandle, kMunitionLevels);
    prefetchClassAttributeHandles(m_netnAircraftClassHandle, kNetnAircraftLevels);
    prefetchClassAttributeHandles(m_netnAmphibiousVehicleClassHandle, kNetnAmphibiousVehicleLevels);
    prefetchClassAttributeHandles(m_netnGroundVehicleClassHandle, kNetnGroundVehicleLevels);
    prefetchClassAttributeHandles(m_netnMultiDomainPlatformClassHandle, kNetnMultiDomainPlatformLevels);
    prefetchClassAttributeHandles(m_netnSpacecraftClassHandle, kNetnSpacecraftLevels);
    prefetchClassAttributeHandles(m_netnSubmersibleVesselClassHandle, kNetnSubmersibleVesselLevels);
    prefetchClassAttributeHandles(m_netnSurfaceVesselClassHandle, kNetnSurfaceVesselLevels);
    prefetchClassAttributeHandles(m_zexSurfaceVesselClassHandle, kZexSurfaceVesselLevels);
    prefetchClassAttributeHandles(m_netnHumanClassHandle, kNetnHumanLevels);
    prefetchClassAttributeHandles(m_netnNonHumanClassHandle, kNetnNonHumanLevels);
    prefetchClassAttributeHandles(m_netnCulturalFeatureClassHandle, kNetnCulturalFeatureLevels);
    prefetchClassAttributeHandles(m_netnMunitionClassHandle, kNetnMunitionLevels);

    // Runs after the configured entries are in m_attributeNames, so the total logged below
    // includes what it adds.
    buildFixedAttributeNames();

    emit debugMessage(
        QString("Total class-attribute mappings: %1").arg(static_cast<qulonglong>(m_attributeNames.size())));
}

// Builds one attribute set per entity class, adds the munition extras, and subscribes from the
// NETN and ZEX subclasses up to PhysicalEntity, evoking callbacks twice along the way. The
// BaseEntity set is returned unsent so that runDeclarationSteps can first test m_joined and
// subscribe the aggregates.
rti1516e::AttributeHandleSet HlaFederate::subscribeEntityClasses()
{
    // After the prefetch the cache answers every pair the RTI resolved, so building the sets asks it nothing.
    auto buildClassLevelHandleSet = [this](rti1516e::ObjectClassHandle objectClass, const LevelList& levels) {
        rti1516e::AttributeHandleSet attributes;
        for (const EntityClassLevel level : levels)
            collectConfiguredAttributeHandles(objectClass, level, attributes);
        return attributes;
    };
    const auto baseEntity = buildClassLevelHandleSet(m_baseEntityClassHandle, kBaseEntityLevels);
    const auto physicalEntity = buildClassLevelHandleSet(m_physicalEntityClassHandle, kPhysicalEntityLevels);
    const auto platform = buildClassLevelHandleSet(m_platformClassHandle, kPlatformLevels);
    const auto culturalFeature = buildClassLevelHandleSet(m_culturalFeatureClassHandle, kCulturalFeatureLevels);
    const auto munition = buildClassLevelHandleSet(m_munitionClassHandle, kMunitionLevels);
    const auto lifeform = buildClassLevelHandleSet(m_lifeformClassHandle, kLifeformLevels);
    const auto human = buildClassLevelHandleSet(m_humanClassHandle, kHumanLevels);
    const auto netnHuman = buildClassLevelHandleSet(m_netnHumanClassHandle, kNetnHumanLevels);
    const auto netnNonHuman = buildClassLevelHandleSet(m_netnNonHumanClassHandle, kNetnNonHumanLevels);
    const auto netnAircraft = buildClassLevelHandleSet(m_netnAircraftClassHandle, kNetnAircraftLevels);
    const auto netnAmphibiousVehicle =
        buildClassLevelHandleSet(m_netnAmphibiousVehicleClassHandle, kNetnAmphibiousVehicleLevels);
    const auto netnGroundVehicle = buildClassLevelHandleSet(m_netnGroundVehicleClassHandle, kNetnGroundVehicleLevels);
    const auto netnMultiDomainPlatform =
        buildClassLevelHandleSet(m_netnMultiDomainPlatformClassHandle, kNetnMultiDomainPlatformLevels);
    const auto netnSpacecraft = buildClassLevelHandleSet(m_netnSpacecraftClassHandle, kNetnSpacecraftLevels);
    const auto netnSubmersibleVessel =
        buildClassLevelHandleSet(m_netnSubmersibleVesselClassHandle, kNetnSubmersibleVesselLevels);
    const auto netnSurfaceVessel = buildClassLevelHandleSet(m_netnSurfaceVesselClassHandle, kNetnSurfaceVesselLevels);
    const auto zexSurfaceVessel = buildClassLevelHandleSet(m_zexSurfaceVesselClassHandle, kZexSurfaceVesselLevels);
    const auto netnCulturalFeature =
        buildClassLevelHandleSet(m_netnCulturalFeatureClassHandle, kNetnCulturalFeatureLevels);
    auto netnMunition = buildClassLevelHandleSet(m_netnMunitionClassHandle, kNetnMunitionLevels);
    // Each extra is added only if its handle was resolved in acquireEntityAttributeHandles;
    // NETN_Munition is otherwise subscribed with its configured set alone.
    if (m_netnMunitionWarheadTypeAvailable)
        netnMunition.insert(m_netnMunitionWarheadTypeHandle);
    if (m_netnMunitionFuzeTypeAvailable)
        netnMunition.insert(m_netnMunitionFuzeTypeHandle);
    if (m_netnMunitionQuantityAvailable)
        netnMunition.insert(m_netnMunitionQuantityHandle);
    if (m_netnMunitionRateOfFireAvailable)
        netnMunition.insert(m_netnMunitionRateOfFireHandle);

    // These counters replace per-class success lines: subscriptions passed a null success line are
    // counted instead of logged.
    int lifeformClasses = 0;
    int platformClasses = 0;
    int otherClasses = 0;

    // One guarded subscription. The RPR classes are subscribed without a validity test: the RTI refuses an
    // invalid handle and the failure line says so. The NETN and ZEX classes are optional and skipped silently.
    auto subscribe = [this](rti1516e::ObjectClassHandle objectClass, const rti1516e::AttributeHandleSet& attributes,
                            const char* successLine, int* counter, const char* failureLine) {
        // noteObjectClassSubscription runs only after the RTI accepted the call, so a refused
        // class is never recorded as subscribed.
        try {
            m_rtiAmbassador->subscribeObjectClassAttributes(objectClass, attributes, true, L"");
            noteObjectClassSubscription(objectClass, attributes);
            if (successLine)
                emit debugMessage(successLine);
            if (counter)
                ++*counter;
        } catch (const rti1516e::Exception& e) {
            emit debugMessage(QString(failureLine).arg(exceptionText(e)));
        }
    };
    auto subscribeOptional = [&](rti1516e::ObjectClassHandle objectClass,
                                 const rti1516e::AttributeHandleSet& attributes, const char* successLine,
                                 int* counter, const char* failureLine) {
        if (objectClass.isValid())
            subscribe(objectClass, attributes, successLine, counter, failureLine);
    };
    // Lets the RTI deliver what the classes subscribed so far already have to show.
    auto evoke = [this](const char* failureLine) {
        // When m_declarationRerun is set, both evokes are skipped, and the subscriptions follow
        // one another without callbacks in between.
        if (m_declarationRerun)
            return;
        try {
            // Under the 1516e interface, waits between 0.0 and about 0.1 seconds while the RTI
            // delivers queued callbacks, so each evoke costs at most about a tenth of a second.
            m_rtiAmbassador->evokeMultipleCallbacks(0.0, 0.1);
        } catch (const rti1516e::Exception& e) {
            emit debugMessage(QString(failureLine).arg(exceptionText(e)));
        }
    };

    subscribeOptional(m_netnHumanClassHandle, netnHuman, nullptr, &lifeformClasses,
                      "Failed to subscribe to NETN_Human attributes: %1");
    subscribeOptional(m_netnNonHumanClassHandle, netnNonHuman, nullptr, &lifeformClasses,
                      "Failed to subscribe to NETN_NonHuman attributes: %1");
    // Subscribed here with its own success line and not counted; the same class and set are
    // subscribed again below and counted among the other classes.
    subscribeOptional(m_netnCulturalFeatureClassHandle, netnCulturalFeature,
                      "Successfully subscribed to NETN_CulturalFeature attributes", nullptr,
                      "Failed to subscribe to NETN_CulturalFeature attributes: %1");
    if (lifeformClasses > 0)
        emit debugMessage(QString("Successfully subscribed to %1 NETN Lifeform classes").arg(lifeformClasses));
    evoke("Error processing callbacks after NETN lifeform subscriptions: %1");

    subscribe(m_humanClassHandle, human, "Successfully subscribed to Human attributes", nullptr,
              "Failed to subscribe to Human attributes: %1");
    // NonHuman is subscribed with the set built on the Lifeform class, since no set is built on
    // the NonHuman handle.
    subscribe(m_nonHumanClassHandle, lifeform, "Successfully subscribed to NonHuman attributes", nullptr,
              "Failed to subscribe to NonHuman attributes: %1");

    subscribeOptional(m_netnAircraftClassHandle, netnAircraft, nullptr, &platformClasses,
                      "Failed to subscribe to NETN_Aircraft attributes: %1");
    subscribeOptional(m_netnAmphibiousVehicleClassHandle, netnAmphibiousVehicle, nullptr, &platformClasses,
                      "Failed to subscribe to NETN_AmphibiousVehicle attributes: %1");
    subscribeOptional(m_netnGroundVehicleClassHandle, netnGroundVehicle, nullptr, &platformClasses,
                      "Failed to subscribe to NETN_GroundVehicle attributes: %1");
    subscribeOptional(m_netnMultiDomainPlatformClassHandle, netnMultiDomainPlatform, nullptr, &platformClasses,
                      "Failed to subscribe to NETN_MultiDomainPlatform attributes: %1");
    subscribeOptional(m_netnSpacecraftClassHandle, netnSpacecraft, nullptr, &platformClasses,
                      "Failed to subscribe to NETN_Spacecraft attributes: %1");
    subscribeOptional(m_netnSubmersibleVesselClassHandle, netnSubmersibleVessel, nullptr, &platformClasses,
                      "Failed to subscribe to NETN_Submersible attributes: %1");
    // Its handle is only looked up under 2026, so elsewhere it is invalid and skipped, unless it
    // already holds a valid value.
    subscribeOptional(m_zexSurfaceVesselClassHandle, zexSurfaceVessel,
                      "Subscribed to ZEX_SurfaceVessel attributes (2026 only)", &platformClasses,
                      "Failed to subscribe to ZEX_SurfaceVessel attributes: %1");
    subscribeOptional(m_netnSurfaceVesselClassHandle, netnSurfaceVessel, nullptr, &platformClasses,
                      "Failed to subscribe to NETN_SurfaceVessel attributes: %1");
    if (platformClasses > 0)
        emit debugMessage(QString("Successfully subscribed to %1 NETN Platform classes").arg(platformClasses));

    // The second subscription of this class with the same set; the RTI call is repeated and, if
    // accepted, counted here.
    subscribeOptional(m_netnCulturalFeatureClassHandle, netnCulturalFeature, nullptr, &otherClasses,
                      "Failed to subscribe to NETN_CulturalFeature attributes: %1");
    subscribeOptional(m_netnMunitionClassHandle, netnMunition, nullptr, &otherClasses,
                      "Failed to subscribe to NETN_Munition attributes: %1");
    if (otherClasses > 0)
        emit debugMessage(QString("Successfully subscribed to %1 NETN other classes").arg(otherClasses));
    evoke("Error processing callbacks after NETN subscriptions: %1");

    subscribe(m_lifeformClassHandle, lifeform, "Successfully subscribed to Lifeform attributes", nullptr,
              "Failed to subscribe to Lifeform attributes: %1");
    subscribe(m_platformClassHandle, platform, "Successfully subscribed to Platform attributes", nullptr,
              "Failed to subscribe to Platform attributes: %1");
    subscribe(m_culturalFeatureClassHandle, culturalFeature, "Successfully subscribed to CulturalFeature attributes",
              nullptr, "Failed to subscribe to CulturalFeature attributes: %1");
    subscribe(m_munitionClassHandle, munition, "Successfully subscribed to Munition attributes", nullptr,
              "Failed to subscribe to Munition attributes: %1");
    // PhysicalEntity comes last among these classes; BaseEntity is left to the caller.
    subscribe(m_physicalEntityClassHandle, physicalEntity, "Successfully subscribed to PhysicalEntity attributes",
              nullptr, "Failed to subscribe to PhysicalEntity attributes: %1");

    // Returned by value for subscribeBaseEntity, which subscribes it after the aggregate classes.
    return baseEntity;
}

void HlaFederate::subscribeBaseEntity(const rti1516e::AttributeHandleSet& baseEntityAttributes)
{
    try {
        // Sent without a validity check on the class or an emptiness check on the set; any refusal
        // is logged below and the set-up continues.
        m_rtiAmbassador->subscribeObjectClassAttributes(m_baseEntityClassHandle, baseEntityAttributes, true, L"");
        noteObjectClassSubscription(m_baseEntityClassHandle, baseEntityAttributes);
        emit debugMessage("Successfully subscribed to BaseEntity attributes");
    } catch (const rti1516e::Exception& e) {
        emit debugMessage(QString("Failed to subscribe to BaseEntity attributes: %1").arg(exceptionText(e)));
    }
}
