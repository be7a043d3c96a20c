/*
 * Feeds pointers and keys straight into Input and checks what a game reads frame by frame. Fed
 * changes wait until RunFrames starts the next frame, which gives a pointer its phase: Began, then
 * Stationary or Moved, then Ended for one frame before it leaves Pointers(). A release is fed with
 * a false flag or comes from ReleaseAll.
 */
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "support/harness.h"

namespace dravelin::test {
namespace {

using Phase = Pointer::Phase;

// The phase of one pointer this frame, or none.
std::optional<Phase> PhaseOf(int id) {
    for (const Pointer& pointer : Input::Pointers()) {
        if (pointer.id == id) return pointer.phase;
    }
    return std::nullopt;
}

TEST(Pointers, APressMovesAndEndsOverFrames) {
    Input::FeedPointer(Pointer::kMouseId, {10, 10}, true);
    RunFrames(1);
    EXPECT_EQ(PhaseOf(Pointer::kMouseId), Phase::Began);
    RunFrames(1);
    EXPECT_EQ(PhaseOf(Pointer::kMouseId), Phase::Stationary);
    Input::FeedPointer(Pointer::kMouseId, {30, 5}, true);
    RunFrames(1);
    EXPECT_EQ(PhaseOf(Pointer::kMouseId), Phase::Moved);
    // The delta is this frame's position less the last one's: (30 - 10, 5 - 10) = (20, -5).
    EXPECT_EQ(Input::Pointers().front().delta, (Vec2{20, -5}));
    Input::FeedPointer(Pointer::kMouseId, {30, 5}, false);
    RunFrames(1);
    EXPECT_EQ(PhaseOf(Pointer::kMouseId), Phase::Ended);
    RunFrames(1);
    EXPECT_EQ(PhaseOf(Pointer::kMouseId), std::nullopt);
}

TEST(Pointers, AClickFedBetweenTwoFramesIsStillOneFrameDownAndOneUp) {
    Input::FeedPointer(Pointer::kMouseId, {50, 60}, true);
    // Both calls arrive before a frame runs. The release has to wait a frame, or the click would
    // be gone before a game could see Began.
    Input::FeedPointer(Pointer::kMouseId, {50, 60}, false);
    RunFrames(1);
    EXPECT_EQ(PhaseOf(Pointer::kMouseId), Phase::Began);
    RunFrames(1);
    EXPECT_EQ(PhaseOf(Pointer::kMouseId), Phase::Ended);
    RunFrames(1);
    EXPECT_EQ(PhaseOf(Pointer::kMouseId), std::nullopt);
}

TEST(Pointers, FingersAreFollowedApartAndAllLetGoWhenFocusIsLost) {
    Input::FeedPointer(0, {100, 100}, true);
    Input::FeedPointer(1, {900, 100}, true);
    RunFrames(1);
    EXPECT_EQ(Input::Pointers().size(), 2u);
    Input::FeedPointer(1, {900, 100}, false);
    RunFrames(1);
    EXPECT_EQ(PhaseOf(0), Phase::Stationary);
    EXPECT_EQ(PhaseOf(1), Phase::Ended);

    // A finger fed down but not yet seen is let go as well.
    Input::FeedPointer(2, {500, 500}, true);
    Input::ReleaseAll();
    // Three frames give the waiting finger time to pass through its phases and drop out.
    RunFrames(3);
    EXPECT_TRUE(Input::Pointers().empty());
}

TEST(Keys, DownHeldAndUpAndTheKeysStandInForTilt) {
    Input::FeedKey("right", true);
    RunFrames(1);
    EXPECT_TRUE(Input::GetKeyDown("right"));
    EXPECT_TRUE(Input::GetKey("right"));
    // Thirty more frames leave room for a tilt that builds up gradually; down belongs to the first
    // frame alone.
    RunFrames(30);
    EXPECT_FALSE(Input::GetKeyDown("right"));
    EXPECT_FLOAT_EQ(Input::Tilt(), 1) << "held, the steering key tilts all the way";
    Input::FeedKey("right", false);
    RunFrames(1);
    EXPECT_TRUE(Input::GetKeyUp("right"));
    RunFrames(30);
    EXPECT_FLOAT_EQ(Input::Tilt(), 0);
    EXPECT_FALSE(Input::HasAccelerometer());
}

}  // namespace
}  // namespace dravelin::test
