/*
 * Shows a text, plays its clip at the start and closes the box after MsgTime.
 */
#include "game/ui/hud/MessageBox.h"

#include "game/core/audio/Sounds.h"
#include "game/ui/hud/Icon.h"
#include "game/ui/widgets/ButtonPrompt.h"

namespace game {
namespace {

constexpr float LingerTime = 0.5f; ///< seconds, for a box without an animator

} // namespace

ENGINE_REGISTER(MessageBox);

void MessageBox::Register(ClassTable<MessageBox>& table) {
    table.Field("Label", &MessageBox::Label);
    table.Field("Animator", &MessageBox::Animator);
    table.Field("Audio", &MessageBox::Audio);
    table.Field("MsgTime", &MessageBox::MsgTime);
    table.Method("EndMessageBox", &MessageBox::EndMessageBox);
}

void MessageBox::SetText(std::string_view text) {
    Label->Text = text;
    if (PlayerUsesKeyboard()) Label->Text = Icon::WithKeyNames(Label->Text);
}

void MessageBox::OnStarted() {
    PlayOn(*Audio, Clip);
    // Calls by name, so the string must match the one given to table.Method in Register.
    Invoke("EndMessageBox", MsgTime);
}

void MessageBox::EndMessageBox() {
    if (Animator) Animator->SetTrigger("Box Out");
    else Destroy(Object(), LingerTime);
}

} // namespace game
