#pragma once

#include "game/objects/props/LooseProp.h"

namespace game {

/// A light prop that stands fast until something hits it. It never breaks, and cannot be ridden.
class Parasol : public LooseProp {
public:
    void OnHit(const HitInfo& hit) override;
    void OnExplosion(const HitInfo& blast) override { OnHit(BlastAsHit(blast, Position())); }

    void FrameTick() override;
    void OnContactEnter(const Contact& contact) override;
    static void Register(ClassTable<Parasol>& table) { table.Base<LooseProp>(); }

private:
    Ref<SceneObject> HolderOf(SceneObject& holdPoint) const override { return holdPoint.Parent(); }
};

} // namespace game
