// IEEE 1516.1-2010 rti1516e API: build configuration shared by every API header.
#pragma once

#include <cstddef>

// The embedded RTI is a static library; nothing is exported from a shared object.
#ifndef RTI_EXPORT
#define RTI_EXPORT
#endif
#ifndef RTI_EXPORT_FEDTIME
#define RTI_EXPORT_FEDTIME
#endif
