#pragma once
// Task-returning forms of the ResourceManager's asynchronous operations, for
// launcher procedures and loaders written as coroutines:
//   LoadResult r = co_await ResourceTasks::LoadAsset("common_tblevel");
// A task that ends early (its owner gone) cancels its load; the callback never
// reaches the freed frame.
#include "Framework/async/Task.h"
#include "Framework/resource/ResourceManager.h"

#include <string>

namespace Framework {

class ResourceTasks {
public:
    // Completes on a later frame; never throws for a missing asset (see LoadResult).
    static Task<LoadResult> LoadAsset(std::string name, ResourceManager* manager = nullptr);
    // The package initialisation, awaited: true on success, error filled otherwise.
    struct InitResult {
        bool ok = false;
        std::string error;
    };
    static Task<InitResult> InitPackage(std::string dir, ResourceManager* manager = nullptr);
};

} // namespace Framework
