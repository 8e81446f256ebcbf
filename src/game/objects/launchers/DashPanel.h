#pragma once

#include "game/objects/Gimmick.h"

namespace engine {
struct AudioClip;
class AudioSource;
} // namespace engine

namespace game {

/// The silent dash panel. It turns a runner to its heading and shoots them along the ground. One who is on a path or
/// a rail stays there, and only takes its speed and direction.
class DashPanel1 : public Gimmick {
public:
    float Speed = 0; ///< units per second; below the player's top speed it counts half as much again
    float Timer = 0; ///< seconds; the player is held for half of it

    virtual void StateDashPanelStart();
    void StateDashPanel();

    void OnVolumeEnter(Collider& other) override;
    static void Register(ClassTable<DashPanel1>& table);

private:
    float BoostedSpeed(const PlayerBase& player) const;
    float RollingSpeed() const;
    Vector3 SurfaceNormal() const;
    void StartDash(PlayerBase& player);
    void EndDashIfDue(PlayerBase& player);
    void HandBack(Name state);
};

/// A dash panel with a sound.
class DashPanel : public DashPanel1 {
public:
    Ref<AudioSource> Audio;
    Asset<AudioClip> sound;

    void OnVolumeEnter(Collider& other) override;
    static void Register(ClassTable<DashPanel>& table);
};

/// A dash panel at the mouth of a narrow way: it also draws the runner to its first child.
class SplineEMC : public DashPanel1 {
public:
    void StateDashPanelStart() override;
    static void Register(ClassTable<SplineEMC>& table) { table.Base<DashPanel1>(); }
};

} // namespace game
