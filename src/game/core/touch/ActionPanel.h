#pragma once

namespace game {

class PlayerBase;

/// Suits the touch overlay, and its extra "ActionPanel", to the character in control. Either may be missing.
namespace ActionPanel {

void Show();
void Hide();

/// When the gauge opens or closes.
void FitToCharacter(const PlayerBase& player);

/// When the stage starts.
void FitToStartingCharacter(const PlayerBase& player);

} // namespace ActionPanel
} // namespace game
