/*
 * Keeps the message box's state and runs the action behind a pressed button. Show replaces the
 * whole state, SetPackageButton then adds to it, and Press uses it; m_generation tells Press
 * whether its action called Show again.
 */
#include "GameMain/launcher/LoadTipLogic.h"

namespace GameMain {

void LoadTipLogic::Show(const std::string& desc, MessageShowType showType, LoadStyle::StyleEnum style, Action onOk,
                        Action onCancel) {
    m_text = desc;
    m_showType = showType;
    m_style = style;
    m_onOk = std::move(onOk);
    m_onCancel = std::move(onCancel);
    // Cleared so that the third button of an earlier dialog does not carry over; SetPackageButton
    // therefore has to follow Show.
    m_onPackage = nullptr;
    m_packageCaption.clear();
    m_open = true;
    ++m_generation;
}

void LoadTipLogic::SetPackageButton(Action onPackage, std::string caption) {
    m_onPackage = std::move(onPackage);
    m_packageCaption = std::move(caption);
}

bool LoadTipLogic::ButtonVisible(Button b) const {
    switch (b) {
    case Button::Confirm: return true;
    case Button::Cancel: return m_showType == MessageShowType::TwoButton || m_showType == MessageShowType::ThreeButton;
    case Button::Package: return m_showType == MessageShowType::ThreeButton;
    }
    return false;
}

bool LoadTipLogic::Press(Button b) {
    if (!m_open || !ButtonVisible(b)) return false;
    // A copy: the action may show another dialog, which replaces these.
    Action action = b == Button::Cancel ? m_onCancel : (b == Button::Package && m_onPackage ? m_onPackage : m_onOk);
    if (!action) {
        m_text = EmptyActionText;
        return true;
    }
    // With generation 4, an action that calls Show leaves 5 and the new box stays open; with 4
    // unchanged the box closes.
    const uint64_t generation = m_generation;
    action();
    if (m_generation == generation) m_open = false;
    return true;
}

} // namespace GameMain
