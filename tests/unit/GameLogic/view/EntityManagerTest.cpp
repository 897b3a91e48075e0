// The entity manager: asynchronous shows, hides that overtake them, a second show
// under a live UID, assets without the view, pause and resume.
#include "Engine/scene/GameObject.h"
#include "GameLogic/view/EntityFactory.h"
#include "Engine/render/SpriteRenderer.h"
#include "GameLogic/view/EntityShip.h"
#include "ViewTestSupport.h"
#include "unit/GameLogic/app/LogCapture.h"

using namespace GameLogic;

namespace {

// Each test asks the entity manager for views, steps frames so the pending shows can finish, then
// compares three things: what the callback received, what the manager has registered under the
// UID, and which object is in the scene. ShowFactory supplies the usual request, and its callback
// writes through the caller's pointer, which therefore has to live until the show completes. Every
// test uses UIDs of its own, which keeps leftovers of one from being taken for another's.
class EntityManagerTest : public ViewTest::ViewSuite {
protected:
    // A factory view under uid; `got` receives what the show completes with.
    void ShowFactory(int uid, Entity** got = nullptr, const std::string& asset = "FactoryEntity") {
        // The string travels as untyped user data and ends up as the view's sprite name. A null
        // `got` means the caller does not care about the result.
        Entities().ShowEntity(uid, EntityType::Of<EntityFactory>("EntityFactory"), asset, {1.f, 2.f, 0.f},
                              Quat::FromZDegrees(90.f), {std::any(std::string("InsectNest"))}, [got](Entity* e) {
                                  if (got) *got = e;
                              });
    }
};

TEST_F(EntityManagerTest, ShowCompletesInALaterFrameAndRegistersTheView) {
    // The address 1 is a marker that is never dereferenced. It differs from both null and a real
    // view, so a callback that never ran cannot pass the comparison with GetEntity.
    Entity* got = reinterpret_cast<Entity*>(1);
    ShowFactory(1000, &got);
    EXPECT_EQ(Entities().GetEntity(1000), nullptr) << "a show never completes inside the call";
    Step(2);
    ASSERT_NE(got, nullptr);
    ASSERT_EQ(Entities().GetEntity(1000), got);
    EXPECT_EQ(got->UID, 1000);
    // The object is named after the asset followed by the UID, which the searches by name in other
    // tests rely on.
    EXPECT_EQ(got->GetGameObject()->Name(), "FactoryEntity1000");
    EXPECT_NEAR(got->GetTransform()->Position().y, 2.f, 1e-5f);
    EXPECT_NEAR(got->GetTransform()->Rotation(), 90.f, 1e-3f);
    EXPECT_TRUE(got->IsInit());
    auto* factory = static_cast<EntityFactory*>(got);
    ASSERT_NE(factory->SpriteView, nullptr);
    EXPECT_EQ(factory->SpriteView->SpriteName(), "InsectNest");
}

TEST_F(EntityManagerTest, HideBeforeArrivalHidesTheLateViewButNotALaterShow) {
    // A being boards a ship before its view loaded, then lands again under the same UID.
    Entity* first = reinterpret_cast<Entity*>(1);
    Entity* second = nullptr;
    ShowFactory(1001, &first);
    // The first show is still pending, so there is no view to remove yet. The hide must cancel
    // that request alone, although the next one carries the same UID.
    Entities().HideEntity(1001);
    ShowFactory(1001, &second);
    Step(3);
    EXPECT_EQ(first, nullptr) << "the overtaken show completes with none";
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Entities().GetEntity(1001), second);
    EXPECT_EQ(Entities().Count(), 1u);
    EXPECT_EQ(Engine::GameObject::Find("FactoryEntity1001"), second->GetGameObject())
        << "only one object under that UID is left in the scene";
}

TEST_F(EntityManagerTest, SecondShowUnderALiveUidReplacesTheFirst) {
    Entity* first = nullptr;
    Entity* second = nullptr;
    ShowFactory(1002, &first);
    Step(2);
    ASSERT_NE(first, nullptr);
    // A handle can be asked whether its object still exists; the raw pointer `first` must not be
    // used once the second show has replaced the view.
    Engine::Handle<Engine::GameObject> firstObject(first->GetGameObject());
    ShowFactory(1002, &second);
    Step(3);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Entities().GetEntity(1002), second);
    EXPECT_EQ(Entities().Count(), 1u);
    EXPECT_FALSE(firstObject.Get()) << "the replaced view's object is gone";
}

TEST_F(EntityManagerTest, AssetWithoutTheViewLogsAndCompletesWithNone) {
    LogCapture log;
    Entity* got = reinterpret_cast<Entity*>(1);
    // The asset loads, but it is a factory's and cannot carry a ship view, so the failure comes
    // after an instance has been made.
    Entities().ShowEntity(1003, EntityType::Of<EntityShip>("EntityShip"), "FactoryEntity", {}, {}, {},
                          [&got](Entity* e) { got = e; });
    Step(2);
    EXPECT_EQ(got, nullptr);
    EXPECT_EQ(Entities().GetEntity(1003), nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "实体资源 'FactoryEntity' 不能添加实体逻辑"), 1);
    // One more frame lets the removal of the instance take effect. The search uses the bare asset
    // name, as no UID was registered for it.
    Step(1);
    EXPECT_EQ(Engine::GameObject::Find("FactoryEntity"), nullptr) << "the unusable instance does not linger";
}

TEST_F(EntityManagerTest, HideUnknownIgnoredPauseResumeReachEveryView) {
    Entity* a = nullptr;
    Entity* b = nullptr;
    ShowFactory(1004, &a);
    ShowFactory(1005, &b);
    Step(2);
    ASSERT_TRUE(a && b);
    Entities().HideEntity(424242);
    EXPECT_EQ(Entities().Count(), 2u);
    Entities().PauseAllEntity();
    EXPECT_TRUE(a->IsPause && b->IsPause);
    Entities().ResumeAllEntity();
    EXPECT_FALSE(a->IsPause || b->IsPause);
    Entities().HideAllEntity();
    // Checked without a step in between: the registry empties within the call.
    EXPECT_EQ(Entities().Count(), 0u);
}

TEST_F(EntityManagerTest, FactoryReportsBuiltAfterFiveSecondsNotWhilePaused) {
    std::vector<int> built;
    // The listener holds a reference to the local list, so it is removed at the end, before the
    // bus could write to a dead list.
    const int h = Framework::EventBus::Instance().AddEventListener<int>(IActorLogic_Event::FactoryBuildComplete,
                                                                        [&built](int uid) { built.push_back(uid); });
    Entity* f = nullptr;
    ShowFactory(1006, &f);
    Step(2);
    ASSERT_NE(f, nullptr);
    Step(60 * 4);
    Entities().PauseAllEntity();
    // Four seconds plus these three would pass the five needed, so an empty list shows that paused
    // time is not counted.
    Step(60 * 3);
    EXPECT_TRUE(built.empty()) << "paused at 4 s of 5";
    Entities().ResumeAllEntity();
    // Seventy frames are about 1.17 s, which brings the unpaused time to roughly 5.2 s. A timer
    // restarted on resume would not have reported yet, and a repeated report would make the list
    // longer than one.
    Step(70);
    EXPECT_EQ(built, std::vector<int>{1006});
    Framework::EventBus::Instance().RemoveEventListener(h);
}

} // namespace
