/*
 * Enters the probes' fields and methods under the names that JSON data and messages use, and
 * writes journal entries.
 */
#include "tests/engine/scene/Probe.h"

namespace engine {

ENGINE_REGISTER(Probe);
ENGINE_REGISTER(EarlyProbe);

void Probe::Register(ClassTable<Probe>& table) {
    table.Field("Number", &Probe::Number);
    table.Field("Target", &Probe::Target);
    table.Field("Others", &Probe::Others);
    table.Field("Refuses", &Probe::Refuses);
    table.Method("Ping", &Probe::Ping);
    table.Method("Add", &Probe::Add);
    table.Method("Count", &Probe::Count);
}

void EarlyProbe::Register(ClassTable<EarlyProbe>& table) {
    table.Base<Probe>();
    table.Priority(-1);
}

Routine Probe::NoteAfter(Wait wait) {
    Note("Waiting");
    co_await wait;
    Note("Resumed");
}

void Probe::Note(std::string_view event) {
    auto& journal = Service<Journal>();
    journal.Entries.push_back(Format("{}.{}", Object().GetName().Text(), event));
    // Must stay last: the reaction may destroy this very probe, so nothing of it may be touched
    // afterwards.
    if (journal.Reaction) journal.Reaction(*this, event);
}

} // namespace engine
