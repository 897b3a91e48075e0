/*
 * Checks transform hierarchies by building small trees of game objects, moving them and comparing
 * the poses read back with values worked out by hand. World poses are cached and rebuilt on
 * reading, so the order of moves and reads is part of each pose test: a read between two moves
 * changes which caches are stale. Other tests cover reparenting, path lookup and sibling order.
 * The objects live in the shared SceneManager, which the fixture empties after each test.
 */
#include "Engine/scene/GameObject.h"
#include "Engine/scene/Scene.h"
#include "Engine/scene/SceneManager.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {
// Rotations go through float sine and cosine, where for example the cosine of 90 degrees comes out
// as a tiny number instead of 0, so exact comparison would fail.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
struct TransformTest : ::testing::Test {
    // SceneManager outlives the test. Without this, leftover roots would break RootCount checks
    // and name lookups in later tests.
    void TearDown() override { SceneManager::Instance().UnloadAll(); }
};
} // namespace

TEST_F(TransformTest, ChildWorldPoseComposesParentTranslationRotationAndScale) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", parent->GetTransform());
    parent->GetTransform()->SetLocalPosition({10, 0, 0});
    parent->GetTransform()->SetLocalRotation(90);
    parent->GetTransform()->SetLocalScale(2);
    child->GetTransform()->SetLocalPosition({1, 0, 0});
    child->GetTransform()->SetLocalRotation(30);

    // Scale, then rotation, then translation: (1, 0) times 2 is (2, 0), turned by 90 degrees is
    // (0, 2), moved by (10, 0) is (10, 2).
    ExpectNear(child->GetTransform()->Position(), {10, 2, 0});
    EXPECT_NEAR(child->GetTransform()->Rotation(), 120.f, 1e-4f);
    ExpectNear(child->GetTransform()->LossyScale(), {2, 2, 2});
    ExpectNear(child->GetTransform()->Up(),
               {-std::sin(120.f * 3.14159265f / 180.f), std::cos(120.f * 3.14159265f / 180.f), 0});

    // The cached world pose follows a later change of the parent (dirty flag reaches the child).
    parent->GetTransform()->SetLocalPosition({0, 5, 0});
    ExpectNear(child->GetTransform()->Position(), {0, 7, 0});

    // World setters write the local pose through the parent's inverse.
    child->GetTransform()->SetPosition({4, 5, 0});
    // The same steps undone in reverse: (4, 5) less the parent's (0, 5) is (4, 0), turned by -90
    // degrees is (0, -4), divided by 2 is (0, -2).
    ExpectNear(child->GetTransform()->LocalPosition(), {0, -2, 0});
    child->GetTransform()->SetRotation(0);
    // World 0 under a parent turned by 90 leaves a local rotation of -90.
    EXPECT_NEAR(child->GetTransform()->LocalRotation(), -90.f, 1e-4f);
    Vector3 p{3, -1, 0};
    ExpectNear(child->GetTransform()->InverseTransformPoint(child->GetTransform()->TransformPoint(p)), p);
}

TEST_F(TransformTest, SetParentKeepsWorldPoseOrLocalPoseAndRefusesCycles) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    a->GetTransform()->SetLocalPosition({5, 5, 0});
    a->GetTransform()->SetLocalRotation(45);
    b->GetTransform()->SetLocalPosition({1, 2, 0});

    // With true the world pose stays and the local pose is recomputed, so b keeps position (1, 2)
    // and rotation 0 under a parent at (5, 5) turned by 45.
    b->GetTransform()->SetParent(a->GetTransform(), true);
    ExpectNear(b->GetTransform()->Position(), {1, 2, 0});
    EXPECT_NEAR(b->GetTransform()->Rotation(), 0.f, 1e-4f);
    EXPECT_EQ(a->GetTransform()->ChildCount(), 1);
    // Having a parent takes b out of the scene's root list; only a is left there.
    EXPECT_EQ(SceneManager::Instance().GetActiveScene()->RootCount(), 1);

    // With false the local numbers stay and the world pose jumps. Under a, b's local position was
    // about (-4.95, 0.71); as a root that becomes its world position.
    b->GetTransform()->SetParent(nullptr, false);
    EXPECT_EQ(SceneManager::Instance().GetActiveScene()->RootCount(), 2);
    Vector3 local = b->GetTransform()->LocalPosition();
    ExpectNear(b->GetTransform()->Position(), local);

    b->GetTransform()->SetParent(a->GetTransform());
    a->GetTransform()->SetParent(b->GetTransform()); // would be a cycle
    // The refused call leaves both links as they were: a is still a root and b is still its child.
    EXPECT_EQ(a->GetTransform()->Parent(), nullptr);
    EXPECT_EQ(b->GetTransform()->Parent(), a->GetTransform());
}

TEST_F(TransformTest, PathLookupFromRootsAndFromAnyTransform) {
    GameObject* root = GameObject::Create("Root");
    GameObject* top = GameObject::Create("Top", root->GetTransform());
    GameObject* btn = GameObject::Create("m_btnPause", top->GetTransform());
    GameObject::Create("Other", root->GetTransform());

    EXPECT_EQ(GameObject::Find("Root/Top/m_btnPause"), btn);
    EXPECT_EQ(root->GetTransform()->Find("Top/m_btnPause"), btn->GetTransform());
    EXPECT_EQ(top->GetTransform()->Find("m_btnPause"), btn->GetTransform());
    // An empty path means the transform itself, not null.
    EXPECT_EQ(root->GetTransform()->Find(""), root->GetTransform());
    EXPECT_EQ(GameObject::Find("m_btnPause"), btn); // bare name: anywhere
    EXPECT_EQ(btn->GetTransform()->GetPath(), "Root/Top/m_btnPause");

    EXPECT_EQ(GameObject::Find("Root/Top/m_btnMissing"), nullptr);
    // Every part of the path must match. The last name does exist in the tree, but a wrong first
    // part still gives null.
    EXPECT_EQ(root->GetTransform()->Find("Nope/m_btnPause"), nullptr);

    // Transform::Find sees inactive children; GameObject::Find only active objects.
    top->SetActive(false);
    EXPECT_EQ(root->GetTransform()->Find("Top/m_btnPause"), btn->GetTransform());
    EXPECT_EQ(GameObject::Find("Root/Top/m_btnPause"), nullptr);
}

TEST_F(TransformTest, SiblingOrder) {
    GameObject* root = GameObject::Create("Root");
    GameObject* a = GameObject::Create("a", root->GetTransform());
    GameObject* b = GameObject::Create("b", root->GetTransform());
    GameObject* c = GameObject::Create("c", root->GetTransform());
    c->GetTransform()->SetAsFirstSibling();
    EXPECT_EQ(root->GetTransform()->GetChild(0), c->GetTransform());
    // The order is now c, a, b; after a goes last it is c, b, a, which leaves b at index 1.
    EXPECT_EQ(a->GetTransform()->GetSiblingIndex(), 1);
    a->GetTransform()->SetAsLastSibling();
    EXPECT_EQ(root->GetTransform()->GetChild(2), a->GetTransform());
    EXPECT_EQ(b->GetTransform()->GetSiblingIndex(), 1);
    // Three children have indices 0 to 2; an index past the end gives null.
    EXPECT_EQ(root->GetTransform()->GetChild(3), nullptr);
}

// Marking skips subtrees already known dirty; a rebuild anywhere below must
// make the next move walk again, or a grandchild keeps a stale pose.
TEST_F(TransformTest, CachedPosesFollowEveryMoveWhateverWasRebuiltInBetween) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B", a->GetTransform());
    GameObject* c = GameObject::Create("C", b->GetTransform());
    // D is a second branch beside B and C, so one branch can be read while the other stays dirty.
    GameObject* d = GameObject::Create("D", a->GetTransform());
    b->GetTransform()->SetLocalPosition({1, 0, 0});
    c->GetTransform()->SetLocalPosition({0, 1, 0});
    Transform* ta = a->GetTransform();
    // Rounds 0 and 3 read C between the two moves, 1 and 4 read D, 2 and 5 read nothing. The
    // second move thus meets a fully rebuilt, a partly rebuilt and an untouched tree, each twice.
    for (int i = 0; i < 6; ++i) {
        const float x = static_cast<float>(i * 10);
        // Beings' path: world pose with the rotation's cosine and sine supplied.
        ta->SetPositionAndRotation({x, 0, 0}, 90.f, 0.f, 1.f);
        // With A at (x, 0) turned by 90, B's (1, 0) lands at (x, 1) and C's (0, 1) turns into (-1,
        // 0), giving (x - 1, 1).
        if (i % 3 == 0) ExpectNear(c->GetTransform()->Position(), {x - 1, 1, 0}); // deepest first
        if (i % 3 == 1) ExpectNear(d->GetTransform()->Position(), {x, 0, 0});     // a sibling only
        ta->SetPositionAndRotation({x, 5, 0}, 90.f);
        ExpectNear(b->GetTransform()->Position(), {x, 6, 0});
        ExpectNear(c->GetTransform()->Position(), {x - 1, 6, 0});
    }
    // A clean subtree moved under a node whose descendants were all dirty.
    GameObject* e = GameObject::Create("E");
    GameObject* f = GameObject::Create("F", e->GetTransform());
    f->GetTransform()->SetLocalPosition({2, 0, 0});
    // This read is not just a check: it makes F's cache clean before E is moved under A.
    ExpectNear(f->GetTransform()->Position(), {2, 0, 0});
    ta->SetPositionAndRotation({0, 0, 0}, 0.f, 1.f, 0.f);
    e->GetTransform()->SetParent(ta, false);
    // The move must reach F through E, although A's other descendants were already dirty: (0, 3)
    // plus F's (2, 0) is (2, 3).
    ta->SetLocalPosition({0, 3, 0});
    ExpectNear(f->GetTransform()->Position(), {2, 3, 0});
    // Supplied cosine and sine are ignored under a rotated parent.
    b->GetTransform()->SetLocalPosition({0, 0, 0});
    ta->SetLocalRotation(90.f);
    // The supplied pair describes world rotation 0, but under B, whose world rotation is 90, the
    // local angle is -90. Taking the pair as the local one would leave C turned by 90 and map (1,
    // 0) to (0, 1).
    c->GetTransform()->SetPositionAndRotation({0, 0, 0}, 0.f, 1.f, 0.f);
    EXPECT_NEAR(c->GetTransform()->Rotation(), 0.f, 1e-4f);
    ExpectNear(c->GetTransform()->Up(), {0, 1, 0});
    ExpectNear(c->GetTransform()->TransformPoint({1, 0, 0}), {1, 0, 0});
}
