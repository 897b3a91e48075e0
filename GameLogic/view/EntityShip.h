#pragma once
// EntityShip: a ship's view. Follows the logic while it is aimed, flies with the
// 2D physics once launched (thrust along its nose, bent toward the planets whose
// gravity range it enters), reports the touch of a planet as a landing and then
// fades out and hides itself. Reads, never owns, the ShipData (the level keeps a
// landed ship's record alive for the fade).
#include "Engine/math/Vector.h"
#include "GameLogic/battle/BattleVector.h"
#include "GameLogic/view/Entity.h"

namespace Engine {
class CircleCollider2D;
class RigidBody2D;
class SpriteRenderer;
struct Collision2D;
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

    void OnShow(const std::vector<std::any>& userDatas) override;  // [0]: ShipData*
    void OnUpdate() override;
    void OnHide() override;
    void Pause() override;
    void Resume() override;

    void OnCollisionEnter2D(Engine::Collision2D& collision) override;

    // One frame of flight steering, free of the engine so it can be checked alone.
    struct Flight {
        Vec2 position;
        Vec2 velocity;
        float rotation = 0.f;  // degrees about z
    };
    struct Gravity {
        bool hasPlanet = false;  // the nearest planet exists
        Vec2 planetPosition;
        float gravityRange = 0.f;  // compared with the squared distance
        float levelRange = 0.f;
    };
    // Returns true when the ship was steered this frame.
    static bool Steer(Flight& flight, const Gravity& gravity, float speed, float gravityModify, float dt);
    // Signed difference b - a wrapped to [-180, 180] degrees.
    static float DeltaAngle(float a, float b);

    Engine::SpriteRenderer* SpriteView = nullptr;
    Engine::RigidBody2D* RigidBody = nullptr;
    Engine::CircleCollider2D* Collider = nullptr;
    Engine::GameObject* JetEffect = nullptr;
    ShipData* m_Data = nullptr;
    Engine::Vector3 CacheVelocity;

    static constexpr float kThrustFactor = 30.f;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Bind();
    void OnShipLaunch(int uid);
    void FlyUpdate();
    void LandUpdate();
    void Listen(bool on);
    struct Paths {
        std::string spriteView = "Sprite", jet = "Jet";
    } m_Paths;
    int m_Listener = 0;
};

} // namespace GameLogic
