/*
 * Checks how scene objects are handed out, parked and reused, using a small in-memory asset source
 * in place of files. Popping takes a parked object of that asset name if there is one and
 * otherwise builds one from the prefab; pushing deactivates it and parks it under a holder. The
 * pool, scenes and prefab cache are shared by the tests, so TearDown empties them before the asset
 * source goes away.
 */
#include "GameLogic/app/pool/PoolManager.h"

#include "Engine/app/AssetSource.h"
#include "Engine/scene/Prefab.h"
#include "Engine/scene/Scene.h"
#include "Engine/scene/SceneManager.h"
#include "Engine/scene/Transform.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using Engine::GameObject;

// A package of one prefab: a root with one child.
class OnePrefab : public Engine::IAssetSource {
public:
    // Hands out the stored text as raw bytes. An unknown name gives false and a message, which is
    // how the test for a missing asset gets its null object.
    bool ReadBytes(const std::string& name, std::vector<uint8_t>& out, std::string* error) override {
        auto it = files.find(name);
        if (it == files.end()) {
            if (error) *error = "no asset " + name;
            return false;
        }
        out.assign(it->second.begin(), it->second.end());
        return true;
    }
    bool Exists(const std::string& name) const override { return files.count(name) != 0; }
    // The prefab's inner name "Tip" differs from the asset name "TipItem", so a test can tell
    // which of the two an instance ends up with.
    std::map<std::string, std::string> files{{"TipItem", R"({"name":"Tip","children":[{"name":"Label"}]})"}};
};

class SceneObjectPoolTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::SetAssetSource(&source); }
    // The order matters: parked objects are dropped first, then the scenes and cached prefabs. The
    // source is a member of this fixture, so the engine must let go of its address before the
    // fixture is destroyed.
    void TearDown() override {
        GameLogic::PoolManager::Instance().ClearAllSceneObjectPools();
        Engine::SceneManager::Instance().UnloadAll();
        Engine::Prefab::ClearCache();
        Engine::SetAssetSource(nullptr);
    }
    OnePrefab source;
    GameLogic::PoolManager& pool = GameLogic::PoolManager::Instance();
};

TEST_F(SceneObjectPoolTest, EmptyPoolInstancesTheAssetUnderItsName) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* a = pool.PopSceneObject("TipItem", parent->GetTransform());
    ASSERT_NE(a, nullptr);
    // Pushing passes no asset name, so the object's own name has to identify its pool.
    EXPECT_EQ(a->Name(), "TipItem");
    EXPECT_EQ(a->GetTransform()->Parent(), parent->GetTransform());
    EXPECT_EQ(pool.PopSceneObject("NoSuchAsset"), nullptr);
}

// First in, first out: a is parked before b and so comes back before b, active again.
TEST_F(SceneObjectPoolTest, ParkedObjectsComeBackOldestFirstAndActive) {
    GameObject* a = pool.PopSceneObject("TipItem");
    GameObject* b = pool.PopSceneObject("TipItem");
    pool.PushSceneObject(a);
    pool.PushSceneObject(b);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_EQ(a->GetTransform()->Parent()->GetGameObject()->Name(), "TipItem"); // the holder
    EXPECT_EQ(pool.PopSceneObject("TipItem"), a);
    EXPECT_TRUE(a->ActiveInHierarchy());
    EXPECT_EQ(pool.PopSceneObject("TipItem"), b);
}

TEST_F(SceneObjectPoolTest, PoppedWithoutParentLandsInTheActiveSceneNotUnderThePoolRoot) {
    GameObject* a = pool.PopSceneObject("TipItem");
    // Parking puts the object under the pool's holder, so the null parent checked below shows that
    // the pop detached it.
    pool.PushSceneObject(a);
    ASSERT_EQ(pool.PopSceneObject("TipItem"), a);
    EXPECT_EQ(a->GetTransform()->Parent(), nullptr);
    EXPECT_EQ(a->GetScene(), Engine::SceneManager::Instance().GetActiveScene());
}

TEST_F(SceneObjectPoolTest, ClearingDropsParkedObjectsAndAnObjectDestroyedWhileParkedIsSkipped) {
    GameObject* a = pool.PopSceneObject("TipItem");
    GameObject* b = pool.PopSceneObject("TipItem");
    pool.PushSceneObject(a);
    pool.PushSceneObject(b);
    // a is the oldest and would be next, so getting b shows that the destroyed object was passed
    // over.
    GameObject::Destroy(a);
    EXPECT_EQ(pool.PopSceneObject("TipItem"), b);

    GameObject* c = pool.PopSceneObject("TipItem");
    pool.PushSceneObject(c);
    pool.ClearAllSceneObjectPools();
    EXPECT_EQ(GameLogic::SceneObjectPool::Instance().ParkedCount("TipItem"), 0u);
    GameObject* d = pool.PopSceneObject("TipItem");
    // After clearing, a pop must build a new object instead of returning the one parked before.
    EXPECT_NE(d, c);
}

} // namespace
