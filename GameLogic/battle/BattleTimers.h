#pragma once
// BattleTimers: the battle's game-time timers (cooldowns, factories, dashes,
// divisions, rebirths) on the framework's timer service, which it only refers to.
// Every owner keeps only the id and removes it when it unloads; id 0 is "none".
// A default one (an ability never set up) holds no service and only ever sees id 0.
#include "Framework/timer/TimerService.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace GameLogic {

class BattleTimers {
public:
    BattleTimers() = default;
    explicit BattleTimers(Framework::TimerService& service) : m_Service(&service) {}

    int32_t Add(float seconds, bool repeat, std::function<void()> fn) const {
        return m_Service ? m_Service->AddTimer(std::move(fn), seconds, repeat, false) : 0;
    }
    void Stop(int32_t id) const {
        if (id && m_Service) m_Service->StopTimer(id);
    }
    void Resume(int32_t id) const {
        if (id && m_Service) m_Service->ResumeTimer(id);
    }
    void Remove(int32_t id) const {
        if (id && m_Service) m_Service->RemoveTimer(id);
    }

private:
    Framework::TimerService* m_Service = nullptr;
};

} // namespace GameLogic
