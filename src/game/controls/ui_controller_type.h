#pragma once

#include <memory>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace dravelin {

class Button;
class Texture;

// One of the two buttons that choose between touch and tilt steering; the chosen one is lit.
class ZD_UIController_Type : public Component {
public:
    enum class controllerType { keypad = 0, accelerometer = 1 };

    static constexpr std::string_view kPreference = "ControllerType";
    static constexpr Color kActiveColor{0.667f, 1, 0, 1};

    controllerType _controllerType = controllerType::keypad;
    Ref<Button> sprite;
    Color defCol = kWhite;
    std::shared_ptr<Texture> defSprite;
    std::shared_ptr<Texture> activeSprite;
    bool useSprite = false;
    // The lit look without sprites; a screen may give it the colour of its own selection.
    Color activeColor = kActiveColor;

    void Check();
    void OnClick();

protected:
    void OnStart() override;

private:
    void Show(bool active);
};

}  // namespace dravelin
