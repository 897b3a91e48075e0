#pragma once
// AnimationClip: one named animation state loaded from data (content/anim/*.json):
// keyframed tracks of position (offset from where the object rests), scale,
// rotation (degrees), colour and alpha, played once or looping. Clips are shared,
// immutable once loaded, and owned by the clip library (Load).
//
//   { "name": "FlagFloat", "loop": true, "duration": 2,
//     "tracks": { "position": [ {"time": 0, "value": [0, 0]},
//                               {"time": 1, "value": [0, 0.15], "ease": "InOutSine"}, ... ],
//                 "scale": [...], "rotation": [...], "color": [...], "alpha": [...] } }
// A key's "ease" shapes the segment that arrives at it (default Linear). Values
// before the first key hold the first, after the last hold the last.
#include "Engine/anim/Ease.h"
#include "Engine/math/Color.h"
#include "Engine/math/Vector.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Properties;

struct AnimSample {
    bool hasPosition = false, hasScale = false, hasRotation = false, hasColor = false, hasAlpha = false;
    Vector3 position{};
    Vector3 scale{1.f, 1.f, 1.f};
    float rotation = 0.f;
    Color color = Color::White();
    float alpha = 1.f;
};

class AnimationClip {
public:
    const std::string& Name() const { return m_name; }
    float Duration() const { return m_duration; }
    bool Loop() const { return m_loop; }
    bool HasPosition() const { return !m_position.empty(); }
    bool HasScale() const { return !m_scale.empty(); }
    bool HasRotation() const { return !m_rotation.empty(); }

    // The pose at time seconds (wrapped for looping clips, clamped otherwise).
    void Sample(float time, AnimSample& out) const;

    // Parses a clip; null with a reason naming the track and key on failure.
    static std::unique_ptr<AnimationClip> Parse(const Properties& doc, std::string& error);
    // The clip of that asset name through the engine asset source, cached for the
    // process; null (logged once per name) when missing or malformed.
    static const AnimationClip* Load(const std::string& assetName);
    static void ClearCache();

private:
    template <class T>
    struct Key {
        float time;
        T value;
        Ease ease;
    };
    template <class T>
    using Track = std::vector<Key<T>>;
    template <class T>
    static T SampleTrack(const Track<T>& track, float time);

    std::string m_name;
    float m_duration = 0.f;
    bool m_loop = false;
    Track<Vector3> m_position, m_scale;
    Track<float> m_rotation, m_alpha;
    Track<Color> m_color;
};

} // namespace Engine
