#pragma once
// StartMenuServices: what the home-screen windows ask of other modules, in one place:
// the handbook's entries, floating tips, the handbook red dot, a button's press
// animation and opening another module's window by class name (a class that is not
// registered is logged and nothing opens). Owns nothing.
#include "GameLogic/app/events/HandBookData.h"

#include <string>
#include <vector>

namespace Engine {
class Transform;
}
namespace Framework {
class Button;
class UIBase;
}

namespace GameLogic {

class RedNoteBehaviour;

class StartMenuServices {
public:
    // The handbook page's entries in handbook order (copies); empty, logged, when
    // the handbook has no such page.
    static std::vector<HandBookData> HandBookEntries(HandBookType type);

    static void ShowTips(const std::string& text, const char* color, int fontSize);

    // A red-dot widget on `at`, owned by owner; null (logged) when there is none.
    static RedNoteBehaviour* CreateRedDot(Framework::UIBase& owner, Engine::Transform* at);
    // Binds the dot to the handbook notice and applies pending notices, so it
    // shows the current state.
    static void BindHandbookRedDot(RedNoteBehaviour* dot);
    // The app's version text ("-" when this build does not know it).
    static std::string AppVersion();
    // The version of the content package in use.
    static std::string PackageVersion();

    // Shows the window of that class without arguments; false (logged) when the
    // class is not registered in this build.
    static bool ShowWindow(const std::string& windowClass);
    // Seconds of the press animation the button carries; 0 when it has none.
    static float PressAnimationSeconds(const Framework::Button* button);
};

} // namespace GameLogic
