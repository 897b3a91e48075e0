// quarvel-i18n check|build|update --content DIR [--root DIR] [--out DIR]
// quarvel-i18n extend --catalogue FILE --po FILE --out FILE
//   check   lists every shown text a catalogue lacks or gets wrong (exit 1 when
//           any); with --root also fails when content/i18n/code.pot no longer
//           matches the code's texts
//   build   writes the compiled catalogues (i18n_English.json,
//           i18n_ChineseTraditional.json, i18n_ChineseSimplified.json) into --out from the content folder
//           alone, the generated zh_TW.po beside it (DIR-review/zh_TW.po)
//   update  (--root required) collects the code's texts into content/i18n/code.pot,
//           refreshes quarvel.pot, adds the new texts to en.po with an empty
//           translation for the translator, then does what build does when --out
//           is given and lists what is missing
//   traditional  lists each shown text whose phrase conversion to Traditional
//           Chinese disagrees with a character-by-character one, unless an
//           override corrects it or content/i18n/zh_TW.reviewed.po holds it as
//           reviewed (exit 1 when any is listed); --accept records the listed
//           ones as reviewed, for a reviewer who has read them
//   extend  a compiled catalogue with the entries of one more .po (the test
//           fixtures' own texts, which the shipped catalogue never holds)
#include "tools/i18n/CatalogueBuilder.h"
#include "tools/i18n/PoFile.h"
#include "tools/i18n/TextCollector.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace I18n;

namespace {

int Usage() {
    std::cerr << "usage: quarvel-i18n check|build|update --content DIR [--root DIR] [--out DIR]\n"
                 "       quarvel-i18n traditional --content DIR [--accept]\n"
                 "       quarvel-i18n extend --catalogue FILE --po FILE --out FILE\n";
    return 2;
}

void Print(const std::vector<Problem>& problems, std::ostream& out) {
    for (const auto& p : problems) {
        std::string text = p.text;
        for (size_t i = 0; (i = text.find('\n', i)) != std::string::npos;) text.replace(i, 1, "\\n");
        const size_t sep = text.find('\004');
        if (sep != std::string::npos) text = "[" + text.substr(0, sep) + "] " + text.substr(sep + 1);
        out << p.catalogue << ": \"" << text << "\": " << p.what;
        for (size_t i = 0; i < p.usedAt.size() && i < 3; ++i) out << (i ? ", " : " (used at ") << p.usedAt[i];
        if (p.usedAt.size() > 3) out << ", ...";
        out << (p.usedAt.empty() ? "" : ")") << "\n";
    }
}

bool Write(const fs::path& p, const std::string& text, std::string& error) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f << text;
    if (!f) error = p.string() + ": cannot be written";
    return bool(f);
}

// en.po with every shown text: existing translations kept, references refreshed,
// new texts appended untranslated, texts no longer shown left at the end.
PoFile Merge(const std::vector<ShownText>& texts, const PoFile& english) {
    PoFile merged;
    merged.header = english.header;
    const auto index = english.Index();
    std::vector<bool> used(english.entries.size(), false);
    for (const auto& t : texts) {
        PoEntry e;
        auto it = index.find(t.Key());
        if (it != index.end()) {
            e = english.entries[it->second];
            used[it->second] = true;
            e.comments.erase(std::remove_if(e.comments.begin(), e.comments.end(),
                                            [](const std::string& c) { return c.rfind("# obsolete:", 0) == 0; }),
                             e.comments.end());
        }
        e.context = t.context;
        e.id = t.id;
        e.references = t.usedAt;
        merged.entries.push_back(std::move(e));
    }
    // Kept for the translator (a reworded text may reuse it), never built.
    const std::string obsolete = "# obsolete: no shown text uses it; left out of the built catalogue";
    for (size_t i = 0; i < english.entries.size(); ++i)
        if (!used[i]) {
            PoEntry e = english.entries[i];
            e.references.clear();
            if (std::find(e.comments.begin(), e.comments.end(), obsolete) == e.comments.end())
                e.comments.push_back(obsolete);
            merged.entries.push_back(std::move(e));
        }
    return merged;
}

// The lines where OpenCC's phrases decided the reading, for a person to read once.
int ReviewTraditional(const std::string& content, bool accept) {
    std::string error;
    TextCollector collector;
    PoFile overrides, reviewed;
    const fs::path dir = fs::path(content) / "i18n";
    const std::string reviewedPath = (dir / "zh_TW.reviewed.po").string();
    if (!collector.Collect(content, error) || !overrides.Read((dir / "zh_TW.override.po").string(), error) ||
        (fs::exists(reviewedPath) && !reviewed.Read(reviewedPath, error))) {
        std::cerr << "quarvel-i18n: " << error << "\n";
        return 1;
    }
    // Converted from what Simplified shows (its display mends), as the build does.
    PoFile mends;
    const std::string mendsPath = (dir / "zh_CN.override.po").string();
    if (fs::exists(mendsPath) && !mends.Read(mendsPath, error)) {
        std::cerr << "quarvel-i18n: " << error << "\n";
        return 1;
    }
    const auto shownAs = mends.Index();
    std::vector<std::string> ids, phrase, chars;
    for (const auto& t : collector.Texts()) {
        auto it = shownAs.find(t.Key());
        ids.push_back(it != shownAs.end() && !mends.entries[it->second].str.empty() ? mends.entries[it->second].str
                                                                                    : t.id);
    }
    const std::string work = (fs::temp_directory_path() / ("quarvel-i18n-review-" + std::to_string(::getpid()))).string();
    const bool ok = CatalogueBuilder::ToTraditional(ids, work, phrase, error) &&
                    CatalogueBuilder::ToTraditionalByCharacter(ids, work, chars, error);
    std::error_code ec;
    fs::remove_all(work, ec);
    if (!ok) {
        std::cerr << "quarvel-i18n: " << error << "\n";
        return 1;
    }
    const auto risky = CatalogueBuilder::RiskyTraditional(collector.Texts(), phrase, chars, overrides, reviewed, accept);
    if (accept) {
        reviewed.header = "Content-Type: text/plain; charset=UTF-8\nLanguage: zh_TW\n";
        if (!reviewed.Save(reviewedPath, error)) {
            std::cerr << "quarvel-i18n: " << error << "\n";
            return 1;
        }
        std::cout << "quarvel-i18n: " << risky.size() << " lines recorded as reviewed in " << reviewedPath << "\n";
        return 0;
    }
    Print(risky, std::cerr);
    if (!risky.empty())
        std::cerr << "quarvel-i18n: " << risky.size()
                  << " Traditional lines to review: correct them in zh_TW.override.po, or accept the phrase reading "
                     "(quarvel-i18n traditional --content content --accept)\n";
    else std::cout << "quarvel-i18n: every Traditional line where phrases decide is corrected or reviewed\n";
    return risky.empty() ? 0 : 1;
}

// Adds the .po's translated entries to a compiled catalogue.
int Extend(const std::string& catalogue, const std::string& poPath, const std::string& out) {
    std::ifstream in(catalogue, std::ios::binary);
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("entries")) {
        std::cerr << "quarvel-i18n: " << catalogue << ": not a compiled catalogue\n";
        return 1;
    }
    PoFile po;
    std::string error;
    if (!po.Read(poPath, error)) {
        std::cerr << "quarvel-i18n: " << error << "\n";
        return 1;
    }
    for (const auto& e : po.entries) {
        if (e.str.empty()) continue;
        if (auto why = CatalogueBuilder::Broken(e.id, e.str); !why.empty()) {
            std::cerr << "quarvel-i18n: " << poPath << ": \"" << e.id << "\": " << why << "\n";
            return 1;
        }
        doc["entries"][e.Key()] = e.str;
    }
    return Write(out, doc.dump(1) + "\n", error) ? 0 : (std::cerr << "quarvel-i18n: " << error << "\n", 1);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string cmd = argv[1];
    std::string content, root, out, catalogue, poFile;
    bool accept = false;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--accept") {
            accept = true;
            continue;
        }
        if (i + 1 >= argc) return Usage();
        if (a == "--content") content = argv[++i];
        else if (a == "--root") root = argv[++i];
        else if (a == "--out") out = argv[++i];
        else if (a == "--catalogue") catalogue = argv[++i];
        else if (a == "--po") poFile = argv[++i];
        else return Usage();
    }
    if (cmd == "extend")
        return catalogue.empty() || poFile.empty() || out.empty() ? Usage() : Extend(catalogue, poFile, out);
    if (cmd == "traditional") return content.empty() ? Usage() : ReviewTraditional(content, accept);
    if (content.empty() || (cmd == "build" && out.empty()) || (cmd == "update" && root.empty())) return Usage();
    if (cmd != "check" && cmd != "build" && cmd != "update") return Usage();

    std::string error;
    const fs::path dir = fs::path(content) / "i18n";
    std::vector<Problem> stale;
    if (!root.empty()) {
        TextCollector code;
        if (!code.CollectFromCode(content, root, error)) {
            std::cerr << "quarvel-i18n: " << error << "\n";
            return 1;
        }
        const PoFile fresh = CatalogueBuilder::Template(code.Texts());
        if (cmd == "update") {
            if (!fresh.Save((dir / "code.pot").string(), error)) {
                std::cerr << "quarvel-i18n: " << error << "\n";
                return 1;
            }
        } else {
            PoFile committed;
            if (!committed.Read((dir / "code.pot").string(), error))
                stale.push_back({"code.pot", "", error + " (run scripts/i18n)", {}});
            else stale = CatalogueBuilder::StaleCode(fresh, committed);
        }
    }
    TextCollector collector;
    if (!collector.Collect(content, error)) {
        std::cerr << "quarvel-i18n: " << error << "\n";
        return 1;
    }
    PoFile english, overrides;
    if (!english.Read((dir / "en.po").string(), error) || !overrides.Read((dir / "zh_TW.override.po").string(), error)) {
        std::cerr << "quarvel-i18n: " << error << "\n";
        return 1;
    }
    const auto& texts = collector.Texts();

    if (cmd == "update") {
        english = Merge(texts, english);
        if (!CatalogueBuilder::Template(texts).Save((dir / "quarvel.pot").string(), error) ||
            !english.Save((dir / "en.po").string(), error)) {
            std::cerr << "quarvel-i18n: " << error << "\n";
            return 1;
        }
        std::cout << "quarvel-i18n: " << texts.size() << " shown texts; code.pot, quarvel.pot and en.po updated\n";
    }
    if (!out.empty() && cmd != "check") {
        // The generated .po is for reading, not for the package: it goes beside it.
        const fs::path outDir(out);
        const fs::path review = outDir.parent_path() / (outDir.filename().string() + "-review");
        CatalogueBuilder::Compiled c;
        std::error_code ec;
        fs::create_directories(outDir, ec);
        fs::create_directories(review, ec);
        if (!CatalogueBuilder::CompileAll(content, (outDir / "work").string(), c, error) ||
            !c.traditionalPo.Save((review / "zh_TW.po").string(), error) ||
            !Write(outDir / "i18n_English.json", c.english, error) ||
            !Write(outDir / "i18n_ChineseTraditional.json", c.traditional, error) ||
            !Write(outDir / "i18n_ChineseSimplified.json", c.simplified, error)) {
            std::cerr << "quarvel-i18n: " << error << "\n";
            return 1;
        }
        if (cmd == "update")
            std::cout << "quarvel-i18n: Traditional Chinese generated into " << review.string() << "/zh_TW.po\n";
    }
    auto problems = CatalogueBuilder::Check(texts, english, overrides);
    problems.insert(problems.begin(), stale.begin(), stale.end());
    if (cmd == "build") {
        // The build ships what there is (a missing or broken entry shows its source
        // text); the check in the test suite is what fails.
        if (!problems.empty())
            std::cerr << "quarvel-i18n: warning: " << problems.size()
                      << " catalogue entries missing or left out (run scripts/i18n)\n";
        return 0;
    }
    Print(problems, cmd == "check" ? std::cerr : std::cout);
    if (problems.empty())
        std::cout << "quarvel-i18n: every one of " << texts.size() << " shown texts has its entries\n";
    return problems.empty() ? 0 : 1;
}
