// The walk every interaction decoder makes over its parameter values. Internal to the decoders.
#pragma once

#include "interactions/InteractionDecoders.h"

// Hands each value whose handle has a name to read(name, value), in handle order; stops with false at the
// first value read refuses. Handles without a name are skipped.
template <typename Read>
bool walkParameters(const rti1516e::ParameterHandleValueMap& values, const ParameterNameMap& names, Read read)
{
    for (const auto& entry : values) {
        const auto name = names.find(entry.first);
        if (name == names.end())
            continue;
        if (!read(name->second, entry.second))
            return false;
    }
    return true;
}
