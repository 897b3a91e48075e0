/*
 * Keeps the options of the first Initialize for the whole process; later calls return false and
 * change nothing until ResetForTests. Before the first call Options returns the defaults of
 * StoreSdkOptions.
 */
#include "GameMain/launcher/StoreSdk.h"

namespace GameMain {

namespace {
bool g_initialized = false;
StoreSdkOptions g_options;
} // namespace

bool StoreSdk::Initialize(const StoreSdkOptions& options) {
    if (g_initialized) return false;
    g_options = options;
    g_initialized = true;
    return true;
}

bool StoreSdk::IsInitialized() { return g_initialized; }
const StoreSdkOptions& StoreSdk::Options() { return g_options; }

void StoreSdk::ResetForTests() {
    g_initialized = false;
    g_options = StoreSdkOptions();
}

} // namespace GameMain
