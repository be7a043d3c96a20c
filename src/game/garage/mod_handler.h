#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/record/database.h"

namespace dravelin {

class CarController;
class ZD_ModApplier;

// The modification menu of the showroom: one category panel at a time, each category's button usable only when the
// shown car carries its manager, and the current car's upgrade levels. The screen recipe fills in the widget fields.
class ZD_ModHandler : public Component {
public:
    static constexpr std::string_view kNitroOn = "ON";
    static constexpr std::string_view kNitroOff = "OFF";

    Ref<ZD_ModApplier> currentApplier;
    Ref<SceneObject> wheelClass, upgradesClass, paintClass, glassClass, spoilerClass, neonClass, sirenClass,
        decalsClass;
    // The chassis tuning, and the older upgrade shop of the developer build.
    Ref<SceneObject> modificationClass, olderShopClass;
    Ref<Selectable> bodyPaintButton, rimButton, customizationButton, upgradeButton, decalsButton, neonsButton,
        spoilersButton, sirensButton;
    Ref<Text> engineUpgradeLevel, handlingUpgradeLevel, brakeUpgradeLevel, nosUpgradeLevel, speedUpgradeLevel;
    Ref<Slider> engine, handling, brake, speed;
    Ref<Text> engineText, handlingText, brakeText, speedText;
    CarMap prop;
    std::string ccn;

    // A performance measure of the shown car and the length of its bar, from 0.1 up to 1.
    struct Measure {
        float value = 0;
        float bar = 0;
    };
    // Engine, handling, brake and speed, in that order. With the current car's levels when given.
    static std::array<Measure, 4> Measures(const CarController& car, const CarProperty* levels);

    static Ref<ZD_ModHandler> Instance();

    // Hides every category panel, then shows that one when given.
    void ChooseClass(SceneObject* activeClass);
    void CustoInfo();
    // The showroom camera's turning by itself, and its angles about the vertical and of elevation.
    void ToggleAutoRotation(bool state);
    void SetHorizontal(float hor);
    void SetVertical(float ver);
    // The decal slot that the decal tiles fill on the shown car.
    void SetDecalIndex(int index);

protected:
    void OnCreate() override { CustoInfo(); }
    void OnUpdate() override;
};

}  // namespace dravelin
