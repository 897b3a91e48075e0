#pragma once
// Text: a label in the engine's default font (CJK included): size, colour,
// alignment inside its rectangle, word wrapping at the rectangle's width, rich-text
// colour tags (<color=#RRGGBB>...</color>, <color=#RRGGBBAA>) and its preferred
// size for layouts. It holds the source text (and the values of its {0}
// placeholders) and shows it in the current language each time it draws, so a
// change of language reaches every label at once. Best fit shrinks the glyphs
// (down to minFontSize) until the shown text fits the rectangle.
#include "Engine/math/Rect.h"
#include "Framework/ui/Graphic.h"

#include <string>
#include <vector>

namespace Framework {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }
    std::string TypeName() const override { return "Text"; }
    void Deserialize(const Engine::Properties& fields) override;
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<Text>(*this); }

    // The source text as set (before translation).
    const std::string& GetText() const { return m_text; }
    void SetText(const std::string& text) {
        m_text = text;
        m_args.clear();
    }
    // A source text with placeholders and their values (values that are texts of
    // their own, such as a race name, are translated too).
    void SetText(const std::string& source, std::vector<std::string> args) {
        m_text = source;
        m_args = std::move(args);
    }
    const std::vector<std::string>& GetArgs() const { return m_args; }
    const std::string& text() const { return m_text; }
    // What the player reads: translated, placeholders filled, tags kept.
    std::string ShownText() const;
    // The shown text without rich-text tags.
    std::string PlainText() const;
    // The source text without tags and placeholders filled untranslated.
    std::string SourcePlainText() const;
    // The source text with its placeholders filled, tags kept.
    std::string SourceFilled() const;

    int fontSize = 36; // canvas units
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wordWrapping = true; // wrap at the rectangle's width
    bool richText = true;
    float lineSpacing = 1.f; // multiple of the font's line height
    bool translate = true;   // false: shown as written (a language's own name)
    bool bestFit = false;    // shrink to fit the rectangle
    int minFontSize = 18;    // best fit's smallest size

    void SetFontSize(int size) { fontSize = size; }

    // Width the text needs on one line (no wrapping), canvas units; 0 for empty.
    float PreferredWidth() const override;
    // Height of the text wrapped at the rectangle's width.
    float PreferredHeight() const override;

    void Draw(UIDrawContext& ctx, float groupAlpha) override;

    // The size the shown text is drawn at (fontSize unless best fit shrinks it).
    int EffectiveFontSize() const;
    // Whether the shown text runs past its rectangle (wider than it on a line, or
    // taller); why says by how much. Empty text never overflows.
    bool Overflows(std::string* why = nullptr) const;
    // Where the glyphs are drawn inside the rectangle (local canvas units, origin at
    // the pivot, y up), as the alignment places them; may stick out of it.
    Engine::Rect DrawnLocalRect() const;

    // The lines a text wraps into at px in a box maxWidth wide (<= 0: no wrapping):
    // after spaces, between CJK characters, never before a closing mark.
    static std::vector<std::string> WrapLines(const std::string& shown, int px, float maxWidth);

    // Rich-text runs: text pieces with their colour (the base colour when untagged).
    struct Run {
        std::string text;
        bool hasColor = false;
        Engine::Color color;
    };
    static std::vector<Run> ParseRich(const std::string& text, bool rich);
    // The colour of words the source marks 【like this】.
    static constexpr Engine::Color EmphasisColor{1.f, 0.84f, 0.31f, 1.f};

private:
    struct Fit {
        std::string shown;
        float w = -1.f, h = -1.f;
        int base = 0, lowest = 0;
        int size = 0;
    };
    std::string m_text;
    std::vector<std::string> m_args;
    mutable Fit m_fit; // best fit of the last shown text and rectangle
};

} // namespace Framework
