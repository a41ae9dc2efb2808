// IEEE 1516.1-2010 rti1516e API: the standard "HLAfloat64Time" logical time. Encoded as an IEEE 754 double,
// 8 bytes, big-endian. Initial is 0.0, final the largest finite double.
#pragma once

#include "RTI/LogicalTime.h"

namespace rti1516e {

// Same shape as HLAfloat64Interval: one double, virtual operators over the LogicalTime base, and
// concrete accessors.
class RTI_EXPORT_FEDTIME HLAfloat64Time : public LogicalTime {
public:
    HLAfloat64Time();
    // Not explicit, so a double such as 10.0 converts implicitly to an HLAfloat64Time.
    HLAfloat64Time(double value);
    // Throws InvalidLogicalTime when value is of another implementation.
    HLAfloat64Time(LogicalTime const& value);
    HLAfloat64Time(HLAfloat64Time const& rhs);
    ~HLAfloat64Time() override;

    void setInitial() override;
    bool isInitial() const override;
    void setFinal() override;
    bool isFinal() const override;

    LogicalTime& operator=(LogicalTime const& value) override;
    // Chosen over the virtual overload when the right side is statically an HLAfloat64Time.
    HLAfloat64Time& operator=(HLAfloat64Time const& value);
    // The addend is a LogicalTimeInterval, not a LogicalTime; there is no member operator here for
    // adding two times.
    LogicalTime& operator+=(LogicalTimeInterval const& addend) override;
    LogicalTime& operator-=(LogicalTimeInterval const& subtrahend) override;

    bool operator>(LogicalTime const& value) const override;
    bool operator<(LogicalTime const& value) const override;
    bool operator==(LogicalTime const& value) const override;
    bool operator>=(LogicalTime const& value) const override;
    bool operator<=(LogicalTime const& value) const override;

    VariableLengthData encode() const override;
    size_t encode(void* buffer, size_t bufferSize) const override;
    size_t encodedLength() const override;
    void decode(VariableLengthData const& encodedLogicalTime) override;
    void decode(void* buffer, size_t bufferSize) override;

    std::wstring toString() const override;
    std::wstring implementationName() const override;

    double getTime() const;
    void setTime(double value);
    // Implicit conversion, so a time can be passed wherever a double is expected.
    operator double() const;

private:
    // The only data member.
    double _time;
};

}  // namespace rti1516e
