#include "RTI/RTIambassadorFactory.h"

namespace rti1516e {

RTIambassadorFactory::RTIambassadorFactory() = default;
RTIambassadorFactory::~RTIambassadorFactory() = default;

std::unique_ptr<RTIambassador> RTIambassadorFactory::createRTIambassador() {
    throw RTIinternalError(L"The embedded RTI is not available in this build yet");
}

}  // namespace rti1516e
