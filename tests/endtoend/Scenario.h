// What the standard-API publisher of the end-to-end tests sends: one instance of every monitored object kind
// (by the class it is registered at; platforms at the leaf classes simulators register them at), every monitored
// interaction class (Data as its subclass DataR when the federation holds the published modules), and a removal. Shared by the test and by the publisher program that
// runs the same traffic in a second process.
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
// The interaction classes sent once each (dotted path from HLAinteractionRoot), with their parameters. With
// publishedModules, Data goes as DataR, which only the published modules define (the federation must hold them).
const std::vector<std::pair<std::wstring, PublishingFederate::Values>>& interactions(bool publishedModules);

// Publishes every class the scenario uses.
void declare(PublishingFederate& publisher, bool publishedModules);
// Registers and updates every object case, then the removed one, deletes it and sends every interaction.
void publish(PublishingFederate& publisher, bool publishedModules);

}  // namespace scenario
