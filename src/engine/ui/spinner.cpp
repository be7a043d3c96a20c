/*
 * Each update turns the object about its z axis by degreesPerSecond times the real frame time.
 */
#include "engine/ui/spinner.h"

#include "engine/core/quaternion.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace dravelin {

void Spinner::OnUpdate() {
    Object().SetLocalRotation(Quat::Euler(0, 0, degreesPerSecond * Time::RealDelta()) * Object().LocalRotation());
}

}  // namespace dravelin
