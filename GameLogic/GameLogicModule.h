#pragma once
// The game-logic module's entry, the top floor of the game logic: adds module
// "GameLogic" with its types (GameApp and its Entrance, the event senders, and every
// class the game creates by name) to the built-in module registry, and sets every
// hook through which a lower floor reaches a higher one (GameLogicWiring). main.cpp
// calls it once.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace GameBase {
class CodeModule;
}

namespace GameLogic {

void RegisterGameLogicModule();
// The same into a given module (tests).
void RegisterGameLogicTypes(GameBase::CodeModule& module);

// `quarvel sim`: plays a level headless with every race driven by the computer
// opponent and prints one line per run. Returns the exit status.
struct SimRequest {
    int Level = 0;
    int Runs = 1;
    std::optional<uint64_t> Seed;
    double MaxSeconds = 900.0;
    bool Json = false;
    std::string ContentDir;
    std::vector<double> ShotTimes;
    std::string ShotPrefix;            // "" with shots: "sim_<level>"
    std::vector<std::string> MoreArgs; // further sim words (--player, --sweep, ...), as typed
};
// `quarvel sim`: the process ends when it returns (its engine stops for the exit).
int RunSimCommand(const SimRequest& request);

} // namespace GameLogic
