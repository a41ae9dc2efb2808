// IEEE 1516.1-2010 rti1516e API: the whole federate-facing interface in one include.
#pragma once

#include "RTI/ApiConfig.h"
#include "RTI/Enums.h"
#include "RTI/Exception.h"
#include "RTI/FederateAmbassador.h"
#include "RTI/Handle.h"
#include "RTI/LogicalTime.h"
#include "RTI/LogicalTimeFactory.h"
#include "RTI/LogicalTimeInterval.h"
#include "RTI/NullFederateAmbassador.h"
#include "RTI/RTIambassador.h"
#include "RTI/RTIambassadorFactory.h"
#include "RTI/RangeBounds.h"
#include "RTI/Typedefs.h"
#include "RTI/VariableLengthData.h"
