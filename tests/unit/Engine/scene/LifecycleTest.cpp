#include "Engine/scene/Behaviour.h"
#include "Engine/scene/ComponentRegistry.h"
#include "Engine/scene/GameObject.h"
#include "Engine/scene/Prefab.h"
#include "Engine/scene/Scene.h"
#include "Engine/scene/SceneManager.h"
#include "unit/Engine/EngineTestSupport.h"

#include <functional>
#include <gtest/gtest.h>

using namespace Engine;

namespace {
std::vector<std::string> g_log;

// Records its callbacks as "name:Callback"; optional actions run inside Update.
class Recorder : public Behaviour {
public:
    std::string TypeName() const override { return "Recorder"; }
    // Left empty, it is skipped; a test sets it to create or destroy objects in the middle of a
    // frame.
    std::function<void(Recorder&)> onUpdate;
    int updates = 0;
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void Update() override {
        // Counted before the action runs, so an action sees updates == 1 in its first frame.
        ++updates;
        Log("Update");
        // The action may destroy this very object; that works because the memory lasts until the
        // end of the frame.
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }

private:
    void Log(const char* what) { g_log.push_back(Name() + ":" + what); }
};

struct LifecycleTest : ::testing::Test {
    EngineTest::HeadlessApp app;
    void SetUp() override {
        ASSERT_TRUE(app.ok);
        // Registration is what lets prefab JSON create a Recorder by its type name;
        // AddComponent<Recorder>() names the type directly.
        ComponentRegistry::Register<Recorder>("Recorder");
        g_log.clear();
    }
    void Step() { Application::Instance().Step(); }
};
} // namespace

TEST_F(LifecycleTest, CallbacksRunInOrderAcrossFrames) {
    GameObject* go = GameObject::Create("A");
    go->AddComponent<Recorder>();
    EXPECT_EQ(g_log, (std::vector<std::string>{"A:Awake", "A:OnEnable"}));
    Step();
    Step();
    EXPECT_EQ(g_log, (std::vector<std::string>{"A:Awake", "A:OnEnable", "A:Start", "A:Update", "A:LateUpdate",
                                               "A:Update", "A:LateUpdate"}));
    g_log.clear();

    // Deactivation and reactivation: no second Awake or Start.
    go->SetActive(false);
    Step();
    go->SetActive(true);
    Step();
    EXPECT_EQ(g_log, (std::vector<std::string>{"A:OnDisable", "A:OnEnable", "A:Update", "A:LateUpdate"}));
    g_log.clear();

    Handle<GameObject> h(go);
    GameObject::Destroy(go);
    EXPECT_EQ(g_log, (std::vector<std::string>{"A:OnDisable", "A:OnDestroy"}));
    EXPECT_TRUE(h); // memory stays until the end of the frame
    Step();
    EXPECT_FALSE(h);
    EXPECT_EQ(g_log.size(), 2u); // no Update after destruction
}

TEST_F(LifecycleTest, DestroyDuringUpdateStopsTheVictimAndFreesAtEndOfFrame) {
    GameObject* killer = GameObject::Create("K");
    GameObject* victim = GameObject::Create("V");
    GameObject* child = GameObject::Create("VC", victim->GetTransform());
    auto* k = killer->AddComponent<Recorder>();
    victim->AddComponent<Recorder>();
    child->AddComponent<Recorder>();
    Handle<GameObject> hv(victim), hc(child);
    k->onUpdate = [&](Recorder& self) {
        if (GameObject* v = hv.Get()) GameObject::Destroy(v);
        GameObject::Destroy(self.GetGameObject()); // destroying yourself in Update is fine too
        GameObject::Destroy(self.GetGameObject()); // twice is harmless
    };
    g_log.clear();
    Step();
    // The victim (later in the update order) got no Update this frame; children go first.
    EXPECT_EQ(g_log, (std::vector<std::string>{"K:Start", "K:Update", "VC:OnDisable", "VC:OnDestroy", "V:OnDisable",
                                               "V:OnDestroy", "K:OnDisable", "K:OnDestroy"}));
    EXPECT_FALSE(hv);
    EXPECT_FALSE(hc);
    EXPECT_EQ(SceneManager::Instance().GetActiveScene()->RootCount(), 0);
}

TEST_F(LifecycleTest, BehaviourAddedDuringUpdateStartsNextFrame) {
    GameObject* spawner = GameObject::Create("S");
    auto* s = spawner->AddComponent<Recorder>();
    s->onUpdate = [](Recorder& self) {
        // Without the check on updates, a second N would appear in the next frame and the counts
        // of one below would fail.
        if (self.updates == 1) GameObject::Create("N")->AddComponent<Recorder>();
    };
    Step();
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "N:Update"), 0);
    // Awake comes at once, even in the middle of an update; Start and Update wait for the next
    // frame.
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "N:Awake"), 1);
    Step();
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "N:Start"), 1);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "N:Update"), 1);
}

TEST_F(LifecycleTest, InactivePrefabObjectWakesOnFirstActivation) {
    EngineTest::TempAssets assets;
    assets.Write("Sleeper.json", R"({"name": "Root", "components": [{"type": "Recorder"}],
        "children": [{"name": "Off", "active": false, "components": [{"type": "Recorder"}]}]})");
    GameObject* root = Prefab::Instantiate("Sleeper");
    ASSERT_NE(root, nullptr);
    // The inactive child has logged nothing yet: its Awake is held back until it is first
    // activated.
    EXPECT_EQ(g_log, (std::vector<std::string>{"Root:Awake", "Root:OnEnable"}));
    GameObject* off = root->GetTransform()->Find("Off")->GetGameObject();
    EXPECT_FALSE(off->ActiveInHierarchy());
    off->SetActive(true);
    EXPECT_EQ(g_log.back(), "Off:OnEnable");
    // Awake comes just before OnEnable, so the last two entries are read from the back.
    EXPECT_EQ(g_log[g_log.size() - 2], "Off:Awake");
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdateButStaysAwake) {
    GameObject* go = GameObject::Create("D");
    auto* r = go->AddComponent<Recorder>();
    r->SetEnabled(false);
    Step();
    EXPECT_EQ(r->updates, 0);
    // No Start either: disabled before its first frame, the component has not reached it.
    EXPECT_EQ(g_log, (std::vector<std::string>{"D:Awake", "D:OnEnable", "D:OnDisable"}));
    r->SetEnabled(true);
    Step();
    EXPECT_EQ(r->updates, 1);
    // Destroying only the component keeps the object.
    GameObject::Destroy(r);
    // The component is freed at the end of this frame, so r must not be used after it.
    Step();
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_NE(go->GetTransform(), nullptr);
}

namespace {
// In its destructor, looks up the components of its object and of its parent, as a
// widget that unhooks itself from a sibling does, and records what it found.
class LookupOnDestroy : public Component {
public:
    std::string TypeName() const override { return "LookupOnDestroy"; }
    ~LookupOnDestroy() override {
        std::string seen = Name() + ":";
        for (GameObject* o : {GetGameObject(), GetGameObject()->GetTransform()->Parent()
                                                   ? GetGameObject()->GetTransform()->Parent()->GetGameObject()
                                                   : nullptr}) {
            if (!o) continue;
            for (auto& c : o->Components()) seen += c ? (c.get() == this ? " self" : " " + c->TypeName()) : " EMPTY";
            seen += o->GetComponent<Recorder>() ? " +R" : " -R";
            seen += " |";
        }
        g_log.push_back(seen);
    }
};
} // namespace

// A dying component is out of its object's list, and no list holds an empty slot, while
// destructors run: however the object or the component goes.
TEST_F(LifecycleTest, DestructorsThatLookUpComponentsNeverMeetADyingOne) {
    GameObject* parent = GameObject::Create("P");
    parent->AddComponent<Recorder>();
    GameObject* child = GameObject::Create("C", parent->GetTransform());
    child->AddComponent<LookupOnDestroy>();
    child->AddComponent<Recorder>();
    parent->AddComponent<LookupOnDestroy>();
    // A component destroyed alone, before others of its object.
    GameObject* alone = GameObject::Create("A");
    alone->AddComponent<LookupOnDestroy>();
    alone->AddComponent<Recorder>();
    GameObject::Destroy(alone->GetComponent<LookupOnDestroy>());
    Step();
    std::erase_if(g_log, [](const std::string& l) { return l.find('|') == std::string::npos; }); // lookups only
    EXPECT_EQ(g_log, (std::vector<std::string>{"A: Transform Recorder +R |"}));
    g_log.clear();

    GameObject::Destroy(parent);
    Step();
    std::erase_if(g_log, [](const std::string& l) { return l.find('|') == std::string::npos; }); // lookups only
    EXPECT_EQ(g_log, (std::vector<std::string>{"P: Transform Recorder -R |",
                                               // The child dies after its parent's other components.
                                               "C: Transform -R | Transform -R |"}));
}
