/*
 * Feeds the static Input class with injected pointer, touch, key and wheel actions and checks what
 * a frame sees of them. Unless a pointer route takes them, injected actions wait for BeginFrame,
 * so the tests inject, call Frame and then assert. Edges and deltas last one frame, while held
 * state carries over. Input is shared by the whole process, so the fixture resets it around each
 * test.
 */
#include "Engine/input/Input.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {
struct InputTest : ::testing::Test {
    // Resetting on both sides keeps held state from leaking into the next test:
    // KeysByNameAndWheel, for one, ends with F11 still pressed.
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
    void Frame() { Input::BeginFrame(); }
};
} // namespace

TEST_F(InputTest, InjectedPointerIsPrimaryButtonAndTouchZero) {
    Input::InjectPointerDown({100, 200});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::MousePosition(), (Vector2{100, 200}));
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

    Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    // Movement is measured from the last frame's position, so two moves give (130,180) - (100,200)
    // = (30,-20), not the last hop of (20,-10).
    Input::InjectPointerMove({110, 190});
    Input::InjectPointerMove({130, 180});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{30, -20})); // summed over the frame

    Input::InjectPointerUp({130, 180});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    // A lifted touch stays listed for the one frame that reports Ended, so callers can see the
    // release; the next frame drops it.
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, TwoFingersForPinchAndFirstFingerDrivesThePointer) {
    Input::InjectTouch(1, TouchPhase::Began, {100, 100});
    Input::InjectTouch(2, TouchPhase::Began, {200, 100});
    Frame();
    EXPECT_EQ(Input::TouchCount(), 2);
    EXPECT_TRUE(Input::GetMouseButtonDown(0)); // finger 1 is the primary pointer
    EXPECT_EQ(Input::MousePosition(), (Vector2{100, 100}));

    Input::InjectTouch(2, TouchPhase::Moved, {250, 100});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, (Vector2{50, 0}));
    EXPECT_EQ(Input::MousePosition(), (Vector2{100, 100})); // the second finger does not move the pointer

    Input::InjectTouch(1, TouchPhase::Ended, {100, 100});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // This second frame clears the ended finger 1. Finger 2 then slides from index 1 to index 0,
    // so a touch is identified by its fingerId, not its index.
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
    EXPECT_FALSE(Input::GetMouseButton(0)); // finger 2 does not take over mid-gesture
}

TEST_F(InputTest, KeysByNameAndWheel) {
    // One key press spans two frames: down in the first, up in the second. Wheel turns of one
    // frame add up, 1 + 2 = 3.
    Input::InjectKeyPress("Escape");
    Input::InjectWheel({0, 1});
    Input::InjectWheel({0, 2});
    Frame();
    EXPECT_TRUE(Input::GetKeyDown("Escape"));
    EXPECT_TRUE(Input::GetKey("escape")); // names are case-insensitive
    EXPECT_FALSE(Input::GetKeyDown("Space"));
    EXPECT_EQ(Input::MouseScrollDelta(), (Vector2{0, 3}));
    Frame();
    EXPECT_TRUE(Input::GetKeyUp("Escape"));
    EXPECT_FALSE(Input::GetKey("Escape"));
    EXPECT_EQ(Input::MouseScrollDelta(), (Vector2{}));

    Input::InjectKey("F11", true);
    Frame();
    Frame();
    EXPECT_TRUE(Input::GetKey("F11")); // held until released
    EXPECT_FALSE(Input::GetKeyDown("F11"));
}

// A platform route takes injected pointer actions; one that declines leaves them queued.
TEST_F(InputTest, PointerRouteTakesInjectedActionsOrLeavesThemQueued) {
    // The route lambda captures nothing and reaches these only because they are static.
    static std::vector<std::pair<PointerAction, Vector2>> routed;
    static bool accept = true;
    routed.clear();
    Input::SetPointerRoute([](PointerAction a, Vector2 p) {
        routed.push_back({a, p});
        return accept;
    });
    Input::InjectPointerDown({10, 20});
    Input::InjectPointerMove({15, 25});
    Input::InjectPointerUp({15, 25});
    Frame();
    ASSERT_EQ(routed.size(), 3u);
    EXPECT_EQ(routed[0].first, PointerAction::Down);
    EXPECT_EQ(routed[1].second, (Vector2{15, 25}));
    EXPECT_EQ(routed[2].first, PointerAction::Up);
    EXPECT_FALSE(Input::GetMouseButtonDown(0)); // delivered by the route, not the queue
    EXPECT_EQ(Input::TouchCount(), 0);

    // A declining route is still called, so routed grows from 3 to 4, but its false return also
    // lets the press reach the button state.
    accept = false;
    Input::Reset(); // keeps the route
    Input::InjectPointerDown({30, 40});
    Frame();
    EXPECT_EQ(routed.size(), 4u);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), (Vector2{30, 40}));
    // Reset keeps the route, so without this line later tests would still send their pointer
    // actions to the lambda.
    Input::SetPointerRoute(nullptr);
}

// Texts that name the player's input follow the hand last used: a finger, or a
// mouse press or wheel turn.
TEST_F(InputTest, TheLastPressOrWheelTellsFingersFromAMouse) {
    Input::InjectTouch(1, TouchPhase::Began, {100, 100});
    Frame();
    EXPECT_TRUE(Input::UsesTouch());
    Input::InjectTouch(1, TouchPhase::Ended, {100, 100});
    Input::InjectWheel({0, 1});
    Frame();
    EXPECT_FALSE(Input::UsesTouch());
    Input::InjectTouch(1, TouchPhase::Began, {100, 100});
    Frame();
    Input::Reset(); // a focus loss keeps what the player plays with
    EXPECT_TRUE(Input::UsesTouch());
    // An injected pointer counts as a mouse here, even though it also shows up as touch zero.
    Input::InjectPointerDown({10, 10});
    Frame();
    EXPECT_FALSE(Input::UsesTouch());
}
