/*
 * Gathers the texts shown to the player into one list without duplicates, with the places where
 * each is used. Collect reads the content folder: layouts and prefabs, then table fields, then
 * code.pot. CollectFromCode instead scans source trees for marks and reads layouts kept outside
 * the content. Both get their settings from i18n/sources.json and end in Add, which merges equal
 * keys. Files are sorted before reading, because the order of first sight becomes the order of the
 * list.
 */
#include "tools/i18n/TextCollector.h"

#include "tools/i18n/PoFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace I18n {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

bool ReadFile(const fs::path& p, std::string& out) {
    // When the file cannot be opened, out keeps its old value.
    std::ifstream in(p, std::ios::binary);
    if (!in) return false;
    std::stringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

bool HasHan(const std::string& s) {
    // In UTF-8 the lead bytes E3 to E9 cover U+3000 to U+9FFF: Han characters, but also kana and
    // CJK punctuation. U+4E2D, for instance, is E4 B8 AD. Bytes after the lead lie in 80 to BF and
    // cannot match, and neither can ASCII.
    for (unsigned char c : s)
        if (c >= 0xE3 && c <= 0xE9) return true;
    return false;
}

// Reads one C++ string literal (or several adjacent ones) starting at i (on a '"').
bool ReadLiteral(const std::string& s, size_t& i, std::string& out) {
    bool any = false;
    while (true) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\n' || s[i] == '\t' || s[i] == '\r')) ++i;
        // Adjacent literals are joined as the C++ compiler does. On return i stands past the white
        // space, at the first character that does not open another literal.
        if (i >= s.size() || s[i] != '"') return any;
        any = true;
        for (++i; i < s.size() && s[i] != '"'; ++i) {
            if (s[i] != '\\') {
                out += s[i];
                continue;
            }
            // Input that ends inside a literal gives false, although out may already hold part of
            // the text.
            if (++i >= s.size()) return false;
            switch (s[i]) {
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '0':
            case '4': {
                // "\004" separates a context; the collector reads contexts separately.
                size_t j = i;
                while (j < s.size() && j < i + 3 && s[j] >= '0' && s[j] <= '7') ++j;
                // Up to three octal digits form one character: "\004" gives the character with
                // code 4.
                out += char(std::stoi(s.substr(i, j - i), nullptr, 8));
                // Stops on the last digit because the loop steps forward once more.
                i = j - 1;
                break;
            }
            default: out += s[i];
            }
        }
        if (i >= s.size()) return false;
        ++i; // closing quote
    }
}

void WalkLayout(const json& node, const std::string& path, const std::string& where,
                const std::function<void(const std::string&, const std::string&, const std::string&)>& add) {
    if (!node.is_object()) return;
    // The node's own components come before its children, so texts appear in the order of the tree
    // from the top down.
    if (auto comps = node.find("components"); comps != node.end() && comps->is_array())
        for (const auto& c : *comps) {
            if (!c.is_object() || c.value("type", "") != "Text" || !c.value("translate", true)) continue;
            auto t = c.find("text");
            // Numbers and signs ("0", "+") are placeholders code overwrites, not texts.
            if (t == c.end() || !t->is_string() || !HasHan(t->get<std::string>())) continue;
            // The reference is the file plus the names on the way down, such as
            // ui/shop.json:Panel/Title; a text on the root node gets "." as its path.
            const std::string ctx = c.value("context", "");
            add(ctx, t->get<std::string>(), where + ":" + (path.empty() ? "." : path));
        }
    if (auto kids = node.find("children"); kids != node.end() && kids->is_array())
        for (const auto& k : *kids) {
            const std::string name = k.is_object() ? k.value("name", "?") : "?";
            WalkLayout(k, path.empty() ? name : path + "/" + name, where, add);
        }
}

} // namespace

void TextCollector::Add(const std::string& context, const std::string& id, const std::string& where) {
    // Must be built like PoEntry::Key(), since the builder matches texts and catalogue entries by
    // it.
    const std::string key = context.empty() ? id : context + '\004' + id;
    auto it = m_index.find(key);
    if (it == m_index.end()) {
        // The index stores a position, which stays right because texts are only appended here.
        m_index.emplace(key, m_texts.size());
        m_texts.push_back({context, id, {where}});
    } else if (std::find(m_texts[it->second].usedAt.begin(), m_texts[it->second].usedAt.end(), where) ==
               m_texts[it->second].usedAt.end()) {
        // A known text keeps its place and gains a new place of use; the same place is not listed
        // twice.
        m_texts[it->second].usedAt.push_back(where);
    }
}

void TextCollector::CollectCode(const std::string& s, const std::string& where, bool lineNumbers) {
    size_t i = 0;
    while ((i = s.find("_(", i)) != std::string::npos) {
        // N_( or NC_(, not part of a longer name like MY_N_(.
        const bool ctx = i >= 2 && s[i - 1] == 'C' && s[i - 2] == 'N';
        const bool plain = i >= 1 && s[i - 1] == 'N';
        // For NC_( the underscore is at i, so the mark begins two characters earlier; for N_( it
        // begins one earlier.
        const size_t start = ctx ? i - 2 : plain ? i - 1 : i;
        // Moves past "_(" before any continue below, so a rejected match cannot be found again and
        // loop forever.
        i += 2;
        if (!ctx && !plain) continue;
        if (start > 0 && (std::isalnum(static_cast<unsigned char>(s[start - 1])) || s[start - 1] == '_')) continue;
        const int line = 1 + int(std::count(s.begin(), s.begin() + long(start), '\n'));
        size_t j = i;
        std::string context, text;
        if (ctx) {
            if (!ReadLiteral(s, j, context)) continue;
            while (j < s.size() && (s[j] == ' ' || s[j] == '\n')) ++j;
            // NC_ takes the context first and the text second; without the comma between them the
            // match is dropped.
            if (j >= s.size() || s[j] != ',') continue;
            ++j;
        }
        if (!ReadLiteral(s, j, text) || text.empty()) continue; // the macro's own definition
        Add(context, text, lineNumbers ? where + ":" + std::to_string(line) : where);
        // Continues behind the literal, so a "_(" inside the text itself is not taken for another
        // mark.
        i = j;
    }
}

void TextCollector::CollectLayout(const std::string& text, const std::string& where, std::string& error) {
    // The false turns exceptions off: bad JSON comes back as a discarded value, which is tested
    // next.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        error = where + ": not JSON";
        return;
    }
    WalkLayout(doc, "", where, [&](auto& c, auto& t, auto& w) { Add(c, t, w); });
}

namespace {
bool ReadSources(const fs::path& content, json& sources, std::string& error) {
    std::string text;
    if (!ReadFile(content / "i18n" / "sources.json", text)) {
        error = (content / "i18n" / "sources.json").string() + ": cannot be read";
        return false;
    }
    sources = json::parse(text, nullptr, false);
    if (sources.is_discarded() || !sources.is_object()) {
        error = (content / "i18n" / "sources.json").string() + ": not a JSON object";
        return false;
    }
    return true;
}
} // namespace

bool TextCollector::Collect(const std::string& contentDir, std::string& error) {
    // error must be empty on entry: CollectLayout returns nothing, so a filled error is taken as
    // its failure and would end the run at the first layout.
    const fs::path content(contentDir);
    std::string text;
    json sources;
    if (!ReadSources(content, sources, error)) return false;
    // Layouts and prefabs, in name order so the template reads the same every time.
    for (const char* dir : {"ui", "prefabs"}) {
        std::vector<fs::path> files;
        // A missing folder counts as empty, and files with ".meta." in their names are left out.
        if (fs::is_directory(content / dir))
            for (const auto& e : fs::directory_iterator(content / dir))
                if (e.path().extension() == ".json" && e.path().filename().string().find(".meta.") == std::string::npos)
                    files.push_back(e.path());
        std::sort(files.begin(), files.end());
        for (const auto& f : files) {
            if (!ReadFile(f, text)) continue;
            CollectLayout(text, std::string(dir) + "/" + f.filename().string(), error);
            if (!error.empty()) return false;
        }
    }
    // Table fields shown to the player.
    const json tables = sources.value("tables", json::object());
    // tables maps a file name to its list of shown fields, for example "items.json" to ["Name"]. A
    // listed table that cannot be read ends the run.
    for (const auto& [file, fields] : tables.items()) {
        if (!ReadFile(content / "tables" / file, text)) {
            error = "tables/" + file + ": cannot be read";
            return false;
        }
        json rows = json::parse(text, nullptr, false);
        // Also catches text that is not JSON, since a discarded value is not an array.
        if (!rows.is_array()) {
            error = "tables/" + file + ": not an array of rows";
            return false;
        }
        for (const auto& row : rows)
            for (const auto& field : fields) {
                const std::string f = field.get<std::string>();
                // Rows may lack a field or hold another type there; these are skipped without an
                // error.
                if (!row.is_object() || !row.contains(f) || !row[f].is_string()) continue;
                const std::string v = row[f].get<std::string>();
                if (v.empty() || !HasHan(v)) continue;
                // A numeric ID of 12 gives tables/items.json:12.Name. dump keeps the quotes of an
                // ID that is a string, and a row without one shows "?".
                Add("", v, "tables/" + file + ":" + (row.contains("ID") ? row["ID"].dump() : "?") + "." + f);
            }
    }
    // The code's texts, as last collected by scripts/i18n.
    PoFile code;
    if (!code.Read((content / "i18n" / "code.pot").string(), error)) return false;
    // A text already found in a layout or table merges with the code's entry and lists both
    // places. An entry without references is given "code", so it still has a place of use.
    for (const auto& e : code.entries)
        for (const auto& r : e.references.empty() ? std::vector<std::string>{"code"} : e.references)
            Add(e.context, e.id, r);
    return true;
}

bool TextCollector::CollectFromCode(const std::string& contentDir, const std::string& root, std::string& error) {
    std::string text;
    json sources;
    if (!ReadSources(fs::path(contentDir), sources, error)) return false;
    // Layouts kept outside the content (the launcher's built-in windows), by path from root.
    const json layoutDirs = sources.value("layouts", json::array());
    for (const auto& dir : layoutDirs) {
        const fs::path d = fs::path(root) / dir.get<std::string>();
        std::vector<fs::path> files;
        if (fs::is_directory(d))
            for (const auto& e : fs::directory_iterator(d))
                if (e.path().extension() == ".json") files.push_back(e.path());
        std::sort(files.begin(), files.end());
        for (const auto& f : files) {
            if (!ReadFile(f, text)) continue;
            CollectLayout(text, dir.get<std::string>() + "/" + f.filename().string(), error);
            if (!error.empty()) return false;
        }
    }
    // Code marks.
    std::vector<fs::path> code;
    const json codeDirs = sources.value("code", json::array());
    for (const auto& dir : codeDirs) {
        const fs::path d = fs::path(root) / dir.get<std::string>();
        if (!fs::is_directory(d)) continue;
        for (const auto& e : fs::recursive_directory_iterator(d))
            if (e.path().extension() == ".cpp" || e.path().extension() == ".h") code.push_back(e.path());
    }
    // Directory iteration has no fixed order, so the files of all code folders are gathered first
    // and sorted together.
    std::sort(code.begin(), code.end());
    for (const auto& f : code) {
        // A quick test that skips files without any mark; a file that cannot be read is skipped
        // too.
        if (!ReadFile(f, text) || text.find("_(") == std::string::npos) continue;
        // Without line numbers a reference is just the file, so edits that merely shift lines do
        // not change the result, and repeated marks of one text in a file fold into one.
        CollectCode(text, fs::relative(f, root).string(), false);
    }
    return true;
}

} // namespace I18n
