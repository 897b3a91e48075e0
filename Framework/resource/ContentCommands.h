#pragma once
// ContentCommands: "quarvel content info", "quarvel content list" and
// "quarvel content verify". Each reads the package folder's manifest and prints
// to out; problems go to err (verify prints its findings to out).
// Returns the process exit status (0 ok, 1 the package cannot be read or is broken).
#include "Framework/resource/ContentProblem.h"
#include "Framework/resource/Manifest.h"

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace Framework {

class ContentCommands {
public:
    // Folder, version, number of assets, total size.
    static int Info(const std::string& dir, std::ostream& out, std::ostream& err);
    // One line per asset: name, kind, size, tags (comma separated, "-" for none).
    static int List(const std::string& dir, std::ostream& out, std::ostream& err);
    // The folder as it would be published (PackageCheck::CheckFolder, then files): one line
    // per problem naming the asset, file and reason, then a count on err and 1;
    // or one "OK: ..." line and 0.
    // files, when given, checks what the verified files hold (the game's tables).
    using FileCheck = std::function<std::vector<ContentProblem>(const std::string& dir, const Manifest& manifest)>;
    static int Verify(const std::string& dir, std::ostream& out, std::ostream& err, const FileCheck& files = {});
};

} // namespace Framework
