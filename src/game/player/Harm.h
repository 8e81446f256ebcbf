#pragma once

namespace game {

/// The strength of a hit. A character whose attack level is at least this high is not hurt.
namespace HurtKind {
inline constexpr int Enemy = 0;
inline constexpr int Projectile = 1;
inline constexpr int Object = 2;
} // namespace HurtKind

/// How a character dies. With any other value it is marked dead, and the caller runs a death state of its own.
namespace DeathKind {
inline constexpr int Normal = 0;
inline constexpr int Fall = 1;
inline constexpr int Drown = 2;
} // namespace DeathKind

} // namespace game
