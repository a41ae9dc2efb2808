#include "federate/HlaFederate.h"

// Placeholder bodies: these kinds are not decoded yet.

void HlaFederate::reflectWfdExtendedAttributes(rti1516e::ObjectInstanceHandle, std::shared_ptr<WfdExtendedAttributesData>, const AttributeValues&) {}

void HlaFederate::reflectSensorFieldOfView(rti1516e::ObjectInstanceHandle, std::shared_ptr<SensorFieldOfViewData>, const AttributeValues&) {}

void HlaFederate::reflectSearchLight(rti1516e::ObjectInstanceHandle, std::shared_ptr<SearchLightData>, const AttributeValues&) {}

void HlaFederate::reflectLaserLight(rti1516e::ObjectInstanceHandle, std::shared_ptr<LaserLightData>, const AttributeValues&) {}

void HlaFederate::reflectMimicObject(rti1516e::ObjectInstanceHandle, std::shared_ptr<MimicObjectData>, const AttributeValues&) {}

void HlaFederate::reflectRadioTransmitter(rti1516e::ObjectInstanceHandle, std::shared_ptr<RadioTransmitterData>, const AttributeValues&) {}

void HlaFederate::reflectRadioReceiver(rti1516e::ObjectInstanceHandle, std::shared_ptr<RadioReceiverData>, const AttributeValues&) {}
