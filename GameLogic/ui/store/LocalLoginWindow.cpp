/*
 * Collects a name for a pending login and hands it to the platform that asked. Both buttons reach
 * that platform through Target(), which gives null once the request's watcher is dead; OnUpdate
 * then closes the window. Confirming passes the text, while cancel and back pass no value.
 */
#include "GameLogic/ui/store/LocalLoginWindow.h"

#include "Framework/ui/Button.h"
#include "Framework/ui/InputField.h"
#include "Framework/ui/Text.h"
#include "GameLogic/services/LocalStorePlatform.h"

namespace GameLogic {

void LocalLoginWindow::ScriptGenerator() {
    m_inputName = FindChildComponent<Framework::InputField>("Root/Panel/m_inputName");
    m_btnConfirm = FindChildComponent<Framework::Button>("Root/Panel/m_btnConfirm");
    m_btnCancel = FindChildComponent<Framework::Button>("Root/Panel/m_btnCancel");
    m_tmpError = FindChildComponent<Framework::Text>("Root/Panel/m_tmpError");
}

void LocalLoginWindow::RegisterEvent() {
    if (m_btnConfirm) m_btnConfirm->onClick.AddListener([this] { OnClickConfirm(); }, this);
    if (m_btnCancel) m_btnCancel->onClick.AddListener([this] { OnClickCancel(); }, this);
}

void LocalLoginWindow::OnRefresh() {
    // Clears the message a refused name may have left from an earlier showing.
    if (m_tmpError) m_tmpError->SetText("");
    if (LocalStorePlatform* p = Target(); p && m_inputName) m_inputName->SetTextWithoutNotify(p->SuggestedName());
}

void LocalLoginWindow::OnUpdate() {
    if (!Target()) Close();
}

// User data of another type also gives null, so the window then closes on its next update.
LocalStorePlatform* LocalLoginWindow::Target() const {
    const auto* r = std::any_cast<Request>(&UserData());
    return r && r->Alive.IsAlive() ? r->Platform : nullptr;
}

void LocalLoginWindow::OnClickConfirm() {
    LocalStorePlatform* p = Target();
    if (!p) {
        Close(); // nobody waits for this window any more
        return;
    }
    // Shown only when the answer is refused; the window stays open so another name can be tried. A
    // missing input field submits an empty name.
    std::string error;
    // The platform closes this window once it has the answer.
    if (!p->AnswerLogin(m_inputName ? m_inputName->GetText() : std::string(), &error) && m_tmpError)
        m_tmpError->SetText(error);
}

void LocalLoginWindow::OnClickCancel() {
    // The empty optional means cancelled, which differs from confirming an empty string. With no
    // platform left to answer, the window closes itself.
    if (LocalStorePlatform* p = Target()) p->AnswerLogin(std::nullopt);
    else Close();
}

bool LocalLoginWindow::OnBack() {
    OnClickCancel();
    return true;
}

} // namespace GameLogic
