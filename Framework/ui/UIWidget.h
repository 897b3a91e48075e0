#pragma once
// UIWidget: a part of a window bound to one object of its tree (a list cell, a
// panel, a tip): made from a template child, a layout or an existing object, owned
// by the window or widget that created it, destroyed with it. Its subscriptions go
// when it goes.
#include "Framework/ui/UIBase.h"

namespace Framework {

class UIWidget : public UIBase {
public:
    UIWindow* OwnerWindow() override;
    // Destroys this widget (and its object) through its parent.
    void Destroy();
    bool IsDestroyed() const { return m_destroyed; }

protected:
    const std::string& OwnerNameForLog() const override;

private:
    friend class UIBase;
};

} // namespace Framework
