#pragma once
// UIWindow: a screen or popup of the game, registered by class name with the
// UIModule, which creates it, loads its layout asynchronously, shows, refreshes,
// hides and destroys it. Derive, bind children in ScriptGenerator, subscribe in
// RegisterEvent (AddUIEvent: removed on close), fill in OnCreate / OnRefresh.
#include "Framework/ui/UIBase.h"
#include "Framework/ui/UIDefine.h"

namespace Framework {

class UIWindow : public UIBase {
public:
    UIWindow* OwnerWindow() override { return this; }

    const std::string& WindowName() const { return Name(); }
    const WindowAttribute& Attribute() const { return m_attribute; }
    UILayer Layer() const { return m_attribute.layer; }
    bool FullScreen() const { return m_attribute.fullScreen; }

    bool IsLoadDone() const { return m_loaded; }
    bool IsHidden() const { return m_hidden; }
    // Under a full-screen window shown above it: not drawn, hit or updated.
    bool IsCovered() const { return m_covered; }
    // Loaded, not hidden, not covered.
    bool IsShowing() const { return m_loaded && !m_hidden && !m_covered; }

    // Through the UIModule.
    void Close();
    void Hide();

protected:
    // The back action (Esc, the system back) reached this window, the topmost shown
    // one that has not passed it on. True when used; false passes it to the window
    // below (overlays, tips and the loading curtain pass it on).
    virtual bool OnBack() { return false; }

private:
    friend class UIModule;
    WindowAttribute m_attribute;
    bool m_loaded = false;
    bool m_hidden = false;
    bool m_covered = false;
    bool m_closing = false;
    float m_hideTimer = 0.f; // real seconds since hidden
    uint64_t m_loadRequest = 0;
    int m_order = 0; // show order inside its layer
};

} // namespace Framework
