#pragma once

#include "game/objects/ObjectBase.h"

namespace game {

struct HitInfo;

/// A crate that only a blast breaks, or the high-speed character running into it.
class Container : public ObjectBase {
public:
    Asset<Template> BrokenPrefab;
    bool Destroyed = false;

    void OnExplosion(const HitInfo& blast) { DestroyContainer(blast); }

    void OnContactEnter(const Contact& contact) override;
    static void Register(ClassTable<Container>& table);

private:
    void DestroyContainer(const HitInfo& hit);
};

} // namespace game
