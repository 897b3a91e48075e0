/*
 * Turns a string into coloured, wrapped lines and either measures or draws them. ShownText
 * translates and fills in the arguments, ParseRich cuts the result into colour runs, and
 * LayoutLines wraps the runs into lines of pieces with measured widths. The measuring methods do
 * this in canvas units at EffectiveFontSize, whereas Draw repeats the layout in screen pixels at
 * the scaled size. Because they share one path, a change to parsing or wrapping affects best fit,
 * overflow checks and drawing together.
 */
#include "Framework/ui/Text.h"

#include "Framework/i18n/Localization.h"

#include "Engine/render/Renderer.h"
#include "Engine/render/TextRenderer.h"
#include "Engine/scene/GameObject.h"
#include "Engine/scene/Properties.h"
#include "Framework/ui/RectTransform.h"
#include "Framework/ui/Utf8.h"
#include "Framework/ui/UICanvas.h"
#include "Framework/core/Log.h"

#include <algorithm>
#include <cmath>

namespace Framework {

using Engine::Vector2;

namespace {

// The index in either table is cast straight to TextAnchor, so both must keep the enum's order:
// three columns per row, top row first. Drawing relies on the same order when it takes alignment %
// 3 as the column and / 3 as the row. Unknown or empty names give def.
TextAnchor ParseAnchor(const std::string& s, TextAnchor def) {
    static const char* names[] = {"UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
                                  "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};
    for (int i = 0; i < 9; ++i)
        if (s == names[i]) return static_cast<TextAnchor>(i);
    // Other spellings: "Top*"/"Bottom*" rows, and "Left", "Center", "Right" for the middle row.
    static const char* alt[] = {"TopLeft", "TopCenter",  "TopRight",     "Left",       "Center",
                                "Right",   "BottomLeft", "BottomCenter", "BottomRight"};
    for (int i = 0; i < 9; ++i)
        if (s == alt[i]) return static_cast<TextAnchor>(i);
    if (s == "Left") return TextAnchor::MiddleLeft;
    if (s == "Center") return TextAnchor::MiddleCenter;
    if (s == "Right") return TextAnchor::MiddleRight;
    return def;
}

struct Piece { // one run's part on one line
    std::string text;
    Engine::Color color;
    float width = 0.f;
};
struct Line {
    std::vector<Piece> pieces;
    float width = 0.f;
};

float Measure(const std::string& s, int px) {
    if (s.empty() || px <= 0) return 0.f;
    return Engine::TextRenderer::Instance().Measure(s, px).x;
}

float LineHeight(int px) {
    Vector2 m = Engine::TextRenderer::Instance().Measure("Ag", px);
    // A renderer that reports no height still gives usable lines: 20 px becomes 24.
    return m.y > 0.f ? m.y : px * 1.2f;
}

// Closing punctuation never starts a line (CJK line breaking): "。" alone on the
// next line reads as a cut.
bool IsClosingMark(const std::string& tok) {
    // Works by whole-token comparison because LayoutLines passes each multi-byte character as a
    // token of its own.
    static const char* const kMarks[] = {"。", "，", "、", "！", "？", "；", "：", "」", "』",
                                         "）", "】", "》", "〉", "”",  "’",  "…",  "．", "～"};
    for (const char* m : kMarks)
        if (tok == m) return true;
    return false;
}

// Takes the last character (an ASCII word whole) off the line, with its colour;
// nothing when that would leave the line empty.
bool TakeLast(Line& line, int px, Piece& out) {
    while (!line.pieces.empty() && line.pieces.back().text.empty()) line.pieces.pop_back();
    if (line.pieces.empty()) return false;
    // Only the last piece is cut, so a word that changes colour midway gives up just its last
    // coloured part.
    Piece& p = line.pieces.back();
    std::string& s = p.text;
    size_t cut = s.size();
    if (static_cast<unsigned char>(s.back()) < 0x80) {
        if (s.back() == ' ') return false; // a break after a space is a fine break
        while (cut > 0 && static_cast<unsigned char>(s[cut - 1]) < 0x80 && s[cut - 1] != ' ') --cut;
    } else {
        while (cut > 0 && (static_cast<unsigned char>(s[cut - 1]) & 0xC0) == 0x80) --cut;
        // The loop stops just after the lead byte, and this step includes it. For "ab" plus a
        // three-byte character, cut goes 5, 4, 3 and then 2, leaving "ab".
        if (cut > 0) --cut;
    }
    // The cut would take the line's only piece whole. With other pieces before it, an emptied
    // piece is removed below instead.
    if (cut == 0 && line.pieces.size() == 1) return false;
    out = {s.substr(cut), p.color, 0.f};
    s.erase(cut);
    // What remains is measured again and the line summed anew, as LayoutLines relies on these
    // widths when it places pieces.
    p.width = Measure(s, px);
    if (s.empty()) line.pieces.pop_back();
    line.width = 0.f;
    for (const Piece& q : line.pieces) line.width += q.width;
    out.width = Measure(out.text, px);
    return true;
}

// Greedy wrapping at maxWidth (<= 0: no wrapping): breaks after spaces and
// between CJK characters (any multi-byte character), and inside a word only when
// the word alone is wider than the line.
std::vector<Line> LayoutLines(const std::vector<Text::Run>& runs, Engine::Color base, int px, float maxWidth) {
    // Starts with one line, so empty text still counts as one line high.
    std::vector<Line> lines(1);
    for (const auto& run : runs) {
        // A tag's colour keeps its own alpha multiplied by the base alpha, so fading the text
        // fades its coloured words too.
        Engine::Color col = run.hasColor ? Engine::Color(run.color.r, run.color.g, run.color.b, run.color.a * base.a)
                                         : base;
        size_t i = 0;
        const std::string& s = run.text;
        while (i < s.size()) {
            if (s[i] == '\n') {
                lines.emplace_back();
                ++i;
                continue;
            }
            // Next token: a word (ASCII non-space run plus trailing spaces) or one multi-byte char.
            size_t j = i;
            // "Hello " with its trailing space is one token, while two CJK characters after it are
            // two tokens, each a possible break.
            if (static_cast<unsigned char>(s[j]) >= 0x80) {
                j += Utf8SequenceLength(static_cast<unsigned char>(s[j]));
            } else {
                while (j < s.size() && s[j] != '\n' && s[j] != ' ' && static_cast<unsigned char>(s[j]) < 0x80) ++j;
                while (j < s.size() && s[j] == ' ') ++j;
            }
            // A multi-byte sequence cut off at the end of the text must not carry j past it.
            j = std::min(j, s.size());
            std::string tok = s.substr(i, j - i);
            i = j;
            Line* line = &lines.back();
            if (line->pieces.empty() || line->pieces.back().color != col) line->pieces.push_back({"", col, 0.f});
            Piece* piece = &line->pieces.back();
            std::string joined = piece->text + tok;
            // Measures the piece with the token joined on, since a piece is drawn as one string.
            // The line then trades the piece's old width for the new one: a line of 80 whose last
            // piece grows from 30 to 45 becomes 95.
            float w = Measure(joined, px);
            float lineW = line->width - piece->width + w;
            // Half a unit of slack absorbs rounding. The test for a width above 0 keeps a token
            // that is too wide from leaving an empty line before it.
            if (maxWidth > 0.f && lineW > maxWidth + 0.5f && line->width > 0.f) {
                // Starts a new line with this token (a closing mark takes the character
                // before it along).
                if (piece->text.empty()) line->pieces.pop_back();
                Piece carried;
                // TakeLast runs only for a closing mark. If it cannot take anything without
                // emptying the line, the mark starts the new line after all.
                const bool carry = IsClosingMark(tok) && TakeLast(*line, px, carried);
                lines.emplace_back();
                line = &lines.back();
                if (carry) {
                    line->pieces.push_back(carried);
                    line->width = carried.width;
                }
                // The carried character may have another colour, in which case the token needs its
                // own piece; otherwise it joins the carried one and is measured with it.
                if (line->pieces.empty() || line->pieces.back().color != col) line->pieces.push_back({"", col, 0.f});
                piece = &line->pieces.back();
                joined = piece->text + tok;
                w = Measure(joined, px);
                lineW = line->width - piece->width + w;
            }
            piece->text = joined;
            line->width = lineW;
            piece->width = w;
        }
    }
    return lines;
}

} // namespace

void Text::Deserialize(const Engine::Properties& f) {
    Graphic::Deserialize(f);
    if (f.Has("text")) m_text = f.GetString("text");
    fontSize = f.GetInt("fontSize", fontSize);
    alignment = ParseAnchor(f.GetString("alignment", ""), alignment);
    wordWrapping = f.GetBool("wordWrapping", wordWrapping);
    richText = f.GetBool("richText", richText);
    lineSpacing = f.GetFloat("lineSpacing", lineSpacing);
    bestFit = f.GetBool("bestFit", bestFit);
    translate = f.GetBool("translate", translate);
    minFontSize = f.GetInt("minFontSize", minFontSize);
    // A layout text with two meanings names which one it is.
    if (f.Has("context") && !m_text.empty()) m_text = f.GetString("context") + '\004' + m_text;
    // Read here with false as the default, so text catches pointer events only when its layout
    // asks for it.
    raycastTarget = f.GetBool("raycastTarget", false);
}

// Colours nest through a stack, and the innermost one applies. "a<color=X>b</color>c", with X a
// valid hex colour, gives three runs: a without colour, b in X, c without colour. A closing tag
// with nothing open changes no colour and is not shown.
std::vector<Text::Run> Text::ParseRich(const std::string& text, bool rich) {
    std::vector<Run> out;
    if (!rich) {
        // Plain text stays a single run, with tags and marks left as written.
        out.push_back({text, false, {}});
        return out;
    }
    std::vector<Engine::Color> stack;
    std::string cur;
    auto flush = [&] {
        // Skipping empty text avoids blank runs between adjacent tags.
        if (cur.empty()) return;
        Run r{cur, !stack.empty(), stack.empty() ? Engine::Color{} : stack.back()};
        out.push_back(std::move(r));
        cur.clear();
    };
    // 【marked】 words show highlighted; Chinese keeps the brackets, other languages
    // (whose translations keep the marks) show the word alone.
    static const std::string kOpen = "\xE3\x80\x90", kClose = "\xE3\x80\x91";
    const Language language = Localization::Instance().CurrentLanguage();
    const bool brackets = language == Language::ChineseSimplified || language == Language::ChineseTraditional;
    size_t i = 0;
    while (i < text.size()) {
        if (text.compare(i, kOpen.size(), kOpen) == 0 || text.compare(i, kClose.size(), kClose) == 0) {
            const bool open = text.compare(i, kOpen.size(), kOpen) == 0;
            // A closing bracket is added before the flush and an opening one after the push, so
            // both take the highlight colour of the word between them.
            if (!open && brackets) cur += kClose;
            flush();
            if (open) stack.push_back(EmphasisColor);
            else if (!stack.empty()) stack.pop_back();
            if (open && brackets) cur += kOpen;
            // Both marks are three bytes long, so one length serves for either.
            i += kOpen.size();
            continue;
        }
        if (text[i] == '<') {
            size_t close = text.find('>', i);
            if (close != std::string::npos) {
                std::string tag = text.substr(i + 1, close - i - 1);
                Engine::Color c;
                if (tag.rfind("color=", 0) == 0) {
                    std::string v = tag.substr(6);
                    if (!v.empty() && (v.front() == '"' || v.front() == '\'')) v = v.substr(1, v.size() - 2);
                    // The tag is consumed only if its colour parses; otherwise the '<' falls
                    // through and the tag appears as text.
                    if (Engine::Color::TryParseHex(v, c)) {
                        flush();
                        stack.push_back(c);
                        i = close + 1;
                        continue;
                    }
                } else if (tag == "/color") {
                    flush();
                    if (!stack.empty()) stack.pop_back();
                    i = close + 1;
                    continue;
                }
            }
            // Anything else is shown as written.
        }
        cur += text[i++];
    }
    flush();
    return out;
}

// Empty text skips the lookup. With translate off, the source string is used, its arguments filled
// in here.
std::string Text::ShownText() const {
    if (m_text.empty()) return m_text;
    if (!translate) return SourceFilled();
    return Localization::Instance().Format(m_text, m_args);
}

std::string Text::PlainText() const {
    std::string s;
    for (auto& r : ParseRich(ShownText(), richText)) s += r.text;
    return s;
}

// The untranslated counterpart of PlainText. Whether the highlight brackets appear still depends
// on the current language, through ParseRich.
std::string Text::SourcePlainText() const {
    std::string s;
    for (auto& r : ParseRich(SourceFilled(), richText)) s += r.text;
    return s;
}

std::string Text::SourceFilled() const {
    // Drops the context that Deserialize put in front, along with its separator; without a
    // separator the text is taken from the start.
    std::string src = m_text.substr(m_text.find('\004') == std::string::npos ? 0 : m_text.find('\004') + 1);
    if (!m_args.empty()) {
        std::string filled;
        for (size_t i = 0; i < src.size(); ++i) {
            size_t close = src[i] == '{' ? src.find('}', i) : std::string::npos;
            if (close != std::string::npos) {
                std::string idx = src.substr(i + 1, close - i - 1);
                // Anything after a colon is ignored, as the arguments are already strings: {0:F2}
                // is replaced just like {0}. With the single argument "5", "Lv {0}" becomes "Lv
                // 5", while {1} stays as written.
                idx = idx.substr(0, idx.find(':'));
                if (!idx.empty() && idx.find_first_not_of("0123456789") == std::string::npos &&
                    std::stoul(idx) < m_args.size()) {
                    filled += m_args[std::stoul(idx)];
                    // Lands on the closing brace; the loop's ++i then steps past it.
                    i = close;
                    continue;
                }
            }
            filled += src[i];
        }
        src = filled;
    }
    return src;
}

namespace {
// Size of the text laid out at px in a box of width maxW (0: one line per '\n').
struct Extent {
    float width = 0.f, height = 0.f;
};
// The width is that of the widest line. The height counts lineSpacing for every line, the last
// included, just as Draw does.
Extent Measured(const std::vector<Text::Run>& runs, int px, float maxW, float lineSpacing) {
    Extent e;
    auto lines = LayoutLines(runs, Engine::Color{}, px, maxW);
    for (auto& l : lines) e.width = std::max(e.width, l.width);
    e.height = LineHeight(px) * lineSpacing * static_cast<float>(lines.size());
    return e;
}
constexpr float kSlack = 1.f; // canvas units of rounding a fit may be off by
} // namespace

// Returns fontSize unless bestFit is on and there is a rect and text to fit. The last result is
// kept because the search lays the text out once per size tried. The shown string is part of the
// comparison, so a translation that reads differently is fitted again.
int Text::EffectiveFontSize() const {
    RectTransform* rt = Rect();
    if (!bestFit || !rt || m_text.empty()) return fontSize;
    const std::string shown = ShownText();
    const Vector2 box = rt->Size();
    // Keeps the lower bound at 1 or more and no higher than fontSize, even if minFontSize is
    // larger.
    const int lowest = std::max(1, std::min(minFontSize, fontSize));
    if (m_fit.shown == shown && m_fit.w == box.x && m_fit.h == box.y && m_fit.base == fontSize && m_fit.lowest == lowest)
        return m_fit.size;
    auto runs = ParseRich(shown, richText);
    auto fits = [&](int px) {
        // Without wrapping, lines break only at '\n', so a long line has to shrink until its full
        // width fits.
        Extent e = Measured(runs, px, wordWrapping ? box.x : 0.f, lineSpacing);
        return e.width <= box.x + kSlack && e.height <= box.y + kSlack;
    };
    int size = fontSize;
    if (!fits(size)) {
        // Largest fitting size in [lowest, fontSize), by bisection.
        int lo = lowest, hi = fontSize - 1;
        // Stays the answer when no size fits; Overflows can then still report the text.
        size = lowest;
        // Assumes that sizes below a fitting one fit too. With lowest 10, fontSize 30 and 17 the
        // largest fit, mid runs 19, 14, 16, 17, 18 and size ends at 17.
        while (lo <= hi) {
            int mid = (lo + hi) / 2;
            if (fits(mid)) {
                size = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
    }
    m_fit = {shown, box.x, box.y, fontSize, lowest, size};
    return size;
}

// Tests the size best fit has settled on, so with bestFit this is true only if even that size is
// too large. The reason is written only on overflow; otherwise why is left untouched.
bool Text::Overflows(std::string* why) const {
    RectTransform* rt = Rect();
    if (!rt || m_text.empty()) return false;
    const std::string shown = ShownText();
    if (shown.empty()) return false;
    const Vector2 box = rt->Size();
    Extent e = Measured(ParseRich(shown, richText), EffectiveFontSize(), wordWrapping ? box.x : 0.f, lineSpacing);
    const bool wide = e.width > box.x + kSlack, tall = e.height > box.y + kSlack;
    if ((wide || tall) && why)
        *why = Log::Format("needs {0:.0f} x {1:.0f}, has {2:.0f} x {3:.0f}", e.width, e.height, box.x, box.y);
    return wide || tall;
}

Engine::Rect Text::DrawnLocalRect() const {
    RectTransform* rt = Rect();
    if (!rt || m_text.empty()) return {};
    const Engine::Rect r = rt->LocalRect();
    const Extent e = Measured(ParseRich(ShownText(), richText), EffectiveFontSize(), wordWrapping ? r.width : 0.f,
                              lineSpacing);
    const int col = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    // Text 80 wide in a box from -100 to 100 starts at -100, -40 or 20 for left, centre and right.
    // Text wider than its box gets a negative gap and sticks out, on both sides when centred.
    const float x = col == 0 ? r.x : col == 1 ? r.x + (r.width - e.width) * 0.5f : r.XMax() - e.width;
    // Rows count from the top; local y grows upward.
    const float y = row == 0 ? r.YMax() - e.height : row == 1 ? r.y + (r.height - e.height) * 0.5f : r.y;
    return Engine::Rect{x, y, e.width, e.height};
}

// Parses tags whatever the caller's richText setting, so the returned lines hold the visible words
// without markup.
std::vector<std::string> Text::WrapLines(const std::string& shown, int px, float maxWidth) {
    std::vector<std::string> out;
    for (const Line& l : LayoutLines(ParseRich(shown, true), Engine::Color{}, px, maxWidth)) {
        std::string s;
        for (const Piece& p : l.pieces) s += p.text;
        out.push_back(s);
    }
    return out;
}

// Lays out with a width of 0, so this is the longest line before any wrapping, at the size best
// fit chose.
float Text::PreferredWidth() const {
    float w = 0.f;
    for (auto& line : LayoutLines(ParseRich(ShownText(), richText), color, EffectiveFontSize(), 0.f))
        w = std::max(w, line.width);
    return w;
}

float Text::PreferredHeight() const {
    RectTransform* rt = Rect();
    // The height depends on the current width of the rect when wrapping, so set the width before
    // asking for it.
    float maxW = wordWrapping && rt ? rt->Size().x : 0.f;
    if (m_text.empty()) return 0.f;
    const int px = EffectiveFontSize();
    auto lines = LayoutLines(ParseRich(ShownText(), richText), color, px, maxW);
    return LineHeight(px) * lineSpacing * static_cast<float>(lines.size());
}

void Text::Draw(UIDrawContext& ctx, float groupAlpha) {
    if (m_text.empty()) return;
    RectTransform* rt = nullptr;
    Engine::Color base;
    if (!BeginDraw(ctx, groupAlpha, rt, base)) return;
    float k = ctx.CanvasScale();
    Engine::Vector3 sc = rt->GetTransform()->LossyScale();
    // The glyphs scale with their element (a panel shrinking away shrinks its text
    // too, instead of re-wrapping full-size glyphs into the smaller box).
    const float glyphScale = std::fabs(sc.y);
    // Text scaled to almost nothing is skipped; the lower bound of 1 px below would otherwise
    // still draw it.
    if (glyphScale < 1e-3f) return;
    // Font size 24 at canvas scale 1.5 and element scale 0.5 gives 18 px.
    int px = std::max(1, static_cast<int>(std::lround(EffectiveFontSize() * k * glyphScale)));
    Engine::Rect box = rt->ScreenRect();
    Vector2 centre = rt->ScreenCenter();
    // Text stays upright; a rotated label keeps its centre.
    Vector2 size = rt->Size() * k;
    size = {size.x * std::fabs(sc.x), size.y * std::fabs(sc.y)};
    // Rebuilt around the centre from the unrotated size, so wrapping and alignment use the label's
    // own width and height at any angle.
    box = {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};

    // px and the box are both in screen pixels here, so the wrapping width matches the glyphs
    // drawn.
    auto lines = LayoutLines(ParseRich(ShownText(), richText), base, px, wordWrapping ? box.width : 0.f);
    float lh = LineHeight(px) * lineSpacing;
    float total = lh * static_cast<float>(lines.size());
    int col = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    // Screen y grows downward, so the top row starts at box.y, the reverse of DrawnLocalRect.
    float y = row == 0 ? box.y : row == 1 ? box.y + (box.height - total) * 0.5f : box.YMax() - total;
    auto& r = Engine::Renderer::Instance();
    for (auto& line : lines) {
        float x = col == 0 ? box.x : col == 1 ? box.x + (box.width - line.width) * 0.5f : box.XMax() - line.width;
        for (auto& piece : line.pieces) {
            if (!piece.text.empty()) r.DrawText(piece.text, px, {x, y}, piece.color, Engine::TextAlign::Left);
            // Advances by the width from the layout, which keeps the pieces of a line adjoining
            // and the line as long as its alignment assumed.
            x += piece.width;
        }
        y += lh;
    }
}

} // namespace Framework
