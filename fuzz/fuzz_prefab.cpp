// Fuzz entry: a prefab file (the views' object trees). It is instanced in the
// scene with the engine's component types (sprites, physics bodies and
// colliders, animators, particles), lives one frame and is destroyed. A
// malformed prefab must log and make less, never crash.
#include "FuzzSupport.h"

namespace {
FuzzSupport::OneAssetSource g_source("FuzzPrefab");
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::StartHeadlessEngine(g_source);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSupport::InstanceForOneFrame(g_source, "FuzzPrefab", data, size);
    return 0;
}
