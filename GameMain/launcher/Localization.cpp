/*
 * Converts languages to and from their names through one table and keeps the shared current
 * language.
 */
#include "GameMain/launcher/Localization.h"

namespace GameMain {

namespace {
// Indexed by the Language value, so the order must match the enum; a language added there needs
// its name at the same position here.
constexpr const char* kNames[] = {"ChineseSimplified", "ChineseTraditional", "English", "Japanese", "Korean", "French",
                                  "German", "Spanish", "Russian", "Portuguese", "Italian", "Thai", "Vietnamese",
                                  "Indonesian", "Arabic", "Turkish"};
constexpr int kCount = int(sizeof(kNames) / sizeof(kNames[0]));
} // namespace

Localization& Localization::Instance() {
    static Localization instance;
    return instance;
}

const char* Localization::Name(Language language) {
    const int i = int(language);
    return i >= 0 && i < kCount ? kNames[i] : "Unknown";
}

// The match is exact and case-sensitive; on failure out keeps its value.
bool Localization::Parse(const std::string& name, Language& out) {
    for (int i = 0; i < kCount; ++i)
        if (name == kNames[i]) {
            out = Language(i);
            return true;
        }
    return false;
}

bool Localization::IsSupported(Language l) {
    return l == Language::ChineseSimplified || l == Language::ChineseTraditional || l == Language::English;
}

} // namespace GameMain
