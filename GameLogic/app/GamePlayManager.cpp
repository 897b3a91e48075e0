#include "GameLogic/app/GamePlayManager.h"

#include "Framework/core/Log.h"
#include "GameLogic/battle/BattleConfig.h"
#include "GameProto/Common/Level.h"

namespace GameLogic {

namespace {
void Run(const std::function<void()>& step, const char* what) {
    if (step) step();
    else Framework::Log::Debug("{0}: not installed in this build", what);
}
} // namespace

GamePlayManager::SessionHooks& GamePlayManager::Hooks() {
    static SessionHooks hooks;
    return hooks;
}

void GamePlayManager::GameLaunch() {
    m_Player = std::make_unique<Player>();
    auto afterScene = [this]() {
        if (Hooks().PlayMusic) Hooks().PlayMusic("music_menu");
        InitGameSystem();
        Run(Hooks().OpenStartMenu, "OpenStartMenu");
    };
    if (Hooks().LoadScene) Hooks().LoadScene("StartMenu", afterScene);
    else afterScene();
}

void GamePlayManager::InitGameSystem() {
    const SessionHooks& h = Hooks();
    Run(h.HandBookInit, "HandBookManager.Init");
    Run(h.ScienceTreeInit, "ScienceTreeManager.Init");
    Run(h.TipsInit, "UITipsHelper.Init");
    Run(h.GuideInit, "GuideManager.Init");
    Run(h.LevelManagerInit, "LevelManager.Init");
    Run(h.RedNoteLoad, "RedNoteMgr.LoadRedNoteData");
}

void GamePlayManager::GameStart() {
    if (!m_Player) {
        Framework::Log::Error("GameStart before the player profile was loaded");
        return;
    }
    if (m_Player->IsNewPlayer()) StartNewGame();
    else ContinueGame();
}

void GamePlayManager::StartNewGame() {
    Framework::Log::Info("开始新游戏");
    const auto& levels = BattleConfig::Levels();
    if (levels.empty()) {
        Framework::Log::Error("TbLevel has no rows: no game can start");
        return;
    }
    m_Player->MarkOldPlayer();
    // SetPlayerCurLevel saves, so the profile is stored before the level loads.
    m_Player->SetPlayerCurLevel(levels.front()->ID);
    if (Hooks().StartLevel) Hooks().StartLevel(m_Player->GetCurLevelID());
    else Framework::Log::Error("LevelManager.StartLevel: not installed in this build");
}

void GamePlayManager::ContinueGame() {
    Framework::Log::Info("继续游戏");
    if (Hooks().StartLevel) Hooks().StartLevel(m_Player->GetCurLevelID());
    else Framework::Log::Error("LevelManager.StartLevel: not installed in this build");
}

void GamePlayManager::GameExit() { Run(Hooks().DestroyLevel, "LevelManager.DestroyLevel"); }

void GamePlayManager::AllocateReward(int32_t num, int32_t itemID) {
    (void)itemID;  // rewards are always money
    if (num != 0 && m_Player) m_Player->GainMoney(num);
}

} // namespace GameLogic
