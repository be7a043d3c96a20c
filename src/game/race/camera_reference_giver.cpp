/*
 * Hands the main camera's object to the vehicle manager when enabled, or tries again some frames
 * later if there is no camera yet.
 */
#include "game/race/camera_reference_giver.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "vehicle/vehicle_manager.h"

namespace dravelin {

namespace {

bool GiveMainCamera() {
    Camera* const camera = Camera::Main();
    if (!camera) return false;
    VehicleManager::SetActivePlayerCamera(&camera->Object());
    return true;
}

}  // namespace

void CameraReferenceGiver::OnEnable() {
    if (!GiveMainCamera()) StartRoutine(GiveReferenceSlowly());
}

Routine CameraReferenceGiver::GiveReferenceSlowly() {
    for (int frame = 0; frame < kFramesToWait; ++frame) co_await EndOfFrame();
    // This is the last try; without a camera even now, nothing is set.
    GiveMainCamera();
}

}  // namespace dravelin
