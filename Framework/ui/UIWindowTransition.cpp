/*
 * Plays window openings and closings as a list of entries, each with a clock, a base scale and a
 * style. Open and Close add an entry, Update moves the clocks on, Apply turns a clock into a
 * scale, and Settle ends an entry by restoring the scale or destroying the object. RebuildFades
 * derives the alphas that Fades returns from the same entries, so a method that changes them must
 * end by calling it or by clearing both lists.
 */
#include "Framework/ui/UIWindowTransition.h"

#include "Engine/anim/Ease.h"
#include "Engine/anim/Tweens.h"
#include "Engine/scene/Behaviour.h"
#include "Engine/scene/GameObject.h"
#include "Engine/scene/Transform.h"

#include <algorithm>

namespace Framework {

namespace {

Engine::Vector3 Scaled(Engine::Vector3 v, float k) { return {v.x * k, v.y * k, v.z * k}; }

} // namespace

void UIWindowTransition::Open(Engine::GameObject* root, Style style) {
    if (!root) return;
    // Must come before LocalScale is read: an opening still running has the object at a reduced
    // scale, and taking that as the base would leave the window smaller, e.g. 0.92 instead of 1.
    Finish(root);
    Entry e;
    e.root = root;
    e.baseScale = root->GetTransform()->LocalScale();
    e.style = style;
    m_entries.push_back(e);
    Apply(m_entries.back());
    RebuildFades();
}

void UIWindowTransition::Close(Engine::GameObject* root, Style style) {
    if (!root) return;
    // A window closed mid-opening fades out from where its opening had got to.
    float startAlpha = 1.f;
    Engine::Vector3 base = root->GetTransform()->LocalScale();
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
        if (it->root.Get() == root) {
            startAlpha = std::min(1.f, it->time / OpenSeconds);
            // The entry's base, since the live scale may be a step of the opening.
            base = it->baseScale;
            m_entries.erase(it);
            break;
        }
    Freeze(root);
    Entry e;
    e.root = root;
    e.baseScale = base;
    e.closing = true;
    e.style = style;
    // Starts the closing clock part way: closed 0.05 s into the 0.2 s opening, startAlpha is 0.25
    // and time is 0.75 * 0.14 = 0.105, leaving 0.035 s to run.
    e.time = (1.f - startAlpha) * CloseSeconds;
    m_entries.push_back(e);
    Apply(m_entries.back());
    RebuildFades();
}

// Skips closing entries, so an object already handed over by Close keeps fading and is still
// destroyed at its end.
void UIWindowTransition::Finish(const Engine::GameObject* root) {
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
        if (!it->closing && it->root.Get() == root) {
            Settle(*it);
            m_entries.erase(it);
            break;
        }
    RebuildFades();
}

void UIWindowTransition::Update(float dt) {
    if (m_entries.empty()) return;
    for (auto& e : m_entries) {
        e.time += std::max(0.f, dt);
        Apply(e);
    }
    // Evaluated twice per entry, for settling and then for erasing; both agree on finished entries
    // because Settle leaves time alone.
    auto done = [](const Entry& e) {
        Engine::GameObject* go = e.root.Get();
        return !go || go->IsDestroyed() || e.time >= (e.closing ? CloseSeconds : OpenSeconds);
    };
    for (auto& e : m_entries)
        if (done(e)) Settle(e);
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(), done), m_entries.end());
    RebuildFades();
}

void UIWindowTransition::Clear() {
    for (auto& e : m_entries)
        if (Engine::GameObject* go = e.root.Get(); go && e.closing && !go->IsDestroyed())
            Engine::GameObject::Destroy(go);
    m_entries.clear();
    m_fades.clear();
}

void UIWindowTransition::FinishClosing() {
    for (auto& e : m_entries)
        if (Engine::GameObject* go = e.root.Get(); go && e.closing && !go->IsDestroyed())
            Engine::GameObject::Destroy(go);
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(), [](const Entry& e) { return e.closing; }),
                    m_entries.end());
    RebuildFades();
}

bool UIWindowTransition::IsOpening(const Engine::GameObject* root) const {
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [root](const Entry& e) { return !e.closing && e.root.Get() == root; });
}

bool UIWindowTransition::HasOpening() const {
    return std::any_of(m_entries.begin(), m_entries.end(), [](const Entry& e) { return !e.closing; });
}

size_t UIWindowTransition::ClosingCount() const {
    return static_cast<size_t>(
        std::count_if(m_entries.begin(), m_entries.end(), [](const Entry& e) { return e.closing; }));
}

// Scales from baseScale each time, so factors never pile up over frames. Half way through a
// closing, InQuad gives 0.25 and k = 1 - 0.06 * 0.25 = 0.985. OutBack runs past 1 before it ends,
// so an opening briefly grows beyond its base size.
void UIWindowTransition::Apply(Entry& e) {
    Engine::GameObject* go = e.root.Get();
    if (!go || go->IsDestroyed() || e.style != Style::FadeScale) return;
    float k;
    if (e.closing) {
        float t = std::min(1.f, e.time / CloseSeconds);
        k = 1.f + (CloseToScale - 1.f) * Engine::EaseValue(Engine::Ease::InQuad, t);
    } else {
        float t = std::min(1.f, e.time / OpenSeconds);
        k = OpenFromScale + (1.f - OpenFromScale) * Engine::EaseValue(Engine::Ease::OutBack, t);
    }
    go->GetTransform()->SetLocalScale(Scaled(e.baseScale, k));
}

void UIWindowTransition::Settle(Entry& e) {
    Engine::GameObject* go = e.root.Get();
    if (!go || go->IsDestroyed()) return;
    if (e.closing) {
        Engine::GameObject::Destroy(go);
        return;
    }
    if (e.style == Style::FadeScale) go->GetTransform()->SetLocalScale(e.baseScale);
}

// Alpha is worked out for both styles; only the scale depends on Style. Half way through a
// closing, OutQuad gives 0.75, so alpha is 0.25.
void UIWindowTransition::RebuildFades() {
    m_fades.clear();
    for (const auto& e : m_entries) {
        const Engine::GameObject* go = e.root.Get();
        if (!go) continue;
        float a;
        if (e.closing) a = 1.f - Engine::EaseValue(Engine::Ease::OutQuad, std::min(1.f, e.time / CloseSeconds));
        else a = Engine::EaseValue(Engine::Ease::OutQuad, std::min(1.f, e.time / OpenSeconds));
        m_fades.push_back({go, a, !e.closing});
    }
}

// Recurses through the whole subtree, since children hold tweens and behaviours of their own.
void UIWindowTransition::Freeze(Engine::GameObject* go) {
    // The window's code is gone: nothing under its picture may run or call back.
    Engine::Tweens::Kill(go);
    for (const auto& c : go->Components())
        if (auto* b = dynamic_cast<Engine::Behaviour*>(c.get()); b && b->IsEnabled()) b->SetEnabled(false);
    Engine::Transform* t = go->GetTransform();
    for (int i = 0; i < t->ChildCount(); ++i) Freeze(t->GetChild(i)->GetGameObject());
}

} // namespace Framework
