#include "federate/HlaFederate.h"

// Placeholder bodies: this family is not acquired or subscribed yet.

void HlaFederate::acquireEntityAttributeHandles() {}

void HlaFederate::subscribeEntityClasses() {}

void HlaFederate::subscribeBaseEntity() {}

void HlaFederate::buildClassAttributeMappings() {}

void HlaFederate::collectConfiguredAttributeHandles(rti1516e::ObjectClassHandle, std::uint32_t, rti1516e::AttributeHandleSet&) {}
