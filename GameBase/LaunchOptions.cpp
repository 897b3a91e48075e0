/*
 * Holds the options in a function-local static, so Current() gives the defaults until SetCurrent()
 * overwrites them.
 */
#include "GameBase/LaunchOptions.h"

namespace GameBase {
namespace {
LaunchOptions& Stored() {
    static LaunchOptions options;
    return options;
}
} // namespace

const LaunchOptions& LaunchOptions::Current() { return Stored(); }
void LaunchOptions::SetCurrent(const LaunchOptions& options) { Stored() = options; }

} // namespace GameBase
