#include "GameLogic/battle/HeadlessLevelTeardown.h"

#include "Engine/app/Application.h"
#include "Engine/scene/SceneManager.h"
#include "Framework/timer/TimerService.h"
#include "GameLogic/app/pool/PoolManager.h"
#include "GameLogic/battle/Level.h"

namespace GameLogic {

void TearDownHeadlessLevel(std::unique_ptr<Level>& level) {
    level->OnLevelDestroy();
    Level::SetCurrent(nullptr);
    level.reset();
    PoolManager::Instance().ClearAllObject();
    PoolManager::Instance().ClearAllSceneObjectPools();
    Framework::TimerService::Instance().RemoveAllTimer();
    Engine::Application::Instance().Step(); // deferred destruction of the hidden views
    // Nothing of the battle outlives the run (scene, cameras, parked pool objects).
    Engine::SceneManager::Instance().UnloadAll();
}

} // namespace GameLogic
