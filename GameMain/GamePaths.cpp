/*
 * Works out folder paths from options, environment variables and the executable's location, and
 * tests them on disk. The data and log folders come straight from strings, while content is a
 * two-step search: ContentCandidates builds an ordered list and FindContent picks from it. File
 * system errors go into error codes rather than exceptions.
 */
#include "GameMain/GamePaths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace GameMain {
namespace {

// Treats a variable that is set but empty as if it were unset.
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? std::string(v) : std::string();
}

// With the variable set to /d the result is /d/quarvel; otherwise HOME=/home/u gives
// /home/u/.local/share/quarvel for data. With neither, it is relative to the working directory:
// ./quarvel.
std::string XdgDir(const char* var, const char* homeFallback) {
    std::string base = Env(var);
    if (base.empty()) {
        std::string home = Env("HOME");
        base = home.empty() ? std::string(".") : home + homeFallback;
    }
    return (std::filesystem::path(base) / "quarvel").string();
}

} // namespace

std::string GamePaths::DataDir(const std::string& dataDirOption) {
    return dataDirOption.empty() ? XdgDir("XDG_DATA_HOME", "/.local/share") : dataDirOption;
}

std::string GamePaths::LogDir(const std::string& dataDirOption) {
    if (!dataDirOption.empty()) return (std::filesystem::path(dataDirOption) / "logs").string();
    return XdgDir("XDG_STATE_HOME", "/.local/state");
}

std::vector<std::string> GamePaths::ContentCandidates(const std::string& contentOption, const std::string& buildPackage,
                                                      const std::string& sourceContent) {
    // A wrong --content folder thus makes FindContent return an empty string instead of quietly
    // using another package.
    if (!contentOption.empty()) return {contentOption}; // asked for: no silent fallback
    std::vector<std::string> list;
    for (const std::string& c : {Env("QUARVEL_CONTENT"), InstalledPackage(), buildPackage, sourceContent})
        if (!c.empty()) list.push_back(c);
    return list;
}

std::string GamePaths::InstalledPackage() {
    // <prefix>/bin/quarvel -> <prefix>/share/quarvel/package, as `cmake --install` lays it out.
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return {};
    // The first parent_path drops the file name and the second drops bin, so /usr/bin/quarvel
    // leads to /usr/share/quarvel/package.
    const std::filesystem::path dir = exe.parent_path().parent_path() / "share" / "quarvel" / "package";
    return std::filesystem::is_directory(dir, ec) ? dir.string() : std::string();
}

std::string GamePaths::FindContent(const std::vector<std::string>& candidates) {
    std::error_code ec;
    for (const auto& dir : candidates)
        if (std::filesystem::is_regular_file(std::filesystem::path(dir) / "manifest.json", ec)) return dir;
    return {};
}

bool GamePaths::EnsureDir(const std::string& dir, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // The folder is tested as well because create_directories returning without an error is not
    // taken as proof. This second call resets ec, so the message adds a reason only when one
    // exists.
    if (ec || !std::filesystem::is_directory(dir, ec)) {
        error = "cannot create folder " + dir + (ec ? ": " + ec.message() : std::string());
        return false;
    }
    return true;
}

} // namespace GameMain
