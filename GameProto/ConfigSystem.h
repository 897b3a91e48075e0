#pragma once
// ConfigSystem: the process-wide access point to the config tables
// (ConfigSystem::Instance().Tables().TbPlanet()...). Owns the Tables holder,
// created on first access; the tables themselves are read lazily by it.
#include <memory>
#include <string>

#include "GameBase/Singleton.h"
#include "GameProto/ConfigBuffer.h"
#include "GameProto/Tables.h"

namespace GameConfig {

class ConfigSystem : public GameBase::Singleton<ConfigSystem> {
public:
    GameConfig::Tables& Tables();
    void Load();

    // Reads the asset's bytes through the engine's asset source (the content
    // package). Throws std::runtime_error naming the asset when it cannot be read.
    static ConfigBuffer LoadByteBuf(const std::string& file);

private:
    friend class GameBase::Singleton<ConfigSystem>;
    ConfigSystem() = default;

    bool _init = false;
    std::unique_ptr<GameConfig::Tables> _tables;
};

} // namespace GameConfig
