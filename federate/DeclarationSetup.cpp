#include "federate/HlaFederate.h"

// The declaration set-up: acquires the FOM handles and subscribes. Nothing is acquired yet; the join goes on.
bool HlaFederate::subscribeToObjectClasses()
{
    return true;
}
