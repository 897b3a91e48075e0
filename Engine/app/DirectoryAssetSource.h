#pragma once
// DirectoryAssetSource: assets by name from a folder tree, the name being the file
// stem ("content/prefabs/Planet.json" -> "Planet"), plus explicit aliases
// ("font_default" -> a system font file). Used by tests, tools and the engine's
// standalone runs; the game itself reads assets through the ResourceManager.
// Names are looked up in the index built by Scan, never joined into paths, so an
// asset name cannot reach outside the folder.
#include "Engine/app/AssetSource.h"

#include <map>
#include <string>

namespace Engine {

class DirectoryAssetSource : public IAssetSource {
public:
    DirectoryAssetSource() = default;
    explicit DirectoryAssetSource(const std::string& root) { Scan(root); }

    // Adds every regular file below root; an earlier name wins (duplicates logged).
    // Returns the number of files added.
    int Scan(const std::string& root);
    void Alias(const std::string& assetName, const std::string& filePath);
    size_t Count() const { return m_files.size(); }
    std::string PathOf(const std::string& assetName) const; // "" when unknown

    bool ReadBytes(const std::string& assetName, std::vector<uint8_t>& out, std::string* error = nullptr) override;
    bool Exists(const std::string& assetName) const override;

private:
    std::map<std::string, std::string> m_files; // name -> path
};

} // namespace Engine
