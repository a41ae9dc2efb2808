// Feeds arbitrary bytes to every entity attribute: the first octet chooses the attribute to apply the rest to,
// then every decoder reads the rest and every setter takes both the decoded text and the raw bytes as text.
// Checks what a sanitizer cannot see: an apply that fails leaves the entity as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "records/EntityData.h"
#include "registry/AttributeConfigRegistry.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

std::vector<std::string> allTexts(const AttributeConfigRegistry& registry, const EntityData& entity) {
    std::vector<std::string> texts;
    for (const auto& entry : registry.getAllConfigurations()) texts.push_back(entry.second.getter(entity));
    return texts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static AttributeConfigRegistry& registry = []() -> AttributeConfigRegistry& {
        auto& instance = AttributeConfigRegistry::getInstance();
        instance.initialize();
        return instance;
    }();
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> all;
        for (const auto& entry : registry.getAllConfigurations()) all.push_back(entry.first);
        return all;
    }();
    if (size == 0) return 0;

    const std::string& key = keys[data[0] % keys.size()];
    const rti1516e::VariableLengthData value(data + 1, size - 1);
    const auto ignore = [](const std::string&) {};

    // A record that already holds values, so that a failed apply has something to spoil.
    static const EntityData primed = [] {
        EntityData e;
        e.position[0] = 1.0;
        e.velocity[1] = 2.0;
        e.orientation[2] = 3.0;
        ArticulatedParameter parameter;
        parameter.partClass = 4096;
        parameter.typeMetric = 11;
        parameter.value = 1.5;
        e.articulatedParameters.push_back(parameter);
        e.entityType = "Platform (1,2,225,1,3,4,0)";
        e.marking = "PRIMED";
        e.stanceCode = 3;
        e.damageState = 2;
        e.powerPlantOn = true;
        return e;
    }();
    EntityData entity = primed;
    const std::vector<std::string> before = allTexts(registry, entity);
    if (!registry.applyAttributeValue(entity, key, value, ignore)) {
        check(allTexts(registry, entity) == before);
        check(entity.changeLog.size() == primed.changeLog.size());
    }

    const std::string raw(reinterpret_cast<const char*>(data + 1), size - 1);
    for (const auto& entry : registry.getAllConfigurations()) {
        const AttributeConfig& config = entry.second;
        config.setter(entity, config.decoder(value, ignore));
        config.getter(entity);
        config.setter(entity, raw);
        config.getter(entity);
    }
    return 0;
}
