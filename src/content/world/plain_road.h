#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace dravelin::world {

// A straight four-lane highway with rails and lamp posts that keeps under the camera, for a highway whose own road
// has not been made: it moves on in steps of its repeating pattern, so that nothing is seen to jump.
class PlainRoad : public Component {
public:
    static constexpr float kLaneWidth = 3.5f;  // m
    static constexpr int kLanes = 4;
    static constexpr float kPatternLength = 48;  // m: the lamps' spacing, four dashes
    static constexpr float kBehind = 144;        // m of road behind the camera
    static constexpr float kAhead = 912;         // m ahead, past the haze

    // A road object: drawn, solid, lit at night, wet in the rain.
    static SceneObject& Make(bool lampsLit, bool wet);

private:
    void OnUpdate() override;
};

}  // namespace dravelin::world
