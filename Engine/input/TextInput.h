#pragma once
// TextInput: the system's own text entry for a focused text field. In the browser it is
// an input element the page places over the field, so a phone's soft keyboard opens,
// composes and types into it; the field takes that text. On the desktop there is none:
// keys reach the field as key presses. Owns nothing (the page owns its element).
#include "Engine/math/Rect.h"

#include <string>

namespace Engine {

class TextInput {
public:
    enum class Kind { Text, Number };
    // Opens the entry over rect (screen pixels) holding text; maxChars 0: no limit.
    static void Begin(const Rect& rect, const std::string& text, Kind kind, int maxChars);
    static void End();
    // The field's text changed by other means (key presses): the entry shows it.
    static void SetText(const std::string& text);
    // Whether the system's entry is open and types for the field (key presses then
    // carry no text of their own).
    static bool IsActive();
    // The entry's text when it changed since the last call, and whether the edit ended
    // (Return, the keyboard closed, the entry left).
    static bool Poll(std::string& text, bool& ended);
};

} // namespace Engine
