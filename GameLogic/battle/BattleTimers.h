#pragma once
// BattleTimers: the battle's game-time timers (cooldowns, factories, dashes,
// divisions, rebirths) on the framework's timer service. Every owner keeps only the
// id and removes it when it unloads.
#include "Framework/timer/TimerService.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace GameLogic::BattleTimers {

inline int32_t Add(float seconds, bool repeat, std::function<void()> fn) {
    return Framework::TimerService::Instance().AddTimer(std::move(fn), seconds, repeat, false);
}
inline void Stop(int32_t id) { if (id) Framework::TimerService::Instance().StopTimer(id); }
inline void Resume(int32_t id) { if (id) Framework::TimerService::Instance().ResumeTimer(id); }
inline void Remove(int32_t id) { if (id) Framework::TimerService::Instance().RemoveTimer(id); }

} // namespace GameLogic::BattleTimers
