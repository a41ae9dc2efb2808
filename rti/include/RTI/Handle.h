// IEEE 1516.1-2010 rti1516e API: the opaque handle classes. A default-constructed handle is invalid; handles
// compare, order (usable as std::map / std::set keys), hash, encode and print themselves.
#pragma once

#include "RTI/ApiConfig.h"
#include "RTI/VariableLengthData.h"

#include <cstdint>
#include <iosfwd>
#include <string>

namespace rti1516e {

// The RTI's own door to a handle's value; not part of the API that federates use.
class HandleAccess;

// Each expansion makes a distinct class, so handles of different kinds cannot be compared or
// mixed. Equality and ordering compare only the private _value, and a handle is valid exactly when
// _value is non-zero. For example, two default-constructed handles compare equal and both report
// isValid() as false. HandleAccess is the only outside class, as a friend, that can read or set
// _value.
#define RTI_DECLARE_HANDLE_CLASS(HandleKind)                                          \
    class RTI_EXPORT HandleKind {                                                     \
    public:                                                                           \
        HandleKind() = default;                                                       \
        ~HandleKind() = default;                                                      \
        HandleKind(HandleKind const& rhs) = default;                                  \
        HandleKind& operator=(HandleKind const& rhs) = default;                       \
        bool isValid() const { return _value != 0; }                                  \
        bool operator==(HandleKind const& rhs) const { return _value == rhs._value; } \
        bool operator!=(HandleKind const& rhs) const { return _value != rhs._value; } \
        bool operator<(HandleKind const& rhs) const { return _value < rhs._value; }   \
        long hash() const;                                                            \
        size_t encodedLength() const;                                                 \
        size_t encode(void* buffer, size_t bufferSize) const;                         \
        VariableLengthData encode() const;                                            \
        std::wstring toString() const;                                                \
                                                                                      \
    private:                                                                          \
        friend class HandleAccess;                                                    \
        std::uint64_t _value = 0;                                                     \
    };                                                                                \
    RTI_EXPORT std::wostream& operator<<(std::wostream& stream, HandleKind const& handle);

// Declares nine handle kinds, each with its own wide-stream operator<<. The macro is undefined
// right after these lines, so no further kinds can be declared with it past this point.
RTI_DECLARE_HANDLE_CLASS(FederateHandle)
RTI_DECLARE_HANDLE_CLASS(ObjectClassHandle)
RTI_DECLARE_HANDLE_CLASS(InteractionClassHandle)
RTI_DECLARE_HANDLE_CLASS(ObjectInstanceHandle)
RTI_DECLARE_HANDLE_CLASS(AttributeHandle)
RTI_DECLARE_HANDLE_CLASS(ParameterHandle)
RTI_DECLARE_HANDLE_CLASS(DimensionHandle)
RTI_DECLARE_HANDLE_CLASS(MessageRetractionHandle)
RTI_DECLARE_HANDLE_CLASS(RegionHandle)

#undef RTI_DECLARE_HANDLE_CLASS

}  // namespace rti1516e
