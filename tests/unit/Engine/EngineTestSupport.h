#pragma once
// Test helpers for the engine folders: a temporary asset folder installed as the
// engine's asset source, and a headless application per test.
#include "Engine/app/Application.h"
#include "Engine/app/AssetSource.h"
#include "Engine/app/DirectoryAssetSource.h"
#include "Engine/app/Logger.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace EngineTest {

// QUARVEL_SOURCE, else the tree this header sits in (tests/unit/Engine/ -> root).
inline std::string SourceRoot() {
    if (const char* s = std::getenv("QUARVEL_SOURCE")) return s;
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path().string();
}

// A fresh folder of assets; every file written is an asset named by its stem.
class TempAssets {
public:
    TempAssets() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "quarvel-engine-XXXXXX").string();
        std::vector<char> buf(tmpl.begin(), tmpl.end());
        buf.push_back('\0');
        m_dir = mkdtemp(buf.data());
        Rescan();
    }
    ~TempAssets() {
        if (Engine::GetAssetSource() == &m_source) Engine::SetAssetSource(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    const std::string& Dir() const { return m_dir; }
    std::string Write(const std::string& fileName, const std::string& text) {
        std::string path = m_dir + "/" + fileName;
        std::ofstream(path, std::ios::binary) << text;
        Rescan();
        return path;
    }
    // Also the real scenes of the game and the CJK font under its asset name.
    void AddGameScenes() {
        m_extra.push_back(SourceRoot() + "/content/scenes");
        Rescan();
    }
    void AddFont() {
        m_fontAlias = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
        Rescan();
    }
    void Rescan() {
        m_source = Engine::DirectoryAssetSource();
        m_source.Scan(m_dir);
        for (auto& e : m_extra) m_source.Scan(e);
        if (!m_fontAlias.empty()) m_source.Alias("font_default", m_fontAlias);
        Engine::SetAssetSource(&m_source);
    }

private:
    std::string m_dir;
    std::vector<std::string> m_extra;
    std::string m_fontAlias;
    Engine::DirectoryAssetSource m_source;
};

// Collects log lines for assertions.
class LogCapture {
public:
    LogCapture() { m_id = Engine::Logger::AddListener(&LogCapture::On, this); }
    ~LogCapture() { Engine::Logger::RemoveListener(m_id); }
    int Count(const std::string& needle) const {
        int n = 0;
        for (auto& l : lines)
            if (l.find(needle) != std::string::npos) ++n;
        return n;
    }
    std::vector<std::string> lines;

private:
    static void On(void* self, Engine::LogLevel, std::string_view msg) {
        static_cast<LogCapture*>(self)->lines.emplace_back(msg);
    }
    int m_id = 0;
};

struct HeadlessApp {
    explicit HeadlessApp(int w = 64, int h = 64) {
        Engine::AppOptions o;
        o.headless = true;
        o.width = w;
        o.height = h;
        o.hasSeed = true;
        o.seed = 7;
        ok = Engine::Application::Instance().Init(o);
    }
    ~HeadlessApp() { Engine::Application::Instance().Shutdown(); }
    bool ok = false;
};

} // namespace EngineTest
