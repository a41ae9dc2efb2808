#include "federate/HlaFederate.h"

#include "records/AttributeHistoryTracker.h"

// Placeholder bodies: entity attributes are not decoded yet.

void HlaFederate::reflectEntity(rti1516e::ObjectInstanceHandle, const AttributeValues&) {}

std::string HlaFederate::findAttributeConfig(rti1516e::ObjectClassHandle objectClass,
                                             rti1516e::AttributeHandle attribute) const
{
    const auto found = m_attributeNames.find({objectClass, attribute});
    return found == m_attributeNames.end() ? std::string() : found->second;
}

void HlaFederate::recordAttributeUpdate(const std::shared_ptr<AttributeHistoryTracker>&, rti1516e::ObjectClassHandle,
                                        rti1516e::AttributeHandle, const std::string&, const std::string&,
                                        std::uint64_t)
{
}
