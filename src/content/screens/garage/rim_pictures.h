#pragma once

#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "game/garage/main_menu_handler.h"

namespace dravelin::screens {

// Photographs each catalogue rim where the showroom car stands, one a frame, for its tile in the rims shop. The cars
// on show step aside for the moment of each photograph.
class RimPictures : public Component {
public:
    static constexpr int kSize = 192;  // Pixels, square.

    Ref<ZD_MainMenuHandler> handler;
    Ref<Camera> camera;  // Kept disabled: it draws only when told.

protected:
    void OnStart() override;

private:
    Routine TakeAll();
};

}  // namespace dravelin::screens
