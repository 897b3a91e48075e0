#include "GameLogic/app/GamePlayManager.h"

#include <algorithm>

#include "Framework/i18n/Localization.h"

#include "Framework/core/Log.h"
#include "Framework/settings/SettingsStore.h"
#include "GameLogic/app/BattleConfig.h"
#include "GameProto/Common/Level.h"

#include <filesystem>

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

namespace {
constexpr const char* kSaveFailedTip = N_("存档失败，下次变化时会重试");
} // namespace

void GamePlayManager::Tip(const std::string& text) {
    if (Hooks().ShowTips) Hooks().ShowTips(text, "#DC2525", 56);
}

// A failed save is shown once until a save succeeds again; the changes stay pending
// in the store, so the next change (or the exit) writes them.
void GamePlayManager::WatchSaves() {
    m_SaveFailureShown = false;
    Framework::SettingsStore::Instance().SetSaveListener([this](bool ok, const std::string&) {
        if (ok) {
            m_SaveFailureShown = false;
        } else if (!m_SaveFailureShown) {
            m_SaveFailureShown = true;
            Tip(kSaveFailedTip);
        }
    });
}

void GamePlayManager::GameLaunch() {
    m_Player = std::make_unique<Player>();
    WatchSaves();
    auto afterScene = [this]() {
        if (Hooks().PlayMusic) Hooks().PlayMusic("music_menu");
        InitGameSystem();
        Run(Hooks().OpenStartMenu, "OpenStartMenu");
        // The tips window is up now; a save may already have failed (the login's).
        // Once per start that found the file unreadable: the next start reads the file
        // written since, so the player is not told again.
        const auto& store = Framework::SettingsStore::Instance();
        if (!store.KeptAsidePath().empty()) {
            const std::string kept = std::filesystem::path(store.KeptAsidePath()).filename().string();
            Tip(Framework::Log::Format(
                Framework::Tr(store.RestoredPrevious() ? N_("存档无法读取，已恢复上一次的存档；原文件已另存为{0}")
                                                       : N_("存档无法读取，已从新存档开始；原文件已另存为{0}")),
                kept));
        }
        if (store.IsReadOnly()) Tip(N_("数据文件夹无法写入，本次进度不会保存"));
        if (m_Player->SavesBlocked()) Tip(N_("存档无法读取，本次进度不会保存"));
        else if (!m_Player->KeptAsidePath().empty()) Tip(N_("存档有误，原存档已另存保留"));
        if (Framework::SettingsStore::Instance().LastSaveFailed() && !m_SaveFailureShown) {
            m_SaveFailureShown = true;
            Tip(kSaveFailedTip);
        }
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

int32_t GamePlayManager::LevelToContinue(int32_t savedLevelID) {
    const auto& levels = BattleConfig::Levels();
    if (levels.empty()) return 0;
    const GameConfig::Common::Level* after = nullptr;
    for (const auto* row : levels) {
        if (row->ID == savedLevelID) return savedLevelID;
        // Progress runs along the rows, so the ones the player had won come before the
        // saved id: the first row past it is the first one not yet won.
        if (!after && row->ID > savedLevelID) after = row;
    }
    return after ? after->ID : levels.back()->ID;
}

void GamePlayManager::ContinueGame() {
    Framework::Log::Info("继续游戏");
    const int32_t saved = m_Player->GetCurLevelID();
    const int32_t level = LevelToContinue(saved);
    if (level != saved && level != 0) {
        Framework::Log::Warning("存档的当前关卡{0}不存在，改为从关卡{1}继续", saved, level);
        m_Player->SetPlayerCurLevel(level);
    }
    if (Hooks().StartLevel) Hooks().StartLevel(m_Player->GetCurLevelID());
    else Framework::Log::Error("LevelManager.StartLevel: not installed in this build");
}

void GamePlayManager::GameExit() {
    Run(Hooks().DestroyLevel, "LevelManager.DestroyLevel");
    Framework::SettingsStore::Instance().SetSaveListener(nullptr);
}

void GamePlayManager::AllocateReward(int32_t num, int32_t itemID) {
    (void)itemID; // rewards are always money
    if (num != 0 && m_Player) m_Player->GainMoney(num);
}

} // namespace GameLogic
