/*
 * Turns the run's options and the stored settings into launcher settings and resource manager
 * state, then builds the procedure machine and starts it. Configure does the first part and Start
 * the second; Start neither calls Configure nor checks that it ran, so the order is up to the
 * caller. The content rules are handed over as callbacks, which run later than Configure and
 * therefore capture none of its locals.
 */
#include "GameMain/launcher/Launcher.h"

#include "Engine/scene/ComponentRegistry.h"
#include "Framework/fsm/ProcedureManager.h"
#include "GameMain/adapt/AutoReferenceResolution.h"
#include "GameMain/adapt/SafeArea.h"
#include "Framework/resource/ContentVersion.h"
#include "Framework/resource/RequiredAssets.h"
#include "Framework/resource/ResourceManager.h"
#include "Framework/settings/SettingsStore.h"
#include "GameMain/launcher/LauncherSettings.h"
#include "GameMain/procedure/Procedures.h"
#include "GameProto/ContentTablesCheck.h"

namespace GameMain {

void Launcher::Configure(const GameBase::LaunchOptions& options, const std::string& builtinContentDir,
                         const std::string& appVersion) {
    LauncherSettings& s = LauncherSettings::Current();
    auto& store = Framework::SettingsStore::Instance();
    s.BuiltinContentDir = builtinContentDir;
    s.AppVersion = appVersion;
    s.ForcedLanguage = options.Language;
    // An empty data folder gives an empty path instead of "/content", which would point at the
    // root of the file system.
    s.DeviceContentDir = options.DataDir.empty() ? std::string() : options.DataDir + "/content";
    // The command line overrides the stored settings.
    s.HostServerURL = !options.Server.empty() ? options.Server : store.GetString("Launcher.HostServerURL");
    // The main server is the default for the fallback, so HostServerURL has to be settled before
    // this line.
    s.FallbackHostServerURL = store.GetString("Launcher.FallbackHostServerURL", s.HostServerURL);
    s.UpdateDataUrl = !options.UpdateUrl.empty() ? options.UpdateUrl : store.GetString("Launcher.UpdateDataURL");
    // There is no separate switch: an address from either source turns remote update data on.
    s.EnableUpdateData = !s.UpdateDataUrl.empty();
    s.UpdatableWhilePlaying = store.GetBool("Launcher.UpdatableWhilePlaying", false);

    auto& resources = Framework::ResourceManager::Instance();
    Framework::PlayMode mode = Framework::PlayMode::Offline;
    Framework::ParsePlayMode(options.Mode, mode);
    resources.SetPlayMode(mode);
    resources.SetHostServerURL(s.HostServerURL);
    resources.SetFallbackHostServerURL(s.FallbackHostServerURL);
    resources.SetUpdatableWhilePlaying(s.UpdatableWhilePlaying);
    resources.SetCacheDir(s.DeviceContentDir);
    // What the game needs of any content it plays, and no update to an older version.
    Framework::ContentRules rules;
    rules.check = [](const Framework::Manifest& m) {
        return Framework::JoinProblems(Framework::RequiredAssets::Missing(m), "; ");
    };
    rules.compareVersions = &Framework::ContentVersion::Compare;
    rules.checkFiles = [](const Framework::Manifest& m, const Framework::ContentRules::AssetReader& read) {
        // The reader passed to Run captures the manifest and the read callback by reference, so it
        // is valid only during this call. An asset that the manifest does not list counts as
        // unreadable, without calling read.
        const auto problems = GameConfig::ContentTablesCheck::Run([&](const std::string& asset, std::vector<uint8_t>& out) {
            const Framework::AssetInfo* info = m.Find(asset);
            return info && read(*info, out);
        });
        std::string text;
        // Keeps the message short: five problems give the first three and "; and 2 more", and none
        // gives an empty text.
        for (size_t i = 0; i < problems.size() && i < 3; ++i) text += (i ? "; " : "") + problems[i];
        if (problems.size() > 3) text += "; and " + std::to_string(problems.size() - 3) + " more";
        return text;
    };
    resources.SetContentRules(rules);
    // The transfer limits; stored values exist for tests of slow networks.
    Framework::DownloadLimits limits;
    // A stored value below its least is replaced by the built-in limit, not raised to the least: a
    // rate window of 0.05 against a least of 0.1 yields the default window. The fallback passes
    // through float on its way into the store call.
    auto stored = [&store](const char* key, double fallback, double least) {
        const double v = store.GetFloat(key, float(fallback));
        return v >= least ? v : fallback;
    };
    limits.minBytesPerSecond = stored("Launcher.DownloadMinBytesPerSecond", limits.minBytesPerSecond, 1.0);
    limits.rateWindowSeconds = stored("Launcher.DownloadRateWindowSeconds", limits.rateWindowSeconds, 0.1);
    limits.deadlineGraceSeconds = stored("Launcher.DownloadDeadlineGraceSeconds", limits.deadlineGraceSeconds, 0.1);
    resources.SetDownloadLimits(limits);
}

// Safe to call again, since Start calls it too. The check looks at "SafeArea" alone and stands for
// both components, so they have to be registered together; a component added here is skipped as
// well once that name is known.
void Launcher::RegisterComponents() {
    if (Engine::ComponentRegistry::IsRegistered("SafeArea")) return;
    Engine::ComponentRegistry::Register<SafeArea>("SafeArea");
    Engine::ComponentRegistry::Register<AutoReferenceResolution>("AutoReferenceResolution");
}

bool Launcher::Start() {
    RegisterComponents();
    auto& procedures = Framework::ProcedureManager::Instance();
    // Ownership of the procedures moves to the manager. The type started below has to be among
    // those given here.
    procedures.Initialize(std::make_unique<ProcedureLaunch>(), std::make_unique<ProcedureSplash>(),
                          std::make_unique<ProcedureInitPackage>(), std::make_unique<ProcedureInitResources>(),
                          std::make_unique<ProcedureUpdateVersion>(), std::make_unique<ProcedureUpdateManifest>(),
                          std::make_unique<ProcedureCreateDownloader>(), std::make_unique<ProcedureDownloadFile>(),
                          std::make_unique<ProcedureDownloadOver>(), std::make_unique<ProcedurePreload>(),
                          std::make_unique<ProcedureLoadAssembly>(), std::make_unique<ProcedureStartGame>());
    return procedures.StartProcedure<ProcedureLaunch>();
}

} // namespace GameMain
