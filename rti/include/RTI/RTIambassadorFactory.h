// IEEE 1516.1-2010 rti1516e API: makes RTI ambassadors. The owning pointer is std::unique_ptr, the C++17 form
// of the standard's std::auto_ptr; it may be empty when no ambassador could be made.
#pragma once

#include "RTI/ApiConfig.h"
#include "RTI/Exception.h"
#include "RTI/RTIambassador.h"

#include <memory>

namespace rti1516e {

class RTI_EXPORT RTIambassadorFactory {
public:
    RTIambassadorFactory();
    virtual ~RTIambassadorFactory();

    std::unique_ptr<RTIambassador> createRTIambassador();
};

}  // namespace rti1516e
