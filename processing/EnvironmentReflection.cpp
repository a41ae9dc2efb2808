#include "federate/HlaFederate.h"

// Placeholder bodies: these kinds are not decoded yet.

void HlaFederate::reflectEnvironmentProcess(rti1516e::ObjectInstanceHandle, std::shared_ptr<EnvironmentProcessData>, const AttributeValues&) {}

void HlaFederate::reflectLandSurface(rti1516e::ObjectInstanceHandle, std::shared_ptr<LandSurfaceData>, const AttributeValues&) {}

void HlaFederate::reflectWaterSurface(rti1516e::ObjectInstanceHandle, std::shared_ptr<WaterSurfaceData>, const AttributeValues&) {}

void HlaFederate::reflectTroposphereLayer(rti1516e::ObjectInstanceHandle, std::shared_ptr<TroposphereLayerData>, const AttributeValues&) {}

void HlaFederate::reflectSubsurfaceLayer(rti1516e::ObjectInstanceHandle, std::shared_ptr<SubsurfaceLayerData>, const AttributeValues&) {}
