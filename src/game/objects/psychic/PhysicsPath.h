#pragma once

#include "game/objects/ObjectList.h"
#include "game/objects/PsiObject.h"

namespace game {

class BezierCurve;

/// Carries one of its objects along a curve. It eases from end to end, or with `StartBack` goes round and round.
class PhysicsPath : public PsiObject {
public:
    Name ObjectType;         ///< the name of the one of `Objects` to show
    std::string SplineName;  ///< the name or path of the curve's object
    float Speed = 0;         ///< units per second
    Ref<SceneObject> Target; ///< what moves
    ObjectList Objects;
    bool AutoStart = false;
    bool StartOnCollision = false;
    bool PingPong = false;
    bool StartBack = false; ///< starts from where it stands, keeps an even speed, and jumps back after the end
    bool PlayAnim = false;  ///< plays the shown object's own clip

    bool StartMovement = false;
    float Progress = 0; ///< along the curve, 0 to 1

    void SetParameters(Name objectType, std::string splineName, float speed);
    void OnEventSignal() { StartMovement = true; }
    void PsiEffect(bool enable) { EnablePsiEffect = enable; }

    void OnStarted() override;
    void FrameTick() override;
    void OnContactEnter(const Contact& contact) override;
    static void Register(ClassTable<PhysicsPath>& table);

private:
    void Show(SceneObject& object);
    void Advance();

    Ref<BezierCurve> Curve;
    List<Ref<Renderer>> ActiveObjRenderers;
    bool EnablePsiEffect = false;
    bool SwitchDir = false; ///< on the way back
};

} // namespace game
