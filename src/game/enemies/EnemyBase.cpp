#include "game/enemies/EnemyBase.h"

namespace game {

ENGINE_REGISTER(EnemyBase);

void EnemyBase::Register(ClassTable<EnemyBase>& table) {
    table.Base<ObjectBase>();
    table.ReadOnly("Stuned", &EnemyBase::Stuned);
}

} // namespace game
