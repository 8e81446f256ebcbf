#pragma once

#include "engine/data/Codec.h"
#include "engine/scene/ClassInfo.h"
#include "engine/scene/SceneObject.h"

/// Registers a component class; stands in its source file, in its namespace. The class has
/// `static void Register(ClassTable<Type>& table)`.
#define ENGINE_REGISTER(Type)                                                                                          \
    [[maybe_unused]] static const bool Type##IsRegistered =                                                            \
        ::engine::ClassInfo::Announce(typeid(Type), &::engine::ClassTable<Type>::Describe)

namespace engine {

/// A plain struct with a `Register` function. Data writes it as a record of its fields.
template <class T>
concept Record = requires(ClassTable<T>& table) {
    T::Register(table);
}
&&!std::is_base_of_v<Entity, T>;

namespace detail {

bool Animate(float& value, std::span<const float> numbers);
bool Animate(int& value, std::span<const float> numbers);
bool Animate(bool& value, std::span<const float> numbers);
bool Animate(Vector2& value, std::span<const float> numbers);
bool Animate(Vector3& value, std::span<const float> numbers);
bool Animate(Color& value, std::span<const float> numbers);
template <class T> bool Animate(T&, std::span<const float>) { return false; }

template <class T> T& InstanceAt(const void* address) {
    using Stored = std::conditional_t<std::is_base_of_v<Component, T>, Component, T>;
    return static_cast<T&>(*static_cast<Stored*>(const_cast<void*>(address)));
}

template <class T, class Value> struct PlainField final : FieldInfo {
    explicit PlainField(Value T::*member) : Member(member) {}
    void Load(void* instance, const Data& data) const override { Decode(data, InstanceAt<T>(instance).*Member); }
    void Trace(const void* instance, JsonWriter& out) const override {
        EncodeOrNull(out, InstanceAt<T>(instance).*Member);
    }
    bool Animate(void* instance, std::span<const float> numbers) const override {
        return detail::Animate(InstanceAt<T>(instance).*Member, numbers);
    }
    Value T::*Member;
};

/// `Setter` is `nullptr_t` for what can only be read.
template <class T, class Getter, class Setter> struct AccessedField final : FieldInfo {
    using Value = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;

    AccessedField(Getter get, Setter set) : Get(get), Set(set) {}
    void Load([[maybe_unused]] void* instance, const Data& data) const override {
        if constexpr (std::is_null_pointer_v<Setter>) data.Fail("this can only be read");
        else std::invoke(Set, InstanceAt<T>(instance), Decoded<Value>(data));
    }
    void Trace(const void* instance, JsonWriter& out) const override {
        EncodeOrNull(out, std::invoke(Get, InstanceAt<T>(instance)));
    }
    bool Animate([[maybe_unused]] void* instance, [[maybe_unused]] std::span<const float> numbers) const override {
        if constexpr (std::is_null_pointer_v<Setter>) {
            return false;
        } else {
            Value value{};
            if (!detail::Animate(value, numbers)) return false;
            std::invoke(Set, InstanceAt<T>(instance), value);
            return true;
        }
    }
    Getter Get;
    Setter Set;
};

/// A property whose value in data must pass a check, which names what is wrong or gives nothing. Code and clips
/// may set any value.
template <class T, class Getter, class Setter, class Check> struct CheckedField final : FieldInfo {
    CheckedField(Getter get, Setter set, Check check) : Inner(get, set), Checks(check) {}
    void Load(void* instance, const Data& data) const override {
        if (const std::optional<std::string> complaint = Checks(Decoded<typename Accessed::Value>(data))) {
            data.Fail(*complaint);
        }
        Inner.Load(instance, data);
    }
    void Trace(const void* instance, JsonWriter& out) const override { Inner.Trace(instance, out); }
    bool Animate(void* instance, std::span<const float> numbers) const override {
        return Inner.Animate(instance, numbers);
    }

    using Accessed = AccessedField<T, Getter, Setter>;
    Accessed Inner;
    Check Checks;
};

template <class T, class Result, class... Parameters> struct BoundMethod final : MethodInfo {
    static_assert(sizeof...(Parameters) <= 1, "a message carries at most one argument");

    explicit BoundMethod(Result (T::*method)(Parameters...)) : Method(method) {}
    void Call(Component& component, [[maybe_unused]] const Argument& argument) const override {
        (static_cast<T&>(component).*Method)(argument.As<Parameters>()...);
    }
    Result (T::*Method)(Parameters...);
};

/// The scene object or component that a reference in data names, seen from the component being loaded.
Entity* ResolveReference(const Data& data, const std::type_info& type);
void EncodeReference(JsonWriter& out, const Entity* target);

} // namespace detail

/// What a class fills in to describe itself. The one table serves loading, messages, delayed calls,
/// animation and tracing.
template <class T> class ClassTable {
public:
    /// Takes over the base's fields, methods and priority. Comes first; `Component` need not be named.
    template <class BaseClass> void Base() {
        static_assert(std::is_base_of_v<BaseClass, T> && std::is_base_of_v<Component, BaseClass>);
        Info.Inherit(ClassOf<BaseClass>());
    }

    /// A field that data may set, a clip may animate and a trace may read.
    template <class Value, class Holder> void Field(Name name, Value Holder::*member) {
        Info.AddField(name, new detail::PlainField<T, Value>(member));
    }

    /// The same, through a pair of functions.
    template <class Getter, class Setter> void Property(Name name, Getter get, Setter set) {
        Info.AddField(name, new detail::AccessedField<T, Getter, Setter>(get, set));
    }

    /// The same, where a value in data must also pass `check`: a function of the value that returns a complaint, or
    /// nothing when the value will do.
    template <class Getter, class Setter, class Check>
    void CheckedProperty(Name name, Getter get, Setter set, Check check) {
        Info.AddField(name, new detail::CheckedField<T, Getter, Setter, Check>(get, set, check));
    }

    /// A field or function that only a trace reads.
    template <class Getter> void ReadOnly(Name name, Getter get) { Property(name, get, nullptr); }

    /// A method that messages, delayed calls and animation events can reach.
    template <class Result, class Holder, class... Parameters>
    void Method(Name name, Result (Holder::*method)(Parameters...)) {
        Info.AddMethod(name, new detail::BoundMethod<T, Result, Parameters...>(method));
    }

    /// Lower numbers are created, started and ticked first. The default is 0.
    void Priority(int priority) { Info.Priority = priority; }

    static ClassInfo Describe() {
        ClassTable table;
        table.Info.ClassName = ClassInfo::NameOf(typeid(T));
        if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<T, Component>) table.DescribeComponent();
        if constexpr (requires { T::Register(table); }) T::Register(table);
        return std::move(table.Info);
    }

private:
    void DescribeComponent() {
        static_assert(
            requires { T::Register(*this); }, "a component class needs a Register function of its own");
        Base<Component>();
        if constexpr (std::is_default_constructible_v<T>) {
            Info.Create = [] { return std::unique_ptr<Component>(new T()); };
        }
        Note(Hook::PhysicsTick, &T::PhysicsTick);
        Note(Hook::FrameTick, &T::FrameTick);
        Note(Hook::LateFrameTick, &T::LateFrameTick);
        Note(Hook::Contact, &T::OnContactEnter, &T::OnContactStay, &T::OnContactExit);
        Note(Hook::ContactStay, &T::OnContactStay);
        Note(Hook::Volume, &T::OnVolumeEnter, &T::OnVolumeStay, &T::OnVolumeExit);
        Note(Hook::VolumeStay, &T::OnVolumeStay);
        Note(Hook::Image, &T::OnImageRendered);
        Note(Hook::Gui, &T::OnGuiPass);
        Note(Hook::Change, &T::OnObjectChanged);
        Note(Hook::WillRender, &T::OnWillRender);
        Note(Hook::PrepareToDraw, &T::OnPrepareToDraw);
    }

    /// The type of a member pointer names the class that declared the member, which tells an override.
    template <class... Members, class... Holders> void Note(Hook hook, Members Holders::*...) {
        if ((!std::is_same_v<Holders, Component> || ...)) Info.Hooks |= 1u << static_cast<unsigned>(hook);
    }

    ClassInfo Info;
};

template <Record T> const ClassInfo& RecordOf() {
    static const ClassInfo info = ClassTable<T>::Describe();
    return info;
}

template <Record T> void Decode(const Data& data, T& value) { RecordOf<T>().Load(&value, data); }
template <Record T> void Encode(JsonWriter& out, const T& value) { RecordOf<T>().Trace(&value, out); }

/// A reference is a path of object names: "." is the component's own object, ".." its parent, and any other
/// path means the nearest match, looking below the object first and then ever further up. "Path#1" picks the
/// second component of the wanted type.
template <class T> void Decode(const Data& data, Ref<T>& value) {
    value = static_cast<T*>(detail::ResolveReference(data, typeid(T)));
}
template <class T> void Encode(JsonWriter& out, const Ref<T>& value) { detail::EncodeReference(out, value.Get()); }

} // namespace engine
