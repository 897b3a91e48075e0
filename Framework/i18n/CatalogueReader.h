#pragma once
// CatalogueReader: reads a compiled language catalogue ({"language": ...,
// "entries": {key: text}}) entry by entry. A bad entry (not valid UTF-8, not a
// text, too long, placeholders or colour tags that differ from its source) is
// left out and named; the rest is kept, so one slip in a translation costs one
// text, never the language. Plural entries are checked form by form. Reading stops at the catalogue's size limit, so an
// oversized catalogue costs neither memory nor time. The game loads with it; the
// packer and "content verify" refuse a catalogue with any issue. Holds no state.
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

namespace Framework {

struct CatalogueLimits {
    size_t maxEntryBytes = 4096;         // one key or one text
    size_t maxCatalogueBytes = 1u << 20; // the whole compiled file
    size_t maxEntries = 20000;
};

struct CatalogueIssue {
    std::string entry; // the key (context removed, shortened), "" for the catalogue as a whole
    std::string what;
    std::string Text() const { return entry.empty() ? what : "entry \"" + entry + "\": " + what; }
};

// A text shown with a count: one form per plural form of the language, the
// form picked by the catalogue's rule for the value of placeholder count.
struct PluralEntry {
    int count = 0;
    std::vector<std::string> forms;
};

struct CatalogueContent {
    std::unordered_map<std::string, std::string> entries;
    std::unordered_map<std::string, PluralEntry> plurals; // "plurals": {key: {"count": 1, "forms": [...]}}
    std::string pluralForms;                              // "plural": "nplurals=2; plural=(n != 1);"
    std::vector<CatalogueIssue> issues;
    bool readable = false; // a JSON object with an "entries" object (possibly cut short)
};

class CatalogueReader {
public:
    static CatalogueContent Read(const std::string& text, const CatalogueLimits& limits = {});
    // Same placeholders ({0}, {1:.1f}) and colour tags in both ("" when they match).
    static std::string CompareMarks(const std::string& source, const std::string& translation);
    // Invalid sequences replaced by U+FFFD; true when any was.
    static bool RepairUtf8(std::string& text);
};

} // namespace Framework
