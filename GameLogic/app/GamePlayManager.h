#pragma once
// GamePlayManager: runs the game from login to exit. Creates and owns the Player
// profile, brings up the start menu and the game's managers, starts a new game or
// continues the saved level, grants level rewards and tears the battle down on exit.
// The scene, audio, window and manager steps belong to the floors above the session;
// GameLogicModule wires them into SessionHooks at start-up (GameLogicWiring) and a
// missing one is skipped (logged).
#include "GameBase/Singleton.h"
#include "GameLogic/app/Player.h"

#include <functional>
#include <memory>
#include <string>

namespace GameLogic {

class GamePlayManager : public GameBase::Singleton<GamePlayManager> {
public:
    struct SessionHooks {
        // Loads "StartMenu" as the single scene; calls `done` when it is loaded.
        std::function<void(const char* scene, std::function<void()> done)> LoadScene;
        std::function<void(const char* music)> PlayMusic; // music channel, looping
        std::function<void()> OpenStartMenu;
        // InitGameSystem, in this order.
        std::function<void()> HandBookInit, ScienceTreeInit, TipsInit, GuideInit, LevelManagerInit, RedNoteLoad;
        // The level manager's StartLevel (not awaited) and DestroyLevel.
        std::function<void(int32_t levelID)> StartLevel;
        std::function<void()> DestroyLevel;
        // A floating tip (UITipsHelper.ShowTips): what went wrong with the profile.
        std::function<void(const std::string& text, const std::string& color, int fontSize)> ShowTips;
    };
    static SessionHooks& Hooks();

    // Asynchronous: the profile, then the start-menu scene, then music, managers and
    // the start menu once the scene is loaded.
    void GameLaunch();
    void InitGameSystem();
    void GameStart();
    void StartNewGame();
    void ContinueGame();
    void GameExit();
    void AllocateReward(int32_t num, int32_t itemID);

    // The level ContinueGame starts: the profile's, or when no row has that id (the
    // content changed) the first row after it by id, else the last row; 0 without rows.
    static int32_t LevelToContinue(int32_t savedLevelID);

    Player* GetPlayer() const { return m_Player.get(); }
    // Replaces the profile (the launch does this; tests too).
    void SetPlayer(std::unique_ptr<Player> player) { m_Player = std::move(player); }

private:
    friend class GameBase::Singleton<GamePlayManager>;
    GamePlayManager() = default;

    void WatchSaves();
    void Tip(const std::string& text);

    std::unique_ptr<Player> m_Player;
    bool m_SaveFailureShown = false;
};

} // namespace GameLogic
