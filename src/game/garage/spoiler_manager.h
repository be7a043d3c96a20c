#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/garage/part_list.h"

namespace dravelin {

class MeshRenderer;

// One spoiler model. It wears the body colour on its material `index` (-1: never painted).
class ZD_VehicleUpgrade_Spoiler : public Component {
public:
    static constexpr Color kUnpaintedGrey{0.5f, 0.5f, 0.5f, 1};

    Ref<MeshRenderer> bodyRenderer;
    int index = -1;
    Color color;

    // Paints it and remembers the colour as the car's body colour.
    void UpdatePaint(Color paint);

private:
    void OnEnable() override;
    void PaintMaterial(Color paint);
};

// The spoilers of a car model: at most one shows, the one the current car's record selects.
class ZD_VehicleUpgrade_SpoilerManager : public Component {
public:
    static constexpr std::string_view kSelectedSpoilerKey = "SelectedSpoiler";

    int selectedIndex = -1;
    // The car's catalogue name, learnt from its body at each Initialize.
    std::string cName;

    // Puts the stored customisation on the model; the car's applier calls it each time the car is enabled.
    virtual void Initialize();
    void DisableAll();
    void Upgrade(int index, bool save);
    void Paint(Color paint);
    // Takes the colour of the car's paint.
    void SpoColor();

    const PartList<ZD_VehicleUpgrade_Spoiler>& Spoilers() const { return spoiler_; }

private:
    void Check();

    PartList<ZD_VehicleUpgrade_Spoiler> spoiler_;
};

}  // namespace dravelin
