/*
 * Gives a test its own uniquely named folder, with paths passed to its helpers taken relative to
 * that folder.
 */
#pragma once
// A temporary folder removed with everything in it when the test ends.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

struct TempDir {
    std::filesystem::path path;
    TempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "quarvel-res-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs a writable buffer.
        path = mkdtemp(tmpl.data());
    }
    ~TempDir() {
        // The error_code overload reports failure without throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string operator/(const std::string& rel) const { return (path / rel).string(); }
    void Write(const std::string& rel, const std::string& content) const {
        std::filesystem::create_directories((path / rel).parent_path());
        std::ofstream(path / rel, std::ios::binary) << content;
    }
    std::string Read(const std::string& rel) const {
        std::ifstream in(path / rel, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};
