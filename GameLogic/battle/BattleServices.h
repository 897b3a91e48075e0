#pragma once
// BattleServices: the seams through which the battle rules reach parts of the game
// that sit above or beside them (views, touch input, camera, star field, science).
// Each is installed by its module at start-up; a missing one means "nothing to do"
// (no view is shown, no pointer is pressed, no science is active). Also holds the one
// process-wide UID counter shared by planets, beings, ships and factory views.
#include <cstdint>
#include <functional>

namespace GameLogic {

class IBattleEntities;
class IBattleInput;
class Level;
class Race;

class BattleServices {
public:
    static IBattleEntities* Entities() { return s_Entities; }
    static void SetEntities(IBattleEntities* entities) { s_Entities = entities; } // not owned
    static IBattleInput* Input() { return s_Input; }
    static void SetInput(IBattleInput* input) { s_Input = input; } // not owned

    // Next UID: starts at 0, +1 per object, never reset (the entity manager's GenerateUID
    // forwards here).
    static int32_t GenerateUID() { return s_UID++; }
    static int32_t PeekUID() { return s_UID; }

    // Optional hooks; empty ones are skipped.
    static inline std::function<void(Race&)> ActiveAllScience;      // player race built
    static inline std::function<void(Level&)> BuildLevelBackground; // star field sized to the level
    static inline std::function<void()> LaunchCamera;               // battle camera starts
    // A short note shown at a planet for a moment (why a launch was refused); the
    // text is a source text, translated where it is shown.
    static inline std::function<void(int32_t planetUID, const char* text)> ShowPlanetNote;

private:
    static inline IBattleEntities* s_Entities = nullptr;
    static inline IBattleInput* s_Input = nullptr;
    static inline int32_t s_UID = 0;
};

} // namespace GameLogic
