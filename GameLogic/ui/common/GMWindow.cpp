/*
 * Gives a developer a small panel that grants money or loads a level by number. InstallHotKey
 * hooks a per-frame key check that shows or closes the window. The input boxes write their parsed
 * number into a field when editing ends, and the buttons later act on that field, not on the box's
 * text. Each click handler is a coroutine that waits one frame before its last step. The opener
 * button and the panel take turns being active.
 */
#include "GameLogic/ui/common/GMWindow.h"

#include "Engine/app/Application.h"
#include "Engine/input/Input.h"
#include "Framework/async/Async.h"
#include "Framework/core/Log.h"
#include "Framework/ui/Graphic.h"
#include "Framework/ui/Button.h"
#include "Framework/ui/InputField.h"
#include "Framework/ui/UIModule.h"
#include "Framework/ui/UIWidget.h"
#include "GameBase/LaunchOptions.h"
#include "GameLogic/app/GamePlayManager.h"
#include "GameLogic/ui/common/CommonUISeams.h"
#include "GameLogic/ui/common/UITipsHelper.h"
#include "GameProto/ConfigSystem.h"
#include "GameProto/Tables.h"
#include "GameProto/Common/TbLevel.h"

#include <charconv>
#include <exception>

namespace GameLogic {

namespace {

// The level manager loads levels by their TbLevel id (1001, 1002, ...), so a
// number is accepted when it names a row; a count of rows would reject every id.
bool IsLevelId(int32_t id) {
    // ParseNumber gives 0 for text it can't read, so such input is refused here without touching
    // the tables.
    if (id <= 0) return false;
    try {
        return GameConfig::ConfigSystem::Instance().Tables().TbLevel().DataMap().count(id) != 0;
    } catch (const std::exception& e) {
        // A table that can't be read counts as "no such level": the failure is logged and the
        // window carries on.
        Framework::Log::Error("GMWindow: level table unavailable: {0}", e.what());
        return false;
    }
}

} // namespace

void GMWindow::InstallHotKey() {
    static int hook = 0;
    // The static hook id makes repeated calls harmless: once a callback is registered, later calls
    // return here. Without the dev option nothing is registered, so the key is never polled.
    if (hook || !GameBase::LaunchOptions::Current().Dev) return;
    hook = Engine::Application::Instance().AddCallback(Engine::Phase::Frame, [] {
        if (!Engine::Input::GetKeyDown(HotKey)) return;
        auto& ui = Framework::UIModule::Instance();
        // The window's presence in the UI module is the toggle's state, so no separate flag can
        // drift from it.
        if (ui.GetWindow<GMWindow>()) ui.CloseUI<GMWindow>();
        else ui.ShowUI<GMWindow>();
    });
}

int32_t GMWindow::ParseNumber(const std::string& text) {
    int32_t v = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The second test demands that the whole text was consumed: "12a" stops at the 'a' and gives
    // 0. Empty text and "2147483648", one past the int32 range, fail with an error code and give 0
    // too.
    if (ec != std::errc() || ptr != text.data() + text.size()) return 0;
    return v;
}

void GMWindow::ScriptGenerator() {
    m_btnGM = FindChildComponent<Framework::Button>("Root/m_btnGM");
    if (Engine::Transform* t = FindChild("Root/m_goWindow")) m_goWindow = t->GetGameObject();
    m_btnClose = FindChildComponent<Framework::Button>("Root/m_goWindow/Content/m_btnClose");
    m_tfInputGetMoney = FindChildComponent<Framework::InputField>("Root/m_goWindow/Content/GetMoney/m_tfInputGetMoney");
    m_btnGetMoney = FindChildComponent<Framework::Button>("Root/m_goWindow/Content/GetMoney/m_btnGetMoney");
    m_tfInputSetLevel = FindChildComponent<Framework::InputField>("Root/m_goWindow/Content/SetLevel/m_tfInputSetLevel");
    m_btnSetLevel = FindChildComponent<Framework::Button>("Root/m_goWindow/Content/SetLevel/m_btnSetLevel");
}

void GMWindow::RegisterEvent() {
    if (m_btnGM) m_btnGM->onClick.AddListener([this] { OnClickOpen().Forget(Lifetime()); }, this);
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { OnClickClose().Forget(Lifetime()); }, this);
    if (m_btnGetMoney) m_btnGetMoney->onClick.AddListener([this] { OnClickGetMoney().Forget(Lifetime()); }, this);
    if (m_btnSetLevel) m_btnSetLevel->onClick.AddListener([this] { OnClickSetLevel().Forget(Lifetime()); }, this);
    // The fields change only when an edit ends, so until then a button still sees the previous
    // number.
    if (m_tfInputGetMoney)
        m_tfInputGetMoney->onEndEdit.AddListener([this](const std::string& s) { m_RecordeMoneyNum = ParseNumber(s); },
                                                 this);
    if (m_tfInputSetLevel)
        m_tfInputSetLevel->onEndEdit.AddListener([this](const std::string& s) { m_RecordeLevelNum = ParseNumber(s); },
                                                 this);
}

void GMWindow::OnCreate() {
    // Start with the panel hidden and only the opener showing, the state OnClickClose returns to.
    if (m_goWindow) m_goWindow->SetActive(false);
    if (m_btnGM) m_btnGM->GetGameObject()->SetActive(true);
    for (Framework::InputField* f : {m_tfInputGetMoney, m_tfInputSetLevel})
        if (f) f->contentType = Framework::InputField::ContentType::DigitsOnly;
}

Framework::Task<> GMWindow::OnClickOpen() {
    // The opener goes first and the panel follows a frame later, so the two are not active
    // together. OnClickClose runs the same exchange backwards.
    if (m_btnGM) m_btnGM->GetGameObject()->SetActive(false);
    co_await Framework::Async::NextFrame();
    if (m_goWindow) m_goWindow->SetActive(true);
}

Framework::Task<> GMWindow::OnClickClose() {
    if (m_goWindow) m_goWindow->SetActive(false);
    co_await Framework::Async::NextFrame();
    if (m_btnGM) m_btnGM->GetGameObject()->SetActive(true);
}

Framework::Task<> GMWindow::OnClickGetMoney() {
    co_await Framework::Async::NextFrame();
    if (m_tfInputGetMoney) m_tfInputGetMoney->SetTextWithoutNotify("");
    // Read after the wait, so an edit that ends during that frame still counts. A zero amount
    // shows no tip.
    const int32_t amount = m_RecordeMoneyNum;
    GamePlayManager::Instance().AllocateReward(amount, 0);
    if (amount != 0) UITipsHelper::ShowRewardTips("Icon_Ore_small", amount, "#ffffff", 46);
}

Framework::Task<> GMWindow::OnClickSetLevel() {
    co_await Framework::Async::NextFrame();
    const int32_t level = m_RecordeLevelNum;
    // A refused number leaves the text in the box for correcting; only an accepted one clears it
    // and starts the load.
    if (!IsLevelId(level)) co_return;
    if (m_tfInputSetLevel) m_tfInputSetLevel->SetTextWithoutNotify("");
    CommonUISeams::CallLoadLevel(level);
}

bool GMWindow::OnBack() {
    if (!m_goWindow || !m_goWindow->ActiveSelf()) return false; // only its button is up
    OnClickClose().Forget(Lifetime());
    return true;
}

} // namespace GameLogic
