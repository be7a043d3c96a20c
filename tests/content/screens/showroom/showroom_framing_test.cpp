#include "content/screens/showroom/showroom_framing.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/maths.h"

namespace dravelin::screens {
namespace {

float HalfWidth(float verticalDegrees, float aspect) {
    return std::tan(verticalDegrees * kRadiansPerDegree / 2) * aspect;
}

// A wide window keeps the view it was given; a narrower one widens it just enough that the car is as wide across the
// window as in the narrowest window the view was made for, up to a limit.
TEST(ShowroomFraming, ANarrowWindowWidensTheViewToKeepTheCarAcross) {
    constexpr float kBase = 34;
    constexpr float kNarrowest = ShowroomFraming::kNarrowestAspect;
    for (const float aspect : {21.0f / 9, 16.0f / 9, 4.0f / 3, kNarrowest}) {
        EXPECT_FLOAT_EQ(ShowroomFraming::FieldOfViewFor(kBase, aspect), kBase) << aspect;
    }
    for (const float aspect : {1.0f, 9.0f / 16, 0.75f}) {
        const float widened = ShowroomFraming::FieldOfViewFor(kBase, aspect);
        EXPECT_GT(widened, kBase) << aspect;
        EXPECT_NEAR(HalfWidth(widened, aspect), HalfWidth(kBase, kNarrowest), 1e-4f) << aspect;
    }
    EXPECT_FLOAT_EQ(ShowroomFraming::FieldOfViewFor(kBase, 0.1f), ShowroomFraming::kMaxFieldOfView);
}

// The close-up holds the car's share of the window's width in every window narrower than the one it was made for,
// whose menu stands closer to the car; a wider one keeps its view.
TEST(ShowroomFraming, TheCloseUpKeepsTheCarAsWideAcrossTheWindow) {
    constexpr float kCloseUp = 29;
    constexpr float kMade = ShowroomFraming::kCloseUpAspect;
    for (const float aspect : {21.0f / 9, kMade}) {
        EXPECT_FLOAT_EQ(ShowroomFraming::CloseUpFor(kCloseUp, aspect), kCloseUp) << aspect;
    }
    for (const float aspect : {1.6f, 4.0f / 3}) {
        const float widened = ShowroomFraming::CloseUpFor(kCloseUp, aspect);
        EXPECT_GT(widened, kCloseUp) << aspect;
        EXPECT_NEAR(HalfWidth(widened, aspect), HalfWidth(kCloseUp, kMade), 1e-4f) << aspect;
    }
    EXPECT_FLOAT_EQ(ShowroomFraming::CloseUpFor(kCloseUp, 0.05f), ShowroomFraming::kMaxFieldOfView);
}

// Beside a panel the car centres in the room that is left; where that room is too narrow it stays in the middle.
TEST(ShowroomFraming, TheCarCentresInTheRoomBesideAPanel) {
    EXPECT_FLOAT_EQ(ShowroomFraming::ShiftFor(0), 0);
    EXPECT_FLOAT_EQ(ShowroomFraming::ShiftFor(0.44f), 0.22f);
    EXPECT_FLOAT_EQ(0.5f + ShowroomFraming::ShiftFor(0.44f), (1 + 0.44f) / 2);
    EXPECT_FLOAT_EQ(ShowroomFraming::ShiftFor(0.8f), 0);
}

}  // namespace
}  // namespace dravelin::screens
