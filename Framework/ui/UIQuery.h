#pragma once
// UIQuery: what automation scripts and tests ask of the UI by name: is a window of
// a class open, the object at a path inside it, whether it is visible, where its
// centre is on screen and the text of its label.
#include "Engine/math/Rect.h"
#include "Engine/math/Vector.h"

#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Framework {

class UIWindow;

struct UIElementInfo {
    bool windowOpen = false;      // a window of the class is loaded and not hidden
    bool found = false;           // the path exists inside it
    bool visible = false;         // active, window showing, not faded out, not clipped away
    Engine::Vector2 screenCenter; // screen pixels
    Engine::Rect screenRect;      // screen pixels, y down
    bool hasText = false;         // a Text or an InputField's text
    std::string text;             // the plain text as shown (rich-text tags removed)
    std::string sourceText;       // the same before translation
    std::string error;            // why not found, one line
};

class UIQuery {
public:
    static UIWindow* FindWindow(const std::string& windowName);
    // path relative to the window's object; "" is the window's object itself.
    static Engine::GameObject* FindElement(const std::string& windowName, const std::string& path);
    static UIElementInfo Query(const std::string& windowName, const std::string& path);
    // Visible to the player: active in the hierarchy, in a showing window, every
    // drawn at an alpha of at least kMinVisibleAlpha (the CanvasGroups above times its
    // own graphic, unless that graphic is a hit area), and its centre inside every
    // clip above.
    // Below this alpha (its groups times its own graphic) an element counts as hidden.
    static constexpr float kMinVisibleAlpha = 0.05f;
    static bool IsVisible(const Engine::GameObject* go);

    // The visible labels of every showing window, with their paths in the window.
    struct Label {
        std::string window;
        std::string path;
        const class Text* text = nullptr;
    };
    static std::vector<Label> VisibleLabels();
};

} // namespace Framework
