/*
 * Shows and changes the volumes, vibration and language of the game. OnRefresh loads the controls
 * from the audio system, the haptics and the localization; from then on each control's listener
 * applies its change at once and puts it in the settings store. Volume and vibration changes reach
 * the disk when the popup closes, whereas a language choice is saved immediately. The close button
 * and the back action share one coroutine that saves, waits for the press animation and closes.
 */
#include "GameLogic/ui/startmenu/GameSettingPopup.h"

#include "Engine/audio/Audio.h"
#include "Framework/ui/Graphic.h"
#include "Framework/ui/UIWidget.h"
#include "Framework/async/Async.h"
#include "Framework/core/Log.h"
#include "Framework/settings/SettingsStore.h"
#include "Framework/ui/Button.h"
#include "Framework/ui/Slider.h"
#include "Framework/ui/Text.h"
#include "Framework/i18n/Localization.h"
#include "GameLogic/ui/startmenu/StartMenuServices.h"
#include "GameLogic/view/BattleHaptics.h"

#include <cmath>

namespace GameLogic {

// Turns a volume into whole percent: 0.456 gives "46%", and 0.125 gives 12.5, which rounds up to
// "13%".
std::string GameSettingPopup::FormatPercent(float value) {
    // std::round rounds halves away from zero, as the "P0" format does.
    const double percent = std::round(static_cast<double>(value) * 100.0);
    // The cast to an integer keeps std::to_string from printing decimals, as in "13.000000%".
    return std::to_string(static_cast<long long>(percent)) + "%";
}

void GameSettingPopup::ScriptGenerator() {
    m_sliderMusic = FindChildComponent<Framework::Slider>("Root/Popup/Content/MusicOption/m_sliderMusic");
    m_tmpMusicValue = FindChildComponent<Framework::Text>("Root/Popup/Content/MusicOption/m_tmpMusicValue");
    m_sliderSFX = FindChildComponent<Framework::Slider>("Root/Popup/Content/SFXOption/m_sliderSFX");
    m_tmpSFXValue = FindChildComponent<Framework::Text>("Root/Popup/Content/SFXOption/m_tmpSFXValue");
    m_btnClose = FindChildComponent<Framework::Button>("Root/Popup/m_btnClose");
    m_btnVibration = FindChildComponent<Framework::Button>("Root/Popup/VibrationOption/m_btnVibration");
    m_tmpVibration = FindChildComponent<Framework::Text>("Root/Popup/VibrationOption/m_btnVibration/Text");
    using Framework::Language;
    const std::pair<Language, const char*> choices[] = {{Language::ChineseSimplified, "m_btnLangSimplified"},
                                                        {Language::ChineseTraditional, "m_btnLangTraditional"},
                                                        {Language::English, "m_btnLangEnglish"}};
    // Emptied first, so running this again does not leave each language in the list twice.
    m_languageButtons.clear();
    for (const auto& [language, name] : choices) {
        const std::string path = std::string("Root/Popup/LanguageOption/") + name;
        // The entry is added even when its button is not found; the loops over the list therefore
        // test button and selected for null.
        LanguageButton b{language, FindChildComponent<Framework::Button>(path), nullptr};
        if (b.button) {
            Engine::Transform* mark = b.button->GetGameObject()->GetTransform()->Find("m_goSelected");
            b.selected = mark ? mark->GetGameObject() : nullptr;
        }
        m_languageButtons.push_back(b);
    }
}

void GameSettingPopup::RegisterEvent() {
    // The controls live in this window's tree, so the listeners go with it.
    if (m_sliderMusic) m_sliderMusic->onValueChanged.AddListener([this](float v) { OnMusicValueChanged(v); }, this);
    if (m_sliderSFX) m_sliderSFX->onValueChanged.AddListener([this](float v) { OnSFXValueChanged(v); }, this);
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { CloseAsync().Forget(Lifetime()); }, this);
    if (m_btnVibration) m_btnVibration->onClick.AddListener([this] { OnVibrationToggled(); }, this);
    for (const auto& b : m_languageButtons) {
        // Copied so that the listener holds the value itself and not a reference into
        // m_languageButtons, whose elements go away when the list is cleared.
        const Framework::Language language = b.language;
        if (b.button) b.button->onClick.AddListener([this, language] { OnLanguageChosen(language); }, this);
    }
}

void GameSettingPopup::OnRefresh() {
    // The sliders show the volumes the audio system is using now, not the numbers in the store.
    const auto& audio = Engine::Audio::Instance();
    const float music = audio.Volume(Engine::AudioType::Music);
    const float sound = audio.Volume(Engine::AudioType::Sound);
    // Setting the value silently keeps OnMusicValueChanged from running, which would write the
    // volume just read back to the audio system and the store.
    if (m_sliderMusic) m_sliderMusic->SetValueWithoutNotify(music);
    if (m_sliderSFX) m_sliderSFX->SetValueWithoutNotify(sound);
    if (m_tmpMusicValue) m_tmpMusicValue->SetText(FormatPercent(music));
    if (m_tmpSFXValue) m_tmpSFXValue->SetText(FormatPercent(sound));
    RefreshLanguage();
    RefreshVibration();
}

void GameSettingPopup::RefreshVibration() {
    if (m_tmpVibration) m_tmpVibration->SetText(BattleHaptics::Enabled() ? N_("开") : N_("关"));
}

// Kept in the store at once; written to disk when the popup closes, as the volumes are.
void GameSettingPopup::OnVibrationToggled() {
    // Stores the opposite of the current setting. The log line and the label then ask
    // BattleHaptics again, so they show what is in force after the write.
    Framework::SettingsStore::Instance().SetBool(BattleHaptics::VibrationKey, !BattleHaptics::Enabled());
    Framework::Log::Info("Vibration {0}", BattleHaptics::Enabled() ? "on" : "off");
    RefreshVibration();
}

// Lights the mark of the current language and turns the others off, so at most one is lit. A
// language without a button here leaves them all dark.
void GameSettingPopup::RefreshLanguage() {
    const Framework::Language current = Framework::Localization::Instance().CurrentLanguage();
    for (const auto& b : m_languageButtons)
        if (b.selected) b.selected->SetActive(b.language == current);
}

void GameSettingPopup::OnLanguageChosen(Framework::Language language) {
    // Every label translates as it draws, so the open windows and the battle
    // change with this call; the choice is on disk before anything else happens.
    Framework::Localization::Instance().SetLanguage(language);
    auto& store = Framework::SettingsStore::Instance();
    // The language is stored by name, so the saved value does not depend on the order of the enum.
    store.SetString(LanguageKey, Framework::Localization::Name(language));
    store.Save();
    Framework::Log::Info("Language set to '{0}'", Framework::Localization::Name(language));
    RefreshLanguage();
}

// Runs for each change the slider reports, so a drag calls it many times. The label, the audible
// volume and the store move together, while the disk write is left to CloseAsync.
void GameSettingPopup::OnMusicValueChanged(float value) {
    if (m_tmpMusicValue) m_tmpMusicValue->SetText(FormatPercent(value));
    Engine::Audio::Instance().SetVolume(Engine::AudioType::Music, value);
    Framework::SettingsStore::Instance().SetFloat(MusicVolumeKey, value);
}

// The same steps for effects, on the Sound volume and its own key; a value of 0.5 reads "50%".
void GameSettingPopup::OnSFXValueChanged(float value) {
    if (m_tmpSFXValue) m_tmpSFXValue->SetText(FormatPercent(value));
    Engine::Audio::Instance().SetVolume(Engine::AudioType::Sound, value);
    Framework::SettingsStore::Instance().SetFloat(SoundVolumeKey, value);
}

Framework::Task<> GameSettingPopup::CloseAsync() {
    if (m_closing) co_return; // a second tap while the button animates
    // Set before the wait below, so a second tap or a back press during the animation returns at
    // once instead of closing twice.
    m_closing = true;
    // Saved before the wait, so the settings do not depend on the animation running to its end.
    Framework::SettingsStore::Instance().Save();
    const float wait = StartMenuServices::PressAnimationSeconds(m_btnClose);
    // With no animation time the popup closes in the same call, without suspending.
    if (wait > 0.f) co_await Framework::Async::Delay(wait, true);
    Close();
}

// Back goes through CloseAsync too, so leaving this way also saves the settings.
bool GameSettingPopup::OnBack() {
    CloseAsync().Forget(Lifetime());
    return true;
}

} // namespace GameLogic
