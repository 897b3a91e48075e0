/*
 * Answers reads by exact name from a map that Put fills, installing itself on construction and
 * stepping down on destruction. The engine gets a plain pointer, so the object must outlive any
 * read made through it.
 */
#pragma once
// Assets held in memory and installed as the engine's asset source for one test.
#include "Engine/app/AssetSource.h"

#include <map>
#include <string>

class MemoryAssets : public Engine::IAssetSource {
public:
    MemoryAssets() { Engine::SetAssetSource(this); }
    ~MemoryAssets() override {
        // A source installed later stays in place.
        if (Engine::GetAssetSource() == this) Engine::SetAssetSource(nullptr);
    }
    void Put(const std::string& name, const std::string& text) { m_assets[name] = text; }
    bool ReadBytes(const std::string& name, std::vector<uint8_t>& out, std::string* error) override {
        auto it = m_assets.find(name);
        if (it == m_assets.end()) {
            // On a miss, out keeps its old contents.
            if (error) *error = "no asset \"" + name + "\"";
            return false;
        }
        out.assign(it->second.begin(), it->second.end());
        return true;
    }
    bool Exists(const std::string& name) const override { return m_assets.count(name) != 0; }

private:
    std::map<std::string, std::string> m_assets;
};
