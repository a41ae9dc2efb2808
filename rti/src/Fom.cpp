/*
 * Builds the object and interaction class trees from parsed FOM modules and checks each module
 * against what is already merged. A FomTree appends classes and members to vectors whose 1-based
 * positions are their handles, and maps dotted qualified names to class handles. merge walks a
 * module's classes recursively, reusing classes found by qualified name and creating the rest, and
 * throws InconsistentFDD on contradictions. Fom::merge applies one module to a copy of both trees
 * and the update rates.
 */
#include "Fom.h"

#include "RTI/Exception.h"

#include <set>

namespace rti1516e {
namespace embedded {

namespace {

std::wstring quoted(std::wstring const& text) {
    return L"\"" + text + L"\"";
}

// Only names and data types are compared; transportation and order are not looked at.
bool sameDefinition(FomMemberDef const& a, FomMemberDef const& b) {
    // A module that leaves the data type out does not contradict one that gives it.
    return a.name == b.name && (a.dataType.empty() || b.dataType.empty() || a.dataType == b.dataType);
}

}  // namespace

FomTree::FomTree(std::wstring rootName, std::wstring classKind, std::wstring memberKind)
    : m_rootName(std::move(rootName)), m_classKind(std::move(classKind)), m_memberKind(std::move(memberKind)) {
    // The root is the first class added, which is why rootHandle() can return the constant 1; with
    // parent 0 its qualified name is the bare root name.
    addClass(m_rootName, 0);
}

std::uint64_t FomTree::addClass(std::wstring const& name, std::uint64_t parent) {
    FomClass added;
    added.handle = m_classes.size() + 1;
    added.parent = parent;
    added.name = name;
    // Adding B under HLAobjectRoot.A gives HLAobjectRoot.A.B; the parent is read before push_back,
    // which may reallocate m_classes.
    added.qualifiedName = parent == 0 ? name : m_classes[parent - 1].qualifiedName + L"." + name;
    m_byQualifiedName[added.qualifiedName] = added.handle;
    if (parent != 0) m_classes[parent - 1].children.push_back(added.handle);
    m_classes.push_back(std::move(added));
    return m_classes.size();
}

std::uint64_t FomTree::addMember(std::uint64_t classHandle, FomMemberDef const& def) {
    FomMember added;
    added.handle = m_members.size() + 1;
    added.declaringClass = classHandle;
    added.def = def;
    m_members.push_back(std::move(added));
    // The member is listed only in its declaring class; subclasses reach it through findMember's
    // walk up the parents.
    m_classes[classHandle - 1].declared.push_back(m_members.size());
    return m_members.size();
}

std::uint64_t FomTree::addRootMember(FomMemberDef const& def) {
    return addMember(rootHandle(), def);
}

std::uint64_t FomTree::findClass(std::wstring const& name) const {
    auto found = m_byQualifiedName.find(name);
    if (found != m_byQualifiedName.end()) return found->second;
    // Falls back to the root-prefixed form, so A.B finds HLAobjectRoot.A.B.
    found = m_byQualifiedName.find(m_rootName + L"." + name);
    return found != m_byQualifiedName.end() ? found->second : 0;
}

FomClass const* FomTree::classOf(std::uint64_t handle) const {
    return handle >= 1 && handle <= m_classes.size() ? &m_classes[handle - 1] : nullptr;
}

FomMember const* FomTree::member(std::uint64_t handle) const {
    return handle >= 1 && handle <= m_members.size() ? &m_members[handle - 1] : nullptr;
}

std::uint64_t FomTree::findMember(std::uint64_t classHandle, std::wstring const& name) const {
    // Walks from the class up to the root, stopping when classOf returns null for parent 0; the
    // nearest declaration wins, and an invalid class handle yields 0.
    for (FomClass const* c = classOf(classHandle); c != nullptr; c = classOf(c->parent))
        for (std::uint64_t m : c->declared)
            if (m_members[m - 1].def.name == name) return m;
    return 0;
}

bool FomTree::isAncestorOrSelf(std::uint64_t ancestor, std::uint64_t classHandle) const {
    for (FomClass const* c = classOf(classHandle); c != nullptr; c = classOf(c->parent))
        if (c->handle == ancestor) return true;
    return false;
}

bool FomTree::isAvailable(std::uint64_t classHandle, std::uint64_t memberHandle) const {
    FomMember const* m = member(memberHandle);
    return m != nullptr && isAncestorOrSelf(m->declaringClass, classHandle);
}

std::uint64_t FomTree::findDeclaredBelow(std::uint64_t classHandle, std::wstring const& name) const {
    // Depth-first, each child before its own subclasses; returns the declaring subclass's handle,
    // not the member handle, and needs a valid classHandle since it indexes directly.
    for (std::uint64_t child : m_classes[classHandle - 1].children) {
        for (std::uint64_t m : m_classes[child - 1].declared)
            if (m_members[m - 1].def.name == name) return child;
        if (std::uint64_t below = findDeclaredBelow(child, name)) return below;
    }
    return 0;
}

void FomTree::merge(std::vector<ModuleClass> const& roots, std::wstring const& designator) {
    for (ModuleClass const& root : roots) mergeClass(root, rootHandle(), designator);
}

void FomTree::mergeClass(ModuleClass const& def, std::uint64_t handle, std::wstring const& designator) {
    // Held by value because addClass below may reallocate m_classes.
    std::wstring const qualifiedName = m_classes[handle - 1].qualifiedName;

    std::set<std::wstring> names;
    for (FomMemberDef const& m : def.members)
        if (!names.insert(m.name).second)
            throw InconsistentFDD(L"FOM module " + quoted(designator) + L" declares " + m_memberKind + L" " +
                                  quoted(m.name) + L" twice in " + m_classKind + L" " + qualifiedName);

    if (handle == rootHandle()) {
        // The roots carry the standard's own members; modules may repeat them.
        for (FomMemberDef const& m : def.members)
            if (findMember(handle, m.name) == 0) addMember(handle, m);
    } else if (!def.members.empty()) {
        std::vector<std::uint64_t> const existing = m_classes[handle - 1].declared;
        // No members yet, even if an earlier module created the class only as a path to its
        // subclasses: this module gives them, but a name already declared by an ancestor or by any
        // subclass is rejected.
        if (existing.empty()) {
            for (FomMemberDef const& m : def.members) {
                if (std::uint64_t inherited = findMember(handle, m.name))
                    throw InconsistentFDD(L"FOM module " + quoted(designator) + L": " + m_memberKind + L" " +
                                          quoted(m.name) + L" of " + m_classKind + L" " + qualifiedName +
                                          L" is already declared by " +
                                          m_classes[m_members[inherited - 1].declaringClass - 1].qualifiedName);
                if (std::uint64_t below = findDeclaredBelow(handle, m.name))
                    throw InconsistentFDD(L"FOM module " + quoted(designator) + L": " + m_memberKind + L" " +
                                          quoted(m.name) + L" of " + m_classKind + L" " + qualifiedName +
                                          L" is already declared by its subclass " +
                                          m_classes[below - 1].qualifiedName);
            }
            // All names are checked before any is added, so a conflict leaves this class's
            // declared list untouched.
            for (FomMemberDef const& m : def.members) addMember(handle, m);
            m_classes[handle - 1].definedIn = designator;
        } else {
            // Members already given: counts must match and each module member must match some
            // existing one by sameDefinition, so existing {x, y} against a module's {x} fails on
            // the count.
            bool same = existing.size() == def.members.size();
            for (size_t i = 0; same && i < def.members.size(); ++i) {
                bool matched = false;
                for (std::uint64_t m : existing)
                    matched = matched || sameDefinition(m_members[m - 1].def, def.members[i]);
                same = matched;
            }
            if (!same)
                throw InconsistentFDD(L"FOM module " + quoted(designator) + L" defines " + m_classKind + L" " +
                                      qualifiedName + L" differently from FOM module " +
                                      quoted(m_classes[handle - 1].definedIn));
        }
    }

    for (ModuleClass const& child : def.children) {
        std::uint64_t childHandle = 0;
        auto found = m_byQualifiedName.find(qualifiedName + L"." + child.name);
        // Reuses a child merged from an earlier module, else appends a new class, then merges into
        // it recursively.
        childHandle = found != m_byQualifiedName.end() ? found->second : addClass(child.name, handle);
        mergeClass(child, childHandle, designator);
    }
}

Fom::Fom()
    : objects(L"HLAobjectRoot", L"object class", L"attribute"),
      interactions(L"HLAinteractionRoot", L"interaction class", L"parameter") {
    // As the first member added, the privilege attribute is declared on the object root and so is
    // available at every object class.
    privilegeToDeleteObject =
        objects.addRootMember(FomMemberDef{L"HLAprivilegeToDeleteObject", L"HLAtoken", L"HLAreliable", L"TimeStamp"});
}

void Fom::merge(FomModule const& module) {
    // Only the copy changes; *this is replaced at the end, once no step has thrown.
    Fom merged = *this;
    merged.objects.merge(module.objectRoots, module.designator);
    merged.interactions.merge(module.interactionRoots, module.designator);
    for (auto const& rate : module.updateRates) {
        auto existing = merged.updateRates.find(rate.first);
        // A known rate name with another value throws, including one repeated within this module,
        // since earlier entries are written into merged as the loop goes; an equal value is
        // accepted.
        if (existing != merged.updateRates.end() && existing->second != rate.second)
            throw InconsistentFDD(L"FOM module \"" + module.designator + L"\" gives update rate \"" + rate.first +
                                  L"\" another value");
        merged.updateRates[rate.first] = rate.second;
    }
    *this = std::move(merged);
}

}  // namespace embedded
}  // namespace rti1516e
