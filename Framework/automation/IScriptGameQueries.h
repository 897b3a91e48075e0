#pragma once
// IScriptGameQueries: what an automation script asks of the running game that the
// framework cannot know (its planets). The game registers one implementation with
// ScriptRunner::SetGameQueries; the framework never includes game headers.
#include "Engine/math/Vector.h"

#include <string>

namespace Framework {

class IScriptGameQueries {
public:
    virtual ~IScriptGameQueries() = default;
    // World-space centre of the index-th planet of the running level (0-based,
    // creation order). False with a reason when there is no level or no such planet.
    virtual bool GetPlanetCentre(int index, Engine::Vector2& centre, std::string& error) = 0;
    // The planet's owner as a script writes it: "player", "none" or the race id.
    virtual bool GetPlanetOwner(int index, std::string& owner, std::string& error) = 0;
    // Whether the opening view holds: the player's home planet and its two nearest
    // planets fully on screen and clear of the HUD. False with what is wrong.
    virtual bool CheckOpeningView(std::string& error) {
        error = "not answered by this game";
        return false;
    }
    // Sets the battle camera's size (scripts that drag crew by world distance).
    virtual bool SetCameraZoom(float size, std::string& error) {
        (void)size;
        error = "not answered by this game";
        return false;
    }
    // Where the planet's body is on screen (pixels, origin top-left).
    virtual bool GetPlanetScreenDisc(int index, Engine::Vector2& centre, float& radius, std::string& error) {
        (void)index, (void)centre, (void)radius;
        error = "not answered by this game";
        return false;
    }
    // A text that changes whenever anything of the battle moves or changes: beings,
    // ships, planets' counts and the races' timers. False when no battle runs.
    virtual bool BattleSnapshot(std::string& snapshot, std::string& error) {
        (void)snapshot;
        error = "not answered by this game";
        return false;
    }
    // The index of the planet the player's aimed ship is predicted to land on
    // (-1: no landing). False with a reason when no ship is aimed.
    virtual bool GetAimTarget(int& index, std::string& error) {
        index = -1;
        error = "not answered by this game";
        return false;
    }
    // The world point a crew drag from the index-th planet ends at to pick `count`
    // beings (-1: all of them, -2: half), on screen as the camera stands.
    virtual bool GetCrewDragPoint(int index, int count, Engine::Vector2& at, std::string& error) {
        (void)index, (void)count, (void)at;
        error = "not answered by this game";
        return false;
    }
    // The crew on the player's ship waiting to be aimed, and its planet's population.
    virtual bool GetAimedCrew(int& crew, int& population, std::string& error) {
        crew = population = 0;
        error = "not answered by this game";
        return false;
    }
    // Whether every planet can be panned fully into the part of the screen the HUD
    // leaves free, within the camera's bounds, and the whole map fits there at the
    // widest zoom. False with the first planet (or the map) that cannot.
    virtual bool CheckMapReachable(std::string& error) {
        error = "not answered by this game";
        return false;
    }
    // Whether a finger controls the crew drag on the index-th planet: from one being to
    // all over at least the promised length on this screen. False with the figures.
    virtual bool CheckCrewRange(int index, std::string& error) {
        (void)index;
        error = "not answered by this game";
        return false;
    }
};

} // namespace Framework
