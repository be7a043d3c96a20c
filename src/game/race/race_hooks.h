#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

namespace dravelin {

class Collider;
class ZD_PlayerHandler;

// What the race needs of features that sit beside it: the game server, ads, fuel and the online room. Each is filled
// in by its feature at start-up; an empty one means the feature is absent, and the race goes on without it.
struct RaceHooks {
    // Sends a new best score with the mode's name; the race neither waits for nor reads the answer.
    static inline std::function<void(std::string_view mode, int score)> reportBestScore;

    // An interstitial: the continuation runs when it closes, or at once when none can be shown.
    static inline std::function<void(Action then)> showInterstitial;
    static inline std::function<bool()> interstitialReady;
    // Restarts asked for since the last interstitial that a restart showed; the ad service keeps the count.
    static inline std::function<int&()> playAgainCount;
    // A rewarded video: the continuation runs only when the reward is granted.
    static inline std::function<void(Action reward)> showRewardedVideo;

    // Traffic: the traffic car that a collider belongs to (none for anything else), every traffic car, the x of each
    // lane, and the lane that a traffic car keeps to (-1 for none). A traffic car hears "ChangeLinesBySelector" when
    // the player flashes it from behind.
    static inline std::function<Ref<SceneObject>(const Collider& part)> trafficCarOf;
    static inline std::function<std::vector<Ref<SceneObject>>()> trafficCars;
    static inline std::function<std::vector<float>()> trafficLanes;
    static inline std::function<int(const SceneObject& car)> trafficLaneOf;

    // Whether the car carries a lit siren: its horn then sounds as the siren.
    static inline std::function<bool(const SceneObject& car)> sirenLit;

    // The player's saved graphics settings, put back when the car spawns.
    static inline std::function<void()> applySavedGraphics;

    // False stops a restart, and the feature then offers a refill itself.
    static inline std::function<bool()> enoughFuel;
    static inline std::function<void()> notEnoughFuel;

    // The online room: connected and inside a room; the own place at the start (0 for the player who came into the
    // room first, 1 for the other); spawn of the own networked car (returns its root, or none); announcements of the
    // own car's spawn and win; leaving the room.
    static inline std::function<bool()> inRoom;
    static inline std::function<int()> startPlace;
    static inline std::function<ZD_PlayerHandler*(std::string_view car)> spawnNetworkCar;
    static inline std::function<void(ZD_PlayerHandler& car)> announceSpawn;
    static inline std::function<void(ZD_PlayerHandler& car)> announceWin;
    static inline std::function<void()> leaveRoom;
    // Raised with the winner's car when a win of an online race is announced, on both machines.
    static inline Event<ZD_PlayerHandler&> networkPlayerWon;
};

}  // namespace dravelin
