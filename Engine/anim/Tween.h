#pragma once
// Tween: a handle to one running tween (or sequence) in a TweenManager.
// Tweens die on completion or Kill; the handle then goes stale and every call
// on it does nothing, so keeping a Tween in a field is always safe.
// Setters return *this so a tween reads as one statement:
//   tm.To(get, set, 1.f, 0.3f).SetEase(Ease::OutBack).SetUnscaled().OnComplete(fn);
#include "Engine/anim/Ease.h"

#include <cstdint>
#include <functional>

namespace Engine {

class TweenManager;

enum class LoopType { Restart, Yoyo };

class Tween {
public:
    Tween() = default;

    // Alive: not completed, not killed. A finished tween is no longer valid.
    bool IsValid() const;
    bool IsPlaying() const; // valid and not paused
    bool IsNested() const;  // owned by a sequence; the sequence drives it
    uint64_t Id() const { return m_id; }
    explicit operator bool() const { return IsValid(); }

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart); // -1: forever
    Tween& SetUnscaled(bool unscaled = true);                      // real time, ignores the time scale
    Tween& OnComplete(std::function<void()> fn);
    // Ties the tween to an object: before every step alive() is asked and, once
    // it says false, the tween is dropped without touching anything or calling back.
    // The key groups tweens for KillTarget / PauseTarget.
    Tween& SetLink(uint64_t targetKey, std::function<bool()> alive);

    void Pause();
    void Play(); // resume
    // complete: jump to the end (values set, OnComplete called) before dying.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }

    float Duration() const;     // one loop, without delay
    float FullDuration() const; // delay + all loops; negative for forever
    float Elapsed() const;      // position on its own timeline, delay included
    int CompletedLoops() const;

protected:
    friend class TweenManager;
    Tween(TweenManager* mgr, uint64_t id) : m_mgr(mgr), m_id(id) {}
    TweenManager* m_mgr = nullptr;
    uint64_t m_id = 0;
};

} // namespace Engine
