#pragma once
// LoadTipLogic: what the launcher's message box shows and does, apart from its
// drawing: the text, the actions and which buttons the layout offers. The window
// UILoadTip presents it; tests drive it directly. One box exists at a time; a new
// dialog replaces the text and actions of an open one.
#include "GameMain/launcher/LauncherTypes.h"
#include "Framework/i18n/Localization.h"
#include "GameMain/launcher/LoadStyle.h"

#include <functional>
#include <string>

namespace GameMain {

class LoadTipLogic {
public:
    enum class Button { Confirm, Cancel, Package };
    using Action = std::function<void()>;

    static constexpr const char* EmptyActionText = N_("<color=#BA3026>该按钮不应该存在</color>");

    void Show(const std::string& desc, MessageShowType showType, LoadStyle::StyleEnum style, Action onOk,
              Action onCancel);
    // A third button with its own action and caption (ThreeButton layout); without
    // one the package button runs the confirm action.
    void SetPackageButton(Action onPackage, std::string caption);
    const std::string& PackageCaption() const { return m_packageCaption; }
    void Close() { m_open = false; }

    bool IsOpen() const { return m_open; }
    const std::string& Text() const { return m_text; }
    MessageShowType ShowType() const { return m_showType; }
    LoadStyle::StyleEnum Style() const { return m_style; }
    bool ButtonVisible(Button b) const;
    // Runs the button's action, then closes the box (unless the action opened a new
    // dialog). An empty action leaves the box open with a warning text. False when
    // the button is not offered or the box is closed.
    bool Press(Button b);

private:
    std::string m_text;
    Action m_onOk, m_onCancel, m_onPackage;
    std::string m_packageCaption;
    MessageShowType m_showType = MessageShowType::OneButton;
    LoadStyle::StyleEnum m_style = LoadStyle::StyleEnum::Style_Default;
    bool m_open = false;
    uint64_t m_generation = 0;
};

} // namespace GameMain
