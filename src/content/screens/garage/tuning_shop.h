#pragma once

#include "engine/scene/scene_object.h"
#include "game/garage/tuning_panel.h"

namespace dravelin::screens {

struct TuningShop {
    Ref<SceneObject> root;
    Ref<KVR_CustomizerExample> panel;
};

// The chassis tuning of the garage: the height and camber of each axle on sliders, tried on the car as they move,
// saved for a price or put back to stock for free.
TuningShop MakeTuningShop(SceneObject& panel, Vec2 size);

}  // namespace dravelin::screens
