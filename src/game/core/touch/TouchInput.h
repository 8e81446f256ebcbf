#pragma once

#include "engine/canvas/FloatingStick.h"
#include "game/core/touch/ButtonStates.h"
#include "game/core/touch/TouchAxis.h"

namespace game {

/// Copies the controls of one layout into `GameInput` each frame, and lets go of them all when the layout is hidden.
/// A control that the layout lacks is at rest.
class TouchInputZ47 : public Component {
public:
    Ref<ButtonStates> AButton, BButton, XButton, YButton, StartButton, BackButton;
    Ref<ButtonStates> LeftBumper, RightBumper, LeftTrigger, RightTrigger;
    Ref<TouchAxis> dpad;
    Ref<FloatingStick> LeftAnalog, RightAnalog;

    void OnCreated() override { Object().Root().SurviveSceneLoads(); }
    void FrameTick() override { Feed(true); }
    void OnDisabled() override { Feed(false); }
    static void Register(ClassTable<TouchInputZ47>& table);

private:
    void Feed(bool isShown) const;
};

/// The same for the title's layouts, which have only Start.
class TouchInputZ47Title : public Component {
public:
    Ref<ButtonStates> StartButton;

    void OnCreated() override { Object().Root().SurviveSceneLoads(); }
    void FrameTick() override;
    void OnDisabled() override;
    static void Register(ClassTable<TouchInputZ47Title>& table);
};

} // namespace game
