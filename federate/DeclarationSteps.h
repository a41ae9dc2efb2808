// The two steps that the attribute families of the declaration set-up repeat: one attribute handle look-up and
// one class subscription, each under its own guard for rti1516e::Exception and each logging its own line.
#pragma once

#include "federate/HlaFederate.h"

// RTI1516.h first: some RTIs' RTIambassador.h uses std::unique_ptr without including <memory>.
#include <RTI/RTI1516.h>

#include <cstddef>
#include <initializer_list>

namespace declaration {

// What a successful look-up logs: nothing, "Successfully got <label> <name> attribute handle", or the same
// followed by ": " and the handle's text.
enum class OnSuccess { Nothing, Plain, WithHandle };

struct AttributeLookup
{
    const char* name; // FOM attribute name
    rti1516e::AttributeHandle* member;
    OnSuccess onSuccess;
    // Replaces "Failed to get <label> <name> attribute handle: %1"; %1 is the exception's text.
    const char* failure = nullptr;
};

// Asks for one attribute of objectClass. On success the member takes the handle and the success line (if any) is
// logged; on an RTI exception the member keeps its value and the failure line is logged. Returns success.
bool lookUpAttribute(HlaFederate& federate, rti1516e::RTIambassador& rti, rti1516e::ObjectClassHandle objectClass,
                     const char* label, const AttributeLookup& row);

// Each row in order; a refused row costs only its own member.
template <std::size_t N>
void lookUpAttributes(HlaFederate& federate, rti1516e::RTIambassador& rti, rti1516e::ObjectClassHandle objectClass,
                      const char* label, const AttributeLookup (&rows)[N])
{
    for (const AttributeLookup& row : rows)
        lookUpAttribute(federate, rti, objectClass, label, row);
}

// Subscribes objectClass (active, no update rate) with those of the candidates that are valid, then logs
// successLiteral followed by the set's size; a refusal logs failureFormat with the exception's text instead.
// An empty set makes no call and logs nothing.
void subscribeValid(HlaFederate& federate, rti1516e::RTIambassador& rti, rti1516e::ObjectClassHandle objectClass,
                    std::initializer_list<rti1516e::AttributeHandle> candidates, const char* successLiteral,
                    const char* failureFormat);

} // namespace declaration
