#pragma once
// ContentVersion: the one grammar for content package versions, shared by the
// packer, the verify command and the game (which sees versions from servers and
// writes them into files and log lines), and the order used to refuse a rollback.
//
//   version = core [ "-" pre ]          at most 64 characters
//   core    = part *( "." part )        part: letters and digits
//   pre     = ident *( "." ident )      ident: letters, digits and "-"
// A part or ident of digits only has at most 9 digits and no leading zero
// ("0" itself is fine), so every number has one spelling.
//
// Order: parts left to right, a missing part counts as "0"; numbers by value,
// words by ASCII, a number before a word. A version with "-pre" comes before
// the same core without it; pre-release idents compare the same way and the
// shorter list comes first when one is a prefix of the other.
// Holds no state.
#include <string>

namespace Framework {

class ContentVersion {
public:
    static constexpr size_t kMaxLength = 64;

    // True when v follows the grammar. Otherwise false, and error (when given)
    // says what is wrong and where, quoting v with control characters escaped.
    static bool Validate(const std::string& v, std::string* error = nullptr);
    static bool IsValid(const std::string& v) { return Validate(v); }

    // < 0 when a comes before b, 0 when they are the same release, > 0 after.
    // An invalid version comes before every valid one (two invalid ones compare
    // as text), so a broken record never outranks real content.
    static int Compare(const std::string& a, const std::string& b);
    // A candidate older than what is installed: an update that would roll back.
    static bool IsOlder(const std::string& candidate, const std::string& installed) {
        return Compare(candidate, installed) < 0;
    }

    // v quoted for messages, with control and non-ASCII bytes escaped.
    static std::string Quote(const std::string& v);
};

} // namespace Framework
