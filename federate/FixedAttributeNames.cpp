#include "federate/HlaFederate.h"

// Placeholder bodies: this family is not acquired or subscribed yet.

void HlaFederate::buildFixedAttributeNames() {}
