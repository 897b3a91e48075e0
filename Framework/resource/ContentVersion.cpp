/*
 * Checks version strings against the grammar and puts them in order. Both jobs cut the text at the
 * first '-' and split each side at the dots. Compare validates first, because its number
 * comparison relies on the limits that CheckParts enforces.
 */
#include "Framework/resource/ContentVersion.h"

#include <cstdio>
#include <vector>

namespace Framework {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAlnum(char c) { return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Empty text is not a number, hence the test at the end.
bool AllDigits(const std::string& s) {
    for (char c : s)
        if (!IsDigit(c)) return false;
    return !s.empty();
}

// Keeps empty parts: "1..2" gives "1", "" and "2", and empty text gives one empty part. CheckParts
// needs this to notice stray dots.
std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        const size_t end = s.find(sep, start);
        out.push_back(s.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return out;
        start = end + 1;
    }
}

std::string CharName(char c) {
    switch (c) {
    case ' ': return "a space";
    case '\n': return "a line break";
    case '\r': return "a carriage return";
    case '\t': return "a tab";
    default: break;
    }
    // Plain char may be signed; without the cast, byte 0xe9 could print as ffffffe9 and be cut off
    // by the small buffer.
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u >= 0x7f) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "\\x%02x", u);
        return std::string("byte ") + buf;
    }
    return std::string("'") + c + "'";
}

// Checks the dot-separated parts of the core or the pre-release.
bool CheckParts(const std::string& text, bool pre, std::string& why) {
    for (const std::string& p : Split(text, '.')) {
        if (p.empty()) {
            why = pre ? "an empty part after '-' or around '.'" : "an empty part around '.'";
            return false;
        }
        // Only parts made wholly of digits meet the number rules, so "01" is refused while "01a"
        // passes as a word.
        if (AllDigits(p)) {
            if (p.size() > 9) {
                why = "the number " + p + " has more than 9 digits";
                return false;
            }
            if (p.size() > 1 && p[0] == '0') {
                why = "the number " + p + " has a leading zero";
                return false;
            }
        }
    }
    return true;
}

// Numbers by value (no leading zeros, at most 9 digits: length then text),
// words by ASCII, numbers first.
int CompareIdent(const std::string& a, const std::string& b) {
    const bool na = AllDigits(a), nb = AllDigits(b);
    if (na && nb) {
        // Without leading zeros the longer number is the larger: "10" beats "9" by length,
        // although plain text order would put it first.
        if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
        return a.compare(b) < 0 ? -1 : a.compare(b) > 0 ? 1 : 0;
    }
    if (na != nb) return na ? -1 : 1;
    const int c = a.compare(b);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

} // namespace

std::string ContentVersion::Quote(const std::string& v) {
    std::string out = "\"";
    for (char c : v) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else if (c == '\t') out += "\\t";
        else if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20 || u >= 0x7f) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", u);
            out += buf;
        } else out += c;
        // Tested after a whole character or escape was added, so the cut never splits an escape.
        if (out.size() > 100) {
            out += "...";
            break;
        }
    }
    return out + "\"";
}

// Stops at the first fault. Length comes before the character scan, and the scan before the part
// rules, so those see only letters, digits, '.' and '-'.
bool ContentVersion::Validate(const std::string& v, std::string* error) {
    std::string why;
    auto fail = [&](const std::string& reason) {
        if (error) *error = "version " + Quote(v) + ": " + reason;
        return false;
    };
    if (v.empty()) return fail("empty");
    if (v.size() > kMaxLength)
        return fail(std::to_string(v.size()) + " characters long (at most " + std::to_string(kMaxLength) + ")");
    const size_t dash = v.find('-');
    for (size_t i = 0; i < v.size(); ++i) {
        const char c = v[i];
        if (IsAlnum(c) || c == '.' || (c == '-' && dash != std::string::npos)) continue;
        return fail(CharName(c) + " at position " + std::to_string(i) +
                    " is not allowed (letters, digits, '.' and '-' only)");
    }
    // Without a dash, substr takes the whole text as the core. With several, the first one splits:
    // "1.0-rc-2" has the core "1.0" and the pre-release "rc-2".
    const std::string core = v.substr(0, dash);
    if (!CheckParts(core, false, why)) return fail(why);
    if (dash != std::string::npos && !CheckParts(v.substr(dash + 1), true, why)) return fail(why);
    return true;
}

// Zero does not mean equal text: "1.2" and "1.2.0" compare as the same release.
int ContentVersion::Compare(const std::string& a, const std::string& b) {
    const bool va = IsValid(a), vb = IsValid(b);
    // Invalid text is settled here, so it never reaches the part-by-part steps below.
    if (!va || !vb) {
        if (va != vb) return va ? 1 : -1;
        const int c = a.compare(b);
        return c < 0 ? -1 : c > 0 ? 1 : 0;
    }
    const size_t da = a.find('-'), db = b.find('-');
    const std::vector<std::string> ca = Split(a.substr(0, da), '.'), cb = Split(b.substr(0, db), '.');
    // Runs to the longer core, filling in "0": "1.2" against "1.2.1" compares 0 with 1 in the
    // third place and comes first.
    for (size_t i = 0; i < ca.size() || i < cb.size(); ++i) {
        const int c = CompareIdent(i < ca.size() ? ca[i] : "0", i < cb.size() ? cb[i] : "0");
        if (c != 0) return c;
    }
    const bool pa = da != std::string::npos, pb = db != std::string::npos;
    if (pa != pb) return pa ? -1 : 1; // a pre-release comes before its release
    if (!pa) return 0;
    const std::vector<std::string> ra = Split(a.substr(da + 1), '.'), rb = Split(b.substr(db + 1), '.');
    for (size_t i = 0; i < ra.size() && i < rb.size(); ++i)
        if (const int c = CompareIdent(ra[i], rb[i]); c != 0) return c;
    // All shared idents are equal here, so length decides: "1.0-rc" comes before "1.0-rc.1".
    return ra.size() == rb.size() ? 0 : ra.size() < rb.size() ? -1 : 1;
}

} // namespace Framework
