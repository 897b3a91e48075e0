/*
 * Builds the table holder on first access and gives it a loader that fetches bytes by asset name
 * from the engine's asset source.
 */
#include "GameProto/ConfigSystem.h"

#include <stdexcept>
#include <vector>

#include "Engine/app/AssetSource.h"

namespace GameConfig {

GameConfig::Tables& ConfigSystem::Tables() {
    if (!_init) Load();
    return *_tables;
}

// Calling this again destroys the previous holder, so references obtained from it become invalid.
void ConfigSystem::Load() {
    _tables = std::make_unique<GameConfig::Tables>(&ConfigSystem::LoadByteBuf);
    _init = true;
}

ConfigBuffer ConfigSystem::LoadByteBuf(const std::string& file) {
    Engine::IAssetSource* source = Engine::GetAssetSource();
    if (!source) throw std::runtime_error("config table " + file + ": no content package is open");
    std::vector<uint8_t> bytes;
    std::string error;
    if (!source->ReadBytes(file, bytes, &error))
        throw std::runtime_error("config table " + file + ": " + (error.empty() ? "cannot be read" : error));
    return ConfigBuffer(std::move(bytes));
}

} // namespace GameConfig
