// Drives the federate's discovery, reflection and removal handlers with arbitrary attribute maps under the real
// handles of every object class the monitor knows (one registered instance per class, on the embedded RTI), so
// every kind's reflection block, the entity path, the histories, the change log and the update samples see
// hostile values; the clock steps back and forth between the steps, and the histories are pruned and cleared. Each record's details text (the
// per-kind text formatters) is built at the end. Beyond the sanitizers it checks that a history's statistics
// count the entries it holds.
//
// Input: a series of steps, each an operation octet and its operands (read from the end of the input, as
// FuzzedDataProvider reads integers) and the reflected values (read from the front); a reflected value takes
// a two-octet length, so values of any size up to the rest of the input occur.
#include <fuzzer/FuzzedDataProvider.h>

#include "FuzzFederate.h"

#include "federate/HlaEvolvedFederate.h"
#include "records/AggregateData.h"
#include "records/AttributeHistoryTracker.h"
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
#include "ui/DetailsPane.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// Entity classes that simulators publish at, beside the classes the declaration set-up acquires.
const wchar_t* const kMoreClasses[] = {
    L"BaseEntity.PhysicalEntity.Platform.Aircraft",       L"BaseEntity.PhysicalEntity.Platform.GroundVehicle",
    L"BaseEntity.PhysicalEntity.Platform.SurfaceVessel",  L"BaseEntity.PhysicalEntity.Platform.SubmersibleVessel",
    L"BaseEntity.PhysicalEntity.Platform.Spacecraft",     L"BaseEntity.PhysicalEntity.Platform.MultiDomainPlatform",
    L"BaseEntity.PhysicalEntity.Lifeform.Human",          L"BaseEntity.PhysicalEntity.Lifeform.NonHuman",
    L"BaseEntity.PhysicalEntity.CulturalFeature",         L"BaseEntity.PhysicalEntity.Munition",
    L"BaseEntity.PhysicalEntity.Sensor",                  L"BaseEntity.PhysicalEntity.Radio",
    L"EmbeddedSystem.RadioTransmitter",                   L"EmbeddedSystem.RadioReceiver",
};

struct Target
{
    rti1516e::ObjectClassHandle objectClass;
    rti1516e::ObjectInstanceHandle instance;
    std::wstring instanceName;
    std::vector<rti1516e::AttributeHandle> attributes;
};

std::vector<Target> registerTargets(FuzzFederate& federate)
{
    auto& rti = federate.rti();
    std::vector<rti1516e::ObjectClassHandle> classes;
    for (const auto& known : federate.m_objectClassPaths)
        classes.push_back(known.first);
    for (const wchar_t* name : kMoreClasses) {
        try {
            classes.push_back(rti.getObjectClassHandle(name));
        } catch (const rti1516e::Exception&) {
        }
    }
    std::vector<Target> targets;
    for (const auto& objectClass : classes) {
        try {
            Target target;
            target.objectClass = objectClass;
            for (const auto& name : EmbeddedRtiTesting::attributeNames(federate.m_federationName,
                                                                       rti.getObjectClassName(objectClass)))
                target.attributes.push_back(rti.getAttributeHandle(objectClass, name));
            rti.publishObjectClassAttributes(objectClass,
                                             {rti.getAttributeHandle(objectClass, L"HLAprivilegeToDeleteObject")});
            target.instance = rti.registerObjectInstance(objectClass);
            target.instanceName = rti.getObjectInstanceName(target.instance);
            if (!target.attributes.empty())
                targets.push_back(target);
        } catch (const rti1516e::Exception&) {
        }
    }
    return targets;
}

void checkHistory(const AttributeHistoryTracker& record)
{
    std::uint64_t counted = 0;
    for (const auto& statistics : record.getStatistics()) {
        counted += statistics.second.updateCount;
        check(record.averageUpdateInterval(statistics.first) >= 0.0);
    }
    check(counted == record.historySize());
    check(record.getHistory().size() == record.historySize());
    record.getLatestValues();
}

template <typename Store, typename Render>
void renderAll(const Store& store, Render render)
{
    for (const auto& held : store) {
        render(*held.second);
        checkHistory(*held.second);
    }
}

// Every record of every store, as its history.
template <typename Visit>
void forEachHistory(FuzzFederate& federate, Visit visit)
{
    const auto all = [&visit](const auto& store) {
        for (const auto& held : store)
            visit(static_cast<AttributeHistoryTracker&>(*held.second));
    };
    all(federate.getEntities());
    all(federate.getWfdExtendedAttributes());
    all(federate.getMimicObjects());
    all(federate.getRadioTransmitters());
    all(federate.getRadioReceivers());
    all(federate.getEnvironmentProcesses());
    all(federate.getAggregates());
    all(federate.getLandSurfaces());
    all(federate.getWaterSurfaces());
    all(federate.getTroposphereLayers());
    all(federate.getSubsurfaceLayers());
    all(federate.getSensorFieldsOfView());
    all(federate.getSearchLights());
    all(federate.getLaserLights());
}

void renderEveryRecord(FuzzFederate& federate)
{
    const EnumerationMapping* mapping = &federate.getEnumerationMapping();
    renderAll(federate.getEntities(), [](EntityData& r) {
        DetailsPane::objectDetails(r);
        check(r.changeLog.size() <= EntityData::kMaxChangeLog);
        for (std::size_t n = 0; n < r.changeLog.size(); ++n)
            r.changeLog[n];
    });
    renderAll(federate.getWfdExtendedAttributes(), [](WfdExtendedAttributesData& r) { DetailsPane::objectDetails(r); });
    renderAll(federate.getMimicObjects(), [](MimicObjectData& r) { DetailsPane::objectDetails(r); });
    renderAll(federate.getRadioTransmitters(), [](RadioTransmitterData& r) { DetailsPane::objectDetails(r); });
    renderAll(federate.getRadioReceivers(), [](RadioReceiverData& r) { DetailsPane::objectDetails(r); });
    renderAll(federate.getEnvironmentProcesses(),
              [mapping](EnvironmentProcessData& r) { DetailsPane::objectDetails(r, mapping); });
    renderAll(federate.getAggregates(), [](AggregateData& r) { DetailsPane::objectDetails(r); });
    renderAll(federate.getLandSurfaces(), [](LandSurfaceData& r) { DetailsPane::objectDetails(r); });
    renderAll(federate.getWaterSurfaces(), [](WaterSurfaceData& r) { DetailsPane::objectDetails(r); });
    renderAll(federate.getTroposphereLayers(), [](TroposphereLayerData& r) { DetailsPane::objectDetails(r); });
    renderAll(federate.getSubsurfaceLayers(), [](SubsurfaceLayerData& r) { DetailsPane::objectDetails(r); });
    renderAll(federate.getSensorFieldsOfView(), [](SensorFieldOfViewData& r) { DetailsPane::objectDetails(r); });
    renderAll(federate.getSearchLights(), [](SearchLightData& r) { DetailsPane::objectDetails(r); });
    renderAll(federate.getLaserLights(), [](LaserLightData& r) { DetailsPane::objectDetails(r); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzFederate& federate = FuzzFederate::joined();
    static const std::vector<Target> targets = registerTargets(federate);
    static const bool told = [] {
        std::size_t attributes = 0;
        for (const Target& target : targets)
            attributes += target.attributes.size();
        std::fprintf(stderr, "INFO: %zu object classes, %zu attribute handles\n", targets.size(), attributes);
        return true;
    }();
    if (!told || targets.empty())
        std::abort();

    FuzzedDataProvider input(data, size);
    FrozenClock clock(16'000'000'000'000'000LL);
    while (input.remaining_bytes() > 0) {
        const std::uint8_t operation = input.ConsumeIntegral<std::uint8_t>();
        const Target& target = targets[input.ConsumeIntegral<std::uint8_t>() % targets.size()];
        switch (operation % 10) {
        case 0: // discovery, under the instance's own name or another
            federate.handleDiscoverObjectInstance(
                target.instance, target.objectClass,
                operation & 0x80 ? QString::fromStdString(input.ConsumeRandomLengthString(16)).toStdWString()
                                 : target.instanceName);
            break;
        case 1: // removal
            federate.handleRemoveObjectInstance(target.instance);
            break;
        case 2: // the clock steps, back or forth, by up to about two hours
            clock.advance(Ticks(input.ConsumeIntegralInRange<std::int64_t>(-72'000'000'000LL, 72'000'000'000LL)));
            break;
        case 3: // one pass of the pump: queued callbacks and the sweep of removed records
            federate.tickOnce();
            break;
        case 4: { // every history pruned to a count and an age, or cleared
            const auto entries = input.ConsumeIntegralInRange<std::size_t>(0, 2000);
            const double seconds = input.ConsumeIntegralInRange(0, 7200);
            forEachHistory(federate, [&](AttributeHistoryTracker& history) {
                if (operation & 0x80)
                    history.clearHistory();
                else
                    history.pruneHistory(entries, seconds);
            });
            break;
        }
        default: { // a reflection of up to eight attributes
            rti1516e::AttributeHandleValueMap values;
            const int count = 1 + input.ConsumeIntegralInRange(0, 7);
            for (int n = 0; n < count && input.remaining_bytes() > 0; ++n) {
                const auto& attribute = target.attributes[input.ConsumeIntegral<std::uint8_t>() %
                                                          target.attributes.size()];
                const std::vector<std::uint8_t> bytes =
                    input.ConsumeBytes<std::uint8_t>(input.ConsumeIntegral<std::uint16_t>());
                values[attribute] = rti1516e::VariableLengthData(bytes.data(), bytes.size());
            }
            federate.handleReflectAttributeValues(target.instance, values);
            break;
        }
        }
    }
    renderEveryRecord(federate);

    // Answers to the discoveries' requests for current values are queued for the federate itself.
    federate.rti().evokeMultipleCallbacks(0.0, 0.0);
    federate.forgetAll();
    return 0;
}
