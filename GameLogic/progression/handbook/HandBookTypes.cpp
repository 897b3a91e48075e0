/*
 * Connects the handbook to the rest of the game by filling hook tables with small lambdas. Each
 * lambda fetches its singleton only when called, so registration itself creates no manager through
 * them. The session hook leads to Init, which must run before the level hook can find a page to
 * unlock.
 */
#include "GameLogic/progression/handbook/HandBookTypes.h"

#include "Engine/audio/Audio.h"
#include "Framework/ui/UIModule.h"
#include "GameLogic/app/GamePlayManager.h"
#include "GameLogic/battle/flow/LevelFlowServices.h"
#include "GameLogic/progression/handbook/HandBookManager.h"
#include "GameLogic/ui/common/UITipsHelper.h"
#include "GameLogic/ui/handbook/HandBookWindow.h"
#include "GameLogic/ui/handbook/TabRedNoteWidget.h"

namespace GameLogic {

void RegisterHandBookTypes(GameBase::CodeModule& /*module*/) {
    // Nothing of the handbook is created by name; the module is taken for symmetry
    // with the other subsystems' registrations.
    GamePlayManager::Hooks().HandBookInit = [] { HandBookManager::Instance().Init(); };
    // The hook carries the type as a plain int, cast back to HandBookType here.
    LevelFlowServices::CheckLevelUnlock = [](int type) {
        HandBookManager::Instance().CheckLevelUnlock(static_cast<HandBookType>(type));
    };

    auto& hooks = HandBookManager::Hooks();
    hooks.ShowTips = [](const std::string& text, const std::string& color, int fontSize) {
        UITipsHelper::ShowTips(text, color, fontSize);
    };
    hooks.OpenAdOffer = [] { Framework::UIModule::Instance().ShowUI("TVADWindow"); };
    hooks.PlayUISound = [](const std::string& sound) { Engine::Audio::Instance().Play(Engine::AudioType::UISound, sound); };

    TabRedNoteWidget::Install();
    HandBookWindow::Register();
}

} // namespace GameLogic
