#include "game/fuel/fuel_control_button.h"

#include "game/fuel/fuel_manager.h"

namespace dravelin {

void FuelControlButton::FuelControl() {
    const Ref<FuelManager> service = FuelManager::Instance();
    if (!service || service->IsEnoughFuel()) {
        if (nextButton) nextButton->onClick.Invoke();
        return;
    }
    FuelManager::CarFuelChangeEvent.Raise(Database::Instance().CurrentCar(), FuelEventType::NotEnoughFuel);
}

}  // namespace dravelin
