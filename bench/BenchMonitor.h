// What the benchmarks that run the monitor's federate share: the federate with its pump run one pass at a time,
// and the process's memory as the kernel counts it.
#pragma once

#include "federate/HlaEvolvedFederate.h"

#include <QMetaObject>

#include <fstream>
#include <string>

namespace bench {

class Monitor : public HlaEvolvedFederate
{
public:
    // One pass of the program's pump: evoke for at most 50 ms, then the sweep check.
    void pumpOnce() { QMetaObject::invokeMethod(this, "tick", Qt::DirectConnection); }
};

// Kilobytes of a "/proc/self/status" line such as "VmRSS" or "VmHWM"; -1 when it is missing.
inline long statusKilobytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.compare(0, field.size() + 1, field + ":") == 0)
            return std::stol(line.substr(field.size() + 1));
    return -1;
}

} // namespace bench
