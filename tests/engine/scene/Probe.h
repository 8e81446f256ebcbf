#pragma once

#include "tests/support/WorldTest.h"

namespace engine {

/// What the probes of a world have been through, such as "A.Created".
struct Journal {
    std::vector<std::string> Entries;

    /// Runs after each entry, inside the hook that made it.
    std::function<void(class Probe&, std::string_view)> Reaction;

    std::vector<std::string> Take() { return std::exchange(Entries, {}); }
};

/// Notes every call that it gets.
class Probe : public Component {
public:
    int Number = 0;
    Ref<SceneObject> Target;
    List<Ref<Probe>> Others;
    bool Refuses = false; ///< fails the check of its data as it loads

    void OnLoaded() override {
        if (Refuses) throw DataError("this probe refuses its data");
    }

    void OnCreated() override { Note("Created"); }
    void OnEnabled() override { Note("Enabled"); }
    void OnStarted() override { Note("Started"); }
    void PhysicsTick() override { Note("Step"); }
    void FrameTick() override { Note("Frame"); }
    void LateFrameTick() override { Note("Late"); }
    void OnDisabled() override { Note("Disabled"); }
    void OnDestroyed() override { Note("Destroyed"); }

    virtual void Ping() { Note("Ping"); }
    void Add(int amount) { Number += amount; }
    void Count() { ++Number; }
    Routine NoteAfter(Wait wait);

    static void Register(ClassTable<Probe>& table);

protected:
    void Note(std::string_view event);
};

/// Comes before other probes.
class EarlyProbe : public Probe {
public:
    void Ping() override { Note("EarlyPing"); }
    static void Register(ClassTable<EarlyProbe>& table);
};

inline Ref<Probe> ProbeOn(std::string_view path) { return FindObject(path)->GetComponent<Probe>(); }

} // namespace engine
