#pragma once
// PageQueries: what the page (and the browser tests driving it with real touches)
// may ask the running game, as one exported C function returning JSON: where a
// window's element or a planet is on the screen, whether a window is open, and the
// main camera's zoom and position. Read-only; owns nothing (answers go through the
// same query interfaces the automation scripts use).
namespace Framework {

class PageQueries {
public:
    // Text of the last answer; valid until the next call.
    static const char* Answer(const char* what, const char* a, const char* b);
};

} // namespace Framework
