#pragma once
// AimPreview: while the player's ship is aimed, the path it will fly (dots that
// fade with the distance along it, over the whole path however long) and a ring on
// the planet it will land on, both from ShipFlight's prediction (looking far ahead:
// a slow loop still shows where it ends), so what is shown is where the ship goes.
// Where the path leaves the map (the level's range) a red mark stands and the dots
// past it are red. Owns the
// preview's scene objects (made under the battle's entity root, remade after a
// level change) and the last prediction, redone only when the aim moves.
#include "Engine/scene/Object.h"
#include "GameBase/BehaviourSingleton.h"
#include "GameLogic/battle/BattleVector.h"
#include "GameLogic/battle/ShipFlight.h"

#include <vector>

namespace Engine {
class GameObject;
class SpriteRenderer;
}

namespace GameLogic {

class AimPreview : public GameBase::BehaviourSingleton<AimPreview>, public GameBase::LateUpdateAttribute {
public:
    static constexpr int kMaxDots = 160;
    static constexpr float kPreviewSeconds = 90.f; // how far ahead the flight is followed
    static constexpr float kDotSpacing = 1.6f;     // world units along the path
    static constexpr float kDotSize = 0.9f;
    static constexpr float kFarAlpha = 0.12f; // the last dot; the first is kNearAlpha
    static constexpr float kNearAlpha = 0.95f;
    static constexpr float kRingReach = 1.45f; // ring radius per planet Size x Radius

    void OnLateUpdate() override;

    // What the preview shows now (tests): the dots, and the planet ringed (-1 none).
    int ShownDots() const { return m_Shown; }
    float DotAlpha(int i) const;
    int32_t ShownTargetUID() const { return m_Showing && m_Prediction.Lands() ? m_Prediction.LandPlanetUID : -1; }
    bool IsShowing() const { return m_Showing; }
    // The mark where the path leaves the level's range (shown only for such a path).
    bool IsShowingExit() const;
    // How far along the path (world units) the last dot stands, and the path's length.
    float ShownLength() const { return m_ShownLength; }
    float PathLength() const { return m_PathLength; }

private:
    friend class GameBase::Singleton<AimPreview>;
    AimPreview() = default;
    bool EnsureObjects();
    void Hide();
    void Draw();

    Engine::Handle<Engine::GameObject> m_Root;
    std::vector<Engine::Handle<Engine::SpriteRenderer>> m_Dots;
    Engine::Handle<Engine::SpriteRenderer> m_Ring;
    Engine::Handle<Engine::SpriteRenderer> m_Exit;
    float m_ShownLength = 0.f, m_PathLength = 0.f;
    FlightPrediction m_Prediction;
    Vec3 m_AimPosition;
    float m_AimRotation = 0.f;
    int32_t m_ShipUID = -1;
    bool m_Showing = false;
    int m_Shown = 0;
    float m_Clock = 0.f;
};

} // namespace GameLogic
