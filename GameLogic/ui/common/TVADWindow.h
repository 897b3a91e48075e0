#pragma once
// TVADWindow: the offer to watch a rewarded video for energy crystals. Watching
// asks the ad service for a video and closes; the reward comes later, from the ad.
// Its close button, a tap outside the offer, Esc and back close it.
#include "Framework/async/Task.h"
#include "Framework/ui/UIWindow.h"

namespace Framework {
class Button;
}

namespace GameLogic {

class TVADWindow : public Framework::UIWindow {
protected:
    void ScriptGenerator() override;
    bool OnBack() override; // Esc or back closes it, as its close button does
    void RegisterEvent() override;

private:
    Framework::Task<> OnClickWatchAD();
    Framework::Task<> OnClickClose();

    Framework::Button* m_btnAnyClose = nullptr; // the dimmed area around the offer
    Framework::Button* m_btnClose = nullptr;
    Framework::Button* m_btnWatchAD = nullptr;
    bool m_Closing = false;
};

} // namespace GameLogic
