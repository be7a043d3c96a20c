#pragma once

#include "engine/scene/component.h"

namespace dravelin::world {

// Keeps the falling rain over the road just ahead of the camera.
class RainAboveCamera : public Component {
public:
    static constexpr float kAbove = 9;   // m
    static constexpr float kAhead = 10;  // m

private:
    void OnUpdate() override;
};

// The "Rain" weather template: streaks that fall round the camera.
void RegisterRain();

}  // namespace dravelin::world
