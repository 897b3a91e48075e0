#include "GameMain/procedure/ProcedureBase.h"

#include "Framework/i18n/Localization.h"

#include "GameMain/launcher/LauncherSettings.h"

namespace GameMain {

void ProcedureBase::QuitApp() { LauncherSettings::Current().Quit(1); }

std::string ProcedureBase::ReasonText(const std::string& prefix, const std::string& error) {
    using Framework::Tr;
    return Tr(prefix) + " \n \n <color=#FF0000>" + Tr(N_("原因")) + error + "</color>";
}

} // namespace GameMain
