// What the standard-API publisher of the end-to-end tests sends: one instance of every monitored object kind
// (by the class it is registered at), every monitored interaction class, and a removal. Shared by the test and
// by the publisher program that runs the same traffic in a second process.
#pragma once

#include "PublishingFederate.h"

#include <string>
#include <vector>

namespace scenario {

struct ObjectCase
{
    const char* name;
    std::wstring className;           // dotted path from HLAobjectRoot
    std::wstring instanceName;
    PublishingFederate::Values values; // attribute -> encoded value; empty: registered only
};

// The instance of each case is registered and updated once.
const std::vector<ObjectCase>& objects();
// Registered, updated, then deleted.
const ObjectCase& removed();
// The interaction classes sent once each (dotted path from HLAinteractionRoot), with one parameter.
const std::vector<std::pair<std::wstring, PublishingFederate::Values>>& interactions();

// Publishes every class the scenario uses.
void declare(PublishingFederate& publisher);
// Registers and updates every object case, then the removed one, deletes it and sends every interaction.
void publish(PublishingFederate& publisher);

}  // namespace scenario
