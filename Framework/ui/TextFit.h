#pragma once
// TextFit: whether a label's drawn text stays on what it is drawn on. A label often
// fills a button, a strip or a panel (its nearest ancestor with an image): the text
// must stay inside that backing's inner box (its rectangle less the 9-slice side
// borders, where a button's rim is drawn), and inside every clipping mask above it.
// Reads the element tree only.
#include <string>

namespace Framework {

class Text;

class TextFit {
public:
    // True when the drawn text leaves its backing's inner box or a mask; why names
    // the element and by how much.
    static bool LeavesBacking(const Text& text, std::string* why = nullptr);
};

} // namespace Framework
