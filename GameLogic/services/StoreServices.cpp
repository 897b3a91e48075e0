#include "GameLogic/services/StoreServices.h"

#include "Framework/ui/UIModule.h"
#include "GameLogic/services/LocalAdWindow.h"
#include "GameLogic/services/LocalLoginWindow.h"
#include "GameLogic/services/StoreAdManager.h"
#include "GameLogic/services/StoreLoginWindow.h"
#include "GameLogic/ui/common/CommonUISeams.h"

namespace GameLogic {

void RegisterStoreServices() {
    using Framework::UILayer;
    using Framework::WindowAttribute;
    auto& ui = Framework::UIModule::Instance();
    ui.RegisterWindow<StoreLoginWindow>("StoreLoginWindow", WindowAttribute{UILayer::UI, true, 10.f, {}});
    // The platform's own screens stand above everything of the game's.
    ui.RegisterWindow<LocalLoginWindow>("LocalLoginWindow", WindowAttribute{UILayer::System, false, 0.f, {}});
    ui.RegisterWindow<LocalAdWindow>("LocalAdWindow", WindowAttribute{UILayer::System, true, 0.f, {}});
    // The ad offer's watch button: the only rewarded-video request the game makes.
    CommonUISeams::LoadRewardVideoAd = [](bool horizontal) {
        StoreAdManager::Instance().LoadRewardVideoAd(horizontal).Forget();
    };
}

} // namespace GameLogic
