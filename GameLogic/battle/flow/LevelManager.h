#pragma once
// LevelManager: moves the game between the start menu and battles. Loads a level with
// its scene, music and windows, restarts it, advances to the next one and returns to
// the menu. Owns the running Level and the scene object the battle views live under.
#include "Engine/scene/Object.h"
#include "Framework/async/LifetimeToken.h"
#include "Framework/async/Task.h"
#include "GameBase/BehaviourSingleton.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace Engine {
class GameObject;
}

namespace GameLogic {

class Level;

class LevelManager : public GameBase::BehaviourSingleton<LevelManager> {
public:
    ~LevelManager() override;

    // The scene object under which all battle views are created; made anew per level.
    Engine::Handle<Engine::GameObject> GameEntityRoot;
    // The running level, or null.
    Level* CurLevel() const { return m_CurLevel.get(); }

    void Init();
    Framework::Task<> StartLevel(int32_t levelID);
    Framework::Task<> LoadLevel(int32_t levelID);
    // Spelled as in the design documents, where the game knows it by this name.
    Framework::Task<> InternelLoadLevel(int32_t levelID);
    // Not awaited by their callers; errors are reported as unobserved and end the operation.
    void LoadNextLevel();
    void ResetLevel();
    void QuitLevel();
    void DestroyLevel();

    // Seconds LoadLevel and QuitLevel wait behind the loading window.
    static constexpr float LoadingWait = 1.f;

private:
    friend class GameBase::Singleton<LevelManager>;
    LevelManager();

    Framework::Task<> LoadNextLevelAsync();
    Framework::Task<> QuitLevelAsync();
    Framework::Task<> AwaitScene(const char* name);
    void CheckLevelUnlocks();

    std::unique_ptr<Level> m_CurLevel;
    std::unique_ptr<Level> m_RetiredLevel; // destroyed from inside its own update; freed next time
    uint64_t m_BuiltSerial = 0;            // serial of the last level whose build finished
    uint64_t m_SceneTicket = 0;
    std::unordered_map<uint64_t, bool> m_SceneResults; // scene loads finished, by ticket
    Framework::LifetimeToken m_Lifetime;
};

} // namespace GameLogic
