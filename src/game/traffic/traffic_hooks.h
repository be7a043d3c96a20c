#pragma once

#include <functional>
#include <string_view>

namespace dravelin {

class SceneObject;

// What the traffic needs of the race and of the online room. The race's state is read from the race controller
// unless something stands in for it; the online side fills in the rest, and an empty one means a race played alone.
struct TrafficHooks {
    // A race controller stands in this scene; it has handed over control; it runs the two-way mode; it is set at
    // night, when traffic drives with its head lamps on.
    static std::function<bool()> raceExists;
    static std::function<bool()> raceStarted;
    static std::function<bool()> twoWay;
    static std::function<bool()> night;

    // Inside a realtime room (as the race knows it), and this client is its master.
    static std::function<bool()> inRoom;
    static inline std::function<bool()> isMasterClient;
    // A networked copy of the resource at that path, at the origin; its root, or none.
    static inline std::function<SceneObject*(std::string_view resourcePath)> spawnNetworked;
    // The object is a remote copy of another client's networked object.
    static inline std::function<bool(const SceneObject& car)> isRemoteCopy;
    // The master tells the other client that a traffic car was switched on or off.
    static inline std::function<void(SceneObject& car)> enableTrafficVehicle;
    static inline std::function<void(SceneObject& car)> disableTrafficVehicle;

    static bool RaceExists() { return raceExists && raceExists(); }
    static bool RaceStarted() { return raceStarted && raceStarted(); }
    static bool TwoWay() { return twoWay && twoWay(); }
    static bool Night() { return night && night(); }
    static bool InRoom() { return inRoom && inRoom(); }
    static bool IsMasterClient() { return isMasterClient && isMasterClient(); }
};

}  // namespace dravelin
