#pragma once

#include "game/player/attacks/HitInfo.h"

namespace engine {
class RigidBody;
}

namespace game {

/// The pieces that take the place of something broken. They scatter on "OnCreate", and are gone after ten seconds.
class BrokenObj : public Component {
public:
    float ForceMultiplier = 1;
    List<Ref<RigidBody>> m_Pieces; ///< when empty, every body under `m_PieceParent`
    Ref<SceneObject> m_PieceParent;
    bool Explosive = false;        ///< blows every body nearby from a centre, rather than push its pieces
    engine::LayerMask LayerMask;   ///< what that reaches
    bool IgnoreColOnStart = false; ///< the pieces pass through what is near when they appear
    float IgnoreRadius = 0;
    engine::LayerMask IgnoreLayers;

    // An explosive template reads the `force` of "OnCreate" as a centre, and any other as a push. These two send a
    // template the one that it expects.

    /// For pieces that a hit has made.
    static void Knock(SceneObject& pieces, const HitInfo& hit);

    /// For pieces that a blast has made; its `force` is the centre.
    static void Blow(SceneObject& pieces, const HitInfo& blast, Receiver receiver = Receiver::Optional);

    List<Ref<RigidBody>> AffectedPieces() const;
    void OnCreate(const HitInfo& hit);

    void OnStarted() override;
    static void Register(ClassTable<BrokenObj>& table);

private:
    void BlowSurroundings(Vector3 centre) const;
};

} // namespace game
