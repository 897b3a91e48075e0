// The desktop has no text entry of its own: the field types from key presses.
#include "Engine/input/TextInput.h"

namespace Engine {

void TextInput::Begin(const Rect&, const std::string&, Kind, int) {}
void TextInput::End() {}
void TextInput::SetText(const std::string&) {}
bool TextInput::IsActive() { return false; }
bool TextInput::Poll(std::string&, bool& ended) {
    ended = false;
    return false;
}

} // namespace Engine
