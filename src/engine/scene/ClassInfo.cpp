/*
 * Keeps the program-wide registry of component classes and implements the tables through which
 * their fields and methods are reached by name. `Announce` stores only the function that describes
 * a class, and the first lookup by type, by name or through `All` runs it and keeps the result. A
 * table starts from a copy of its base's members, so finding a field or method needs no walk up
 * the chain of bases.
 */
#include "engine/scene/ClassInfo.h"

#include "engine/core/Format.h"

#include <cxxabi.h>
#include <map>
#include <optional>
#include <typeindex>

namespace engine {
namespace {

/// Tables are filled on first use, so that it does not matter in which order classes announce themselves.
struct Entry {
    ClassInfo (*Describe)();
    std::optional<ClassInfo> Info;

    const ClassInfo& Get() {
        if (!Info) Info = Describe();
        return *Info;
    }
};

struct Registry {
    std::unordered_map<std::type_index, Entry> ByType;
    // Points into `ByType`, whose elements keep their addresses when the map grows. Erasing one
    // there would leave a dangling pointer here.
    std::unordered_map<Name, Entry*> ByName;
};

Registry& Classes() {
    // Constructed on the first call, so a class that announces itself during static initialisation
    // finds the registry ready.
    static Registry registry;
    return registry;
}

} // namespace

bool ClassInfo::Announce(const std::type_info& type, ClassInfo (*describe)()) {
    Entry& entry = Classes().ByType[type] = {describe};
    // The namespace is not part of the name, so two classes `a::Door` and `b::Door` collide here.
    // Announcing one type twice throws as well.
    if (!Classes().ByName.emplace(NameOf(type), &entry).second) {
        throw std::logic_error(Format("two component classes are named {}", NameOf(type)));
    }
    return true;
}

Name ClassInfo::NameOf(const std::type_info& type) {
    // The demangler allocates with `malloc`, hence `free`. It returns null on failure, and the raw
    // type name is used instead.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string_view name = readable ? readable.get() : type.name();
    // Searches backward from the first angle bracket, so colons in template arguments do not
    // count: `engine::Ref<engine::Entity>` gives `Ref<engine::Entity>`. Without a bracket the
    // whole name is searched.
    const std::size_t lastColon = name.rfind(':', name.find('<'));
    return lastColon == std::string_view::npos ? name : name.substr(lastColon + 1);
}

const ClassInfo& ClassByType(const std::type_info& type) {
    const auto found = Classes().ByType.find(type);
    if (found == Classes().ByType.end()) throw Error(Format("the class {} is not registered", ClassInfo::NameOf(type)));
    return found->second.Get();
}

const ClassInfo* ClassInfo::Find(Name name) {
    const auto found = Classes().ByName.find(name);
    return found != Classes().ByName.end() ? &found->second->Get() : nullptr;
}

std::vector<const ClassInfo*> ClassInfo::All() {
    std::vector<const ClassInfo*> all;
    for (auto& [type, entry] : Classes().ByType) all.push_back(&entry.Get());
    // The hash map's order is arbitrary; sorting makes the list the same from run to run.
    std::ranges::sort(all, {}, [](const ClassInfo* info) { return info->ClassName.Text(); });
    return all;
}

// Compares addresses, so it relies on there being one table per class.
bool ClassInfo::IsA(const ClassInfo& other) const { return this == &other || (Base && Base->IsA(other)); }

const FieldInfo* ClassInfo::FindField(Name name) const {
    for (const auto& field : Fields) {
        if (field->FieldName == name) return field.get();
    }
    return nullptr;
}

const MethodInfo* ClassInfo::FindMethod(Name name) const {
    const auto found = Methods.find(name);
    return found != Methods.end() ? found->second.get() : nullptr;
}

void ClassInfo::Load(void* instance, const Data& record, Name skip) const {
    for (const auto& [key, value] : record.Members()) {
        if (key == skip) continue;
        const FieldInfo* field = FindField(key);
        // `Fail` must not return, for the null field would be used next. Fields named earlier in
        // the record have been set by then.
        if (!field) record.Fail(Format("{} has no field \"{}\"", ClassName, key));
        field->Load(instance, value);
    }
}

void ClassInfo::Trace(const void* instance, JsonWriter& out) const {
    out.BeginRecord();
    for (const auto& field : Fields) {
        out.Key(field->FieldName.Text());
        field->Trace(instance, out);
    }
    out.EndRecord();
}

// Has to run before the class adds members of its own, since it overwrites both containers. The
// field and method objects are shared with the base; `Hooks` and `Create` are not copied.
void ClassInfo::Inherit(const ClassInfo& base) {
    Base = &base;
    Priority = base.Priority;
    Fields = base.Fields;
    Methods = base.Methods;
}

void ClassInfo::AddField(Name name, FieldInfo* newField) {
    newField->FieldName = name;
    // A field declared again replaces the inherited one and moves to the end of the order in which
    // `Trace` writes. The base's own list still holds its field.
    std::erase_if(Fields, [&](const auto& inherited) { return inherited->FieldName == name; });
    Fields.emplace_back(newField);
}

// Takes ownership. An inherited method of the same name is replaced in this table only.
void ClassInfo::AddMethod(Name name, const MethodInfo* newMethod) { Methods[name].reset(newMethod); }

} // namespace engine
