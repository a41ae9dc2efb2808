// IEEE 1516.1-2010 rti1516e API: a point on a federation's time axis. Concrete types come with their factory
// (the embedded RTI provides HLAfloat64Time, RTI/time/HLAfloat64Time.h).
#pragma once

#include "RTI/ApiConfig.h"
#include "RTI/VariableLengthData.h"

#include <iosfwd>
#include <string>

namespace rti1516e {

class LogicalTimeInterval;

class RTI_EXPORT LogicalTime {
public:
    virtual ~LogicalTime();

    virtual void setInitial() = 0;
    virtual bool isInitial() const = 0;
    virtual void setFinal() = 0;
    virtual bool isFinal() const = 0;

    // Throws InvalidLogicalTime when value is of another implementation.
    virtual LogicalTime& operator=(LogicalTime const& value) = 0;
    virtual LogicalTime& operator+=(LogicalTimeInterval const& addend) = 0;
    virtual LogicalTime& operator-=(LogicalTimeInterval const& subtrahend) = 0;

    virtual bool operator>(LogicalTime const& value) const = 0;
    virtual bool operator<(LogicalTime const& value) const = 0;
    virtual bool operator==(LogicalTime const& value) const = 0;
    virtual bool operator>=(LogicalTime const& value) const = 0;
    virtual bool operator<=(LogicalTime const& value) const = 0;

    virtual VariableLengthData encode() const = 0;
    virtual size_t encode(void* buffer, size_t bufferSize) const = 0;
    virtual size_t encodedLength() const = 0;
    virtual void decode(VariableLengthData const& encodedLogicalTime) = 0;
    virtual void decode(void* buffer, size_t bufferSize) = 0;

    virtual std::wstring toString() const;
    virtual std::wstring implementationName() const = 0;
};

RTI_EXPORT std::wostream& operator<<(std::wostream& stream, LogicalTime const& time);

}  // namespace rti1516e
