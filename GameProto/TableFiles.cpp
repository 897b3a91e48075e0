/*
 * Maps asset names to file paths and moves whole files between disk and memory. Read reports
 * failure by exception, Write by returning false with a text in error.
 */
#include "GameProto/TableFiles.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace GameConfig {

// On Linux, "out" and "item_tbitem" give "out/item_tbitem.bytes".
std::string TableFiles::PathIn(const std::string& dir, const std::string& assetName) {
    return (std::filesystem::path(dir) / (assetName + ".bytes")).string();
}

ConfigBuffer TableFiles::Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path + ": " + std::strerror(errno));
    // The extra parentheses keep this from being parsed as a function declaration. An empty file
    // gives an empty vector.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw std::runtime_error("cannot read " + path);
    return ConfigBuffer(std::move(bytes));
}

bool TableFiles::Write(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error) {
    const std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) {
            error = "cannot create " + tmp + ": " + std::strerror(errno);
            return false;
        }
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Pushes buffered bytes out now, so that a late write error shows in the test below and
        // not unseen in the destructor.
        out.flush();
        if (!out) {
            error = "cannot write " + tmp;
            std::remove(tmp.c_str());
            return false;
        }
    }
    // The stream was closed at the end of the block above, so the rename moves a finished file.
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        error = "cannot replace " + path + ": " + ec.message();
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

} // namespace GameConfig
