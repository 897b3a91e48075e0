#pragma once
// TweenManager: owns every tween and sequence (a slot registry addressed by
// generational ids) and advances them once per frame in the anim step.
// Tweens created during Update start on the next frame; a tween killed during
// Update stops at once and its slot is reused after the step.
#include "Engine/anim/Sequence.h"
#include "Engine/anim/Tween.h"
#include "Engine/math/Color.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

// Interpolation used by To<T>; overload for types without + - * (colours).
template <class T>
T TweenLerp(const T& a, const T& b, float t) {
    return a + (b - a) * t;
}
inline Color TweenLerp(const Color& a, const Color& b, float t) { return Color::Lerp(a, b, t); }

class TweenManager {
public:
    static TweenManager& Instance();
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // apply(easedT, starting): called with starting = true once when the tween
    // first leaves its delay (capture start values then), then for every step.
    using Apply = std::function<void(float easedT, bool starting)>;
    Tween Custom(float duration, Apply apply);

    // Tweens a value from what get() returns when the tween starts to end.
    template <class T, class Get, class Set>
    Tween To(Get get, Set set, T end, float duration) {
        struct State {
            Get get;
            Set set;
            T from;
            T end;
        };
        return Custom(duration, [s = State{std::move(get), std::move(set), T{}, end}](float t, bool starting) mutable {
            if (starting) s.from = s.get();
            s.set(TweenLerp(s.from, s.end, t));
        });
    }
    // Explicit start value (no getter).
    template <class T, class Set>
    Tween FromTo(T from, T end, float duration, Set set) {
        return Custom(duration, [from, end, set = std::move(set)](float t, bool) { set(TweenLerp(from, end, t)); });
    }
    Tween Delay(float seconds, std::function<void()> then); // an empty tween with OnComplete
    Sequence CreateSequence();

    // dt: game seconds (scaled), unscaledDt: real seconds.
    void Update(float dt, float unscaledDt);

    void KillTarget(uint64_t targetKey, bool complete = false);
    void PauseTarget(uint64_t targetKey);
    void PlayTarget(uint64_t targetKey);
    void KillAll();
    size_t ActiveCount() const; // top-level tweens and sequences alive

    // Ids of the form generation<<32 | slot. 0 is never an id.
    struct Node;
    Node* Find(uint64_t id);
    const Node* Find(uint64_t id) const;

private:
    friend class Tween;
    friend class Sequence;
    uint64_t NewNode(std::unique_ptr<Node> node);
    void FreeNode(uint64_t id);
    void Goto(Node& node, double pos);
    void ApplyNormalized(Node& node, float t, bool starting);
    void SeekChildren(Node& seq, double innerTime);
    void FinishNow(Node& node);
    void Rewind(Node& node);
    void Recalculate(Node& seq);
    bool LinkDead(const Node& node) const;
    void Adopt(Node& seq, uint64_t childId, double start);
    void KillNode(uint64_t id, bool complete);
    void Collect();

    struct Slot {
        std::unique_ptr<Node> node;
        uint32_t generation = 1;
    };
    std::vector<Slot> m_slots;
    std::vector<uint32_t> m_free;
    std::vector<uint64_t> m_active; // top-level ids, creation order
    int m_depth = 0;                // > 0 while callbacks may run
};

} // namespace Engine
