#include "federate/HlaFederate.h"

#include "federate/FederateText.h"
#include "records/EntityData.h"

// Every discovered instance becomes an entity record named as the RTI names it.
void HlaFederate::handleDiscoverObjectInstance(rti1516e::ObjectInstanceHandle instance,
                                               rti1516e::ObjectClassHandle objectClass, const std::wstring& name)
{
    const std::string instanceName = toUtf8(name);
    std::string className = "Unknown";
    try {
        if (m_rtiAmbassador)
            className = toUtf8(m_rtiAmbassador->getObjectClassName(objectClass));
    } catch (const rti1516e::Exception& e) {
        emit debugMessage(QString("Failed to get object class name: %1").arg(exceptionText(e)));
    }
    m_instanceClassNames[instance] = className;

    const auto entity = getOrCreateEntity(instance);
    entity->instanceName = instanceName;
    entity->classHandle = objectClass;
    entity->className = className;
    entity->touch();

    const QString qName = QString::fromStdString(instanceName);
    emit entityDiscovered(qName);
    emit entityDiscoveredWithClass(qName, QString::fromStdString(className));
}
