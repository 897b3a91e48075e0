#include "GameLogic/battle/flow/LevelManager.h"

#include "GameLogic/battle/flow/DifficultySetting.h"

#include "Engine/audio/Audio.h"
#include "Engine/scene/GameObject.h"
#include "Framework/async/Async.h"
#include "Framework/core/Log.h"
#include "Framework/fsm/Fsm.h"
#include "GameLogic/app/GamePlayManager.h"
#include "GameLogic/app/events/GameEvent.h"
#include "GameLogic/app/events/ILoadingLogic.h"
#include "GameLogic/app/pool/PoolManager.h"
#include "GameLogic/battle/BattleServices.h"
#include "GameLogic/battle/IBattleEntities.h"
#include "GameLogic/battle/Level.h"
#include "GameLogic/battle/flow/LevelFlowServices.h"
#include "GameProto/Common/HandBookType.h"

#include <stdexcept>
#include <string>

namespace GameLogic {

namespace {
constexpr float kSoundFade = 0.5f;

void StopAllSounds() {
    Engine::Audio& audio = Engine::Audio::Instance();
    if (audio.IsInitialised()) audio.StopAll(kSoundFade);
}

void PlayMusic(const char* name) {
    Engine::Audio& audio = Engine::Audio::Instance();
    if (audio.IsInitialised()) audio.PlayMusic(name, true);
}

void SendLoadingComplete() {
    if (auto* e = GameEvent::Get<ILoadingLogic>()) e->LoadingComplete();
}
} // namespace

LevelManager::LevelManager() = default;
LevelManager::~LevelManager() = default;

// Drops the root handle and frees the level without the OnLevelDestroy call, window closing and
// pool clearing that DestroyLevel performs.
void LevelManager::Init() {
    GameEntityRoot.Reset();
    m_CurLevel.reset();
}

Framework::Task<> LevelManager::StartLevel(int32_t levelID) {
    co_await Framework::Async::BindLifetime(m_Lifetime);
    co_await LoadLevel(levelID);
    CheckLevelUnlocks();
}

Framework::Task<> LevelManager::LoadLevel(int32_t levelID) {
    co_await Framework::Async::BindLifetime(m_Lifetime);
    LevelFlowServices::ShowWindow("LoadingWindow");
    StopAllSounds();
    co_await Framework::Async::Delay(LoadingWait);
    // A restart or a next level finds the battle scene already loaded, so only the old level has
    // to go. Coming from the menu, the scene must have finished loading before InternelLoadLevel
    // creates the root object.
    if (LevelFlowServices::IsSceneLoaded("GamePlay")) {
        DestroyLevel();
    } else {
        LevelFlowServices::CloseWindow("StartMenuWindow");
        co_await AwaitScene("GamePlay");
    }
    co_await InternelLoadLevel(levelID);
    LevelFlowServices::ShowWindow("BattleWindow");
    PlayMusic("music_battle");
    SendLoadingComplete();
}

Framework::Task<> LevelManager::InternelLoadLevel(int32_t levelID) {
    co_await Framework::Async::BindLifetime(m_Lifetime);
    Engine::GameObject* root = Engine::GameObject::Create("GameEntityRoot");
    GameEntityRoot = root;
    if (IBattleEntities* entities = BattleServices::Entities()) entities->SetEntityRoot(root);
    m_CurLevel = std::make_unique<Level>(levelID, BattleContext::Process());
    // The tutorials always meet the plain opponent their steps are written for.
    if (!m_CurLevel->IsGuideLevel()) m_CurLevel->SetDifficulty(DifficultySetting::Load());
    Level::SetCurrent(m_CurLevel.get());
    // The build may finish at once or over several frames; a level destroyed
    // meanwhile (another load took over) never reports, so we stop waiting then.
    const uint64_t serial = m_CurLevel->Serial();
    m_CurLevel->OnLevelBuild([this, serial]() { m_BuiltSerial = serial; });
    co_await Framework::Async::WaitUntil([this, serial]() { return m_BuiltSerial == serial || !Level::IsLive(serial); });
}

void LevelManager::LoadNextLevel() { LoadNextLevelAsync().Forget(m_Lifetime); }

Framework::Task<> LevelManager::LoadNextLevelAsync() {
    if (!m_CurLevel) throw std::runtime_error("LoadNextLevel without a running level");
    const int32_t next = m_CurLevel->GetNextLevelID();
    Player* player = m_CurLevel->Context().Session.GetPlayer();
    // Only the level the profile has advanced to may be entered this way.
    if (!player || next != player->GetCurLevelID()) co_return;
    co_await LoadLevel(next);
    CheckLevelUnlocks();
}

void LevelManager::ResetLevel() {
    if (!m_CurLevel) {
        Framework::Log::Error("ResetLevel without a running level");
        return;
    }
    // ConfigID is passed by value, so the coroutine keeps its own copy after DestroyLevel has
    // freed the level it was read from.
    LoadLevel(m_CurLevel->ConfigID).Forget(m_Lifetime);
}

void LevelManager::QuitLevel() { QuitLevelAsync().Forget(m_Lifetime); }

Framework::Task<> LevelManager::QuitLevelAsync() {
    LevelFlowServices::ShowWindow("LoadingWindow");
    StopAllSounds();
    co_await Framework::Async::Delay(LoadingWait);
    DestroyLevel();
    co_await AwaitScene("StartMenu");
    PlayMusic("music_menu");
    LevelFlowServices::ShowWindow("StartMenuWindow");
    SendLoadingComplete();
}

// Also works with no level running: the window, the pools and the root are still dealt with. The
// level is told first, while its root object and the pools still exist.
void LevelManager::DestroyLevel() {
    LevelFlowServices::CloseWindow("BattleWindow");
    // Frees the level that an earlier call had to keep because its machine was busy. At most one
    // such level is held at a time.
    m_RetiredLevel.reset();
    if (m_CurLevel) {
        // A level destroyed from inside its own machine's update is freed on the next
        // destroy instead, so the running state never loses its owner under its feet.
        const bool busy = m_CurLevel->Fsm() && m_CurLevel->Fsm()->IsBusy();
        m_CurLevel->OnLevelDestroy();
        // Cleared only if it still points at this level, so a different current level is left
        // alone.
        if (Level::Current() == m_CurLevel.get()) Level::SetCurrent(nullptr);
        if (busy) m_RetiredLevel = std::move(m_CurLevel);
        m_CurLevel.reset();
    }
    // Both kinds of pool are emptied at every level end.
    PoolManager::Instance().ClearAllObject();
    PoolManager::Instance().ClearAllSceneObjectPools();
    if (Engine::GameObject* root = GameEntityRoot.Get()) Engine::GameObject::Destroy(root);
    GameEntityRoot.Reset();
}

Framework::Task<> LevelManager::AwaitScene(const char* name) {
    // The result lives in this manager, not in the coroutine frame: the load's
    // callback may come after this task has ended.
    const uint64_t ticket = ++m_SceneTicket;
    LevelFlowServices::LoadScene(name, [this, ticket](bool ok) { m_SceneResults[ticket] = ok; });
    co_await Framework::Async::WaitUntil([this, ticket]() { return m_SceneResults.count(ticket) != 0; });
    const bool ok = m_SceneResults[ticket];
    m_SceneResults.erase(ticket);
    // Throwing stops the awaiting operation here: after a failed battle scene, LoadLevel never
    // goes on to build a level.
    if (!ok) throw std::runtime_error(std::string("scene '") + name + "' could not be loaded");
}

void LevelManager::CheckLevelUnlocks() {
    // The hook is optional; without it, finishing a load checks no unlocks.
    if (!LevelFlowServices::CheckLevelUnlock) return;
    LevelFlowServices::CheckLevelUnlock(static_cast<int>(GameConfig::Common::HandBookType::PLANET));
    LevelFlowServices::CheckLevelUnlock(static_cast<int>(GameConfig::Common::HandBookType::RACE));
}

} // namespace GameLogic
