#include "federate/HlaFederate.h"

#include "federate/FederateText.h"

// No interaction class is recognised before the declaration set-up acquires their handles.
void HlaFederate::handleReceiveInteraction(rti1516e::InteractionClassHandle interactionClass,
                                           const rti1516e::ParameterHandleValueMap&)
{
    emit debugMessage(
        QString("Received unknown interaction class handle: %1").arg(fromWide(interactionClass.toString())));
}
