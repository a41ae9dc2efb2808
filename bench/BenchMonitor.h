// What the benchmarks that run the monitor's federate share: the federate with its pump run one pass at a time,
// and the process's memory as the kernel counts it.
#pragma once

#include "BenchMemory.h"
#include "federate/HlaEvolvedFederate.h"

#include <QMetaObject>

#include <string>

namespace bench {

class Monitor : public HlaEvolvedFederate
{
public:
    // One pass of the program's pump: evoke for at most 50 ms, then the sweep check.
    void pumpOnce() { QMetaObject::invokeMethod(this, "tick", Qt::DirectConnection); }
};

} // namespace bench
