#pragma once

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/CanvasText.h"
#include "game/Engine.h"

namespace game {

/// A hint or a spoken line, shown for a set time.
class MessageBox : public Component {
public:
    Asset<AudioClip> Clip; ///< may be none
    float MsgTime = 0;     ///< seconds

    /// Button glyphs become the names of keys for someone at the keyboard.
    void SetText(std::string_view text);

    void OnStarted() override;
    static void Register(ClassTable<MessageBox>& table);

private:
    void EndMessageBox();

    Ref<CanvasText> Label;
    Ref<engine::Animator> Animator; ///< may be none; its "Box Out" animation removes the box
    Ref<AudioSource> Audio;
};

} // namespace game
