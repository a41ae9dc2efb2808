#pragma once

#include "decoding/EnumerationMapping.h"
#include "federate/ServerWatch.h"

// RTI1516.h first: some RTIs' RTIambassador.h uses std::unique_ptr without including <memory>.
#include <RTI/RTI1516.h>
#include <RTI/Typedefs.h>

#include <QMetaType>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class QEventLoop;
class QTimer;
class ServerWatch;

class AttributeHistoryTracker;
struct AttributeConfig;
struct EntityData;
struct WfdExtendedAttributesData;
struct MimicObjectData;
struct RadioTransmitterData;
struct RadioReceiverData;
struct EnvironmentProcessData;
struct AggregateData;
struct LandSurfaceData;
struct WaterSurfaceData;
struct TroposphereLayerData;
struct SubsurfaceLayerData;
struct SensorFieldOfViewData;
struct SearchLightData;
struct LaserLightData;

struct WeaponFireData;
struct MunitionDetonationData;
struct EncodedAudioRadioSignalData;
struct RawBinaryRadioSignalData;
struct DatabaseIndexRadioSignalData;
struct ApplicationSpecificRadioSignalData;
struct DataInteractionData;
struct ZEX_SoundData;

struct InstanceHandleHash
{
    std::size_t operator()(const rti1516e::ObjectInstanceHandle& handle) const
    {
        return static_cast<std::size_t>(handle.hash());
    }
};
// The class name of each discovered instance as the RTI gave it at discovery.
using InstanceClassNames = std::unordered_map<rti1516e::ObjectInstanceHandle, std::string, InstanceHandleHash>;

// The federate: connection to the RTI, FOM handle catalog, per-kind record stores and the callback pump.
// Everything runs on the GUI thread; RTI callbacks arrive only inside the evoke calls of tick and of the set-up.
class HlaFederate : public QObject
{
    Q_OBJECT

public:
    explicit HlaFederate(QObject* parent = nullptr);
    ~HlaFederate() override;

    HlaFederate(const HlaFederate&) = delete;
    HlaFederate& operator=(const HlaFederate&) = delete;

    // The ambassador handed to RTIambassador::connect.
    virtual rti1516e::FederateAmbassador* getFederateAmbassador() = 0;

    // Connection lifecycle, called in this order by the window; each returns false on failure.
    bool initialize();
    bool createFederation();
    bool joinFederation();
    void cleanup();
    bool subscribeToObjectClasses();

    // Starts the 100 ms callback pump (and the server watch, when on); does nothing unless connected and joined.
    void startMessageProcessing();
    // Ends a connect that is waiting for the RTI server to answer (the window closes meanwhile): initialize
    // returns false at once. Does nothing otherwise.
    void cancelConnect();

    const std::map<rti1516e::ObjectInstanceHandle, std::shared_ptr<EntityData>>& getEntities() const;
    const std::map<rti1516e::ObjectInstanceHandle, std::shared_ptr<WfdExtendedAttributesData>>&
    getWfdExtendedAttributes() const;
    const std::map<rti1516e::ObjectInstanceHandle, std::shared_ptr<MimicObjectData>>& getMimicObjects() const;
    const std::map<rti1516e::ObjectInstanceHandle, std::shared_ptr<RadioTransmitterData>>&
    getRadioTransmitters() const;
    const std::map<rti1516e::ObjectInstanceHandle, std::shared_ptr<RadioReceiverData>>& getRadioReceivers() const;
    const std::map<rti1516e::ObjectInstanceHandle, std::shared_ptr<EnvironmentProcessData>>&
    getEnvironmentProcesses() const;
    const std::map<rti1516e::ObjectInstanceHandle, std::shared_ptr<AggregateData>>& getAggregates() const;
    const std::map<rti1516e::ObjectInstanceHandle, std::shared_ptr<LandSurfaceData>>& getLandSurfaces() const;
    const std::map<rti1516e::ObjectInstanceHandle, std::shared_ptr<WaterSurfaceData>>& getWaterSurfaces() const;
    const std::map<rti1516e::ObjectInstanceHandle, std::shared_ptr<TroposphereLayerData>>&
    getTroposphereLayers() const;
    const std::map<rti1516e::ObjectInstanceHandle, std::shared_ptr<SubsurfaceLayerData>>&
    getSubsurfaceLayers() const;
    const std::map<rti1516e::ObjectInstanceHandle, std::shared_ptr<SensorFieldOfViewData>>&
    getSensorFieldsOfView() const;
    const std::map<rti1516e::ObjectInstanceHandle, std::shared_ptr<SearchLightData>>& getSearchLights() const;
    const std::map<rti1516e::ObjectInstanceHandle, std::shared_ptr<LaserLightData>>& getLaserLights() const;

    // The enumeration names loaded at join; the details texts name codes through it.
    const EnumerationMapping& getEnumerationMapping() const { return m_enumerationMapping; }

    // Record of an instance, created (and stored) on first sight.
    std::shared_ptr<EntityData> getOrCreateEntity(rti1516e::ObjectInstanceHandle instance);
    std::shared_ptr<WfdExtendedAttributesData> getOrCreateWfdExtendedAttributes(
        rti1516e::ObjectInstanceHandle instance);
    std::shared_ptr<MimicObjectData> getOrCreateMimicObject(rti1516e::ObjectInstanceHandle instance);
    std::shared_ptr<RadioTransmitterData> getOrCreateRadioTransmitter(rti1516e::ObjectInstanceHandle instance);
    std::shared_ptr<RadioReceiverData> getOrCreateRadioReceiver(rti1516e::ObjectInstanceHandle instance);
    std::shared_ptr<EnvironmentProcessData> getOrCreateEnvironmentProcess(rti1516e::ObjectInstanceHandle instance);
    std::shared_ptr<AggregateData> getOrCreateAggregate(rti1516e::ObjectInstanceHandle instance,
                                                        rti1516e::ObjectClassHandle objectClass);
    std::shared_ptr<LandSurfaceData> getOrCreateLandSurface(rti1516e::ObjectInstanceHandle instance);
    std::shared_ptr<WaterSurfaceData> getOrCreateWaterSurface(rti1516e::ObjectInstanceHandle instance,
                                                              rti1516e::ObjectClassHandle objectClass);
    std::shared_ptr<TroposphereLayerData> getOrCreateTroposphereLayer(rti1516e::ObjectInstanceHandle instance,
                                                                      rti1516e::ObjectClassHandle objectClass);
    std::shared_ptr<SubsurfaceLayerData> getOrCreateSubsurfaceLayer(rti1516e::ObjectInstanceHandle instance,
                                                                    rti1516e::ObjectClassHandle objectClass);
    std::shared_ptr<SensorFieldOfViewData> getOrCreateSensorFieldOfView(rti1516e::ObjectInstanceHandle instance);
    std::shared_ptr<SearchLightData> getOrCreateSearchLight(rti1516e::ObjectInstanceHandle instance);
    std::shared_ptr<LaserLightData> getOrCreateLaserLight(rti1516e::ObjectInstanceHandle instance);

    // Handlers that the federate ambassador's callbacks reach (processing/).
    void handleDiscoverObjectInstance(rti1516e::ObjectInstanceHandle instance,
                                      rti1516e::ObjectClassHandle objectClass, const std::wstring& name);
    void handleReflectAttributeValues(rti1516e::ObjectInstanceHandle instance,
                                      const rti1516e::AttributeHandleValueMap& values);
    void handleReceiveInteraction(rti1516e::InteractionClassHandle interactionClass,
                                  const rti1516e::ParameterHandleValueMap& values);
    void handleRemoveObjectInstance(rti1516e::ObjectInstanceHandle instance,
                                    const rti1516e::VariableLengthData& tag);
    void handleRemoveObjectInstance(rti1516e::ObjectInstanceHandle instance);

    // The RTI reported the connection gone: stop pumping and report disconnected.
    void handleConnectionLost(const std::wstring& faultDescription);

    // The declaration steps note every subscription the RTI accepted (the set joins any earlier one of the
    // class); the subclass step subscribes the subclasses of these classes alike.
    void noteObjectClassSubscription(rti1516e::ObjectClassHandle objectClass,
                                     const rti1516e::AttributeHandleSet& attributes);

signals:
    void entityDiscovered(QString instanceName);
    void entityDiscoveredWithClass(QString instanceName, QString className);
    void entityUpdated(QString instanceName);
    void entityUpdatedWithClass(QString instanceName, QString className);
    void wfdExtendedAttributesUpdated(QString instanceName);
    void wfdExtendedAttributesRemoved(QString instanceName);
    void mimicObjectUpdated(QString instanceName);
    void mimicObjectRemoved(QString instanceName);
    void radioTransmitterUpdated(QString instanceName);
    void radioTransmitterRemoved(QString instanceName);
    void radioReceiverUpdated(QString instanceName);
    void radioReceiverRemoved(QString instanceName);
    void aggregateDiscovered(QString instanceName);
    void aggregateUpdated(QString instanceName);
    void aggregateRemoved(QString instanceName);
    void sensorFieldOfViewUpdated(QString instanceName);
    void sensorFieldOfViewRemoved(QString instanceName);
    void searchLightUpdated(QString instanceName);
    void searchLightRemoved(QString instanceName);
    void laserLightUpdated(QString instanceName);
    void laserLightRemoved(QString instanceName);
    void entityRemoved(QString instanceName);
    void weaponFireReceived(std::shared_ptr<WeaponFireData> weaponFire);
    void munitionDetonationReceived(std::shared_ptr<MunitionDetonationData> munitionDetonation);
    void encodedAudioRadioSignalReceived(std::shared_ptr<EncodedAudioRadioSignalData> radioSignal);
    void rawBinaryRadioSignalReceived(std::shared_ptr<RawBinaryRadioSignalData> radioSignal);
    void databaseIndexRadioSignalReceived(std::shared_ptr<DatabaseIndexRadioSignalData> radioSignal);
    void applicationSpecificRadioSignalReceived(std::shared_ptr<ApplicationSpecificRadioSignalData> radioSignal);
    void dataInteractionReceived(std::shared_ptr<DataInteractionData> dataInteraction);
    void zexSoundReceived(std::shared_ptr<ZEX_SoundData> zexSound);
    void connectionStatusChanged(bool connected);
    void errorOccurred(QString error);
    void debugMessage(QString message);
    void connectionProgress(int percentage, QString message);
    void subscriptionComplete();
    // The RTI server took the watch's connection but has not answered for a while; the connection and the
    // objects are kept. answering again: it has answered since.
    // since: when the server stopped answering (the start of the first unanswered check), on the wall clock.
    void serverNotAnswering(const QDateTime& since);
    void serverAnsweringAgain();

protected:
    // Runs one callback's work. Whatever it throws is logged and dropped: nothing may leave the RTI's evoke
    // call, and so the pump's Qt slot.
    void runCallback(const char* callbackName, const std::function<void()>& work);

private slots:
    void tick();

private:
    void cleanupRemovedEntities();
    void cleanupRemovedWfdExtendedAttributes();
    void cleanupRemovedSensorFieldsOfView();
    void cleanupRemovedSearchLights();
    void cleanupRemovedLaserLights();
    // The other nine kinds age out by the same rule: a long exercise would otherwise keep every removed record.
    void cleanupRemovedMimicObjects();
    void cleanupRemovedRadioTransmitters();
    void cleanupRemovedRadioReceivers();
    void cleanupRemovedEnvironmentProcesses();
    void cleanupRemovedAggregates();
    void cleanupRemovedLandSurfaces();
    void cleanupRemovedWaterSurfaces();
    void cleanupRemovedTroposphereLayers();
    void cleanupRemovedSubsurfaceLayers();
    // The server watch and its reports (federate/ServerCheck.cpp).
    void setUpServerWatch();
    // The server watch found the server gone: the connection-lost path, then what is left of the connection is
    // resigned and disconnected; on a worker when the server is silent, as those calls would wait for it.
    void handleServerGone(const QString& reason, bool silent);
    // Hands the RTI ambassador to a worker that resigns, disconnects and destroys it.
    void abandonConnection();
    // Before a connect: false (reported) when the server took a probe connection but did not answer it.
    bool serverAnswersBeforeConnect();
    // The join itself, tried again for a while when a connection left in the background may still hold the name.
    void joinFederationExecution();
    // Marks every live record removed, now (processing/ObjectRemoval.cpp); run when the federate leaves the
    // federation execution, by its own cleanup or by a lost connection.
    void markLiveRecordsRemoved();
    // Drops class-name entries of instances that no store holds any more (processing/ObjectRemoval.cpp).
    void pruneInstanceClassNames();

    // Attribute set requested for an entity of a class outside the fixed kinds, from its class levels.
    rti1516e::AttributeHandleSet buildClassAttributeSet(rti1516e::ObjectClassHandle objectClass,
                                                        const std::string& className);
    // The same set, kept once every name in it resolved (emptied with the handle cache); a set with a name the
    // RTI did not know is built again next time, so the RTI is asked again.
    const rti1516e::AttributeHandleSet& classAttributeSet(rti1516e::ObjectClassHandle objectClass,
                                                          const std::string& className);

protected:
    // Declaration set-up, one member per phase family (federate/*Handles.cpp), run in order by
    // subscribeToObjectClasses.
    void resetDeclarationState();
    // The steps of subscribeToObjectClasses after the reset; false when the connection was lost among them.
    // Throws what a step does not catch itself.
    bool runDeclarationSteps();
    void acquireClassHandles();
    void acquireEntityAttributeHandles();
    void acquireWfdExtendedAttributeHandles();
    void acquireSensorAndLightAttributeHandles();
    void acquireMimicAttributeHandles();
    void acquireRadioAttributeHandles();
    void acquireEnvironmentProcessAttributeHandles();
    void acquireSurfaceAttributeHandles();
    void acquireLayerAttributeHandles();
    void acquireAggregateAttributeHandles();
    void acquireInteractionParameterHandles();
    void buildClassAttributeMappings();
    // The non-entity half of buildClassAttributeMappings, run right after the entity half. The set-up clears the
    // name map first, so the map's size on entry is the entity half's count (the NETN count of the summaries).
    void buildFixedAttributeNames();
    void collectConfiguredAttributeHandles(rti1516e::ObjectClassHandle objectClass, std::uint32_t level,
                                           rti1516e::AttributeHandleSet& attributes);
    // Returns the BaseEntity set, which subscribeBaseEntity takes after the aggregate classes.
    rti1516e::AttributeHandleSet subscribeEntityClasses();
    void subscribeAggregateClasses();
    void subscribeBaseEntity(const rti1516e::AttributeHandleSet& baseEntityAttributes);
    void subscribeWfdExtendedAttributes();
    void subscribeSensorsAndLights();
    void subscribeMimicObjects();
    void subscribeRadios();
    void subscribeEnvironmentProcesses();
    void subscribeSurfaces();
    void subscribeLayers();
    void subscribeInteractionClasses();
    // Last step: every subclass, in the FOM modules the monitor knows, of a class subscribed above is subscribed
    // like its nearest subscribed ancestor. An RTI may deliver an instance registered at a subclass only to
    // subscribers of that very class (OpenRTI across processes does), so a Platform subscription alone would
    // miss every Aircraft. Instances and interactions of those subclasses are then handled as the ancestor's.
    void subscribeSubclasses();
    // Asks again, at most every few seconds, for the class names the set-up could not resolve; when one resolves
    // (a federate that joined later brought its module), runs the set-up again (federate/LateClasses.cpp).
    void subscribeClassesDefinedLater();
    // The module files the monitor creates the federation from, as present in the working directory.
    std::vector<QString> fomModuleFiles() const;

    // Reflection, one block per object kind (processing/), chosen by handleReflectAttributeValues.
    using AttributeValues = rti1516e::AttributeHandleValueMap;
    void reflectWfdExtendedAttributes(rti1516e::ObjectInstanceHandle instance,
                                      std::shared_ptr<WfdExtendedAttributesData> record, const AttributeValues& values);
    void reflectSensorFieldOfView(rti1516e::ObjectInstanceHandle instance,
                                  std::shared_ptr<SensorFieldOfViewData> record, const AttributeValues& values);
    void reflectSearchLight(rti1516e::ObjectInstanceHandle instance, std::shared_ptr<SearchLightData> record,
                            const AttributeValues& values);
    void reflectLaserLight(rti1516e::ObjectInstanceHandle instance, std::shared_ptr<LaserLightData> record,
                           const AttributeValues& values);
    void reflectMimicObject(rti1516e::ObjectInstanceHandle instance, std::shared_ptr<MimicObjectData> record,
                            const AttributeValues& values);
    void reflectRadioTransmitter(rti1516e::ObjectInstanceHandle instance,
                                 std::shared_ptr<RadioTransmitterData> record, const AttributeValues& values);
    void reflectRadioReceiver(rti1516e::ObjectInstanceHandle instance, std::shared_ptr<RadioReceiverData> record,
                              const AttributeValues& values);
    void reflectEnvironmentProcess(rti1516e::ObjectInstanceHandle instance,
                                   std::shared_ptr<EnvironmentProcessData> record, const AttributeValues& values);
    void reflectLandSurface(rti1516e::ObjectInstanceHandle instance, std::shared_ptr<LandSurfaceData> record,
                            const AttributeValues& values);
    void reflectWaterSurface(rti1516e::ObjectInstanceHandle instance, std::shared_ptr<WaterSurfaceData> record,
                             const AttributeValues& values);
    void reflectTroposphereLayer(rti1516e::ObjectInstanceHandle instance,
                                 std::shared_ptr<TroposphereLayerData> record, const AttributeValues& values);
    void reflectSubsurfaceLayer(rti1516e::ObjectInstanceHandle instance,
                                std::shared_ptr<SubsurfaceLayerData> record, const AttributeValues& values);
    void reflectAggregate(rti1516e::ObjectInstanceHandle instance, std::shared_ptr<AggregateData> record,
                          const AttributeValues& values);
    void reflectEntity(rti1516e::ObjectInstanceHandle instance, const AttributeValues& values);

    // Attribute naming and history shared by the reflection blocks.
    std::string findAttributeConfig(rti1516e::ObjectClassHandle objectClass,
                                    rti1516e::AttributeHandle attribute) const;
    // One history entry under the name findAttributeConfig gives for (objectClass, attribute), none without a
    // name. The entry's object type is the record's stored class name text, even when it is empty.
    template <typename Record>
    void recordAttributeUpdate(const std::shared_ptr<Record>& record, rti1516e::ObjectClassHandle objectClass,
                               rti1516e::AttributeHandle attribute, const std::string& oldValue,
                               const std::string& newValue, std::uint64_t valueSize)
    {
        recordNamedAttributeChange(*record, record->className, objectClass, attribute, oldValue, newValue,
                                   valueSize);
    }
    void recordNamedAttributeChange(AttributeHistoryTracker& record, const std::string& storedClassName,
                                    rti1516e::ObjectClassHandle objectClass, rti1516e::AttributeHandle attribute,
                                    const std::string& oldValue, const std::string& newValue,
                                    std::uint64_t valueSize);

    // The entity path's step for one reflected attribute, and the value texts it records.
    void handleBaseEntityAttributeUpdate(rti1516e::ObjectInstanceHandle instance,
                                         rti1516e::AttributeHandle attribute, const rti1516e::VariableLengthData& value);
    void reflectEntityAttribute(EntityData& entity, rti1516e::AttributeHandle attribute,
                                const rti1516e::VariableLengthData& value);
    std::string getEntityAttributeValue(const EntityData& entity, const std::string& configName) const;

protected:
    // One connection attempt to the server of m_localSettingsDesignator, for the watch's worker.
    virtual ServerProbe serverProbe() const;

    std::unique_ptr<rti1516e::RTIambassador> m_rtiAmbassador;

public:
    // Connection parameters; the window sets them before each connect.
    std::wstring m_federationName = L"ZEX-TRIAD-2025";
    std::wstring m_federateName = L"ZEX TRIAD HLA Vigil";
    std::wstring m_fomFile = L"RPR_FOM_v2.0_1516-2010.xml";
    std::string m_fomVersion = "2025";
    // Where the RTI is: empty reaches the RTI's default (for OpenRTI an rtinode on localhost:14321). Tests set an
    // in-process designator here ("thread://" for OpenRTI). Each connection passes it through connectionDesignator.
    std::wstring m_localSettingsDesignator;
    // While the pump runs, how often (ms) a second, short-lived connection checks that the RTI server still
    // answers; 0 checks never. On by default (1000) only in a build against OpenRTI, whose federates hear nothing
    // when their server goes; elsewhere 0, and a test switches it on by setting it.
    int m_serverCheckInterval = 0;
    // How long (ms) a connect waits for the RTI server to answer a first probe, in a build against OpenRTI.
    int m_connectProbeLimit = 10000;
    // How long (ms) a join refused for the federate's name is tried again after a connection was left in the
    // background.
    int m_nameInUseRetryMs = 15000;
    // The probe program that makes those connections in a process of its own (against OpenRTI, to a server
    // outside this process); empty: zexServerProbe beside the running program.
    QString m_serverProbeProgram;

protected:
    bool m_connected = false;
    bool m_joined = false;

    // FOM handle catalog: invalid until the declaration set-up acquires them. Each set-up first resets every
    // member (the tables of resetDeclarationState list them all; a new member belongs there too), so a skipped
    // or failed look-up leaves the handle invalid, never one of an earlier federation execution.
    // Object classes.
    rti1516e::ObjectClassHandle m_baseEntityClassHandle;
    rti1516e::ObjectClassHandle m_physicalEntityClassHandle;
    rti1516e::ObjectClassHandle m_platformClassHandle;
    rti1516e::ObjectClassHandle m_lifeformClassHandle;
    rti1516e::ObjectClassHandle m_humanClassHandle;
    rti1516e::ObjectClassHandle m_nonHumanClassHandle;
    rti1516e::ObjectClassHandle m_netnAircraftClassHandle;
    rti1516e::ObjectClassHandle m_netnAmphibiousVehicleClassHandle;
    rti1516e::ObjectClassHandle m_netnGroundVehicleClassHandle;
    rti1516e::ObjectClassHandle m_netnMultiDomainPlatformClassHandle;
    rti1516e::ObjectClassHandle m_netnSpacecraftClassHandle;
    rti1516e::ObjectClassHandle m_netnSubmersibleVesselClassHandle;
    rti1516e::ObjectClassHandle m_netnSurfaceVesselClassHandle;
    rti1516e::ObjectClassHandle m_zexSurfaceVesselClassHandle;
    rti1516e::ObjectClassHandle m_netnHumanClassHandle;
    rti1516e::ObjectClassHandle m_netnNonHumanClassHandle;
    rti1516e::ObjectClassHandle m_netnCulturalFeatureClassHandle;
    rti1516e::ObjectClassHandle m_netnMunitionClassHandle;
    rti1516e::ObjectClassHandle m_culturalFeatureClassHandle;
    rti1516e::ObjectClassHandle m_munitionClassHandle;
    rti1516e::ObjectClassHandle m_wfdExtendedAttributesClassHandle;
    rti1516e::ObjectClassHandle m_mimicObjectClassHandle;
    rti1516e::ObjectClassHandle m_sensorFieldOfViewClassHandle;
    rti1516e::ObjectClassHandle m_searchLightClassHandle;
    rti1516e::ObjectClassHandle m_laserLightClassHandle;
    rti1516e::ObjectClassHandle m_radioTransmitterClassHandle;
    rti1516e::ObjectClassHandle m_environmentProcessClassHandle;
    rti1516e::ObjectClassHandle m_landSurfaceClassHandle;
    rti1516e::ObjectClassHandle m_zexLandSurfaceClassHandle;
    rti1516e::ObjectClassHandle m_zexWaterSurfaceClassHandle;
    rti1516e::ObjectClassHandle m_waterSurfaceClassHandle;
    rti1516e::ObjectClassHandle m_troposphereLayerClassHandle;
    rti1516e::ObjectClassHandle m_zexTroposphereLayerClassHandle;
    rti1516e::ObjectClassHandle m_subsurfaceLayerClassHandle;
    rti1516e::ObjectClassHandle m_zexSubsurfaceLayerClassHandle;

    // Attributes: entity, WFD extended attributes, sensor field of view, search light, laser light, Mimic object, radio transmitter.
    rti1516e::AttributeHandle m_baseEntityEntityIdentifierHandle;
    rti1516e::AttributeHandle m_baseEntityEntityTypeHandle;
    rti1516e::AttributeHandle m_physicalEntitySpatialHandle;
    rti1516e::AttributeHandle m_physicalEntityForceIdentifierHandle;
    rti1516e::AttributeHandle m_physicalEntityMarkingHandle;
    rti1516e::AttributeHandle m_physicalEntityDamageStateHandle;
    rti1516e::AttributeHandle m_physicalEntityArticulatedParametersArrayHandle;
    rti1516e::AttributeHandle m_wfdExtendedAttributesAssociatedObjectIdentifierHandle;
    rti1516e::AttributeHandle m_wfdExtendedAttributesWfdObjectDataVersionHandle;
    rti1516e::AttributeHandle m_wfdExtendedAttributesWfdPropertyVersionHandle;
    rti1516e::AttributeHandle m_wfdExtendedAttributesAssociatedEntityIdentifierHandle;
    rti1516e::AttributeHandle m_wfdExtendedAttributesObjectLabelHandle;
    rti1516e::AttributeHandle m_wfdExtendedAttributesEchelonIdHandle;
    rti1516e::AttributeHandle m_wfdExtendedAttributesOverlayParentHandle;
    rti1516e::AttributeHandle m_wfdExtendedAttributesWfdFlagsHandle;
    rti1516e::AttributeHandle m_wfdExtendedAttributesWfdSessionIdHandle;
    rti1516e::AttributeHandle m_wfdExtendedAttributesWfdMessageVersionSupportedHandle;
    rti1516e::AttributeHandle m_wfdExtendedAttributesRulesOfEngagementHandle;
    rti1516e::AttributeHandle m_wfdExtendedAttributesBoundingVolumeHandle;
    rti1516e::AttributeHandle m_wfdExtendedAttributesBoundingVolumeOffsetHandle;
    rti1516e::AttributeHandle m_wfdExtendedAttributesSimEngineAddressHandle;
    rti1516e::AttributeHandle m_wfdExtendedAttributesMarkingsHandle;
    rti1516e::AttributeHandle m_wfdExtendedAttributesExtendedDataHandle;
    rti1516e::AttributeHandle m_wfdExtendedAttributesRangeItemsHandle;
    rti1516e::AttributeHandle m_wfdExtendedAttributesExtendedAttributesHandle;
    rti1516e::AttributeHandle m_sensorFieldOfViewHostObjectIdentifierHandle;
    rti1516e::AttributeHandle m_sensorFieldOfViewIdHandle;
    rti1516e::AttributeHandle m_sensorFieldOfViewRelativePositionHandle;
    rti1516e::AttributeHandle m_sensorFieldOfViewRadiusHandle;
    rti1516e::AttributeHandle m_sensorFieldOfViewTrackingModeHandle;
    rti1516e::AttributeHandle m_sensorFieldOfViewRelativeOrientationHandle;
    rti1516e::AttributeHandle m_sensorFieldOfViewTargetedEntityHandle;
    rti1516e::AttributeHandle m_sensorFieldOfViewTargetedLocationHandle;
    rti1516e::AttributeHandle m_sensorFieldOfViewMinimumAzimuthAngleHandle;
    rti1516e::AttributeHandle m_sensorFieldOfViewMaximumAzimuthAngleHandle;
    rti1516e::AttributeHandle m_sensorFieldOfViewMinimumElevationAngleHandle;
    rti1516e::AttributeHandle m_sensorFieldOfViewMaximumElevationAngleHandle;
    rti1516e::AttributeHandle m_sensorFieldOfViewMaximumZoomLevelHandle;
    rti1516e::AttributeHandle m_sensorFieldOfViewZoomLevelHandle;
    rti1516e::AttributeHandle m_sensorFieldOfViewColorHandle;
    rti1516e::AttributeHandle m_sensorFieldOfViewXHalfAngleHandle;
    rti1516e::AttributeHandle m_sensorFieldOfViewYHalfAngleHandle;
    rti1516e::AttributeHandle m_sensorFieldOfViewEntityIdentifierHandle;
    rti1516e::AttributeHandle m_sensorFieldOfViewTargetRelativePositionHandle;
    rti1516e::AttributeHandle m_sensorFieldOfViewPowerOnHandle;
    rti1516e::AttributeHandle m_searchLightHostObjectIdentifierHandle;
    rti1516e::AttributeHandle m_searchLightIdHandle;
    rti1516e::AttributeHandle m_searchLightTrackingModeHandle;
    rti1516e::AttributeHandle m_searchLightRelativeOrientationHandle;
    rti1516e::AttributeHandle m_searchLightTargetedEntityHandle;
    rti1516e::AttributeHandle m_searchLightTargetedLocationHandle;
    rti1516e::AttributeHandle m_searchLightTargetRelativePositionHandle;
    rti1516e::AttributeHandle m_searchLightPowerOnHandle;
    rti1516e::AttributeHandle m_searchLightEntityIdentifierHandle;
    rti1516e::AttributeHandle m_searchLightIntensityHandle;
    rti1516e::AttributeHandle m_searchLightRangeHandle;
    rti1516e::AttributeHandle m_searchLightLightTypeHandle;
    rti1516e::AttributeHandle m_searchLightColorHandle;
    rti1516e::AttributeHandle m_searchLightConeAngleHandle;
    rti1516e::AttributeHandle m_laserLightHostObjectIdentifierHandle;
    rti1516e::AttributeHandle m_laserLightIdHandle;
    rti1516e::AttributeHandle m_laserLightTrackingModeHandle;
    rti1516e::AttributeHandle m_laserLightRelativeOrientationHandle;
    rti1516e::AttributeHandle m_laserLightTargetedEntityHandle;
    rti1516e::AttributeHandle m_laserLightTargetedLocationHandle;
    rti1516e::AttributeHandle m_laserLightTargetRelativePositionHandle;
    rti1516e::AttributeHandle m_laserLightPowerOnHandle;
    rti1516e::AttributeHandle m_laserLightEntityIdentifierHandle;
    rti1516e::AttributeHandle m_laserLightSpreadHandle;
    rti1516e::AttributeHandle m_laserLightSignal_MaybeHandle;
    rti1516e::AttributeHandle m_laserLightWavelengthHandle;
    rti1516e::AttributeHandle m_mimicObjectEntityIdentifierHandle;
    rti1516e::AttributeHandle m_mimicObjectObjectIdentifierHandle;
    rti1516e::AttributeHandle m_mimicObjectMimicTypeHandle;
    rti1516e::AttributeHandle m_mimicObjectMimicAppearanceHandle;
    rti1516e::AttributeHandle m_mimicObjectMimicActionHandle;
    rti1516e::AttributeHandle m_mimicObjectMimicVisibleHandle;
    rti1516e::AttributeHandle m_mimicObjectMimicShapeVariationHandle;
    rti1516e::AttributeHandle m_mimicObjectMimicCharacterScaleHandle;
    rti1516e::AttributeHandle m_mimicObjectMimicBodyWeightHandle;
    rti1516e::AttributeHandle m_mimicObjectMimicCharacterPatchesHandle;
    rti1516e::AttributeHandle m_radioTransmitterEntityIdentifierHandle;
    rti1516e::AttributeHandle m_radioTransmitterHostObjectIdentifierHandle;
    rti1516e::AttributeHandle m_radioTransmitterRelativePositionHandle;
    rti1516e::AttributeHandle m_radioTransmitterAntennaPatternDataHandle;
    rti1516e::AttributeHandle m_radioTransmitterCryptographicModeHandle;
    rti1516e::AttributeHandle m_radioTransmitterCryptoSystemHandle;
    rti1516e::AttributeHandle m_radioTransmitterEncryptionKeyIdentifierHandle;
    rti1516e::AttributeHandle m_radioTransmitterFrequencyHandle;
    rti1516e::AttributeHandle m_radioTransmitterFrequencyBandwidthHandle;
    rti1516e::AttributeHandle m_radioTransmitterRadioIndexHandle;
    rti1516e::AttributeHandle m_radioTransmitterRadioInputSourceHandle;
    rti1516e::AttributeHandle m_radioTransmitterRadioSystemTypeHandle;
    rti1516e::AttributeHandle m_radioTransmitterRFModulationSystemTypeHandle;
    rti1516e::AttributeHandle m_radioTransmitterRFModulationTypeHandle;
    rti1516e::AttributeHandle m_radioTransmitterSpreadSpectrumHandle;
    rti1516e::AttributeHandle m_radioTransmitterStreamTagHandle;
    rti1516e::AttributeHandle m_radioTransmitterTimeHopInUseHandle;
    rti1516e::AttributeHandle m_radioTransmitterTransmitterOperationalStatusHandle;
    rti1516e::AttributeHandle m_radioTransmitterTransmittedPowerHandle;
    rti1516e::AttributeHandle m_radioTransmitterWorldLocationHandle;

    // Radio receiver class.
    rti1516e::ObjectClassHandle m_radioReceiverClassHandle;

    // Attributes: radio receiver, environment process, land and water surfaces, troposphere and subsurface layers.
    rti1516e::AttributeHandle m_radioReceiverEntityIdentifierHandle;
    rti1516e::AttributeHandle m_radioReceiverHostObjectIdentifierHandle;
    rti1516e::AttributeHandle m_radioReceiverRelativePositionHandle;
    rti1516e::AttributeHandle m_radioReceiverRadioIndexHandle;
    rti1516e::AttributeHandle m_radioReceiverReceivedPowerHandle;
    rti1516e::AttributeHandle m_radioReceiverReceivedTransmitterIdentifierHandle;
    rti1516e::AttributeHandle m_radioReceiverReceiverOperationalStatusHandle;
    rti1516e::AttributeHandle m_environmentProcessProcessIdentifierHandle;
    rti1516e::AttributeHandle m_environmentProcessTypeHandle;
    rti1516e::AttributeHandle m_environmentProcessModelTypeHandle;
    rti1516e::AttributeHandle m_environmentProcessEnvironmentProcessActiveHandle;
    rti1516e::AttributeHandle m_environmentProcessSequenceNumberHandle;
    rti1516e::AttributeHandle m_environmentProcessEnvironmentRecDataHandle;
    rti1516e::AttributeHandle m_landSurfaceUniqueIdHandle;
    rti1516e::AttributeHandle m_landSurfaceNameHandle;
    rti1516e::AttributeHandle m_landSurfaceServiceIdHandle;
    rti1516e::AttributeHandle m_landSurfaceGeoReferenceHandle;
    rti1516e::AttributeHandle m_landSurfaceTemperatureHandle;
    rti1516e::AttributeHandle m_landSurfaceWindHandle;
    rti1516e::AttributeHandle m_landSurfacePrecipitationHandle;
    rti1516e::AttributeHandle m_landSurfaceHazeHandle;
    rti1516e::AttributeHandle m_landSurfaceHumidityHandle;
    rti1516e::AttributeHandle m_landSurfaceBarometricPressureHandle;
    rti1516e::AttributeHandle m_landSurfaceVisibilityRangeHandle;
    rti1516e::AttributeHandle m_landSurfaceSnowHandle;
    rti1516e::AttributeHandle m_landSurfaceMoistureHandle;
    rti1516e::AttributeHandle m_landSurfaceIceConditionHandle;
    rti1516e::AttributeHandle m_zexLandSurfacePriorityHandle;
    rti1516e::AttributeHandle m_zexLandSurfaceSnowMinimumAltitudeHandle;
    rti1516e::AttributeHandle m_zexLandSurfaceSnowRoadAccumulationHandle;
    rti1516e::AttributeHandle m_zexLandSurfaceRainAccumulationHandle;
    rti1516e::AttributeHandle m_zexLandSurfaceReferenceTemperatureAltitudeHandle;
    rti1516e::AttributeHandle m_zexLandSurfaceReferencePressureAltitudeHandle;
    rti1516e::AttributeHandle m_zexLandSurfaceIsLightningPresentHandle;
    rti1516e::AttributeHandle m_zexLandSurfaceVisualObscurantColorHandle;
    rti1516e::AttributeHandle m_zexLandSurfaceVisualObscurantHeightHandle;
    rti1516e::AttributeHandle m_zexLandSurfaceWfdWeatherAreaIdentifierHandle;
    rti1516e::AttributeHandle m_zexLandSurfaceBlowingParticulateMatterHandle;
    rti1516e::AttributeHandle m_zexWaterSurfacePriorityHandle;
    rti1516e::AttributeHandle m_zexWaterSurfaceChoppinessHandle;
    rti1516e::AttributeHandle m_zexWaterSurfaceSurgeDepthHandle;
    rti1516e::AttributeHandle m_zexWaterSurfaceSurfaceTransparencyHandle;
    rti1516e::AttributeHandle m_zexWaterSurfaceDriveSeaStateFromWindHandle;
    rti1516e::AttributeHandle m_zexWaterSurfaceWfdWeatherAreaIdentifierHandle;
    rti1516e::AttributeHandle m_waterSurfaceUniqueIdHandle;
    rti1516e::AttributeHandle m_waterSurfaceNameHandle;
    rti1516e::AttributeHandle m_waterSurfaceServiceIdHandle;
    rti1516e::AttributeHandle m_waterSurfaceGeoReferenceHandle;
    rti1516e::AttributeHandle m_waterSurfaceTemperatureHandle;
    rti1516e::AttributeHandle m_waterSurfaceWindHandle;
    rti1516e::AttributeHandle m_waterSurfacePrecipitationHandle;
    rti1516e::AttributeHandle m_waterSurfaceHazeHandle;
    rti1516e::AttributeHandle m_waterSurfaceHumidityHandle;
    rti1516e::AttributeHandle m_waterSurfaceBarometricPressureHandle;
    rti1516e::AttributeHandle m_waterSurfaceVisibilityRangeHandle;
    rti1516e::AttributeHandle m_waterSurfaceSeaStateHandle;
    rti1516e::AttributeHandle m_waterSurfaceSalinityHandle;
    rti1516e::AttributeHandle m_waterSurfaceTideHandle;
    rti1516e::AttributeHandle m_waterSurfaceIceHandle;
    rti1516e::AttributeHandle m_waterSurfaceCurrentHandle;
    rti1516e::AttributeHandle m_waterSurfaceWaveHandle;
    rti1516e::AttributeHandle m_waterSurfaceSwellHandle;
    rti1516e::AttributeHandle m_troposphereLayerUniqueIdHandle;
    rti1516e::AttributeHandle m_troposphereLayerNameHandle;
    rti1516e::AttributeHandle m_troposphereLayerServiceIdHandle;
    rti1516e::AttributeHandle m_troposphereLayerGeoReferenceHandle;
    rti1516e::AttributeHandle m_troposphereLayerTemperatureHandle;
    rti1516e::AttributeHandle m_troposphereLayerWindHandle;
    rti1516e::AttributeHandle m_troposphereLayerPrecipitationHandle;
    rti1516e::AttributeHandle m_troposphereLayerHazeHandle;
    rti1516e::AttributeHandle m_troposphereLayerHumidityHandle;
    rti1516e::AttributeHandle m_troposphereLayerBarometricPressureHandle;
    rti1516e::AttributeHandle m_troposphereLayerVisibilityRangeHandle;
    rti1516e::AttributeHandle m_troposphereLayerLayerHandle;
    rti1516e::AttributeHandle m_troposphereLayerCloudHandle;
    rti1516e::AttributeHandle m_zexTroposphereLayerPriorityHandle;
    rti1516e::AttributeHandle m_zexTroposphereLayerWfdWeatherAreaIdentifierHandle;
    rti1516e::AttributeHandle m_subsurfaceLayerUniqueIdHandle;
    rti1516e::AttributeHandle m_subsurfaceLayerNameHandle;
    rti1516e::AttributeHandle m_subsurfaceLayerServiceIdHandle;
    rti1516e::AttributeHandle m_subsurfaceLayerGeoReferenceHandle;
    rti1516e::AttributeHandle m_subsurfaceLayerLayerHandle;
    rti1516e::AttributeHandle m_subsurfaceLayerCurrentHandle;
    rti1516e::AttributeHandle m_subsurfaceLayerTemperatureHandle;
    rti1516e::AttributeHandle m_subsurfaceLayerSalinityHandle;
    rti1516e::AttributeHandle m_subsurfaceLayerBottomTypeHandle;
    rti1516e::AttributeHandle m_zexSubsurfaceLayerVisibilityRangeHandle;
    rti1516e::AttributeHandle m_zexSubsurfaceLayerPermeabilityHandle;
    rti1516e::AttributeHandle m_zexSubsurfaceLayerPriorityHandle;
    rti1516e::AttributeHandle m_zexSubsurfaceLayerWfdWeatherAreaIdentifierHandle;

    // Aggregate classes.
    rti1516e::ObjectClassHandle m_wfdAggregateEntityClassHandle;
    rti1516e::ObjectClassHandle m_netnAggregateClassHandle;
    rti1516e::ObjectClassHandle m_aggregateEntityClassHandle;

    // Aggregate attributes.
    rti1516e::AttributeHandle m_aggregateEntityEntityIdentifierHandle;
    rti1516e::AttributeHandle m_aggregateEntityEntityTypeHandle;
    rti1516e::AttributeHandle m_aggregateEntitySpatialHandle;
    rti1516e::AttributeHandle m_aggregateEntityForceIdentifierHandle;
    rti1516e::AttributeHandle m_aggregateEntityAggregateMarkingHandle;
    rti1516e::AttributeHandle m_aggregateEntityAggregateStateHandle;
    rti1516e::AttributeHandle m_aggregateEntityFormationHandle;
    rti1516e::AttributeHandle m_aggregateEntityDimensionsHandle;
    rti1516e::AttributeHandle m_aggregateEntityEntityIdentifiersHandle;
    rti1516e::AttributeHandle m_aggregateEntitySubAggregateIdentifiersHandle;
    rti1516e::AttributeHandle m_aggregateEntityNumberOfSilentEntitiesHandle;
    rti1516e::AttributeHandle m_aggregateEntityNumberOfVariableDatumsHandle;
    rti1516e::AttributeHandle m_aggregateEntitySilentAggregatesHandle;
    rti1516e::AttributeHandle m_aggregateEntitySilentEntitiesHandle;
    rti1516e::AttributeHandle m_aggregateEntityVariableDatumsHandle;
    rti1516e::AttributeHandle m_netnAggregateUniqueIdHandle;
    rti1516e::AttributeHandle m_netnAggregateCallsignHandle;

    // Interaction classes.
    rti1516e::InteractionClassHandle m_weaponFireInteractionHandle;
    rti1516e::InteractionClassHandle m_munitionDetonationInteractionHandle;
    rti1516e::InteractionClassHandle m_encodedAudioRadioSignalInteractionHandle;
    rti1516e::InteractionClassHandle m_rawBinaryRadioSignalInteractionHandle;
    rti1516e::InteractionClassHandle m_databaseIndexRadioSignalInteractionHandle;
    rti1516e::InteractionClassHandle m_applicationSpecificRadioSignalInteractionHandle;
    rti1516e::InteractionClassHandle m_dataInteractionHandle;

    // Interaction parameters.
    rti1516e::ParameterHandle m_weaponFireEventIdentifierHandle;
    rti1516e::ParameterHandle m_weaponFireFiringLocationHandle;
    rti1516e::ParameterHandle m_weaponFireInitialVelocityVectorHandle;
    rti1516e::ParameterHandle m_weaponFireFiringObjectIdentifierHandle;
    rti1516e::ParameterHandle m_weaponFireTargetObjectIdentifierHandle;
    rti1516e::ParameterHandle m_weaponFireMunitionObjectIdentifierHandle;
    rti1516e::ParameterHandle m_weaponFireFuseTypeHandle;
    rti1516e::ParameterHandle m_weaponFireQuantityFiredHandle;
    rti1516e::ParameterHandle m_weaponFireRateOfFireHandle;
    rti1516e::ParameterHandle m_weaponFireWarheadTypeHandle;
    rti1516e::ParameterHandle m_weaponFireFireControlSolutionRangeHandle;
    rti1516e::ParameterHandle m_weaponFireFireMissionIndexHandle;
    rti1516e::ParameterHandle m_weaponFireMunitionTypeHandle;
    rti1516e::ParameterHandle m_munitionDetonationEventIdentifierHandle;
    rti1516e::ParameterHandle m_munitionDetonationDetonationLocationHandle;
    rti1516e::ParameterHandle m_munitionDetonationFinalVelocityVectorHandle;
    rti1516e::ParameterHandle m_munitionDetonationFiringObjectIdentifierHandle;
    rti1516e::ParameterHandle m_munitionDetonationTargetObjectIdentifierHandle;
    rti1516e::ParameterHandle m_munitionDetonationMunitionObjectIdentifierHandle;
    rti1516e::ParameterHandle m_munitionDetonationFuseTypeHandle;
    rti1516e::ParameterHandle m_munitionDetonationQuantityFiredHandle;
    rti1516e::ParameterHandle m_munitionDetonationRateOfFireHandle;
    rti1516e::ParameterHandle m_munitionDetonationWarheadTypeHandle;
    rti1516e::ParameterHandle m_munitionDetonationArticulatedPartDataHandle;
    rti1516e::ParameterHandle m_munitionDetonationDetonationResultCodeHandle;
    rti1516e::ParameterHandle m_munitionDetonationMunitionTypeHandle;
    rti1516e::ParameterHandle m_munitionDetonationRelativeDetonationLocationHandle;
    rti1516e::ParameterHandle m_encodedAudioRadioSignalAudioDataHandle;
    rti1516e::ParameterHandle m_rawBinaryRadioSignalHostRadioIndexHandle;
    rti1516e::ParameterHandle m_rawBinaryRadioSignalDataRateHandle;
    rti1516e::ParameterHandle m_rawBinaryRadioSignalSignalDataLengthHandle;
    rti1516e::ParameterHandle m_rawBinaryRadioSignalSignalDataHandle;
    rti1516e::ParameterHandle m_rawBinaryRadioSignalTacticalDataLinkTypeHandle;
    rti1516e::ParameterHandle m_rawBinaryRadioSignalTDLMessageCountHandle;
    rti1516e::ParameterHandle m_databaseIndexRadioSignalHostRadioIndexHandle;
    rti1516e::ParameterHandle m_databaseIndexRadioSignalDatabaseIndexHandle;
    rti1516e::ParameterHandle m_databaseIndexRadioSignalDurationHandle;
    rti1516e::ParameterHandle m_databaseIndexRadioSignalStartOffsetHandle;
    rti1516e::ParameterHandle m_databaseIndexRadioSignalTacticalDataLinkTypeHandle;
    rti1516e::ParameterHandle m_databaseIndexRadioSignalTDLMessageCountHandle;
    rti1516e::ParameterHandle m_applicationSpecificRadioSignalHostRadioIndexHandle;
    rti1516e::ParameterHandle m_applicationSpecificRadioSignalDataRateHandle;
    rti1516e::ParameterHandle m_applicationSpecificRadioSignalSignalDataLengthHandle;
    rti1516e::ParameterHandle m_applicationSpecificRadioSignalSignalDataHandle;
    rti1516e::ParameterHandle m_applicationSpecificRadioSignalTacticalDataLinkTypeHandle;
    rti1516e::ParameterHandle m_applicationSpecificRadioSignalTDLMessageCountHandle;
    rti1516e::ParameterHandle m_applicationSpecificRadioSignalUserProtocolIDHandle;
    rti1516e::ParameterHandle m_dataOriginatingEntityHandle;
    rti1516e::ParameterHandle m_dataReceivingEntityHandle;
    rti1516e::ParameterHandle m_dataRequestIdentifierHandle;
    rti1516e::ParameterHandle m_dataFixedDatumsHandle;
    rti1516e::ParameterHandle m_dataVariableDatumSetHandle;

    // ZEX_Sound interaction and its parameters.
    rti1516e::InteractionClassHandle m_zexSoundInteractionHandle;
    rti1516e::ParameterHandle m_zexSoundSourceObjectIdentifierHandle;
    rti1516e::ParameterHandle m_zexSoundSoundTypeHandle;
    rti1516e::ParameterHandle m_zexSoundRelativePositionHandle;
    rti1516e::ParameterHandle m_zexSoundLocationHandle;
    rti1516e::ParameterHandle m_zexSoundDecibelLevelHandle;

    // NETN_Munition attributes.
    rti1516e::AttributeHandle m_netnMunitionWarheadTypeHandle;
    rti1516e::AttributeHandle m_netnMunitionFuzeTypeHandle;
    rti1516e::AttributeHandle m_netnMunitionQuantityHandle;
    rti1516e::AttributeHandle m_netnMunitionRateOfFireHandle;
    // Set when the handle above was fetched in this set-up; only those join the NETN_Munition subscription.
    bool m_netnMunitionWarheadTypeAvailable = false;
    bool m_netnMunitionFuzeTypeAvailable = false;
    bool m_netnMunitionQuantityAvailable = false;
    bool m_netnMunitionRateOfFireAvailable = false;

    std::map<rti1516e::ObjectInstanceHandle, std::shared_ptr<EntityData>> m_entities;
    std::map<rti1516e::ObjectInstanceHandle, std::shared_ptr<WfdExtendedAttributesData>> m_wfdExtendedAttributes;
    std::map<rti1516e::ObjectInstanceHandle, std::shared_ptr<MimicObjectData>> m_mimicObjects;
    std::map<rti1516e::ObjectInstanceHandle, std::shared_ptr<RadioTransmitterData>> m_radioTransmitters;
    std::map<rti1516e::ObjectInstanceHandle, std::shared_ptr<RadioReceiverData>> m_radioReceivers;
    std::map<rti1516e::ObjectInstanceHandle, std::shared_ptr<EnvironmentProcessData>> m_environmentProcesses;
    std::map<rti1516e::ObjectInstanceHandle, std::shared_ptr<AggregateData>> m_aggregates;
    std::map<rti1516e::ObjectInstanceHandle, std::shared_ptr<LandSurfaceData>> m_landSurfaces;
    std::map<rti1516e::ObjectInstanceHandle, std::shared_ptr<WaterSurfaceData>> m_waterSurfaces;
    std::map<rti1516e::ObjectInstanceHandle, std::shared_ptr<TroposphereLayerData>> m_troposphereLayers;
    std::map<rti1516e::ObjectInstanceHandle, std::shared_ptr<SubsurfaceLayerData>> m_subsurfaceLayers;
    std::map<rti1516e::ObjectInstanceHandle, std::shared_ptr<SensorFieldOfViewData>> m_sensorFieldsOfView;
    std::map<rti1516e::ObjectInstanceHandle, std::shared_ptr<SearchLightData>> m_searchLights;
    std::map<rti1516e::ObjectInstanceHandle, std::shared_ptr<LaserLightData>> m_laserLights;

    // Read on every reflection, hence hashed.
    InstanceClassNames m_instanceClassNames;
    // The dotted path from "HLAobjectRoot" of each object class handle the declaration set-up acquired.
    std::map<rti1516e::ObjectClassHandle, std::string> m_objectClassPaths;
    // The same for the interaction classes it acquired.
    std::map<rti1516e::InteractionClassHandle, std::string> m_interactionClassPaths;
    // What the set-up subscribed: each object class with its attribute set, and the interaction classes.
    std::map<rti1516e::ObjectClassHandle, rti1516e::AttributeHandleSet> m_subscribedObjectClasses;
    std::set<rti1516e::InteractionClassHandle> m_subscribedInteractionClasses;
    // Each subclass subscribed by subscribeSubclasses, to the subscribed ancestor it is handled as.
    std::map<rti1516e::ObjectClassHandle, rti1516e::ObjectClassHandle> m_objectClassAncestors;
    std::map<rti1516e::InteractionClassHandle, rti1516e::InteractionClassHandle> m_interactionClassAncestors;

    // The names, as the set-up asked for them, of the classes and subclasses it looked for that the RTI did not
    // know; a federate joining later may bring the module that defines them.
    std::set<std::wstring> m_missingObjectClasses;
    std::set<std::wstring> m_missingInteractionClasses;
    // Clock ticks of the last look for them; 0 until the pump's first pass.
    std::int64_t m_lastMissingClassCheck = 0;
    // Set while the set-up runs again for classes defined after joining: it leaves the RTI's callbacks to the
    // pump, whose pass it runs in.
    bool m_declarationRerun = false;

    QTimer* m_tickTimer;
    ServerWatch* m_serverWatch;
    // The loop a connect turns while its probe waits for the server; null otherwise.
    QEventLoop* m_connectWait = nullptr;
    // The probe before this connection's connect answered: the server takes a second connection.
    bool m_serverAnsweredBeforeConnect = false;
    // A connection was given up in the background since the last join: its server may still hold the name.
    bool m_leftConnectionBehind = false;

    // Clock ticks (100 ns) of the last sweep; 0 until the pump's first pass sets it.
    std::int64_t m_lastCleanupTime = 0;
    bool m_cleanupTimeSet = false;

    EnumerationMapping m_enumerationMapping;

    std::map<std::pair<rti1516e::ObjectClassHandle, rti1516e::AttributeHandle>, std::string> m_attributeNames;
    std::map<std::pair<rti1516e::ObjectClassHandle, std::string>, rti1516e::AttributeHandle> m_attributeHandleCache;
    std::uint64_t m_attributeHandleMisses = 0; // names the RTI refused in collectConfiguredAttributeHandles
    struct ClassAttributeSet
    {
        rti1516e::AttributeHandleSet attributes;
        bool complete = false; // every name resolved
    };
    std::map<std::pair<rti1516e::ObjectClassHandle, std::string>, ClassAttributeSet> m_classAttributeSets;

    // What the entity path found for one (class, attribute) pair; filled on first use, emptied with
    // m_attributeNames (and whenever that map has grown since).
    struct EntityAttributeRoute
    {
        std::string name;                        // registry key; the Spatial keys as "Spatial_Position"
        const AttributeConfig* config = nullptr; // the registry's record, null for a name it does not know
        std::uint64_t handleHash = 0;            // fnv1a64 of the attribute handle's text
        bool lifeformOnly = false;
        bool reportsMessages = false;
    };
    struct HandlePairHash
    {
        std::size_t operator()(const std::pair<rti1516e::ObjectClassHandle, rti1516e::AttributeHandle>& key) const
        {
            return static_cast<std::size_t>(key.first.hash()) * 1000003u ^ static_cast<std::size_t>(key.second.hash());
        }
    };
    std::unordered_map<std::pair<rti1516e::ObjectClassHandle, rti1516e::AttributeHandle>, EntityAttributeRoute,
                       HandlePairHash>
        m_entityAttributeRoutes;
    std::size_t m_entityAttributeRoutesNames = 0; // size of m_attributeNames when the routes were filled
    const EntityAttributeRoute* entityAttributeRoute(rti1516e::ObjectClassHandle objectClass,
                                                     rti1516e::AttributeHandle attribute);
};

Q_DECLARE_METATYPE(std::shared_ptr<WeaponFireData>)
Q_DECLARE_METATYPE(std::shared_ptr<MunitionDetonationData>)
Q_DECLARE_METATYPE(std::shared_ptr<EncodedAudioRadioSignalData>)
Q_DECLARE_METATYPE(std::shared_ptr<RawBinaryRadioSignalData>)
Q_DECLARE_METATYPE(std::shared_ptr<DatabaseIndexRadioSignalData>)
Q_DECLARE_METATYPE(std::shared_ptr<ApplicationSpecificRadioSignalData>)
Q_DECLARE_METATYPE(std::shared_ptr<DataInteractionData>)
Q_DECLARE_METATYPE(std::shared_ptr<ZEX_SoundData>)
