/*
 * Clamps reported progress to 0..1 and stores it before notifying the subscribers, so LastProgress
 * already matches inside a handler.
 */
#include "GameMain/launcher/LoadUpdateLogic.h"

namespace GameMain {

LoadUpdateLogic& LoadUpdateLogic::Instance() {
    static LoadUpdateLogic instance;
    return instance;
}

void LoadUpdateLogic::Report(float progress) {
    m_last = progress < 0.f ? 0.f : (progress > 1.f ? 1.f : progress);
    DownProgressAction.Invoke(m_last);
}

} // namespace GameMain
