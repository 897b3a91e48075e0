/*
 * Plugs the game's dot widget into the toolkit's tabs through their factory hook; a tab without a
 * dot object gets null.
 */
#include "GameLogic/ui/handbook/TabRedNoteWidget.h"

namespace GameLogic {

void TabRedNoteWidget::Install() {
    if (Framework::SwitchTabItem::RedNoteFactory) return;
    Framework::SwitchTabItem::RedNoteFactory = [](Framework::SwitchTabItem& tab,
                                                  Engine::GameObject* go) -> Framework::IRedNoteWidget* {
        return go ? tab.CreateWidget<TabRedNoteWidget>(go, true) : nullptr;
    };
}

} // namespace GameLogic
