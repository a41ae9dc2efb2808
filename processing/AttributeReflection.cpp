#include "federate/HlaFederate.h"

#include "records/EntityData.h"

// Reflected values reach the instance's entity record, created if the discovery has not been seen.
void HlaFederate::handleReflectAttributeValues(rti1516e::ObjectInstanceHandle instance,
                                               const rti1516e::AttributeHandleValueMap& values)
{
    const auto entity = getOrCreateEntity(instance);
    std::uint64_t bytes = 0;
    for (const auto& value : values)
        bytes += value.second.size();
    entity->recordUpdate(bytes);
    entity->touch();

    const auto className = m_instanceClassNames.find(instance);
    const QString qName = QString::fromStdString(entity->instanceName);
    emit entityUpdated(qName);
    emit entityUpdatedWithClass(qName, className == m_instanceClassNames.end()
                                           ? QString()
                                           : QString::fromStdString(className->second));
}
