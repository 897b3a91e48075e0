#pragma once
// PoFile: a gettext catalogue (.po / .pot) read and written in the subset
// translators' tools produce: msgctxt, msgid, msgid_plural, msgstr / msgstr[N],
// "#:" references, "#," flags, other comments kept, multi-line strings. Owns its
// entries in file order.
#include <map>
#include <string>
#include <vector>

namespace I18n {

struct PoEntry {
    std::string context;
    std::string id;
    std::string str;                     // msgstr, or msgstr[0] of a plural entry
    std::string plural;                  // msgid_plural ("" for a plain entry)
    std::vector<std::string> forms;      // msgstr[0], msgstr[1], ... of a plural entry
    int countArg = -1;                   // "#, count {N}": the placeholder that counts
    std::vector<std::string> references; // "#: file:line" items
    std::vector<std::string> comments;   // "# " translator comments, "#." extracted
    bool fuzzy = false;
    std::string Key() const { return context.empty() ? id : context + '\004' + id; }
};

class PoFile {
public:
    // False with a message naming the file and line when it cannot be parsed.
    bool Read(const std::string& path, std::string& error);
    bool Parse(const std::string& text, const std::string& name, std::string& error);
    std::string Write() const;
    bool Save(const std::string& path, std::string& error) const;

    std::vector<PoEntry> entries; // the header (empty msgid) excluded
    std::string header = "Content-Type: text/plain; charset=UTF-8\n";

    const PoEntry* Find(const std::string& key) const;
    std::map<std::string, size_t> Index() const;
    // The header's "Plural-Forms: nplurals=2; plural=(n != 1);" ("" when none).
    std::string PluralForms() const;

    static std::string Escape(const std::string& s);
};

} // namespace I18n
