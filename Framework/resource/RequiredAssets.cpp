#include "Framework/resource/RequiredAssets.h"

#include <algorithm>

namespace Framework {

namespace {

std::vector<RequiredAsset> Build() {
    std::vector<RequiredAsset> list;
    auto add = [&](const char* kind, std::initializer_list<const char*> names) {
        for (const char* n : names) list.push_back({n, kind});
    };
    // The config tables the game reads at start (item_tbitem may be absent).
    add("table", {"common_tbbeing", "common_tbhandbook", "common_tblevel", "common_tbmap", "common_tbplanet",
                  "common_tbrace", "common_tbship", "common_tbskilltree", "common_tbskin", "const_tbglobalconst"});
    // (The launcher's progress window and message box are built into the
    // executable, so they work without any package: not package assets.)
    // Every window class the game registers, and the pages and widgets they load by name.
    add("layout", {"BattleOptionPopup", "BattleOverPopup", "BattleWindow",     "GMWindow",         "GameSettingPopup",
                   "GuideWindow",       "HandBookWindow",  "LoadingWindow",    "LocalAdWindow",    "LocalLoginWindow",
                   "QuitPopup",         "ScienceWindow",   "StartMenuWindow",  "StoreLoginWindow", "SystemTipsPopup",
                   "TVADWindow",        "UITipsWindow",    "OperateChildPage", "ShowChildPage",    "UITipsWidget"});
    add("font", {"font_default"});
    add("scene", {"GamePlay", "StartMenu"});
    std::sort(list.begin(), list.end(), [](const RequiredAsset& a, const RequiredAsset& b) { return a.name < b.name; });
    return list;
}

} // namespace

const std::vector<RequiredAsset>& RequiredAssets::List() {
    static const std::vector<RequiredAsset> list = Build();
    return list;
}

const RequiredAsset* RequiredAssets::Find(const std::string& name) {
    const auto& list = List();
    auto it = std::lower_bound(list.begin(), list.end(), name,
                               [](const RequiredAsset& a, const std::string& n) { return a.name < n; });
    return it != list.end() && it->name == name ? &*it : nullptr;
}

std::vector<ContentProblem> RequiredAssets::Missing(const Manifest& manifest) {
    std::vector<ContentProblem> problems;
    for (const RequiredAsset& r : List()) {
        const AssetInfo* a = manifest.Find(r.name);
        if (!a) problems.push_back({r.name, "", "required " + r.kind + " is missing from the package"});
        else if (a->kind != r.kind)
            problems.push_back({r.name, a->path, "required " + r.kind + " is listed as kind \"" + a->kind + "\""});
    }
    return problems;
}

} // namespace Framework
