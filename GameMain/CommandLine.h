#pragma once
// CommandLine: parses the executable's arguments (GNU style: --opt VALUE and
// --opt=VALUE) into the command to run and its options. Pure: it prints nothing
// and touches no global state, so the table of cases is unit tested.
#include "GameBase/LaunchOptions.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace GameMain {

enum class Command { Play, Help, Version, Sim, ConfigDump, ConfigCheck, ContentInfo, ContentList, ContentVerify };

struct SimArgs {
    std::optional<int> Level;
    int Runs = 1;
    std::optional<uint64_t> Seed;
    double MaxSeconds = 900.0;
    bool Json = false;
    std::vector<double> ShotTimes; // --shot S (repeatable): game seconds of the first run
    std::string ShotPrefix;        // --shot-prefix P: files P_<s>.png
    bool Sweep = false;
    std::vector<std::string> MoreArgs; // strategy and sweep words, passed on as typed
};

struct ParsedCommandLine {
    Command Cmd = Command::Play;
    GameBase::LaunchOptions Launch; // play options (also --data-dir/--content/--log-level of tools)
    SimArgs Sim;
    std::string TablesDir; // config dump|check --tables
    std::string TableName; // config dump --table
    bool LogLevelGiven = false;
};

class CommandLine {
public:
    // args without the program name. False with a one-line message on bad usage.
    static bool Parse(const std::vector<std::string>& args, ParsedCommandLine& out, std::string& error);
    static std::string Usage();
    static std::string VersionLine(const std::string& version);
};

} // namespace GameMain
