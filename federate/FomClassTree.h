// The class trees of FOM module files, read as the dotted path of every class from its root
// ("HLAobjectRoot.BaseEntity.PhysicalEntity.Platform.Aircraft"). The RTI's own API cannot list the subclasses
// of a class, so the monitor reads them from the modules it knows.
#pragma once

#include <QString>

#include <set>
#include <string>

struct FomClassPaths
{
    std::set<std::string> objectClasses;
    std::set<std::string> interactionClasses;
};

// Adds the object and interaction classes of one module file to paths. Returns false when the file cannot be
// opened or is not well-formed XML; the classes read before the fault stay added.
bool readFomClassPaths(const QString& file, FomClassPaths& paths);
