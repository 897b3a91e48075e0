/*
 * Runs the real prefab, scene and component code on a headless application, with JSON files
 * written to a temporary asset folder. A test writes or picks a file, instantiates or loads it,
 * then reads the resulting objects back through transforms and components. The scene tests look at
 * what a load removes, what it keeps and when the swap takes place, all through the shared
 * SceneManager. The last test needs no application: it reads typed values straight from parsed
 * Properties, the same type components get their fields from.
 */
#include "Engine/math/Color.h"
#include "Engine/render/Camera.h"
#include "Engine/render/SpriteRenderer.h"
#include "Engine/scene/Behaviour.h"
#include "Engine/scene/ComponentRegistry.h"
#include "Engine/scene/DataComponent.h"
#include "Engine/scene/GameObject.h"
#include "Engine/scene/Prefab.h"
#include "Engine/scene/Properties.h"
#include "Engine/scene/Scene.h"
#include "Engine/scene/SceneManager.h"
#include "unit/Engine/EngineTestSupport.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {
// Binds a child in Awake the way game views bind their parts.
class Binder : public Behaviour {
public:
    std::string path;
    Transform* bound = nullptr;
    // Runs before Awake, which needs path to be filled in. The base call comes first so that
    // Behaviour can read its own fields from the same object.
    void Deserialize(const Properties& f) override {
        Behaviour::Deserialize(f);
        path = f.GetString("target");
    }
    // The lookup starts at this object's own transform, so "Body/Flag" resolves only if the
    // children already exist when Awake runs. That order is what the prefab test checks through
    // bound.
    void Awake() override { bound = GetTransform()->Find(path); }
};

// Each test gets a new fixture. Members are destroyed in reverse order, so the temporary assets go
// before the application does.
struct PrefabSceneTest : ::testing::Test {
    EngineTest::HeadlessApp app;
    EngineTest::TempAssets assets;
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs against an
        // application that did not start.
        ASSERT_TRUE(app.ok);
        // The name must match the "type" text in kPlanet exactly; an unregistered name would give
        // a DataComponent instead of a Binder.
        ComponentRegistry::Register<Binder>("Test.Binder");
        assets.AddGameScenes();
    }
};

// A tree three levels deep: Planet, Body, Flag. Binder sits on the root but targets the
// grandchild, and Flag is inactive, so one instance covers both the build order and lookup of
// inactive objects. Test.NotRegistered is left out of the registry on purpose.
const char* kPlanet = R"({
  "name": "Planet", "position": [1, 2, 0], "rotation": 30, "scale": 2, "layer": 8,
  "components": [
    {"type": "Test.Binder", "target": "Body/Flag"},
    {"type": "Test.NotRegistered", "speed": 3.5, "names": ["a", "b"]}
  ],
  "children": [
    {"name": "Body", "components": [
      {"type": "SpriteRenderer", "sprite": "Planet_Rock_01", "color": "#DC2525", "flipX": true,
       "sortingLayer": "Background", "sortingOrder": 4}],
     "children": [{"name": "Flag", "active": false}]}
  ]
})";
} // namespace

TEST_F(PrefabSceneTest, InstancesTreeWithFieldsAndBindsChildrenInAwake) {
    assets.Write("Planet.json", kPlanet);
    GameObject* a = Prefab::Instantiate("Planet");
    // Position and rotation passed here replace the prefab's own [1, 2, 0] and 30; instance a,
    // made without them, keeps the values of the file.
    GameObject* b = Prefab::Instantiate("Planet", Vector3{-4, 0, 0}, 90.f);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);

    EXPECT_EQ(a->Name(), "Planet");
    EXPECT_EQ(a->Layer(), 8);
    EXPECT_EQ(a->GetTransform()->LocalPosition(), (Vector3{1, 2, 0}));
    EXPECT_FLOAT_EQ(a->GetTransform()->LocalRotation(), 30.f);
    // A single number in "scale" spreads to all three axes: 2 becomes (2, 2, 2).
    EXPECT_EQ(a->GetTransform()->LocalScale(), (Vector3{2, 2, 2}));
    EXPECT_EQ(b->GetTransform()->Position(), (Vector3{-4, 0, 0}));
    EXPECT_FLOAT_EQ(b->GetTransform()->Rotation(), 90.f);

    auto* sr = a->GetTransform()->Find("Body")->GetGameObject()->GetComponent<SpriteRenderer>();
    ASSERT_NE(sr, nullptr);
    EXPECT_EQ(sr->SpriteName(), "Planet_Rock_01");
    EXPECT_EQ(sr->GetColor(), Color::FromBytes(0xDC, 0x25, 0x25));
    EXPECT_TRUE(sr->FlipX());
    // The layer is written by name in the file and read back as its number, here -100 for
    // "Background".
    EXPECT_EQ(sr->SortingLayer(), -100);
    EXPECT_EQ(sr->SortingOrder(), 4);

    auto* binder = a->GetComponent<Binder>();
    ASSERT_NE(binder, nullptr);
    EXPECT_EQ(binder->bound, a->GetTransform()->Find("Body/Flag"));
    // Needed beside the line above: if neither lookup found Flag, both sides would be null and
    // still compare equal.
    EXPECT_NE(binder->bound, nullptr);
    EXPECT_FALSE(binder->bound->GetGameObject()->ActiveSelf());

    // An unknown type keeps its fields as data under its own type name.
    auto* data = dynamic_cast<DataComponent*>(a->GetComponentByTypeName("Test.NotRegistered"));
    // The cast yields null both when no component has that type name and when it is of another
    // class, so this one check covers both.
    ASSERT_NE(data, nullptr);
    EXPECT_FLOAT_EQ(data->Data().GetFloat("speed"), 3.5f);
    EXPECT_EQ(data->Data().GetStringList("names"), (std::vector<std::string>{"a", "b"}));

    // Instances are independent copies.
    a->GetTransform()->Find("Body")->SetLocalScale(0);
    EXPECT_EQ(b->GetTransform()->Find("Body")->LocalScale(), Vector3::One());
}

TEST_F(PrefabSceneTest, MissingOrBrokenPrefabGivesNullAndIsLoggedOnce) {
    EngineTest::LogCapture log;
    // Three ways to fail: no file at all, JSON cut off in the middle, and valid JSON whose top
    // level is an array rather than an object.
    assets.Write("Broken.json", R"({"name": "X", "children": [)");
    assets.Write("NotTree.json", R"([1, 2, 3])");
    EXPECT_EQ(Prefab::Instantiate("NoSuchPrefab"), nullptr);
    // The repeat matters: the count of 1 below holds only if the second failure for the same name
    // stays silent.
    EXPECT_EQ(Prefab::Instantiate("NoSuchPrefab"), nullptr);
    EXPECT_EQ(Prefab::Instantiate("Broken"), nullptr);
    EXPECT_EQ(Prefab::Instantiate("NotTree"), nullptr);
    EXPECT_EQ(log.Count("NoSuchPrefab"), 1);
    EXPECT_EQ(log.Count("Broken"), 1);
    EXPECT_EQ(log.Count("NotTree"), 1);
    // A failed instantiation must not leave a half-built root behind in the active scene.
    EXPECT_EQ(SceneManager::Instance().GetActiveScene()->RootCount(), 0);

    // A bad child entry is skipped, the rest of the tree still loads.
    assets.Write("Partial.json", R"({"name": "P", "children": [5, {"name": "Ok"}], "components": [{"speed": 1}]})");
    GameObject* p = Prefab::Instantiate("Partial");
    ASSERT_NE(p, nullptr);
    // Of the two entries in "children" the number 5 is dropped and "Ok" is built, so the count is
    // 1. The component entry without a "type" does not stop the load either.
    EXPECT_EQ(p->GetTransform()->ChildCount(), 1);
    EXPECT_NE(p->GetTransform()->Find("Ok"), nullptr);
}

TEST_F(PrefabSceneTest, GamePlaySceneHasCamerasAndStarTiles) {
    ASSERT_TRUE(SceneManager::Instance().LoadScene("GamePlay"));
    Scene* s = SceneManager::Instance().GetActiveScene();
    EXPECT_EQ(s->Name(), "GamePlay");
    GameObject* main = s->Find("Main Camera");
    ASSERT_NE(main, nullptr);
    auto* cam = main->GetComponent<Camera>();
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(Camera::Main(), cam);
    EXPECT_FLOAT_EQ(cam->OrthographicSize(), 30.f);
    // Searched by bare name below the main camera, so the test does not depend on how deep the
    // object lies.
    Transform* entity = main->GetTransform()->FindDeep("EntityCamera");
    ASSERT_NE(entity, nullptr);
    ASSERT_NE(entity->GetGameObject()->GetComponent<Camera>(), nullptr);

    GameObject* bg = GameObject::Find("LevelMapBGRandom");
    ASSERT_NE(bg, nullptr);
    auto* data = bg->GetComponent<DataComponent>();
    ASSERT_NE(data, nullptr);
    EXPECT_FALSE(data->Data().GetStringList("BGUnitList").empty());

    ASSERT_TRUE(SceneManager::Instance().LoadScene("StartMenu"));
    // The name was found before the second load, so null here shows that the old scene's objects
    // went with it.
    EXPECT_EQ(GameObject::Find("LevelMapBGRandom"), nullptr);
}

TEST_F(PrefabSceneTest, SceneLoadKeepsDontDestroyOnLoadObjects) {
    GameObject* keep = GameObject::Create("Keeper");
    GameObject* keepChild = GameObject::Create("Child", keep->GetTransform());
    GameObject* lose = GameObject::Create("Loser");
    GameObject::DontDestroyOnLoad(keepChild); // not a root: its root is kept
    // Handles can be asked after the load whether their object still lives. The raw pointer lose
    // must not be followed any more by then.
    Handle<GameObject> hk(keep), hc(keepChild), hl(lose);

    ASSERT_TRUE(SceneManager::Instance().LoadScene("StartMenu"));
    EXPECT_TRUE(hk);
    EXPECT_TRUE(hc);
    EXPECT_FALSE(hl);
    EXPECT_EQ(GameObject::Find("Keeper/Child"), keepChild);
    // Marking the child moved its root, and the whole tree with it, into the separate scene that
    // loads leave alone.
    EXPECT_EQ(keep->GetScene(), SceneManager::Instance().GetDontDestroyScene());

    // A broken scene file changes nothing.
    EngineTest::LogCapture log;
    // Valid JSON with the wrong shape: "objects" holds an object where a scene needs a list. The
    // load must fail before the current scene is torn down.
    assets.Write("BadScene.json", R"({"name": "BadScene", "objects": {"oops": 1}})");
    EXPECT_FALSE(SceneManager::Instance().LoadScene("BadScene"));
    EXPECT_FALSE(SceneManager::Instance().LoadScene("NoSuchScene"));
    EXPECT_EQ(SceneManager::Instance().GetActiveScene()->Name(), "StartMenu");
    EXPECT_NE(GameObject::Find("Main Camera"), nullptr);
    EXPECT_GE(log.Count("BadScene"), 1);
}

TEST_F(PrefabSceneTest, AsyncLoadAskedDuringUpdateCompletesAtEndOfFrame) {
    struct Loader : Behaviour {
        // Zero means no load was asked yet. Update returns early once it is set, so a single load
        // is requested.
        uint32_t op = 0;
        bool done = false, ok = false;
        void Update() override {
            if (op) return;
            // The callback captures this, so the Loader must outlive the scene swap; the host is
            // marked DontDestroyOnLoad for that reason.
            op = SceneManager::Instance().LoadSceneAsync("GamePlay", [this](bool result) {
                done = true;
                ok = result;
            });
            // Still here: the swap waits for the end of the frame.
            EXPECT_EQ(SceneManager::Instance().GetActiveScene()->Find("Main Camera"), nullptr);
        }
    };
    GameObject* host = GameObject::Create("Host");
    GameObject::DontDestroyOnLoad(host);
    auto* loader = host->AddComponent<Loader>();
    // One frame covers it all: Update asks for the load, the swap follows at the end of the frame,
    // and the callback has run before Step returns.
    Application::Instance().Step();
    EXPECT_TRUE(loader->done);
    EXPECT_TRUE(loader->ok);
    EXPECT_TRUE(SceneManager::Instance().IsLoadDone(loader->op));
    EXPECT_TRUE(SceneManager::Instance().LoadSucceeded(loader->op));
    EXPECT_EQ(SceneManager::Instance().GetActiveScene()->Name(), "GamePlay");
}

TEST(PropertiesTest, ReadsValuesWithFallbacks) {
    std::string err;
    Properties p = Properties::Parse(R"({"v2": [1, 2], "v3o": {"x": 1, "z": 3}, "c1": "#37EF8C", "c2": "#ffffff80",
        "c3": [0.5, 0.25, 1], "bad": "#12", "n": 2.9, "s": "t", "list": ["a", 1, "b"]})",
                                     &err);
    ASSERT_TRUE(p.IsObject()) << err;
    EXPECT_EQ(p.GetVector2("v2"), (Vector2{1, 2}));
    // The object form may leave out an axis: y is missing and reads as 0.
    EXPECT_EQ(p.GetVector3("v3o"), (Vector3{1, 0, 3}));
    EXPECT_EQ(p.GetColor("c1"), Color::FromBytes(0x37, 0xEF, 0x8C));
    // With eight hex digits the last pair is alpha, here 0x80; with six, alpha is full.
    EXPECT_EQ(p.GetColor("c2"), Color::FromBytes(255, 255, 255, 0x80));
    EXPECT_EQ(p.GetColor("c3"), (Color{0.5f, 0.25f, 1.f, 1.f}));
    // "#12" has too few digits for a colour, so the fallback comes back.
    EXPECT_EQ(p.GetColor("bad", Color::Red()), Color::Red());
    // The fraction is cut off, not rounded: 2.9 gives 2.
    EXPECT_EQ(p.GetInt("n"), 2);
    EXPECT_EQ(p.GetInt("s", 9), 9); // wrong kind -> default
    EXPECT_EQ(p.GetString("missing", "d"), "d");
    // The number between the two strings is skipped, not turned into text.
    EXPECT_EQ(p.GetStringList("list"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Properties::Parse(p.ToJson()), p); // round trip keeps order and values

    // A failed parse returns a null value and puts the reason in err.
    EXPECT_TRUE(Properties::Parse("{oops", &err).IsNull());
    EXPECT_FALSE(err.empty());
}
