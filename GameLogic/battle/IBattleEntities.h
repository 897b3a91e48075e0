#pragma once
// IBattleEntities: what the battle rules ask of the presentation side (the entity
// manager of the views). The rules never touch scene objects; they request views by
// asset and UID and hide, pause and resume them. Without an installed implementation
// nothing is shown (headless rule tests and simulations).
#include "GameLogic/battle/BattleVector.h"

#include <functional>
#include <string>

namespace Engine {
class GameObject;
}

namespace GameLogic {

struct PlanetData;
struct BeingData;
struct ShipData;

class IBattleEntities {
public:
    virtual ~IBattleEntities() = default;
    // The scene object the level's views hang under (made by the level's load).
    virtual void SetEntityRoot(Engine::GameObject* root) { (void)root; }

    // Planet views are awaited by the level build: `done(true)` once the view is up,
    // `done(false)` when the asset has no planet view. May complete synchronously.
    virtual void ShowPlanet(PlanetData& data, const std::string& assetName, std::function<void(bool)> done) = 0;
    // Not awaited. The data outlives the request: the view reads it every frame and
    // must look its being up by UID (Level::GetBeing) before touching the logic object.
    virtual void ShowBeing(BeingData& data, const std::string& assetName) = 0;
    virtual void ShowShip(ShipData& data, const std::string& assetName) = 0;
    virtual void ShowFactory(int uid, const std::string& assetName, Vec3 pos, Quat rot, const std::string& spriteName) = 0;

    virtual void HideEntity(int uid) = 0;
    virtual void HideAllEntity() = 0;
    virtual void PauseAllEntity() = 0;
    virtual void ResumeAllEntity() = 0;
};

// IBattleInput: the primary pointer as the battle's input rules see it.
class IBattleInput {
public:
    virtual ~IBattleInput() = default;
    virtual bool GetPointerDown() = 0; // pressed this frame
    virtual bool GetPointerUp() = 0;   // released this frame
    // The press accepted for 2D objects this frame (not over UI, input not locked) that
    // hit a planet view: its planet UID. False otherwise.
    virtual bool GetMouseClickDown2DPlanet(int& planetUID) = 0;
    virtual Vec3 GetPointerWorldPosition() = 0; // z = 0
    // The back action this frame: Esc, the right mouse button or the system back.
    virtual bool GetBackDown() { return false; }
    // The primary pointer is over the user interface (a tap there is not the battle's).
    virtual bool IsPointerOverUI() { return false; }
    // The planet whose view is under the primary pointer this frame (pressed or not):
    // a release there aims the launch at it. False when none (or not told).
    virtual bool GetPlanetUnderPointer(int& planetUID) {
        (void)planetUID;
        return false;
    }
};

} // namespace GameLogic
