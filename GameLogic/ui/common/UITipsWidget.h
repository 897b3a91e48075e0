#pragma once
// UITipsWidget: one floating tip (a text, or an item icon with "+amount") on a
// pooled object. Shows for a moment, then rises and fades together, then gives
// its object back to the pool. Owns its running sequence.
#include "Engine/anim/Sequence.h"
#include "Framework/ui/UIWidget.h"

#include <string>

namespace Framework {
class CanvasGroup;
class Image;
class Text;
}

namespace GameLogic {

class UITipsWidget : public Framework::UIWidget {
public:
    static constexpr float ShowTime = 0.5f;
    static constexpr float FloatTime = 2.f;
    static constexpr float FadeTime = 2.f;
    static constexpr float FloatDistance = 200.f; // canvas units

    void ShowTextTips(const std::string& info, const std::string& color, int fontsize);
    void ShowItemTips(const std::string& icon, int num, const std::string& color, int fontsize);
    bool IsRunning() const { return m_Sequence.IsValid(); }
    // Stops the tip now and gives its object back to the pool.
    void Finish();

protected:
    void ScriptGenerator() override;
    void OnDestroy() override;

private:
    void ResetGroups();
    void StartAnimation(Framework::CanvasGroup* group);

    Framework::CanvasGroup* m_canvasGroupTextTips = nullptr;
    Framework::Text* m_tmpTips = nullptr;
    Framework::CanvasGroup* m_canvasGroupItemTips = nullptr;
    Framework::Image* m_imgIcon = nullptr;
    Framework::Text* m_tmpText = nullptr;
    Engine::Sequence m_Sequence;
    Framework::CanvasGroup* m_FadeGroup = nullptr;
};

} // namespace GameLogic
