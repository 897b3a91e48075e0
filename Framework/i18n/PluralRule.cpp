/*
 * Reads a gettext-style plural rule and works out which form a number takes. Parse cuts the form
 * count and the expression out of the rule text and keeps them only if a trial evaluation
 * succeeds. FormFor evaluates the kept expression anew for each number, with no syntax tree in
 * between. Each Eval method handles one precedence level, calls the next tighter one for its
 * operands, and shares the cursor and the error flag with the rest.
 */
#include "Framework/i18n/PluralRule.h"

#include <cctype>
#include <cstdlib>

namespace Framework {

namespace {

// Recursive descent over the expression text; ok turns false on anything unexpected.
struct Eval {
    // Held by reference: the expression string must outlive the Eval.
    const std::string& s;
    long long n;
    size_t i = 0;
    // Once false it stays false; the operator loops then stop, and the value returned means
    // nothing.
    bool ok = true;
    // Counts the Primary calls currently open, so deeply nested parentheses or "!" end in an error
    // and not in a stack overflow.
    int depth = 0;

    void Space() {
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    }
    // Moves the cursor past op on a match; otherwise only leading spaces are consumed, so the
    // caller can try another operator.
    bool Eat(const char* op) {
        Space();
        const size_t len = std::char_traits<char>::length(op);
        if (s.compare(i, len, op) != 0) return false;
        // "<" must not take the first half of "<=", "!" not of "!=".
        if (len == 1 && i + 1 < s.size() && s[i + 1] == '=' &&
            (op[0] == '<' || op[0] == '>' || op[0] == '!' || op[0] == '='))
            return false;
        if (len == 1 && (op[0] == '&' || op[0] == '|')) return false;
        i += len;
        return true;
    }
    long long Primary() {
        Space();
        if (++depth > 64) {
            ok = false;
            return 0;
        }
        long long v = 0;
        if (Eat("(")) {
            v = Ternary();
            if (!Eat(")")) ok = false;
        } else if (Eat("!")) {
            v = !Primary();
        } else if (i < s.size() && s[i] == 'n') {
            ++i;
            v = n;
        } else if (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
            while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) v = v * 10 + (s[i++] - '0');
        } else {
            ok = false;
        }
        --depth;
        return v;
    }
    long long Mul() {
        long long v = Primary();
        while (ok) {
            if (Eat("*")) v *= Primary();
            else if (Eat("/")) {
                long long d = Primary();
                // A zero divisor fails the whole evaluation, as it would be undefined in C++.
                v = d ? v / d : (ok = false, 0);
            } else if (Eat("%")) {
                long long d = Primary();
                v = d ? v % d : (ok = false, 0);
            } else break;
        }
        return v;
    }
    long long Add() {
        long long v = Mul();
        while (ok) {
            if (Eat("+")) v += Mul();
            else if (Eat("-")) v -= Mul();
            else break;
        }
        return v;
    }
    long long Rel() {
        long long v = Add();
        while (ok) {
            if (Eat("<=")) v = v <= Add();
            else if (Eat(">=")) v = v >= Add();
            else if (Eat("<")) v = v < Add();
            else if (Eat(">")) v = v > Add();
            else break;
        }
        return v;
    }
    long long Equal() {
        long long v = Rel();
        while (ok) {
            if (Eat("==")) v = v == Rel();
            else if (Eat("!=")) v = v != Rel();
            else break;
        }
        return v;
    }
    long long And() {
        long long v = Equal();
        while (ok && Eat("&&")) {
            // Parsed before combining: writing v && Equal() would skip the call when v is 0 and
            // leave the cursor in front of the right operand.
            long long r = Equal();
            v = v && r;
        }
        return v;
    }
    long long Or() {
        long long v = And();
        while (ok && Eat("||")) {
            long long r = And();
            v = v || r;
        }
        return v;
    }
    // Both branches are evaluated, since that is what moves the cursor past them. For "n%10==1 ? 0
    // : 1" and n = 21, the condition is 1 and the result 0. A division by zero in the branch not
    // chosen still fails the rule.
    long long Ternary() {
        long long c = Or();
        if (ok && Eat("?")) {
            long long a = Ternary();
            if (!Eat(":")) {
                ok = false;
                return 0;
            }
            long long b = Ternary();
            return c ? a : b;
        }
        return c;
    }
};

} // namespace

bool PluralRule::Parse(const std::string& text) {
    // Reset first, so a rejected rule leaves an empty expression and FormFor answers 0.
    m_expr.clear();
    m_forms = 1;
    const size_t np = text.find("nplurals=");
    // Cannot hit "nplurals=", where an "s" stands before the equals sign.
    const size_t pl = text.find("plural=");
    if (np == std::string::npos || pl == std::string::npos) return false;
    const int forms = std::atoi(text.c_str() + np + 9);
    if (forms < 1 || forms > 6) return false;
    std::string expr = text.substr(pl + 7);
    if (const size_t semi = expr.find(';'); semi != std::string::npos) expr.resize(semi);
    Eval probe{expr, 1};
    probe.Ternary();
    probe.Space();
    // The cursor must have reached the end, or trailing text such as the "2" in "n 2" would go
    // unnoticed.
    if (!probe.ok || probe.i != expr.size()) return false;
    m_expr = expr;
    m_forms = forms;
    return true;
}

int PluralRule::FormFor(long long n) const {
    if (m_expr.empty()) return 0;
    Eval e{m_expr, n};
    const long long v = e.Ternary();
    // The trial in Parse used n = 1 only, so other numbers can still divide by zero or give a form
    // out of range; these take the first form.
    if (!e.ok || v < 0 || v >= m_forms) return 0;
    return int(v);
}

} // namespace Framework
