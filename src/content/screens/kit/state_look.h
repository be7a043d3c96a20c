#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/ui/selectable.h"

namespace dravelin {
class UiImage;
class Text;
}  // namespace dravelin

namespace dravelin::kit {

// The hover, pressed and disabled looks of a kit control: its background's colour, its labels' colour, and a slight
// shrink while pressed. It follows the control on the same object.
class StateLook : public Component {
public:
    struct Fill {
        Color normal, hover, pressed, disabled;
    };

    Ref<UiImage> background;
    Fill fill;
    std::vector<Ref<Text>> labels;
    Color labelColor;
    Color labelDisabled;
    bool shrinkWhenPressed = true;

    void Show(Selectable::State state);

protected:
    // Fields are filled in after the component is added, so it begins here.
    void OnStart() override;
};

}  // namespace dravelin::kit
