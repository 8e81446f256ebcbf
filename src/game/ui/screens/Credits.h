#pragma once

#include "game/ui/UIBase.h"

namespace game {

/// Records that the credits have been seen. The scene's animation runs and ends them.
class Credits : public UIBase {
public:
    void OnStarted() override;
    static void Register(ClassTable<Credits>& table) { table.Base<UIBase>(); }
};

} // namespace game
