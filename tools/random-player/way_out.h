#pragma once

#include <string>

namespace dravelin::random_player {

// Follows whether the screen offers the player a way on: a control to press, a scene that moves on by itself, or an
// Esc that leads somewhere. A screen that stays as it is, with nothing to press, however often Esc is tried, traps
// the player.
class WayOut {
public:
    // Game time a screen may stay with nothing to press and nothing changing.
    static constexpr double kStuckSeconds = 30;

    // After each step, with the game time that it took.
    void Observe(double seconds);
    // Nothing can be pressed: the next step should try Esc.
    bool Stuck() const { return stuckSeconds_ > 0; }
    // Why the player is trapped; empty when they are not.
    std::string Verdict() const;

private:
    std::string screen_;  // The scene and the texts of the screen last seen with nothing to press.
    double stuckSeconds_ = 0;
};

// Whether a finger could press anything now that leads somewhere.
bool AnythingToPress();

}  // namespace dravelin::random_player
