#pragma once

#include "engine/data/Data.h"
#include "engine/data/JsonWriter.h"
#include "engine/scene/Argument.h"

#include <unordered_map>

namespace engine {

class Component;

/// A registered field. `instance` is the address of a record, or of a component's `Component` base.
class FieldInfo {
public:
    virtual ~FieldInfo() = default;
    virtual void Load(void* instance, const Data& data) const = 0;
    virtual void Trace(const void* instance, JsonWriter& out) const = 0;

    /// Writes an animated value: one number, or the parts of a vector or colour. False for any other type.
    virtual bool Animate(void* instance, std::span<const float> numbers) const = 0;

    Name FieldName;
};

/// A method that can be called by name.
class MethodInfo {
public:
    virtual ~MethodInfo() = default;
    virtual void Call(Component& component, const Argument& argument) const = 0;
};

/// The hooks for which the engine keeps lists, so that a class without one costs nothing.
enum class Hook {
    PhysicsTick,
    FrameTick,
    LateFrameTick,
    Contact,
    ContactStay,
    Volume,
    VolumeStay,
    Image,
    Gui,
    Change,
    WillRender,
    PrepareToDraw
};

/// All that the engine knows of a registered class or record, inherited members included.
class ClassInfo {
public:
    /// A component class by name; null when there is none.
    static const ClassInfo* Find(Name name);

    /// Every component class, in order of name.
    static std::vector<const ClassInfo*> All();

    /// Makes a component class known by name. `ENGINE_REGISTER` calls this.
    static bool Announce(const std::type_info& type, ClassInfo (*describe)());

    /// A class's name without its namespace.
    static Name NameOf(const std::type_info& type);

    bool IsA(const ClassInfo& other) const;
    bool Has(Hook hook) const { return (Hooks >> static_cast<unsigned>(hook) & 1u) != 0; }
    const FieldInfo* FindField(Name name) const;
    const MethodInfo* FindMethod(Name name) const;

    /// Sets the fields that a record of data names, apart from the key `skip`.
    void Load(void* instance, const Data& record, Name skip = {}) const;
    void Trace(const void* instance, JsonWriter& out) const;

    Name ClassName;
    const ClassInfo* Base = nullptr;
    std::unique_ptr<Component> (*Create)() = nullptr; ///< null for records and abstract classes
    int Priority = 0;

private:
    template <class T> friend class ClassTable;

    void Inherit(const ClassInfo& base);
    void AddField(Name name, FieldInfo* newField);
    void AddMethod(Name name, const MethodInfo* newMethod);

    unsigned Hooks = 0;
    std::vector<std::shared_ptr<const FieldInfo>> Fields;
    std::unordered_map<Name, std::shared_ptr<const MethodInfo>> Methods;
};

/// The table of a component class. Throws when the class is not registered.
const ClassInfo& ClassByType(const std::type_info& type);

template <class T> const ClassInfo& ClassOf() {
    static const ClassInfo& info = ClassByType(typeid(T));
    return info;
}

} // namespace engine
