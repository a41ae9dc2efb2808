// IEEE 1516.1-2010 rti1516e API: makes the times and intervals of one logical time implementation.
// The owning pointers are std::unique_ptr, the C++17 form of the standard's std::auto_ptr.
#pragma once

#include "RTI/ApiConfig.h"
#include "RTI/LogicalTime.h"
#include "RTI/LogicalTimeInterval.h"
#include "RTI/VariableLengthData.h"

#include <memory>
#include <string>

namespace rti1516e {

class RTI_EXPORT LogicalTimeFactory {
public:
    virtual ~LogicalTimeFactory();

    virtual std::unique_ptr<LogicalTime> makeInitial() = 0;
    virtual std::unique_ptr<LogicalTime> makeFinal() = 0;
    virtual std::unique_ptr<LogicalTimeInterval> makeZero() = 0;
    virtual std::unique_ptr<LogicalTimeInterval> makeEpsilon() = 0;
    // Throw CouldNotDecode when the bytes are no value of this implementation.
    virtual std::unique_ptr<LogicalTime> decodeLogicalTime(VariableLengthData const& encodedLogicalTime) = 0;
    virtual std::unique_ptr<LogicalTime> decodeLogicalTime(void* buffer, size_t bufferSize) = 0;
    virtual std::unique_ptr<LogicalTimeInterval> decodeLogicalTimeInterval(VariableLengthData const& encodedValue) = 0;
    virtual std::unique_ptr<LogicalTimeInterval> decodeLogicalTimeInterval(void* buffer, size_t bufferSize) = 0;
    virtual std::wstring getName() const = 0;
};

class RTI_EXPORT LogicalTimeFactoryFactory {
public:
    // An empty name selects the RTI's default implementation ("HLAfloat64Time"); an unknown name gives an
    // empty pointer.
    static std::unique_ptr<LogicalTimeFactory> makeLogicalTimeFactory(std::wstring const& implementationName);
};

}  // namespace rti1516e
