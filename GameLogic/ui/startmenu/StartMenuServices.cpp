/*
 * Passes the home screen's requests on to the handbook, tips, red-dot, resource and window
 * services. The functions keep no state between calls, and most turn a failed lookup into a plain
 * value the caller can use: an empty list, a null dot, "-", false or 0.
 */
#include "GameLogic/ui/startmenu/StartMenuServices.h"

#include "Framework/ui/Graphic.h"
#include "Framework/ui/UIWidget.h"
#include "Framework/core/Log.h"
#include "Framework/ui/Button.h"
#include "Framework/resource/ResourceManager.h"
#include "Framework/ui/UIModule.h"
#include "GameBase/LaunchOptions.h"
#include "GameLogic/progression/handbook/HandBookManager.h"
#include "GameLogic/ui/behaviours/TouchButtonAni.h"
#include "GameLogic/ui/common/UITipsHelper.h"
#include "GameLogic/ui/reddot/RedNoteBehaviour.h"
#include "GameLogic/ui/reddot/RedNoteMgr.h"

namespace GameLogic {

// The page is copied out, so callers can keep or loop over the result without holding on to the
// manager's own list. A missing page gives an empty list, and their loops simply do nothing.
std::vector<HandBookData> StartMenuServices::HandBookEntries(HandBookType type) {
    if (const auto* page = HandBookManager::Instance().GetPage(type)) return *page;
    Framework::Log::Error("The handbook has no entries of type {0}", static_cast<int>(type));
    return {};
}

void StartMenuServices::ShowTips(const std::string& text, const char* color, int fontSize) {
    UITipsHelper::ShowTips(text, color, fontSize);
}

RedNoteBehaviour* StartMenuServices::CreateRedDot(Framework::UIBase& owner, Engine::Transform* at) {
    return at ? owner.CreateWidget<RedNoteBehaviour>(at->GetGameObject()) : nullptr;
}

// Accepts the null that CreateRedDot returns for a missing node. The type is set before OnUpdate
// so that this pass already covers the new dot.
void StartMenuServices::BindHandbookRedDot(RedNoteBehaviour* dot) {
    if (dot) dot->SetNotifyType(RedNoteNotify::BookHand);
    RedNoteMgr::Instance().OnUpdate();
}

std::string StartMenuServices::AppVersion() {
    const std::string& v = GameBase::LaunchOptions::Current().AppVersion;
    if (v.empty()) {
        Framework::Log::Warning("The app version is not known to this build");
        return "-";
    }
    return v;
}

std::string StartMenuServices::PackageVersion() { return Framework::ResourceManager::Instance().PackageVersion(); }

bool StartMenuServices::ShowWindow(const std::string& windowClass) {
    auto& ui = Framework::UIModule::Instance();
    if (!ui.IsRegistered(windowClass)) {
        Framework::Log::Error("{0} is not registered in this build; nothing to open", windowClass);
        return false;
    }
    // A registered class can still give false, when ShowUI returns no window.
    return ui.ShowUI(windowClass) != nullptr;
}

float StartMenuServices::PressAnimationSeconds(const Framework::Button* button) {
    if (!button) return 0.f;
    const auto* ani = button->GetGameObject()->GetComponent<TouchButtonAni>();
    return ani ? ani->Duration : 0.f;
}

} // namespace GameLogic
