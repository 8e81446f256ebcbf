/*
 * Runs one graph layer as a state machine whose clock counts lengths of the current state.
 * TakeTransitions picks the state; Advance then moves the clock, blends the two motions nearest to
 * the blend parameter, fades from the pose kept at entry and lays the result over the layers
 * below. SendEvents covers the progress made by the last Advance, so it has to follow it.
 */
#include "engine/animation/LayerPlayer.h"

#include <utility>

namespace engine {

LayerPlayer::LayerPlayer(const AnimatorGraph::Layer& layer, std::span<const AnimationTarget> targets)
    : Layer(layer), Targets(targets), Current(targets.size()), FadedFrom(targets.size()), Scratch(targets.size()) {
    Restart();
}

void LayerPlayer::Restart() {
    HasPosed = false;
    // With nothing marked as held, a change whose conditions already hold counts as new on the
    // next TakeTransitions.
    ChangeHeld.assign(Layer.OnChange.size(), false);
    Enter(Layer.Start, 0);
}

bool LayerPlayer::Enter(Name state, float fade, double progress) {
    const int index = Layer.FindState(state);
    if (index != AnimatorGraph::None) Enter(index, fade, progress);
    return index != AnimatorGraph::None;
}

void LayerPlayer::Enter(int state, float fade, double progress) {
    StateIndex = state;
    Played = progress;
    EventsSentUpTo = progress + JustBefore;
    Leading = nullptr;
    // Before the first pose there is nothing to fade from, so the state starts at full strength.
    FadeLength = HasPosed ? fade : 0;
    FadeTime = 0;
    if (FadeLength <= 0) return;
    FadedFrom = Current;
    for (std::size_t index = 0; index < Targets.size(); ++index) {
        // Mixed gives a flag the other side's value at any share above 0, so an old flag left in
        // the fade would hide the new state's until the fade ended.
        if (Targets[index].Property == AnimationTarget::Kind::Active) FadedFrom[index].Weight = 0;
    }
}

void LayerPlayer::TakeTransitions(ParameterValues& parameters) {
    const Transition* taken = FindChange(parameters);
    if (taken) Enter(taken->To, taken->Fade);
    // Each pass uses up one trigger for this layer, so the loop ends. Conditions are checked again
    // from the state just entered, with its clock at 0.
    while (const Transition* triggered = FindOldestTriggered(parameters)) {
        parameters.UseTrigger(triggered->Trigger, Layer);
        Enter(triggered->To, triggered->Fade);
        taken = triggered;
    }
    // At most one untriggered exit is taken per call, so two states whose exits both hold cannot
    // chase each other forever.
    if (taken) return;
    if (const Transition* exit = FindUntriggeredExit(parameters)) Enter(exit->To, exit->Fade);
}

bool LayerPlayer::Allows(const Transition& transition, const ParameterValues& parameters) const {
    return Played >= transition.After && parameters.Hold(transition.Conditions);
}

const LayerPlayer::Transition* LayerPlayer::FindChange(const ParameterValues& parameters) {
    const Transition* first = nullptr;
    for (std::size_t index = 0; index < Layer.OnChange.size(); ++index) {
        const bool holds = Allows(Layer.OnChange[index], parameters);
        if (holds && !ChangeHeld[index] && !first) first = &Layer.OnChange[index];
        // Updated for every entry, even after a match: a second change that begins to hold in the
        // same call is dropped, not kept for later.
        ChangeHeld[index] = holds;
    }
    return first && first->To != StateIndex ? first : nullptr;
}

const LayerPlayer::Transition* LayerPlayer::FindOldestTriggered(const ParameterValues& parameters) const {
    const Transition* oldest = nullptr;
    std::uint64_t oldestSince = 0;
    for (const auto* transitions : {&State().Exits, &Layer.OnTrigger}) {
        for (const Transition& transition : *transitions) {
            const auto since = parameters.PendingSince(transition.Trigger, Layer);
            // Only a strictly older trigger replaces the choice, so on a tie the state's own exits
            // win over the layer's transitions.
            if (!since || (oldest && *since >= oldestSince) || !Allows(transition, parameters)) continue;
            oldest = &transition;
            oldestSince = *since;
        }
    }
    return oldest;
}

const LayerPlayer::Transition* LayerPlayer::FindUntriggeredExit(const ParameterValues& parameters) const {
    for (const Transition& exit : State().Exits) {
        if (exit.Trigger == AnimatorGraph::None && Allows(exit, parameters)) return &exit;
    }
    return nullptr;
}

LayerPlayer::Blend LayerPlayer::CurrentBlend(const ParameterValues& parameters) const {
    const auto& motions = State().Motions;
    const float value = parameters.Get(State().BlendParameter);
    const auto above = std::ranges::upper_bound(motions, value, {}, &Motion::At);
    if (above == motions.begin()) return {motions.front(), motions.front()};
    if (above == motions.end()) return {motions.back(), motions.back()};
    // With motions at 0, 2 and 6, a value of 3 gives the second and third with a share of 0.25.
    // This needs the motions sorted by At.
    return {above[-1], *above, InverseLerp(above[-1].At, above->At, value)};
}

void LayerPlayer::Advance(float seconds, const ParameterValues& parameters, PoseBuffer& pose) {
    const Blend blend = CurrentBlend(parameters);
    const auto& [first, second, share] = blend;
    const auto& rule = State().Speed;
    const float speed = Clamp(parameters.Get(rule.Parameter) * rule.Times + rule.Plus, rule.Lowest, rule.Highest);
    // On the first Advance after an entry Leading is null, and the range keeps the start that
    // Enter gave it.
    if (Leading) EventsSentUpTo = Played;
    // Both motions share one progress and so stay in step. Lengths 1 and 2 at share 0.25 make
    // 1.25, so 0.5 seconds at speed 1 add 0.4.
    Played += static_cast<double>(seconds) * speed / Lerp(first.Clip.Length, second.Clip.Length, share);
    Leading = share < 0.5f ? &first.Clip : &second.Clip;

    // A fade goes forward even when time runs backward, and ignores the state's speed.
    UpdatePose(blend, Abs(seconds));
    HasPosed = true;
    LayPose(pose, Current, Layer.Weight, Layer.Additive, Targets);
}

// Most objects spend most of their time at the end of a clip, which need not be sampled again.
void LayerPlayer::UpdatePose(const Blend& blend, float seconds) {
    FadeTime = Min(FadeTime + seconds, FadeLength);
    const bool fading = FadeTime < FadeLength;
    const bool mixed = fading || blend.Share > 0;
    const std::pair wanted(mixed ? nullptr : &blend.First, blend.First.Clip.Phase(Played));
    // A mixed pose is stored with a null motion, so the first unmixed call after it never matches
    // and samples Current afresh.
    if (std::exchange(Held, wanted) == wanted && !mixed) return;

    Sample(blend.First, Current);
    if (blend.Share > 0) {
        Sample(blend.Second, Scratch);
        CrossFadePose(Current, Scratch, blend.Share, Targets);
    }
    if (fading) CrossFadePose(Current, FadedFrom, 1 - FadeTime / FadeLength, Targets);
}

void LayerPlayer::Sample(const Motion& motion, PoseBuffer& into) const {
    // Targets that this motion does not key must say nothing, instead of keeping what an earlier
    // motion left.
    for (PoseSlot& slot : into) slot.Weight = 0;
    const std::span<const PoseSlot> pose = motion.Clip.PoseAt(motion.Clip.Phase(Played));
    for (std::size_t index = 0; index < motion.Slots.size(); ++index) into[motion.Slots[index]] = pose[index];
}

void LayerPlayer::SendEvents(SceneObject& animated) {
    if (Leading) Leading->SendEvents(EventsSentUpTo, Played, animated);
}

} // namespace engine
