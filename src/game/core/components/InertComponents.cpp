#include "game/Engine.h"
#include "game/objects/ObjectBase.h"

// Components that data may name, and that have no behaviour of their own.

namespace game {

struct NewBehaviourScript : Component {
    static void Register(ClassTable<NewBehaviourScript>&) {}
};

struct ResolutionsAndroid : Component {
    static void Register(ClassTable<ResolutionsAndroid>&) {}
};

struct TouchFixer : Component {
    static void Register(ClassTable<TouchFixer>&) {}
};

struct HapticFeedBackTypes : ObjectBase {
    static void Register(ClassTable<HapticFeedBackTypes>& table) { table.Base<ObjectBase>(); }
};

ENGINE_REGISTER(NewBehaviourScript);
ENGINE_REGISTER(ResolutionsAndroid);
ENGINE_REGISTER(TouchFixer);
ENGINE_REGISTER(HapticFeedBackTypes);

} // namespace game
