/*
 * Carries out the two repeated steps that the attribute families of the set-up build on: one
 * attribute look-up and one class subscription. Each step catches rti1516e::Exception itself, logs
 * the outcome, and leaves the federate's other members untouched.
 */
#include "federate/DeclarationSteps.h"

#include "federate/FederateText.h"

#include <RTI/Exception.h>

namespace declaration {

bool lookUpAttribute(HlaFederate& federate, rti1516e::RTIambassador& rti, rti1516e::ObjectClassHandle objectClass,
                     const char* label, const AttributeLookup& row)
{
    try {
        *row.member = rti.getAttributeHandle(objectClass, QString(row.name).toStdWString());
    } catch (const rti1516e::Exception& e) {
        // The default format gets its %1 appended after the label and name are substituted, so
        // arg(label, name) fills only %1 and %2 and a fresh %1 remains for the exception text.
        const QString failure = row.failure ? QString(row.failure)
                                            : QString("Failed to get %1 %2 attribute handle: ").arg(label, row.name) +
                                                  "%1";
        emit federate.debugMessage(failure.arg(exceptionText(e)));
        return false;
    }
    const QString success = QString("Successfully got %1 %2 attribute handle").arg(label, row.name);
    // OnSuccess::Nothing logs nothing, although the success text has already been built.
    if (row.onSuccess == OnSuccess::Plain)
        emit federate.debugMessage(success);
    else if (row.onSuccess == OnSuccess::WithHandle)
        emit federate.debugMessage(success + ": " + fromWide(row.member->toString()));
    return true;
}

void subscribeValid(HlaFederate& federate, rti1516e::RTIambassador& rti, rti1516e::ObjectClassHandle objectClass,
                    std::initializer_list<rti1516e::AttributeHandle> candidates, const char* successLiteral,
                    const char* failureFormat)
{
    rti1516e::AttributeHandleSet attributes;
    // Invalid candidates are dropped silently, so a family with refused handles is still
    // subscribed with the rest.
    for (const rti1516e::AttributeHandle& candidate : candidates)
        if (candidate.isValid())
            attributes.insert(candidate);
    if (attributes.empty())
        return;
    try {
        rti.subscribeObjectClassAttributes(objectClass, attributes, true, L"");
        // Recorded only after the RTI accepted the call, so a refusal leaves no trace of the
        // subscription.
        federate.noteObjectClassSubscription(objectClass, attributes);
    } catch (const rti1516e::Exception& e) {
        emit federate.debugMessage(QString(failureFormat).arg(exceptionText(e)));
        return;
    }
    // The count is that of the set sent, e.g. "…attributes: " followed by 3 when three of five
    // candidates were valid.
    emit federate.debugMessage(successLiteral + QString::number(attributes.size()));
}

} // namespace declaration
