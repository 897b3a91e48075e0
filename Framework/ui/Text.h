#pragma once
// Text: a label in the engine's default font (CJK included): size, colour,
// alignment inside its rectangle, word wrapping at the rectangle's width, rich-text
// colour tags (<color=#RRGGBB>...</color>, <color=#RRGGBBAA>) and its preferred
// size for layouts.
#include "Framework/ui/Graphic.h"

#include <string>
#include <vector>

namespace Framework {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }
    std::string TypeName() const override { return "Text"; }
    void Deserialize(const Engine::Properties& fields) override;
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<Text>(*this); }

    const std::string& GetText() const { return m_text; }
    void SetText(const std::string& text) { m_text = text; }
    const std::string& text() const { return m_text; }
    // The text without rich-text tags (what the player reads).
    std::string PlainText() const;

    int fontSize = 36;         // canvas units
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wordWrapping = true;  // wrap at the rectangle's width
    bool richText = true;
    float lineSpacing = 1.f;   // multiple of the font's line height

    void SetFontSize(int size) { fontSize = size; }

    // Width the text needs on one line (no wrapping), canvas units; 0 for empty.
    float PreferredWidth() const override;
    // Height of the text wrapped at the rectangle's width.
    float PreferredHeight() const override;

    void Draw(UIDrawContext& ctx, float groupAlpha) override;

    // Rich-text runs: text pieces with their colour (the base colour when untagged).
    struct Run {
        std::string text;
        bool hasColor = false;
        Engine::Color color;
    };
    static std::vector<Run> ParseRich(const std::string& text, bool rich);

private:
    std::string m_text;
};

} // namespace Framework
