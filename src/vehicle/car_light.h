#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace dravelin {

class CarController;

// One lamp of a car. It follows the car's switches, brakes and gear; what draws it reads Intensity() and Tint().
class CarLight : public Component {
public:
    enum class Type { Headlight, Brakelight, Reverselight, IndicatorLeft, IndicatorRight };

    static constexpr float kBlinksPerSecond = 1;
    static constexpr float kLowBeam = 0.6f;
    static constexpr float kTailLight = 0.3f;

    Type type = Type::Headlight;
    Color color{1, 1, 1, 1};
    LayerMask cullingMask = kAllLayers;

    // 0 off .. 1 full.
    float Intensity() const { return intensity_; }
    Color Tint() const { return color; }

private:
    void OnUpdate() override;
    float Wanted(const CarController& car) const;

    float intensity_ = 0;
    float blinkSeconds_ = 0;
};

}  // namespace dravelin
