#include "federate/HlaFederate.h"

// Placeholder bodies: these kinds are not decoded yet.

void HlaFederate::reflectAggregate(rti1516e::ObjectInstanceHandle, std::shared_ptr<AggregateData>, const AttributeValues&) {}
