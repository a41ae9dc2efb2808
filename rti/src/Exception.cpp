/*
 * Gives the base Exception defaulted copy, assignment and destruction and a wide-stream output of
 * what(), then defines each kind in RTI_EXCEPTION_LIST with a constructor that stores the message
 * and a what() returning it.
 */
#include "RTI/Exception.h"

#include <ostream>

namespace rti1516e {

Exception::Exception() = default;
Exception::Exception(Exception const&) = default;
Exception& Exception::operator=(Exception const&) = default;
Exception::~Exception() = default;

std::wostream& operator<<(std::wostream& stream, Exception const& e) {
    return stream << e.what();
}

#define RTI_DEFINE_EXCEPTION_CLASS(ExceptionKind)                                \
    ExceptionKind::ExceptionKind(std::wstring const& message) : _msg(message) {} \
    std::wstring ExceptionKind::what() const {                                   \
        return _msg;                                                             \
    }

RTI_EXCEPTION_LIST(RTI_DEFINE_EXCEPTION_CLASS)

#undef RTI_DEFINE_EXCEPTION_CLASS

}  // namespace rti1516e
