/*
 * Holds the scenario's traffic in tables built on first use and drives a PublishingFederate
 * through it in two calls. declare publishes each object class with the attributes its case sends,
 * and each interaction class. publish then registers and updates each instance, registers, updates
 * and deletes the removal case, and sends each interaction. Both calls read the same tables
 * through attributesOf and interactions(publishedModules), so each class publish uses is one
 * declare published, provided both get the same flag.
 */
#include "Scenario.h"

#include "WireWriter.h"

#include <cstdint>
#include <utility>

namespace scenario {

namespace {

// kMetoc ends with a dot, so its cases append a bare class name; kPlatform has none, so its cases
// append one that starts with a dot.
const std::wstring kMetoc = L"HLAobjectRoot.METOC_Root.EnvironmentCondition.";
const std::wstring kPlatform = L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform";

// A one-attribute value map holding Marking in WireWriter's marking encoding; the platform cases
// and the removal use it.
PublishingFederate::Values marking(const std::string& text)
{
    return {{L"Marking", WireWriter().marking(text).data()}};
}

}  // namespace

const std::vector<ObjectCase>& objects()
{
    // A function-local static: built on the first call, and every later call returns the same
    // vector, so references callers keep stay valid.
    static const std::vector<ObjectCase> cases = {
        // Platforms at the leaf classes simulators register them at, never at Platform itself: the monitor
        // subscribes these for Platform's sake.
        {"Aircraft", kPlatform + L".Aircraft", L"E2E-Eagle", marking("EAGLE1")},
        {"GroundVehicle", kPlatform + L".GroundVehicle", L"E2E-Tank", marking("TANK1")},
        {"SurfaceVessel", kPlatform + L".SurfaceVessel", L"E2E-Frigate", marking("FFG1")},
        {"Lifeform", L"HLAobjectRoot.BaseEntity.PhysicalEntity.Lifeform.Human", L"E2E-Human", marking("HUM1")},
        {"NetnAircraft", L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform.Aircraft.NETN_Aircraft",
         L"E2E-Aircraft", marking("AIR1")},
        {"WfdExtendedAttributes", L"HLAobjectRoot.WfdExtendedAttributes", L"E2E-Wfd", {}},
        {"MimicObject", L"HLAobjectRoot.MimicObject", L"E2E-Mimic", {}},
        {"RadioTransmitter", L"HLAobjectRoot.EmbeddedSystem.RadioTransmitter", L"E2E-Transmitter",
         {{L"Frequency", WireWriter().uint64BE(243000000).data()}}},
        {"RadioReceiver", L"HLAobjectRoot.EmbeddedSystem.RadioReceiver", L"E2E-Receiver", {}},
        {"EnvironmentProcess", L"HLAobjectRoot.EnvironmentProcess", L"E2E-Process", {}},
        {"Aggregate", L"HLAobjectRoot.BaseEntity.AggregateEntity", L"E2E-Aggregate", {}},
        {"LandSurface", kMetoc + L"Weather.LandSurface", L"E2E-Land", {}},
        {"WaterSurface", kMetoc + L"Weather.WaterSurface", L"E2E-Water", {}},
        {"TroposphereLayer", kMetoc + L"Weather.TroposphereLayer", L"E2E-Troposphere", {}},
        {"SubsurfaceLayer", kMetoc + L"SubsurfaceLayer", L"E2E-Subsurface", {}},
        {"SensorFieldOfView", L"HLAobjectRoot.EmbeddedSystem.AimableSystem.SensorFieldOfView", L"E2E-Sensor", {}},
        {"SearchLight", L"HLAobjectRoot.EmbeddedSystem.AimableSystem.SearchLight", L"E2E-SearchLight", {}},
        {"LaserLight", L"HLAobjectRoot.EmbeddedSystem.AimableSystem.LaserLight", L"E2E-LaserLight", {}},
    };
    return cases;
}

const ObjectCase& removed()
{
    // Registered at GroundVehicle like E2E-Tank, but with its own instance name and marking, so
    // its deletion can be told apart from the tank, which stays.
    static const ObjectCase gone{"Removed", kPlatform + L".GroundVehicle", L"E2E-Gone", marking("GONE1")};
    return gone;
}

const std::vector<std::pair<std::wstring, PublishingFederate::Values>>& interactions(bool publishedModules)
{
    // Every firing case names E2E-Eagle, the instance name of the Aircraft case above.
    const auto firing = [](const char* name) {
        return PublishingFederate::Values{{L"FiringObjectIdentifier", WireWriter().rawText(name).data()}};
    };
    const auto radio = PublishingFederate::Values{{L"TacticalDataLinkType", WireWriter().uint16BE(1).data()}};
    // Data's receiving and originating entities must be there for the monitor to take it.
    const auto data = [](std::uint32_t request) {
        // Originating 1,2,3 and receiving 1,2,4; withData passes request 7 and withDataR request
        // 8.
        return PublishingFederate::Values{{L"OriginatingEntity", WireWriter().entityIdentifier(1, 2, 3).data()},
                                          {L"ReceivingEntity", WireWriter().entityIdentifier(1, 2, 4).data()},
                                          {L"RequestIdentifier", WireWriter().uint32BE(request).data()}};
    };
    // Builds eight pairs in a fixed order, the Data case in seventh place, so the two tables
    // differ only in that pair.
    const auto sentWith = [&](std::pair<std::wstring, PublishingFederate::Values> dataCase) {
        return std::vector<std::pair<std::wstring, PublishingFederate::Values>>{
            {L"HLAinteractionRoot.WeaponFire", firing("E2E-Eagle")},
            {L"HLAinteractionRoot.MunitionDetonation", firing("E2E-Eagle")},
            {L"HLAinteractionRoot.RadioSignal.EncodedAudioRadioSignal",
             {{L"AudioData", WireWriter().bytes({1, 2, 3, 4}).data()}}},
            {L"HLAinteractionRoot.RadioSignal.RawBinaryRadioSignal", radio},
            {L"HLAinteractionRoot.RadioSignal.DatabaseIndexRadioSignal", radio},
            {L"HLAinteractionRoot.RadioSignal.ApplicationSpecificRadioSignal", radio},
            std::move(dataCase),
            // An interaction without parameters may be dropped by an RTI: every case carries one.
            {L"HLAinteractionRoot.ZEX_Sound", {{L"SourceObjectIdentifier", WireWriter().rawText("E2E-Eagle").data()}}},
        };
    };
    // Simulators send Data's subclass DataR, which only the published RPR FOM defines, and not Data as well (a
    // publisher of Data would have the monitor's Data subscription pass to it, and its DataR arrive as Data).
    static const auto withData = sentWith({L"HLAinteractionRoot.Data", data(7)});
    static const auto withDataR = sentWith({L"HLAinteractionRoot.Data.DataR", data(8)});
    // Both tables are statics built on the first call whatever its flag, so later calls with
    // either flag return references to the same two vectors.
    return publishedModules ? withDataR : withData;
}

namespace {

// Publishing an empty set publishes nothing: a case that sends no value still publishes the privilege to delete,
// which every class inherits.
std::vector<std::wstring> attributesOf(const ObjectCase& c)
{
    // The delete privilege comes first, then the case's attribute names in the map's order; the
    // RadioTransmitter case, for example, gives HLAprivilegeToDeleteObject, Frequency.
    std::vector<std::wstring> attributes{L"HLAprivilegeToDeleteObject"};
    for (const auto& value : c.values)
        attributes.push_back(value.first);
    return attributes;
}

rti1516e::ObjectInstanceHandle registerAndUpdate(PublishingFederate& publisher, const ObjectCase& c)
{
    const auto instance = publisher.registerInstance(c.className, c.instanceName, attributesOf(c));
    // A case with no values is registered only, and no update goes out for it.
    if (!c.values.empty())
        publisher.update(instance, c.values);
    return instance;
}

}  // namespace

void declare(PublishingFederate& publisher, bool publishedModules)
{
    for (const ObjectCase& c : objects())
        publisher.publishObjectClass(c.className, attributesOf(c));
    // Its class is the GroundVehicle class already published in the loop, with the same two
    // attributes; it is published again here all the same.
    publisher.publishObjectClass(removed().className, attributesOf(removed()));
    for (const auto& interaction : interactions(publishedModules))
        publisher.publishInteraction(interaction.first);
}

void publish(PublishingFederate& publisher, bool publishedModules)
{
    for (const ObjectCase& c : objects())
        registerAndUpdate(publisher, c);
    // The removal gets its marking before the delete, so it exists with values before it goes.
    const auto gone = registerAndUpdate(publisher, removed());
    publisher.deleteInstance(gone);
    // Interactions go last, after every object, including E2E-Eagle, which the firing cases name,
    // has been registered.
    for (const auto& interaction : interactions(publishedModules))
        publisher.send(interaction.first, interaction.second);
}

}  // namespace scenario
