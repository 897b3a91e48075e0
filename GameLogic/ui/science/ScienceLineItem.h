#pragma once
// ScienceLineItem: a line of the science window from a node to a node that needs it.
// Its filled image shows how far the start node's purchase has reached along it.
// The start node is the window's; the line only points at it.
#include "Engine/anim/Tween.h"
#include "Framework/ui/UIWidget.h"

#include <functional>

namespace Framework {
class Image;
class RectTransform;
}

namespace GameLogic {

class ScienceTreeItem;

class ScienceLineItem : public Framework::UIWidget {
public:
    static constexpr float Thickness = 20.f;

    void Init(ScienceTreeItem* startNode) { m_StartNode = startNode; }
    // Lays the line from the start node's centre to end's centre (positions taken in
    // the line's parent space) and fills it when the start node is bought.
    void DrawLine(Framework::RectTransform* end);
    // Fills the line to 1 over duration seconds (linear), then calls callback.
    void ShowUnlockAni(float duration, std::function<void()> callback = {});

    ScienceTreeItem* StartNode() const { return m_StartNode; }
    float FillAmount() const;

protected:
    void ScriptGenerator() override;

private:
    Framework::Image* m_imgLine = nullptr;
    ScienceTreeItem* m_StartNode = nullptr;
    Engine::Tween m_FillTween;
};

} // namespace GameLogic
