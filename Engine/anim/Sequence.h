#pragma once
// Sequence: a tween that plays other tweens on one timeline. Appended tweens
// belong to the sequence from then on (it drives them; they are not ticked
// alone). Build it before it starts playing; loops, delay, pause and kill
// apply to the whole.
#include "Engine/anim/Tween.h"

namespace Engine {

class Sequence : public Tween {
public:
    Sequence() = default;

    Sequence& Append(Tween tween); // after everything so far
    Sequence& Join(Tween tween);   // with the last appended / inserted
    Sequence& Insert(float atSeconds, Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float atSeconds, std::function<void()> fn);

private:
    friend class TweenManager;
    Sequence(TweenManager* mgr, uint64_t id) : Tween(mgr, id) {}
};

} // namespace Engine
