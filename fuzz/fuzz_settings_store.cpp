// Fuzz entry: settings.json as found on the device. Load either accepts the file
// or moves it aside (kept, byte for byte) and starts empty; what was accepted is
// read through every typed getter, saved, and must load again unchanged.
#include "FuzzSupport.h"
#include "Framework/settings/SettingsStore.h"

#include <fstream>
#include <iterator>

namespace {
std::string g_dir;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::Quiet();
    g_dir = FuzzSupport::ScratchDir("settings");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace fs = std::filesystem;
    const std::string text(reinterpret_cast<const char*>(data), size);
    FuzzSupport::EmptyDir(g_dir);
    const std::string path = g_dir + "/" + Framework::SettingsStore::FileName;
    std::ofstream(path, std::ios::binary) << text;

    Framework::SettingsStore store;
    if (!store.Load(g_dir)) {
        // The unreadable file must still be there under another name.
        if (fs::exists(path) || !store.Keys().empty()) FuzzSupport::Fail("broken file not moved aside");
        bool kept = false;
        for (const auto& e : fs::directory_iterator(g_dir)) kept |= ReadFile(e.path().string()) == text;
        if (!kept) FuzzSupport::Fail("broken file lost");
        return 0;
    }
    std::vector<std::pair<std::string, std::string>> before;
    for (const std::string& key : store.Keys()) {
        (void)store.GetBool(key);
        (void)store.GetInt(key, -1);
        (void)store.GetFloat(key, -1.f);
        (void)store.GetString(key);
        before.emplace_back(key, store.GetJson(key));
    }
    store.SetInt("fuzz.touched", 1); // a save always has something to write
    if (!store.Save()) FuzzSupport::Fail("a loaded store cannot be saved");

    Framework::SettingsStore again;
    if (!again.Load(g_dir)) FuzzSupport::Fail("a saved store does not load");
    for (const auto& [key, json] : before)
        if (again.GetJson(key) != json) FuzzSupport::Fail("a value changed through save and load");
    return 0;
}
