#include "Framework/ui/UIWidget.h"

#include "Framework/ui/UIWindow.h"

namespace Framework {

UIWindow* UIWidget::OwnerWindow() { return Parent() ? Parent()->OwnerWindow() : nullptr; }

void UIWidget::Destroy() {
    if (Parent()) Parent()->DestroyWidget(this);
}

const std::string& UIWidget::OwnerNameForLog() const {
    // "BattleWindow/EnemyStatUIItem": the error names the window and the widget.
    thread_local std::string name;
    const UIBase* top = this;
    while (top->Parent()) top = top->Parent();
    name = top == this ? Name() : top->Name() + "/" + Name();
    return name;
}

} // namespace Framework
