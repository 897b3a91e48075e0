#pragma once
// BackGesture: the phone's back (the key "AC Back") outside a battle, where the battle's
// own windows answer it. It closes the topmost window that has a close button, as a tap
// on that button does; over the bare start menu a first back shows a tip and a second
// within two seconds leaves the game to the system. Escape on a desktop keyboard is not
// the phone's back and is left alone. Owns its engine callback id only.
namespace GameLogic {

class BackGesture {
public:
    static void Install();
    static void Uninstall();
    static constexpr double LeaveWindowSeconds = 2.0;
};

} // namespace GameLogic
