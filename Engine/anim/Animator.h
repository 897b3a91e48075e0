#pragma once
// Animator: plays named animation states (AnimationClips from data) on its object.
// Owns only its playback state; clips live in the clip library. Position keys are
// offsets from the local position the object had when the Animator awoke, so an
// animated flag floats around wherever it was placed. Colour and alpha go to the
// object's SpriteRenderer, or to a component implementing IAnimColorTarget (UI).
// Switching states puts position, scale and rotation that the old state moved and
// the new one does not back to the rest pose (so a flag stops shaking for good);
// colour is left alone, game code owns it.
// Ticked by AnimSystem in the anim step, on game time unless "unscaled".
// Prefab fields: states (list of clip asset names; empty: any clip by name),
//   defaultState (played on enable), unscaled (bool).
#include "Engine/math/Color.h"
#include "Engine/math/Vector.h"
#include "Engine/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {

class AnimationClip;

// A colour an Animator can drive besides a SpriteRenderer's. A target that fades a
// whole subtree (a UI group) takes the alpha track, so children fade with the object;
// the colour track still goes to the object's own graphic.
class IAnimColorTarget {
public:
    virtual ~IAnimColorTarget() = default;
    virtual Color AnimColor() const = 0;
    virtual void SetAnimColor(const Color& c) = 0;
    virtual bool FadesSubtree() const { return false; }
};

class Animator : public Component {
public:
    Animator() = default;
    Animator(const Animator& o);
    ~Animator() override;
    std::string TypeName() const override { return "Animator"; }
    void Deserialize(const Properties& fields) override;
    std::unique_ptr<Component> Clone() const override;

    // Starts the state from its beginning; playing the running looping state
    // again leaves it running. False (logged) for an unknown or broken state.
    bool Play(const std::string& stateName);
    // Stops where it is (the pose stays).
    void Stop();
    bool IsPlaying() const { return m_clip != nullptr && m_playing; }
    const std::string& CurrentState() const { return m_state; }
    float StateTime() const { return m_time; }
    bool HasState(const std::string& stateName) const;

    void SetStates(std::vector<std::string> states) { m_states = std::move(states); }
    const std::vector<std::string>& States() const { return m_states; }
    void SetUnscaled(bool unscaled) { m_unscaled = unscaled; }
    bool Unscaled() const { return m_unscaled; }
    // Called when a non-looping state reaches its end (with its name).
    void SetOnFinished(std::function<void(const std::string&)> fn) { m_onFinished = std::move(fn); }

    // AnimSystem's step.
    void Tick(float dt, float unscaledDt);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply();

    std::vector<std::string> m_states;
    std::string m_defaultState;
    bool m_unscaled = false;
    std::function<void(const std::string&)> m_onFinished;

    const AnimationClip* m_clip = nullptr;
    std::string m_state;
    float m_time = 0.f;
    bool m_playing = false;
    Vector3 m_basePosition{};
    Vector3 m_baseScale{1.f, 1.f, 1.f};
    float m_baseRotation = 0.f;
    bool m_hasBase = false;
};

} // namespace Engine
