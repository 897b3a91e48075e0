#pragma once
// PluralRule: a catalogue's gettext "Plural-Forms" (nplurals=2; plural=(n != 1);)
// evaluated for a count: which of the plural forms a number takes. Understands
// the C expressions gettext uses (n, numbers, ! * / % + - < <= > >= == != && ||
// ?: and brackets). A rule that does not parse means form 0 for every count.
#include <string>

namespace Framework {

class PluralRule {
public:
    PluralRule() = default;
    // False (and the rule stays "form 0") when the text is not a valid rule.
    bool Parse(const std::string& pluralForms);
    int Forms() const { return m_forms; }
    // The form for count n, always within 0..Forms()-1.
    int FormFor(long long n) const;

private:
    std::string m_expr;
    int m_forms = 1;
};

} // namespace Framework
