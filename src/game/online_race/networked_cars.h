#pragma once

namespace dravelin {

class SceneObject;

// What the online race adds to a car's recipe so that the network may make it: a player's car gets the race's part,
// its state and its look; a traffic car its pose and lamps.
void MakeNetworkedPlayerCar(SceneObject& root);
void MakeNetworkedTrafficCar(SceneObject& root);

}  // namespace dravelin
