#pragma once
// UIDefine: the launcher windows' names.
namespace GameMain {

struct UIDefine {
    static constexpr const char* UILoadUpdate = "UILoadUpdate";
    static constexpr const char* UILoadTip = "UILoadTip";
};

} // namespace GameMain
