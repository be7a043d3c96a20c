#pragma once

#include "engine/scene/scene_object.h"

namespace dravelin::scenes {

// The room that the showroom's cars stand in: a glossy dark floor, a dark backdrop and strip lights overhead, with the
// car's place at the origin facing +z.
void BuildShowroomStudio(SceneObject& root);

}  // namespace dravelin::scenes
