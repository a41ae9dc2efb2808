/*
 * Gives the FederateAmbassador and RTIambassador base classes defaulted constructors and
 * destructors, defined out of line in this source file.
 */
#include "RTI/FederateAmbassador.h"
#include "RTI/RTIambassador.h"

namespace rti1516e {

FederateAmbassador::FederateAmbassador() = default;
FederateAmbassador::~FederateAmbassador() = default;

RTIambassador::RTIambassador() = default;
RTIambassador::~RTIambassador() = default;

}  // namespace rti1516e
