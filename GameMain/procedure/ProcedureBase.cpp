/*
 * Gives the launcher's procedures their shared ways of handling a failure: composing the reason
 * text, offering a retry and falling back to the content on the device. ShowRetryBox ties them
 * together, as its buttons lead to the caller's retry, to QuitApp or to PlayDeviceContent, which
 * moves on to the next procedure.
 */
#include "GameMain/procedure/ProcedureBase.h"

#include "Framework/i18n/Localization.h"

#include <vector>

#include "Framework/core/Log.h"
#include "Framework/event/EventBus.h"
#include "Framework/resource/ResourceManager.h"
#include "GameMain/launcher/LauncherSettings.h"
#include "GameMain/launcher/LoadText.h"
#include "GameMain/launcher/UILoadTip.h"
#include "GameMain/launcher/UILoadUpdate.h"
#include "GameMain/procedure/ProcedureLoadAssembly.h"
#include "GameMain/procedure/ProcedurePreload.h"

namespace GameMain {

// Exits with code 1, so whoever started the game can tell this from a normal quit.
void ProcedureBase::QuitApp() { LauncherSettings::Current().Quit(1); }

std::string ProcedureBase::ReasonText(const std::string& prefix, const std::string& error) {
    using Framework::Tr;
    // The technical part (a URL, a client's own words) after a translated label.
    if (error.empty()) return Tr(prefix);
    return Tr(prefix) + "\n\n<color=#FF0000>" + Framework::Log::Format(Tr(N_("详情：{0}")), error) + "</color>";
}

// Puts reasons joined by "; " on lines of their own. "a; b; c" with shown 2 gives "a", "b" and a
// line counting 1 more. Empty input still makes one empty part, so the result is empty when shown
// is at least 1.
std::string ProcedureBase::ShortReasons(const std::string& reasons, size_t shown) {
    constexpr size_t kMaxReasonBytes = 160;
    std::vector<std::string> parts;
    for (size_t at = 0; at <= reasons.size();) {
        size_t end = reasons.find("; ", at);
        if (end == std::string::npos) end = reasons.size();
        parts.push_back(reasons.substr(at, end - at));
        at = end + 2;
    }
    std::string out;
    for (size_t i = 0; i < parts.size() && i < shown; ++i) {
        std::string part = parts[i];
        if (part.size() > kMaxReasonBytes) {
            // Steps back while the byte at the cut continues a character. With three-byte
            // characters, byte 160 lies inside the 54th, so the cut moves to 159 and keeps 53
            // whole ones.
            size_t cut = kMaxReasonBytes;
            while (cut > 0 && (static_cast<unsigned char>(part[cut]) & 0xC0) == 0x80) --cut; // whole UTF-8 characters
            part = part.substr(0, cut) + "...";
        }
        out += (i ? "\n" : "") + part;
    }
    if (parts.size() > shown)
        out += "\n" + Framework::Log::Format(Framework::Tr(N_("……另有{0}条原因")), parts.size() - shown);
    return out;
}

void ProcedureBase::PlayDeviceContent() {
    auto& resources = Framework::ResourceManager::Instance();
    // The order matters: the version is read from the manifest after the revert, and the event
    // goes out last so that the progress window reads the new version.
    resources.RevertToWholeContent();
    resources.SetPackageVersion(resources.GetManifest().Version());
    Framework::Log::Info("Playing the content on the device: {0}", resources.PackageVersion());
    Framework::EventBus::Instance().Send(Framework::EventBus::Intern(UILoadUpdate::RefreshVersionEvent));
    if (resources.GetPlayMode() == Framework::PlayMode::Web || resources.UpdatableWhilePlaying())
        Change<ProcedurePreload>();
    else Change<ProcedureLoadAssembly>();
}

void ProcedureBase::ShowRetryBox(const std::string& text, LoadStyle::StyleEnum style, std::function<void()> onRetry) {
    // Playing the device's content is offered only when the resource manager reports it playable;
    // otherwise the choice is retry or quit.
    if (!Framework::ResourceManager::Instance().IsPlayable()) {
        UILoadTip::ShowMessageBox(text, MessageShowType::TwoButton, style, std::move(onRetry), &ProcedureBase::QuitApp);
        return;
    }
    // The third action captures this, so the procedure has to outlive the box.
    UILoadTip::ShowMessageBox(text, style, std::move(onRetry), &ProcedureBase::QuitApp,
                              LoadText::Instance().Label_Btn_PlayLocal, [this] { PlayDeviceContent(); });
}

} // namespace GameMain
