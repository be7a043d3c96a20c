/*
 * Forwards a press to nextButton only when Passes allows it; Passes raises the NotEnoughFuel event
 * itself, so a caller only has to stop on false.
 */
#include "game/fuel/fuel_control_button.h"

#include "game/fuel/fuel_manager.h"

namespace dravelin {

bool FuelControlButton::Passes() {
    const Ref<FuelManager> service = FuelManager::Instance();
    if (!service || service->IsEnoughFuel()) return true;
    FuelManager::CarFuelChangeEvent.Raise(Database::Instance().CurrentCar(), FuelEventType::NotEnoughFuel);
    return false;
}

void FuelControlButton::FuelControl() {
    if (Passes() && nextButton) nextButton->onClick.Invoke();
}

}  // namespace dravelin
