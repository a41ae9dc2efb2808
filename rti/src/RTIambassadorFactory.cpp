/*
 * Builds embedded RTI ambassadors. A test counter in the shared registry can make the next calls
 * return null instead, one call per unit counted.
 */
#include "RTI/RTIambassadorFactory.h"

#include "EmbeddedRtiAmbassador.h"

namespace rti1516e {

RTIambassadorFactory::RTIambassadorFactory() = default;
RTIambassadorFactory::~RTIambassadorFactory() = default;

std::unique_ptr<RTIambassador> RTIambassadorFactory::createRTIambassador() {
    {
        std::lock_guard<std::mutex> lock(embedded::registry().mutex);
        int& empty = embedded::registry().emptyFactoryCount;
        // The count is read and decremented under the registry mutex, so each unit is used by
        // exactly one call even when calls race.
        if (empty > 0) {
            --empty;
            return nullptr;
        }
    }
    return std::make_unique<embedded::EmbeddedRtiAmbassador>();
}

}  // namespace rti1516e
