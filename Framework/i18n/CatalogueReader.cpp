/*
 * Reads a translation catalogue from JSON text into entries, plural forms and a list of issues.
 * Read cuts the text to the limit, repairs its UTF-8 and streams it through Handler, which knows
 * where it is from the nesting depth and the last key seen. A faulty entry becomes an issue and
 * reading goes on; a passed limit or broken JSON stops the parser, and what was stored before
 * stays. Entries and plural forms both go through CompareMarks, which checks that a translation
 * keeps the marks of its source.
 */
#include "Framework/i18n/CatalogueReader.h"

#include <nlohmann/json.hpp>

#include <regex>
#include <set>

namespace Framework {

namespace {

// U+FFFD in UTF-8. A text may hold this character by right, so the handler looks for it only after
// a repair; then an entry that had it from the start is refused too.
constexpr const char* kReplacement = "\xEF\xBF\xBD";

// Collects the distinct placeholder numbers and ignores any format after them: "{0:F1} of {1},
// {0}" gives 0 and 1.
std::set<std::string> Placeholders(const std::string& s) {
    static const std::regex re(R"(\{(\d+)[^}]*\})");
    std::set<std::string> out;
    for (std::sregex_iterator it(s.begin(), s.end(), re), end; it != end; ++it) out.insert((*it)[1].str());
    return out;
}

size_t Count(const std::string& s, const std::string& what) {
    size_t n = 0;
    for (size_t i = s.find(what); i != std::string::npos; i = s.find(what, i + 1)) ++n;
    return n;
}

// The numbers 0 and 2 give "{0} {2}".
std::string Join(const std::set<std::string>& s) {
    std::string o;
    for (const auto& x : s) o += (o.empty() ? "{" : " {") + x + "}";
    return o;
}

// The key as a reader names it: context dropped, at most 40 bytes on a character boundary.
std::string Name(const std::string& key) {
    // The context ends at the first byte 4, as in gettext; a key without that byte is used whole.
    std::string s = key.substr(key.find('\004') == std::string::npos ? 0 : key.find('\004') + 1);
    if (s.size() <= 40) return s;
    // If a three-byte character starts at byte 39, s[40] is a continuation byte, so the cut moves
    // back to 39 and drops the whole character.
    size_t cut = 40;
    while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) --cut;
    return s.substr(0, cut) + "...";
}

// Streams the entries so nothing past the limits is ever held.
class Handler : public nlohmann::json::json_sax_t {
public:
    // Limits and output are held by reference and must outlive the handler.
    Handler(const CatalogueLimits& limits, bool repaired, CatalogueContent& out)
        : m_limits(limits), m_repaired(repaired), m_out(out) {}

    bool null() override { return Value("nothing"); }
    bool boolean(bool) override { return Value("a true/false value"); }
    bool number_integer(number_integer_t v) override {
        return m_inPlurals ? PluralCount(int64_t(v)) : Value("a number");
    }
    bool number_unsigned(number_unsigned_t v) override {
        // A value too large for int64_t turns negative here and fails the range check in
        // PluralCount.
        return m_inPlurals ? PluralCount(int64_t(v)) : Value("a number");
    }
    bool number_float(number_float_t, const string_t&) override { return Value("a number"); }
    bool binary(binary_t&) override { return Value("binary data"); }
    bool string(string_t& s) override {
        // A rule longer than 256 bytes is ignored without an issue.
        if (m_depth == 1 && m_key == "plural") {
            if (s.size() <= 256) m_out.pluralForms = s;
            return true;
        }
        if (m_inPlurals) return PluralText(s);
        if (m_depth == 1 && m_key == "language") return true;
        if (!InEntries() || m_skip) return true;
        return Entry(s);
    }
    bool start_object(std::size_t) override { return Open(true); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_array() override { return Close(); }
    bool key(string_t& k) override {
        if (m_inPlurals) {
            // At depth 2 the key is the source text of a new plural entry, so all that the
            // previous one gathered is reset. At depth 3 it names a field, such as count or forms.
            if (m_depth == 2) m_entry = k, m_plural = PluralEntry(), m_pluralBad.clear();
            else if (m_depth == 3) m_field = k;
            return true;
        }
        if (m_depth == 1) m_key = k;
        else if (InEntries() && !m_skip) m_entry = k;
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
        if (cut) {
            m_out.issues.push_back({"", "the entries past the limit are not read"});
            return false;
        }
        m_out.issues.push_back({"", "not valid JSON at byte " + std::to_string(position) +
                                        (m_out.entries.empty() ? "" : "; the entries before it are kept")});
        return false;
    }

    bool sawEntries = false;
    bool cut = false; // the text was cut at the limit: its end is expected to break off

private:
    bool InEntries() const { return m_depth == 2 && m_inEntries; }
    bool PluralCount(int64_t v) {
        if (m_depth == 3 && m_field == "count") {
            // A bad count only marks the entry; EndPlural reports it once the whole entry has been
            // read.
            if (v < 0 || v > 9) m_pluralBad = "its count names no placeholder";
            else m_plural.count = int(v);
        }
        return true;
    }
    bool PluralText(const std::string& s) {
        // Depth 4 is the inside of the forms list: root 1, plurals 2, one entry 3, its forms 4.
        if (m_depth != 4 || m_field != "forms") return true;
        // Adds to the same total as Entry, so plural forms and plain entries share one byte limit.
        m_bytes += s.size();
        if (m_bytes > m_limits.maxCatalogueBytes) {
            m_out.issues.push_back({"", "more than " + std::to_string(m_limits.maxCatalogueBytes) +
                                            " bytes; the entries past the limit are not read"});
            return false;
        }
        if (m_plural.forms.size() >= 6) m_pluralBad = "more than 6 forms";
        else m_plural.forms.push_back(s);
        return true;
    }
    // Judges a plural entry when its object closes, since count and forms may come in either
    // order. The first fault found is the one reported, and a single bad form drops the entire
    // entry.
    void EndPlural() {
        const std::string& key = m_entry;
        const size_t sep = key.find('\004');
        const std::string source = sep == std::string::npos ? key : key.substr(sep + 1);
        std::string why = m_pluralBad;
        if (why.empty() && m_plural.forms.empty()) why = "has no forms";
        for (const auto& f : m_plural.forms) {
            if (!why.empty()) break;
            if (m_repaired && (f.find(kReplacement) != std::string::npos || key.find(kReplacement) != std::string::npos))
                why = "is not valid UTF-8";
            else if (f.empty() || f.size() > m_limits.maxEntryBytes)
                why = "has a form empty or over the limit of " + std::to_string(m_limits.maxEntryBytes);
            else why = CatalogueReader::CompareMarks(source, f);
        }
        // The closing brace is left out of the search so that a formatted "{0:N0}" counts as
        // placeholder 0.
        if (why.empty() && source.find("{" + std::to_string(m_plural.count)) == std::string::npos)
            why = "its count {" + std::to_string(m_plural.count) + "} is not in the source";
        if (!why.empty()) m_out.issues.push_back({Name(key), why});
        else m_out.plurals[key] = std::move(m_plural);
    }
    bool Open(bool object) {
        // Raised before the tests, so they see the depth inside the new container: 1 in the root,
        // 2 in entries, 3 in a value nested in an entry.
        ++m_depth;
        if (m_depth == 2 && m_key == "plurals") {
            // If plurals is a list, this stays false and its contents are passed over.
            m_inPlurals = object;
            return true;
        }
        if (m_inPlurals) return true;
        if (m_depth == 1 && !object) {
            m_out.issues.push_back({"", "not a catalogue (a JSON object with an \"entries\" object)"});
            return false;
        }
        if (m_depth == 2 && m_key == "entries") {
            // sawEntries stays set after the object closes and becomes the readable flag, so an
            // empty entries object still counts as a catalogue.
            if (object) { m_inEntries = sawEntries = true; }
            return true;
        }
        if (m_depth == 3 && m_inEntries && !m_skip) {
            // A value that is an object or an array: skipped as a whole.
            m_out.issues.push_back(
                {Name(m_entry), std::string("is ") + (object ? "an object" : "a list") + ", not a text"});
            // Silences everything nested in this value, so it yields one issue and not one for
            // each item.
            m_skip = true;
            m_skipDepth = m_depth;
        }
        return true;
    }
    bool Close() {
        if (m_inPlurals) {
            // The depth is lowered after the tests, so they see the container being closed: 3 ends
            // one plural entry, 2 the whole plurals object.
            if (m_depth == 3) EndPlural();
            if (m_depth == 2) m_inPlurals = false;
            --m_depth;
            return true;
        }
        if (m_skip && m_depth == m_skipDepth) m_skip = false;
        if (m_depth == 2) m_inEntries = false;
        --m_depth;
        return true;
    }
    // Returns true so that one value of the wrong type doesn't stop the entries after it.
    bool Value(const char* what) {
        if (InEntries() && !m_skip) m_out.issues.push_back({Name(m_entry), std::string("is ") + what + ", not a text"});
        return true;
    }
    // Returning false ends the whole parse, returning true only passes over this entry. The limits
    // on the whole catalogue are therefore tested first and stop the reading, while faults of one
    // entry are reported and left behind.
    bool Entry(const std::string& text) {
        const std::string& key = m_entry;
        // Counted before the checks, so refused entries use up the byte limit too.
        m_bytes += key.size() + text.size();
        // With maxEntries at 2, the third text stops the reading, even if it repeats a stored key.
        if (m_bytes > m_limits.maxCatalogueBytes || m_out.entries.size() >= m_limits.maxEntries) {
            m_out.issues.push_back({"", "more than " + std::to_string(m_limits.maxCatalogueBytes) + " bytes or " +
                                            std::to_string(m_limits.maxEntries) +
                                            " entries; the entries past the limit are not read"});
            return false;
        }
        if (m_repaired && (key.find(kReplacement) != std::string::npos || text.find(kReplacement) != std::string::npos)) {
            m_out.issues.push_back({Name(key), "is not valid UTF-8"});
            return true;
        }
        if (key.size() > m_limits.maxEntryBytes || text.size() > m_limits.maxEntryBytes) {
            m_out.issues.push_back({Name(key), "is " + std::to_string(std::max(key.size(), text.size())) +
                                                   " bytes long, over the limit of " +
                                                   std::to_string(m_limits.maxEntryBytes)});
            return true;
        }
        const size_t sep = key.find('\004');
        const std::string source = sep == std::string::npos ? key : key.substr(sep + 1);
        if (const std::string why = CatalogueReader::CompareMarks(source, text); !why.empty()) {
            m_out.issues.push_back({Name(key), why});
            return true;
        }
        // An empty text that passed the checks is left out without an issue. For a repeated key,
        // the last accepted text wins.
        if (!text.empty()) m_out.entries[key] = text;
        return true;
    }

    const CatalogueLimits& m_limits;
    const bool m_repaired;
    CatalogueContent& m_out;
    int m_depth = 0;
    bool m_inEntries = false, m_skip = false, m_inPlurals = false;
    PluralEntry m_plural;
    std::string m_field, m_pluralBad;
    int m_skipDepth = 0;
    size_t m_bytes = 0;
    std::string m_key, m_entry;
};

} // namespace

// Returns an empty string when the marks agree, otherwise the reasons joined by commas. Source
// "{0} of {1}" against "{1}{2}" gives "placeholders {0} missing, placeholders {2} not in the
// source". Placeholders may change order or be repeated, since they are compared as sets, but tags
// and emphasis marks must match in number.
std::string CatalogueReader::CompareMarks(const std::string& source, const std::string& translation) {
    const auto a = Placeholders(source), b = Placeholders(translation);
    std::set<std::string> missing, extra;
    for (const auto& x : a)
        if (!b.count(x)) missing.insert(x);
    for (const auto& x : b)
        if (!a.count(x)) extra.insert(x);
    std::string why;
    if (!missing.empty()) why = "placeholders " + Join(missing) + " missing";
    if (!extra.empty())
        why += (why.empty() ? "" : ", ") + std::string("placeholders ") + Join(extra) + " not in the source";
    // The opening tag is matched without its value, so a translation may use another colour.
    if (Count(source, "<color=") != Count(translation, "<color=") ||
        Count(source, "</color>") != Count(translation, "</color>"))
        why += (why.empty() ? "" : ", ") + std::string("colour tags differ from the source");
    // 【】 mark the words shown highlighted: a translation marks as many.
    if (Count(source, "\xE3\x80\x90") != Count(translation, "\xE3\x80\x90") ||
        Count(source, "\xE3\x80\x91") != Count(translation, "\xE3\x80\x91"))
        why += (why.empty() ? "" : ", ") + std::string("emphasis marks 【】 differ from the source");
    return why;
}

// Puts a replacement character in place of each byte that can't be part of valid UTF-8 and tells
// whether it did. Valid text is left untouched and isn't copied.
bool CatalogueReader::RepairUtf8(std::string& text) {
    std::string out;
    bool repaired = false;
    const size_t n = text.size();
    for (size_t i = 0; i < n;) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length: 0xE3 >> 4 is 0xE, so 3 bytes. A stray continuation byte,
        // or one from 0xF8 up, gives 0 and is refused.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        bool ok = len > 0 && i + len <= n;
        for (size_t k = 1; ok && k < len; ++k) ok = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        if (ok && len > 1) {
            // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8 either.
            const unsigned char d = static_cast<unsigned char>(text[i + 1]);
            // For example, E0 80 80 is an overlong form, and ED A0 80 encodes the surrogate
            // U+D800.
            if ((len == 2 && c < 0xC2) || (len == 3 && c == 0xE0 && d < 0xA0) || (len == 3 && c == 0xED && d >= 0xA0) ||
                (len == 4 && c == 0xF0 && d < 0x90) || (len == 4 && (c > 0xF4 || (c == 0xF4 && d >= 0x90))))
                ok = false;
        }
        if (!ok) {
            // The good text before the first bad byte is copied once; from then on each valid
            // character is appended.
            if (!repaired) out.assign(text, 0, i);
            repaired = true;
            out += kReplacement;
            // Moves on by a single byte so the following ones are judged afresh: E3 80 41 becomes
            // two replacement characters and "A".
            ++i;
            continue;
        }
        if (repaired) out.append(text, i, len);
        i += len;
    }
    if (repaired) text = std::move(out);
    return repaired;
}

CatalogueContent CatalogueReader::Read(const std::string& input, const CatalogueLimits& limits) {
    CatalogueContent out;
    // An oversized input is reported but still read up to the limit.
    if (input.size() > limits.maxCatalogueBytes)
        out.issues.push_back({"", "is " + std::to_string(input.size()) + " bytes, over the limit of " +
                                      std::to_string(limits.maxCatalogueBytes)});
    // Only what can be read at all is looked at: the limit and a little slack for the framing.
    std::string text = input.substr(0, limits.maxCatalogueBytes + 4096);
    // Not on a character boundary? Back off so the cut is not taken for broken UTF-8.
    if (text.size() < input.size())
        while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
    // Drops the lead byte whose continuation bytes the loop removed: an end of E3 80 loses 80
    // there and E3 here.
    if (text.size() < input.size() && !text.empty() && static_cast<unsigned char>(text.back()) >= 0xC0) text.pop_back();
    const bool repaired = RepairUtf8(text);
    Handler handler(limits, repaired, out);
    handler.cut = text.size() < input.size();
    // The two flags make text after the root value an error and let comments pass. The result
    // isn't needed, as the handler has put everything in out.
    nlohmann::json::sax_parse(text, &handler, nlohmann::json::input_format_t::json, true, true);
    out.readable = handler.sawEntries;
    // Adds this message only if nothing else explains why no entries were found.
    if (!handler.sawEntries && out.issues.empty())
        out.issues.push_back({"", "not a catalogue (a JSON object with an \"entries\" object)"});
    return out;
}

} // namespace Framework
