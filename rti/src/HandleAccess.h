// The embedded RTI's door to the value inside a handle: 0 is the invalid handle, every valid one is positive.
#pragma once

#include "RTI/Handle.h"

#include <cstdint>

namespace rti1516e {

class HandleAccess {
public:
    template <class H>
    static H make(std::uint64_t value) {
        H handle;
        handle._value = value;
        return handle;
    }
    template <class H>
    static std::uint64_t value(H const& handle) {
        return handle._value;
    }
};

template <class H>
H makeHandle(std::uint64_t value) {
    return HandleAccess::make<H>(value);
}

template <class H>
std::uint64_t handleValue(H const& handle) {
    return HandleAccess::value(handle);
}

}  // namespace rti1516e
