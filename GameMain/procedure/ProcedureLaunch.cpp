/*
 * Prepares what the rest of the launcher relies on: language, progress window, sound and store
 * SDK, all set up in OnEnter in that order. The next update then moves on to the splash. Language
 * and sound come from the settings store, with defaults where nothing is stored, and the language
 * choice may also write a corrected value back.
 */
#include "GameMain/procedure/ProcedureLaunch.h"

#include "Engine/audio/Audio.h"
#include "Framework/core/Log.h"
#include "Framework/i18n/Localization.h"
#include "Framework/resource/ResourceManager.h"
#include "Framework/settings/SettingsStore.h"
#include "GameMain/launcher/LauncherSettings.h"
#include "GameMain/launcher/StoreSdk.h"
#include "GameMain/launcher/UILoadMgr.h"
#include "GameMain/procedure/ProcedureSplash.h"

namespace GameMain {

using Framework::Log;

void ProcedureLaunch::OnEnter(ProcedureOwner& owner) {
    ProcedureBase::OnEnter(owner);
    // The language first: the progress window is made at once, in it.
    InitLanguage();
    UILoadMgr::Initialize();
    InitSound();
    InitStoreSdk();
}

// The change waits for the first update, so OnEnter has finished its whole setup before the
// procedure is left.
void ProcedureLaunch::OnUpdate(ProcedureOwner&, float, float) { Change<ProcedureSplash>(); }

// Picks the language by rank: a readable forced language wins and ends the search, then a readable
// stored name, then the editor's setting in editor mode, then the current language. Whatever comes
// out of the last three must be supported, or English takes its place.
void ProcedureLaunch::InitLanguage() {
    using Framework::Language;
    using Framework::Localization;
    const auto mode = Framework::ResourceManager::Instance().GetPlayMode();
    const LauncherSettings& settings = LauncherSettings::Current();
    auto& localization = Localization::Instance();
    // Until a language is chosen, the game speaks the desktop's.
    Language language = localization.CurrentLanguage();
    if (!settings.ForcedLanguage.empty() && Localization::Parse(settings.ForcedLanguage, language)) {
        // The command line decides for this run and leaves the stored choice alone.
        localization.SetLanguage(language);
        Log::Info("Init language settings complete, current language is '{0}'.", Localization::Name(language));
        return;
    }
    if (mode == Framework::PlayMode::Editor) {
        // In the editor with no language set, the current one stays: its catalogue is reloaded and
        // the stored setting is neither read nor changed.
        if (settings.EditorLanguage.empty()) {
            localization.Reload();
            return;
        }
        Localization::Parse(settings.EditorLanguage, language);
    }
    auto& store = Framework::SettingsStore::Instance();
    bool replace = false;
    // With no stored name and a supported language, nothing is written here, so a player who has
    // not chosen keeps following the current language.
    if (store.HasKey("Setting.Language")) {
        const std::string name = store.GetString("Setting.Language");
        Language stored;
        if (Localization::Parse(name, stored)) {
            language = stored;
            Log::Info("读取游戏本地设置中的语言={0}", name);
        } else {
            // Like a language the game does not ship: English, and the setting mended.
            Log::Error("Init language error, reason {0}", "'" + name + "' is not a language name");
            replace = true;
        }
    }
    // Two cases end here: a stored name that cannot be read, and a language that reads well but is
    // not supported. Both store English, so the next run finds a valid name and does not repeat
    // the error.
    if (replace || !Localization::IsSupported(language)) {
        language = Language::English;
        store.SetString("Setting.Language", "English");
        store.Save();
    }
    localization.SetLanguage(language);
    Log::Info("Init language settings complete, current language is '{0}'.", Localization::Name(language));
}

// The store keeps "muted" while the audio takes "enabled", hence the negation: a missing key reads
// as false and leaves the channel on, at volume 1. Mute and volume are separate settings, so
// muting does not lose the chosen volume.
void ProcedureLaunch::InitSound() {
    auto& store = Framework::SettingsStore::Instance();
    auto& audio = Engine::Audio::Instance();
    audio.SetEnable(Engine::AudioType::Music, !store.GetBool("Setting.MusicMuted", false));
    audio.SetVolume(Engine::AudioType::Music, store.GetFloat("Setting.MusicVolume", 1.f));
    audio.SetEnable(Engine::AudioType::Sound, !store.GetBool("Setting.SoundMuted", false));
    audio.SetVolume(Engine::AudioType::Sound, store.GetFloat("Setting.SoundVolume", 1.f));
    audio.SetEnable(Engine::AudioType::UISound, !store.GetBool("Setting.UISoundMuted", false));
    audio.SetVolume(Engine::AudioType::UISound, store.GetFloat("Setting.UISoundVolume", 1.f));
    Log::Info("Init sound settings complete.");
}

void ProcedureLaunch::InitStoreSdk() {
    // The client id and token are build settings; a settings-store value overrides them.
    auto& store = Framework::SettingsStore::Instance();
    StoreSdkOptions o;
    o.ClientId = store.GetString(StoreSdk::ClientIdKey, StoreSdk::DefaultClientId);
    o.ClientToken = store.GetString(StoreSdk::ClientTokenKey, StoreSdk::DefaultClientToken);
    o.Region = "mainland China";
    o.PreferredLanguage = "ChineseSimplified";
    o.EnableLog = true;
    o.ShowSwitchAccount = false;
    o.UseAgeRange = false;
    // The launch does not depend on the result; a false one just leaves out the debug line.
    if (StoreSdk::Initialize(o)) Log::Debug("商店SDK初始化完成！");
}

} // namespace GameMain
