// The texts with which the operation log records each call's arguments: names where the federation knows
// the handle, the handle's own text where it does not.
#include "EmbeddedRtiAmbassador.h"

#include "HandleAccess.h"

#include <algorithm>

namespace rti1516e {
namespace embedded {

// Returns the qualified name only when the connection has a federation and its object tree knows
// the handle. Otherwise it returns the handle's own text, so the log can describe a call made
// before joining, or one with an undefined handle, without throwing.
std::wstring EmbeddedRtiAmbassador::classText(ObjectClassHandle theClass) const {
    FomClass const* c = m_connection.federation ? federation().fom.objects.classOf(handleValue(theClass)) : nullptr;
    return c ? c->qualifiedName : theClass.toString();
}

// Works like the object-class form, but looks the handle up in the interaction tree, because
// object and interaction classes are kept in separate trees.
std::wstring EmbeddedRtiAmbassador::classText(InteractionClassHandle theClass) const {
    FomClass const* c =
        m_connection.federation ? federation().fom.interactions.classOf(handleValue(theClass)) : nullptr;
    return c ? c->qualifiedName : theClass.toString();
}

// The class argument is not used. The attribute is found by handle across the whole object tree,
// so its name appears even when the attribute is not available at the class passed in.
std::wstring EmbeddedRtiAmbassador::attributeText(ObjectClassHandle, AttributeHandle attribute) const {
    FomMember const* m = m_connection.federation ? federation().fom.objects.member(handleValue(attribute)) : nullptr;
    return m ? m->def.name : attribute.toString();
}

namespace {

// Sorting makes the text independent of the container's iteration order, so two logs of the same
// call compare equal. For example, names {"b","a"} give "{a,b}", and an empty list gives "{}". The
// vector is taken by value so callers can move theirs in to be sorted.
std::wstring setText(std::vector<std::wstring> names) {
    std::sort(names.begin(), names.end());
    std::wstring text = L"{";
    for (size_t i = 0; i < names.size(); ++i) text += (i ? L"," : L"") + names[i];
    return text + L"}";
}

}  // namespace

std::wstring EmbeddedRtiAmbassador::attributesText(ObjectClassHandle theClass,
                                                   AttributeHandleSet const& attributes) const {
    std::vector<std::wstring> names;
    for (AttributeHandle const& a : attributes) names.push_back(attributeText(theClass, a));
    return setText(std::move(names));
}

// Only the map's keys are recorded; the attribute values never reach the log text.
std::wstring EmbeddedRtiAmbassador::attributesText(ObjectClassHandle theClass,
                                                   AttributeHandleValueMap const& values) const {
    std::vector<std::wstring> names;
    for (auto const& entry : values) names.push_back(attributeText(theClass, entry.first));
    return setText(std::move(names));
}

// Each parameter is looked up by handle in the interaction tree, with the same handle-text
// fallback as the attributes.
std::wstring EmbeddedRtiAmbassador::parametersText(InteractionClassHandle,
                                                   ParameterHandleValueMap const& values) const {
    std::vector<std::wstring> names;
    for (auto const& entry : values) {
        FomMember const* m =
            m_connection.federation ? federation().fom.interactions.member(handleValue(entry.first)) : nullptr;
        names.push_back(m ? m->def.name : entry.first.toString());
    }
    return setText(std::move(names));
}

// Returns the instance's name whenever the federation holds it, whether or not this federate has
// discovered it. A deleted or unknown handle shows as its own text.
std::wstring EmbeddedRtiAmbassador::instanceText(ObjectInstanceHandle theObject) const {
    if (m_connection.federation) {
        auto found = federation().instances.find(handleValue(theObject));
        if (found != federation().instances.end()) return found->second.name;
    }
    return theObject.toString();
}

}  // namespace embedded
}  // namespace rti1516e
