#include "GameLogic/ui/battle/BattleWindow.h"

#include "Engine/app/Application.h"
#include "Engine/input/Input.h"
#include "Framework/async/Async.h"
#include "Framework/ui/Graphic.h"  // before Button.h: Selectable needs it whole
#include "Framework/ui/Button.h"
#include "Framework/ui/Image.h"
#include "Framework/ui/RectTransform.h"
#include "Framework/ui/Text.h"
#include "Framework/ui/UIModule.h"
#include "Framework/ui/UIWidget.h"
#include "GameLogic/app/GamePlayManager.h"
#include "GameLogic/app/events/GameEvent.h"
#include "GameLogic/app/events/IBattleUI_Event.h"
#include "GameLogic/app/events/ICommonLogic.h"
#include "GameLogic/app/events/ICommonLogic_Event.h"
#include "GameLogic/battle/BattleConfig.h"
#include "GameLogic/battle/Level.h"
#include "GameLogic/battle/Race.h"
#include "GameLogic/ui/battle/BattleCaption.h"
#include "GameLogic/ui/battle/EnemyStatUIItem.h"
#include "GameLogic/view/LevelCameraManager.h"
#include "GameProto/Common/Level.h"
#include "GameProto/Common/Skin.h"

#include <string>

namespace GameLogic {

void BattleWindow::ScriptGenerator() {
    m_tmpLevelInfo = FindChildComponent<Framework::Text>("Root/Top/m_tmpLevelInfo");
    m_tmpDifficulty = FindChildComponent<Framework::Text>("Root/Top/m_tmpDifficulty");
    m_btnPause = FindChildComponent<Framework::Button>("Root/Top/m_btnPause");
    m_btnResume = FindChildComponent<Framework::Button>("Root/Top/m_btnResume");
    m_tfEnemyRaceRoot = FindChild("Root/m_tfEnemyRaceRoot");
    if (Engine::Transform* t = FindChild("Root/m_tfEnemyRaceRoot/m_itemEnemyStat")) m_itemEnemyStat = t->GetGameObject();
    m_imgPlayerHead = FindChildComponent<Framework::Image>("Root/Bottom/Main/m_imgPlayerHead");
    m_tmpBeingsNum = FindChildComponent<Framework::Text>("Root/Bottom/Main/Beings/m_tmpBeingsNum");
    m_tmpPlanetsNum = FindChildComponent<Framework::Text>("Root/Bottom/Main/Planets/m_tmpPlanetsNum");
    m_btnOption = FindChildComponent<Framework::Button>("Root/Bottom/m_btnOption");
    m_btnSpeed = FindChildComponent<Framework::Button>("Root/Bottom/m_btnSpeed");
    m_textCrewNum = FindChildComponent<Framework::Text>("Root/m_textCrewNum");
    if (Engine::Transform* t = FindChild("Root/m_goPaused")) m_goPaused = t->GetGameObject();

    if (m_btnPause) m_btnPause->onClick.AddListener([this] { OnClickPauseBtn(); });
    if (m_btnResume) m_btnResume->onClick.AddListener([this] { OnClickResumeBtn(); });
    if (m_btnOption) m_btnOption->onClick.AddListener([this] { OnClickOptionBtn(); });
    if (m_btnSpeed) {
        m_btnSpeed->onDown.AddListener([this] { OnSpeedDown(); });
        m_btnSpeed->onUp.AddListener([this] { OnSpeedUp(); });
    }
}

void BattleWindow::RegisterEvent() {
    AddUIEvent(IBattleUI_Event::LoadCrewAmountChange, this, &BattleWindow::OnLoadCrewAmountChange);
    AddUIEvent(IBattleUI_Event::RacePlanetChanged, this, &BattleWindow::OnRacePlanetChanged);
    AddUIEvent(IBattleUI_Event::RacePopulationChanged, this, &BattleWindow::OnRacePopulationChanged);
}

void BattleWindow::OnCreate() {
    Level* level = Level::Current();
    const bool guide = level && level->IsGuideLevel();
    if (m_btnPause) m_btnPause->GetGameObject()->SetActive(!guide);
    if (m_btnResume) m_btnResume->GetGameObject()->SetActive(false);
    if (m_textCrewNum) m_textCrewNum->SetText("");

    if (m_tmpPlanetsNum) m_tmpPlanetsNum->SetText("1");
    const Race* playerRace = level ? level->FindRace(Player::GetPlayerRaceCfgID()) : nullptr;
    if (m_tmpBeingsNum) m_tmpBeingsNum->SetText(std::to_string(playerRace ? playerRace->StartBeingNum : 0));

    const Player* player = GamePlayManager::Instance().GetPlayer();
    if (m_imgPlayerHead && player) {
        if (const GameConfig::Common::Skin* skin = BattleConfig::SkinRow(player->CurRoleSkinID))
            m_imgPlayerHead->SetSprite(skin->Icon);
    }

    const GameConfig::Common::Level* row = level ? BattleConfig::LevelRow(level->ConfigID) : nullptr;
    if (m_itemEnemyStat) m_itemEnemyStat->SetActive(false);  // the template itself is never shown
    if (row && m_itemEnemyStat) {
        for (size_t i = 0; i < row->RaceList.size(); ++i) {
            auto* item = CreateWidgetByPrefab<EnemyStatUIItem>(m_itemEnemyStat, m_tfEnemyRaceRoot, true);
            if (!item) break;
            item->gameObject()->SetActive(true);
            item->SetRace(row->RaceList[i].RaceID, static_cast<int>(i));
            m_EnemyItems.push_back(item);
        }
    }
    if (m_tmpLevelInfo && level) m_tmpLevelInfo->SetText(level->Name);
    BattleCaption::Show(m_tmpDifficulty, level);
    LevelCameraManager& camera = LevelCameraManager::Instance();
    camera.HudCover = [this] { return HudScreenRects(); };
    camera.HudCoverOwner = this;
}

std::vector<Engine::Rect> BattleWindow::HudScreenRects() const {
    std::vector<Engine::Rect> out;
    auto add = [&out](Engine::GameObject* go) {
        if (!go || !go->ActiveInHierarchy()) return;
        if (Framework::RectTransform* rect = Framework::RectTransform::Of(go)) out.push_back(rect->ScreenRect());
    };
    if (Engine::Transform* t = FindChild("Root/Top")) add(t->GetGameObject());
    if (Engine::Transform* t = FindChild("Root/Bottom/Main")) add(t->GetGameObject());
    if (m_btnSpeed) add(m_btnSpeed->GetGameObject());
    if (m_btnOption) add(m_btnOption->GetGameObject());
    for (const EnemyStatUIItem* item : m_EnemyItems) add(item->gameObject());
    return out;
}

void BattleWindow::OnDestroy() {
    LevelCameraManager& camera = LevelCameraManager::Instance();
    if (camera.HudCoverOwner == this) {
        camera.HudCover = nullptr;
        camera.HudCoverOwner = nullptr;
    }
    // A window closed while the speed button is held must not leave the game fast.
    if (m_SpeedHeld) OnSpeedUp();
}

void BattleWindow::OnLoadCrewAmountChange(int curVal) {
    if (!m_textCrewNum) return;
    if (curVal < 0) {
        m_textCrewNum->SetText("");
        return;
    }
    m_textCrewNum->SetText(std::to_string(curVal));
    const Engine::Vector2 screen = Engine::Input::TouchCount() > 0 ? Engine::Input::GetTouch(0).position : Engine::Vector2{};
    const Engine::Vector2 canvas = Framework::UIModule::Instance().ScreenToUIPoint(screen);
    Framework::RectTransform* rect = Framework::RectTransform::Of(m_textCrewNum->GetGameObject());
    Framework::RectTransform* parent = rect ? rect->ParentRect() : nullptr;
    const Engine::Vector2 local = parent ? parent->CanvasToLocalPoint(canvas) : canvas;
    if (rect) rect->SetAnchoredPosition({local.x - CrewNumOffset, local.y + CrewNumOffset});
}

void BattleWindow::OnRacePlanetChanged(int raceID, int curVal) {
    if (raceID != Player::GetPlayerRaceCfgID() || !m_tmpPlanetsNum) return;
    m_tmpPlanetsNum->SetText(std::to_string(curVal));
}

void BattleWindow::OnRacePopulationChanged(int raceID, int curVal) {
    if (raceID != Player::GetPlayerRaceCfgID() || !m_tmpBeingsNum) return;
    m_tmpBeingsNum->SetText(std::to_string(curVal));
}

void BattleWindow::OnClickPauseBtn() {
    if (m_btnPause) m_btnPause->GetGameObject()->SetActive(false);
    if (m_btnResume) m_btnResume->GetGameObject()->SetActive(true);
    SendAfterFrame(ICommonLogic_Event::LevelPause).Forget(Lifetime());
}

void BattleWindow::OnClickResumeBtn() {
    if (m_btnPause) m_btnPause->GetGameObject()->SetActive(true);
    if (m_btnResume) m_btnResume->GetGameObject()->SetActive(false);
    SendAfterFrame(ICommonLogic_Event::LevelResume).Forget(Lifetime());
}

Framework::Task<> BattleWindow::SendAfterFrame(int eventId) {
    co_await Framework::Async::NextFrame();
    ICommonLogic* events = GameEvent::Get<ICommonLogic>();
    if (!events) co_return;
    if (eventId == ICommonLogic_Event::LevelPause) events->LevelPause();
    else events->LevelResume();
}

void BattleWindow::OnClickOptionBtn() {
    if (m_OptionAsked) return;
    m_OptionAsked = true;
    ShowOptionAfterFrame().Forget(Lifetime());
}

Framework::Task<> BattleWindow::ShowOptionAfterFrame() {
    co_await Framework::Async::NextFrame();
    m_OptionAsked = false;
    if (!Framework::UIModule::Instance().HasWindow("BattleOptionPopup"))
        Framework::UIModule::Instance().ShowUI("BattleOptionPopup");
}

void BattleWindow::OnUpdate() {
    const Level* level = Level::Current();
    if (m_goPaused) {
        const bool paused = level && level->IsPaused();
        if (m_goPaused->ActiveSelf() != paused) m_goPaused->SetActive(paused);
    }
    if (!level || !(Engine::Input::GetKeyDown("Escape") || Engine::Input::GetKeyDown("AC Back"))) return;
    // The battle's own use comes first: a crew drag or an aimed ship is called off.
    const uint64_t frame = Engine::Application::Instance().Time().frameCount;
    if (level->HasSelectedPlanet() || level->BackUsedFrame() == frame) return;
    Framework::UIModule& ui = Framework::UIModule::Instance();
    // The popup closes itself on the same key; over the result nothing opens.
    if (ui.HasWindow("BattleOptionPopup") || ui.HasWindow("BattleOverPopup")) return;
    OnClickOptionBtn();
}

void BattleWindow::OnSpeedDown() {
    m_SpeedHeld = true;
    Engine::Application::Instance().SetTimeScale(SpeedUpScale);
}

void BattleWindow::OnSpeedUp() {
    m_SpeedHeld = false;
    Engine::Application::Instance().SetTimeScale(1.f);
}

} // namespace GameLogic
