/*
 * Supplies the message box's captions and the printable names of update styles. The captions are
 * copied from the shared LoadText on each call, so a changed text shows up in the next set asked
 * for.
 */
#include "GameMain/launcher/LoadStyle.h"

#include "Engine/app/Logger.h"
#include "GameMain/launcher/LauncherTypes.h"
#include "GameMain/launcher/LoadText.h"

namespace GameMain {

const char* UpdateStyleName(UpdateStyle style) {
    switch (style) {
    case UpdateStyle::None: return "None";
    case UpdateStyle::Force: return "Force";
    case UpdateStyle::Optional: return "Optional";
    }
    // Reached by a number cast to the enum that matches no enumerator.
    return "Unknown";
}

LoadStyle::Captions LoadStyle::CaptionsFor(StyleEnum) {
    static bool reported = false;
    if (!reported) {
        reported = true;
        // The usual case, not a fault: the captions come from the load texts.
        Engine::Logger::Write(Engine::LogLevel::Debug,
                              "LoadStyle: no style table is configured; buttons follow the button count");
    }
    const LoadText& t = LoadText::Instance();
    // Filled by position: cancel, confirm, package.
    return {t.Label_Btn_Ignore, t.Label_Btn_Update, t.Label_Btn_Package};
}

} // namespace GameMain
