/*
 * Gives each of the nine rti1516e handle kinds the same members through one macro. Encoding writes
 * the handle's 64-bit value as 8 big-endian bytes through the single helper encodeValue, so
 * encodedLength and both encode overloads always agree on that length. toString joins a kind
 * prefix to the decimal value, and a value of 0 prints as "invalid". operator<< simply streams
 * toString.
 */
#include "RTI/Handle.h"

#include "RTI/Exception.h"

#include <ostream>

// A handle travels as its 64-bit value, big-endian, 8 bytes.
namespace rti1516e {

namespace {

// This one length is shared by encodedLength and both encode overloads. Changing it changes the
// wire size of every handle kind at once.
constexpr size_t kEncodedHandleLength = 8;

// Throws CouldNotEncode when the buffer is null or shorter than 8 bytes. A larger buffer is
// accepted, and only its first 8 bytes are written. The return value is the count written, which
// is always 8.
size_t encodeValue(std::uint64_t value, void* buffer, size_t bufferSize) {
    if (buffer == nullptr || bufferSize < kEncodedHandleLength)
        throw CouldNotEncode(L"A handle needs " + std::to_wstring(kEncodedHandleLength) + L" bytes, the buffer has " +
                             std::to_wstring(bufferSize));
    auto* bytes = static_cast<unsigned char*>(buffer);
    for (size_t i = 0; i < kEncodedHandleLength; ++i)
        bytes[i] = static_cast<unsigned char>(value >> (8 * (kEncodedHandleLength - 1 - i)));
    return kEncodedHandleLength;
}

// For example, ("Federate", 3) gives "Federate_3" and ("Region", 0) gives "Region_invalid".
std::wstring handleText(wchar_t const* kind, std::uint64_t value) {
    return std::wstring(kind) + L"_" + (value == 0 ? std::wstring(L"invalid") : std::to_wstring(value));
}

}  // namespace

// Expands to the out-of-class members of a handle class that stores its value in _value. hash is
// the value cast to long. The array-returning encode fills a local 8-byte array and passes it to
// VariableLengthData.
#define RTI_DEFINE_HANDLE_CLASS(HandleKind, kindText)                            \
    long HandleKind::hash() const {                                              \
        return static_cast<long>(_value);                                        \
    }                                                                            \
    size_t HandleKind::encodedLength() const {                                   \
        return kEncodedHandleLength;                                             \
    }                                                                            \
    size_t HandleKind::encode(void* buffer, size_t bufferSize) const {           \
        return encodeValue(_value, buffer, bufferSize);                          \
    }                                                                            \
    VariableLengthData HandleKind::encode() const {                              \
        unsigned char bytes[kEncodedHandleLength];                               \
        encodeValue(_value, bytes, sizeof bytes);                                \
        return VariableLengthData(bytes, sizeof bytes);                          \
    }                                                                            \
    std::wstring HandleKind::toString() const {                                  \
        return handleText(kindText, _value);                                     \
    }                                                                            \
    std::wostream& operator<<(std::wostream& stream, HandleKind const& handle) { \
        return stream << handle.toString();                                      \
    }

// Each line instantiates the members for one handle kind, and the second argument becomes that
// kind's toString prefix.
RTI_DEFINE_HANDLE_CLASS(FederateHandle, L"Federate")
RTI_DEFINE_HANDLE_CLASS(ObjectClassHandle, L"ObjectClass")
RTI_DEFINE_HANDLE_CLASS(InteractionClassHandle, L"InteractionClass")
RTI_DEFINE_HANDLE_CLASS(ObjectInstanceHandle, L"ObjectInstance")
RTI_DEFINE_HANDLE_CLASS(AttributeHandle, L"Attribute")
RTI_DEFINE_HANDLE_CLASS(ParameterHandle, L"Parameter")
RTI_DEFINE_HANDLE_CLASS(DimensionHandle, L"Dimension")
RTI_DEFINE_HANDLE_CLASS(MessageRetractionHandle, L"MessageRetraction")
RTI_DEFINE_HANDLE_CLASS(RegionHandle, L"Region")

#undef RTI_DEFINE_HANDLE_CLASS

}  // namespace rti1516e
