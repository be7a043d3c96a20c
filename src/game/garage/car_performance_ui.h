#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/slider.h"

namespace dravelin {

class CarCustomizationPerformance;

// The stock spring target of a car model.
struct CarSuspensionInfo {
    float carFrontSusDef = 0.5f;
};

// The older shop's slider panel over the chassis of the car on display: heights, camber, spacers and rim size. Each
// slider drives the car's chassis component, which writes the change into the older shop's working copy.
class CarPerformanceUI : public Component {
public:
    Ref<Slider> carFrontSuspensionSlider, carRearSuspensionSlider, carCamberSlider, carJantSizeSlider,
        carSpacerFrontSlider, carSpacerRearSlider;
    float carFrontSuspensionValue = 0, carRearSuspensionValue = 0, carCamberValue = 0, carJantSizeValue = 0,
          carSpacerFrontValue = 0, carSpacerRearValue = 0;
    int powerLevel = 0, gripLevel = 0, brakeLevel = 0;
    CarSuspensionInfo info;
    Ref<SceneObject> car;
    std::vector<float> minmaxValue, minmaxSpacerFrontValue, minmaxSpacerRearValue;

    // The car on display in the garage.
    void currentCar();
    void CarFrontSliderChanged(float value);
    void CarRearSliderChanged(float value);
    void CarCamberSliderChanged(float value);
    void CarSpacerFrontSliderChanged(float value);
    void CarSpacerRearSliderChanged(float value);
    void CarJantSizeSliderChanged(float value);
    // Takes the chassis values of the car into the sliders and listens to them.
    void GetSuspensionValue();
    void OnEnableCarPerformenceSlider();
    void OnDisableCarPerformenceSlider();
    void RemoveSliderListeners();
    void GetUpgradeLevels();

protected:
    void OnDisable() override { RemoveSliderListeners(); }
    void OnDestroy() override { RemoveSliderListeners(); }

private:
    Ref<CarCustomizationPerformance> Chassis();
    std::vector<Ref<Slider>> Sliders() const;
};

}  // namespace dravelin
