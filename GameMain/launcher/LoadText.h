#pragma once
// LoadText: the one set of launcher texts, created on first access.
#include "GameMain/launcher/TextMode.h"

namespace GameMain {

class LoadText : public TextMode {
public:
    static LoadText& Instance();
};

} // namespace GameMain
