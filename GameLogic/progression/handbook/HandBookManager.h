#pragma once
// HandBookManager: the handbook. Keeps one HandBookData per TbHandBook row, grouped
// into pages by HandBookType in the order the types first appear in the table (each
// page in table order), unlocks entries by level and by purchase and stores every
// lock flag in the settings store under "HandBookData_Lock_{0}". Registered as a
// per-frame singleton but never ticked. Owns the entries; callers get copies or
// short-lived pointers (Init rebuilds them).
#include "GameBase/BehaviourSingleton.h"
#include "GameLogic/app/events/HandBookData.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace GameConfig::Common {
class HandBook;
}

namespace GameLogic {

class HandBookManager : public GameBase::BehaviourSingleton<HandBookManager> {
public:
    using Page = std::pair<HandBookType, std::vector<HandBookData>>;
    using PageSet = std::vector<Page>; // in the order the types first appear in the table

    // What buying and unlocking ask of the UI; wired by GameLogicModule, replaced by
    // tests. Empty ones are skipped.
    struct UIHooks {
        std::function<void(const std::string& text, const std::string& color, int fontSize)> ShowTips;
        std::function<void()> OpenAdOffer; // not awaited
        std::function<void(const std::string& sound)> PlayUISound;
        // An entry a level unlocked: its red dot (page type, index on the page).
        std::function<void(uint32_t type, uint32_t index)> MarkUnlocked;
    };
    static UIHooks& Hooks();

    static constexpr const char* LockKeyFormat = "HandBookData_Lock_{0}";
    static std::string LockKey(int32_t configID);

    // Rebuilds every page from the table and the stored flags.
    void Init();
    // Unlocks the locked level-reached entries (Cost < 0) of one page whose UserData
    // equals the player's current level, raising their red dots.
    void CheckLevelUnlock(HandBookType type);
    // Buys a locked entry for the player (looked up by its ConfigID, so a copy works);
    // true when it was bought.
    bool BuyHandBookItem(const HandBookData& data);

    const PageSet& HandBookDataSet() const { return m_HandBookDataSet; }
    // The page's entries, or null when the table has none of that type.
    const std::vector<HandBookData>* GetPage(HandBookType type) const;
    // The entry with this ConfigID (the row's ID), or null.
    const HandBookData* GetData(int32_t configID) const;

private:
    friend class GameBase::Singleton<HandBookManager>;
    HandBookManager() = default;

    static HandBookData LoadData(const GameConfig::Common::HandBook& config);
    static void SaveData(const HandBookData& data);
    std::vector<HandBookData>* FindPage(HandBookType type);
    HandBookData* FindData(int32_t configID);

    PageSet m_HandBookDataSet;
};

} // namespace GameLogic
