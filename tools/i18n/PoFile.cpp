/*
 * Turns gettext text into entries and back. Parse goes line by line, gathers one entry in cur, and
 * moves it into entries when a blank line, a comment or a new keyword shows that its msgstr is
 * finished. Write puts the header first and then the entries in their stored order. Lookups go
 * through Key(), which joins context and id, either one at a time with Find or through the map
 * from Index.
 */
#include "tools/i18n/PoFile.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace I18n {

namespace {

bool Unquote(const std::string& line, size_t from, std::string& out, std::string& why) {
    // Takes what lies between the first quote after from and the last quote of the line, and
    // appends it to out; appending is what joins continued lines into one string.
    size_t b = line.find('"', from);
    size_t e = line.rfind('"');
    // Equal positions mean that the line has a single quote, so the string is not closed.
    if (b == std::string::npos || e == b) {
        why = "a quoted string";
        return false;
    }
    for (size_t i = b + 1; i < e; ++i) {
        char c = line[i];
        if (c != '\\') {
            out += c;
            continue;
        }
        // The last quote counts as the closing one, so for "abc\" the backslash has nothing left
        // to escape and the line is refused.
        if (++i >= e) {
            why = "an escape after the backslash";
            return false;
        }
        switch (line[i]) {
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        default: why = std::string("a known escape, not \\") + line[i]; return false;
        }
    }
    return true;
}

std::string Trim(const std::string& s) {
    // Removing the carriage return lets files with Windows line ends parse like the rest.
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

} // namespace

bool PoFile::Read(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return Parse(ss.str(), path, error);
}

bool PoFile::Parse(const std::string& text, const std::string& name, std::string& error) {
    // Only entries is cleared: without a header entry in the text, header keeps its former value.
    // After a failure entries holds what was read so far.
    entries.clear();
    PoEntry cur;
    std::string* target = nullptr; // the string a continuation line extends
    bool hasId = false, hasStr = false;
    auto flush = [&] {
        if (hasId) {
            // An empty msgid without a context is the header and stays out of entries; with a
            // context it is an ordinary entry.
            if (cur.id.empty() && cur.context.empty()) header = cur.str;
            else entries.push_back(cur);
        }
        cur = PoEntry();
        target = nullptr;
        hasId = hasStr = false;
    };
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        const std::string line = Trim(raw);
        auto fail = [&](const std::string& what) {
            error = name + ":" + std::to_string(lineNo) + ": expected " + what;
            return false;
        };
        std::string why;
        if (line.empty()) {
            // A blank line ends an entry only once its msgstr was read, so comments separated from
            // their msgid by a blank line still belong to it.
            if (hasStr) flush();
            continue;
        }
        if (line[0] == '#') {
            // Comments stand above their entry, so one that follows a msgstr already belongs to
            // the next.
            if (hasStr) flush();
            if (line.rfind("#~", 0) == 0) continue; // obsolete entries are dropped
            if (line.rfind("#:", 0) == 0) {
                std::istringstream refs(line.substr(2));
                for (std::string r; refs >> r;) cur.references.push_back(r);
            } else if (line.rfind("#,", 0) == 0) {
                if (line.find("fuzzy") != std::string::npos) cur.fuzzy = true;
                // "#, count {1}": which placeholder of a plural entry is the count.
                if (size_t c = line.find("count {"); c != std::string::npos)
                    cur.countArg = std::atoi(line.c_str() + c + 7);
            } else if (line.rfind("#|", 0) != 0) {
                cur.comments.push_back(line);
            }
            continue;
        }
        if (line.rfind("msgctxt", 0) == 0) {
            if (hasStr) flush();
            cur.context.clear();
            if (!Unquote(line, 7, cur.context, why)) return fail(why);
            target = &cur.context;
        } else if (line.rfind("msgid_plural", 0) == 0) {
            // Keywords are matched by prefix, so msgid_plural must be tested before msgid, and
            // msgstr[ before msgstr; otherwise the shorter word would take the line.
            if (!hasId) return fail("msgid before msgid_plural");
            cur.plural.clear();
            if (!Unquote(line, 12, cur.plural, why)) return fail(why);
            target = &cur.plural;
        } else if (line.rfind("msgstr[", 0) == 0) {
            if (!hasId || cur.plural.empty()) return fail("msgid_plural before msgstr[N]");
            const size_t n = size_t(std::atoi(line.c_str() + 7));
            // Forms must come in order without gaps: after msgstr[0] only msgstr[1] is accepted.
            // Indexes end at 5, so an entry has at most six forms.
            if (n != cur.forms.size() || n > 5) return fail("msgstr[" + std::to_string(cur.forms.size()) + "]");
            hasStr = true;
            cur.forms.emplace_back();
            if (!Unquote(line, line.find(']') + 1, cur.forms.back(), why)) return fail(why);
            // Set after emplace_back, which may move the forms and leave an older pointer
            // dangling.
            target = &cur.forms.back();
        } else if (line.rfind("msgid", 0) == 0) {
            if (hasStr) flush();
            hasId = true;
            if (!Unquote(line, 5, cur.id, why)) return fail(why);
            target = &cur.id;
        } else if (line.rfind("msgstr", 0) == 0) {
            if (!hasId) return fail("msgid before msgstr");
            hasStr = true;
            if (!Unquote(line, 6, cur.str, why)) return fail(why);
            target = &cur.str;
        } else if (line[0] == '"') {
            if (!target) return fail("a keyword before a continued string");
            if (!Unquote(line, 0, *target, why)) return fail(why);
        } else {
            return fail("msgctxt, msgid, msgstr, a string or a comment");
        }
    }
    // Comments after the last entry have no msgid and are dropped without an error.
    if (hasId && !hasStr) {
        error = name + ": the last msgid has no msgstr";
        return false;
    }
    flush();
    // Done after the loop because continued lines may still extend a form while it is being read.
    for (auto& e : entries)
        if (!e.forms.empty()) e.str = e.forms[0];
    return true;
}

std::string PoFile::PluralForms() const {
    const size_t at = header.find("Plural-Forms:");
    if (at == std::string::npos) return "";
    // The 13 is the length of "Plural-Forms:". The header is already unescaped, so the field ends
    // at a real newline or at the end of the text.
    const size_t b = at + 13, e = header.find('\n', b);
    std::string v = header.substr(b, e == std::string::npos ? std::string::npos : e - b);
    while (!v.empty() && v.front() == ' ') v.erase(v.begin());
    return v;
}

std::string PoFile::Escape(const std::string& s) {
    std::string o;
    for (char c : s) {
        switch (c) {
        case '\n': o += "\\n"; break;
        case '\t': o += "\\t"; break;
        case '"': o += "\\\""; break;
        case '\\': o += "\\\\"; break;
        default: o += c;
        }
    }
    return o;
}

namespace {
// A string on one line, or split after each "\n" the way msgcat does.
void WriteString(std::ostringstream& o, const char* keyword, const std::string& s) {
    // A string whose only newline is its last character stays on one line. With one in the middle,
    // a, newline, b becomes an empty first string, then "a\n", then "b", which Parse joins again.
    const size_t nl = s.find('\n');
    if (nl == std::string::npos || nl + 1 == s.size()) {
        o << keyword << " \"" << PoFile::Escape(s) << "\"\n";
        return;
    }
    o << keyword << " \"\"\n";
    size_t b = 0;
    while (b < s.size()) {
        size_t e = s.find('\n', b);
        e = e == std::string::npos ? s.size() : e + 1;
        o << "\"" << PoFile::Escape(s.substr(b, e - b)) << "\"\n";
        b = e;
    }
}
} // namespace

std::string PoFile::Write() const {
    std::ostringstream o;
    o << "msgid \"\"\n";
    WriteString(o, "msgstr", header);
    for (const auto& e : entries) {
        o << "\n";
        // Comments are written as stored, so each must carry its own "#" and contain no newline.
        for (const auto& c : e.comments) o << c << "\n";
        for (const auto& r : e.references) o << "#: " << r << "\n";
        if (e.fuzzy) o << "#, fuzzy\n";
        if (e.countArg >= 0) o << "#, count {" << e.countArg << "}\n";
        if (!e.context.empty()) WriteString(o, "msgctxt", e.context);
        WriteString(o, "msgid", e.id);
        if (e.plural.empty()) {
            // For plural entries str is not written; a change to the first form must be made in
            // forms.
            WriteString(o, "msgstr", e.str);
            continue;
        }
        WriteString(o, "msgid_plural", e.plural);
        for (size_t i = 0; i < e.forms.size(); ++i)
            WriteString(o, ("msgstr[" + std::to_string(i) + "]").c_str(), e.forms[i]);
    }
    return o.str();
}

bool PoFile::Save(const std::string& path, std::string& error) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << Write();
    if (!out) {
        error = path + ": cannot be written";
        return false;
    }
    return true;
}

const PoEntry* PoFile::Find(const std::string& key) const {
    // A linear search, fine for a single lookup; use Index for many. The pointer is valid until
    // entries changes.
    for (const auto& e : entries)
        if (e.Key() == key) return &e;
    return nullptr;
}

std::map<std::string, size_t> PoFile::Index() const {
    std::map<std::string, size_t> m;
    // emplace keeps the first of several entries with the same key. The positions hold as long as
    // nothing is inserted before them or removed.
    for (size_t i = 0; i < entries.size(); ++i) m.emplace(entries[i].Key(), i);
    return m;
}

} // namespace I18n
