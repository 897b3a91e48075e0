// quarvel-sim: the sim command on its own, for the simulation tests (the same code
// `quarvel sim` runs).
#include "Engine/app/Logger.h"
#include "GameLogic/sim/SimCommand.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // Warnings and errors only: the AI's per-step lines would bury the results.
    Engine::Logger::Init("", Engine::LogLevel::Warning);
    return GameLogic::SimCommand::Main(args, std::cout, std::cerr, {}, /*processEnds*/ true);
}
