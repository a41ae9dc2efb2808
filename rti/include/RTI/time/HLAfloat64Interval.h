// IEEE 1516.1-2010 rti1516e API: the standard interval of the "HLAfloat64Time" implementation. Encoded as an
// IEEE 754 double, 8 bytes, big-endian.
#pragma once

#include "RTI/LogicalTimeInterval.h"

namespace rti1516e {

// Holds one double; its comparison and arithmetic operators take the LogicalTimeInterval base
// type, so at compile time they accept any implementation.
class RTI_EXPORT_FEDTIME HLAfloat64Interval : public LogicalTimeInterval {
public:
    HLAfloat64Interval();
    // Not explicit, so a double converts implicitly wherever an HLAfloat64Interval is expected.
    HLAfloat64Interval(double value);
    // Throws InvalidLogicalTimeInterval when value is of another implementation.
    HLAfloat64Interval(LogicalTimeInterval const& value);
    HLAfloat64Interval(HLAfloat64Interval const& rhs);
    ~HLAfloat64Interval() override;

    void setZero() override;
    bool isZero() const override;
    void setEpsilon() override;
    bool isEpsilon() const override;

    LogicalTimeInterval& operator=(LogicalTimeInterval const& value) override;
    // Overload resolution picks this when both sides are HLAfloat64Interval; any other
    // LogicalTimeInterval goes through the virtual overload above.
    HLAfloat64Interval& operator=(HLAfloat64Interval const& value);
    void setToDifference(LogicalTime const& minuend, LogicalTime const& subtrahend) override;
    LogicalTimeInterval& operator+=(LogicalTimeInterval const& addend) override;
    LogicalTimeInterval& operator-=(LogicalTimeInterval const& subtrahend) override;

    bool operator>(LogicalTimeInterval const& value) const override;
    bool operator<(LogicalTimeInterval const& value) const override;
    bool operator==(LogicalTimeInterval const& value) const override;
    bool operator>=(LogicalTimeInterval const& value) const override;
    bool operator<=(LogicalTimeInterval const& value) const override;

    VariableLengthData encode() const override;
    size_t encode(void* buffer, size_t bufferSize) const override;
    size_t encodedLength() const override;
    void decode(VariableLengthData const& encodedValue) override;
    void decode(void* buffer, size_t bufferSize) override;

    std::wstring toString() const override;
    std::wstring implementationName() const override;

    double getInterval() const;
    void setInterval(double value);
    // Implicit conversion, so an interval can be passed wherever a double is expected.
    operator double() const;

private:
    // The only data member; copying an HLAfloat64Interval copies this double.
    double _interval;
};

}  // namespace rti1516e
