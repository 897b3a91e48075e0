#pragma once
// RedNoteMgr: the red-dot notices. Keeps one value per key in a tree of keys (a
// key's parent is the key without its last parameter, the root is the bare notify
// name), derives each parent from its children, persists the values set on keys in
// the settings store ("RedNote_" + name) and drives the dot widgets bound to keys.
// Owns the items, the parent checkers and the key structures; never removes them.
// Widgets are not owned: they unbind themselves when destroyed.
#include "Engine/math/Vector.h"
#include "GameBase/Singleton.h"
#include "GameLogic/ui/reddot/RedNoteCheckMgr.h"
#include "GameLogic/ui/reddot/RedNoteDefine.h"
#include "GameLogic/ui/reddot/RedNoteKeyStruct.h"
#include "GameLogic/ui/reddot/RedNoteStructDic.h"
#include "GameLogic/ui/reddot/RedNoteValueItem.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace GameLogic {

class RedNoteBehaviour;

class RedNoteMgr : public GameBase::Singleton<RedNoteMgr> {
public:
    using ParamList = std::vector<uint32_t>;

    void SetNotifyValue(RedNoteNotify notify, bool value, const ParamList& redNoteParamList);
    void SetNotifyValue(RedNoteNotify notify, bool value) { SetNotifyValue(notify, value, ParamList{}); }
    void SetNotifyValue(RedNoteNotify notify, bool value, uint32_t p1) { SetNotifyValue(notify, value, ParamList{p1}); }
    void SetNotifyValue(RedNoteNotify notify, bool value, uint32_t p1, uint32_t p2) {
        SetNotifyValue(notify, value, ParamList{p1, p2});
    }

    bool GetNotifyValue(RedNoteNotify notify, const ParamList& param);
    bool GetNotifyValue(RedNoteNotify notify) { return GetNotifyValue(notify, ParamList{}); }
    bool GetNotifyValue(RedNoteNotify notify, uint32_t p1) { return GetNotifyValue(notify, ParamList{p1}); }
    bool GetNotifyValue(RedNoteNotify notify, uint32_t p1, uint32_t p2) {
        return GetNotifyValue(notify, ParamList{p1, p2});
    }
    // The current value of the item with that key; false when there is none.
    bool GetNotifyValue(const std::string& paramKey) const;
    int32_t GetNotifyPointNum(RedNoteNotify notify, const ParamList& param);

    void RegisterNotify(RedNoteNotify notify, RedNoteBehaviour* redNote);
    void UnRegisterNotify(RedNoteNotify notify, RedNoteBehaviour* redNote);

    // Applies the pending values, in the order the keys were first seen.
    void OnUpdate();
    // Restores every stored notice (called once at launch); dots show after OnUpdate.
    void LoadRedNoteData();

    std::string BuildKey(RedNoteNotify notifyType, const ParamList& paramList);
    // "Name", "Name-1", "Name-1-2", ... (parameters in decimal).
    static std::string GetKeyString(const std::string& notifyName, const ParamList& paramList);
    // The parameters of a stored key of that notify; false when they are not decimal.
    static bool ParseKeyParams(const std::string& notifyName, const std::string& key, ParamList& out);

    void ClearNotifyValue(RedNoteNotify notify);
    void RecursiveClearNotifyKeyValue(const std::string& key);
    void OnRoleLogout();
    void AddDic(const std::string& owner, const std::vector<RedNoteNotify>& childList);
    RedNoteNotify GetRedNoteByName(const std::string& name) const;
    bool IsNumType(RedNoteNotify, const ParamList& paramList) const { return !paramList.empty(); }
    void OnRedNoteTween(float value) { GlobalTwScale = Engine::Vector3{value, value, value}; }
    void InitRedNoteConfig() {}
    void InitRelation() {}
    void InitRedNoteTween() {}

    // Lookups for widgets and tests; null when the key was never seen.
    RedNoteValueItem* FindItem(const std::string& key) const;
    const RedNoteCheckMgr* FindChecker(const std::string& parentKey) const;
    size_t ItemCount() const { return _notifyOrder.size(); }

    Engine::Vector3 GlobalTwScale{1.f, 1.f, 1.f};

protected:
    void Init();

private:
    friend class GameBase::Singleton<RedNoteMgr>;
    RedNoteMgr() = default;

    RedNoteValueItem* GetOrNewNotifyValueItem(RedNoteNotify notify, const ParamList& params);
    RedNoteValueItem& AddItem(const std::string& key, RedNoteType type);
    void SetNotifyKeyValue(const std::string& key, bool value);
    void SetNotifyKeyPointNum(const std::string& key, int32_t pointNum);
    void CheckParents(const std::string& key);
    void CheckChildRedNote(const std::string& parentKey);
    void SaveValue(RedNoteNotify notify, const ParamList& params, bool value);

    // _notifyMap keeps insertion order: OnUpdate walks it in that order.
    std::unordered_map<std::string, std::unique_ptr<RedNoteValueItem>> _notifyMap;
    std::vector<RedNoteValueItem*> _notifyOrder;
    std::unordered_map<std::string, std::unique_ptr<RedNoteCheckMgr>> _checkDic;
    std::unordered_map<std::string, std::vector<std::string>> _checkOwnDic;
    std::unordered_map<std::string, RedNoteKeyStruct*> _keyConvertDic;
    std::unordered_map<std::string, RedNoteStructDic> _keyDic;
    std::map<std::string, RedNoteNotify> _dicRedNoteMap;
    std::map<RedNoteNotify, std::string> _notifyStringMap;
};

} // namespace GameLogic
