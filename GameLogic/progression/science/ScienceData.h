#pragma once
// ScienceData: the state of one science node (one TbSkillTree row): locked, bought
// or waiting for its prerequisites. Refers to its row, owned by the config tables.
#include <cstdint>

namespace GameConfig::Common {
class SkillTree;
}

namespace GameLogic {

// The state of a node.
enum class ScienceItemState : int32_t {
    Lock = 0,    // not bought, every prerequisite bought: can be bought now
    Unlock = 1,  // bought
    Disable = 2, // not bought, some prerequisite not bought yet
};

class ScienceData {
public:
    // Lock when the row has no prerequisites, else Disable.
    void Init(const GameConfig::Common::SkillTree* config);
    // Unlock when the player profile lists the node among the bought sciences.
    void Load();
    bool IsUnlock() const { return State == ScienceItemState::Unlock; }

    int32_t Cost() const;
    int32_t ID() const;

    ScienceItemState State = ScienceItemState::Disable;
    const GameConfig::Common::SkillTree* Config = nullptr;
};

} // namespace GameLogic
