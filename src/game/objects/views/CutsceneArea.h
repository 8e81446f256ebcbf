#pragma once

#include "game/objects/Gimmick.h"

namespace game {

class HeadController;

/// A volume that holds the player still for a time, with an animation and two faces, and is then gone.
class CutsceneArea : public Gimmick {
public:
    float Timer = 0;           ///< seconds
    bool SetPosition = false;  ///< stands the player at this object
    bool SetDirection = false; ///< turns the player as this object
    bool SnapToGround = false;
    Name AnimState;
    Name AnimTrigger;
    bool CallAnimOnce = false; ///< at the start, rather than in every step
    bool DontCallAnim = false;
    bool PlayTalkFace = false;
    Vector2 TalkPoints; ///< seconds at which the two faces begin
    Vector2 FaceIndex;

    void OnVolumeEnter(Collider& other) override;
    static void Register(ClassTable<CutsceneArea>& table);

private:
    void StateCutsceneStart();
    void StateCutscene();
    void DropToGround() const;
    void HoldStill() const;
    void PlayFace(float time, float index, bool& done) const;
    void HandBack();

    Ref<HeadController> Head;
    bool TalkPoint1Done = false;
    bool TalkPoint2Done = false;
    bool StateEnded = false;
};

} // namespace game
