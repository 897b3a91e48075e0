#pragma once
// ContentCommands: "quarvel content info" and "quarvel content list".
// Each reads the package folder's manifest and prints to out; problems go to err.
// Returns the process exit status (0 ok, 1 the package cannot be read).
#include <iosfwd>
#include <string>

namespace Framework {

class ContentCommands {
public:
    // Folder, version, number of assets, total size.
    static int Info(const std::string& dir, std::ostream& out, std::ostream& err);
    // One line per asset: name, kind, size, tags (comma separated, "-" for none).
    static int List(const std::string& dir, std::ostream& out, std::ostream& err);
};

} // namespace Framework
