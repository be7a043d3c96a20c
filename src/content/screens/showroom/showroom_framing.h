#pragma once

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/garage/showroom_camera.h"

namespace dravelin::screens {

// Keeps the showroom's car in view whatever the window's shape and whatever panel stands beside it: a window
// narrower than `kNarrowestAspect` widens the camera's view, so that the car, turned either way, still fits across
// it; and while `sidePanel` is open the car slides into the room to its right, and fits that room as it would a
// window of its shape.
class ShowroomFraming : public Component {
public:
    // Width over height of the narrowest window in which the view of `fieldOfView` holds the car across.
    static constexpr float kNarrowestAspect = 1.2f;
    static constexpr float kMaxFieldOfView = 100;  // Degrees, vertical.

    Ref<Camera> camera;
    Ref<ZD_ShowroomCamera> orbit;
    Ref<SceneObject> target;
    Ref<Canvas> canvas;
    Ref<SceneObject> sidePanel;
    float sidePanelRight = 0;  // Reference units from the left edge of the canvas.
    float fieldOfView = 34;    // Degrees, vertical, in a window no narrower than kNarrowestAspect.
    // While this menu is open the view narrows towards `closeUpFieldOfView`, so that the car fills more of the screen
    // where nothing but the menu's edges stands beside it. None keeps `fieldOfView` throughout.
    Ref<SceneObject> closeUpMenu;
    float closeUpFieldOfView = 30;

    // The vertical view of a window of that shape: wider than `fieldOfView` in a narrower window, never narrower.
    static float FieldOfViewFor(float baseDegrees, float aspect);
    // The close-up's view in a window of that shape: `closeUpDegrees` in a window of kCloseUpAspect or wider; in a
    // narrower one, where the menu's edges come closer to the car, as wide as keeps the car's share of the window's
    // width, up to kMaxFieldOfView.
    static constexpr float kCloseUpAspect = 16.0f / 9;
    static float CloseUpFor(float closeUpDegrees, float aspect);
    // The share of the window's width by which the car moves right, so that it centres in the room beside a panel
    // that ends at that share; none when the room is too narrow to hold it.
    static float ShiftFor(float panelRightShare);

protected:
    void OnUpdate() override;

private:
    float shift_ = 0;  // Share of the window's width.
    float base_ = 0;   // Degrees: the view on its way between `fieldOfView` and the close-up.
    Vec3 applied_{};   // Metres the camera and its target stand aside.
};

}  // namespace dravelin::screens
