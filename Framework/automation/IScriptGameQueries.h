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
};

} // namespace Framework
