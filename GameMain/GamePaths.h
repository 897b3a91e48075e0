#pragma once
// GamePaths: where this run keeps its data, its logs and finds its content package.
//   data:    --data-dir, else $XDG_DATA_HOME/quarvel, else ~/.local/share/quarvel
//   logs:    <data-dir>/logs when --data-dir is given, else $XDG_STATE_HOME/quarvel,
//            else ~/.local/state/quarvel
//   content: --content, else $QUARVEL_CONTENT, else the build's package, else the
//            source content folder; the first that holds a manifest.json
#include <string>
#include <vector>

namespace GameMain {

class GamePaths {
public:
    static std::string DataDir(const std::string& dataDirOption);
    static std::string LogDir(const std::string& dataDirOption);
    // The package an installed game ships beside its executable, or empty.
    static std::string InstalledPackage();
    // Candidates in order of preference (non-empty entries only).
    static std::vector<std::string> ContentCandidates(const std::string& contentOption, const std::string& buildPackage,
                                                      const std::string& sourceContent);
    // The first candidate holding a manifest.json; "" when none does.
    static std::string FindContent(const std::vector<std::string>& candidates);
    // Creates the folder and its parents. False with a reason on failure.
    static bool EnsureDir(const std::string& dir, std::string& error);
};

} // namespace GameMain
