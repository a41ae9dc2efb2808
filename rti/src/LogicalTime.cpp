/*
 * Implements the HLAfloat64Time representation: a time and an interval that each hold one double,
 * a factory that makes and decodes them, and the default members of the abstract base classes.
 * Every operation that takes a generic LogicalTime or LogicalTimeInterval goes through timeOf or
 * intervalOf. These downcast the argument and throw InvalidLogicalTime or
 * InvalidLogicalTimeInterval for any other implementation, so mixing representations fails rather
 * than converting. Times and intervals are encoded the same way, as the double's IEEE bit pattern
 * in 8 big-endian bytes, and decoding demands exactly 8 bytes. LogicalTimeFactoryFactory returns
 * this factory only for an empty name or "HLAfloat64Time".
 */
#include "RTI/LogicalTime.h"

#include "RTI/Exception.h"
#include "RTI/LogicalTimeFactory.h"
#include "RTI/LogicalTimeInterval.h"
#include "RTI/time/HLAfloat64Interval.h"
#include "RTI/time/HLAfloat64Time.h"
#include "RTI/time/HLAfloat64TimeFactory.h"

#include <cfloat>
#include <cstdint>
#include <cstring>
#include <iomanip>
#include <limits>
#include <sstream>

namespace rti1516e {

namespace {

// Shared by encode, encodedLength and decode, so the three stay consistent.
constexpr size_t kFloat64Length = 8;
// Returned by implementationName and getName. ObjectServices.cpp compares implementationName
// against the federation's timeImplementation, so a time is accepted there only if this text
// matches.
wchar_t const* const kFloat64Name = L"HLAfloat64Time";

// Copies the bit pattern with memcpy rather than converting the number. For example, 1.0 has bits
// 0x3FF0000000000000 and encodes as 3F F0 00 00 00 00 00 00. A buffer that is null or shorter than
// 8 bytes throws CouldNotEncode, and any bytes past the eighth are left untouched.
size_t encodeDouble(double value, void* buffer, size_t bufferSize) {
    if (buffer == nullptr || bufferSize < kFloat64Length)
        throw CouldNotEncode(L"HLAfloat64Time needs 8 bytes, the buffer has " + std::to_wstring(bufferSize));
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    auto* bytes = static_cast<unsigned char*>(buffer);
    for (size_t i = 0; i < kFloat64Length; ++i) bytes[i] = static_cast<unsigned char>(bits >> (56 - 8 * i));
    return kFloat64Length;
}

// Unlike encodeDouble, the size must be exactly 8, so a longer buffer throws CouldNotDecode too.
// Each byte is shifted in from the right, which makes the first byte the most significant and
// reverses encodeDouble.
double decodeDouble(void const* buffer, size_t bufferSize) {
    if (buffer == nullptr || bufferSize != kFloat64Length)
        throw CouldNotDecode(L"HLAfloat64Time is 8 bytes, got " + std::to_wstring(bufferSize));
    std::uint64_t bits = 0;
    auto const* bytes = static_cast<unsigned char const*>(buffer);
    for (size_t i = 0; i < kFloat64Length; ++i) bits = (bits << 8) | bytes[i];
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Prints at most 15 significant digits, so 0.1 prints as "0.1" and 3.0 prints as "3".
std::wstring doubleText(double value) {
    std::wostringstream text;
    text << std::setprecision(15) << value;
    return text.str();
}

// The single gate for generic times: a non-HLAfloat64Time argument throws here, before any member
// is changed.
double timeOf(LogicalTime const& value) {
    auto const* time = dynamic_cast<HLAfloat64Time const*>(&value);
    if (time == nullptr) throw InvalidLogicalTime(L"Not an HLAfloat64Time: " + value.implementationName());
    return time->getTime();
}

double intervalOf(LogicalTimeInterval const& value) {
    auto const* interval = dynamic_cast<HLAfloat64Interval const*>(&value);
    if (interval == nullptr)
        throw InvalidLogicalTimeInterval(L"Not an HLAfloat64Interval: " + value.implementationName());
    return interval->getInterval();
}

}  // namespace

LogicalTime::~LogicalTime() = default;
// This base default gives the implementation name. The HLAfloat64 classes override it to give the
// number.
std::wstring LogicalTime::toString() const {
    return implementationName();
}
std::wostream& operator<<(std::wostream& stream, LogicalTime const& time) {
    return stream << time.toString();
}

LogicalTimeInterval::~LogicalTimeInterval() = default;
std::wstring LogicalTimeInterval::toString() const {
    return implementationName();
}
std::wostream& operator<<(std::wostream& stream, LogicalTimeInterval const& interval) {
    return stream << interval.toString();
}

LogicalTimeFactory::~LogicalTimeFactory() = default;

// Unknown names return nullptr instead of throwing, so callers must check the result.
std::unique_ptr<LogicalTimeFactory> LogicalTimeFactoryFactory::makeLogicalTimeFactory(
    std::wstring const& implementationName) {
    if (implementationName.empty() || implementationName == kFloat64Name)
        return std::make_unique<HLAfloat64TimeFactory>();
    return nullptr;
}

// HLAfloat64Time

HLAfloat64Time::HLAfloat64Time() : _time(0.0) {}
HLAfloat64Time::HLAfloat64Time(double value) : _time(value) {}
// Throws InvalidLogicalTime when value is some other implementation.
HLAfloat64Time::HLAfloat64Time(LogicalTime const& value) : _time(timeOf(value)) {}
HLAfloat64Time::HLAfloat64Time(HLAfloat64Time const& rhs) : LogicalTime(), _time(rhs._time) {}
HLAfloat64Time::~HLAfloat64Time() = default;

void HLAfloat64Time::setInitial() {
    _time = 0.0;
}
// Initial means exactly 0.0. -0.0 also compares equal to it, while any negative time is
// representable but not initial.
bool HLAfloat64Time::isInitial() const {
    return _time == 0.0;
}
void HLAfloat64Time::setFinal() {
    // Final is DBL_MAX, the largest finite double. Adding a small interval leaves it unchanged by
    // rounding (DBL_MAX + 1.0 == DBL_MAX), so the time still reports isFinal.
    _time = DBL_MAX;
}
bool HLAfloat64Time::isFinal() const {
    return _time == DBL_MAX;
}

// timeOf runs before the assignment, so a wrong type throws and leaves _time unchanged.
LogicalTime& HLAfloat64Time::operator=(LogicalTime const& value) {
    _time = timeOf(value);
    return *this;
}
HLAfloat64Time& HLAfloat64Time::operator=(HLAfloat64Time const& value) {
    _time = value._time;
    return *this;
}
// Plain double addition. An interval far smaller than the time is lost to rounding, so the time
// stays the same.
LogicalTime& HLAfloat64Time::operator+=(LogicalTimeInterval const& addend) {
    _time += intervalOf(addend);
    return *this;
}
LogicalTime& HLAfloat64Time::operator-=(LogicalTimeInterval const& subtrahend) {
    _time -= intervalOf(subtrahend);
    return *this;
}

// These comparisons throw for a foreign implementation instead of returning false.
bool HLAfloat64Time::operator>(LogicalTime const& value) const {
    return _time > timeOf(value);
}
bool HLAfloat64Time::operator<(LogicalTime const& value) const {
    return _time < timeOf(value);
}
// Exact double equality, with no tolerance.
bool HLAfloat64Time::operator==(LogicalTime const& value) const {
    return _time == timeOf(value);
}
bool HLAfloat64Time::operator>=(LogicalTime const& value) const {
    return _time >= timeOf(value);
}
bool HLAfloat64Time::operator<=(LogicalTime const& value) const {
    return _time <= timeOf(value);
}

VariableLengthData HLAfloat64Time::encode() const {
    unsigned char bytes[kFloat64Length];
    encodeDouble(_time, bytes, sizeof bytes);
    return VariableLengthData(bytes, sizeof bytes);
}
// The buffer must hold at least encodedLength() bytes.
size_t HLAfloat64Time::encode(void* buffer, size_t bufferSize) const {
    return encodeDouble(_time, buffer, bufferSize);
}
size_t HLAfloat64Time::encodedLength() const {
    return kFloat64Length;
}
// Throws CouldNotDecode unless there are exactly 8 bytes. On a throw, _time keeps its previous
// value.
void HLAfloat64Time::decode(VariableLengthData const& encodedLogicalTime) {
    _time = decodeDouble(encodedLogicalTime.data(), encodedLogicalTime.size());
}
void HLAfloat64Time::decode(void* buffer, size_t bufferSize) {
    _time = decodeDouble(buffer, bufferSize);
}

std::wstring HLAfloat64Time::toString() const {
    return doubleText(_time);
}
std::wstring HLAfloat64Time::implementationName() const {
    return kFloat64Name;
}
double HLAfloat64Time::getTime() const {
    return _time;
}
void HLAfloat64Time::setTime(double value) {
    _time = value;
}
// An implicit conversion, so an HLAfloat64Time can be used directly where a double is expected.
HLAfloat64Time::operator double() const {
    return _time;
}

// HLAfloat64Interval

HLAfloat64Interval::HLAfloat64Interval() : _interval(0.0) {}
HLAfloat64Interval::HLAfloat64Interval(double value) : _interval(value) {}
HLAfloat64Interval::HLAfloat64Interval(LogicalTimeInterval const& value) : _interval(intervalOf(value)) {}
HLAfloat64Interval::HLAfloat64Interval(HLAfloat64Interval const& rhs)
    : LogicalTimeInterval(), _interval(rhs._interval) {}
HLAfloat64Interval::~HLAfloat64Interval() = default;

void HLAfloat64Interval::setZero() {
    _interval = 0.0;
}
bool HLAfloat64Interval::isZero() const {
    return _interval == 0.0;
}
// Epsilon is the smallest positive subnormal double, about 4.9e-324. Adding it to a time such as
// 1.0 gives 1.0 again. isEpsilon compares exactly, so the sum of two epsilons is no longer
// epsilon.
void HLAfloat64Interval::setEpsilon() {
    _interval = std::numeric_limits<double>::denorm_min();
}
bool HLAfloat64Interval::isEpsilon() const {
    return _interval == std::numeric_limits<double>::denorm_min();
}

// intervalOf runs first, so a foreign interval throws and leaves _interval unchanged.
LogicalTimeInterval& HLAfloat64Interval::operator=(LogicalTimeInterval const& value) {
    _interval = intervalOf(value);
    return *this;
}
HLAfloat64Interval& HLAfloat64Interval::operator=(HLAfloat64Interval const& value) {
    _interval = value._interval;
    return *this;
}
// Both arguments must be HLAfloat64Time. The result may be negative: minuend 2.0 and subtrahend
// 5.0 give -3.0.
void HLAfloat64Interval::setToDifference(LogicalTime const& minuend, LogicalTime const& subtrahend) {
    _interval = timeOf(minuend) - timeOf(subtrahend);
}
LogicalTimeInterval& HLAfloat64Interval::operator+=(LogicalTimeInterval const& addend) {
    _interval += intervalOf(addend);
    return *this;
}
LogicalTimeInterval& HLAfloat64Interval::operator-=(LogicalTimeInterval const& subtrahend) {
    _interval -= intervalOf(subtrahend);
    return *this;
}

// As with times, a foreign interval throws instead of comparing false.
bool HLAfloat64Interval::operator>(LogicalTimeInterval const& value) const {
    return _interval > intervalOf(value);
}
bool HLAfloat64Interval::operator<(LogicalTimeInterval const& value) const {
    return _interval < intervalOf(value);
}
bool HLAfloat64Interval::operator==(LogicalTimeInterval const& value) const {
    return _interval == intervalOf(value);
}
bool HLAfloat64Interval::operator>=(LogicalTimeInterval const& value) const {
    return _interval >= intervalOf(value);
}
bool HLAfloat64Interval::operator<=(LogicalTimeInterval const& value) const {
    return _interval <= intervalOf(value);
}

// Uses the same 8-byte format as a time, so the bytes alone do not say whether they hold a time or
// an interval.
VariableLengthData HLAfloat64Interval::encode() const {
    unsigned char bytes[kFloat64Length];
    encodeDouble(_interval, bytes, sizeof bytes);
    return VariableLengthData(bytes, sizeof bytes);
}
size_t HLAfloat64Interval::encode(void* buffer, size_t bufferSize) const {
    return encodeDouble(_interval, buffer, bufferSize);
}
size_t HLAfloat64Interval::encodedLength() const {
    return kFloat64Length;
}
// Exactly 8 bytes are required, otherwise CouldNotDecode is thrown and _interval is kept.
void HLAfloat64Interval::decode(VariableLengthData const& encodedValue) {
    _interval = decodeDouble(encodedValue.data(), encodedValue.size());
}
void HLAfloat64Interval::decode(void* buffer, size_t bufferSize) {
    _interval = decodeDouble(buffer, bufferSize);
}

std::wstring HLAfloat64Interval::toString() const {
    return doubleText(_interval);
}
std::wstring HLAfloat64Interval::implementationName() const {
    return kFloat64Name;
}
double HLAfloat64Interval::getInterval() const {
    return _interval;
}
void HLAfloat64Interval::setInterval(double value) {
    _interval = value;
}
HLAfloat64Interval::operator double() const {
    return _interval;
}

// HLAfloat64TimeFactory

HLAfloat64TimeFactory::HLAfloat64TimeFactory() = default;
HLAfloat64TimeFactory::~HLAfloat64TimeFactory() = default;

// The initial and final values match setInitial and setFinal, so the results report isInitial and
// isFinal.
std::unique_ptr<LogicalTime> HLAfloat64TimeFactory::makeInitial() {
    return std::make_unique<HLAfloat64Time>(0.0);
}
std::unique_ptr<LogicalTime> HLAfloat64TimeFactory::makeFinal() {
    return std::make_unique<HLAfloat64Time>(DBL_MAX);
}
std::unique_ptr<LogicalTimeInterval> HLAfloat64TimeFactory::makeZero() {
    return std::make_unique<HLAfloat64Interval>(0.0);
}
// Built through setEpsilon, so the result reports isEpsilon.
std::unique_ptr<LogicalTimeInterval> HLAfloat64TimeFactory::makeEpsilon() {
    auto epsilon = std::make_unique<HLAfloat64Interval>();
    epsilon->setEpsilon();
    return epsilon;
}
// decodeDouble throws before anything is allocated, so a bad length yields an exception rather
// than a null pointer.
std::unique_ptr<LogicalTime> HLAfloat64TimeFactory::decodeLogicalTime(VariableLengthData const& encodedLogicalTime) {
    return std::make_unique<HLAfloat64Time>(decodeDouble(encodedLogicalTime.data(), encodedLogicalTime.size()));
}
std::unique_ptr<LogicalTime> HLAfloat64TimeFactory::decodeLogicalTime(void* buffer, size_t bufferSize) {
    return std::make_unique<HLAfloat64Time>(decodeDouble(buffer, bufferSize));
}
std::unique_ptr<LogicalTimeInterval> HLAfloat64TimeFactory::decodeLogicalTimeInterval(
    VariableLengthData const& encodedValue) {
    return std::make_unique<HLAfloat64Interval>(decodeDouble(encodedValue.data(), encodedValue.size()));
}
std::unique_ptr<LogicalTimeInterval> HLAfloat64TimeFactory::decodeLogicalTimeInterval(void* buffer, size_t bufferSize) {
    return std::make_unique<HLAfloat64Interval>(decodeDouble(buffer, bufferSize));
}
std::wstring HLAfloat64TimeFactory::getName() const {
    return kFloat64Name;
}
// Returns the concrete types, unlike the base-class factory methods above.
std::unique_ptr<HLAfloat64Time> HLAfloat64TimeFactory::makeLogicalTime(double value) {
    return std::make_unique<HLAfloat64Time>(value);
}
std::unique_ptr<HLAfloat64Interval> HLAfloat64TimeFactory::makeLogicalTimeInterval(double value) {
    return std::make_unique<HLAfloat64Interval>(value);
}

}  // namespace rti1516e
