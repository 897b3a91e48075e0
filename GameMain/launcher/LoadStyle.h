#pragma once
// LoadStyle: the message box's style. Each dialog passes one; it would pick the
// buttons' captions and placement from a style table, but the launcher ships no
// such table, so the captions are the launcher's standard three and the layout
// follows the button count. Owns nothing.
#include <string>

namespace GameMain {

class LoadStyle {
public:
    enum class StyleEnum {
        Style_Default = 0,
        Style_QuitApp = 1,
        Style_Retry = 3,
        Style_StartUpdate_Notice = 4,
        Style_DownLoadApk = 5,
        Style_Clear = 6,
    };
    struct Captions {
        std::string cancel, confirm, package;
    };
    // The captions for a style; notes once (debug) that no style table exists.
    static Captions CaptionsFor(StyleEnum style);
};

} // namespace GameMain
