#pragma once
// ScienceTreeItem: one cell of the science window's grid: the node's icon on an
// active or inactive background and a selection frame. Its click is bound by the
// window with the node's science id as first parameter. The child objects belong to
// the cell's object.
#include "Framework/ui/UIEventItem.h"

#include <cstdint>

namespace Framework {
class Image;
}

namespace GameLogic {

class ScienceTreeItem : public Framework::UIEventItem<ScienceTreeItem> {
public:
    // Appends the cell's (x, y) to its object's name.
    void Init(int x, int y);
    void Hide();
    void Show();
    void RefreshState();
    void SetSelectState(bool isSelected);

    // The science id of the click binding; 0 before the cell is bound.
    int32_t ConfigID() const;

protected:
    void ScriptGenerator() override;

private:
    Engine::GameObject* m_goRoot = nullptr;
    Engine::GameObject* m_goSelectedFrame = nullptr;
    Engine::GameObject* m_goUnActiveBg = nullptr;
    Engine::GameObject* m_goActiveBg = nullptr;
    Framework::Image* m_imgIcon = nullptr;
};

} // namespace GameLogic
