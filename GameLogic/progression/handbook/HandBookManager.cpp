/*
 * Builds pages of entries from the config table and the saved lock flags, then opens entries in
 * two ways: CheckLevelUnlock for those tied to a level, BuyHandBookItem for those paid for. Both
 * change the entry held in m_HandBookDataSet and then write its flag through SaveData, so memory
 * and store agree. The UI is reached only through the shared hooks. Init has to run first, since
 * both paths find nothing to unlock in an empty set.
 */
#include "GameLogic/progression/handbook/HandBookManager.h"
#include "Framework/i18n/Localization.h"

#include "Framework/core/Log.h"
#include "Framework/settings/SettingsStore.h"
#include "GameLogic/app/GamePlayManager.h"
#include "GameLogic/app/events/GameEvent.h"
#include "GameLogic/app/events/ICommonLogic.h"
#include "GameProto/Common/HandBook.h"
#include "GameProto/Common/TbHandBook.h"
#include "GameProto/ConfigSystem.h"

#include <exception>

namespace GameLogic {

namespace {
constexpr const char* kRed = "#DC2525";
constexpr const char* kGreen = "#37EF8C";

void Tip(const std::string& text, const char* color, int fontSize) {
    // The hook is looked up on every call, so one assigned later takes effect at once.
    if (auto& show = HandBookManager::Hooks().ShowTips) show(text, color, fontSize);
}
void Sound(const char* name) {
    if (auto& play = HandBookManager::Hooks().PlayUISound) play(name);
}
} // namespace

HandBookManager::UIHooks& HandBookManager::Hooks() {
    // Created on the first call and shared from then on; the reference is mutable so that callers
    // can assign the hooks.
    static UIHooks hooks;
    return hooks;
}

std::string HandBookManager::LockKey(int32_t configID) { return "HandBookData_Lock_" + std::to_string(configID); }

HandBookData HandBookManager::LoadData(const GameConfig::Common::HandBook& config) {
    // The default of true keeps an entry with no saved flag locked: Cost 50 and nothing stored
    // gives a locked entry, Cost 0 an open one.
    const bool stored = Framework::SettingsStore::Instance().GetBool(LockKey(config.ID), true);
    // A free entry is open whatever an old save says.
    return HandBookData(config, config.Cost != 0 && stored);
}

void HandBookManager::SaveData(const HandBookData& data) {
    auto& store = Framework::SettingsStore::Instance();
    store.SetBool(LockKey(data.ConfigID), data.IsLock);
    store.Save();
}

void HandBookManager::Init() {
    // Cleared before the table is read, so a failed read leaves an empty handbook and not stale
    // entries.
    m_HandBookDataSet.clear();
    const std::vector<const GameConfig::Common::HandBook*>* rows = nullptr;
    try {
        rows = &GameConfig::ConfigSystem::Instance().Tables().TbHandBook().DataList();
    } catch (const std::exception& e) {
        Framework::Log::Error("handbook table cannot be read: {0}", e.what());
        return;
    }
    for (const GameConfig::Common::HandBook* row : *rows) {
        // Looked up afresh for each row, because adding a page can move the earlier ones in memory
        // and leave an older pointer dangling.
        std::vector<HandBookData>* page = FindPage(row->Type);
        if (!page) page = &m_HandBookDataSet.emplace_back(row->Type, std::vector<HandBookData>{}).second;
        page->push_back(LoadData(*row));
    }
}

std::vector<HandBookData>* HandBookManager::FindPage(HandBookType type) {
    for (Page& p : m_HandBookDataSet)
        if (p.first == type) return &p.second;
    return nullptr;
}

const std::vector<HandBookData>* HandBookManager::GetPage(HandBookType type) const {
    // Shares the search with the non-const version; FindPage changes nothing, and the result
    // becomes const again on return.
    return const_cast<HandBookManager*>(this)->FindPage(type);
}

HandBookData* HandBookManager::FindData(int32_t configID) {
    for (Page& p : m_HandBookDataSet)
        for (HandBookData& d : p.second)
            if (d.ConfigID == configID) return &d;
    return nullptr;
}

const HandBookData* HandBookManager::GetData(int32_t configID) const {
    return const_cast<HandBookManager*>(this)->FindData(configID);
}

void HandBookManager::CheckLevelUnlock(HandBookType type) {
    std::vector<HandBookData>* page = FindPage(type);
    if (!page) {
        // The table is expected to hold this page; without it there is nothing to unlock.
        Framework::Log::Error("handbook has no entries of type {0}; no level unlocks checked", static_cast<int>(type));
        return;
    }
    const Player* player = GamePlayManager::Instance().GetPlayer();
    if (!player) {
        Framework::Log::Error("handbook level unlock checked without a player profile");
        return;
    }
    const int32_t curLevel = player->GetCurLevelID();
    for (size_t i = 0; i < page->size(); ++i) {
        HandBookData& data = (*page)[i];
        if (!data.IsLock) {
            Framework::Log::Info("{0}", "检查解锁,图鉴项[" + data.Name + "]已解锁,无需处理");
            continue;
        }
        // The level must match exactly: with Cost -1 and UserData 5 the entry opens at level 5 and
        // is passed over at 4 or 6.
        if (data.Cost >= 0 || curLevel != data.UserData) continue;
        Framework::Log::Info("{0}", "检查解锁,解锁图鉴项[" + data.Name + "]");
        data.IsLock = false;
        SaveData(data);
        // The index is the position on this page, not in the whole table, and the flag is already
        // saved when the hook runs.
        if (auto& mark = Hooks().MarkUnlocked) mark(static_cast<uint32_t>(type), static_cast<uint32_t>(i));
    }
}

bool HandBookManager::BuyHandBookItem(const HandBookData& request) {
    // Price and lock state come from the stored entry, so an outdated copy in the request cannot
    // decide the purchase.
    HandBookData* data = FindData(request.ConfigID);
    if (!data) {
        Framework::Log::Error("handbook entry {0} does not exist; nothing bought", request.ConfigID);
        return false;
    }
    // Checked before any money moves, so an entry that is already open is not paid for again.
    if (!data->IsLock) {
        Framework::Log::Error("图鉴已解锁，无需购买。状态出错请检查");
        return false;
    }
    Player* player = GamePlayManager::Instance().GetPlayer();
    if (!player) {
        Framework::Log::Error("handbook entry {0} cannot be bought without a player profile", data->ConfigID);
        return false;
    }
    if (!player->IsMoneyEnough(data->Cost)) {
        if (auto& offer = Hooks().OpenAdOffer) offer();
        Tip(N_("能量水晶不够"), kRed, 88);
        Sound("ui_back");
        return false;
    }
    {
        // One write for the crystals and the entry: a kill between two would keep one.
        Framework::SettingsStore::SaveBatch batch(Framework::SettingsStore::Instance());
        // Payment and unlock share the batch's scope, which closes before any listener hears of
        // the purchase.
        player->CostMoney(data->Cost);
        data->IsLock = false;
        SaveData(*data);
    }
    // Copy: a listener may rebuild the handbook while the events go out.
    const HandBookData bought = *data;
    // From here on only the copy is used, since data may dangle once a listener has run. Listeners
    // get the purchase twice, first as an ID and then as the whole entry.
    if (ICommonLogic* logic = GameEvent::Get<ICommonLogic>()) {
        logic->SkinBuySuccessful(bought.ConfigID);
        logic->SkinBuySuccessful(bought);
    }
    Tip(N_("解锁成功"), kGreen, 68);
    Sound("ui_unlock");
    return true;
}

} // namespace GameLogic
