#pragma once
// RoleSkinItem: one role skin on the start menu's wheel: the skin's picture playing
// its idle animation, blacked out with a lock text while the handbook entry is
// locked. Keeps its own copy of the entry and follows purchases of it (the window
// hands each cell the id form of the purchase event).
#include "Framework/ui/UIWidget.h"
#include "GameLogic/app/events/HandBookData.h"

#include <cstdint>

namespace Engine {
class Animator;
}
namespace Framework {
class Image;
class Text;
}

namespace GameLogic {

class RoleSkinItem : public Framework::UIWidget {
public:
    // configID: the TbSkin row the entry stands for.
    void SetSkin(int32_t configID, const HandBookData& handBookData);
    void RefreshLockState();
    // A purchase of the handbook entry with this ConfigID: refreshes the lock when it is ours.
    void OnSkinBuySuccessful(int id);

    const HandBookData& Data() const { return m_Data; }
    bool IsLock() const { return m_Data.IsLock; }

protected:
    void ScriptGenerator() override;

private:

    Framework::Image* m_imgSkin = nullptr;
    Framework::Text* m_tmpLock = nullptr;
    Engine::Animator* m_animator = nullptr;
    HandBookData m_Data;
};

} // namespace GameLogic
