/*
 * Builds a timeline by placing tweens at start times inside one sequence node. Every call looks
 * the node up by id again and merely returns the sequence if the node is gone, killed or no
 * sequence, so chains need no checks. Two marks steer placement: duration is where the next Append
 * goes, lastStart where Join goes.
 */
#include "Engine/anim/Sequence.h"

#include "Engine/anim/TweenNode.h"

namespace Engine {

namespace {
TweenManager::Node* Building(TweenManager* mgr, uint64_t id) {
    TweenManager::Node* n = mgr ? mgr->Find(id) : nullptr;
    return (n && !n->killed && n->isSequence) ? n : nullptr;
}
} // namespace

Sequence& Sequence::Append(Tween tween) {
    if (TweenManager::Node* n = Building(m_mgr, m_id)) m_mgr->Adopt(*n, tween.Id(), n->duration);
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    if (TweenManager::Node* n = Building(m_mgr, m_id)) m_mgr->Adopt(*n, tween.Id(), n->lastStart);
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween tween) {
    if (TweenManager::Node* n = Building(m_mgr, m_id)) m_mgr->Adopt(*n, tween.Id(), atSeconds > 0.f ? atSeconds : 0.f);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    TweenManager::Node* n = Building(m_mgr, m_id);
    // lastStart is left alone, so a Join after the gap still starts with the last tween.
    if (n && !n->started && seconds > 0.f) n->duration += seconds;
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    TweenManager::Node* n = Building(m_mgr, m_id);
    if (!n || n->started || seconds <= 0.f) return *this;
    // Children at 0 and 0.5 with a 0.2 prepend move to 0.2 and 0.7; both marks move along to keep
    // Append and Join in step.
    for (auto& c : n->children) c.start += seconds;
    n->lastStart += seconds;
    n->duration += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    TweenManager::Node* n = Building(m_mgr, m_id);
    if (!n) return *this;
    return InsertCallback(n->duration, std::move(fn));
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> fn) {
    TweenManager::Node* n = Building(m_mgr, m_id);
    if (!n) return *this;
    // A callback is an empty tween of no length whose completion is the call.
    Tween step = m_mgr->Custom(0.f, nullptr);
    step.OnComplete(std::move(fn));
    const double joinAt = n->lastStart; // Join still means "with the last tween"
    m_mgr->Adopt(*n, step.Id(), atSeconds > 0.f ? atSeconds : 0.f);
    n->lastStart = joinAt;
    return *this;
}

} // namespace Engine
