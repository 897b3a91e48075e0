/*
 * Joins the collected texts with the hand catalogues, reports entries that cannot be used, and
 * writes JSON catalogues, with Traditional Chinese produced by an external opencc process.
 * CompileAll drives the whole path: collect, read the .po files, Check, convert, Traditional, then
 * Compile once per language. The methods are static and share no state, so everything passes
 * through arguments. Texts and catalogue entries meet by Key(), while conversion results meet
 * their texts by position, so the order of those vectors must not change between steps. Broken and
 * BrokenPlural are the common gate: Check reports what they reject and Compile leaves it out.
 */
#include "tools/i18n/CatalogueBuilder.h"

#include "Framework/i18n/CatalogueReader.h"
#include "Framework/i18n/PluralRule.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>

extern char** environ;

namespace I18n {

namespace fs = std::filesystem;

namespace {

// One text per line: newlines and backslashes escaped (OpenCC leaves ASCII alone).
std::string EscapeLine(const std::string& s) {
    std::string o;
    for (char c : s) {
        // The backslash is doubled so that a real newline and a typed backslash followed by n stay
        // distinct: the first becomes \n, the second \\n, and UnescapeLine can tell them apart.
        if (c == '\\') o += "\\\\";
        else if (c == '\n') o += "\\n";
        else if (c == '\r') o += "\\r";
        else o += c;
    }
    return o;
}
std::string UnescapeLine(const std::string& s) {
    std::string o;
    for (size_t i = 0; i < s.size(); ++i) {
        // A lone backslash at the end of the line has nothing to pair with and is kept as it is.
        if (s[i] == '\\' && i + 1 < s.size()) {
            ++i;
            o += s[i] == 'n' ? '\n' : s[i] == 'r' ? '\r' : s[i];
        } else {
            o += s[i];
        }
    }
    return o;
}

} // namespace

std::string CatalogueBuilder::CompareMarks(const std::string& source, const std::string& translation) {
    return Framework::CatalogueReader::CompareMarks(source, translation);
}

std::string CatalogueBuilder::Broken(const std::string& source, const std::string& translation) {
    // RepairUtf8 gets copies, so the caller's strings stay untouched. A true result for either
    // text already counts as broken here.
    std::string s = source, t = translation;
    if (Framework::CatalogueReader::RepairUtf8(s) || Framework::CatalogueReader::RepairUtf8(t))
        return "not valid UTF-8";
    // The limit counts bytes, not characters: a common Han character takes three bytes in UTF-8,
    // so 100 of them count as 300. A text of exactly the limit passes.
    const size_t limit = Framework::CatalogueLimits().maxEntryBytes;
    if (source.size() > limit || translation.size() > limit)
        return std::to_string(std::max(source.size(), translation.size())) + " bytes long, over the limit of " +
               std::to_string(limit);
    return CompareMarks(source, translation);
}

std::string CatalogueBuilder::BrokenPlural(const PoEntry& e, const std::string& pluralForms) {
    // The checks run from the header down to the single form, and the first failure is the one
    // reported. The form count can be compared only after the rule has parsed.
    Framework::PluralRule rule;
    if (!rule.Parse(pluralForms)) return "plural forms, but no valid Plural-Forms in the header";
    if (int(e.forms.size()) != rule.Forms())
        return std::to_string(e.forms.size()) + " plural forms, the header's Plural-Forms has " +
               std::to_string(rule.Forms());
    // The search text has no closing brace: a countArg of 1 looks for "{1", so a placeholder with
    // more after its number is accepted too. A countArg of -1 means that no count flag was read.
    if (e.countArg < 0 || e.id.find("{" + std::to_string(e.countArg)) == std::string::npos)
        return "plural forms without \"#, count {N}\" naming a placeholder of the source";
    // Forms are compared with the msgid, not with msgid_plural, so even a form for "one" must
    // carry the marks of the msgid.
    for (const auto& f : e.forms) {
        // CompileAll filters on this exact wording to tell an unfinished entry from a broken one;
        // change it there and in Check as well.
        if (f.empty()) return "entry not translated yet";
        if (auto why = Broken(e.id, f); !why.empty()) return why;
    }
    return "";
}

std::vector<Problem> CatalogueBuilder::StaleCode(const PoFile& fresh, const PoFile& committed) {
    std::vector<Problem> out;
    // The comparison goes both ways by key: a text only in fresh was added, a text only in
    // committed was dropped.
    const auto had = committed.Index(), has = fresh.Index();
    for (const auto& e : fresh.entries)
        if (!had.count(e.Key()))
            out.push_back({"code.pot", e.Key(), "new in code, not collected (run scripts/i18n)", e.references});
    for (const auto& e : committed.entries)
        if (!has.count(e.Key()))
            out.push_back({"code.pot", e.Key(), "no longer in code (run scripts/i18n)", e.references});
    // Reached with an empty list only when both sides hold the same keys. The whole written form
    // is then compared, so a moved reference or a changed order yields one problem with an empty
    // text instead of one for each entry.
    if (out.empty() && fresh.Write() != committed.Write())
        out.push_back({"code.pot", "", "where the texts are used has changed (run scripts/i18n)", {}});
    return out;
}

std::vector<Problem> CatalogueBuilder::Check(const std::vector<ShownText>& texts, const PoFile& english,
                                             const PoFile& overrides) {
    std::vector<Problem> out;
    const auto en = english.Index();
    for (const auto& t : texts) {
        auto it = en.find(t.Key());
        if (it == en.end()) {
            out.push_back({"en.po", t.Key(), "no entry", t.usedAt});
            continue;
        }
        const PoEntry& e = english.entries[it->second];
        if (!e.plural.empty()) {
            // A plural entry is judged by its forms, since str merely repeats the first of them.
            if (auto why = BrokenPlural(e, english.PluralForms()); !why.empty())
                out.push_back({"en.po", t.Key(), why, t.usedAt});
            continue;
        }
        // The else chain gives at most one problem per text, the most basic first: an empty entry
        // that is also fuzzy is reported as not translated.
        if (e.str.empty()) out.push_back({"en.po", t.Key(), "entry not translated yet", t.usedAt});
        else if (e.fuzzy) out.push_back({"en.po", t.Key(), "entry marked fuzzy", t.usedAt});
        else if (auto why = Broken(t.id, e.str); !why.empty()) out.push_back({"en.po", t.Key(), why, t.usedAt});
    }
    // The overrides are walked directly, not through texts, so one whose text is no longer shown
    // is still checked. An empty str means that there is no override.
    for (const auto& e : overrides.entries)
        if (!e.str.empty())
            if (auto why = Broken(e.id, e.str); !why.empty())
                out.push_back({"zh_TW.override.po", e.Key(), why, e.references});
    return out;
}

namespace {
// Declared ahead because both conversions below call it and its body comes later, in another block
// of the same unnamed namespace.
bool RunOpenCC(const std::string& config, const std::vector<std::string>& in, const std::string& workDir,
               std::vector<std::string>& out, std::string& error);
} // namespace

bool CatalogueBuilder::ToTraditional(const std::vector<std::string>& in, const std::string& workDir,
                                     std::vector<std::string>& out, std::string& error) {
    // A bare file name, not a path: this configuration comes with OpenCC, which finds it in its
    // own data folder.
    return RunOpenCC("s2twp.json", in, workDir, out, error);
}

bool CatalogueBuilder::ToTraditionalByCharacter(const std::vector<std::string>& in, const std::string& workDir,
                                                std::vector<std::string>& out, std::string& error) {
    std::error_code ec;
    fs::create_directories(workDir, ec);
    const std::string config = (fs::path(workDir) / "s2tw-characters.json").string();
    std::ofstream f(config, std::ios::binary | std::ios::trunc);
    // The chain order matters: the first table turns Simplified into Traditional characters, the
    // second replaces some of those with the forms used in Taiwan, so it needs the output of the
    // first.
    f << R"({"name": "Simplified to Traditional (Taiwan), character by character",
 "segmentation": {"type": "mmseg", "dict": {"type": "ocd2", "file": "STCharacters.ocd2"}},
 "conversion_chain": [{"dict": {"type": "ocd2", "file": "STCharacters.ocd2"}},
                      {"dict": {"type": "ocd2", "file": "TWVariants.ocd2"}}]})";
    // Closed before the test so that a failed final flush shows in the stream state, and so that
    // opencc finds the complete file.
    f.close();
    if (!f) {
        error = config + ": cannot be written";
        return false;
    }
    return RunOpenCC(config, in, workDir, out, error);
}

std::vector<Problem> CatalogueBuilder::RiskyTraditional(const std::vector<ShownText>& texts,
                                                        const std::vector<std::string>& phrase,
                                                        const std::vector<std::string>& chars, const PoFile& overrides,
                                                        PoFile& reviewed, bool accept) {
    std::vector<Problem> out;
    const auto hand = overrides.Index();
    const auto seen = reviewed.Index();
    // Stops at the shortest of the three vectors; index i must mean the same text in each of them.
    for (size_t i = 0; i < texts.size() && i < phrase.size() && i < chars.size(); ++i) {
        if (phrase[i] == chars[i]) continue;
        const ShownText& t = texts[i];
        // A filled override replaces the conversion in Traditional, so the disagreement does not
        // reach the player.
        if (auto h = hand.find(t.Key()); h != hand.end() && !overrides.entries[h->second].str.empty()) continue;
        auto r = seen.find(t.Key());
        // A review holds for one result only. If a newer dictionary converts the phrase
        // differently, the stored str no longer matches and the text is listed again.
        if (r != seen.end() && reviewed.entries[r->second].str == phrase[i]) continue;
        out.push_back({"zh_TW", t.Key(), "phrases read \"" + phrase[i] + "\", characters \"" + chars[i] + "\"", t.usedAt});
        if (!accept) continue;
        PoEntry e;
        e.context = t.context;
        e.id = t.id;
        e.str = phrase[i];
        std::string seenAs = chars[i];
        // Comments are written one per line, so a raw newline would put the rest on a line without
        // "#", which Parse would read as something else. The replacement contains no newline, so
        // the search moves on and ends.
        for (size_t n = 0; (n = seenAs.find('\n', n)) != std::string::npos;) seenAs.replace(n, 1, "\\n");
        e.comments = {"# characters: " + seenAs};
        // The positions in seen were taken before the loop and stay valid because entries are
        // replaced in place or appended, not removed.
        if (r != seen.end()) reviewed.entries[r->second] = e;
        else reviewed.entries.push_back(e);
    }
    return out;
}

namespace {
bool RunOpenCC(const std::string& config, const std::vector<std::string>& in, const std::string& workDir,
               std::vector<std::string>& out, std::string& error) {
    // After a failure out may hold some lines, so callers must go by the return value.
    out.clear();
    std::error_code ec;
    fs::create_directories(workDir, ec);
    const std::string input = (fs::path(workDir) / "opencc-in.txt").string();
    const std::string output = (fs::path(workDir) / "opencc-out.txt").string();
    {
        // The block ends the life of the stream, which flushes and closes the file before opencc
        // opens it.
        std::ofstream f(input, std::ios::binary | std::ios::trunc);
        for (const auto& s : in) f << EscapeLine(s) << "\n";
        if (!f) {
            error = input + ": cannot be written";
            return false;
        }
    }
    // No shell: the arguments go to opencc as they are.
    std::vector<std::string> args = {"opencc", "-c", config, "-i", input, "-o", output};
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    // argv points into the strings of args, so args must stay alive and unchanged until the
    // process has been started.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawnp returns the error number itself instead of relying on errno, hence
    // strerror(rc). It looks for opencc along PATH, and the child inherits this process's
    // environment.
    int rc = posix_spawnp(&pid, "opencc", nullptr, nullptr, argv.data(), environ);
    if (rc != 0) {
        error = std::string("opencc cannot be run (") + std::strerror(rc) + "); scripts/setup installs it";
        return false;
    }
    int status = 0;
    // A signal can interrupt the wait before opencc has ended; EINTR means wait again.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    // A process killed by a signal has no exit status and is reported as -1.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = "opencc failed (exit status " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + ")";
        return false;
    }
    std::ifstream f(output, std::ios::binary);
    for (std::string line; std::getline(f, line);) out.push_back(UnescapeLine(line));
    // Results are matched to texts by position alone, so one line too many or too few could shift
    // translations onto the wrong texts. Empty texts still count, as blank lines.
    if (out.size() != in.size()) {
        error = "opencc gave " + std::to_string(out.size()) + " lines for " + std::to_string(in.size());
        return false;
    }
    return true;
}
} // namespace

PoFile CatalogueBuilder::Template(const std::vector<ShownText>& texts) {
    PoFile po;
    // One entry per text in the same order, with str left empty; Traditional relies on this to
    // pair entries with converted by index.
    for (const auto& t : texts) {
        PoEntry e;
        e.context = t.context;
        e.id = t.id;
        e.references = t.usedAt;
        po.entries.push_back(std::move(e));
    }
    return po;
}

PoFile CatalogueBuilder::Traditional(const std::vector<ShownText>& texts, const std::vector<std::string>& converted,
                                     const PoFile& overrides) {
    PoFile po = Template(texts);
    po.header = "Content-Type: text/plain; charset=UTF-8\nLanguage: zh_TW\n";
    const auto hand = overrides.Index();
    for (size_t i = 0; i < po.entries.size(); ++i) {
        auto it = hand.find(po.entries[i].Key());
        // An override entry with an empty str falls through to the conversion.
        if (it != hand.end() && !overrides.entries[it->second].str.empty()) {
            po.entries[i].str = overrides.entries[it->second].str;
            po.entries[i].comments.push_back("# hand override");
        } else if (i < converted.size()) {
            po.entries[i].str = converted[i];
        }
    }
    return po;
}

bool CatalogueBuilder::CompileAll(const std::string& contentDir, const std::string& workDir, Compiled& out,
                                  std::string& error) {
    // Pass in a fresh Compiled: broken is only appended to, and simplifiedPo is not reset when its
    // file is absent.
    TextCollector collector;
    if (!collector.Collect(contentDir, error)) return false;
    const fs::path dir = fs::path(contentDir) / "i18n";
    if (!out.englishPo.Read((dir / "en.po").string(), error) ||
        !out.overrides.Read((dir / "zh_TW.override.po").string(), error))
        return false;
    const std::string simplifiedPath = (dir / "zh_CN.override.po").string();
    if (fs::exists(simplifiedPath) && !out.simplifiedPo.Read(simplifiedPath, error)) return false;
    out.texts = collector.Texts();
    // Gaps in the translation are tolerated here; problems with any other wording go into broken.
    // The three strings must match those made by Check and BrokenPlural letter for letter.
    for (const auto& p : Check(out.texts, out.englishPo, out.overrides))
        if (p.what != "no entry" && p.what != "entry not translated yet" && p.what != "entry marked fuzzy")
            out.broken.push_back(p);
    for (const auto& e : out.simplifiedPo.entries)
        if (!e.str.empty())
            if (auto why = Broken(e.id, e.str); !why.empty())
                out.broken.push_back({"zh_CN.override.po", e.Key(), why, {}});
    const auto shownAs = out.simplifiedPo.Index();
    std::vector<std::string> ids, converted;
    for (const auto& t : out.texts) {
        // If the source is A and zh_CN.override.po shows it as B, B goes to opencc, but the result
        // is still stored under the key of A.
        auto it = shownAs.find(t.Key());
        ids.push_back(it != shownAs.end() && !out.simplifiedPo.entries[it->second].str.empty()
                          ? out.simplifiedPo.entries[it->second].str
                          : t.id);
    }
    if (!ToTraditional(ids, workDir, converted, error)) return false;
    std::error_code ec;
    // Deletes the whole folder, so workDir must hold nothing else of value. A failure to delete is
    // ignored, and after a failed conversion the folder remains.
    fs::remove_all(workDir, ec);
    out.traditionalPo = Traditional(out.texts, converted, out.overrides);
    out.english = Compile(out.englishPo, "English", out.texts);
    out.traditional = Compile(out.traditionalPo, "ChineseTraditional", out.texts);
    out.simplified = Compile(out.simplifiedPo, "ChineseSimplified", out.texts);
    return true;
}

std::string CatalogueBuilder::Compile(const PoFile& po, const std::string& language, const std::vector<ShownText>& texts) {
    std::set<std::string> shown;
    for (const auto& t : texts) shown.insert(t.Key());
    nlohmann::json entries = nlohmann::json::object(), plurals = nlohmann::json::object();
    for (const auto& e : po.entries) {
        // Skipping fuzzy entries here also covers plural ones.
        if (e.fuzzy || !shown.count(e.Key())) continue;
        if (!e.plural.empty()) {
            if (!BrokenPlural(e, po.PluralForms()).empty()) continue;
            // A plural text lands in two places: plurals keeps the count argument and all forms,
            // entries gets the first form under the same key.
            plurals[e.Key()] = {{"count", e.countArg}, {"forms", e.forms}};
            entries[e.Key()] = e.forms.front(); // the text without its count
        } else if (!e.str.empty() && Broken(e.id, e.str).empty()) {
            entries[e.Key()] = e.str;
        }
    }
    nlohmann::json doc = {{"language", language}, {"entries", entries}};
    // The plural keys are written only when a usable plural entry exists.
    if (!plurals.empty()) {
        doc["plural"] = po.PluralForms();
        doc["plurals"] = plurals;
    }
    // The default nlohmann object sorts its keys, so equal input gives equal bytes. By default
    // dump throws on invalid UTF-8, another reason why Broken comes before an entry is added.
    return doc.dump(1) + "\n";
}

} // namespace I18n
