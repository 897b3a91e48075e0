// Fuzz entry: a window layout file. It is instanced the way windows make their
// layouts (a prefab under the UI layer root, with the UI component types
// registered), lives one frame (awake, layout groups, update) and is destroyed.
// A malformed layout must log and make less, never crash.
#include "Engine/app/Application.h"
#include "Engine/scene/GameObject.h"
#include "Engine/scene/Prefab.h"
#include "FuzzSupport.h"
#include "Framework/ui/UIModule.h"

#include <cstdlib>

namespace {
FuzzSupport::OneAssetSource g_source("FuzzLayout");
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Engine::AppOptions o;
    o.headless = true;
    o.width = 270;
    o.height = 480;
    o.hasSeed = true;
    o.seed = 1;
    if (!Engine::Application::Instance().Init(o)) FuzzSupport::Fail("headless application did not start");
    FuzzSupport::Quiet();
    Engine::SetAssetSource(&g_source);
    if (!Framework::UIModule::Instance().Initialize()) FuzzSupport::Fail("UI module did not start");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& app = Engine::Application::Instance();
    g_source.SetBytes(data, size);
    Engine::Prefab::Unload("FuzzLayout");
    Engine::Handle<Engine::GameObject> go =
        Engine::Prefab::Instantiate("FuzzLayout", Framework::UIModule::Instance().LayerRoot(Framework::UILayer::UI));
    app.Step();
    if (go) Engine::GameObject::Destroy(go.Get());
    app.Step();
    return 0;
}
