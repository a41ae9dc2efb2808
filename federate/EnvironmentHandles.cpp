#include "federate/HlaFederate.h"

// Placeholder bodies: this family is not acquired or subscribed yet.

void HlaFederate::acquireEnvironmentProcessAttributeHandles() {}

void HlaFederate::acquireSurfaceAttributeHandles() {}

void HlaFederate::acquireLayerAttributeHandles() {}

void HlaFederate::subscribeEnvironmentProcesses() {}

void HlaFederate::subscribeSurfaces() {}

void HlaFederate::subscribeLayers() {}
