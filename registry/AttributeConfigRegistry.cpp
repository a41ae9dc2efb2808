/*
 * Keeps the process-wide set of AttributeConfig records, keyed by HLA attribute name, and routes
 * reflected values through them into an EntityData. initialize fills the set with one register
 * call per attribute. Every lookup goes through getConfiguration, which checks the name before
 * searching. applyAttributeValue finds the record, captures the value's shown text before the
 * update, and hands off to applyConfiguredValue. That method decodes the value, stores it through
 * the setter, re-reads it through the getter, and logs the change. Spatial and
 * articulated-parameter values bypass the record's decoder and are decoded whole.
 */
#include "registry/AttributeConfigRegistry.h"

#include <QDebug>
#include <QString>

#include <algorithm>
#include <exception>
#include <utility>

#include "decoding/HlaReaders.h"
#include "decoding/SpatialDecoding.h"
#include "records/EntityData.h"
#include "registry/AttributeConversions.h"

namespace {

// Names longer than this are rejected before any character check or lookup.
constexpr std::size_t kMaxNameBytes = 1000;
// Only the first 100 bytes are checked for control or non-ASCII bytes. Any later bytes go to the
// lookup unchecked.
constexpr std::size_t kCheckedNameBytes = 100;

// A null callback drops the message silently.
void report(const AttributeErrorCallback& onError, const std::string& message) {
    if (onError) onError(message);
}

// First change of a value (old text empty) and an unchanged text are not logged, nor a value whose shown text
// (the getter's) stayed as it was, such as a code the setter does not take.
void logChange(EntityData& entity, const AttributeConfig& config, const std::string& oldText,
               const std::string& newText, const std::string& shownAfter) {
    // If the old shown text is "2", the decoder gives "3", and the setter ignores that code so the
    // getter still shows "2", nothing is logged.
    if (config.trackChanges && !oldText.empty() && newText != oldText && shownAfter != oldText) {
        entity.logAttributeChange(config.displayName, oldText, newText);
    }
}

// Gives empty text for a null record, an untracked one, or one without a getter. Because the old
// text is then empty, logChange never logs that attribute.
std::string shownText(const AttributeConfig* config, const EntityData& entity) {
    return config && config->trackChanges && config->getter ? config->getter(entity) : std::string();
}

}  // namespace

// Built on first use as a function-local static, so every caller shares the one instance.
AttributeConfigRegistry& AttributeConfigRegistry::getInstance() {
    static AttributeConfigRegistry instance;
    return instance;
}

void AttributeConfigRegistry::store(const std::string& key, AttributeConfig config) {
    // Assigning into the existing map node keeps every pointer to the record valid.
    configurations_[key] = std::move(config);
}

// Must run before lookups, because getConfiguration returns nullptr while the set is empty.
void AttributeConfigRegistry::initialize() {
    // The set of keys never changes, so refreshing every record leaves exactly these sixty.
    registerEntityIdentifier();
    registerEntityType();
    registerSpatialPosition();
    registerSpatialVelocity();
    registerSpatialOrientation();
    registerForceIdentifier();
    registerMarking();
    registerDamageState();
    registerArticulatedParametersArray();
    registerNetnUniqueId();
    registerNetnCallsign();
    registerEngineSmokeOn();
    registerFirePowerDisabled();
    registerImmobilized();
    registerFlamesPresent();
    registerFlashLightsOn();
    registerInteriorLightsOn();
    registerLauncherRaised();
    registerLandingLightsOn();
    registerNavigationLightsOn();
    registerAntiCollisionLightsOn();
    registerPowerPlantOn();
    registerSmokePlumePresent();
    registerTentDeployed();
    registerIsConcealed();
    registerTrailingEffectsCode();
    registerCamouflageType();
    registerAcousticSignatureIndex();
    registerAlternateEntityType();
    registerHasAmmunitionSupplyCap();
    registerHasFuelSupplyCap();
    registerHasRecoveryCap();
    registerHasRepairCap();
    registerInfraredSignatureIndex();
    registerLiveEntityMeasuredSpeed();
    registerPropulsionSystemsData();
    registerRadarCrossSectionSignatureIndex();
    registerVectoringNozzleSystemData();
    registerAfterburnerOn();
    registerBlackOutLightsOn();
    registerBlackOutBrakeLightsOn();
    registerBrakeLightsOn();
    registerFormationLightsOn();
    registerHeadLightsOn();
    registerRampDeployed();
    registerRunningLightsOn();
    registerSpotLightsOn();
    registerTailLightsOn();
    registerHatchState();
    registerStanceCode();
    registerPrimaryWeaponState();
    registerSecondaryWeaponState();
    registerComplianceState();
    registerLauncherFlashPresent();
    registerExternalLightsOn();
    registerInternalHeatSourceOn();
    registerInternalLightsOn();
    registerNetnEmbeddedUnitList();
    registerNetnActivity();
    registerSignalFlags();
}

const AttributeConfig* AttributeConfigRegistry::getConfiguration(const std::string& hlaAttributeName) const {
    const std::size_t size = hlaAttributeName.size();
    // Order of checks: size, emptiness, characters, then the lookup itself.
    if (size > kMaxNameBytes) {
        qDebug() << "WARNING: Invalid hlaAttributeName in getConfiguration - size too large:" << size;
        return nullptr;
    }
    if (size == 0) {
        qDebug() << "WARNING: Invalid hlaAttributeName in getConfiguration - empty string";
        return nullptr;
    }
    try {
        const std::size_t checked = std::min(size, kCheckedNameBytes);
        for (std::size_t i = 0; i < checked; ++i) {
            const auto byte = static_cast<unsigned char>(hlaAttributeName[i]);
            if (byte == 0) {
                qDebug() << "WARNING: hlaAttributeName contains null character at position" << i;
                return nullptr;
            }
            // Only printable ASCII 32 to 126 passes, so a tab or any UTF-8 byte is rejected. The
            // byte is logged as signed, so 0xC3 appears as -61.
            if (byte < 32 || byte > 126) {
                qDebug() << "WARNING: hlaAttributeName contains non-printable character"
                         << static_cast<int>(static_cast<signed char>(byte)) << "at position" << i;
                return nullptr;
            }
        }
    } catch (const std::exception& e) {
        qDebug() << "WARNING: Exception while checking hlaAttributeName characters:" << e.what();
        return nullptr;
    } catch (...) {
        qDebug() << "WARNING: Unknown exception while checking hlaAttributeName characters";
        return nullptr;
    }
    try {
        // An empty set means initialize has not run yet.
        if (configurations_.empty()) {
            qDebug() << "WARNING: configurations_ map is empty - not initialized?";
            return nullptr;
        }
        const auto found = configurations_.find(hlaAttributeName);
        return found == configurations_.end() ? nullptr : &found->second;
    } catch (const std::exception& e) {
        qDebug() << "EXCEPTION in getConfiguration:" << e.what() << "for attribute size:" << size;
    } catch (...) {
        qDebug() << "UNKNOWN EXCEPTION in getConfiguration for attribute:" << QString::fromStdString(hlaAttributeName);
    }
    return nullptr;
}

// The pointers point into the registry itself, which stay valid because store reassigns existing
// entries.
std::vector<const AttributeConfig*> AttributeConfigRegistry::getEnabledConfigurations() const {
    std::vector<const AttributeConfig*> enabled;
    for (const auto& entry : configurations_) {
        if (entry.second.enabled) enabled.push_back(&entry.second);
    }
    // std::sort is not stable, so records with equal displayOrder come back in no fixed relative
    // order.
    std::sort(enabled.begin(), enabled.end(),
              [](const AttributeConfig* a, const AttributeConfig* b) { return a->displayOrder < b->displayOrder; });
    return enabled;
}

std::string AttributeConfigRegistry::getEntityAttributeValue(const EntityData& entity,
                                                             const std::string& hlaAttributeName) const {
    // An unknown name or a missing getter gives empty text. "ERROR" is returned only when an
    // exception escapes.
    try {
        if (hlaAttributeName.empty()) {
            qDebug() << "WARNING: Empty hlaAttributeName in getEntityAttributeValue";
            return {};
        }
        if (hlaAttributeName.size() > kMaxNameBytes) {
            try {
                qDebug() << "WARNING: hlaAttributeName too large in getEntityAttributeValue:"
                         << hlaAttributeName.size();
            } catch (...) {
                qDebug() << "WARNING: Exception accessing hlaAttributeName in getEntityAttributeValue";
            }
            return {};
        }
        const AttributeConfig* config = getConfiguration(hlaAttributeName);
        if (config == nullptr || !config->getter) return {};
        return config->getter(entity);
    } catch (const std::exception& e) {
        qDebug() << "EXCEPTION in getEntityAttributeValue:" << e.what()
                 << "for attribute:" << QString::fromStdString(hlaAttributeName);
    } catch (...) {
        qDebug() << "UNKNOWN EXCEPTION in getEntityAttributeValue for attribute:"
                 << QString::fromStdString(hlaAttributeName);
    }
    return "ERROR";
}

bool AttributeConfigRegistry::applyAttributeValue(EntityData& entity, const std::string& hlaAttributeName,
                                                  const rti1516e::VariableLengthData& value,
                                                  const AttributeErrorCallback& onError) {
    // The lookup also enforces the name checks, so a malformed name is reported as "no
    // configuration".
    const AttributeConfig* found = getConfiguration(hlaAttributeName);
    if (found == nullptr) {
        report(onError, "No configuration found for attribute: " + hlaAttributeName);
        return false;
    }
    std::string shownAfter;
    // The shown text is taken before anything changes, so it reflects the entity's state prior to
    // this update.
    return applyConfiguredValue(entity, hlaAttributeName, *found, value, onError, shownText(found, entity),
                                shownAfter);
}

bool AttributeConfigRegistry::applyConfiguredValue(EntityData& entity, const std::string& hlaAttributeName,
                                                   const AttributeConfig& config,
                                                   const rti1516e::VariableLengthData& value,
                                                   const AttributeErrorCallback& onError,
                                                   const std::string& shownBefore, std::string& shownAfter) {
    static const std::string kNotTracked;
    // For an untracked record the old text is empty, which stops logChange from logging anything.
    const std::string& oldText = config.trackChanges ? shownBefore : kNotTracked;
    // Refreshes shownAfter from the getter, or leaves it empty when the record has none.
    const auto after = [&] { shownAfter = config.getter ? config.getter(entity) : std::string(); };

    // Spatial of algorithm Other is the algorithm octet alone: a valid value that changes nothing, so the text
    // after is the text before.
    if ((hlaAttributeName == "Spatial_Position" || hlaAttributeName == "Spatial_Velocity" ||
         hlaAttributeName == "Spatial_Orientation") &&
        spatialCarriesNoState(value)) {
        after();
        return true;
    }

    // The two composite values are decoded aside and stored whole, so a value that fails to decode leaves
    // every field of the entity as it was.
    if (hlaAttributeName == "Spatial_Position") {
        // The value is decoded into locals first, so a failed decode changes nothing in the
        // entity.
        double position[3] = {}, velocity[3] = {}, orientation[3] = {};
        if (!decodeSpatial(value, position, velocity, orientation, onError)) {
            report(onError, "Failed to decode spatial attribute: " + hlaAttributeName);
            return false;
        }
        // The one value also carries what the velocity and orientation rows show; their texts are read only
        // when a number moved.
        const bool velocityMoved = !std::equal(velocity, velocity + 3, std::begin(entity.velocity));
        const bool orientationMoved = !std::equal(orientation, orientation + 3, std::begin(entity.orientation));
        const AttributeConfig* velocityConfig = velocityMoved ? getConfiguration("Spatial_Velocity") : nullptr;
        const AttributeConfig* orientationConfig =
            orientationMoved ? getConfiguration("Spatial_Orientation") : nullptr;
        // These before texts must be read before the copies below overwrite the entity's arrays.
        const std::string velocityBefore = shownText(velocityConfig, entity);
        const std::string orientationBefore = shownText(orientationConfig, entity);
        std::copy(position, position + 3, std::begin(entity.position));
        std::copy(velocity, velocity + 3, std::begin(entity.velocity));
        std::copy(orientation, orientation + 3, std::begin(entity.orientation));
        after();
        // The new text is the getter's text after the update, so a change is logged whenever that
        // text differs from the old shown text.
        logChange(entity, config, oldText, shownAfter, shownAfter);
        // Each moved row is logged under its own record and against its own before text. A row
        // that did not move is skipped.
        for (const auto& [moved, before] : {std::make_pair(velocityConfig, &velocityBefore),
                                            std::make_pair(orientationConfig, &orientationBefore)}) {
            if (moved == nullptr) continue;
            const std::string shown = shownText(moved, entity);
            logChange(entity, *moved, *before, shown, shown);
        }
        return true;
    }
    if (hlaAttributeName == "ArticulatedParametersArray") {
        std::vector<ArticulatedParameter> parameters;
        if (!decodeArticulatedParameters(value, parameters)) {
            report(onError, "Failed to decode articulated parameters attribute: " + hlaAttributeName);
            return false;
        }
        // The whole parameter list replaces the old one only after the full decode has succeeded.
        entity.articulatedParameters = std::move(parameters);
        after();
        logChange(entity, config, oldText, shownAfter, shownAfter);
        return true;
    }

    // An empty decoded text signals failure, unless allowEmpty makes it a valid value.
    const std::string newText = config.decoder(value, onError);
    if (newText.empty()) {
        if (!config.allowEmpty) {
            report(onError, "Failed to decode required attribute: " + hlaAttributeName);
            return false;
        }
        // An accepted empty value is stored, but it is never logged as a change.
        if (config.setter) config.setter(entity, newText);
        after();
        return true;
    }
    if (config.setter) config.setter(entity, newText);
    after();
    // Logged only when the decoded text differs from the old shown text and the getter's text
    // moved as well.
    logChange(entity, config, oldText, newText, shownAfter);
    return true;
}
