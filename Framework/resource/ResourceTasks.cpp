#include "Framework/resource/ResourceTasks.h"

#include "Framework/async/Async.h"

namespace Framework {

namespace {
// Lives in the coroutine frame: if the frame is destroyed while waiting, the
// request is cancelled so its callback never writes into the dead frame.
struct RequestGuard {
    ResourceManager& rm;
    uint64_t id = 0;
    ~RequestGuard() {
        if (id) rm.CancelLoad(id);
    }
};
} // namespace

Task<LoadResult> ResourceTasks::LoadAsset(std::string name, ResourceManager* manager) {
    ResourceManager& rm = manager ? *manager : ResourceManager::Instance();
    bool done = false;
    LoadResult result;
    RequestGuard guard{rm};
    guard.id = rm.LoadAsync(name, [&](const LoadResult& r) {
        result = r;
        done = true;
    });
    co_await Async::WaitUntil([&done] { return done; });
    guard.id = 0;
    co_return result;
}

Task<ResourceTasks::InitResult> ResourceTasks::InitPackage(std::string dir, ResourceManager* manager) {
    ResourceManager& rm = manager ? *manager : ResourceManager::Instance();
    bool done = false;
    InitResult result;
    RequestGuard guard{rm};
    guard.id = rm.InitPackageAsync(dir, [&](bool ok, const std::string& error) {
        result.ok = ok;
        result.error = error;
        done = true;
    });
    co_await Async::WaitUntil([&done] { return done; });
    guard.id = 0;
    co_return result;
}

} // namespace Framework
