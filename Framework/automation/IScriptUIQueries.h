#pragma once
// IScriptUIQueries: the window queries an automation script needs (is a window of a
// class open, where is an element, is it visible, what does its label say). The UI
// toolkit's adapter implements it; tests can give a fake.
#include "Engine/math/Vector.h"

#include <string>

namespace Framework {

struct ScriptElement {
    bool visible = false;          // itself and every parent active, inside a showing window
    Engine::Vector2 screenCentre;  // screen pixels, origin top-left
    bool hasText = false;          // a label on the element
    std::string text;
};

class IScriptUIQueries {
public:
    virtual ~IScriptUIQueries() = default;
    // A window of that class is loaded and not hidden.
    virtual bool IsWindowOpen(const std::string& windowClass) = 0;
    // False with a reason when the window is not open or the path names nothing.
    virtual bool FindElement(const std::string& windowClass, const std::string& path, ScriptElement& out,
                             std::string& error) = 0;
};

} // namespace Framework
