#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace dravelin {

class MeshRenderer;

// One glass mesh of a car model; material `index` of its renderer is the glass.
class ZD_VehicleUpgrade_Glass : public Component {
public:
    static constexpr std::string_view kGlassColorKey = "GlassColor";

    Ref<MeshRenderer> bodyRenderer;
    int index = 0;

    void UpdatePaint(Color tint);
};

// The window tint of a car model, from its record, on every glass part and every glass-like material below it.
class ZD_VehicleUpgrade_GlassManager : public Component {
public:
    std::vector<Ref<ZD_VehicleUpgrade_Glass>> glasss;
    std::vector<float> CColor;
    Color RColor;
    std::string cName;

    // Puts the stored customisation on the model; the car's applier calls it each time the car is enabled.
    virtual void Initialize();
    // Tries a tint on; the record is not touched.
    void Paint(Color picked);

private:
    void OnEnable() override { Initialize(); }
    void Tint(Color tint);
    std::string CarName();
};

}  // namespace dravelin
