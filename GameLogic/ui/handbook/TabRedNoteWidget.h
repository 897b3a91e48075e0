#pragma once
// TabRedNoteWidget: the game's red-dot widget as a tab button's dot, so the toolkit's
// tab (which only knows IRedNoteWidget) can be bound to a notice key. Owned by the
// tab it sits in. Install() makes tabs create it on their "m_goRedNote" child.
#include "Framework/ui/SwitchTabItem.h"
#include "GameLogic/ui/reddot/RedNoteBehaviour.h"

namespace GameLogic {

class TabRedNoteWidget : public RedNoteBehaviour, public Framework::IRedNoteWidget {
public:
    using RedNoteBehaviour::SetNotifyType;
    void SetNotifyType(int notifyType, const std::vector<uint32_t>& params) override {
        RedNoteBehaviour::SetNotifyType(static_cast<RedNoteNotify>(notifyType), params);
    }
    void SetRedNoteState(bool state) override { SetCurState(state); }

    // Sets SwitchTabItem::RedNoteFactory unless another module already has.
    static void Install();
};

} // namespace GameLogic
