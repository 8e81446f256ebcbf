/*
 * Checks on every step that a living player spends inside whether the message box is free, then
 * shows the hint and destroys its own object.
 */
#include "game/objects/hints/Common_Hint_Collison.h"

#include "game/core/options/Settings.h"
#include "game/player/PlayerBase.h"
#include "game/ui/UI.h"

namespace game {

ENGINE_REGISTER(Common_Hint_Collison);

void Common_Hint_Collison::Register(ClassTable<Common_Hint_Collison>& table) {
    table.Base<ButtonIconBase>();
    table.Field("Message", &Common_Hint_Collison::Message);
}

void Common_Hint_Collison::OnCreated() {
    if (Settings::Options().Dialogue == 0) Remove();
}

void Common_Hint_Collison::OnVolumeStay(Collider& other) {
    const auto player = GetLivingPlayer(other);
    // A player who came in during another message still gets this one. Once Remove() has disabled
    // the component, the first test stops a repeat.
    if (!IsEnabled() || !player || Message.empty() || player->HUD->MsgBoxObject) return;
    ShowHint(*player, Message);
    Remove();
}

/// More steps may come before the object is gone.
void Common_Hint_Collison::Remove() {
    SetEnabled(false);
    Destroy(Object());
}

} // namespace game
