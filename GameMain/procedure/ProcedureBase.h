#pragma once
// ProcedureBase: the launcher's base of its procedures. Keeps the owner (the
// running procedure machine) it was entered with, so a transition made after an
// asynchronous wait or from a dialog button goes through that owner, and a
// lifetime token that ends the procedure's tasks when it is left.
#include "Framework/async/LifetimeToken.h"
#include "Framework/fsm/ProcedureBase.h"
#include "Framework/fsm/ProcedureManager.h"
#include "GameMain/launcher/LoadStyle.h"

#include <functional>

#include <string>

namespace GameMain {

using ProcedureOwner = Framework::ProcedureOwner;

class ProcedureBase : public Framework::ProcedureBase {
public:
    ProcedureOwner* Owner() const { return m_owner; }

protected:
    void OnEnter(ProcedureOwner& owner) override { m_owner = &owner; }
    void OnLeave(ProcedureOwner& owner, bool isShutdown) override {
        (void)owner, (void)isShutdown;
        m_lifetime.Reset(); // a task still waiting must not change state after we left
    }

    template <class TProcedure>
    bool Change() {
        return m_owner && m_owner->template ChangeState<TProcedure>();
    }

    // The player chose to leave from a launcher dialog: the launch did not complete.
    static void QuitApp();
    // "<prefix>\n\n<color=#FF0000>详情：<error></color>", translated (the error as it is)
    static std::string ReasonText(const std::string& prefix, const std::string& error);
    // A list of reasons ("a; b; c; ...") cut to what a box holds: the first few, each
    // of sane length, then how many more there are (the log has them all).
    static std::string ShortReasons(const std::string& reasons, size_t shown = 3);

    // Goes on with the last content that is whole on the device: an update whose
    // files are not all verified is dropped first. Web mode (and updating while
    // playing) preloads; otherwise the game logic is loaded at once.
    void PlayDeviceContent();
    // A retry box (confirm retries, cancel quits) that also offers to play the
    // content on the device when there is whole content to play.
    void ShowRetryBox(const std::string& text, LoadStyle::StyleEnum style, std::function<void()> onRetry);

    Framework::LifetimeToken m_lifetime;
    ProcedureOwner* m_owner = nullptr;
};

} // namespace GameMain
