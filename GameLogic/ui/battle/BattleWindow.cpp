/*
 * Runs the on-screen controls and readouts during a battle. Counts get their first values in
 * OnCreate and are then kept current by race events, while the pause buttons and the paused label
 * are worked out afresh from the level's pause reasons on every update, so pauses set elsewhere
 * show as well. Pause and option presses act one frame later through tasks; speed acts at once and
 * lasts as long as its button is down. Two things reach outside the window, the camera's HUD
 * callback and the application's time scale, and OnDestroy gives both back.
 */
#include "GameLogic/ui/battle/BattleWindow.h"

#include "Engine/app/Application.h"
#include "Engine/input/Input.h"
#include "Framework/async/Async.h"
#include "Framework/core/Log.h"
#include "Framework/i18n/Localization.h"
#include "Framework/ui/Graphic.h" // before Button.h: Selectable needs it whole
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
#include "GameLogic/app/BattleConfig.h"
#include "GameLogic/battle/Level.h"
#include "GameLogic/battle/Planet.h"
#include "GameLogic/battle/Race.h"
#include "GameLogic/ui/battle/BattleCaption.h"
#include "GameLogic/ui/battle/EnemyStatUIItem.h"
#include "GameLogic/view/LevelCameraManager.h"
#include "GameProto/Common/Level.h"
#include "GameProto/Common/Skin.h"

#include <cmath>
#include <string>

namespace GameLogic {

void BattleWindow::ScriptGenerator() {
    m_tmpLevelInfo = FindChildComponent<Framework::Text>("Root/Top/m_tmpLevelInfo");
    m_tmpDifficulty = FindChildComponent<Framework::Text>("Root/Top/m_tmpDifficulty");
    m_btnPause = FindChildComponent<Framework::Button>("Root/Top/m_btnPause");
    m_btnResume = FindChildComponent<Framework::Button>("Root/Top/m_btnResume");
    m_tfEnemyRaceRoot = FindChild("Root/m_tfEnemyRaceRoot");
    if (Engine::Transform* t = FindChild("Root/m_tfEnemyRaceRoot/m_itemEnemyStat"))
        m_itemEnemyStat = t->GetGameObject();
    m_imgPlayerHead = FindChildComponent<Framework::Image>("Root/Bottom/Main/m_imgPlayerHead");
    m_tmpBeingsNum = FindChildComponent<Framework::Text>("Root/Bottom/Main/Beings/m_tmpBeingsNum");
    m_tmpPlanetsNum = FindChildComponent<Framework::Text>("Root/Bottom/Main/Planets/m_tmpPlanetsNum");
    m_btnOption = FindChildComponent<Framework::Button>("Root/Bottom/m_btnOption");
    m_btnSpeed = FindChildComponent<Framework::Button>("Root/Bottom/m_btnSpeed");
    m_textSpeed = FindChildComponent<Framework::Text>("Root/Bottom/m_btnSpeed/Text");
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
    ShowPauseState(level);
    if (m_textCrewNum) m_textCrewNum->SetText("");

    // The planet count starts as a fixed 1 and stays so until the first RacePlanetChanged for the
    // player's race; the being count comes from the race's StartBeingNum, or 0 with no level or
    // race.
    if (m_tmpPlanetsNum) m_tmpPlanetsNum->SetText("1");
    const Race* playerRace = level ? level->FindRace(Player::GetPlayerRaceCfgID()) : nullptr;
    if (m_tmpBeingsNum) m_tmpBeingsNum->SetText(std::to_string(playerRace ? playerRace->StartBeingNum : 0));

    const Player* player = GamePlayManager::Instance().GetPlayer();
    if (m_imgPlayerHead && player) {
        if (const GameConfig::Common::Skin* skin = BattleConfig::SkinRow(player->CurRoleSkinID))
            m_imgPlayerHead->SetSprite(skin->Icon);
    }

    const GameConfig::Common::Level* row = level ? BattleConfig::LevelRow(level->ConfigID) : nullptr;
    if (m_itemEnemyStat) m_itemEnemyStat->SetActive(false); // the template itself is never shown
    if (row && m_itemEnemyStat) {
        // One panel per RaceList entry, in config order. The position i names the panel and also
        // picks its colours in SetRace, so reordering the list recolours the panels.
        for (size_t i = 0; i < row->RaceList.size(); ++i) {
            auto* item = CreateWidgetByPrefab<EnemyStatUIItem>(m_itemEnemyStat, m_tfEnemyRaceRoot, true);
            if (!item) break;
            item->gameObject()->SetActive(true);
            // Each panel by its own name (the template keeps its own), for scripts and the tutorial.
            item->gameObject()->SetName("EnemyStat" + std::to_string(i));
            item->SetRace(row->RaceList[i].RaceID, static_cast<int>(i));
            m_EnemyItems.push_back(item);
        }
    }
    if (m_tmpLevelInfo && level) m_tmpLevelInfo->SetText(level->Name);
    BattleCaption::Show(m_tmpDifficulty, level);
    LevelCameraManager& camera = LevelCameraManager::Instance();
    // The callback captures this window, so it must not outlive it. The owner mark lets OnDestroy
    // clear the callback only while it is still this window's, leaving one set since by another
    // owner in place.
    camera.HudCover = [this] { return HudScreenRects(); };
    camera.HudCoverOwner = this;
}

std::vector<Engine::Rect> BattleWindow::HudScreenRects() const {
    std::vector<Engine::Rect> out;
    auto add = [&out](Engine::GameObject* go) {
        // Hidden parts cover nothing, so they are left out; this is judged at each call, not when
        // the callback was set.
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
    // A negative count is the signal to blank the number. Zero is still written: with 20 on the
    // selected planet it reads "0 · 0%".
    if (curVal < 0) {
        m_textCrewNum->SetText("");
        return;
    }
    m_textCrewNum->SetText(CrewText(curVal));
    // The finger goes from screen pixels to canvas units and then into the space of the label's
    // parent, where the label is placed. With no touch the start point is a default vector. A
    // local point of (200, 100) puts the label at (140, 160).
    const Engine::Vector2 screen = Engine::Input::TouchCount() > 0 ? Engine::Input::GetTouch(0).position
                                                                   : Engine::Vector2{};
    const Engine::Vector2 canvas = Framework::UIModule::Instance().ScreenToUIPoint(screen);
    Framework::RectTransform* rect = Framework::RectTransform::Of(m_textCrewNum->GetGameObject());
    Framework::RectTransform* parent = rect ? rect->ParentRect() : nullptr;
    const Engine::Vector2 local = parent ? parent->CanvasToLocalPoint(canvas) : canvas;
    if (rect) rect->SetAnchoredPosition({local.x - CrewNumOffset, local.y + CrewNumOffset});
}

std::string BattleWindow::CrewText(int count) {
    const Level* level = Level::Current();
    const Planet* planet = level ? level->CurSelectedPlanet : nullptr;
    const int population = planet ? planet->Data.Population : 0;
    // Past the "all" mark the whole planet goes: said in words, not only as 100%.
    if (population > 0 && count >= population) return Framework::Log::Format(Framework::Tr(N_("全部 {0}")), count);
    // With no selected planet or an empty one there is nothing to take a share of, and the
    // division below would be by zero, so the bare count is returned.
    if (population <= 0) return std::to_string(count);
    // 100.0 keeps the division in floating point, and lround rounds to nearest: 2 of 3 is 66.67
    // and shows as 67%, where whole-number division would give 66.
    const int percent = static_cast<int>(std::lround(100.0 * count / population));
    return std::to_string(count) + " · " + std::to_string(percent) + "%";
}

void BattleWindow::OnRacePlanetChanged(int raceID, int curVal) {
    // The enemy panels listen to the same event for their own races, so a count for another race
    // is dropped here.
    if (raceID != Player::GetPlayerRaceCfgID() || !m_tmpPlanetsNum) return;
    m_tmpPlanetsNum->SetText(std::to_string(curVal));
}

void BattleWindow::OnRacePopulationChanged(int raceID, int curVal) {
    if (raceID != Player::GetPlayerRaceCfgID() || !m_tmpBeingsNum) return;
    m_tmpBeingsNum->SetText(std::to_string(curVal));
}

void BattleWindow::OnClickPauseBtn() { SetTopBarPauseAfterFrame(true).Forget(Lifetime()); }

void BattleWindow::OnClickResumeBtn() { SetTopBarPauseAfterFrame(false).Forget(Lifetime()); }

// A frame later, so the press that paused is not also taken by the battle.
Framework::Task<> BattleWindow::SetTopBarPauseAfterFrame(bool pause) {
    co_await Framework::Async::NextFrame();
    // The level is looked up after the wait, not before, since it may have ended or been replaced
    // in that frame.
    Level* level = Level::Current();
    if (!level) co_return;
    if (pause) level->AddPauseReason(PauseReason::TopBarButton);
    else level->RemovePauseReason(PauseReason::TopBarButton);
}

// Works only from the level's present reasons and keeps no state of its own, so it can run every
// frame; a control is touched only if its active state differs. Outside guide levels, a pause by
// the top bar alone shows resume and the label, while a pause by the options popup alone shows
// neither button and no label.
void BattleWindow::ShowPauseState(const Level* level) {
    const bool paused = level && level->IsPaused();
    // The button offers what a press would do: resume only what the top bar paused.
    const bool topBar = level && level->HasPauseReason(PauseReason::TopBarButton);
    const bool guide = level && level->IsGuideLevel();
    auto show = [](Framework::Button* b, bool on) {
        if (b && b->GetGameObject()->ActiveSelf() != on) b->GetGameObject()->SetActive(on);
    };
    show(m_btnPause, !guide && !paused);
    show(m_btnResume, !guide && topBar);
    // One paused indication: the options popup, a lesson and an advertisement say
    // it themselves, so the label shows only when nothing else does.
    if (m_goPaused) {
        const bool label = paused && !level->HasPauseReason(PauseReason::OptionsPopup) &&
                           !level->HasPauseReason(PauseReason::TutorialLesson) &&
                           !level->HasPauseReason(PauseReason::Advertisement);
        if (m_goPaused->ActiveSelf() != label) m_goPaused->SetActive(label);
    }
}

void BattleWindow::OnClickOptionBtn() {
    // Presses in the frame before the popup opens are swallowed by this flag; HasWindow, checked
    // after the wait, covers a popup already open by then.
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
    ShowPauseState(level);
}

bool BattleWindow::OnBack() {
    const Level* level = Level::Current();
    if (!level) return false;
    // The battle's own use comes first: a crew drag or an aimed ship is called off.
    const uint64_t frame = Engine::Application::Instance().Time().frameCount;
    // The frame number is compared because the battle may have handled the same press earlier in
    // this frame: by now no planet is selected, yet the press must not also open the options.
    if (level->HasSelectedPlanet() || level->BackUsedFrame() == frame) return true;
    // Over the result nothing opens (the result popup, above, takes it first).
    if (Framework::UIModule::Instance().HasWindow("BattleOverPopup")) return true;
    OnClickOptionBtn();
    return true;
}

void BattleWindow::OnSpeedDown() {
    m_SpeedHeld = true;
    Engine::Application::Instance().SetTimeScale(SpeedUpScale);
    ShowSpeed(true);
}

// Sets the scale to 1, not to what it was before the press. OnDestroy calls this as well when the
// button is still held.
void BattleWindow::OnSpeedUp() {
    m_SpeedHeld = false;
    Engine::Application::Instance().SetTimeScale(1.f);
    ShowSpeed(false);
}

void BattleWindow::ShowSpeed(bool fast) {
    // Held, the button looks pressed and lit and says how fast: off, it is as laid out.
    if (!m_btnSpeed) return;
    auto* image = m_btnSpeed->GetGameObject()->GetComponent<Framework::Image>();
    Framework::Text* label = m_textSpeed;
    // The laid-out look is recorded once, on the first press. Without the flag, a second down with
    // no up between would save the pressed sprite and the speed text as the normal ones.
    if (fast && !m_SpeedLook.saved) {
        m_SpeedLook.saved = true;
        if (image) m_SpeedLook.sprite = image->SpriteName(), m_SpeedLook.color = image->GetColor();
        if (label) m_SpeedLook.text = label->SourcePlainText();
    }
    // Nothing is recorded before the first press, so a release then has nothing to put back.
    if (!m_SpeedLook.saved) return;
    if (image) {
        image->SetSprite(fast ? "Ui_Button_Pressed" : m_SpeedLook.sprite);
        image->SetColor(fast ? Engine::Color{0.55f, 1.f, 0.6f, 1.f} : m_SpeedLook.color);
    }
    if (label) label->SetText(fast ? std::string(N_("加速中 ×4")) : m_SpeedLook.text);
}

} // namespace GameLogic
