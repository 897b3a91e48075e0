#pragma once
// UIWindowTransition: the short fade (and, for closing popups, shrink) a window
// plays as it opens and closes, on real time so a paused battle still animates its popups.
// Owns the objects of closed windows until their fade ends: the window itself is
// gone at once (logic, subscriptions), only its picture lingers, taking no input,
// with its behaviours and tweens stopped.
#include "Engine/math/Vector.h"
#include "Engine/scene/Object.h"

#include <vector>

namespace Engine {
class GameObject;
}

namespace Framework {

class UIWindowTransition {
public:
    static constexpr float OpenSeconds = 0.2f;
    static constexpr float CloseSeconds = 0.14f;
    static constexpr float OpenFromScale = 0.92f; // FadeScale openings grow from this
    static constexpr float CloseToScale = 0.94f;  // and closings shrink to this

    enum class Style { Fade, FadeScale };

    // Alpha a window object draws with now; closing ones take no hits.
    struct Fade {
        const Engine::GameObject* root = nullptr;
        float alpha = 1.f;
        bool hittable = true;
    };

    void Open(Engine::GameObject* root, Style style);
    // Takes over root (the object of a window that was just closed) and destroys
    // it once faded out.
    void Close(Engine::GameObject* root, Style style);
    // Ends root's opening at once (hidden, or closed without a fade).
    void Finish(const Engine::GameObject* root);
    void Update(float unscaledDeltaTime);
    // Destroys the fading objects now and forgets every transition.
    void Clear();
    // Destroys the objects fading out now (openings go on).
    void FinishClosing();

    bool IsOpening(const Engine::GameObject* root) const;
    bool HasOpening() const;
    size_t ClosingCount() const;
    const std::vector<Fade>& Fades() const { return m_fades; }

private:
    struct Entry {
        Engine::Handle<Engine::GameObject> root;
        Engine::Vector3 baseScale{1.f, 1.f, 1.f};
        float time = 0.f;
        bool closing = false;
        Style style = Style::Fade;
    };
    void Apply(Entry& e);
    void Settle(Entry& e);
    void RebuildFades();
    static void Freeze(Engine::GameObject* go);

    std::vector<Entry> m_entries;
    std::vector<Fade> m_fades;
};

} // namespace Framework
