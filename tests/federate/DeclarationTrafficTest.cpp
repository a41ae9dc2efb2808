// End to end: after a real join, a publisher's entity of every entity class of the FOM version and each of its
// interaction classes reach the monitor's handlers through the subscriptions the set-up made.
#include "DeclarationTestSupport.h"

#include "PublishingFederate.h"
#include "WireWriter.h"
#include "records/EntityData.h"

#include <QSignalSpy>

namespace {

using namespace FomCatalogNames;

// Each instantiation runs the whole exchange against one FOM version case, and GetParam() supplies
// the version string and its bit.
class TrafficTest : public DeclarationTest, public ::testing::WithParamInterface<FomVersionCase>
{
};

TEST_P(TrafficTest, EveryEntityClassAndInteractionOfTheVersionArrives)
{
    copyAllFoms();
    copyEnumerations();
    DeclarationFederate federate;
    federate.m_federateName = L"Vigil";
    federate.m_fomVersion = GetParam().version;
    connectAndJoin(federate);
    QSignalSpy updated(&federate, &HlaFederate::entityUpdated);

    PublishingFederate publisher(L"ZEX-TRIAD-2025");
    std::map<std::string, std::wstring> sentEntities; // instance name -> class
    for (const ClassNames& objectClass : kObjectClasses) {
        // A class counts as an entity class if it has entity levels or its name contains
        // ".NonHuman"; all other classes are skipped.
        if (objectClass.entityLevels.empty() && objectClass.name.find(L".NonHuman") == std::wstring::npos)
            continue; // not an entity class
        // versions is a bit mask of the FOM versions that have the class, so one bit test picks
        // the classes of this case.
        if (!(objectClass.versions & GetParam().versionBit))
            continue;
        // Names are E0, E1, and so on, taken from the count sent so far, so each class gets its
        // own instance.
        const std::wstring instanceName = L"E" + std::to_wstring(sentEntities.size());
        const auto instance = publisher.registerInstance(objectClass.name, instanceName);
        // Only EntityIdentifier is sent, so the test checks that entities arrive, not the full
        // attribute decoding.
        publisher.update(instance, {{L"EntityIdentifier", WireWriter().entityIdentifier(1, 2, 3).data()}});
        // The key is narrowed so that it compares with the std::string instanceName the federate
        // stores.
        sentEntities[QString::fromStdWString(instanceName).toStdString()] = objectClass.name;
    }
    std::map<std::wstring, int> sentInteractions;
    for (const ClassNames& interaction : kInteractionClasses) {
        if (!(interaction.versions & GetParam().versionBit))
            continue;
        // Only the first member is sent, as a big-endian 32-bit 7, and front() expects each
        // catalog interaction to have at least one member.
        publisher.send(interaction.name, {{interaction.members.front().name, WireWriter().uint32BE(7).data()}});
        // Each class is sent once, so an interaction delivered twice would make the counts differ.
        sentInteractions[interaction.name] = 1;
    }

    // Pumps while the embedded RTI still queues callbacks from the publisher to Vigil, and stops
    // after 20 ticks even if some remain.
    for (int tick = 0; tick < 20 && EmbeddedRtiTesting::pendingCallbackCount(L"ZEX-TRIAD-2025", L"Vigil") > 0;
         ++tick)
        federate.tickOnce();

    // Eight RPR classes, eleven of NETN, and ZEX_SurfaceVessel in 2026.
    const unsigned version = GetParam().versionBit;
    // The counts are 8 RPR + 11 NETN = 19 for 2024 and 2025, 19 + ZEX_SurfaceVessel = 20 for 2026,
    // and 8 for RprOnly.
    ASSERT_EQ(sentEntities.size(), version == Fom2026 ? 20u : version == RprOnly ? 8u : 19u);
    std::map<std::string, std::wstring> arrived;
    // The class is the one the RTI names for the handle the federate stored, so a wrong discovery
    // class shows in the comparison.
    for (const auto& entity : federate.getEntities())
        arrived[entity.second->instanceName] = federate.rti().getObjectClassName(entity.second->classHandle);
    EXPECT_EQ(arrived, sentEntities);

    std::set<std::string> updatedNames;
    // The first signal argument is the instance name, and the set collapses repeated updates of
    // one entity.
    for (const auto& signal : updated)
        updatedNames.insert(signal.at(0).toString().toStdString());
    EXPECT_EQ(updatedNames.size(), sentEntities.size());

    EXPECT_EQ(federate.receivedInteractions, sentInteractions);
}

INSTANTIATE_TEST_SUITE_P(EachVersion, TrafficTest, ::testing::ValuesIn(kFomVersionCases), fomVersionCaseName);

} // namespace
