#include "game/ui/hud/MessageBox.h"

#include "game/ui/hud/Icon.h"
#include "game/ui/widgets/ButtonPrompt.h"

namespace game {
namespace {
constexpr float LingerTime = 0.5f; ///< seconds, for a box without an animator
}

void MessageBox::SetText(std::string_view text) {
    Label->Text = text;
    if (PlayerUsesKeyboard()) Label->Text = Icon::WithKeyNames(Label->Text);
}

void MessageBox::OnStarted() {
    Audio->PlayOneShot(Clip, Audio->Volume);
    Invoke("EndMessageBox", MsgTime);
}

void MessageBox::EndMessageBox() {
    if (Animator) Animator->SetTrigger("Box Out");
    else Destroy(Object(), LingerTime);
}

void MessageBox::Register(ClassTable<MessageBox>& table) {
    table.Field("Label", &MessageBox::Label);
    table.Field("Animator", &MessageBox::Animator);
    table.Field("Audio", &MessageBox::Audio);
    table.Field("MsgTime", &MessageBox::MsgTime);
    table.Method("EndMessageBox", &MessageBox::EndMessageBox);
}
ENGINE_REGISTER(MessageBox);

} // namespace game
