/*
 * Keeps a tree of red-dot values under text keys, in which a change to a child recomputes its
 * parents. SetNotifyValue records a pending value and saves it; OnUpdate applies pending values,
 * tells the bound widgets and climbs to the parents. Items and parent links are made on demand,
 * even by a read through a notify type. Init must run first, because BuildKey fails for a type
 * without a mapped name. _notifyMap owns the items while _notifyOrder holds raw pointers to them,
 * so an item must never leave the map alone.
 */
#include "GameLogic/ui/reddot/RedNoteMgr.h"

#include "Framework/core/Log.h"
#include "GameLogic/ui/reddot/RedNoteBehaviour.h"
#include "GameLogic/ui/reddot/RedNoteSaveData.h"

#include <algorithm>
#include <charconv>

namespace GameLogic {

// Each listed type needs a name, since a null one can't become a map key. Root items that already
// exist are kept, so a second call doesn't reset their values.
void RedNoteMgr::Init() {
    for (RedNoteNotify n : kAllRedNoteNotify) {
        const char* name = RedNoteNotifyName(n);
        _dicRedNoteMap[name] = n;
        _notifyStringMap[n] = name;
        if (!FindItem(name)) AddItem(name, RedNoteType::Simple);
    }
}

// "BookHand" with {4, 3} gives "BookHand-4-3"; an empty list gives the bare name. ParseKeyParams
// reads this format back, so the two must change together.
std::string RedNoteMgr::GetKeyString(const std::string& notifyName, const ParamList& paramList) {
    std::string key = notifyName;
    for (uint32_t p : paramList) key += "-" + std::to_string(p);
    return key;
}

// Turns "BookHand-4-3" back into {4, 3}, and the bare name into an empty list. On failure out may
// hold the numbers read so far: "BookHand-4-x" leaves {4}, so callers must drop it.
bool RedNoteMgr::ParseKeyParams(const std::string& notifyName, const std::string& key, ParamList& out) {
    out.clear();
    if (key.compare(0, notifyName.size(), notifyName) != 0) return false;
    size_t pos = notifyName.size();
    while (pos < key.size()) {
        if (key[pos] != '-') return false;
        ++pos;
        size_t end = key.find('-', pos);
        if (end == std::string::npos) end = key.size();
        uint32_t v = 0;
        auto [ptr, ec] = std::from_chars(key.data() + pos, key.data() + end, v);
        // from_chars stops at the first character that is no digit, so "4x" would pass as 4
        // without the end check. Empty parts and numbers too large for uint32_t fail as well.
        if (ec != std::errc() || ptr != key.data() + end || end == pos) return false;
        out.push_back(v);
        pos = end;
    }
    return true;
}

// Returns an empty key for a type Init has not mapped; callers test for that before going on.
std::string RedNoteMgr::BuildKey(RedNoteNotify notifyType, const ParamList& paramList) {
    auto name = _notifyStringMap.find(notifyType);
    if (name == _notifyStringMap.end()) {
        Framework::Log::Error("RedNoteNotifyId :{0} Not Exit! Please Check", static_cast<int32_t>(notifyType));
        return {};
    }
    bool created = false;
    RedNoteKeyStruct& s = _keyDic[name->second].GetOrAdd(name->second, paramList, created);
    const std::string& key = s.Key();
    // Stores the address of the key struct, so the struct must stay where it is for as long as
    // this map is used.
    if (created) _keyConvertDic[key] = &s;
    return key;
}

RedNoteValueItem* RedNoteMgr::FindItem(const std::string& key) const {
    auto it = _notifyMap.find(key);
    return it == _notifyMap.end() ? nullptr : it->second.get();
}

const RedNoteCheckMgr* RedNoteMgr::FindChecker(const std::string& parentKey) const {
    auto it = _checkDic.find(parentKey);
    return it == _checkDic.end() ? nullptr : it->second.get();
}

// Call only after FindItem has returned null. For a key already present emplace keeps the old
// item, and the pointer pushed to _notifyOrder would outlive the new one.
RedNoteValueItem& RedNoteMgr::AddItem(const std::string& key, RedNoteType type) {
    auto item = std::make_unique<RedNoteValueItem>(key, type);
    RedNoteValueItem* raw = item.get();
    _notifyMap.emplace(key, std::move(item));
    _notifyOrder.push_back(raw);
    return *raw;
}

RedNoteValueItem* RedNoteMgr::GetOrNewNotifyValueItem(RedNoteNotify notify, const ParamList& params) {
    const std::string fullKey = BuildKey(notify, params);
    if (fullKey.empty()) return nullptr;
    if (RedNoteValueItem* found = FindItem(fullKey)) return found;
    // From the full list down to the bare name: each prefix gets an item, and each
    // shorter prefix lists the previous (longer) key as its child.
    std::string childKey;
    // len starts one too high because the test lowers it before the body runs. For {4, 3} the
    // passes use lengths 2, 1 and 0: "BookHand-4-3", "BookHand-4", "BookHand".
    for (size_t len = params.size() + 1; len-- > 0;) {
        const ParamList prefix(params.begin(), params.begin() + static_cast<std::ptrdiff_t>(len));
        const std::string key = BuildKey(notify, prefix);
        if (!FindItem(key)) AddItem(key, RedNoteType::Simple);
        if (!childKey.empty()) {
            auto& checker = _checkDic[key];
            if (!checker) checker = std::make_unique<RedNoteCheckMgr>(key);
            if (checker->AddChild(childKey)) {
                // The reverse link, from child to parents, is what CheckParents follows when a
                // value changes.
                auto& parents = _checkOwnDic[childKey];
                if (std::find(parents.begin(), parents.end(), key) == parents.end()) parents.push_back(key);
            }
        }
        childKey = key;
    }
    return FindItem(fullKey);
}

// The value is saved at once, but widgets see it only after OnUpdate. Setting true and then false
// before that update clears m_dirty again if the item was off, so widgets hear nothing of it.
void RedNoteMgr::SetNotifyValue(RedNoteNotify notify, bool value, const ParamList& params) {
    const std::string key = BuildKey(notify, params);
    if (key.empty()) return;
    if (!value && !FindItem(key)) return; // never seen and off: nothing to make or save
    RedNoteValueItem* item = GetOrNewNotifyValueItem(notify, params);
    if (!item) return;
    item->m_tmpState = value;
    item->m_dirty = item->m_state != value;
    SaveValue(notify, params, value);
}

void RedNoteMgr::SaveValue(RedNoteNotify notify, const ParamList& params, bool value) {
    auto name = _notifyStringMap.find(notify);
    if (name == _notifyStringMap.end()) return;
    RedNoteSaveData::WriteValue(name->second, GetKeyString(name->second, params), value);
}

// Reading a key not seen before creates its item and its parent links. The overload taking a key
// string only looks up and gives false for an unknown key.
bool RedNoteMgr::GetNotifyValue(RedNoteNotify notify, const ParamList& param) {
    if (notify == RedNoteNotify::None) return false;
    RedNoteValueItem* item = GetOrNewNotifyValueItem(notify, param);
    return item && item->CurrentValue();
}

bool RedNoteMgr::GetNotifyValue(const std::string& paramKey) const {
    const RedNoteValueItem* item = FindItem(paramKey);
    return item && item->CurrentValue();
}

int32_t RedNoteMgr::GetNotifyPointNum(RedNoteNotify notify, const ParamList& param) {
    if (notify == RedNoteNotify::None) return 0;
    RedNoteValueItem* item = GetOrNewNotifyValueItem(notify, param);
    return item ? item->m_pointNum : 0;
}

// The key comes from the widget's IdParamList, which must be filled before this call and be the
// same when it unregisters.
void RedNoteMgr::RegisterNotify(RedNoteNotify notify, RedNoteBehaviour* redNote) {
    if (!redNote) return;
    if (RedNoteValueItem* item = GetOrNewNotifyValueItem(notify, redNote->IdParamList)) item->AddWidget(redNote);
}

void RedNoteMgr::UnRegisterNotify(RedNoteNotify notify, RedNoteBehaviour* redNote) {
    if (!redNote) return;
    if (RedNoteValueItem* item = GetOrNewNotifyValueItem(notify, redNote->IdParamList)) item->RemoveWidget(redNote);
}

void RedNoteMgr::OnUpdate() {
    // By index: applying a value may create no items, but stay safe if it ever does.
    for (size_t i = 0; i < _notifyOrder.size(); ++i) {
        RedNoteValueItem* item = _notifyOrder[i];
        if (!item->m_dirty) continue;
        // Cleared before the value is applied: if a widget's callback sets this item again, the
        // new mark survives and is handled in a later update.
        item->m_dirty = false;
        SetNotifyKeyValue(item->m_key, item->m_tmpState);
    }
}

// An unchanged value ends here, which also stops the climb. Lighting "BookHand-4-3" lights
// "BookHand-4" and then "BookHand"; a second lit child of "BookHand-4" changes nothing further up.
void RedNoteMgr::SetNotifyKeyValue(const std::string& key, bool value) {
    RedNoteValueItem* item = FindItem(key);
    if (!item || item->m_state == value) {
        if (item) item->m_state = value;
        return;
    }
    item->m_state = value;
    // Copy: a widget's callback may rebind widgets of this key.
    const auto widgets = item->m_redNoteDic;
    for (RedNoteBehaviour* w : widgets) {
        if (!w->IsAlive()) {
            item->RemoveWidget(w);
            continue;
        }
        w->SetCurState(value);
    }
    CheckParents(key);
}

// The counterpart of SetNotifyKeyValue for counts: it stores the number, tells the widgets and
// climbs to the parents only when the number differs.
void RedNoteMgr::SetNotifyKeyPointNum(const std::string& key, int32_t pointNum) {
    RedNoteValueItem* item = FindItem(key);
    if (!item || item->m_pointNum == pointNum) return;
    item->m_pointNum = pointNum;
    const auto widgets = item->m_redNoteDic;
    for (RedNoteBehaviour* w : widgets) {
        if (!w->IsAlive()) {
            item->RemoveWidget(w);
            continue;
        }
        w->SetRedNotePointNum(pointNum);
    }
    CheckParents(key);
}

void RedNoteMgr::CheckParents(const std::string& key) {
    auto it = _checkOwnDic.find(key);
    if (it == _checkOwnDic.end()) return;
    // Copied because a widget callback reached from the loop may add links and so change the
    // stored list.
    const std::vector<std::string> parents = it->second;
    for (const std::string& parent : parents) CheckChildRedNote(parent);
}

// Works the parent out afresh from its whole child list, so the order of changes doesn't matter.
// For a WithNum parent, a WithNum child at 3 and two lit Simple children give 5.
void RedNoteMgr::CheckChildRedNote(const std::string& parentKey) {
    const RedNoteCheckMgr* checker = FindChecker(parentKey);
    RedNoteValueItem* parent = FindItem(parentKey);
    if (!checker || !parent) return;
    bool any = false;
    int32_t sum = 0;
    for (const std::string& childKey : checker->m_childList) {
        const RedNoteValueItem* child = FindItem(childKey);
        if (!child) continue;
        if (child->m_noteType == RedNoteType::WithNum) {
            sum += child->m_pointNum;
        } else if (child->CurrentValue()) {
            any = true;
            sum += 1;
        }
    }
    if (parent->m_noteType == RedNoteType::WithNum) SetNotifyKeyPointNum(parentKey, sum);
    else SetNotifyKeyValue(parentKey, any);
}

// Needs Init first, as SetNotifyValue builds keys from the mapped names. Loaded values are only
// pending until the next OnUpdate, and a stored false for an unseen key creates no item.
void RedNoteMgr::LoadRedNoteData() {
    for (RedNoteNotify n : kAllRedNoteNotify) {
        const std::string name = RedNoteNotifyName(n);
        const RedNoteSaveData data = RedNoteSaveData::Read(name);
        for (const auto& [key, value] : data.KeyValueSet) {
            ParamList params;
            if (!ParseKeyParams(name, key, params)) {
                // Left in the store untouched; only this notice is lost for the session.
                Framework::Log::Warning("红点数据的键无法解析: {0} ({1})", key, RedNoteSaveData::SettingKey(name));
                continue;
            }
            SetNotifyValue(n, value, params);
        }
    }
}

// Clears the children before the key itself. Dropping m_dirty and m_tmpState also cancels a
// pending value, which would otherwise light the dot again at the next OnUpdate.
void RedNoteMgr::RecursiveClearNotifyKeyValue(const std::string& key) {
    if (const RedNoteCheckMgr* checker = FindChecker(key)) {
        const std::vector<std::string> children = checker->m_childList;
        for (const std::string& child : children) RecursiveClearNotifyKeyValue(child);
    }
    RedNoteValueItem* item = FindItem(key);
    if (!item) return;
    item->m_dirty = false;
    item->m_tmpState = false;
    item->m_pointNum = 0;
    if (item->m_state) {
        item->m_state = false;
        const auto widgets = item->m_redNoteDic;
        for (RedNoteBehaviour* w : widgets)
            if (w->IsAlive()) w->SetCurState(false);
            else item->RemoveWidget(w);
    }
}

void RedNoteMgr::ClearNotifyValue(RedNoteNotify notify) {
    const std::string root = BuildKey(notify, {});
    if (root.empty()) return;
    RecursiveClearNotifyKeyValue(root);
    // The root can itself be a child of an owner set up through AddDic, so that owner is
    // recomputed too.
    CheckParents(root);
}

// Resets the values and unbinds the widgets but keeps items and links for the next login. Nothing
// called from the loop may add an item, as growing _notifyOrder would break the iteration.
void RedNoteMgr::OnRoleLogout() {
    for (RedNoteValueItem* item : _notifyOrder) {
        item->m_state = item->m_tmpState = item->m_dirty = false;
        item->m_pointNum = 0;
        const auto widgets = item->m_redNoteDic;
        // Emptied before unbinding, because RemoveNotifyBind calls back into UnRegisterNotify for
        // the same list; the loop below runs over the copy.
        item->m_redNoteDic.clear();
        for (RedNoteBehaviour* w : widgets) w->RemoveNotifyBind();
    }
}

// Puts whole notify roots under an owner key, which may be any text and needs no notify type. Only
// links are made here; the owner's value is worked out when a child changes.
void RedNoteMgr::AddDic(const std::string& owner, const std::vector<RedNoteNotify>& childList) {
    if (!FindItem(owner)) AddItem(owner, RedNoteType::Simple);
    auto& checker = _checkDic[owner];
    if (!checker) checker = std::make_unique<RedNoteCheckMgr>(owner);
    for (RedNoteNotify n : childList) {
        const std::string child = BuildKey(n, {});
        // A child already listed is skipped, so repeating a call adds no double links.
        if (child.empty() || !checker->AddChild(child)) continue;
        auto& parents = _checkOwnDic[child];
        if (std::find(parents.begin(), parents.end(), owner) == parents.end()) parents.push_back(owner);
    }
}

// An unknown name gives None, which the getters by type treat as off.
RedNoteNotify RedNoteMgr::GetRedNoteByName(const std::string& name) const {
    auto it = _dicRedNoteMap.find(name);
    return it == _dicRedNoteMap.end() ? RedNoteNotify::None : it->second;
}

} // namespace GameLogic
