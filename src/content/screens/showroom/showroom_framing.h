#pragma once

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/garage/showroom_camera.h"

namespace dravelin::screens {

// Keeps the showroom's car in view whatever the window's shape and whatever panel stands beside it: a window
// narrower than `kNarrowestAspect` widens the camera's view, so that the car, turned either way, still fits across
// it; and while `sidePanel` is open the car slides into the room to its right.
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

    // The vertical view of a window of that shape: wider than `fieldOfView` in a narrower window, never narrower.
    static float FieldOfViewFor(float baseDegrees, float aspect);
    // The share of the window's width by which the car moves right, so that it centres in the room beside a panel
    // that ends at that share; none when the room is too narrow to hold it.
    static float ShiftFor(float panelRightShare);

protected:
    void OnUpdate() override;

private:
    float shift_ = 0;  // Share of the window's width.
    Vec3 applied_{};   // Metres the camera and its target stand aside.
};

}  // namespace dravelin::screens
