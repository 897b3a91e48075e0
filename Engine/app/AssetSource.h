#pragma once
// Where the engine reads assets by name (sprites, fonts, sounds, prefabs, scenes).
// The Framework's ResourceManager implements it over the content package and
// installs itself at start-up; the engine never knows about packages or manifests.
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

class IAssetSource {
public:
    virtual ~IAssetSource() = default;
    // Reads the whole asset. On failure returns false and, when error is given,
    // a one-line reason naming the asset.
    virtual bool ReadBytes(const std::string& assetName, std::vector<uint8_t>& out, std::string* error = nullptr) = 0;
    virtual bool Exists(const std::string& assetName) const = 0;
};

void SetAssetSource(IAssetSource* source); // not owned
IAssetSource* GetAssetSource();            // null until installed

} // namespace Engine
