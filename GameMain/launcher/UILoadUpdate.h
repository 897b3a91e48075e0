#pragma once
// UILoadUpdate: the launcher's full-screen progress window: status line, progress
// bar, app and content versions and a button that deletes downloaded content.
// Subscribes to the progress notification while it exists. Owns its bindings.
#include "Framework/ui/UIWindow.h"

namespace Framework {
class Button;
class Image;
class RectTransform;
class Text;
}

namespace GameMain {

class UILoadUpdate : public Framework::UIWindow {
public:
    static constexpr const char* RefreshVersionEvent = "RefreshVersion";
    // The clear button's work: deletes the downloaded content, then quits.
    static void ClearDownloadedContent();

protected:
    void ScriptGenerator() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnRefresh() override;
    void OnDestroy() override;

private:
    void OnProgress(float progress);
    void RefreshVersion();

    Framework::Image* m_scrollBarProgress = nullptr;
    Framework::RectTransform* m_fill = nullptr; // the bar's filled part
    Framework::Text* m_textDesc = nullptr;
    Framework::Button* m_btnClear = nullptr;
    Framework::Text* m_textAppid = nullptr;
    Framework::Text* m_textResid = nullptr;
};

} // namespace GameMain
