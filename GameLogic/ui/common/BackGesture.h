#pragma once
// BackGesture: the phone's back over the bare start menu where the platform offers no
// quit (a browser tab): a first back shows a tip, a second within two seconds leaves
// the game to the system. Every other window answers the back itself (UIWindow::OnBack,
// dispatched by the UI module for Esc and the back key alike). Holds the time of the
// last first back only.
namespace GameLogic {

class BackGesture {
public:
    // Always true: the start menu has taken the back.
    static bool AtStartMenu();
    static constexpr double LeaveWindowSeconds = 2.0;
};

} // namespace GameLogic
