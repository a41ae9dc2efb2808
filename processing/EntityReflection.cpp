#include "federate/HlaFederate.h"

#include "decoding/NumberText.h"
#include "federate/FederateText.h"
#include "processing/ReflectionRows.h"
#include "records/EntityData.h"
#include "records/NameHash.h"
#include "records/Prefetch.h"
#include "registry/AttributeConfigRegistry.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

namespace {

constexpr std::size_t kMaxAttributeNameLength = 1000;

// The FOM attribute Spatial is applied under this key, whichever of the three Spatial keys named it.
const char* const kSpatialPosition = "Spatial_Position";

bool isSpatialKey(const std::string& name)
{
    return name == "Spatial_Position" || name == "Spatial_Velocity" || name == "Spatial_Orientation";
}

bool isLifeformOnly(const std::string& name)
{
    return name == "ComplianceState" || name == "StanceCode" || name == "PrimaryWeaponState" ||
           name == "SecondaryWeaponState";
}

// The only attributes whose decoder messages reach the event log; the others are too chatty.
bool reportsDecoderMessages(const std::string& name)
{
    return name == "PowerPlantOn" || name == "AntiCollisionLightsOn" || name == "FormationLightsOn" ||
           name == "InteriorLightsOn" || name == "SpotLightsOn" || name == "NetnUniqueId";
}

bool contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

// A guess at what an attribute nobody named holds. Multi-byte numbers are read least significant byte first; the
// double is printed as "%f" would in the C locale, not the user's locale that Qt installs.
std::string unknownEntityValueText(const rti1516e::VariableLengthData& value)
{
    const auto bytes = reflection::bytesOf(value);
    if (bytes.size == 4)
        return "UInt32: " + std::to_string(zexbytes::loadLE32(bytes.data));
    if (bytes.size == 8) {
        const std::uint64_t bits =
            (std::uint64_t(zexbytes::loadLE32(bytes.data + 4)) << 32) | zexbytes::loadLE32(bytes.data);
        return "Double: " + fixedText(zexbytes::bitsToDouble(bits), 6);
    }
    if (bytes.size == 1)
        return "Byte: " + std::to_string(bytes.data[0]);
    if (bytes.size >= 1 && bytes.size <= 255) {
        const std::string text = reflection::printableTextSummary(bytes);
        if (!text.empty())
            return text;
    }
    return reflection::binaryDataText(bytes.size);
}

} // namespace

std::string HlaFederate::findAttributeConfig(rti1516e::ObjectClassHandle objectClass,
                                             rti1516e::AttributeHandle attribute) const
{
    // An over-long name can only come from a damaged map; it is reported and treated as unknown.
    const auto checked = [this](const std::string& name) {
        if (name.size() <= kMaxAttributeNameLength)
            return name;
        emit const_cast<HlaFederate*>(this)->debugMessage(
            QString("WARNING: findAttributeConfig found corrupted attribute name with size %1").arg(name.size()));
        return std::string();
    };

    const auto exact = m_attributeNames.find({objectClass, attribute});
    if (exact != m_attributeNames.end())
        return checked(exact->second);
    // An unacquired stored class is as invalid as this one; they must not pass for the same class.
    if (!objectClass.isValid())
        return std::string();

    const auto is = [&](std::initializer_list<const rti1516e::ObjectClassHandle*> classes) {
        for (const auto* candidate : classes)
            if (*candidate == objectClass)
                return true;
        return false;
    };
    std::string found;
    const auto tryClasses = [&](std::initializer_list<const rti1516e::ObjectClassHandle*> ancestors) {
        for (const auto* ancestor : ancestors) {
            if (!ancestor || !ancestor->isValid())
                continue;
            const auto hit = m_attributeNames.find({*ancestor, attribute});
            if (hit != m_attributeNames.end()) {
                found = hit->second;
                return true;
            }
        }
        return false;
    };

    if (is({&m_netnAircraftClassHandle, &m_netnAmphibiousVehicleClassHandle, &m_netnGroundVehicleClassHandle,
            &m_netnMultiDomainPlatformClassHandle, &m_netnSpacecraftClassHandle, &m_netnSubmersibleVesselClassHandle,
            &m_netnSurfaceVesselClassHandle, &m_zexSurfaceVesselClassHandle}) &&
        tryClasses({objectClass == m_zexSurfaceVesselClassHandle ? &m_netnSurfaceVesselClassHandle : nullptr,
                    &m_platformClassHandle, &m_physicalEntityClassHandle, &m_baseEntityClassHandle}))
        return found;
    if (is({&m_netnHumanClassHandle, &m_netnNonHumanClassHandle}) &&
        tryClasses({&m_lifeformClassHandle, &m_physicalEntityClassHandle, &m_baseEntityClassHandle}))
        return found;
    if (is({&m_netnCulturalFeatureClassHandle}) &&
        tryClasses({&m_culturalFeatureClassHandle, &m_physicalEntityClassHandle, &m_baseEntityClassHandle}))
        return found;
    if (is({&m_netnMunitionClassHandle}) &&
        tryClasses({&m_munitionClassHandle, &m_physicalEntityClassHandle, &m_baseEntityClassHandle}))
        return found;
    if (is({&m_wfdAggregateEntityClassHandle, &m_netnAggregateClassHandle, &m_aggregateEntityClassHandle}) &&
        tryClasses({objectClass == m_wfdAggregateEntityClassHandle ? &m_netnAggregateClassHandle : nullptr,
                    objectClass == m_aggregateEntityClassHandle ? nullptr : &m_aggregateEntityClassHandle,
                    &m_baseEntityClassHandle}))
        return found;
    if (is({&m_platformClassHandle, &m_lifeformClassHandle, &m_humanClassHandle, &m_nonHumanClassHandle,
            &m_culturalFeatureClassHandle, &m_munitionClassHandle, &m_aggregateEntityClassHandle}) &&
        tryClasses({objectClass == m_aggregateEntityClassHandle ? nullptr : &m_physicalEntityClassHandle,
                    &m_baseEntityClassHandle}))
        return found;
    if (is({&m_physicalEntityClassHandle}) && tryClasses({&m_baseEntityClassHandle}))
        return found;
    if (is({&m_zexWaterSurfaceClassHandle}) && tryClasses({&m_waterSurfaceClassHandle}))
        return found;
    if (is({&m_zexLandSurfaceClassHandle}) && tryClasses({&m_landSurfaceClassHandle}))
        return checked(found);
    return std::string();
}

void HlaFederate::recordNamedAttributeChange(AttributeHistoryTracker& record, const std::string& storedClassName,
                                             rti1516e::ObjectClassHandle objectClass,
                                             rti1516e::AttributeHandle attribute, const std::string& oldValue,
                                             const std::string& newValue, std::uint64_t valueSize)
{
    const std::string name = findAttributeConfig(objectClass, attribute);
    if (name.empty())
        return;
    record.recordAttributeChange(name, storedClassName, oldValue, newValue, fnv1a64(toUtf8(attribute.toString())),
                                 valueSize, false);
}

std::string HlaFederate::getEntityAttributeValue(const EntityData& entity, const std::string& configName) const
{
    if (configName.empty())
        return "[Empty config name]";
    std::string text = AttributeConfigRegistry::getInstance().getEntityAttributeValue(entity, configName);
    if (text.empty())
        return "[Unknown:" + configName + "]";
    return text;
}

const HlaFederate::EntityAttributeRoute* HlaFederate::entityAttributeRoute(rti1516e::ObjectClassHandle objectClass,
                                                                        rti1516e::AttributeHandle attribute)
{
    // The name map only grows between two resets; a grown map may name a pair that was unknown before.
    if (m_entityAttributeRoutesNames != m_attributeNames.size()) {
        m_entityAttributeRoutes.clear();
        m_entityAttributeRoutesNames = m_attributeNames.size();
    }
    const auto key = std::make_pair(objectClass, attribute);
    const auto found = m_entityAttributeRoutes.find(key);
    if (found != m_entityAttributeRoutes.end())
        return &found->second;

    // Unknown names are looked up afresh each time: the lookup reports a damaged map on every update.
    std::string name = findAttributeConfig(objectClass, attribute);
    if (name.empty())
        return nullptr;
    // The name map may hold any of the three Spatial keys for the one FOM attribute (the last one collected
    // wins); only the position key decodes and stores the whole record.
    if (isSpatialKey(name))
        name = kSpatialPosition;
    EntityAttributeRoute route;
    route.config = AttributeConfigRegistry::getInstance().getConfiguration(name);
    route.handleHash = fnv1a64(toUtf8(attribute.toString()));
    route.lifeformOnly = isLifeformOnly(name);
    route.reportsMessages = reportsDecoderMessages(name);
    route.name = std::move(name);
    return &m_entityAttributeRoutes.emplace(key, std::move(route)).first->second;
}

void HlaFederate::handleBaseEntityAttributeUpdate(rti1516e::ObjectInstanceHandle instance,
                                                  rti1516e::AttributeHandle attribute,
                                                  const rti1516e::VariableLengthData& value)
{
    const auto entity = getOrCreateEntity(instance);
    reflectEntityAttribute(*entity, attribute, value);
}

void HlaFederate::reflectEntityAttribute(EntityData& entity, rti1516e::AttributeHandle attribute,
                                         const rti1516e::VariableLengthData& value)
{
    const EntityAttributeRoute* route = entityAttributeRoute(entity.classHandle, attribute);
    if (route == nullptr) {
        const std::string handleText = toUtf8(attribute.toString());
        try {
            entity.recordAttributeChange("Entity_UnknownAttr_" + handleText, entity.objectTypeName(),
                                         "[Previous value not tracked]", unknownEntityValueText(value),
                                         fnv1a64(handleText), value.size(), false);
        } catch (...) {
        }
        emit debugMessage(QString("Unknown attribute handle %1 received for entity %2 (tracked in history)")
                              .arg(QString::fromStdString(handleText), QString::fromStdString(entity.instanceName)));
        return;
    }
    const std::string& name = route->name;

    if (route->lifeformOnly && !contains(entity.className, "Lifeform") && !contains(entity.className, "Human"))
        return;

    // The getter's text before and after is both the history's and the change log's; a text the registry
    // cannot give is shown as "[Unknown:...]".
    const auto shown = [&](std::string& raw) -> std::string {
        try {
            raw = route->config && route->config->getter ? route->config->getter(entity) : std::string();
        } catch (...) {
            raw = "ERROR";
        }
        return raw.empty() ? "[Unknown:" + name + "]" : raw;
    };
    std::string before;
    std::string oldText;
    try {
        oldText = shown(before);
    } catch (...) {
        oldText = "[Error capturing old value]";
    }

    AttributeErrorCallback messages;
    if (route->reportsMessages)
        messages = [this](const std::string& message) { emit debugMessage(QString::fromStdString(message)); };

    std::string after;
    const bool applied =
        route->config
            ? AttributeConfigRegistry::getInstance().applyConfiguredValue(entity, name, *route->config, value,
                                                                          messages, before, after)
            : false;
    if (!applied) {
        if (!route->config && messages)
            messages("No configuration found for attribute: " + name);
        emit debugMessage(QString("Failed to update attribute %1 for entity %2")
                              .arg(QString::fromStdString(name), QString::fromStdString(entity.instanceName)));
        return;
    }

    std::string newText;
    try {
        newText = after.empty() ? "[Unknown:" + name + "]" : std::move(after);
    } catch (...) {
        newText = "[Error capturing new value]";
    }
    try {
        // EntityData's objectTypeName() without the copy.
        static const std::string kEntityType("Entity");
        entity.recordAttributeChange(name, entity.className.empty() ? kEntityType : entity.className, oldText,
                                     newText, route->handleHash, value.size(), false);
    } catch (...) {
    }
}

// The entity path: every instance held in no other store is an entity, created here when the discovery was
// never seen.
void HlaFederate::reflectEntity(rti1516e::ObjectInstanceHandle instance, const AttributeValues& values)
{
    const auto entity = getOrCreateEntity(instance);
    // The record and the reflected bytes are usually cold: ask for all of them before decoding the first value
    // (of a long value its start; the processor follows a sequential read by itself).
    constexpr std::size_t kValueBytesAhead = 256;
    entity->prefetchForUpdate();
    for (const auto& attribute : values)
        prefetchBytes(attribute.second.data(), std::min(attribute.second.size(), kValueBytesAhead));
    for (const auto& attribute : values)
        reflectEntityAttribute(*entity, attribute.first, attribute.second);
    reflection::stampAndAnnounce(*this, *entity, values, &HlaFederate::entityUpdated, m_instanceClassNames, instance,
                                 "BaseEntity");
}
