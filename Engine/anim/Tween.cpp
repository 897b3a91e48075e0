/*
 * A handle keeps no tween state: each call looks the node up again by id in the manager and reads
 * or edits its fields. The calls built on the macro share one guard, so with no manager, a stale
 * id or a killed node they change nothing and return a neutral value. Killing goes to the manager
 * instead, since it may run callbacks and free slots.
 */
#include "Engine/anim/Tween.h"

#include "Engine/anim/TweenNode.h"

#include <cmath>

namespace Engine {

bool Tween::IsValid() const {
    const TweenManager::Node* n = m_mgr ? m_mgr->Find(m_id) : nullptr;
    return n && !n->killed;
}

bool Tween::IsPlaying() const {
    const TweenManager::Node* n = m_mgr ? m_mgr->Find(m_id) : nullptr;
    return n && !n->killed && !n->paused;
}

bool Tween::IsNested() const {
    const TweenManager::Node* n = m_mgr ? m_mgr->Find(m_id) : nullptr;
    return n && n->parent != 0;
}

#define QV_TWEEN_NODE_OR(ret)                                    \
    TweenManager::Node* n = m_mgr ? m_mgr->Find(m_id) : nullptr; \
    if (!n || n->killed) return ret

Tween& Tween::SetEase(Ease ease) {
    QV_TWEEN_NODE_OR(*this);
    n->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    QV_TWEEN_NODE_OR(*this);
    if (n->started) return *this; // too late to move the start
    n->delay = seconds > 0.f ? seconds : 0.f;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    QV_TWEEN_NODE_OR(*this);
    if (n->started) return *this;
    // Negative counts are stored as -1 and 0 becomes 1, so SetLoops(-5) runs forever and
    // SetLoops(0) plays once.
    n->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    // A nested tween falls back to one pass, because the timeline of its sequence needs a finite
    // length.
    if (n->parent && n->loops < 0) n->loops = 1;
    n->loopType = type;
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    QV_TWEEN_NODE_OR(*this);
    n->unscaled = unscaled;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    QV_TWEEN_NODE_OR(*this);
    n->onComplete = std::move(fn);
    return *this;
}

Tween& Tween::SetLink(uint64_t targetKey, std::function<bool()> alive) {
    QV_TWEEN_NODE_OR(*this);
    n->linkKey = targetKey;
    n->alive = std::move(alive);
    return *this;
}

void Tween::Pause() {
    QV_TWEEN_NODE_OR();
    n->paused = true;
}

void Tween::Play() {
    QV_TWEEN_NODE_OR();
    n->paused = false;
}

void Tween::Kill(bool complete) {
    if (m_mgr) m_mgr->KillNode(m_id, complete);
}

float Tween::Duration() const {
    QV_TWEEN_NODE_OR(0.f);
    return n->duration;
}

float Tween::FullDuration() const {
    QV_TWEEN_NODE_OR(0.f);
    return n->Forever() ? -1.f : float(n->FullLength());
}

float Tween::Elapsed() const {
    QV_TWEEN_NODE_OR(0.f);
    return float(n->pos);
}

int Tween::CompletedLoops() const {
    QV_TWEEN_NODE_OR(0);
    if (n->pos < n->delay) return 0;
    // A zero-length tween past its delay has its loops behind it at once; this also avoids a
    // division by zero.
    if (n->duration <= 0.f) return n->Forever() ? 0 : n->loops;
    int k = int(std::floor((n->pos - n->delay) / n->duration));
    // With delay 1, duration 2 and 3 loops, pos 6 gives floor(5 / 2) = 2, while pos 9.5 gives 4
    // and is capped at 3.
    if (!n->Forever() && k > n->loops) k = n->loops;
    return k;
}

#undef QV_TWEEN_NODE_OR

} // namespace Engine
