/*
 * Awaits the tasks one by one, though they progress side by side.
 */
#include "Framework/async/Async.h"

namespace Framework::Async {

Task<> CompletedTask() { co_return; }

Task<> WhenAll(std::vector<Task<>> tasks) {
    for (auto& t : tasks) co_await t;
}

} // namespace Framework::Async
