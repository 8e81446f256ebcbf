#include "game/core/components/CutsceneManager.h"

namespace game {

ENGINE_REGISTER(CutsceneManager);

void CutsceneManager::OnCreated() { World::Current().TargetFrameRate = 60; }

} // namespace game
