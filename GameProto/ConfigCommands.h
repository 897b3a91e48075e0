#pragma once
// ConfigCommands: `quarvel config dump` and `quarvel config check`. Each takes the
// arguments after its subcommand name and returns the process exit status.
// With --tables DIR the files DIR/<asset name>.bytes are read; otherwise the
// tables come through the engine's asset source (the content package).
//   dump  [--tables DIR] [--table NAME]   JSON of the tables on out; 0 when all decoded
//   check [--tables DIR]                  one line per problem on out; 0 when none
// Usage errors go to err with status 2.
#include <ostream>
#include <string>
#include <vector>

namespace GameConfig {

class ConfigCommands {
public:
    static int Dump(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
    static int Check(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
    static int Dump(const std::vector<std::string>& args, std::ostream& out);  // errors on std::cerr
    static int Check(const std::vector<std::string>& args, std::ostream& out); // errors on std::cerr
};

} // namespace GameConfig
