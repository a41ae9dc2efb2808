// The object model of a federation execution: the object and interaction class trees merged from its FOM
// modules, with the handles this RTI hands out for them. Handles are 1-based indexes into the trees' vectors.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace rti1516e {
namespace embedded {

// An attribute or a parameter as a FOM module declares it.
struct FomMemberDef {
    std::wstring name;
    std::wstring dataType;
    std::wstring transportation;
    std::wstring order;
};

// An objectClass or interactionClass element of one module, with its nested classes.
struct ModuleClass {
    std::wstring name;
    long long line = 0;
    std::vector<FomMemberDef> members;
    std::vector<ModuleClass> children;
};

struct FomModule {
    std::wstring designator;
    std::vector<ModuleClass> objectRoots;
    std::vector<ModuleClass> interactionRoots;
    std::vector<std::pair<std::wstring, double>> updateRates;
};

// Reads one module in the IEEE 1516-2010 OMT XML form. Throws CouldNotOpenFDD naming the file when it
// cannot be opened, ErrorReadingFDD with the line and the reader's message when it is not a readable module.
FomModule readFomModule(std::wstring const& designator);

struct FomClass {
    std::uint64_t handle = 0;
    std::uint64_t parent = 0;
    std::wstring name;
    std::wstring qualifiedName;
    std::vector<std::uint64_t> declared;  // member handles declared by this class itself
    std::vector<std::uint64_t> children;
    std::wstring definedIn;  // module that gave the members, for conflict texts
};

struct FomMember {
    std::uint64_t handle = 0;
    std::uint64_t declaringClass = 0;
    FomMemberDef def;
};

// One class tree: objects (members are attributes) or interactions (members are parameters).
class FomTree {
public:
    FomTree(std::wstring rootName, std::wstring classKind, std::wstring memberKind);

    // Qualified name with or without the root prefix; 0 when there is no such class.
    std::uint64_t findClass(std::wstring const& name) const;
    FomClass const* classOf(std::uint64_t handle) const;
    FomMember const* member(std::uint64_t handle) const;
    // The member of that name available at the class (declared there or inherited); 0 when none.
    std::uint64_t findMember(std::uint64_t classHandle, std::wstring const& name) const;
    bool isAvailable(std::uint64_t classHandle, std::uint64_t memberHandle) const;
    bool isAncestorOrSelf(std::uint64_t ancestor, std::uint64_t classHandle) const;
    std::uint64_t rootHandle() const { return 1; }
    std::wstring const& rootName() const { return m_rootName; }
    size_t classCount() const { return m_classes.size(); }

    std::uint64_t addRootMember(FomMemberDef const& def);
    // Throws InconsistentFDD when the module contradicts what is already merged; on a throw the tree is
    // partly changed, so callers merge into a copy.
    void merge(std::vector<ModuleClass> const& roots, std::wstring const& designator);

private:
    void mergeClass(ModuleClass const& def, std::uint64_t handle, std::wstring const& designator);
    std::uint64_t addClass(std::wstring const& name, std::uint64_t parent);
    std::uint64_t addMember(std::uint64_t classHandle, FomMemberDef const& def);
    std::uint64_t findDeclaredBelow(std::uint64_t classHandle, std::wstring const& name) const;

    std::wstring m_rootName;
    std::wstring m_classKind;
    std::wstring m_memberKind;
    std::vector<FomClass> m_classes;
    std::vector<FomMember> m_members;
    std::unordered_map<std::wstring, std::uint64_t> m_byQualifiedName;
};

struct Fom {
    Fom();

    // All or nothing: on InconsistentFDD the object model is unchanged.
    void merge(FomModule const& module);

    FomTree objects;
    FomTree interactions;
    std::map<std::wstring, double> updateRates;
    std::uint64_t privilegeToDeleteObject = 0;
};

}  // namespace embedded
}  // namespace rti1516e
