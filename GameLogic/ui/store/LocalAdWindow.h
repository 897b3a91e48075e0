#pragma once
// LocalAdWindow: the local platform's full-screen advertisement. A rewarded video
// counts down on real time; its close button appears once it may be used: before
// the end it skips (no reward), after the end it closes (reward verified at the
// end). A failing video stops early with the close button shown. A decided
// outcome (--ad-result) ends the video by itself. The game's time stands still
// while it shows and its time scale is restored when it goes. Refers to its
// advertisement through a watcher only.
#include "Framework/async/LifetimeToken.h"
#include "Framework/ui/UIWindow.h"
#include "GameLogic/services/LocalAdPlatform.h"

namespace Framework {
class Button;
class Text;
}

namespace GameLogic {

class LocalAdvertisement;

class LocalAdWindow : public Framework::UIWindow {
public:
    // The user data it is shown with.
    using Session = LocalAdSession;
    enum class State { Playing, Ended, Failed };

    State GetState() const { return m_State; }
    float Elapsed() const { return m_Elapsed; }
    bool CloseShown() const { return m_CloseShown; }

protected:
    void ScriptGenerator() override;
    bool OnBack() override; // Esc or back acts as its close button once that shows
    void RegisterEvent() override;
    void OnCreate() override;
    void OnRefresh() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    LocalAdvertisement* Ad() const;
    bool HasEnd() const { return m_Session.Kind != AdKind::Banner; }
    bool Decided() const { return m_Session.Outcome != LocalAdPlatform::Outcome::Player; }
    void Start();
    void Advance(float dt);
    void ShowClose(const char* label);
    void EndVideo();
    void FailVideo();
    void OnClickClose();
    void OnClickVideo();
    void RefreshTexts();

    Framework::Text* m_tmpTitle = nullptr;
    Framework::Text* m_tmpCountdown = nullptr;
    Framework::Text* m_tmpStatus = nullptr;
    Framework::Button* m_btnVideo = nullptr;
    Framework::Button* m_btnClose = nullptr;
    Framework::Text* m_tmpClose = nullptr;

    Session m_Session;
    State m_State = State::Playing;
    float m_Elapsed = 0.f;
    float m_EndedAt = 0.f;
    bool m_CloseShown = false;
    bool m_Started = false;
    bool m_Closing = false;
    float m_SavedTimeScale = 1.f;
    bool m_HoldsTime = false;
};

} // namespace GameLogic
