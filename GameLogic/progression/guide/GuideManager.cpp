/*
 * Builds the tutorial's popup layouts once, in the constructor, and decides when a requested popup
 * reaches the window. A request enters through ShowGuideTipsPopup, which picks the layout, refuses
 * repeats within a level, and either delivers at once or puts the lesson in a queue. OnUpdate
 * releases that queue from the front, at most one lesson per call. Both routes end in Deliver,
 * which sends the popup over the event bus and, if the guide window is closed, also leaves a copy
 * for TakePendingPopup. Levels are told apart by their serial, with 0 standing for no running
 * level.
 */
#include "GameLogic/progression/guide/GuideManager.h"
#include "Framework/i18n/Localization.h"

#include "Engine/input/Input.h"
#include "Framework/core/Log.h"
#include "GameLogic/app/events/GameEvent.h"
#include "GameLogic/app/events/ICommonUI.h"
#include "GameLogic/battle/Level.h"
#include "GameLogic/battle/flow/LevelFlowServices.h"
#include "GameLogic/view/LevelCameraManager.h"

#include <algorithm>

namespace GameLogic {

namespace {

// Sets only the scale and the text; the other fields keep the defaults of GuidePopupParam.
GuidePopupParam NoSpotlight(const char* text) {
    GuidePopupParam p;
    p.MaskScale = 0.f;
    p.TipsContent = text;
    return p;
}

// A spotlight on the screen centre (where the camera holds the subject), with the
// bubble hanging below it.
GuidePopupParam CentreSpotlight(float scale, const char* text) {
    GuidePopupParam p;
    p.MaskScale = scale;
    p.TipsPos = {-140.f, -250.f};
    p.TipsPivot = {0.5f, 1.f};
    p.TipsContent = text;
    return p;
}

} // namespace

const char* const GuideManager::DesktopCameraText = N_(
    "我们需要更多的星球！！\n通过【拖拽】来移动视角，以及使用鼠标滚轮放大/缩小星空。\n去搜索更多的星球！");

GuideManager::GuideManager() {
    using T = GuideTarget;
    m_TargetsConfig[T::Introduce1] = NoSpotlight(N_(
        "欢迎来到宇宙争霸大舞台。\n我们人类想要生存繁衍，必须需占领宇宙中全部的星球作为胜利目标。\n接下来，我会指引你如何完成这一目标。"));
    m_TargetsConfig[T::Breed] = CentreSpotlight(
        4.f,
        N_("这是我们的初始星球！\n当我们种族成员面对面接触后，就会诞生一个新的成员。\n也就是说，我们只需慢慢等待星球变得繁荣。"));
    {
        GuidePopupParam p = CentreSpotlight(
            1.f,
            N_("注意这里的标记！\n这里标识了星球拥有的【资源】和星球占据者的【人口数量】。有多少资源代表了星球可以承载多少人口。"));
        p.MaskSize = {200.f, 150.f};
        m_TargetsConfig[T::IntroduceMark] = p;
    }
    m_TargetsConfig[T::LoadCrew] = CentreSpotlight(
        4.f,
        N_("我们的星球开始变得拥挤，必须尽快移民新的星球！\n选中一个星球，向任意方向【拖拽】滑动，即可建造飞船并装载船员。"));
    m_TargetsConfig[T::LuanchShip] = CentreSpotlight(
        4.f, N_("飞船已准就绪！！\n长按任意位置并拖拽，选择飞船发射方向！\n或者，你也可以直接点击想去的星球。"));
    {
        GuidePopupParam p;
        p.MaskScale = 2.f;
        p.MaskPos = {0.f, 20.f};
        // High enough that the bubble leaves the new planet's flag, which it talks about, in view.
        p.TipsPos = {0.f, 780.f};
        p.TipsPivot = {0.5f, 1.f};
        // With IsForces set, GuideStep::ShowPopupOn overwrites MaskPos with the planet's x and y,
        // so the {0, 20} above counts only when the popup is shown without a planet.
        p.IsForces = true;
        p.TipsContent = N_("很好! \n我们现在占领了一颗新的星球。\n新的星球上会升起我们种族的旗帜。");
        m_TargetsConfig[T::OccupyPlanet] = p;
    }
    m_TargetsConfig[T::CameraControll] = NoSpotlight(
        N_("我们需要更多的星球！！\n通过【拖拽】来移动视角，以及使用双指放大/缩小星空。\n去搜索更多的星球！"));
    m_TargetsConfig[T::LevelComplete] = NoSpotlight(
        N_("恭喜你！\n你占领了这片星空的全部星球！\n让我们前往下一片星空吧。"));
    m_TargetsConfig[T::Introduce2] = NoSpotlight(N_("欢迎来到新的星空！\n请在片星空继续开拓我们的疆域吧！"));
    {
        // The enemy counters of the battle window, top-left, inside the safe area.
        GuidePopupParam p;
        p.MaskPos = {100.f, -224.f};
        p.MaskAnchorMin = {0.f, 1.f};
        p.MaskAnchorMax = {0.f, 1.f};
        p.MaskSize = {400.f, 250.f};
        p.IsLockObject = false;
        p.IsEnableSafeArea = true;
        p.TipsPos = {-410.f, 450.f};
        p.TipsPivot = {0.f, 1.f};
        p.TipsContent = N_(
            "小心！\n这片星空不止有我们。还生存着其它危险的外星种族。\n这里记录了它们的【人口数量】和拥有的【星球数量】。");
        p.FocusWidget = "BattleWindow:Root/m_tfEnemyRaceRoot";
        m_TargetsConfig[T::IntroduceOther] = p;
    }
    m_TargetsConfig[T::Introduce3] = NoSpotlight(
        N_("这是你踏入真正的宇宙前的最后试炼！\n看看你自己能否在残酷的宇宙中占据一席之地。"));
    m_TargetsConfig[T::WinCondition] = NoSpotlight(N_("注意！！\n只有这片星空中全部星球被我们占领时，我们才会获得胜利！"));
    m_TargetsConfig[T::GuideEnding] = NoSpotlight(N_(
        "恭喜你再一次征服了整片星空！\n你证明了你已经拥有宇宙征服之路的基本能力。\n接下来的路，只能靠你自己了。\n祝，武运昌隆！"));
}

void GuideManager::Init() { LevelFlowServices::ShowWindow("GuideWindow"); }

// The pointer leads into the map, which is filled in the constructor and not changed afterwards.
// IntroduceFight and UnderAttack have no entry, so they must come with an override, as
// Guide_Introduce2 does.
const GuidePopupParam* GuideManager::GetTargetConfig(GuideTarget target) const {
    auto it = m_TargetsConfig.find(target);
    return it == m_TargetsConfig.end() ? nullptr : &it->second;
}

void GuideManager::ShowGuideTipsPopup(GuideTarget target, const GuidePopupParam* overrideParam) {
    // An override replaces the table entry as a whole; the two are not merged field by field.
    const GuidePopupParam* param = overrideParam ? overrideParam : GetTargetConfig(target);
    if (!param) {
        Framework::Log::Error("引导弹窗配置不存在，GuideTarget={0}", static_cast<int>(target));
        return;
    }
    const Level* level = Level::Current();
    const uint64_t serial = level ? level->Serial() : 0;
    if (AlreadyShown(target, serial)) {
        Framework::Log::Info("引导弹窗 {0} 本关已显示过", static_cast<int>(target));
        return;
    }
    // The list covers one level at a time. If it holds the lessons of serial 6 and a request
    // arrives in level 7, it is emptied here before the new target goes in.
    if (m_ShownSerial != serial) {
        m_ShownSerial = serial;
        m_Shown.clear();
    }
    // Noted on request, not on delivery, so a second request for a lesson that is still waiting is
    // refused too.
    m_Shown.push_back(target);
    // Work on a copy: the text may be swapped below without changing the table, and a queued
    // lesson must not depend on the caller's override staying alive.
    GuidePopupParam shown = *param;
    // The camera lesson names the input the player has: a mouse wheel on the desktop.
    if (target == GuideTarget::CameraControll && !overrideParam && !Engine::Input::UsesTouch())
        shown.TipsContent = DesktopCameraText;
    // A queue that is not empty also makes a new lesson wait, even if the player is idle, so
    // lessons keep the order in which they were asked for.
    if (!m_Waiting.empty() || IsPlayerBusy()) {
        Framework::Log::Info("引导弹窗 {0} 等待玩家操作结束", static_cast<int>(target));
        m_Waiting.push_back({target, shown, serial});
        return;
    }
    Deliver(target, shown);
}

void GuideManager::ResetLessons() {
    m_Waiting.clear();
    m_Shown.clear();
    m_ShownSerial = 0;
}

bool GuideManager::AlreadyShown(GuideTarget target, uint64_t levelSerial) const {
    // Their closing finishes the level: asked again, they must come again.
    if (target == GuideTarget::LevelComplete || target == GuideTarget::GuideEnding) return false;
    // Both serial and list must match, because after a level change the list still holds the old
    // level's targets until the next accepted request clears it.
    return levelSerial == m_ShownSerial && std::find(m_Shown.begin(), m_Shown.end(), target) != m_Shown.end();
}

bool GuideManager::IsPlayerBusy() {
    // An installed hook replaces the whole test; input and the options popup are then not looked
    // at.
    if (IsPlayerBusyHook) return IsPlayerBusyHook();
    return Engine::Input::TouchCount() > 0 || Engine::Input::GetMouseButton(0) ||
           LevelFlowServices::IsWindowOpen("BattleOptionPopup");
}

void GuideManager::OnUpdate() {
    if (m_Waiting.empty()) return;
    // Lessons of a level that has ended are dropped.
    const Level* level = Level::Current();
    const uint64_t serial = level ? level->Serial() : 0;
    // Runs before the busy check, so stale lessons go even while the player holds a press. With no
    // level the serial is 0, which drops the lessons queued in any real level.
    std::erase_if(m_Waiting, [serial](const Waiting& w) { return w.levelSerial != serial; });
    if (m_Waiting.empty() || IsPlayerBusy()) return;
    Waiting next = std::move(m_Waiting.front());
    // Taken out before Deliver, so code that calls back into this class during delivery no longer
    // finds the lesson in the queue.
    m_Waiting.erase(m_Waiting.begin());
    Deliver(next.target, next.param);
}

void GuideManager::Deliver(GuideTarget target, const GuidePopupParam& paramIn) {
    const GuidePopupParam* param = &paramIn;
    // The window is opened once at start-up, but an ordinary level closes it: a
    // tutorial level played after one would otherwise wait on a popup nobody shows.
    if (!LevelFlowServices::IsWindowOpen("GuideWindow")) {
        // Stored before ShowWindow, so the copy is ready whenever the window asks for it. There is
        // a single slot: a later popup that also finds the window closed overwrites an earlier one
        // not yet taken.
        m_HasPending = true;
        m_PendingTarget = target;
        m_PendingParam = *param;
        LevelFlowServices::ShowWindow("GuideWindow");
    }
    // Sent whether or not the window had to be reopened; the pending copy serves a window whose
    // layout was still loading at this moment.
    if (ICommonUI* ui = GameEvent::Get<ICommonUI>()) ui->ShowGuideTips(target, *param);
}

bool GuideManager::TakePendingPopup(GuideTarget& target, GuidePopupParam& param) {
    if (!m_HasPending) return false;
    // Clearing the flag hands each pending popup out once. When there is none, the caller's target
    // and param stay untouched.
    m_HasPending = false;
    target = m_PendingTarget;
    param = m_PendingParam;
    return true;
}

void GuideManager::LaunchGuideEffect(bool isShow) {
    if (ICommonUI* ui = GameEvent::Get<ICommonUI>()) ui->GuideLaunchEffect(isShow);
}

void GuideManager::CamreGuideEffect(bool isShow) {
    if (ICommonUI* ui = GameEvent::Get<ICommonUI>()) ui->GuideCameraEffect(isShow);
}

bool GuideManager::IsCameraZoom() {
    if (IsCameraZoomHook) return IsCameraZoomHook();
    // IsValid is asked before Instance, so without a camera manager the answer is simply false.
    return LevelCameraManager::IsValid() && LevelCameraManager::Instance().IsZoom();
}

} // namespace GameLogic
