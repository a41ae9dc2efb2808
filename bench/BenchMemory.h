// The process's memory as the kernel counts it, for the benchmarks that report it.
#pragma once

#include <fstream>
#include <string>

namespace bench {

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
