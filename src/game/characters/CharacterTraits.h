#pragma once

#include "game/Engine.h"

namespace game {

/// The numbers behind the states that every character has. Speeds are units per second, accelerations units per
/// second squared, and times seconds. The braking, turning, hurt and rail numbers default to those that most
/// characters share; a table names only what is its own.
struct CharacterTuning {
    float c_walk_speed_max = 0;
    float c_run_speed_max = 0;
    float c_speedup_speed_max = 0; ///< with the speed-up power-up
    float c_jump_walk = 0;         ///< top speed in the air, with the stick gently tilted
    float c_jump_run = 0;          ///< top speed in the air
    float c_run_acc = 0;
    float c_speedup_acc = 0;
    float c_brake_acc = 40;
    float c_rotation_speed = 8;   ///< turn rate in the air
    float c_jump_time_min = 0.1f; ///< until a jump curls up
    float c_damage_time = 0.65f;  ///< until a hurt character gets up
    float c_damage_speed = -1;    ///< scales the knock-back; negative is backward
    float c_grind_speed_org = 23;
    float c_grind_acc = 15;
    float c_grind_speed_max = 35;
};

/// The steady acceleration that takes a speed from `walk` to `top` in `seconds`, which must not be 0.
constexpr float AccelerationOver(float walk, float top, float seconds) { return (top - walk) / seconds; }

/// The numbers behind the glide and the climb, for the characters whose states name them.
struct GlideTuning {
    float c_flight_acc = 0;       ///< units per second squared
    float c_flight_speed_min = 0; ///< units per second
    float c_flight_speed_max = 0;
    float c_climb_speed = 0;
    float ClimbShare = 1;   ///< of `c_climb_speed`, the fastest climb
    float SpeedBoost = 1;   ///< the cap creeps toward this many top speeds while the stick holds top speed
    bool SinkEases = false; ///< the sink rate grows from nothing, rather than the fall being braked at once
};

/// State names, as `GetState` reports them.
using StateSet = List<Name>;

enum class JumpStyle {
    Spin, ///< curls up, and bounces off enemies
    Leap  ///< stays upright, and strikes nothing
};

/// What tells one character from another, short of code. Each set adds to what holds for all of them.
struct CharacterTraits {
    const char* c_player_name = "";
    const char* c_player_name_short = "";
    CharacterTuning Tuning{};

    /// Its own moves, and the labels of the gimmicks that it can report. A name also switches on what the shared
    /// states do with it: without "EdgeDanger", for one, the character never teeters.
    StateSet States{};
    StateSet Snapped{};       ///< held on the ground
    StateSet OwnSpeed{};      ///< the stick does not accelerate
    StateSet Crouched{};      ///< the capsule is halved; when empty, the capsule is never resized
    StateSet Swaying{};       ///< the body leans into turns
    StateSet WeakAttacks{};   ///< attack level 0
    StateSet StrongAttacks{}; ///< attack level 1
    StateSet Invulnerable{};
    StateSet Deathless{};

    const GlideTuning* Glide = nullptr; ///< for those with "Glide" or "Climb"

    int IdleCount = 1; ///< the number of the last idle gesture
    JumpStyle Jump = JumpStyle::Spin;
    bool HasJumpSound = true; ///< false where the character's own jump routine plays it
    bool HasJumpVoice = true;
    bool HasHurtVoice = true;
};

} // namespace game
