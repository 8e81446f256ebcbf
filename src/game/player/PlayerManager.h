#pragma once

#include "game/Engine.h"

namespace engine {
class RigidBody;
}

namespace game {

class EffectsBase;
class Brakkus;
class Ironel;
class MetalVarko;
class Nyra;
class Pemmo;
class PlayerBase;
class PlayerEvents;
class Princess;
class Quellis;
class SnowBoard;
class Torva;
class Umbrek;
class VarkoFast;
class VarkoNew;
class Veska;

/// The hub on a character's root object, through which everything else finds its parts.
class PlayerManager : public Component {
public:
    // Only the field of this object's own character is set: the character enters itself when it is created.
    Ref<VarkoNew> varko;
    Ref<VarkoFast> varko_fast;
    Ref<Princess> princess;
    Ref<SnowBoard> snow_board;
    Ref<MetalVarko> metal_varko;
    Ref<Umbrek> umbrek;
    Ref<Veska> veska;
    Ref<Quellis> quellis;
    Ref<Ironel> ironel;
    Ref<Brakkus> brakkus;
    Ref<Nyra> nyra;
    Ref<Pemmo> pemmo;
    Ref<Torva> torva;

    // Found on this object or below it.
    Ref<game::PlayerEvents> PlayerEvents;
    Ref<RigidBody> RBody;
    Ref<PlayerBase> Base;
    Ref<EffectsBase> FXBase;

    void OnLoaded() override;
    static void Register(ClassTable<PlayerManager>& table);
};

} // namespace game
