#pragma once
// PlanetNoteView: a short line of text over a planet for a moment (why a launch was
// refused, a planet out of reach). Keeps one label under the battle's entity root,
// the same size on screen at every zoom, fading out; a new note replaces the old.
#include "Engine/scene/Object.h"
#include "GameBase/BehaviourSingleton.h"

#include <cstdint>
#include <string>

namespace Engine {
class GameObject;
class TextLabel;
}

namespace GameLogic {

class PlanetNoteView : public GameBase::BehaviourSingleton<PlanetNoteView>, public GameBase::LateUpdateAttribute {
public:
    static constexpr float kShowSeconds = 1.8f; // fully shown, then a fade of kFadeSeconds
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr int kFontSize = 100;            // at 100 pixels a unit: one unit high at the start zoom
    static constexpr float kMinScreenShare = 0.034f; // never lower than this share of the screen's short side

    // text: a source text (translated here).
    void Show(int32_t planetUID, const std::string& text);
    void OnLateUpdate() override;

    // What shows now (tests): the planet (-1 none), the translated text, its alpha.
    int32_t ShownPlanet() const { return m_Left > 0.f ? m_PlanetUID : -1; }
    const std::string& ShownText() const { return m_Text; }
    float Alpha() const;

private:
    friend class GameBase::Singleton<PlanetNoteView>;
    PlanetNoteView() = default;
    bool EnsureLabel();

    Engine::Handle<Engine::TextLabel> m_Label;
    int32_t m_PlanetUID = -1;
    std::string m_Text;
    float m_Left = 0.f;
};

} // namespace GameLogic
