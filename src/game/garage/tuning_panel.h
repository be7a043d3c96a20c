#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/ui/slider.h"

namespace dravelin {

class CarController;
class Texture;

// The chassis tuning of the garage: the front and rear suspension travel, which lowers or raises the car, and the
// front and rear camber, tried on the car on display at once and kept in the current car's record by a paid save.
// A change not saved is gone when the car is shown again.
class KVR_CustomizerExample : public Component {
public:
    // Degrees; positive tips the tops of the wheels in.
    static constexpr float kCamberMin = -2, kCamberMax = 10;
    // m of travel: the highest the car can stand.
    static constexpr float kSuspensionDistanceMax = 0.34f;

    Ref<Slider> frontCamber, rearCamber, frontSuspensionDistances, rearSuspensionDistances;
    std::shared_ptr<Texture> ss;
    Ref<SceneObject> updateSuspensionButton;  // The save, offered once something was changed.

    // The car the panel tunes: the one on display in the showroom, else the player's vehicle.
    static Ref<CarController> ActiveVehicle();

    void ShowPopup();
    void SaveStatsWithPopup();
    void SaveStats();
    // Puts the stored tuning back on the active vehicle (its stock cambers when it was never tuned) and the sliders.
    void LoadStats();
    // Back to the stock tuning, stored free.
    void ResetStats();
    void SetFrontSuspensionDistancesBySlider(Slider& slider);
    void SetRearSuspensionDistancesBySlider(Slider& slider);
    void SetFrontCamberBySlider(Slider& slider);
    void SetRearCamberBySlider(Slider& slider);
    // The sliders follow the record on the current car, else the active vehicle as it stands.
    void CheckUIs();
    void ResetCash();

protected:
    void OnEnable() override;

private:
    // The sliders' fields are filled in by the screen recipe before the panel is first shown.
    void Listen();
    void Changed();
    static void CaliperFix(CarController& vehicle);

    bool listening_ = false;
};

}  // namespace dravelin
