#pragma once
// StartLanguage: the language a start speaks before the launcher runs (the
// message that another game holds the data folder): the command line's, else the
// one stored in the data folder's settings (read, never written: the folder is
// another game's), else the desktop's. A stored name that is no language the
// game ships means English, as at a normal start. Holds no state.
#include "Framework/i18n/Localization.h"

#include <string>

namespace GameMain {

class StartLanguage {
public:
    static Framework::Language Resolve(const std::string& forced, const std::string& dataDir);
};

} // namespace GameMain
