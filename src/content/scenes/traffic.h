#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace dravelin {
class ZD_TrafficPooling;
}

// The race's traffic: the traffic car templates, the library of models they show, and the pool a race scene adds.
namespace dravelin::scenes {

void RegisterTraffic();

// The pool of a race scene over its lanes, ordered from the left. New cars come out of the scene's haze, so call it
// once the scene's fog is set. The scene tells it the player's start, whose lane stays clear near the player.
ZD_TrafficPooling& AddTrafficPool(std::vector<Ref<SceneObject>> lanes);

}  // namespace dravelin::scenes
