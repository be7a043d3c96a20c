/*
 * Stores the chosen mobile controller and raises ControllerChanged only when it differs.
 */
#include "vehicle/vehicle_settings.h"

namespace dravelin {

void VehicleSettings::SetController(MobileController controller) {
    if (controller == controller_) return;
    controller_ = controller;
    ControllerChanged.Raise(controller);
}

}  // namespace dravelin
