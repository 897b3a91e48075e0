#pragma once
// GameSettingPopup: the music and sound-effect volume sliders, the language choice
// and the vibration switch (BattleHaptics). A slider change is heard at once (the audio service's volume) and kept in
// the settings store; the store is written to disk when the popup closes. A
// language is shown at once in every open window and saved straight away. Owns
// nothing beyond its bindings.
#include "Framework/async/Task.h"
#include "Framework/i18n/Localization.h"
#include "Framework/ui/UIWindow.h"

#include <string>
#include <vector>

namespace Framework {
class Button;
class Slider;
class Text;
}

namespace GameLogic {

class GameSettingPopup : public Framework::UIWindow {
public:
    static constexpr const char* MusicVolumeKey = "Setting.MusicVolume";
    static constexpr const char* SoundVolumeKey = "Setting.SoundVolume";
    static constexpr const char* LanguageKey = "Setting.Language";

    // A 0..1 value as a whole-number percentage ("P0": 0.5 -> "50%", halves away from zero).
    static std::string FormatPercent(float value);

protected:
    void ScriptGenerator() override;
    bool OnBack() override; // Esc or back closes it, as its close button does
    void RegisterEvent() override;
    void OnRefresh() override;

private:
    void OnMusicValueChanged(float value);
    void OnSFXValueChanged(float value);
    void OnLanguageChosen(Framework::Language language);
    void OnVibrationToggled();
    void RefreshVibration();
    void RefreshLanguage();
    Framework::Task<> CloseAsync();

    Framework::Slider* m_sliderMusic = nullptr;
    Framework::Text* m_tmpMusicValue = nullptr;
    Framework::Slider* m_sliderSFX = nullptr;
    Framework::Text* m_tmpSFXValue = nullptr;
    Framework::Button* m_btnClose = nullptr;
    Framework::Button* m_btnVibration = nullptr;
    Framework::Text* m_tmpVibration = nullptr;
    struct LanguageButton {
        Framework::Language language;
        Framework::Button* button = nullptr;
        Engine::GameObject* selected = nullptr;
    };
    std::vector<LanguageButton> m_languageButtons;
    bool m_closing = false;
};

} // namespace GameLogic
