/*
 * Fills the race's hooks with functions that look up cars and lanes afresh at each call. They
 * capture nothing, so they stay usable while cars and the pool come and go.
 */
#include "game/traffic/race_link.h"

#include "engine/physics/collider.h"
#include "engine/scene/lookup.h"
#include "game/race/race_hooks.h"
#include "game/traffic/traffic_car.h"
#include "game/traffic/traffic_pooling.h"

namespace dravelin {

void LinkTrafficToRace() {
    // Searches upwards from the collider, so any part of a car leads to the car; other colliders
    // give null.
    RaceHooks::trafficCarOf = [](const Collider& part) -> Ref<SceneObject> {
        const Ref<ZD_TrafficCar> car = part.Object().GetInParent<ZD_TrafficCar>();
        return car ? &car->Object() : nullptr;
    };
    RaceHooks::trafficCars = [] {
        std::vector<Ref<SceneObject>> cars;
        for (const Ref<ZD_TrafficCar>& car : FindAll<ZD_TrafficCar>()) cars.push_back(&car->Object());
        return cars;
    };
    // Null lanes are left out, and without a pool the list is empty.
    RaceHooks::trafficLanes = [] {
        std::vector<float> lanes;
        if (const Ref<ZD_TrafficPooling> pool = ZD_TrafficPooling::Instance())
            for (const Ref<SceneObject>& lane : pool->lines)
                if (lane) lanes.push_back(lane->Position().x);
        return lanes;
    };
    // Gives -1 for an object that is not itself a traffic car; parents are not searched.
    RaceHooks::trafficLaneOf = [](const SceneObject& car) {
        const Ref<ZD_TrafficCar> traffic = car.Get<ZD_TrafficCar>();
        return traffic ? traffic->currentLine : -1;
    };
}

}  // namespace dravelin
