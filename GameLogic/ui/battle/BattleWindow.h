#pragma once
// BattleWindow: the battle HUD. Shows the level's name, pause/resume, the hold-to-
// speed-up button, the options button, the player's portrait with their planet and
// being counts, one EnemyStatUIItem per enemy race and the crew number that follows
// the finger while a crew is dragged out. Owns its enemy panels (as widgets) and
// whether it holds the game at four times speed.
#include "Engine/math/Color.h"
#include "Engine/math/Rect.h"
#include "Framework/ui/UIWindow.h"

#include <string>
#include <vector>

namespace Framework {
class Button;
class Image;
class Text;
}

namespace GameLogic {

class EnemyStatUIItem;
class Level;

class BattleWindow : public Framework::UIWindow {
public:
    static constexpr float SpeedUpScale = 4.f;
    // The crew number sits this far left of and above the finger (canvas units: 0.6
    // UI world units).
    static constexpr float CrewNumOffset = 60.f;

    const std::vector<EnemyStatUIItem*>& EnemyItems() const { return m_EnemyItems; }
    // The screen rectangles (pixels, y down) of the HUD over the battle: top bar,
    // bottom panel, its buttons and the enemy panels. The battle camera frames around them.
    std::vector<Engine::Rect> HudScreenRects() const;
    // The floating crew text for `count` of the selected planet: "12 · 60%", and
    // "all 20" once the drag is past the "all" mark.
    static std::string CrewText(int count);

protected:
    void ScriptGenerator() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;
    // The pause controls follow the level's reasons.
    void OnUpdate() override;
    // Esc (or the system back) opens the option popup, which pauses, when the
    // battle itself did not use it.
    bool OnBack() override;

private:
    void OnLoadCrewAmountChange(int curVal);
    void OnRacePlanetChanged(int raceID, int curVal);
    void OnRacePopulationChanged(int raceID, int curVal);
    void OnClickPauseBtn();
    void OnClickResumeBtn();
    void OnClickOptionBtn();
    void OnSpeedDown();
    void OnSpeedUp();
    Framework::Task<> SetTopBarPauseAfterFrame(bool pause);
    // Pause and resume buttons and the paused label, from the level's pause reasons.
    void ShowPauseState(const Level* level);
    void ShowSpeed(bool fast);
    Framework::Task<> SendAfterFrame(int eventId);
    Framework::Task<> ShowOptionAfterFrame();

    Framework::Text* m_tmpLevelInfo = nullptr;
    Framework::Text* m_tmpDifficulty = nullptr; // the difficulty under the level's name
    Framework::Button* m_btnPause = nullptr;
    Framework::Button* m_btnResume = nullptr;
    Engine::Transform* m_tfEnemyRaceRoot = nullptr;
    Engine::GameObject* m_itemEnemyStat = nullptr;
    Framework::Image* m_imgPlayerHead = nullptr;
    Framework::Text* m_tmpBeingsNum = nullptr;
    Framework::Text* m_tmpPlanetsNum = nullptr;
    Framework::Button* m_btnOption = nullptr;
    Framework::Button* m_btnSpeed = nullptr;
    Framework::Text* m_textSpeed = nullptr;
    struct {
        bool saved = false;
        std::string sprite, text;
        Engine::Color color;
    } m_SpeedLook; // the button as laid out, put back when the speed ends
    Framework::Text* m_textCrewNum = nullptr;
    Engine::GameObject* m_goPaused = nullptr;
    bool m_OptionAsked = false; // the popup is on its way (it opens a frame later)

    std::vector<EnemyStatUIItem*> m_EnemyItems;
    bool m_SpeedHeld = false;
};

} // namespace GameLogic
