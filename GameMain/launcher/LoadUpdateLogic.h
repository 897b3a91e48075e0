#pragma once
// LoadUpdateLogic: carries the progress bar's value from the download and preload
// procedures to the progress window, which subscribes while it exists.
#include "Framework/event/Notification.h"

namespace GameMain {

class LoadUpdateLogic {
public:
    static LoadUpdateLogic& Instance();
    // Progress 0..1.
    Framework::Notification<float> DownProgressAction;
    float LastProgress() const { return m_last; }
    void Report(float progress);

private:
    float m_last = 0.f;
};

} // namespace GameMain
