#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace dravelin::world {

struct HighwayLook;

// A highway's road: chunks of road and scenery, which the road pool recycles from behind the camera to the far end,
// and under them the ground, the rails and the lamps' lights, which keep under the camera in steps of one segment so
// that nothing is seen to jump.
class HighwayRoad : public Component {
public:
    // Builds the road of that look under `root`.
    static void Build(SceneObject& root, const HighwayLook& look);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void WorldShifted(Vec3 offset) { shiftZ_ += offset.z; }

    // Kept in double: it grows by a thousand metres at a time on a long run.
    double shiftZ_ = 0;
};

// The road templates of the three highways, by the names that their race scenes ask for, and their weather.
void RegisterHighwayRoads();

}  // namespace dravelin::world
