#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <random>
#include <string>

#include "engine/core/vector.h"
#include "engine/ui/screen_reader.h"
#include "heap_watch.h"
#include "places.h"
#include "scripted_game.h"
#include "way_out.h"

namespace dravelin::random_player {

// A player who does anything at all, from a seed: taps what is shown and where nothing is, drags, holds keys, types,
// tilts, drives, pauses, loses focus and jumps between scenes. After every step it checks that nothing threw, that no
// balance went below zero and that the screen still offers a way on; it samples the heap at each settled visit to the
// showroom. The same seed plays the same game.
class RandomPlayer {
public:
    // How many recent steps a failure report lists.
    static constexpr std::size_t kRecentSteps = 25;

    // `settledHeap`: the level at which an earlier life of the run settled in the showroom; 0 in the first.
    RandomPlayer(pilot::ScriptedGame& game, std::uint64_t seed, Vec2 windowSize, std::size_t settledHeap = 0);

    // One step and the checks after it. Throws a pilot::Failure saying what broke.
    void Step();
    // Gives the disk its room back, so that the game can save as it quits and the next life can open its stores.
    void MakeRoom();

    double GameSeconds() const { return gameSeconds_; }
    int Steps() const { return steps_; }
    const std::deque<std::string>& Recent() const { return recent_; }
    const std::map<std::string, int>& ScenesSeen() const { return scenesSeen_; }
    const HeapWatch& Heap() const { return heap_; }
    const Places& PlacesReached() const { return places_; }
    // Each control that was offered, by name, with how often it was tapped; for the log, to show what a run never
    // pressed.
    std::string TappedControls() const;

private:
    void TapControl();
    // The controls that a finger could press now, less most of those that quit.
    std::vector<ScreenItem> Tappable();
    void TapAnywhere();
    void Drag();
    void TwoFingers();
    void HoldKey(const std::string& key);
    void Type();
    void Tilt();
    void Drive();
    void Pause();
    void LoseFocus();
    // The application is paused or loses focus for a while, then comes back.
    void Away(std::string_view what, void (*set)(bool), bool away);
    // The game's server stops answering for a while, as one that stalls or a link that drops everything; the player
    // goes on meanwhile.
    void HoldServer();
    // The disk is full for a while: no file can grow, so saves fail until it has room again.
    void FillDisk();
    void ReleaseWhenDue();
    void LoadScene();
    void Wait();

    void Check();
    void Frame();
    void Frames(double seconds, bool drive = false);
    void Note(std::string step);

    int Uniform(int low, int high);
    double Uniform(double low, double high);
    bool Chance(double share);
    Vec2 AnyPoint();

    pilot::ScriptedGame& game_;
    std::mt19937_64 chance_;
    Vec2 windowSize_;
    WayOut wayOut_;
    HeapWatch heap_;
    Places places_;
    double gameSeconds_ = 0;
    double stepSeconds_ = 0;
    int steps_ = 0;
    std::string scene_;
    double sceneSince_ = 0;       // Game time at which the scene last became active.
    double serverHeldUntil_ = 0;  // Game time; 0 while the server answers.
    double diskFullUntil_ = 0;    // Game time; 0 while the disk has room.
    bool sampledHere_ = false;
    std::deque<std::string> recent_;
    std::map<std::string, int> scenesSeen_;
    std::map<std::string, int> tapped_;  // By control name.
};

}  // namespace dravelin::random_player
