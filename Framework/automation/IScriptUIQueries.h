#pragma once
// IScriptUIQueries: the window queries an automation script needs (is a window of a
// class open, where is an element, is it visible, what does its label say). The UI
// toolkit's adapter implements it; tests can give a fake.
#include "Engine/math/Rect.h"
#include "Engine/math/Vector.h"

#include <string>
#include <vector>

namespace Framework {

struct ScriptElement {
    bool visible = false;         // itself and every parent active, inside a showing window
    Engine::Vector2 screenCentre; // screen pixels, origin top-left
    bool hasText = false;         // a label on the element
    std::string text;             // as shown (current language)
    std::string sourceText;       // before translation
    Engine::Rect screenRect;      // its whole rectangle, screen pixels
};

// A visible label that runs past its rectangle, or shows a text no catalogue has.
struct ScriptTextProblem {
    std::string window;
    std::string path;
    std::string text;
    std::string what;
};

class IScriptUIQueries {
public:
    virtual ~IScriptUIQueries() = default;
    // A window of that class is loaded and not hidden.
    virtual bool IsWindowOpen(const std::string& windowClass) = 0;
    // False with a reason when the window is not open or the path names nothing.
    virtual bool FindElement(const std::string& windowClass, const std::string& path, ScriptElement& out,
                             std::string& error) = 0;
    // Every visible label of the open windows whose shown text does not fit it.
    virtual std::vector<ScriptTextProblem> OverflowingTexts() { return {}; }
    // Every visible label showing a source text the current language has no entry for.
    virtual std::vector<ScriptTextProblem> UntranslatedTexts() { return {}; }
};

} // namespace Framework
