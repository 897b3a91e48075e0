#pragma once
// TextCollector: every text the player can be shown, with where it is used:
// the "text" of each Text component in the layouts and prefabs, the table fields
// named in content/i18n/sources.json, and the texts of code. Code's texts (marked
// N_("...") or NC_("context", "..."), and the launcher's built-in layouts) are
// collected from the source tree into content/i18n/code.pot, so the content
// folder alone holds every text its catalogues need. Owns the collected texts in
// first-seen order.
#include <map>
#include <string>
#include <vector>

namespace I18n {

struct ShownText {
    std::string context;
    std::string id;
    std::vector<std::string> usedAt; // "ui/StartMenuWindow.json:Root/m_btnStart/Text", "GameLogic/x.cpp:12"
    std::string Key() const { return context.empty() ? id : context + '\004' + id; }
};

class TextCollector {
public:
    // Every shown text of the content folder: layouts, prefabs, the table fields of
    // i18n/sources.json and the code's texts as recorded in i18n/code.pot.
    bool Collect(const std::string& contentDir, std::string& error);
    // The code's texts, from the source tree root (the folders sources.json names),
    // referenced by file without line numbers so code.pot changes only with a text.
    bool CollectFromCode(const std::string& contentDir, const std::string& root, std::string& error);

    // C++ source text: the N_/NC_ marks in it (for tests and the collector).
    void CollectCode(const std::string& source, const std::string& where, bool lineNumbers = true);
    void CollectLayout(const std::string& json, const std::string& where, std::string& error);

    const std::vector<ShownText>& Texts() const { return m_texts; }

private:
    void Add(const std::string& context, const std::string& id, const std::string& where);
    std::vector<ShownText> m_texts;
    std::map<std::string, size_t> m_index;
};

} // namespace I18n
