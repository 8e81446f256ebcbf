/*
 * Sets the world's target frame rate once, as the component is created.
 */
#include "game/core/components/CutsceneManager.h"

namespace game {
namespace {

constexpr int CutsceneFrameRate = 60;

} // namespace

ENGINE_REGISTER(CutsceneManager);

void CutsceneManager::OnCreated() { World::Current().TargetFrameRate = CutsceneFrameRate; }

} // namespace game
