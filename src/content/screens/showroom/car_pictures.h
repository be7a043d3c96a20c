#pragma once

#include "engine/render/camera.h"
#include "game/garage/main_menu_handler.h"
#include "game/garage/menu_car_selection.h"

namespace dravelin::screens {

// Photographs each showroom car where it stands, one a frame, for its tile in the strip. The shown car steps aside for
// the moment of each photograph.
class CarPictures : public Component {
public:
    static constexpr int kWidth = 384;
    static constexpr int kHeight = 200;

    Ref<ZD_MainMenuHandler> handler;
    Ref<MenuCarSelectionUI> strip;
    Ref<Camera> camera;  // Kept disabled: it draws only when told.

protected:
    void OnStart() override;

private:
    Routine TakeAll();
    void Take(int index);
};

}  // namespace dravelin::screens
