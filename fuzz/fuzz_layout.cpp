// Fuzz entry: a window layout file. It is instanced the way windows make their
// layouts (a prefab under the UI layer root, with the UI component types
// registered), lives one frame (awake, layout groups, update) and is destroyed.
// A malformed layout must log and make less, never crash.
#include "FuzzSupport.h"
#include "Framework/ui/UIModule.h"

namespace {
FuzzSupport::OneAssetSource g_source("FuzzLayout");
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::StartHeadlessEngine(g_source);
    if (!Framework::UIModule::Instance().Initialize()) FuzzSupport::Fail("UI module did not start");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSupport::InstanceForOneFrame(g_source, "FuzzLayout", data, size,
                                     Framework::UIModule::Instance().LayerRoot(Framework::UILayer::UI));
    return 0;
}
