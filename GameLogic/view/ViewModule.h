#pragma once
// The views' start-up: RegisterViewComponents() makes the view components known to
// prefab files ("GameLogic.EntityPlanet", ...); InstallViews() makes the entity
// manager and the pointer the battle rules' services and hooks the star field and
// the camera into the level build. Both are safe to call again.
namespace Engine {
class Application;
}

namespace GameLogic {

void RegisterViewComponents();
void InstallViews(Engine::Application& app);
void UninstallViews();

} // namespace GameLogic
