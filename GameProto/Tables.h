#pragma once
// Tables: the holder of every config table. Each table is read on first access
// through the loader (asset name -> bytes), kept for the life of the holder, and
// then its references are resolved. A table that fails to read leaves its slot
// empty and the error propagates, so the next access tries the file again.
// Include the table's own header (or "GameProto/AllTables.h") to use its rows.
#include <functional>
#include <memory>
#include <string>

#include "GameProto/ConfigBuffer.h"

namespace GameConfig {
namespace item {
class TbItem;
}
namespace Const {
class TbGlobalConst;
}
namespace Common {
class TbLevel;
class TbRace;
class TbPlanet;
class TbBeing;
class TbMap;
class TbShip;
class TbHandBook;
class TbSkillTree;
class TbSkin;
}

class Tables {
public:
    using Loader = std::function<ConfigBuffer(const std::string& assetName)>;

    explicit Tables(Loader loader);
    ~Tables();
    Tables(const Tables&) = delete;
    Tables& operator=(const Tables&) = delete;

    void SetDefaultLoader(Loader loader) { defaultLoader = std::move(loader); }
    void Init() {}

    const item::TbItem& TbItem();
    const Const::TbGlobalConst& TbGlobalConst();
    const Common::TbLevel& TbLevel();
    const Common::TbRace& TbRace();
    const Common::TbPlanet& TbPlanet();
    const Common::TbBeing& TbBeing();
    const Common::TbMap& TbMap();
    const Common::TbShip& TbShip();
    const Common::TbHandBook& TbHandBook();
    const Common::TbSkillTree& TbSkillTree();
    const Common::TbSkin& TbSkin();

    void SetTbItem(std::unique_ptr<item::TbItem> table);
    void SetTbGlobalConst(std::unique_ptr<Const::TbGlobalConst> table);
    void SetTbLevel(std::unique_ptr<Common::TbLevel> table);
    void SetTbRace(std::unique_ptr<Common::TbRace> table);
    void SetTbPlanet(std::unique_ptr<Common::TbPlanet> table);
    void SetTbBeing(std::unique_ptr<Common::TbBeing> table);
    void SetTbMap(std::unique_ptr<Common::TbMap> table);
    void SetTbShip(std::unique_ptr<Common::TbShip> table);
    void SetTbHandBook(std::unique_ptr<Common::TbHandBook> table);
    void SetTbSkillTree(std::unique_ptr<Common::TbSkillTree> table);
    void SetTbSkin(std::unique_ptr<Common::TbSkin> table);

private:
    template <class T>
    const T& Fetch(std::unique_ptr<T>& slot);

    std::unique_ptr<item::TbItem> m_TbItem;
    std::unique_ptr<Const::TbGlobalConst> m_TbGlobalConst;
    std::unique_ptr<Common::TbLevel> m_TbLevel;
    std::unique_ptr<Common::TbRace> m_TbRace;
    std::unique_ptr<Common::TbPlanet> m_TbPlanet;
    std::unique_ptr<Common::TbBeing> m_TbBeing;
    std::unique_ptr<Common::TbMap> m_TbMap;
    std::unique_ptr<Common::TbShip> m_TbShip;
    std::unique_ptr<Common::TbHandBook> m_TbHandBook;
    std::unique_ptr<Common::TbSkillTree> m_TbSkillTree;
    std::unique_ptr<Common::TbSkin> m_TbSkin;
    Loader defaultLoader;
};

} // namespace GameConfig
