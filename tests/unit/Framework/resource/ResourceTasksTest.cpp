/*
 * Checks the awaitable wrappers over the resource manager, with coroutines driven frame by frame.
 * Each frame updates the loader and then the scheduler, so a load finished by the first can resume
 * its waiting task in the second.
 */
#include "Framework/async/TaskScheduler.h"
#include "Framework/resource/ResourceTasks.h"

#include "TempDir.h"

#include <gtest/gtest.h>

using Framework::LifetimeToken;
using Framework::LoadResult;
using Framework::ResourceManager;
using Framework::ResourceTasks;
using Framework::Task;
using Framework::TaskScheduler;

namespace {

struct ResourceTasksTest : ::testing::Test {
    void SetUp() override {
        pkg.Write("layouts/W.json", "{}");
        // Written by hand rather than by the builder, so the size of 2 has to match the "{}"
        // written above.
        pkg.Write(
            "manifest.json",
            "{\"format\":1,\"version\":\"3\",\"assets\":[{\"name\":\"W\",\"path\":\"layouts/W.json\",\"size\":2,"
            "\"sha256\":\"44136fa355b3678a1146ad16f7e8649e94fb4fc21fe77e8310c060f61caaff8a\",\"kind\":\"layout\"}]}");
    }
    // The scheduler is shared by the whole process. Cancelling here, before the fixture's members
    // are destroyed, keeps a leftover task from using a dead manager.
    void TearDown() override { TaskScheduler::Instance().CancelAll(); }
    // One frame in the order the Application runs them: loader, then coroutines.
    void Frame() {
        rm.Update(1.f / 60);
        TaskScheduler::Instance().Update(1.f / 60, 1.f / 60);
    }
    TempDir pkg;
    ResourceManager rm;
};

// The folder is taken by value because the coroutine outlives the caller's temporary string; a
// reference would dangle after the first suspension.
Task<std::string> InitThenLoad(ResourceManager* rm, std::string dir) {
    ResourceTasks::InitResult init = co_await ResourceTasks::InitPackage(dir, rm);
    if (!init.ok) co_return "init failed: " + init.error;
    LoadResult r = co_await ResourceTasks::LoadAsset("W", rm);
    LoadResult missing = co_await ResourceTasks::LoadAsset("Nope", rm);
    co_return r.Text() + (missing.ok ? " found?" : " missing");
}

} // namespace

TEST_F(ResourceTasksTest, AwaitedLoadsCompleteOnLaterFrames) {
    Task<std::string> t = InitThenLoad(&rm, pkg.path.string());
    int frames = 0;
    // The cap turns a task that never finishes into a failed assertion instead of a hang.
    while (!t.IsCompleted() && frames < 10) {
        Frame();
        ++frames;
    }
    ASSERT_TRUE(t.IsCompleted());
    EXPECT_EQ(t.Result(), "{} missing");
    EXPECT_GE(frames, 3); // one frame per awaited operation at least

    Task<std::string> bad = InitThenLoad(&rm, pkg / "nowhere");
    for (int i = 0; i < 5 && !bad.IsCompleted(); ++i) Frame();
    EXPECT_NE(bad.Result().find("init failed"), std::string::npos);
}

TEST_F(ResourceTasksTest, ATaskWhoseOwnerIsGoneCancelsItsLoad) {
    ASSERT_TRUE(rm.InitPackage(pkg.path.string()));
    auto owner = std::make_unique<LifetimeToken>();
    Task<LoadResult> t = ResourceTasks::LoadAsset("W", &rm).WithLifetime(*owner);
    // The request is queued as soon as LoadAsset is called, before any frame has run.
    EXPECT_EQ(rm.PendingLoads(), 1u);
    owner.reset();
    // The scheduler ends the frame first; the loader must then drop the request
    // rather than call back into freed memory (ASan watches).
    TaskScheduler::Instance().Update(1.f / 60, 1.f / 60);
    EXPECT_TRUE(t.IsCanceled());
    rm.Update(1.f / 60);
    EXPECT_FALSE(rm.IsLoaded("W"));
    EXPECT_EQ(rm.PendingLoads(), 0u);
}
