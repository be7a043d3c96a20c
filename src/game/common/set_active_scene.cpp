/*
 * Acts in OnStart, on whichever scene holds its object then.
 */
#include "game/common/set_active_scene.h"

#include "engine/scene/scenes.h"

namespace dravelin {

void SetActiveScene::OnStart() {
    Scenes::SetActive(Object().GetScene());
}

}  // namespace dravelin
