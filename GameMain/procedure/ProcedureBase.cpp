#include "GameMain/procedure/ProcedureBase.h"

#include "GameMain/launcher/LauncherSettings.h"

namespace GameMain {

void ProcedureBase::QuitApp() { LauncherSettings::Current().Quit(1); }

std::string ProcedureBase::ReasonText(const std::string& prefix, const std::string& error) {
    return prefix + " \n \n <color=#FF0000>原因" + error + "</color>";
}

} // namespace GameMain
