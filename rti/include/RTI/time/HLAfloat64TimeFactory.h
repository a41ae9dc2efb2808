// IEEE 1516.1-2010 rti1516e API: the factory of the "HLAfloat64Time" implementation.
#pragma once

#include "RTI/LogicalTimeFactory.h"
#include "RTI/time/HLAfloat64Interval.h"
#include "RTI/time/HLAfloat64Time.h"

namespace rti1516e {

// Overrides every pure virtual member of LogicalTimeFactory, so it can be instantiated.
class RTI_EXPORT_FEDTIME HLAfloat64TimeFactory : public LogicalTimeFactory {
public:
    HLAfloat64TimeFactory();
    ~HLAfloat64TimeFactory() override;

    // Returns the base pointer type the interface requires, so callers need a cast to reach
    // getTime.
    std::unique_ptr<LogicalTime> makeInitial() override;
    std::unique_ptr<LogicalTime> makeFinal() override;
    std::unique_ptr<LogicalTimeInterval> makeZero() override;
    std::unique_ptr<LogicalTimeInterval> makeEpsilon() override;
    std::unique_ptr<LogicalTime> decodeLogicalTime(VariableLengthData const& encodedLogicalTime) override;
    std::unique_ptr<LogicalTime> decodeLogicalTime(void* buffer, size_t bufferSize) override;
    std::unique_ptr<LogicalTimeInterval> decodeLogicalTimeInterval(VariableLengthData const& encodedValue) override;
    std::unique_ptr<LogicalTimeInterval> decodeLogicalTimeInterval(void* buffer, size_t bufferSize) override;
    std::wstring getName() const override;

    // Not virtual and not in LogicalTimeFactory, so it is reachable only through an
    // HLAfloat64TimeFactory; it returns the concrete type, so callers need no cast.
    std::unique_ptr<HLAfloat64Time> makeLogicalTime(double value);
    // The interval counterpart of makeLogicalTime, with the same reach.
    std::unique_ptr<HLAfloat64Interval> makeLogicalTimeInterval(double value);
};

}  // namespace rti1516e
