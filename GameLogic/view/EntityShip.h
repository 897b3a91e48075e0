#pragma once
// EntityShip: a ship's view. Follows the logic while it is aimed, once launched
// flies in the fixed steps of ShipFlight (the same steps the aim preview predicts
// with), reports the touch of a planet as a landing and then fades out and hides
// itself. A paused view does not step, so a paused ship holds still. Reads, never
// owns, the ShipData (the level keeps a landed ship's record alive for the fade).
#include "GameLogic/battle/BattleVector.h"
#include "GameLogic/battle/ShipFlight.h"
#include "GameLogic/view/Entity.h"

namespace Engine {
class CircleCollider2D;
class RigidBody2D;
class SpriteRenderer;
}

namespace GameLogic {

struct ShipData;

class EntityShip : public Entity {
public:
    EntityShip() = default;
    EntityShip(const EntityShip& o);
    std::string TypeName() const override { return "GameLogic.EntityShip"; }
    std::unique_ptr<Engine::Component> Clone() const override;
    // Child paths of the asset: spriteView, jet (body and collider sit on the root).
    void Deserialize(const Engine::Properties& fields) override;

    void OnShow(const std::vector<std::any>& userDatas) override; // [0]: ShipData*
    void OnUpdate() override;
    void OnHide() override;

    // The flight as it stands (valid while flying).
    const FlightState& Flight() const { return m_Flight; }
    bool IsFlying() const { return m_Flying; }

    Engine::SpriteRenderer* SpriteView = nullptr;
    Engine::RigidBody2D* RigidBody = nullptr;
    Engine::CircleCollider2D* Collider = nullptr;
    Engine::GameObject* JetEffect = nullptr;
    ShipData* m_Data = nullptr;

    // Bounds the catch-up of one long frame (as the engine bounds its fixed steps).
    static constexpr int kMaxStepsPerFrame = 32;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Bind();
    void OnShipLaunch(int uid);
    void FlyUpdate();
    void LandUpdate();
    void Touchdown(int32_t planetUID);
    void Listen(bool on);
    struct Paths {
        std::string spriteView = "Sprite", jet = "Jet";
    } m_Paths;
    int m_Listener = 0;
    FlightState m_Flight;
    FlightWorld m_World;       // refilled each frame, storage kept
    float m_FlightClock = 0.f; // game time not yet flown, under one step
    bool m_Flying = false;
};

} // namespace GameLogic
