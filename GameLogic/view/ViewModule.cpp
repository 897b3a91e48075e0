/*
 * Connects the view layer to the battle code, which reaches it through the pointers and function
 * hooks in BattleServices. InstallViews registers the components and fills those slots;
 * UninstallViews empties them again.
 */
#include "GameLogic/view/ViewModule.h"

#include "Engine/app/Application.h"
#include "Engine/scene/ComponentRegistry.h"
#include "GameLogic/battle/BattleServices.h"
#include "GameLogic/battle/Level.h"
#include "GameLogic/view/AimPreview.h"
#include "GameLogic/view/EntityBeing.h"
#include "GameLogic/view/EntityFactory.h"
#include "GameLogic/view/EntityManager.h"
#include "GameLogic/view/EntityPlanet.h"
#include "GameLogic/view/EntityShip.h"
#include "GameLogic/view/InputHelper.h"
#include "GameLogic/view/LevelCameraManager.h"
#include "GameLogic/view/LevelMapBGRandom.h"
#include "GameLogic/view/PlanetNoteView.h"

namespace GameLogic {

// Ties each class to the name it can be created by. The name for LevelMapBGRandom equals its
// TypeName(), and the two should change together.
void RegisterViewComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<EntityPlanet>("GameLogic.EntityPlanet");
    ComponentRegistry::Register<EntityBeing>("GameLogic.EntityBeing");
    ComponentRegistry::Register<EntityShip>("GameLogic.EntityShip");
    ComponentRegistry::Register<EntityFactory>("GameLogic.EntityFactory");
    ComponentRegistry::Register<LevelMapBGRandom>("GameLogic.LevelMapBGRandom");
}

void InstallViews(Engine::Application& app) {
    RegisterViewComponents();
    EntityManager& entities = EntityManager::Instance();
    entities.Install(app);
    BattleServices::SetEntities(&entities);
    BattleServices::SetInput(&InputHelper::Battle());
    // The hooks capture nothing and look up the scene object or singleton when called, so each
    // level build finds the star field of the scene then loaded. A scene without one simply gets
    // no background.
    BattleServices::BuildLevelBackground = [](Level& level) {
        LevelMapBGRandom* bg = LevelMapBGRandom::FindInScene();
        if (!bg) return;
        // The two ranges only feed the debug circles; the tiles depend on the level's config row
        // and the tile size of 256 pixels.
        bg->CameraRange = level.CameraRange();
        bg->MapRange = level.LevelRange();
        bg->GenerateRandomStarBackground(level.ConfigID, 256.f);
    };
    BattleServices::LaunchCamera = [] { LevelCameraManager::Instance().Launch(); };
    AimPreview::Instance(); // ticked from now on: draws while the player's ship is aimed
    // text must not be null, since it is converted to a std::string for Show.
    BattleServices::ShowPlanetNote = [](int32_t uid, const char* text) { PlanetNoteView::Instance().Show(uid, text); };
}

// The entity and input slots are cleared only if they still hold this module's objects, so a
// replacement set by someone else survives. The three function hooks are cleared whoever set them.
void UninstallViews() {
    if (BattleServices::Entities() == &EntityManager::Instance()) BattleServices::SetEntities(nullptr);
    if (BattleServices::Input() == &InputHelper::Battle()) BattleServices::SetInput(nullptr);
    BattleServices::BuildLevelBackground = nullptr;
    BattleServices::LaunchCamera = nullptr;
    BattleServices::ShowPlanetNote = nullptr;
}

} // namespace GameLogic
