// Test seams of the embedded RTI. Tests only: program code sees nothing but the RTI/ headers.
//
// Everything here acts on the one process-wide RTI: reset() between tests, failure injection by operation
// name (the RTIambassador member function's name, e.g. L"getObjectInstanceName"), an empty factory, refused
// connections, a lost connection, and an optional log of the operations called with their arguments.
#pragma once

#include "RTI/Exception.h"
#include "RTI/Handle.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace EmbeddedRtiTesting {

// Destroys every federation execution, disconnects every ambassador without callbacks, and clears every seam
// below (the log is switched off and emptied). Handle counters keep running: no handle is ever reused unless a
// test asks for it (reuseInstanceHandle).
void reset();

// The next `times` calls of `operation` (on the ambassador joined as `federateName`, or on any ambassador
// when it is empty) throw `ExceptionType(text)` before doing anything. A negative `times` fails every call
// until reset().
template <class ExceptionType>
void failNextCall(std::wstring const& operation, std::wstring const& text, std::wstring const& federateName = L"",
                  int times = 1) {
    failNextCallWith(
        operation, [text]() { throw ExceptionType(text); }, federateName, times);
}
void failNextCallWith(std::wstring const& operation, std::function<void()> thrower, std::wstring const& federateName,
                      int times);

// The next instance registered, in any federation execution, gets the value of `handle` instead of a new one, as
// a real RTI may number the instances of a new federation execution again. Ignored when that execution already
// has an instance of that handle. Cleared by reset().
void reuseInstanceHandle(rti1516e::ObjectInstanceHandle const& handle);

// The next `times` calls of RTIambassadorFactory::createRTIambassador return an empty pointer.
void makeFactoryReturnEmpty(int times = 1);

// While set, connect throws ConnectionFailed with the text "Connection refused".
void refuseConnections(bool refuse);

// The federate joined as `federateName` (in any federation) loses its connection: it is resigned with the
// federation's automatic resign directive, its queued callbacks are dropped, and its next evoke delivers
// connectionLost(faultDescription); afterwards its calls throw NotConnected. Returns false when no federate
// of that name is joined.
bool loseConnection(std::wstring const& federateName, std::wstring const& faultDescription);

// One call on an RTI ambassador. `federate` is the joined federate's name (empty before the join).
// Arguments are texts: class handles as qualified class names ("HLAobjectRoot.BaseEntity"), attribute and
// parameter handles as names, handle sets as "{A,B}" sorted by name, strings as given, other values as text.
struct OperationRecord {
    std::wstring federate;
    std::wstring operation;
    std::vector<std::wstring> arguments;
};

// The log is off after reset(); switching it off keeps what was recorded.
void setOperationLogEnabled(bool enabled);
std::vector<OperationRecord> operationLog();
std::vector<OperationRecord> operationLog(std::wstring const& operation);
void clearOperationLog();

// Current declarations of a joined federate, by name; empty when the federation, the federate or the class
// is unknown. Class names as getObjectClassHandle accepts them.
std::set<std::wstring> subscribedAttributes(std::wstring const& federationName, std::wstring const& federateName,
                                            std::wstring const& objectClassName);
std::set<std::wstring> subscribedInteractionClasses(std::wstring const& federationName,
                                                    std::wstring const& federateName);
// Every attribute available at the class (inherited ones included, the root's last); empty when unknown.
std::vector<std::wstring> attributeNames(std::wstring const& federationName, std::wstring const& objectClassName);
std::vector<std::wstring> federationExecutionNames();
// Callbacks queued for the federate and not yet evoked.
size_t pendingCallbackCount(std::wstring const& federationName, std::wstring const& federateName);

}  // namespace EmbeddedRtiTesting
