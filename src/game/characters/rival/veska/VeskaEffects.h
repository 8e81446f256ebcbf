#pragma once

#include "game/player/effects/EffectsBase.h"

namespace game {

/// Veska's own looks: a gust as a glide begins, and the curled-up jump.
class VeskaEffects final : public EffectsBase {
public:
    Asset<Template> GlideFX;

    void CreateGlideFX() const;

    void FrameTick() override;
    static void Register(ClassTable<VeskaEffects>& table);
};

} // namespace game
