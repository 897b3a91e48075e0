// Fuzz entry: a prefab file (the views' object trees). It is instanced in the
// scene with the engine's component types (sprites, physics bodies and
// colliders, animators, particles), lives one frame and is destroyed. A
// malformed prefab must log and make less, never crash.
#include "Engine/app/Application.h"
#include "Engine/scene/GameObject.h"
#include "Engine/scene/Prefab.h"
#include "FuzzSupport.h"

#include <cstdlib>

namespace {
FuzzSupport::OneAssetSource g_source("FuzzPrefab");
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
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& app = Engine::Application::Instance();
    g_source.SetBytes(data, size);
    Engine::Prefab::Unload("FuzzPrefab");
    Engine::Handle<Engine::GameObject> go = Engine::Prefab::Instantiate("FuzzPrefab");
    app.Step();
    if (go) Engine::GameObject::Destroy(go.Get());
    app.Step();
    return 0;
}
