#pragma once
// Sha256: SHA-256 digests as lower-case hex, over memory or a file (streamed).
// Used to write and check package manifests and downloaded files.
#include <cstddef>
#include <cstdint>
#include <string>

namespace Framework {

class Sha256 {
public:
    static std::string Hex(const void* data, size_t size);
    // False (with a reason naming the file) when it cannot be read.
    static bool FileHex(const std::string& path, std::string& hexOut, std::string& error);
    static bool IsHexDigest(const std::string& text); // 64 lower-case hex digits
};

} // namespace Framework
