/*
 * Requests each asset tagged PRELOAD on entry, then checks on every update how many have reported
 * and hands over to ProcedureLoadAssembly when none is pending. The load callbacks and OnUpdate
 * share loadedFlag, keyed by asset name, while m_requests keeps the ids for cancelling. Leaving
 * and destruction both cancel, because the callbacks capture this and write to its map.
 */
#include "GameMain/procedure/ProcedurePreload.h"

#include "Framework/i18n/Localization.h"

#include "Framework/core/Log.h"
#include "Framework/event/EventBus.h"
#include "Framework/resource/ResourceManager.h"
#include "GameMain/launcher/LoadText.h"
#include "GameMain/launcher/LoadUpdateLogic.h"
#include "GameMain/launcher/UIDefine.h"
#include "GameMain/launcher/UILoadMgr.h"
#include "GameMain/launcher/UILoadUpdate.h"
#include "GameMain/procedure/ProcedureLoadAssembly.h"

namespace GameMain {

using Framework::Log;

void ProcedurePreload::OnEnter(ProcedureOwner& owner) {
    ProcedureBase::OnEnter(owner);
    // Names left from an earlier entry would otherwise be counted along with the new ones.
    loadedFlag.clear();
    UILoadMgr::Show(UIDefine::UILoadUpdate, Log::Format(Framework::Tr(LoadText::Instance().Label_Load_Load_Progress), 0));
    Framework::EventBus::Instance().Send(Framework::EventBus::Intern(UILoadUpdate::RefreshVersionEvent));
    if (needProLoadConfig) PreloadResources();
}

void ProcedurePreload::PreloadResources() {
    auto& resources = Framework::ResourceManager::Instance();
    if (resources.GetPlayMode() == Framework::PlayMode::Editor) return;
    for (const Framework::AssetInfo* info : resources.GetAssetInfosByTag("PRELOAD")) {
        const std::string name = info->name;
        // Entered as false before the request: a callback running inside LoadAsync would otherwise
        // have its true overwritten, and the wait would never end.
        loadedFlag[name] = false;
        m_requests.push_back(resources.LoadAsync(name, [this, name](const Framework::LoadResult& r) {
            if (r.ok) Log::Debug("Success preload asset from '{0}' duration '{1}'.", name, r.seconds);
            else Log::Warning("Can not preload asset from '{0}' with error message '{1}'.", name, r.error);
            loadedFlag[name] = true;
        }));
    }
}

int ProcedurePreload::LoadedCount() const {
    // Matches the total of 1 that OnUpdate uses for an empty map, so editor mode or a missing tag
    // does not block the chain.
    if (loadedFlag.empty()) return 1;
    int loaded = 0;
    for (const auto& [name, done] : loadedFlag) {
        // With a done, b pending and c done the count is 1, not 2; it reaches the map's size only
        // when every flag is true.
        if (!done) break;
        ++loaded;
    }
    return loaded;
}

void ProcedurePreload::OnUpdate(ProcedureOwner&, float, float) {
    const int total = loadedFlag.empty() ? 1 : int(loadedFlag.size());
    const int loaded = LoadedCount();
    const LoadText& t = LoadText::Instance();
    if (loadedFlag.empty()) {
        LoadUpdateLogic::Instance().Report(0.f);
        UILoadMgr::Show(UIDefine::UILoadUpdate,
                        Log::Format(Framework::Tr(t.Label_Load_Load_Progress), Log::Format("{0:.1f}", 0.f)));
    } else {
        // One of four loaded gives 0.25 here and 25 in the text.
        const float progress = float(loaded) / float(total);
        LoadUpdateLogic::Instance().Report(progress);
        UILoadMgr::Show(UIDefine::UILoadUpdate, Log::Format(Framework::Tr(t.Label_Load_Load_Progress), progress * 100.f));
    }
    // A box about the content (a refused file of the update fetched meanwhile) waits
    // for the player's answer: the hand-over would close it unanswered.
    if (loaded >= total && !UILoadMgr::Tip().IsOpen()) Change<ProcedureLoadAssembly>();
}

void ProcedurePreload::CancelLoads() {
    // Finished loads keep their ids in the list, so these are passed too; clearing it leaves
    // nothing for a second call.
    for (uint64_t id : m_requests) Framework::ResourceManager::Instance().CancelLoad(id);
    m_requests.clear();
}

void ProcedurePreload::OnLeave(ProcedureOwner& owner, bool isShutdown) {
    CancelLoads();
    ProcedureBase::OnLeave(owner, isShutdown);
}

void ProcedurePreload::OnDestroy(ProcedureOwner&) { CancelLoads(); }

} // namespace GameMain
