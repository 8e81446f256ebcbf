/*
 * Gives the stage object tests their shared tools: a component that writes down the messages it
 * gets, and helpers that move the player, strike objects and count raised events. Listeners append
 * to one list held as a service, and TakeHeard empties it, so a test sees just what came since its
 * last call.
 */
#include "tests/game/objects/PropTest.h"

namespace game {
namespace {

struct Heard {
    std::vector<std::string> Messages;
};

} // namespace

ENGINE_REGISTER(Listener);

void Listener::Register(ClassTable<Listener>& table) {
    // Messages are sent by name, so a handler has to be listed here under the exact text that Send
    // uses.
    table.Method("OnEventSignal", &Listener::OnEventSignal);
    table.Method("GateOpen", &Listener::GateOpen);
    table.Method("GateClose", &Listener::GateClose);
    table.Method("StartGroup", &Listener::StartGroup);
    table.Method("OnFlash", &Listener::OnFlash);
    table.Method("Shoot", &Listener::Shoot);
    table.Method("OnHit", &Listener::OnHit);
    table.Method("OnHitDestroy", &Listener::OnHitDestroy);
}

void Listener::Note(std::string_view message) const {
    Service<Heard>().Messages.push_back(Format("{}.{}", Object().GetName(), message));
}

void Listener::OnHit(const HitInfo& hit) {
    LastHit = hit;
    Note("OnHit");
}

void Listener::OnHitDestroy(const HitInfo& hit) {
    LastHit = hit;
    Note("OnHitDestroy");
}

std::vector<std::string> PropTest::TakeHeard() { return std::exchange(Service<Heard>().Messages, {}); }

int PropTest::TimesRaised(std::string_view event) const {
    // Matches the middle of a log line such as "box: door01 | Stage: hqz_a_vk". The marks on both
    // sides keep "door01" from matching an event called "door012".
    const std::string mark = Format(": {} | Stage: ", event);
    return static_cast<int>(
        std::ranges::count_if(Logged.Infos, [&](const std::string& line) { return line.find(mark) != line.npos; }));
}

void PropTest::Visit(Vector3 feet, float seconds) {
    Teleport(feet);
    RunSeconds(seconds);
}

void PropTest::RunAhead(float seconds) {
    Stick(0, 1);
    RunSeconds(seconds);
    Stick(0, 0);
}

void PropTest::Hit(std::string_view target, Vector3 force) {
    // The player is the sender of the hit.
    FindObject(target)->Send("OnHit", HitInfo{Player().Object(), force, 1});
}

} // namespace game
