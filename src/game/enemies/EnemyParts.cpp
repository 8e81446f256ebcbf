/*
 * Helpers for attacks, sounds and looks that unfold over time. None runs by itself: the owner
 * starts one, then calls it again each step or frame, and `Salvo` and `Cloak` compare the game
 * clock with a stored time.
 */
#include "game/enemies/EnemyParts.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"

namespace game {

void Salvo::Begin(int shots, float windUp, float interval) {
    Shots = shots;
    Fired = 0;
    FirstShot = Now() + windUp;
    Interval = interval;
}

bool Salvo::Next() {
    // Counted from the first shot, not the last, so late calls add no drift: with a wind-up of 1
    // and an interval of 0.2, the third shot is due at 1.4.
    if (IsDone() || Now() <= FirstShot + static_cast<float>(Fired) * Interval) return false;
    ++Fired;
    return true;
}

void LoopedSound::Play() const {
    if (Sources.size() < 2 || !Sources[0] || !Sources[1]) return;
    Sources[1]->Volume = 0;
    Sources[0]->Play();
    Sources[1]->Play();
}

void LoopedSound::Keep() const {
    if (Sources.size() >= 2 && Sources[0] && Sources[1] && !Sources[0]->IsPlaying()) Sources[1]->Volume = 1;
}

void LoopedSound::Stop() const {
    for (const Ref<AudioSource>& source : Sources) {
        if (source) source->Stop();
    }
}

void Cloak::SetUp(SceneObject& model, Asset<engine::Material> cloak) {
    // A second run while hidden would record the cloak as the parts' own material.
    if (!Parts.empty() || !cloak) return;
    Hidden = std::move(cloak);
    for (const auto& part : model.GetComponentsInChildren<MeshRenderer>()) {
        Parts.emplace_back(part);
        Own.push_back(part->Material);
    }
}

void Cloak::Wear(bool hidden) {
    Pending = false;
    Worn = hidden && Hidden;
    for (std::size_t index = 0; index < Parts.size(); ++index) {
        if (Parts[index]) Parts[index]->Material = Worn ? Hidden : Own[index];
    }
}

void Cloak::WearLater() {
    Pending = true;
    DueTime = Now() + Delay;
}

void Cloak::Tick() {
    if (Pending && Now() > DueTime) Wear(true);
}

bool SameDirection(Vector3 first, Vector3 second, float degrees) {
    // Also settles two zero vectors, which have no direction to compare.
    if (first == second) return true;
    return Dot(Normalized(first), Normalized(second)) >= Cos(degrees * DegreesToRadians);
}

} // namespace game
