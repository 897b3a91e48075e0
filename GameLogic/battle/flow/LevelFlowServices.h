#pragma once
// LevelFlowServices: the seams through which the level flow reaches modules that sit
// above it (the battle camera, the handbook, the window manager). GameLogicModule
// wires them at start-up; a missing camera hook means "arrive at once", a
// missing handbook hook "nothing to unlock". Windows go through the UI window
// manager by class name unless a test installs its own recorder.
#include "GameLogic/battle/BattleVector.h"

#include <any>
#include <functional>
#include <string>
#include <vector>

namespace GameLogic {

class LevelFlowServices {
public:
    // Camera input on or off (LevelCameraManager.IsEnable).
    static inline std::function<void(bool enable)> SetCameraEnable;
    // Moves the camera to a world position; `arrived` runs once it is there.
    static inline std::function<void(Vec3 target, std::function<void()> arrived)> MoveCameraToTarget;
    // The opening sweep: frames the home planet and its neighbours clear of the HUD;
    // `arrived` runs once it is there. Without it the camera goes to the home planet.
    static inline std::function<void(std::function<void()> arrived)> MoveCameraToOpening;
    // HandBookManager.CheckLevelUnlock for one kind (HandBookType value).
    static inline std::function<void(int handBookType)> CheckLevelUnlock;

    // Window manager by class name. Defaults (empty) go to Framework::UIModule.
    static inline std::function<void(const std::string& name, std::vector<std::any> args)> ShowWindowHook;
    static inline std::function<void(const std::string& name)> CloseWindowHook;
    static inline std::function<bool(const std::string& name)> IsWindowOpenHook;

    static void ShowWindow(const std::string& name, std::vector<std::any> args = {});
    static void CloseWindow(const std::string& name);
    static bool IsWindowOpen(const std::string& name);

    // Scene loads ("GamePlay", "StartMenu") as the single scene; `done(ok)` when loaded.
    // Default: Engine::SceneManager.
    static inline std::function<void(const std::string& name, std::function<void(bool)> done)> LoadSceneHook;
    static void LoadScene(const std::string& name, std::function<void(bool)> done);
    static bool IsSceneLoaded(const std::string& name);
    static inline std::function<bool(const std::string& name)> IsSceneLoadedHook;

    // Clears every hook (tests).
    static void Reset();
};

} // namespace GameLogic
