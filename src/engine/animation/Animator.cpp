/*
 * Wraps a GraphPlayer, which holds the parameters and the state of play for one animator, while
 * the graph can be shared. Without a graph there is no player: setters then do nothing, and
 * getters give 0 or an empty name. The animator is on the AnimationSystem's roster while it is in
 * the world, and the system calls Advance on it when it is enabled.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/GraphPlayer.h"
#include "engine/scene/World.h"

namespace engine {

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::SetGraph(Asset<AnimatorGraph> graph) {
    // Setting the same graph again must not restart it.
    if (graph == CurrentGraph) return;
    CurrentGraph = std::move(graph);
    // The old player is held until the end, because its parameters are copied to the new one
    // before it returns to rest. A first graph has nothing to take over.
    const auto old = std::exchange(Player, CurrentGraph ? std::make_shared<GraphPlayer>(CurrentGraph) : nullptr);
    if (!old) return;
    if (Player) Player->Parameters.CopyFrom(old->Parameters);
    old->ReturnToRest();
}

void Animator::SetFloat(Name parameter, float value) {
    if (Player) Player->Parameters.Set(parameter, value);
}

float Animator::GetFloat(Name parameter) const { return Player ? Player->Parameters.Get(parameter) : 0; }

void Animator::CopyParameters(const Animator& source) {
    if (Player && source.Player) Player->Parameters.CopyFrom(source.Player->Parameters);
}

Name Animator::CurrentState(int layer) const {
    const LayerPlayer* found = Player ? Player->FindLayer(layer) : nullptr;
    return found ? found->State().StateName : Name{};
}

float Animator::StateProgress(int layer) const {
    const LayerPlayer* found = Player ? Player->FindLayer(layer) : nullptr;
    return found ? static_cast<float>(found->Progress()) : 0;
}

void Animator::Play(Name state, float progress) {
    // Enter takes the fade in seconds, then the starting progress: Play gives no fade, and
    // CrossFade starts at 0.
    if (Player) Player->Enter(state, 0, progress);
}

void Animator::CrossFade(Name state, float seconds) {
    if (Player) Player->Enter(state, seconds, 0);
}

void Animator::OnEnterWorld() { Service<AnimationSystem>().Animators.Add(*this); }

void Animator::OnLeaveWorld() {
    Service<AnimationSystem>().Animators.Remove(*this);
    if (Player) Player->Restart();
}

void Animator::Advance() {
    // Posing and events run game code, which may swap the graph.
    const auto player = Player;
    if (!player) return;
    player->Advance((UnscaledTime ? UnscaledDeltaTime() : DeltaTime()) * Speed, Object());
    // The local pointer keeps the advanced player alive if SetGraph replaces it meanwhile, so the
    // events sent are those of the graph that was just played.
    if (FireEvents) player->SendEvents(Object());
}

void Animator::Register(ClassTable<Animator>& table) {
    // A property rather than a field, so that setting it goes through SetGraph, which replaces the
    // player along with the graph.
    table.Property("Graph", &Animator::Graph, &Animator::SetGraph);
    table.Field("Speed", &Animator::Speed);
    table.Field("UnscaledTime", &Animator::UnscaledTime);
    table.Field("FireEvents", &Animator::FireEvents);
    table.ReadOnly("State", [](const Animator& animator) { return animator.CurrentState(); });
    table.Method("SetTrigger", &Animator::SetTrigger);
}

ENGINE_REGISTER(Animator);

} // namespace engine
