#include "Scenario.h"

#include "WireWriter.h"

namespace scenario {

namespace {

const std::wstring kMetoc = L"HLAobjectRoot.METOC_Root.EnvironmentCondition.";

PublishingFederate::Values marking(const std::string& text)
{
    return {{L"Marking", WireWriter().marking(text).data()}};
}

}  // namespace

const std::vector<ObjectCase>& objects()
{
    static const std::vector<ObjectCase> cases = {
        {"Platform", L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform", L"E2E-Platform", marking("PLAT1")},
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
    static const ObjectCase gone{"Removed", L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform", L"E2E-Gone",
                                 marking("GONE1")};
    return gone;
}

const std::vector<std::pair<std::wstring, PublishingFederate::Values>>& interactions()
{
    const auto firing = [](const char* name) {
        return PublishingFederate::Values{{L"FiringObjectIdentifier", WireWriter().rawText(name).data()}};
    };
    const auto radio = PublishingFederate::Values{{L"TacticalDataLinkType", WireWriter().uint16BE(1).data()}};
    static const std::vector<std::pair<std::wstring, PublishingFederate::Values>> sent = {
        {L"HLAinteractionRoot.WeaponFire", firing("E2E-Platform")},
        {L"HLAinteractionRoot.MunitionDetonation", firing("E2E-Platform")},
        {L"HLAinteractionRoot.RadioSignal.EncodedAudioRadioSignal",
         {{L"AudioData", WireWriter().bytes({1, 2, 3, 4}).data()}}},
        {L"HLAinteractionRoot.RadioSignal.RawBinaryRadioSignal", radio},
        {L"HLAinteractionRoot.RadioSignal.DatabaseIndexRadioSignal", radio},
        {L"HLAinteractionRoot.RadioSignal.ApplicationSpecificRadioSignal", radio},
        {L"HLAinteractionRoot.Data", {{L"RequestIdentifier", WireWriter().uint32BE(7).data()}}},
        // An interaction without parameters may be dropped by an RTI: every case carries one.
        {L"HLAinteractionRoot.ZEX_Sound", {{L"SourceObjectIdentifier", WireWriter().rawText("E2E-Platform").data()}}},
    };
    return sent;
}

namespace {

// Publishing an empty set publishes nothing: a case that sends no value still publishes the privilege to delete,
// which every class inherits.
std::vector<std::wstring> attributesOf(const ObjectCase& c)
{
    std::vector<std::wstring> attributes{L"HLAprivilegeToDeleteObject"};
    for (const auto& value : c.values)
        attributes.push_back(value.first);
    return attributes;
}

rti1516e::ObjectInstanceHandle registerAndUpdate(PublishingFederate& publisher, const ObjectCase& c)
{
    const auto instance = publisher.registerInstance(c.className, c.instanceName, attributesOf(c));
    if (!c.values.empty())
        publisher.update(instance, c.values);
    return instance;
}

}  // namespace

void declare(PublishingFederate& publisher)
{
    for (const ObjectCase& c : objects())
        publisher.publishObjectClass(c.className, attributesOf(c));
    publisher.publishObjectClass(removed().className, attributesOf(removed()));
    for (const auto& interaction : interactions())
        publisher.publishInteraction(interaction.first);
}

void publish(PublishingFederate& publisher)
{
    for (const ObjectCase& c : objects())
        registerAndUpdate(publisher, c);
    const auto gone = registerAndUpdate(publisher, removed());
    publisher.deleteInstance(gone);
    for (const auto& interaction : interactions())
        publisher.send(interaction.first, interaction.second);
}

}  // namespace scenario
