#pragma once
// CatalogueBuilder: turns the collected shown texts and the hand-written
// catalogues (content/i18n/en.po, the Traditional Chinese overrides) into the
// compiled catalogues the game reads, generating Traditional Chinese from the
// source texts with OpenCC (Taiwan phrasing). Also finds what is missing: a shown
// text without an English entry, a translation that drops a {0} placeholder or a
// colour tag. Owns nothing past a call.
#include "tools/i18n/PoFile.h"
#include "tools/i18n/TextCollector.h"

#include <string>
#include <vector>

namespace I18n {

struct Problem {
    std::string catalogue; // "en.po", "zh_TW.override.po"
    std::string text;      // the source text
    std::string what;      // "no entry", "placeholders {0} missing", ...
    std::vector<std::string> usedAt;
};

class CatalogueBuilder {
public:
    // Problems of the hand catalogues against the texts (empty: all complete).
    static std::vector<Problem> Check(const std::vector<ShownText>& texts, const PoFile& english,
                                      const PoFile& traditionalOverrides);
    // Converts Simplified to Traditional Chinese (Taiwan phrasing) with the opencc
    // command; one output per input, in order. False with why when opencc fails.
    static bool ToTraditional(const std::vector<std::string>& in, const std::string& workDir,
                              std::vector<std::string>& out, std::string& error);
    // The same, character by character (OpenCC's character table and Taiwan
    // variants, no phrases): where it disagrees with the phrase conversion, a
    // phrase decided the reading, and a person should look at the line once.
    static bool ToTraditionalByCharacter(const std::vector<std::string>& in, const std::string& workDir,
                                         std::vector<std::string>& out, std::string& error);
    // Each shown text whose two conversions disagree, not corrected by an override
    // and not reviewed with this very phrase conversion (zh_TW.reviewed.po). With
    // accept, the listed ones are written into reviewed as seen.
    static std::vector<Problem> RiskyTraditional(const std::vector<ShownText>& texts,
                                                 const std::vector<std::string>& phrase,
                                                 const std::vector<std::string>& chars, const PoFile& overrides,
                                                 PoFile& reviewed, bool accept);
    // The generated Traditional catalogue: overrides first, OpenCC for the rest.
    static PoFile Traditional(const std::vector<ShownText>& texts, const std::vector<std::string>& converted,
                              const PoFile& overrides);
    // The template of every shown text with where it is used.
    static PoFile Template(const std::vector<ShownText>& texts);
    // {"language": ..., "entries": {key: text}} with the usable entries of the
    // catalogue for the shown texts: an entry no text uses any more (obsolete) or
    // one Check calls broken is left out.
    static std::string Compile(const PoFile& po, const std::string& language, const std::vector<ShownText>& texts);
    // Everything the game reads, from the content folder alone: its texts (code's
    // from i18n/code.pot), i18n/en.po and the overrides, OpenCC run in workDir.
    struct Compiled {
        std::string english, traditional, simplified; // compiled catalogues (JSON)
        PoFile traditionalPo;                         // the generated Traditional catalogue, for reading
        std::vector<ShownText> texts;
        PoFile englishPo, overrides, simplifiedPo; // simplifiedPo: zh_CN.override.po (may be absent)
        std::vector<Problem> broken;               // entries left out as broken (a publisher must not ship them)
    };
    // Simplified Chinese shows the source text unless zh_CN.override.po mends how
    // one shows (the key stays); Traditional is converted from what Simplified shows.
    static bool CompileAll(const std::string& contentDir, const std::string& workDir, Compiled& out, std::string& error);
    // code.pot as the code reads now (fresh) against the committed one: each text
    // added or dropped, or one problem when only where they are used changed.
    static std::vector<Problem> StaleCode(const PoFile& fresh, const PoFile& committed);
    // An entry that cannot ship ("" when it can): not valid UTF-8, too long,
    // placeholders or colour tags that differ from the source.
    static std::string Broken(const std::string& source, const std::string& translation);
    // A plural entry that cannot ship ("" when it can): as many forms as the
    // header's Plural-Forms, each sound, and "#, count {N}" naming the count.
    static std::string BrokenPlural(const PoEntry& entry, const std::string& pluralForms);
    // Same placeholders and colour tags in both texts ("" when they match).
    static std::string CompareMarks(const std::string& source, const std::string& translation);
};

} // namespace I18n
