/*
 * Reads tables on demand and caches each in its own slot. A getter passes its slot to Fetch, which
 * calls the loader only when the slot is empty; a setter fills the slot directly, so the loader is
 * not asked for that table. Both store the table before resolving its references, and resolving
 * receives this holder, through which it can reach other tables.
 */
#include "GameProto/Tables.h"

#include "GameProto/AllTables.h"

namespace GameConfig {

Tables::Tables(Loader loader) : defaultLoader(std::move(loader)) {}
// Defined here because destroying the slots needs the complete table types, which the header only
// declares.
Tables::~Tables() = default;

// The slot is filled before ResolveRef so that a table whose rows refer to its
// own rows (the item table) resolves against itself without a second read.
template <class T>
const T& Tables::Fetch(std::unique_ptr<T>& slot) {
    if (!slot) {
        ConfigBuffer buf = defaultLoader(T::AssetName);
        // The slot is assigned only after the constructor finishes, so a throwing read leaves it
        // empty.
        slot = std::make_unique<T>(buf);
        slot->ResolveRef(*this);
    }
    return *slot;
}

const item::TbItem& Tables::TbItem() { return Fetch(m_TbItem); }
const Const::TbGlobalConst& Tables::TbGlobalConst() { return Fetch(m_TbGlobalConst); }
const Common::TbLevel& Tables::TbLevel() { return Fetch(m_TbLevel); }
const Common::TbRace& Tables::TbRace() { return Fetch(m_TbRace); }
const Common::TbPlanet& Tables::TbPlanet() { return Fetch(m_TbPlanet); }
const Common::TbBeing& Tables::TbBeing() { return Fetch(m_TbBeing); }
const Common::TbMap& Tables::TbMap() { return Fetch(m_TbMap); }
const Common::TbShip& Tables::TbShip() { return Fetch(m_TbShip); }
const Common::TbHandBook& Tables::TbHandBook() { return Fetch(m_TbHandBook); }
const Common::TbSkillTree& Tables::TbSkillTree() { return Fetch(m_TbSkillTree); }
const Common::TbSkin& Tables::TbSkin() { return Fetch(m_TbSkin); }

#define QUARVEL_TABLE_SETTER(NS, NAME)                        \
    void Tables::Set##NAME(std::unique_ptr<NS::NAME> table) { \
        m_##NAME = std::move(table);                          \
        if (m_##NAME) m_##NAME->ResolveRef(*this);            \
    }
// Replacing a table destroys the old one, so references from its getter must no longer be used.
// Passing null empties the slot, and the next getter call reads through the loader again.
QUARVEL_TABLE_SETTER(item, TbItem)
QUARVEL_TABLE_SETTER(Const, TbGlobalConst) // its ResolveRef does nothing
QUARVEL_TABLE_SETTER(Common, TbLevel)
QUARVEL_TABLE_SETTER(Common, TbRace)
QUARVEL_TABLE_SETTER(Common, TbPlanet)
QUARVEL_TABLE_SETTER(Common, TbBeing)
QUARVEL_TABLE_SETTER(Common, TbMap)
QUARVEL_TABLE_SETTER(Common, TbShip)
QUARVEL_TABLE_SETTER(Common, TbHandBook)
QUARVEL_TABLE_SETTER(Common, TbSkillTree)
QUARVEL_TABLE_SETTER(Common, TbSkin)
#undef QUARVEL_TABLE_SETTER

} // namespace GameConfig
