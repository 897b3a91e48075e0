#pragma once
// BuiltinAssets: assets compiled into the executable (the launcher's windows and
// a small font), so the app can show a working message box with no content
// package at all. Their names hold a '/' ("Launcher/UILoadTip"), which no package
// asset name may, so they never shadow package content. Asset sources serve them
// first. The bytes are static data owned by the executable; this only indexes them.
#include <cstddef>
#include <cstdint>
#include <string>

namespace Engine {

class BuiltinAssets {
public:
    struct Data {
        const uint8_t* bytes = nullptr;
        size_t size = 0;
    };
    // Registers (or replaces) one asset; bytes must outlive the process.
    static void Add(const std::string& name, const uint8_t* bytes, size_t size);
    static bool Find(const std::string& name, Data& out);
    static bool Has(const std::string& name);
    static size_t Count();
    static void ClearForTests();
};

} // namespace Engine
