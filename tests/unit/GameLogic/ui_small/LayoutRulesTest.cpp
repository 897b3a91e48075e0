// Rules every window layout keeps, read from the layout sources: each caption reads
// against what it is drawn on (4.5:1, the AA contrast), the game has one title, and
// the enemy panel's template shows no enemy slot's colours, and the loading text fades
// with its curtain.
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::string Source() {
    const char* s = std::getenv("QUARVEL_SOURCE");
    return s ? s : ".";
}

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct Rgb {
    double r = 1, g = 1, b = 1;
};

Rgb Hex(const std::string& hex) {
    const std::string h = hex.size() > 0 && hex[0] == '#' ? hex.substr(1) : hex;
    if (h.size() < 6) return {};
    auto ch = [&](int i) { return std::stoi(h.substr(static_cast<size_t>(i), 2), nullptr, 16) / 255.0; };
    return {ch(0), ch(2), ch(4)};
}

double Luminance(const Rgb& c) {
    auto lin = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}

double Contrast(const Rgb& a, const Rgb& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A panel sprite's body colour: the middle of its first gradient, or its first fill.
// Captions sit in the middle of their panels and buttons.
std::optional<Rgb> SpriteBody(const std::string& sprite) {
    static std::map<std::string, std::optional<Rgb>> cache;
    auto it = cache.find(sprite);
    if (it != cache.end()) return it->second;
    std::optional<Rgb> body;
    const fs::path svg = fs::path(Source()) / "content/art/ui" / (sprite + ".svg");
    if (fs::exists(svg)) {
        const std::string text = ReadFile(svg);
        const std::regex gradient("<linearGradient[^>]*>(.*?)</linearGradient>");
        const std::regex stop("stop-color=\"(#[0-9a-fA-F]{6})\"");
        const std::regex fill("fill=\"(#[0-9a-fA-F]{6})\"");
        std::smatch m;
        std::vector<Rgb> stops;
        if (std::regex_search(text, m, gradient)) {
            const std::string inner = m[1];
            for (auto s = std::sregex_iterator(inner.begin(), inner.end(), stop); s != std::sregex_iterator(); ++s)
                stops.push_back(Hex((*s)[1]));
        } else if (std::regex_search(text, m, fill)) {
            stops.push_back(Hex(m[1]));
        }
        if (!stops.empty()) {
            Rgb mid{0, 0, 0};
            for (const Rgb& s : stops) {
                mid.r += s.r / stops.size();
                mid.g += s.g / stops.size();
                mid.b += s.b / stops.size();
            }
            body = mid;
        }
    }
    cache[sprite] = body;
    return body;
}

const json* Component(const json& node, const std::string& type) {
    if (!node.contains("components")) return nullptr;
    for (const json& c : node["components"])
        if (c.value("type", "") == type) return &c;
    return nullptr;
}

// What a caption is drawn on: the nearest panel image (a "Ui_" sprite, tinted by its
// colour) or opaque plain image above it or on it. Icons do not count: a caption
// beside an icon is laid out off it.
struct Background {
    Rgb colour;
    std::string what;
};

void CheckTexts(const json& node, const std::string& path, std::optional<Background> bg, const std::string& file,
                std::vector<std::string>& failures) {
    if (const json* image = Component(node, "Image")) {
        const std::string sprite = image->value("sprite", "");
        const Rgb tint = Hex(image->value("color", "#FFFFFF"));
        if (sprite.rfind("Ui_", 0) == 0) {
            if (auto body = SpriteBody(sprite))
                bg = Background{{body->r * tint.r, body->g * tint.g, body->b * tint.b},
                                sprite + " " + image->value("color", "")};
        } else if (sprite.empty() && image->value("alpha", 1.0) >= 0.5) {
            bg = Background{tint, "plain " + image->value("color", "")};
        }
    }
    if (const json* text = Component(node, "Text"); text && bg && !text->value("text", "").empty()) {
        const double ratio = Contrast(Hex(text->value("color", "#FFFFFF")), bg->colour);
        if (ratio < 4.5) {
            std::ostringstream os;
            os << file << " " << path << " \"" << text->value("text", "") << "\" " << text->value("color", "#FFFFFF")
               << " on " << bg->what << ": " << ratio;
            failures.push_back(os.str());
        }
    }
    if (node.contains("children"))
        for (const json& child : node["children"])
            CheckTexts(child, path + "/" + child.value("name", "?"), bg, file, failures);
}

json Layout(const std::string& name) {
    // The launcher's own windows are built into the executable, not the content package.
    fs::path path = fs::path(Source()) / "content/ui" / (name + ".json");
    if (!fs::exists(path)) path = fs::path(Source()) / "GameMain/launcher/builtin" / (name + ".json");
    return json::parse(ReadFile(path));
}

const json* Find(const json& root, const std::string& path) {
    const json* node = &root;
    std::stringstream ss(path);
    std::string part;
    while (std::getline(ss, part, '/')) {
        const json* next = nullptr;
        if (node->contains("children"))
            for (const json& c : (*node)["children"])
                if (c.value("name", "") == part) next = &c;
        if (!next) return nullptr;
        node = next;
    }
    return node;
}

TEST(LayoutRules, EveryCaptionHasAtLeastAAContrastWithItsBackground) {
    std::vector<std::string> failures;
    int files = 0;
    for (const char* dir : {"content/ui", "GameMain/launcher/builtin"})
        for (const auto& entry : fs::directory_iterator(fs::path(Source()) / dir)) {
            if (entry.path().extension() != ".json") continue;
            ++files;
            CheckTexts(json::parse(ReadFile(entry.path())), "", std::nullopt, entry.path().filename().string(), failures);
        }
    ASSERT_GT(files, 10);
    for (const std::string& f : failures) ADD_FAILURE() << f;
}

// The numbers on the battle's views (a planet's population and resource) sit on
// planets of every colour and shrink with the zoom: each keeps a floor on its size on
// screen and an outline it reads against at 4.5:1 whatever lies behind.
TEST(LayoutRules, BattleLabelsKeepAReadableSizeAndAnOutlineOfAAContrast) {
    int labels = 0;
    std::function<void(const json&, const std::string&)> walk = [&](const json& node, const std::string& where) {
        const std::string here = where + "/" + node.value("name", "?");
        for (const json& c : node.value("components", json::array())) {
            if (c.value("type", "") != "TextLabel") continue;
            ++labels;
            EXPECT_GE(c.value("minScreenShare", 0.0), 0.02) << here << ": no floor on its size on screen";
            const std::string outline = c.value("outline", "");
            ASSERT_GE(outline.size(), 7u) << here << ": no outline";
            const int alpha = outline.size() >= 9 ? std::stoi(outline.substr(7, 2), nullptr, 16) : 255;
            EXPECT_GE(alpha, 0xC0) << here << ": the outline is too faint to carry the text";
            EXPECT_GE(Contrast(Hex(c.value("color", "#FFFFFF")), Hex(outline)), 4.5) << here;
        }
        for (const json& child : node.value("children", json::array())) walk(child, here);
    };
    for (const auto& entry : fs::directory_iterator(fs::path(Source()) / "content/prefabs"))
        if (entry.path().extension() == ".json")
            walk(json::parse(ReadFile(entry.path())), entry.path().filename().string());
    EXPECT_GE(labels, 2);
}

TEST(LayoutRules, ContrastOfKnownPairs) {
    EXPECT_NEAR(Contrast(Hex("#FFFFFF"), Hex("#000000")), 21.0, 1e-6);
    EXPECT_NEAR(Contrast(Hex("#777777"), Hex("#FFFFFF")), 4.48, 0.01); // just short of AA
    EXPECT_LT(Contrast(Hex("#FFFFFF"), Hex("#FFE27A")), 1.5) << "white on a pale-yellow tag";
}

TEST(LayoutRules, TheSplashLoginAndStartMenuShowOneTitle) {
    const std::pair<const char*, const char*> titles[] = {
        {"UILoadUpdate", "Root/Subtitle"}, {"StoreLoginWindow", "Root/Subtitle"}, {"StartMenuWindow", "Root/SubTitle"}};
    for (const auto& [layout, path] : titles) {
        const json root = Layout(layout);
        const json* node = Find(root, path);
        ASSERT_NE(node, nullptr) << layout << " " << path;
        const json* text = Component(*node, "Text");
        ASSERT_NE(text, nullptr) << layout;
        EXPECT_EQ(text->value("text", ""), "星球征服") << layout;
    }
}

TEST(LayoutRules, TheEnemyPanelTemplateShowsNoEnemySlot) {
    // A panel bound past the slots (a fourth enemy) keeps the template's look.
    const json root = Layout("BattleWindow");
    const json* item = Find(root, "Root/m_tfEnemyRaceRoot/m_itemEnemyStat");
    ASSERT_NE(item, nullptr);
    const json* bg = Component(*Find(*item, "HeadBg/m_imgBg"), "Image");
    const json* marker = Component(*Find(*item, "m_imgColor"), "Image");
    ASSERT_TRUE(bg && marker);
    for (const char* slot : {"#A08900", "#0576A2", "#902233"}) EXPECT_NE(bg->value("color", ""), slot);
    for (const char* slot : {"Icon_Bulb_1", "Icon_Bulb_2", "Icon_Bulb_3"}) EXPECT_NE(marker->value("sprite", ""), slot);
    // The portrait's fill is rounded like its frame, and the hide animation's alpha has a group to dim.
    EXPECT_EQ(bg->value("sprite", ""), "Ui_Fill_Round");
    EXPECT_NE(Component(*item, "CanvasGroup"), nullptr);
}

TEST(LayoutRules, TheLoadingTextFadesWithTheCurtain) {
    // The exit animation's alpha goes to a group on the curtain, so "加载中..." goes with it.
    const json root = Layout("LoadingWindow");
    const json* curtain = Find(root, "m_goRoot");
    ASSERT_NE(curtain, nullptr);
    EXPECT_NE(Component(*curtain, "Animator"), nullptr);
    EXPECT_NE(Component(*curtain, "CanvasGroup"), nullptr);
}

} // namespace
