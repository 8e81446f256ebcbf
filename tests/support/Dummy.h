#pragma once

#include "game/player/attacks/HitInfo.h"

namespace game {

/// A target for tests, which keeps what strikes it.
class Dummy : public Component {
public:
    List<HitInfo> Hits;
    std::optional<int> ChainContext;
    int Flashes = 0; ///< stuns received

    /// One on the layer of enemies' bodies, which homing attacks lock on to. It blocks nothing.
    static Ref<Dummy> Place(Vector3 position, Name layer = "Enemy");

    static void Register(ClassTable<Dummy>& table);

private:
    void OnHit(const HitInfo& hit) { Hits.push_back(hit); }
    void SetChainProperties(int context) { ChainContext = context; }
    void OnFlash() { ++Flashes; }
};

} // namespace game
